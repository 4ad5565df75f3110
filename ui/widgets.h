#pragma once
// The small set of controls the layout is made of, on top of Qt Widgets: an
// image with a picture, a tag and a click; a label that lays its text out in
// fixed lines; the page panel; the group box that draws only its frame; the
// shape; the check box that takes clicks over its whole rectangle. Buttons are
// Qt's own.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace leverlab {

// Colours by the names the layout uses.
enum class Colour
{
    WindowText,
    Green,
    Red,
    Blue,
    Navy,
    ActiveCaption,
};
QColor toQColor(Colour c);

// An image control: shows its picture unscaled at its top-left corner (left
// out where black when transparent) and raises clicked() when the left button
// is pressed and released over it. Without a picture it draws nothing but
// still takes clicks. Hidden, it draws nothing and takes none.
// A picture given by its resource path is decoded when it is first needed (to
// be drawn, copied or measured), so that pictures the first frame does not show
// cost nothing at start-up.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QImage& picture() const;
    // The image's own copy of the picture; a transparent image leaves black out.
    void setPicture(const QImage& picture);
    // The picture stored at a resource path such as ":/weight1.pixels".
    void setPictureFile(const QString& resourcePath);
    // The picture's size, read from the file's header while it is not decoded.
    QSize pictureSize() const;
    // The picture as drawn: without its black when transparent.
    const QImage& shownPicture() const;
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Whether a click on it runs a handler.
    bool isClickable() const;
    // A picture that can be chosen, as a stock weight is picked up: whether it
    // is chosen now. Screen readers are told of every change; nothing on the
    // screen changes.
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool on) { m_checkable = on; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool on);
    // A picture lifted away, as a weight being dragged: the image keeps its
    // place and takes its events, but draws nothing.
    bool isLifted() const { return m_lifted; }
    void setLifted(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    mutable QString m_file; // resource path of a picture not decoded yet
    mutable QImage m_picture;
    mutable QImage m_shown; // the picture, black left out if transparent; made when first drawn
    mutable bool m_shownMade = false;
    bool m_transparent = false;
    bool m_pressed = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_lifted = false;
    int m_tag = 0;
};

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

// A page panel: no fill of its own, so the window's white shows through, and a
// border drawn as a flat one-pixel line or as a sunken two-pixel edge with a
// raised one-pixel bevel inside it. Its children live in its client area, the
// panel less its border, so that their positions count from inside the border.
// At width 0 it shows nothing.
class PagePanel : public QWidget
{
    Q_OBJECT
public:
    enum class Border
    {
        Flat,
        Sunken
    };
    explicit PagePanel(QWidget* parent = nullptr);
    Border border() const { return m_border; }
    void setBorder(Border b);
    int borderWidth() const { return m_border == Border::Flat ? 1 : 2; }
    // The parent of the page's controls.
    QWidget* client() const { return m_client; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeClient();
    void setCollapsed(bool collapsed);

    Border m_border = Border::Flat;
    QWidget* m_client = nullptr;
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_focusPolicies;
};

// A group box that draws its frame only: the page's background shows through.
// A check box that takes a click anywhere in its rectangle, not only over its
// box and caption, so that what a screen reader reports as its place is
// where it can be clicked.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A rectangle over the whole control: a pen of one pixel and a white fill.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setPen(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_pen = Qt::black;
};

} // namespace leverlab
