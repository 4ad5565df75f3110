/*
 * Draws the title as a picture for the languages that have no ready-made one. The text comes from
 * the translations and is measured at full size; the font shrinks if a line is too wide. Up to two
 * lines are then painted on a transparent image, which is finally flattened on white, with black
 * marking what is left out.
 */
#include "pages/titlePicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace leverlab {

namespace {

QFont titleFont(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// The blue of a line whose glyphs stand between top and bottom [px].
QLinearGradient lineGradient(qreal top, qreal bottom)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(0x9f, 0xd4, 0xff));
    g.setColorAt(0.45, QColor(0x3c, 0x8c, 0xf0));
    g.setColorAt(0.55, QColor(0x0f, 0x5f, 0xd2));
    g.setColorAt(1, QColor(0x06, 0x26, 0x8a));
    return g;
}

} // namespace

// The Russian text is the lookup key and also the result where no translation is loaded. A
// translation must keep the "\n", since the drawing splits there.
QString titlePictureText()
{
    return QCoreApplication::translate("Title", "Проверка правила\nравновесия рычага");
}

// Rounded up, so a line of 350.2 px counts as 351.
int titleTextWidth(const QString& text)
{
    const QFontMetricsF fm(titleFont(kTitlePixelSize));
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return int(std::ceil(widest));
}

QImage drawTitlePicture(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The 4 px spare leave room for outline and shadow; a 702 px line gives 35 * 351 / 702 = 17.5,
    // cut to 17 by titleFont. The inner max avoids dividing by zero for an empty text.
    const qreal size =
        kTitlePixelSize *
        std::min(1.0, (kTitlePictureWidth - 4) / qreal(std::max(1, titleTextWidth(text))));
    const QFont font = titleFont(size);
    const qreal baselines[] = {31, 70}; // [px], the Russian picture's
    QImage drawn(kTitlePictureWidth, kTitlePictureHeight, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        // The painter must end before the pixels are read, hence the block.
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < std::min<int>(2, int(lines.size())); ++i) {
            QPainterPath path;
            const qreal width = QFontMetricsF(font).horizontalAdvance(lines[i]);
            path.addText((kTitlePictureWidth - width) / 2, baselines[i], font, lines[i]);
            QColor shadow(0x00, 0x10, 0x3a);
            shadow.setAlphaF(0.45);
            p.fillPath(path.translated(1.6, 1.8), shadow);
            const QBrush blue = lineGradient(baselines[i] - 23, baselines[i] + 7);
            p.strokePath(path, QPen(QColor(0x04, 0x1c, 0x6e), 2, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
            // Filled last, covering the inner half of the 2 px outline.
            p.fillPath(path, blue);
        }
    }
    // Shown on white where it covers enough, black (left out) elsewhere.
    QImage picture(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb c = from[x];
            const int a = qAlpha(c);
            // The channels are premultiplied, so adding 255 - a puts them on white without
            // overflow. The full shadow (a about 115) stays; fainter edges under 80 go.
            to[x] = a < 80 ? qRgb(0, 0, 0)
                           : qRgb(qRed(c) + 255 - a, qGreen(c) + 255 - a, qBlue(c) + 255 - a);
        }
    }
    return picture;
}

} // namespace leverlab
