#pragma once
// The lab's style: Fusion, with the panel of a command button drawn once for
// every look and then reused. Fusion keeps each panel it draws in the pixmap
// cache under the button's state, direction, size and the cache key of its
// palette; but every widget's resolved palette is a palette object of its own
// with a key of its own, even where the colours are the same, so the five
// command buttons of the window, alike but for their texts, each draw their
// rounded, smoothed frame anew. This style hands Fusion one palette object
// for all palettes of equal colours, so that a panel drawn once serves every
// button of that look. Fusion still decides everything else (where it caches
// and where it draws directly), so the pixels are its own.

#include <QPalette>
#include <QProxyStyle>

#include <array>
#include <cstddef>

namespace leverlab {

class ButtonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The palette object a button panel in `palette`'s colours is drawn with:
    // the same object for every palette of the same colours, in the colour
    // group `palette` shows.
    QPalette sharedPalette(const QPalette& palette) const;

private:
    // The palettes seen, most recent looks kept; a window of this lab shows a
    // handful of button colours.
    static constexpr std::size_t kKept = 8;
    mutable std::array<QPalette, kKept> m_palettes;
    mutable std::size_t m_count = 0;
    mutable std::size_t m_next = 0;
};

} // namespace leverlab
