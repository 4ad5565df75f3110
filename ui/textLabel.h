#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace leverlab {

// A label drawn transparent: its text is broken into lines at each line break
// (CR LF or LF) and, when word wrap is on, again before the first word that no
// longer fits; blanks are drawn where they stand; lines are one font height
// apart from the top; what falls below the bottom edge is cut off. Sized to its
// text, it takes the width of its widest line and the height of its lines; a
// label out of sight is measured when it is first shown or asked for its size
// (fitToText), so that the texts of pages not open load no font at start-up.
class TextLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& c);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // A status that screen readers follow: they are told of its every change.
    bool isStatus() const { return m_status; }
    void setStatus(bool on) { m_status = on; }

    // The lines as drawn at the label's present width and font.
    QStringList lines() const;

    // Sizes a label sized to its text now, where its text or font changed
    // since it was last measured; whatever reads the size of a label that may
    // not have been shown yet asks for it here first.
    void fitToText();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Measures now when shown, else when first shown or asked.
    void refit();

    QString m_text;
    QColor m_colour = Qt::black;
    bool m_autoSize = false;
    bool m_fitPending = false; // sized to its text, its text not measured since it changed
    bool m_wordWrap = false;
    bool m_status = false;
};

// Breaks text for a label of the given width (see TextLabel).
QStringList layoutLines(const QString& text, const QFont& font, int width, bool wordWrap);

} // namespace leverlab
