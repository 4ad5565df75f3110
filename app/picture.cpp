/*
 * Loads pictures and makes their black pixels transparent.
 */
#include "picture.h"

namespace leverlab {

QImage loadPicture(const QString& resourcePath)
{
    QImage image(resourcePath);
    Q_ASSERT_X(!image.isNull(), "loadPicture", qPrintable(resourcePath));
    return image;
}

QImage withoutBlack(const QImage& picture)
{
    // One plain 32-bit value per pixel, as the QRgb access below needs.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // The mask ignores alpha: 0xFF000000 becomes 0, while 0xFF000001 stays as it is.
            if ((line[x] & 0x00FFFFFFu) == 0)
                line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace leverlab
