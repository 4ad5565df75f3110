#include "ui/picture.h"

#include "ui/storedPicture.h"

#include <QList>
#include <QResource>

#include <algorithm>
#include <utility>

namespace leverlab {

namespace {

// The bytes of a picture's resource where the executable holds them: stored
// uncompressed, they are the stored picture itself.
QByteArrayView resourceBytes(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    Q_ASSERT_X(resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression,
               "resourceBytes", qPrintable(resourcePath));
    return {reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())};
}

} // namespace

QImage loadPicture(const QString& resourcePath)
{
    QImage image = pictureOverStored(resourceBytes(resourcePath));
    Q_ASSERT_X(!image.isNull(), "loadPicture", qPrintable(resourcePath));
    return image;
}

QSize pictureFileSize(const QString& resourcePath)
{
    const QSize size = storedPictureSize(resourceBytes(resourcePath));
    Q_ASSERT_X(size.isValid(), "pictureFileSize", qPrintable(resourcePath));
    return size;
}

namespace {

QImage blackLeftOut(const QImage& picture)
{
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = in.width();
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = (from[x] & 0x00FFFFFFu) == 0 ? 0 : qPremultiply(from[x]);
    }
    return out;
}

} // namespace

QImage withoutBlack(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // A picture is often shown by a holder and drawn in the scene, or shown by
    // several weights: the ones made last are kept by the key of the picture
    // they were made from (the key changes when a picture is altered), so that
    // such copies are made once and share their pixels.
    static QList<std::pair<qint64, QImage>> made;
    constexpr qsizetype kKept = 16;
    const qint64 key = picture.cacheKey();
    const auto found =
        std::find_if(made.cbegin(), made.cend(), [key](const auto& m) { return m.first == key; });
    if (found != made.cend())
        return found->second;
    if (made.size() == kKept)
        made.removeFirst();
    made.append({key, blackLeftOut(picture)});
    return made.last().second;
}

} // namespace leverlab
