#include "ui/focusRing.h"

#include <QPainter>

namespace leverlab {

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(const QRect& area)
{
    if (area.isEmpty()) {
        hide();
        return;
    }
    const int m = 2 * kLineWidth;
    setGeometry(area.adjusted(-m, -m, m, m));
    raise();
    show();
    update();
}

namespace {

// A frame `width` wide along the inside of r.
void fillFrame(QPainter& p, const QRect& r, int width, const QColor& colour)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width),
               colour);
}

} // namespace

void FocusRing::paintEvent(QPaintEvent*)
{
    // Only the two lines are drawn; what lies inside the ring shows through.
    QPainter p(this);
    fillFrame(p, rect(), kLineWidth, Qt::white);
    fillFrame(p, rect().adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth), kLineWidth,
              Qt::black);
}

} // namespace leverlab
