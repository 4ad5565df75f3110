/*
 * Checks pictures stored as a header, colours and raw pixel rows, which can be shown straight from
 * their bytes. storedPicture turns a QImage into such bytes, and pictureOverStored and loadPicture
 * turn them back. The tests do this with the pictures built into the program and with generated
 * ones, comparing pixels, format and where the pixels lie in memory. Damaged bytes must give a
 * null picture and an invalid size.
 */
#include "ui/picture.h"
#include "ui/storedPicture.h"

#include <QDir>
#include <QImage>
#include <QResource>
#include <QTest>

#include <functional>

using namespace leverlab;

namespace {

// QImage equality also looks at the format, so an indexed picture and its 32-bit original are
// brought to one format before they are compared.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A picture of `colours` distinct colours, every one opaque or every one
// half transparent, on rows whose bytes end in padding where it is indexed.
QImage pictureOf(int width, int height, int colours, bool transparent)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The numbers run along the rows and start again at 0, so all the colours appear only
            // when width * height is at least their count.
            const int n = (y * width + x) % colours;
            // Green tells apart numbers with the same n % 256: 0 gives red 0, green 0, blue 255,
            // and 256 gives 0, 40, 255.
            image.setPixel(x, y,
                           qRgba(n % 256, n / 256 * 40, 255 - n % 256, transparent ? 128 : 255));
        }
    return image;
}

bool inside(const uchar* bits, const QByteArrayView bytes)
{
    const auto* begin = reinterpret_cast<const uchar*>(bytes.data());
    // std::less orders pointers into different blocks, which plain < does not promise. Only the
    // address itself is tested, not the rows after it.
    return std::less_equal<>()(begin, bits) && std::less<>()(bits, begin + bytes.size());
}

QByteArray withWord(QByteArray bytes, qsizetype at, quint32 word)
{
    // Lowest byte first: 257 is written as 1, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(word >> 8 * i);
    return bytes;
}

} // namespace

class tst_storedPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsOriginal_data();
    void sameAsOriginal();
    void roundTrip_data();
    void roundTrip();
    void rowsOffTheWordAreCopied();
    void noStoredPicture_data();
    void noStoredPicture();
};

// Every picture the program holds is its original as Qt's readers decode it,
// and is what the tool makes of it today, so the two cannot drift apart.
void tst_storedPictures::sameAsOriginal_data()
{
    QTest::addColumn<QString>("resourcePath");
    QTest::addColumn<QString>("originalPath");
    const QDir assets(QStringLiteral(LEVERLAB_ASSETS_DIR));
    const QStringList stored = QDir(QStringLiteral(":/")).entryList({QStringLiteral("*.pixels")});
    // An empty listing would add no rows and so compare nothing; two names that must be there rule
    // that out.
    QVERIFY(stored.contains(QStringLiteral("title.pixels")));
    QVERIFY(stored.contains(QStringLiteral("icon48.pixels")));
    for (const QString& name : stored) {
        const QString base = name.chopped(int(qstrlen(".pixels")));
        const QStringList originals =
            assets.entryList({base + QStringLiteral(".gif"), base + QStringLiteral(".jpg"),
                              base + QStringLiteral(".png")});
        QVERIFY2(originals.size() == 1, qPrintable(name));
        QTest::addRow("%s", qPrintable(originals.first()))
            << QStringLiteral(":/") + name << assets.filePath(originals.first());
    }
}

void tst_storedPictures::sameAsOriginal()
{
    QFETCH(QString, resourcePath);
    QFETCH(QString, originalPath);
    const QImage original(originalPath);
    QVERIFY(!original.isNull());

    const QResource resource(resourcePath);
    // data() hands out compressed bytes as they are, so the comparisons below hold only for an
    // uncompressed resource.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArrayView bytes(reinterpret_cast<const char*>(resource.data()), resource.size());
    QVERIFY2(bytes == storedPicture(original),
             "stale: build the target leverlab_stored_pictures and commit assets/decoded");

    const QImage picture = loadPicture(resourcePath);
    QCOMPARE(pictureFileSize(resourcePath), original.size());
    QCOMPARE(picture.size(), original.size());
    QCOMPARE(argb(picture), argb(original));
    // argb() gives both sides an alpha channel, so a lost or added one would go unseen in the
    // comparison above.
    QCOMPARE(picture.hasAlphaChannel(), original.hasAlphaChannel());
    // Shown without a copy of its pixels.
    QVERIFY(inside(picture.constBits(), bytes));
}

void tst_storedPictures::roundTrip_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage::Format>("storedFormat");
    // Up to 256 colours are stored as one-byte indexes, here 5 a row filled up to 8; from 257 on
    // each pixel takes 32 bits, with alpha kept for the transparent picture.
    QTest::addRow("2 colours, a row of 5 bytes padded")
        << pictureOf(5, 3, 2, false) << QImage::Format_Indexed8;
    QTest::addRow("256 colours, transparent")
        << pictureOf(16, 16, 256, true) << QImage::Format_Indexed8;
    QTest::addRow("257 colours, opaque")
        << pictureOf(257, 2, 257, false).convertToFormat(QImage::Format_RGB32)
        << QImage::Format_RGB32;
    QTest::addRow("257 colours, transparent")
        << pictureOf(257, 2, 257, true) << QImage::Format_ARGB32;
    QTest::addRow("257 colours, 24-bit")
        << pictureOf(257, 2, 257, false).convertToFormat(QImage::Format_RGB888)
        << QImage::Format_RGB32;
}

void tst_storedPictures::roundTrip()
{
    QFETCH(QImage, picture);
    QFETCH(QImage::Format, storedFormat);
    const QByteArray stored = storedPicture(picture);
    QCOMPARE(stored.size() % 4, 0);
    QCOMPARE(storedPictureSize(stored), picture.size());
    // The picture uses the bytes of stored in place, as the last check shows, so stored must
    // outlive it.
    const QImage back = pictureOverStored(stored);
    QCOMPARE(back.format(), storedFormat);
    QCOMPARE(argb(back), argb(picture));
    QVERIFY(inside(back.constBits(), stored));
}

// Rows that do not start on a 32-bit word are copied, since Qt's drawing
// reads them a word at a time.
void tst_storedPictures::rowsOffTheWordAreCopied()
{
    const QImage picture = pictureOf(7, 4, 300, true);
    const QByteArray stored = QByteArray(1, '\0') + storedPicture(picture);
    const QByteArrayView offTheWord = QByteArrayView(stored).sliced(1);
    QVERIFY(quintptr(offTheWord.data()) % 4 != 0);
    const QImage back = pictureOverStored(offTheWord);
    QCOMPARE(argb(back), argb(picture));
    QVERIFY(!inside(back.constBits(), stored));
}

void tst_storedPictures::noStoredPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The header: mark, width, height, bytes per line, format, colour count.
    const QByteArray good = storedPicture(pictureOf(5, 3, 2, false));
    // The unchanged bytes must be accepted, or the rows below could pass for a reason other than
    // their one change.
    QVERIFY(!pictureOverStored(good).isNull());
    QTest::addRow("nothing") << QByteArray();
    QTest::addRow("another mark") << QByteArray(good).replace(0, 4, "GIF8");
    QTest::addRow("header cut short") << good.left(20);
    QTest::addRow("last row cut short") << good.chopped(1);
    QTest::addRow("no width") << withWord(good, 4, 0);
    QTest::addRow("no height") << withWord(good, 8, 0);
    // 4 is a whole word but less than the 5 one-byte pixels; 6 in the next row is enough for them
    // but no multiple of 4, so each row breaks one rule.
    QTest::addRow("line shorter than the width") << withWord(good, 12, 4);
    QTest::addRow("line not a whole word") << withWord(good, 12, 6);
    QTest::addRow("monochrome format") << withWord(good, 16, QImage::Format_Mono);
    QTest::addRow("indexed without colours") << withWord(good, 20, 0);
    QTest::addRow("more than 256 colours") << withWord(good, 20, 257);
    QTest::addRow("colours beyond the bytes") << withWord(good, 20, 200);
    QTest::addRow("32-bit with colours") << withWord(
        storedPicture(pictureOf(300, 1, 300, false).convertToFormat(QImage::Format_RGB32)), 20, 1);
}

void tst_storedPictures::noStoredPicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(pictureOverStored(bytes).isNull());
    // QSize counts 0 by 0 as valid, so refused bytes have to give a negative size.
    QVERIFY(!storedPictureSize(bytes).isValid());
}

QTEST_GUILESS_MAIN(tst_storedPictures)
#include "tst_storedPictures.moc"
