#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QMouseEvent;

namespace leverlab {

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

} // namespace leverlab
