#pragma once
// The title of the work on the title page in a language other than Russian,
// drawn as the Russian picture (:/title.pixels) is: two lines of bold
// Liberation Sans, 35 px, centred, a blue gradient with a dark outline and a
// drop shadow, shown on white, with black for what is left out.

#include <QImage>
#include <QString>

namespace leverlab {

inline constexpr int kTitlePictureWidth = 355; // [px], the Russian picture's size
inline constexpr int kTitlePictureHeight = 80;
inline constexpr int kTitlePixelSize = 35;

// The title's two lines in the language the program speaks now.
QString titlePictureText();

// The widest of the lines at the title's size [px]; it fits where it is at
// most kTitlePictureWidth.
int titleTextWidth(const QString& text);

// The picture of the text (its lines at "\n"); a line wider than the picture
// is drawn in a smaller size, so that it shows whole.
QImage drawTitlePicture(const QString& text);

} // namespace leverlab
