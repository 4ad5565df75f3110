// An image control repainted in several separate places at once, as when a
// weight is lifted off its hole and carried elsewhere: every pixel of those
// places shows what the picture drawn whole shows there, blended once over
// what lay beneath, and nothing outside them is touched.
#include "ui/widgets.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>

#include <qpa/qplatformbackingstore.h>

using namespace leverlab;

namespace {

enum class Kind
{
    Opaque,        // the scene: an opaque bitmap
    WithoutBlack,  // a weight's picture, its black left out
    HalfSeeThrough // every pixel partly transparent, so a place drawn twice shows
};

constexpr QSize kSize(64, 48);

QImage picture(Kind kind)
{
    QImage image(kSize,
                 kind == Kind::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            const QColor c(x * 4, y * 5, (x + y) % 3 ? 200 : 0);
            if (kind == Kind::HalfSeeThrough)
                image.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue(), 40 + x));
            else if (kind == Kind::WithoutBlack && (x / 8 + y / 8) % 2 == 0)
                image.setPixelColor(x, y, Qt::black);
            else
                image.setPixelColor(x, y, c);
        }
    }
    return image;
}

// The window's pixels as the backing store holds them.
QImage& shownPixels(QWidget* window)
{
    return *static_cast<QImage*>(window->backingStore()->handle()->paintDevice());
}

// Stripes put under the picture, so that a blend over them shows.
void paintStripes(QImage& image)
{
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 2) {
        p.fillRect(0, y, image.width(), 1, QColor(250, 240, 10));
        p.fillRect(0, y + 1, image.width(), 1, QColor(20, 30, 220));
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_pictureBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repaintInPlaces_data();
    void repaintInPlaces();
};

void tst_pictureBox::repaintInPlaces_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRegion>("places");

    const QRegion apart = QRegion(2, 3, 20, 30) | QRegion(40, 10, 18, 30);
    // A picture moved down and to the right: two overlapping places, three bands.
    const QRegion moved = QRegion(5, 5, 30, 25) | QRegion(17, 14, 30, 25);
    const QRegion oneRow = QRegion(0, 20, 64, 1) | QRegion(10, 30, 3, 1);
    QTest::addRow("the scene, two places apart") << Kind::Opaque << apart;
    QTest::addRow("the scene, a picture's old and new place") << Kind::Opaque << moved;
    QTest::addRow("the scene, single lines") << Kind::Opaque << oneRow;
    QTest::addRow("a weight without its black, two places apart") << Kind::WithoutBlack << apart;
    QTest::addRow("half see-through, old and new place") << Kind::HalfSeeThrough << moved;
    QTest::addRow("half see-through, one place") << Kind::HalfSeeThrough << QRegion(8, 4, 40, 30);
}

void tst_pictureBox::repaintInPlaces()
{
    QFETCH(Kind, kind);
    QFETCH(QRegion, places);

    // A window of its own that fills no background: a repaint draws the
    // picture over what the window held.
    PictureBox box;
    box.setPicture(picture(kind));
    box.setTransparent(kind == Kind::WithoutBlack);
    box.resize(kSize);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    QCOMPARE(box.devicePixelRatio(), 1.0);

    QImage& shown = shownPixels(&box);
    paintStripes(shown);
    const QImage under = shown.copy(box.rect());
    QImage whole = under;
    QPainter(&whole).drawImage(0, 0, box.shownPicture());
    QVERIFY(whole != under);

    box.update(places);
    QCoreApplication::processEvents();
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x) {
            const QRgb expected =
                places.contains(QPoint(x, y)) ? whole.pixel(x, y) : under.pixel(x, y);
            if (shown.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(shown.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
}

QTEST_MAIN(tst_pictureBox)
#include "tst_pictureBox.moc"
