#include "ui/pagePanel.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace leverlab {

PagePanel::PagePanel(QWidget* parent) : QWidget(parent), m_client(new QWidget(this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    m_client->setObjectName(QStringLiteral("client"));
    placeClient();
}

void PagePanel::setBorder(Border b)
{
    m_border = b;
    placeClient();
    update();
}

void PagePanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeClient();
    setCollapsed(width() == 0);
}

void PagePanel::setCollapsed(bool collapsed)
{
    // A collapsed page draws nothing; its controls are hidden too and take no
    // focus, so that neither Tab nor a screen reader finds them, and each
    // keeps its state (its focus policy comes back when the page opens).
    if (collapsed == m_client->isHidden())
        return;
    if (collapsed) {
        m_focusPolicies.clear();
        for (QWidget* w : m_client->findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus) {
                m_focusPolicies.emplace_back(w, w->focusPolicy());
                w->setFocusPolicy(Qt::NoFocus);
            }
        }
        m_client->hide();
    } else {
        for (const auto& [w, policy] : m_focusPolicies) {
            if (w)
                w->setFocusPolicy(policy);
        }
        m_focusPolicies.clear();
        m_client->show();
    }
}

void PagePanel::placeClient()
{
    const int b = borderWidth();
    m_client->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void PagePanel::paintEvent(QPaintEvent*)
{
    if (width() == 0)
        return;
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    if (m_border == Border::Flat) {
        p.setPen(pal.color(QPalette::Shadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // Sunken edge (two pixels), then a raised bevel of one pixel inside it.
    auto frame = [&p](const QRect& f, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(f.topLeft(), f.topRight());
        p.drawLine(f.topLeft(), f.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(f.bottomLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomRight());
    };
    frame(r, pal.color(QPalette::Mid), pal.color(QPalette::Light));
    frame(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow), pal.color(QPalette::Midlight));
    frame(r.adjusted(2, 2, -2, -2), pal.color(QPalette::Light), pal.color(QPalette::Mid));
}

} // namespace leverlab
