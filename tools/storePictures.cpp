// leverlab_store_pictures OUT_DIR PICTURE...
// Decodes each picture with Qt's image readers and writes it as the program
// stores it, decoded (ui/storedPicture.h), to OUT_DIR/<its name>.pixels.

#include "ui/storedPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 3) {
        err << "usage: leverlab_store_pictures OUT_DIR PICTURE...\n";
        return 2;
    }
    const QDir out(arguments.at(1));
    for (const QString& path : arguments.mid(2)) {
        const QImage picture(path);
        if (picture.isNull()) {
            err << "cannot read the picture " << path << '\n';
            return 1;
        }
        QSaveFile stored(
            out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pixels")));
        if (!stored.open(QIODevice::WriteOnly) ||
            stored.write(leverlab::storedPicture(picture)) < 0 || !stored.commit()) {
            err << "cannot write " << stored.fileName() << '\n';
            return 1;
        }
    }
    return 0;
}
