#pragma once
// Pictures of the layout, loaded from the program's resources.

#include <QImage>
#include <QString>

namespace leverlab {

// The picture at a resource path such as ":/weight1.gif", as stored.
QImage loadPicture(const QString& resourcePath);
// Its size, from the file's header alone.
QSize pictureFileSize(const QString& resourcePath);

// The picture with every black pixel left out, whatever its palette entry: how
// a picture is shown or drawn transparent.
QImage withoutBlack(const QImage& picture);

} // namespace leverlab
