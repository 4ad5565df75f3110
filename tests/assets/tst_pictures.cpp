/*
 * Checks the lab's picture assets pixel by pixel and byte by byte, so that a redrawn picture still
 * fits the positions and colours the checks fix. Small helpers load an asset as raw bytes or as a
 * decoded image, and the slots compare what they find with fixed numbers; a GIF or icon is looked
 * at both ways, because decoding hides the container's details. The slots share no state and read
 * their assets afresh, so they may run in any order. Within a slot the order matters: a failed
 * check returns at once, and the early checks guard the indexing and dereferencing after them.
 */
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

QString assetPath(const QString& name)
{
    // The directory is a string literal from the build, joined with the slash at compile time.
    return QStringLiteral(LEVERLAB_ASSETS_DIR "/") + name;
}

QByteArray readAsset(const QString& name)
{
    QFile file(assetPath(name));
    // An asset that cannot be opened gives no bytes: parseGif() then reports it as not well
    // formed, and the byte comparisons meet zeros.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage loadAsset(const QString& name)
{
    // One fixed format with alpha lets the pixel checks treat palette and true-colour pictures
    // alike. A picture that fails to load stays a null image.
    return QImage(assetPath(name)).convertToFormat(QImage::Format_ARGB32);
}

unsigned byteAt(const QByteArray& data, qsizetype pos)
{
    // Reading past the end gives 0, so the parsers can look ahead in a truncated asset without a
    // bounds check of their own. The cast keeps bytes from 0x80 up from turning negative. A
    // negative position is not caught: callers must not pass one.
    return pos < data.size() ? static_cast<unsigned char>(data[pos]) : 0u;
}

unsigned le16(const QByteArray& data, qsizetype pos)
{
    // The shift binds tighter than the bitwise or: the bytes 2E 00 give 0x2E | 0 << 8 = 46.
    return byteAt(data, pos) | byteAt(data, pos + 1) << 8;
}

unsigned le32(const QByteArray& data, qsizetype pos)
{
    return le16(data, pos) | le16(data, pos + 2) << 16;
}

// What the container of a GIF says, read from its bytes.
struct GifFacts
{
    QByteArray version;
    int width = 0;
    int height = 0;
    // The global colour table only; a frame's own table is skipped and not kept.
    std::vector<QRgb> palette;
    // Set by a graphic control extension whose transparency flag is on; with several of them the
    // last one counts. Empty when there is none.
    std::optional<int> transparentIndex;
    int frames = 0;
    bool interlaced = false;
    // True only once the walk over the blocks has reached the trailer byte, so a truncated asset
    // or an unknown block leaves it false.
    bool wellFormed = false;
};

// Takes the position of the first length byte and returns the one after the zero byte that ends
// the chain. With 04 at position 10, four data bytes and 00 at 15, it returns 16. If the data ends
// early the result lies past the end, which stops the loop in parseGif().
qsizetype skipSubBlocks(const QByteArray& data, qsizetype pos)
{
    while (pos < data.size() && byteAt(data, pos) != 0)
        pos += byteAt(data, pos) + 1;
    return pos + 1;
}

GifFacts parseGif(const QByteArray& data)
{
    GifFacts gif;
    // The signature takes 6 bytes and the screen descriptor 7; anything shorter has no complete
    // header.
    if (data.size() < 13)
        return gif;
    gif.version = data.left(6);
    gif.width = int(le16(data, 6));
    gif.height = int(le16(data, 8));
    const unsigned screenFlags = byteAt(data, 10);
    qsizetype pos = 13;
    if (screenFlags & 0x80) {
        // The low three bits hold the table's size as an exponent less one: 4 gives 2 << 4 = 32
        // colours, which take 96 bytes and leave the first block at 13 + 96 = 109.
        const int entries = 2 << (screenFlags & 7);
        for (int i = 0; i < entries; ++i, pos += 3)
            gif.palette.push_back(
                qRgb(byteAt(data, pos), byteAt(data, pos + 1), byteAt(data, pos + 2)));
    }
    while (pos < data.size()) {
        const unsigned block = byteAt(data, pos);
        if (block == 0x3B) {
            gif.wellFormed = true;
            break;
        }
        if (block == 0x21) {
            // In a graphic control extension the byte at +2 is the block's length, +3 the flags,
            // +4 and +5 the delay and +6 the transparent index, which has a meaning only when the
            // lowest flag bit is set.
            if (byteAt(data, pos + 1) == 0xF9 && (byteAt(data, pos + 3) & 1))
                gif.transparentIndex = int(byteAt(data, pos + 6));
            // Skips the introducer and the label; whatever the label, sub-blocks follow, so
            // extensions not looked at here are stepped over in the same way.
            pos = skipSubBlocks(data, pos + 2);
        } else if (block == 0x2C) {
            ++gif.frames;
            // The image descriptor is 10 bytes long with its flags last: 0x40 marks interlacing,
            // 0x80 a colour table of the frame's own.
            const unsigned imageFlags = byteAt(data, pos + 9);
            gif.interlaced = gif.interlaced || (imageFlags & 0x40);
            pos += 10;
            if (imageFlags & 0x80)
                pos += 3 * (2 << (imageFlags & 7));
            // The one byte before the sub-blocks is the minimum code size of the compressed data.
            pos = skipSubBlocks(data, pos + 1);
        } else {
            break;
        }
    }
    return gif;
}

bool isTransparent(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

bool isOpaqueBlack(QRgb pixel)
{
    return qAlpha(pixel) == 255 && (pixel & 0xFFFFFF) == 0;
}

// Slightly off-white pixels count too, but a transparent one never does, whatever colour is stored
// beneath it.
bool isWhiteHole(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) >= 250 && qGreen(pixel) >= 250 &&
           qBlue(pixel) >= 250;
}

struct Blob
{
    // While the blob is being filled, cx and cy hold the sums of its coordinates; whiteHoles()
    // divides them by the pixel count at the end.
    double cx = 0;
    double cy = 0;
    int pixels = 0;
    bool enclosed = true; // every 4-neighbour is either in the blob or opaque
};

// The white holes of a lever picture, 4-connected, left to right.
std::vector<Blob> whiteHoles(const QImage& image)
{
    std::vector<Blob> blobs;
    // One mark per pixel, at y * width + x. Elements of type char, not bool, because the fill
    // below binds a plain reference to a mark, which std::vector<bool> does not allow.
    std::vector<char> seen(size_t(image.width() * image.height()), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[size_t(y * image.width() + x)] || !isWhiteHole(image.pixel(x, y)))
                continue;
            Blob blob;
            std::vector<QPoint> stack{{x, y}};
            // Pixels are marked when they are pushed, not when they are popped; otherwise one
            // could be pushed by two neighbours and counted twice in the sums.
            seen[size_t(y * image.width() + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                blob.cx += p.x();
                blob.cy += p.y();
                ++blob.pixels;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds test has to come first, since the pixel and its mark may only be
                    // looked up inside the picture. The picture's edge counts as open, just like a
                    // transparent neighbour.
                    if (!image.rect().contains(q) || isTransparent(image, q.x(), q.y())) {
                        blob.enclosed = false;
                        continue;
                    }
                    char& mark = seen[size_t(q.y() * image.width() + q.x())];
                    if (!mark && isWhiteHole(image.pixel(q))) {
                        mark = 1;
                        stack.push_back(q);
                    }
                }
            }
            // The blob holds at least its starting pixel, so the count is never zero here.
            blob.cx /= blob.pixels;
            blob.cy /= blob.pixels;
            blobs.push_back(blob);
        }
    }
    // The scan finds the holes from the top row down, which in a tilted lever is not their order
    // along the bar; leverHoles() relies on index i being the i-th hole from the left.
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.cx < b.cx; });
    return blobs;
}

// Opaque pixels of one row between two columns, as [first, last]; nullopt if none.
std::optional<std::pair<int, int>> opaqueSpan(const QImage& image, int y, int x0, int x1)
{
    std::optional<std::pair<int, int>> span;
    for (int x = x0; x <= x1; ++x) {
        if (isTransparent(image, x, y))
            continue;
        // The first opaque pixel sets both ends and later ones move only the right end, so gaps
        // are not seen: opaque pixels at 18, 19, 25 and 26 give [18, 26].
        if (!span)
            span = std::pair{x, x};
        span->second = x;
    }
    return span;
}

constexpr int leverWidth = 501;
constexpr int leverHeight = 103;
// The middle of columns 0 to 500, and also the centre of the middle hole: 10 + 60 * 4 = 250.
constexpr int fulcrumColumn = 250;

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only fills the table
// of the test it is named after, which then runs once for each row.
class tst_pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gifContainer_data();
    void gifContainer();
    void weightHook_data();
    void weightHook();
    void leverHoles_data();
    void leverHoles();
    void levelBarAndFulcrum();
    void shadowCorners();
    void illustrationIsBaselineJpeg();
    void icons_data();
    void icons();
    void webIcons_data();
    void webIcons();
};

void tst_pictures::gifContainer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // -1 accepts a palette of any size.
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("transparentIndex"); // -1: any index, as long as it is black
    QTest::addColumn<bool>("blackCorners");

    for (int digit = 1; digit <= 4; ++digit) {
        const QString name = QStringLiteral("weight%1.gif").arg(digit);
        QTest::addRow("%s", qPrintable(name)) << name << QSize(46, 72) << -1 << -1 << false;
    }
    for (const char* name : {"lever_level.gif", "lever_left.gif", "lever_right.gif"})
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QSize(leverWidth, leverHeight)
                                  << -1 << -1 << false;
    // The one picture that must show opaque black pixels; shadowCorners() checks where they are.
    QTest::addRow("shadow.gif") << QStringLiteral("shadow.gif") << QSize(53, 39) << -1 << -1
                                << true;
    QTest::addRow("title.gif: 32 colours, index 31 transparent")
        << QStringLiteral("title.gif") << QSize(355, 80) << 32 << 31 << false;
}

// Every GIF: 89a, one frame, not interlaced, a black transparent entry; the
// window leaves out every black pixel, so no other pixel may be black (the
// shadow's corners excepted, which must be left out).
void tst_pictures::gifContainer()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, paletteSize);
    QFETCH(int, transparentIndex);
    QFETCH(bool, blackCorners);

    const GifFacts gif = parseGif(readAsset(name));
    // Comes first because the other facts mean little when the walk over the blocks broke off.
    QVERIFY(gif.wellFormed);
    QCOMPARE(gif.version, QByteArray("GIF89a"));
    QCOMPARE(QSize(gif.width, gif.height), size);
    QCOMPARE(gif.frames, 1);
    QVERIFY(!gif.interlaced);
    QVERIFY(!gif.palette.empty());
    if (paletteSize > 0)
        QCOMPARE(int(gif.palette.size()), paletteSize);
    QVERIFY(gif.transparentIndex.has_value());
    // Together with the checks for a palette and an index, this keeps the palette lookup below
    // within range.
    QVERIFY(*gif.transparentIndex < int(gif.palette.size()));
    if (transparentIndex >= 0)
        QCOMPARE(*gif.transparentIndex, transparentIndex);
    // The palette entries carry full alpha from qRgb(), so the mask leaves just the colour to
    // compare.
    QCOMPARE(gif.palette[size_t(*gif.transparentIndex)] & 0xFFFFFF, QRgb(0));

    const QImage image = loadAsset(name);
    QCOMPARE(image.size(), size);
    int transparent = 0;
    int opaqueBlack = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            transparent += isTransparent(image, x, y);
            opaqueBlack += isOpaqueBlack(image.pixel(x, y));
        }
    }
    // Some pixels must be transparent, but not all of them: this catches a picture whose
    // transparency was lost as well as an empty one.
    QVERIFY(transparent > 0);
    QVERIFY(transparent < image.width() * image.height());
    // Holds in both directions: the shadow needs at least one opaque black pixel, and the other
    // pictures may not have a single one.
    QCOMPARE(opaqueBlack > 0, blackCorners);
}

void tst_pictures::weightHook_data()
{
    QTest::addColumn<QString>("name");
    for (int digit = 1; digit <= 4; ++digit)
        QTest::addRow("weight %d", digit) << QStringLiteral("weight%1.gif").arg(digit);
}

// The hook hangs on column 22 with its top at row 0; the string that comes
// down column 22 ends at row 7, which must be open (inside the loop) with
// the loop's metal just below it.
void tst_pictures::weightHook()
{
    QFETCH(QString, name);
    const QImage image = loadAsset(name);

    QVERIFY(!isTransparent(image, 22, 0));
    for (int y = 0; y <= 2; ++y) {
        const auto span = opaqueSpan(image, y, 0, image.width() - 1);
        QVERIFY2(span, qPrintable(QStringLiteral("row %1 is empty").arg(y)));
        // Half a pixel of play is needed because a span with an even number of pixels has its
        // middle between two columns: 20 to 23 gives 21.5 and passes, 20 to 22 gives 21 and fails.
        QVERIFY2(
            std::abs((span->first + span->second) / 2.0 - 22) <= 0.5,
            qPrintable(
                QStringLiteral("row %1 spans %2..%3").arg(y).arg(span->first).arg(span->second)));
    }
    for (int y = 3; y <= 7; ++y)
        QVERIFY2(isTransparent(image, 22, y),
                 qPrintable(QStringLiteral("row %1 hides the string").arg(y)));
    // The metal may begin at row 8 or at row 9, so the string's end may have one open row beneath
    // it.
    QVERIFY(!isTransparent(image, 22, 8) || !isTransparent(image, 22, 9));
    QVERIFY(!isTransparent(image, 22, image.height() - 2));
}

void tst_pictures::leverHoles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dropPerHole"); // how far hole i lies below the middle, per step 4 - i
    QTest::addRow("level") << QStringLiteral("lever_level.gif") << 0;
    // The drop is positive downwards: hole 0 lies at 52.5 + 10 * 4 = 92.5 and hole 8 at 52.5 - 40
    // = 12.5. With -10 the two ends change places.
    QTest::addRow("left end down") << QStringLiteral("lever_left.gif") << 10;
    QTest::addRow("right end down") << QStringLiteral("lever_right.gif") << -10;
}

// Nine white holes inside the bar, centred at x = 10 + 60 i and
// y = 52.5 + drop (4 - i), within a pixel.
void tst_pictures::leverHoles()
{
    QFETCH(QString, name);
    QFETCH(int, dropPerHole);
    const QImage image = loadAsset(name);
    QCOMPARE(image.size(), QSize(leverWidth, leverHeight));

    const std::vector<Blob> holes = whiteHoles(image);
    // The exact count protects the indexing below, and it also fails when two holes have run
    // together or one has been closed.
    QCOMPARE(int(holes.size()), 9);
    for (int i = 0; i < 9; ++i) {
        const double x = 10 + 60 * i;
        // 52.5 is the middle of the level bar's rows 44 to 61; hole 4 stays there in all three
        // pictures, as the lever turns about it.
        const double y = 52.5 + dropPerHole * (4 - i);
        const Blob& hole = holes[size_t(i)];
        QVERIFY2(std::abs(hole.cx - x) < 1 && std::abs(hole.cy - y) < 1,
                 qPrintable(QStringLiteral("hole %1 at (%2, %3), wanted (%4, %5)")
                                .arg(i)
                                .arg(hole.cx)
                                .arg(hole.cy)
                                .arg(x)
                                .arg(y)));
        QVERIFY2(hole.enclosed, qPrintable(QStringLiteral("hole %1 touches the outside").arg(i)));
        // Bounds the hole's area, from that of a 3 x 3 square to that of an 8 x 8 one.
        QVERIFY(hole.pixels >= 9 && hole.pixels <= 64);
    }
}

// The level bar fills rows 44 to 61 over the whole width; the fulcrum's apex
// is at row 64 under the middle hole, its base at row 85 about 35 px wide,
// and the fulcrum is the same in all three pictures.
void tst_pictures::levelBarAndFulcrum()
{
    const QImage level = loadAsset(QStringLiteral("lever_level.gif"));
    QCOMPARE(level.size(), QSize(leverWidth, leverHeight));
    for (int x = 0; x < leverWidth; ++x) {
        // Stops above the fulcrum's apex, so rows 62 and 63 have to be empty: a gap separates the
        // bar from the fulcrum.
        for (int y = 0; y < 64; ++y) {
            const bool inBar = y >= 44 && y <= 61;
            // The two sides are equal exactly when the pixel is wrong: transparent inside the bar,
            // or not transparent outside it.
            if (isTransparent(level, x, y) == inBar)
                QFAIL(qPrintable(
                    QStringLiteral("pixel (%1, %2) %3")
                        .arg(x)
                        .arg(y)
                        .arg(inBar ? "is missing from the bar" : "lies outside the bar")));
        }
    }

    QVERIFY(!isTransparent(level, fulcrumColumn, 64));
    QVERIFY(!opaqueSpan(level, 64, 0, leverWidth - 1) ||
            opaqueSpan(level, 64, 0, leverWidth - 1)->first >= fulcrumColumn - 2);
    const auto base = opaqueSpan(level, 85, 0, leverWidth - 1);
    QVERIFY(base);
    // Both ends belong to the span, hence the + 1: columns 233 to 267 are 35 px wide with their
    // middle at 250.
    const int baseWidth = base->second - base->first + 1;
    QVERIFY2(std::abs(baseWidth - 35) <= 2,
             qPrintable(QStringLiteral("base %1 px wide").arg(baseWidth)));
    QVERIFY(std::abs((base->first + base->second) / 2.0 - fulcrumColumn) <= 1);
    for (int y = 86; y < leverHeight; ++y)
        QVERIFY2(!opaqueSpan(level, y, 0, leverWidth - 1),
                 qPrintable(QStringLiteral("row %1 below the base is not empty").arg(y)));

    for (const char* tilted : {"lever_left.gif", "lever_right.gif"}) {
        const QImage image = loadAsset(QString::fromLatin1(tilted));
        for (int y = 64; y <= 85; ++y) {
            for (int x = base->first; x <= base->second; ++x) {
                // Pixels that are transparent in the level picture are not compared, so a tilted
                // picture may have something of its own there. Where the level one has fulcrum,
                // colour and alpha must match exactly.
                if (!isTransparent(level, x, y) && image.pixel(x, y) != level.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1: fulcrum differs at (%2, %3)")
                                         .arg(tilted)
                                         .arg(x)
                                         .arg(y)));
            }
        }
    }
}

// The corners of the shadow are black through a palette entry other than the
// transparent one; inside, the ellipse darkens towards its middle.
void tst_pictures::shadowCorners()
{
    const GifFacts gif = parseGif(readAsset(QStringLiteral("shadow.gif")));
    QVERIFY(gif.transparentIndex.has_value());
    int blackEntries = 0;
    // Each comparison adds 0 or 1. The transparent entry is black as well and must not count: a
    // corner drawn with it would come out transparent, not opaque black.
    for (size_t i = 0; i < gif.palette.size(); ++i)
        blackEntries += int(i) != *gif.transparentIndex && (gif.palette[i] & 0xFFFFFF) == 0;
    QVERIFY(blackEntries >= 1);

    const QImage image = loadAsset(QStringLiteral("shadow.gif"));
    for (const QPoint corner : {QPoint(0, 0), QPoint(52, 0), QPoint(0, 38), QPoint(52, 38)})
        QVERIFY2(isOpaqueBlack(image.pixel(corner)),
                 qPrintable(QStringLiteral("corner (%1, %2)").arg(corner.x()).arg(corner.y())));
    // Column 26 is the middle of 0 to 52: the ellipse stops short of the top and bottom edges, and
    // the black stays in the corners.
    QVERIFY(isTransparent(image, 26, 0));
    QVERIFY(isTransparent(image, 26, 38));
    const QRgb middle = image.pixel(26, 19);
    const QRgb rim = image.pixel(4, 19);
    QCOMPARE(qAlpha(middle), 255);
    QCOMPARE(qAlpha(rim), 255);
    // The middle must be more than 30 grey levels darker than a point near the left rim, yet stay
    // well away from black: 120 against 160 passes, 135 against 160 does not.
    QVERIFY(qGray(middle) + 30 < qGray(rim));
    QVERIFY(qGray(middle) > 100);
}

// Baseline JPEG (SOF0), 237 x 150, three components of 8 bits.
void tst_pictures::illustrationIsBaselineJpeg()
{
    const QByteArray data = readAsset(QStringLiteral("illustration.jpg"));
    // The start marker is the bytes FF D8, which read as a little-endian number give 0xD8FF.
    QCOMPARE(le16(data, 0), 0xD8FFu);
    qsizetype pos = 2;
    std::vector<unsigned> frames;
    qsizetype sof0 = -1;
    while (pos + 4 <= data.size() && byteAt(data, pos) == 0xFF) {
        const unsigned marker = byteAt(data, pos + 1);
        // The compressed picture data follows the start of scan and is not divided into segments
        // with lengths, so the walk has to end here.
        if (marker == 0xDA)
            break;
        // The markers C0 to CF each start a frame, except C4 (Huffman tables), C8 (reserved) and
        // CC (arithmetic coding conditions).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            frames.push_back(marker);
            if (marker == 0xC0)
                sof0 = pos;
        }
        // A segment's length is big-endian and counts its own two bytes but not the marker's: a
        // first segment of length 16 leads from position 2 to 2 + 2 + 16 = 20.
        pos += 2 + (byteAt(data, pos + 2) << 8 | byteAt(data, pos + 3));
    }
    // Exactly one frame, and a baseline one. This must stay ahead of the reads below, because sof0
    // is still -1 when no such frame was found.
    QCOMPARE(frames, std::vector<unsigned>{0xC0});
    // After the marker and the length come the bits per sample at +4, the height at +5, the width
    // at +7 and the number of components at +9, the two sizes with their high byte first.
    QCOMPARE(byteAt(data, sof0 + 4), 8u);
    QCOMPARE(byteAt(data, sof0 + 5) << 8 | byteAt(data, sof0 + 6), 150u);
    QCOMPARE(byteAt(data, sof0 + 7) << 8 | byteAt(data, sof0 + 8), 237u);
    QCOMPARE(byteAt(data, sof0 + 9), 3u);
    QCOMPARE(QImage(assetPath(QStringLiteral("illustration.jpg"))).size(), QSize(237, 150));
}

// iconN.png: N x N RGB, 8 bits a channel, no alpha, for every size of the
// desktop's icon theme; from 48 px up the light frame spans the outer pixels.
// icon.ico holds the same pictures, one entry a size: 24-bit bitmaps with an
// all-zero mask, and the 256 px one as PNG (its size written as 0).
void tst_pictures::icons_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void tst_pictures::icons()
{
    QFETCH(int, size);
    const QString name = QStringLiteral("icon%1.png").arg(size);
    const QByteArray png = readAsset(name);
    // The signature takes 8 bytes and the chunk's length 4, so the type of the first chunk stands
    // at 12 and its data starts at 16.
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // Width and height are big-endian 32-bit numbers, compared as hex digits: 48 becomes 00000030,
    // twice over.
    QCOMPARE(png.mid(16, 8).toHex(),
             (QByteArray::number(size, 16).rightJustified(8, '0')).repeated(2));
    QCOMPARE(byteAt(png, 24), 8u);
    // Colour type 2 is plain RGB, with neither a palette nor an alpha channel.
    QCOMPARE(byteAt(png, 25), 2u);
    const QImage icon = QImage(assetPath(name)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    if (size >= 48) {
        for (int i = 0; i < size; ++i) {
            for (const QPoint p :
                 {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)})
                QVERIFY2(qGray(icon.pixel(p)) >= 200, "the frame is not light");
        }
    }

    const QByteArray ico = readAsset(QStringLiteral("icon.ico"));
    QCOMPARE(le16(ico, 0), 0u);
    QCOMPARE(le16(ico, 2), 1u);
    // One entry for each size in icons_data(): a size added there needs an entry in icon.ico and a
    // new count here.
    QCOMPARE(le16(ico, 4), 7u);
    std::optional<qsizetype> at;
    qsizetype length = 0;
    for (unsigned n = 0; n < le16(ico, 4); ++n) {
        const qsizetype entry = 6 + 16 * qsizetype(n);
        // A directory entry has one byte each for width and height, so 256 wraps to 0, while 48
        // stays 48. The bit depth is at +6, the length of the data at +8 and its offset at +12.
        if (byteAt(ico, entry) == unsigned(size % 256) &&
            byteAt(ico, entry + 1) == unsigned(size % 256) && le16(ico, entry + 6) == 24) {
            at = qsizetype(le32(ico, entry + 12));
            length = qsizetype(le32(ico, entry + 8));
        }
    }
    QVERIFY2(at, "no 24-bit entry of this size");
    if (size == 256) {
        const QByteArray entryPng = ico.mid(*at, length);
        QCOMPARE(entryPng.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        // Both images are in the same format without alpha, so this compares nothing but size and
        // colours.
        QCOMPARE(QImage::fromData(entryPng).convertToFormat(QImage::Format_RGB32), icon);
        return;
    }
    const qsizetype header = *at;
    QCOMPARE(le32(ico, header), 40u);
    QCOMPARE(le32(ico, header + 4), unsigned(size));
    // The height in the bitmap's header covers the colour rows and the mask rows together: 32 for
    // the 16 px icon.
    QCOMPARE(le32(ico, header + 8), unsigned(2 * size));
    QCOMPARE(le16(ico, header + 14), 24u);
    QCOMPARE(le32(ico, header + 16), 0u);
    // Bitmap rows are padded to a multiple of 4 bytes. At 16 px a colour row takes 48 bytes and a
    // mask row, with one bit a pixel, takes 4 instead of 2, so the entry is 40 + 768 + 64 = 872
    // bytes long.
    const qsizetype rowBytes = (size * 3 + 3) / 4 * 4;
    const qsizetype maskRow = (size + 31) / 32 * 4;
    const qsizetype pixels = header + 40;
    const qsizetype mask = pixels + rowBytes * size;
    QCOMPARE(length, 40 + rowBytes * size + maskRow * size);
    QVERIFY(std::all_of(ico.begin() + mask, ico.begin() + mask + maskRow * size,
                        [](char b) { return b == 0; }));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Bitmap rows run from the bottom up and store blue, green, red: at 16 px the top row
            // y = 0 is stored last, 15 * 48 = 720 bytes into the pixels.
            const qsizetype p = pixels + (size - 1 - y) * rowBytes + x * 3;
            const QRgb fromIco = qRgb(byteAt(ico, p + 2), byteAt(ico, p + 1), byteAt(ico, p));
            if (fromIco != icon.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("icon.ico differs from %1 at (%2, %3)")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)));
        }
    }
}

// The web app's icons: 192 and 512 px as the desktop's, with their light
// frame; the maskable one without a frame, its backdrop reaching every edge
// (a launcher cuts it to its own shape there).
void tst_pictures::webIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("framed");
    QTest::addRow("192 px") << QStringLiteral("icon192.png") << 192 << true;
    QTest::addRow("512 px") << QStringLiteral("icon512.png") << 512 << true;
    QTest::addRow("512 px, maskable") << QStringLiteral("icon512_maskable.png") << 512 << false;
}

void tst_pictures::webIcons()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, framed);
    const QByteArray png = readAsset(name);
    QCOMPARE(byteAt(png, 24), 8u);
    QCOMPARE(byteAt(png, 25), 2u);
    const QImage icon = QImage(assetPath(name)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    for (int i = 0; i < size; ++i) {
        for (const QPoint p :
             {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)}) {
            // The two limits leave a gap on purpose of telling the kinds apart: an edge pixel with
            // a grey value from 160 to 199 fails either way.
            if (framed)
                QVERIFY2(qGray(icon.pixel(p)) >= 200, "the frame is not light");
            else
                QVERIFY2(qGray(icon.pixel(p)) < 160, "a light edge on the maskable icon");
        }
    }
}

// The class is defined in a source file and not in a header, so the code moc generates for it is
// included here, after the definition it needs.
QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
