/*
 * Turns a QImage into one flat block of bytes and back. Writing first tries to reduce the picture
 * to indexed colours and falls back to 32-bit pixels, then appends header, colour table and padded
 * rows. Both readers go through the same header check, which must succeed before a size or an
 * offset is used, since the image made afterwards points straight into the bytes.
 */
#include "ui/storedPicture.h"

#include <QHash>
#include <QList>
#include <QtEndian>

#include <array>
#include <cstring>

namespace leverlab {

namespace {

constexpr char kMark[4] = {'L', 'L', 'P', 'X'};
constexpr qsizetype kHeaderSize = sizeof kMark + 5 * 4;
constexpr int kMostColours = 256;

struct Header
{
    quint32 width = 0;
    quint32 height = 0;
    quint32 bytesPerLine = 0;
    quint32 format = 0;
    quint32 colourCount = 0;
};

// Bits per pixel of the formats that may be stored; 0 marks any other, which makes readHeader
// refuse the bytes.
int depthOf(quint32 format)
{
    switch (format) {
    case QImage::Format_Indexed8:
        return 8;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return 32;
    default:
        return 0;
    }
}

void appendWord(QByteArray& out, quint32 word)
{
    const quint32 stored = qToLittleEndian(word);
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// Takes a byte pointer because the words may lie at an address that is not a multiple of four.
quint32 wordAt(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// The picture as Indexed8 with its colours in the order they first appear,
// or a null image where it has more than the table holds.
QImage indexed(const QImage& picture)
{
    // In ARGB32 each pixel is one comparable number, so colours that differ only in alpha get
    // entries of their own.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.fill(0);
    QList<QRgb> colours;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* to = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            auto found = indexOf.constFind(from[x]);
            if (found == indexOf.cend()) {
                // The 257th distinct colour ends the scan: an index has to fit in one byte.
                if (colours.size() == kMostColours)
                    return {};
                found = indexOf.insert(from[x], int(colours.size()));
                colours.append(from[x]);
            }
            to[x] = uchar(*found);
        }
    }
    out.setColorTable(colours);
    return out;
}

bool readHeader(QByteArrayView stored, Header& header)
{
    // The length is tested first, so that neither the mark nor the five words are read past the
    // end.
    if (stored.size() < kHeaderSize || std::memcmp(stored.data(), kMark, sizeof kMark) != 0)
        return false;
    const char* at = stored.data() + sizeof kMark;
    header = {wordAt(at), wordAt(at + 4), wordAt(at + 8), wordAt(at + 12), wordAt(at + 16)};
    const int depth = depthOf(header.format);
    // Reckoned in 64 bits so that a huge count cannot wrap round. A 3 × 2 Indexed8 picture with 2
    // colours has its table end at 24 + 8 = 32 and, at 4 bytes per line, needs 40 bytes in all;
    // surplus bytes are accepted.
    const quint64 tableEnd = kHeaderSize + 4ull * header.colourCount;
    return depth != 0 && header.width > 0 && header.height > 0 && header.width <= 0x8000 &&
           header.height <= 0x8000 && header.bytesPerLine % 4 == 0 &&
           header.bytesPerLine >= (quint64(header.width) * depth + 7) / 8 &&
           (header.format == QImage::Format_Indexed8) == (header.colourCount > 0) &&
           header.colourCount <= kMostColours &&
           tableEnd + quint64(header.height) * header.bytesPerLine <= quint64(stored.size());
}

} // namespace

QByteArray storedPicture(const QImage& picture)
{
    QImage image = indexed(picture);
    if (image.isNull())
        image = depthOf(picture.format()) == 32
                    ? picture
                    : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
    // An Indexed8 row 5 pixels wide uses 5 bytes and is padded to 8; a 32-bit row needs no
    // padding.
    const qsizetype used = (qsizetype(image.width()) * image.depth() + 7) / 8;
    const qsizetype bytesPerLine = (used + 3) / 4 * 4;
    QByteArray out(kMark, sizeof kMark);
    for (const quint32 word : std::array<quint32, 5>{
             quint32(image.width()), quint32(image.height()), quint32(bytesPerLine),
             quint32(image.format()), quint32(image.colorCount())})
        appendWord(out, word);
    // Empty for a 32-bit image, which matches the colour count of 0 that readHeader demands there.
    for (const QRgb colour : image.colorTable())
        appendWord(out, colour);
    for (int y = 0; y < image.height(); ++y) {
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), used);
        // Zeros stand in for the image's own padding bytes, whose content is not defined.
        out.append(bytesPerLine - used, '\0');
    }
    return out;
}

QImage pictureOverStored(QByteArrayView stored)
{
    Header header;
    if (!readHeader(stored, header))
        return {};
    const char* table = stored.data() + kHeaderSize;
    const auto* rows = reinterpret_cast<const uchar*>(table + 4 * header.colourCount);
    QImage picture(rows, int(header.width), int(header.height), header.bytesPerLine,
                   QImage::Format(header.format));
    // QImage needs its rows on 32-bit boundaries; the copy has a buffer of its own that meets
    // this.
    if (reinterpret_cast<quintptr>(rows) % 4 != 0)
        picture = picture.copy();
    if (header.colourCount > 0) {
        QList<QRgb> colours(header.colourCount);
        for (quint32 i = 0; i < header.colourCount; ++i)
            colours[i] = wordAt(table + 4 * i);
        picture.setColorTable(colours);
    }
    return picture;
}

// The check covers the full length, so bytes with cut-off rows give an invalid size too, although
// no row is read.
QSize storedPictureSize(QByteArrayView stored)
{
    Header header;
    if (!readHeader(stored, header))
        return {};
    return {int(header.width), int(header.height)};
}

} // namespace leverlab
