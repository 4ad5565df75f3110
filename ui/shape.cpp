/*
 * Paints an opaque white rectangle with a coloured outline, which mouse events pass through.
 */
#include "ui/shape.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace leverlab {

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPen(const QColor& c)
{
    m_pen = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(m_pen);
    // drawRect's outline spans width plus one pixels, so a 10-pixel control passes 9 to keep its
    // right edge visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace leverlab
