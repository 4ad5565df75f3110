#include "ui/pictureBox.h"

#include "ui/picture.h"

#include <QAccessible>
#include <QImage>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace leverlab {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

bool PictureBox::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::setChecked(bool on)
{
    if (on == m_checked)
        return;
    m_checked = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

const QImage& PictureBox::picture() const
{
    if (!m_file.isNull()) {
        m_picture = loadPicture(m_file);
        m_file.clear();
    }
    return m_picture;
}

void PictureBox::setPicture(const QImage& picture)
{
    m_file = QString();
    m_picture = picture;
    m_shown = QImage();
    m_shownMade = false;
    update();
}

void PictureBox::setPictureFile(const QString& resourcePath)
{
    setPicture(QImage());
    m_file = resourcePath;
}

QSize PictureBox::pictureSize() const
{
    return m_file.isNull() ? m_picture.size() : pictureFileSize(m_file);
}

const QImage& PictureBox::shownPicture() const
{
    if (!m_shownMade) {
        m_shown = m_transparent ? withoutBlack(picture()) : picture();
        m_shownMade = true;
    }
    return m_shown;
}

void PictureBox::setTransparent(bool on)
{
    m_transparent = on;
    m_shown = QImage();
    m_shownMade = false;
    update();
}

void PictureBox::setLifted(bool on)
{
    if (on == m_lifted)
        return;
    m_lifted = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    if (m_lifted)
        return;
    const QImage& shown = shownPicture();
    if (shown.isNull())
        return;
    QPainter p(this);
    // A repaint of several separate places (a weight lifted off its hole and
    // carried elsewhere) is drawn place by place, each a plain copy: clipped to
    // all of them at once, Qt blends the picture line by line and hands the
    // lines to its worker threads and waits for them, which for a few lines
    // costs more than it saves. Only in whole device pixels and where no
    // painter's clip is shared, so that the places cover the region exactly.
    const QRegion& exposed = e->region();
    if (exposed.rectCount() <= 1 || p.hasClipping() ||
        p.deviceTransform().type() > QTransform::TxTranslate) {
        p.drawImage(0, 0, shown);
        return;
    }
    for (const QRect& r : exposed) {
        p.setClipRect(r);
        p.drawImage(0, 0, shown);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click =
        m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

} // namespace leverlab
