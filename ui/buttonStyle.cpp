#include "ui/buttonStyle.h"

#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>

namespace leverlab {

ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || !button) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton shared = *button;
    shared.palette = sharedPalette(button->palette);
    QProxyStyle::drawPrimitive(element, &shared, painter, widget);
}

QPalette ButtonStyle::sharedPalette(const QPalette& palette) const
{
    // Equal colours are equal brushes in every group and role; the group a
    // palette shows is no part of it, so the one object serves every group.
    QPalette* const end = m_palettes.begin() + m_count;
    QPalette* found = std::find(m_palettes.begin(), end, palette);
    if (found == end) {
        found = &m_palettes[m_next];
        *found = palette;
        m_next = (m_next + 1) % kKept;
        m_count = std::min(m_count + 1, kKept);
    }
    QPalette shared = *found;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

} // namespace leverlab
