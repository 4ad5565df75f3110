#pragma once
// Pictures of the layout, loaded from the program's resources.

#include <QImage>
#include <QString>

namespace leverlab {

// The picture at a resource path such as ":/weight1.pixels", stored decoded
// (ui/storedPicture.h): an image over the resource's own bytes.
QImage loadPicture(const QString& resourcePath);
// Its size, from the stored header alone.
QSize pictureFileSize(const QString& resourcePath);

// The picture with every black pixel left out, whatever its palette entry: how
// a picture is shown or drawn transparent.
QImage withoutBlack(const QImage& picture);

} // namespace leverlab
