#pragma once
// The program's pictures are stored in its resources already decoded, so that
// showing one needs no image decoder: a header, the colour table and the rows,
// exactly as a QImage holds them in memory.
//
//   "LLPX"                          4 bytes
//   width, height, bytes per line,  five 32-bit little-endian numbers
//   QImage::Format, colour count
//   the colour table                colour count × 32-bit QRgb, little-endian
//   the rows                        height × bytes per line
//
// Every part is a whole number of 32-bit words, so rows that start on such a
// word in the resource stay on one in the image.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace leverlab {

// The stored form of a picture: Indexed8 when it has at most 256 colours,
// else its own format (a 32-bit one as the JPEG and PNG readers give).
QByteArray storedPicture(const QImage& picture);

// The picture over the stored bytes themselves, without a copy where the rows
// start on a 32-bit word (the bytes must then outlive the image); a null image
// for bytes that are no stored picture.
QImage pictureOverStored(QByteArrayView stored);

// The size the header gives; invalid for bytes that are no stored picture.
QSize storedPictureSize(QByteArrayView stored);

} // namespace leverlab
