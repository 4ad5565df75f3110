/*
 * Paints a group box as a rounded outline alone; the base class's painting, title included, is not
 * called.
 */
#include "ui/groupBox.h"

#include "ui/colour.h"

#include <QColor>
#include <QGroupBox>
#include <QPainter>
#include <QWidget>

namespace leverlab {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(colours::kLightLine), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inwards, the 1 px line covers whole pixels and stays sharp.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

} // namespace leverlab
