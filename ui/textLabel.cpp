/*
 * Breaks a label's text into lines, sizes the label to them on request and paints them. Measuring
 * and painting both go through layoutLines. A change of text, font or auto-size marks the fit as
 * pending, and fitToText settles it at once on a visible label, otherwise on the first show or an
 * explicit call.
 */
#include "ui/textLabel.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace leverlab {

QStringList layoutLines(const QString& text, const QFont& font, int width, bool wordWrap)
{
    const QFontMetrics fm(font);
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList out;
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        if (!wordWrap) {
            out << paragraph;
            continue;
        }
        // Walk the paragraph word by word (a word keeps the blanks before it);
        // a word whose end passes the right edge starts a new line, and the
        // blanks at the break are dropped.
        QString line;
        int i = 0;
        const int n = int(paragraph.size());
        while (i < n) {
            int wordStart = i;
            while (wordStart < n && paragraph[wordStart] == QLatin1Char(' '))
                ++wordStart;
            int wordEnd = wordStart;
            while (wordEnd < n && paragraph[wordEnd] != QLatin1Char(' '))
                ++wordEnd;
            const QString blanks = paragraph.mid(i, wordStart - i);
            const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
            // The first word stays on its line even when wider than the label, and blanks ending a
            // paragraph never cause a break. With 10 px characters and a width of 50, "ab cd" fits
            // exactly, while "ab  cde" (70) becomes "ab" and "cde".
            if (!line.isEmpty() && !word.isEmpty() &&
                fm.horizontalAdvance(line + blanks + word) > width) {
                out << line;
                line = word;
            } else {
                line += blanks + word;
            }
            i = wordEnd;
        }
        out << line;
    }
    return out;
}

TextLabel::TextLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// A screen reader hears a label's new text: its text is its accessible name.
void TextLabel::setText(const QString& text)
{
    const bool changed = text != m_text;
    m_text = text;
    refit();
    update();
    // An explicit accessible name hides the text from screen readers, so a new text then changes
    // no name.
    if (changed && accessibleName().isEmpty()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void TextLabel::setColour(const QColor& c)
{
    m_colour = c;
    update();
}

void TextLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    refit();
}

void TextLabel::setWordWrap(bool on)
{
    m_wordWrap = on;
    // No refit is needed: a label sized to its text ignores word wrap.
    update();
}

QStringList TextLabel::lines() const
{
    return layoutLines(m_text, font(), width(), m_wordWrap && !m_autoSize);
}

void TextLabel::refit()
{
    // With auto-size off this also drops a fit still pending, so the label keeps its size.
    m_fitPending = m_autoSize;
    if (isVisible())
        fitToText();
}

void TextLabel::fitToText()
{
    if (!m_fitPending)
        return;
    m_fitPending = false;
    const QFontMetrics fm(font());
    const QStringList ls = layoutLines(m_text, font(), 0, false);
    int w = 0;
    for (const QString& l : ls)
        w = std::max(w, fm.horizontalAdvance(l));
    // Empty text still yields one empty line, so the label becomes 0 wide but one font height
    // tall.
    resize(w, fm.height() * int(ls.size()));
}

void TextLabel::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        refit();
    QWidget::changeEvent(e);
}

void TextLabel::showEvent(QShowEvent* e)
{
    fitToText();
    QWidget::showEvent(e);
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(m_colour);
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& l : lines()) {
        // A line that starts above the bottom edge is still drawn, cut off by the widget's own
        // clipping.
        if (y >= height())
            break;
        p.drawText(0, y + fm.ascent(), l);
        y += fm.height();
    }
}

} // namespace leverlab
