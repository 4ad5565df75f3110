#include "ui/widgets.h"

#include "ui/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace leverlab {

QColor toQColor(Colour c)
{
    switch (c) {
    case Colour::WindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case Colour::Green:
        return QColor(0, 128, 0);
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Blue:
        return QColor(0, 0, 255);
    case Colour::Navy:
        return QColor(0, 0, 128);
    case Colour::ActiveCaption:
        return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    }
    return {};
}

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
    update();
}

QStringList TextLabel::lines() const
{
    return layoutLines(m_text, font(), width(), m_wordWrap && !m_autoSize);
}

void TextLabel::refit()
{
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
        if (y >= height())
            break;
        p.drawText(0, y + fm.ascent(), l);
        y += fm.height();
    }
}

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

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 220, 220), 1)); // the light line of a styled group box
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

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
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace leverlab
