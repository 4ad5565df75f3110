// The scene of the experiment, read from the pixels of the scene bitmap and
// of the grabbed page after real clicks.
#include "tests/experiment/experimentWindow.h"
#include "tests/support/windowControls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>

using namespace leverlab;
using namespace leverlab::test;

namespace {

// Pixels are compared with these for exact equality, so a smoothed edge or a slightly different
// shade fails a test.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);

// Holes L1 ... P4: scene x of the hole and top end of its string for balance 0, 1, 2.
constexpr int kHoleX[8] = {260, 200, 140, 80, 380, 440, 500, 560};
// The tilt moves a string 10 px for each hole away from the axis. L4 is the fourth, so left down
// puts it at 123 + 40 = 163 and right down at 123 - 40 = 83; the right side mirrors this.
constexpr int kStringTop[8][3] = {{123, 133, 113}, {123, 143, 103}, {123, 153, 93}, {123, 163, 83},
                                  {123, 113, 133}, {123, 103, 143}, {123, 93, 153}, {123, 83, 163}};

// The arm of a hole: pen colour, shaft at y from axisX to holeX, label cell corner.
struct Arm
{
    QColor pen;
    // Also the row of both arrow tips; the four heights lie 20 px apart, the longer arm above the
    // shorter, so no two shafts on one side overlap.
    int y;
    int axisX;
    int holeX;
    // Top left corner: 10 px above the shaft, and 22 px left of holeX for a left arm or 4 px right
    // of it for a right one. For L2 that is 201 - 22 = 179 and 60 - 10 = 50.
    QPoint label;
};
// In the order of kHoles, so index(hole) finds the entry. Left arms reach the axis column 320,
// right ones start at 322. Colours repeat between the sides, so a colour alone does not tell which
// arm was drawn.
const Arm kArms[8] = {
    {kGreen, 80, 320, 260, {238, 70}}, {kBlue, 60, 320, 201, {179, 50}},
    {kGray, 40, 320, 142, {120, 30}},  {kMaroon, 20, 320, 80, {58, 10}},
    {kRed, 80, 322, 380, {384, 70}},   {kNavy, 60, 322, 440, {444, 50}},
    {kBlue, 40, 322, 500, {504, 30}},  {kGreen, 20, 322, 560, {564, 10}},
};

// The colour made from a QRgb is opaque whatever the pixel's alpha, so comparisons depend on red,
// green and blue alone. The point has to lie inside the image.
QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The result serves as the second index of kStringTop and as the index of the lever pictures, and
// equals the number of the model's Balance. For the weights 1, 0, 2, 0, 0, 3, 0, 4 the left moment
// is 1 + 6 = 7 and the right 6 + 16 = 22, which gives 2, right down.
int expectedBalance(const Weights& w)
{
    const int l = leftMoment(w);
    const int r = rightMoment(w);
    return l == r ? 0 : l > r ? 1 : 2;
}

// Clicks only when the box is not yet in the wanted state, since a click toggles it; tick(win,
// false) on an unticked box leaves it alone.
void tick(ExperimentWindow& win, bool on)
{
    if (named::armsCheckBox(*win)->isChecked() != on)
        ExperimentWindow::click(named::armsCheckBox(*win));
    QCOMPARE(named::armsCheckBox(*win)->isChecked(), on);
}

// The label cell with two pixels of slack on the left for the italic.
QRect labelBox(QPoint cell)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    // The 23 columns stop short of the arm's own shaft, which would otherwise count as wrong
    // pixels: for L2 the box covers x 177 to 199 and the shaft ends at 201.
    return QRect(cell.x() - 2, cell.y(), 23, QFontMetrics(f).height());
}

// The text as Arial bold italic 16 px, unsmoothed, written at `cell` of a white
// image of labelBox(cell); its non-white pixels are where the green must be.
QImage referenceLabel(const QString& text, QPoint cell)
{
    const QRect box = labelBox(cell);
    QImage ref(box.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and whatever is not white counts as ink.
    ref.fill(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    // Without smoothing a pixel is either text or background, so the comparison needs no
    // tolerance.
    f.setStyleStrategy(QFont::NoAntialias);
    QPainter p(&ref);
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText takes the baseline, so the ascent puts the top of the line at the top of the box;
    // the x offset is the 2 px of slack.
    p.drawText(cell.x() - box.left(), QFontMetrics(f).ascent(), text);
    return ref;
}

// The label box of the scene holds exactly the reference text, in green.
void verifyLabel(const QImage& scene, const QString& text, QPoint cell)
{
    // Both images use the same box, so (x, y) in the reference is (box.left() + x, box.top() + y)
    // in the scene. White pixels are checked too: a stray line or a longer number fails as well as
    // a missing one.
    const QRect box = labelBox(cell);
    const QImage ref = referenceLabel(text, cell);
    int ink = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const bool inked = ref.pixel(x, y) != qRgb(255, 255, 255);
            ink += inked;
            const QColor got = at(scene, box.left() + x, box.top() + y);
            QVERIFY2(got == (inked ? kGreen : kWhite),
                     qPrintable(QStringLiteral("label %1: (%2, %3) is %4")
                                    .arg(text)
                                    .arg(box.left() + x)
                                    .arg(box.top() + y)
                                    .arg(got.name())));
        }
    // Guards the reference itself: if the font drew nothing, a blank reference would match a scene
    // without a label.
    QVERIFY2(ink > 30, qPrintable(text));
}

// Both ends of the rectangle are included, as QRect counts them: a height of 70 from y 0 covers
// rows 0 to 69. The area has to lie within the image.
int countColour(const QImage& image, const QRect& area, const QColor& c)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(image, x, y) == c;
    return n;
}

// The lever rectangle shows the picture with its black left out, over white,
// apart from the strings drawn over it and, with the arms, the rows above 102.
void verifyLever(const QImage& scene, const QImage& picture, const Weights& w, bool arms)
{
    // With its corner at (70, 70) the picture covers x 70 to 570 and y 70 to 172 of the scene.
    QCOMPARE(picture.size(), QSize(501, 103));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int sx = 70 + x;
            const int sy = 70 + y;
            // Whole columns are left out, two pixels to each side of a hole in use, one more than
            // the string's own three-pixel width needs; the strings have their own checks in
            // leverAndStrings.
            bool underString = false;
            for (int i = 0; i < 8; ++i)
                underString |= w[i] != 0 && std::abs(sx - kHoleX[i]) <= 2;
            if (underString || sx >= scene.width() || (arms && sy < 102))
                continue;
            // Only pure black is see-through; a nearly black pixel of the picture has to appear
            // unchanged.
            const QRgb p = picture.pixel(x, y);
            const QColor expected = qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0
                                        ? kWhite
                                        : QColor(qRed(p), qGreen(p), qBlue(p));
            if (at(scene, sx, sy) != expected)
                QFAIL(qPrintable(QStringLiteral("lever pixel (%1, %2)").arg(sx).arg(sy)));
        }
}

} // namespace

class tst_Scene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void emptyLever_data();
    void emptyLever();
    void leverAndStrings_data();
    void leverAndStrings();
    void armOfEachHole_data();
    void armOfEachHole();
    void threeNewtonsAtL2WithArms();
    void labelsNumberTheDrawnArms_data();
    void labelsNumberTheDrawnArms();
    void checkBoxRedrawsOnly_data();
    void checkBoxRedrawsOnly();
};

void tst_Scene::initTestCase()
{
    // Qt Test runs this once, ahead of the other test functions, so every window below is made
    // with the look already applied.
    applyProgramLook();
}

void tst_Scene::emptyLever_data()
{
    QTest::addColumn<bool>("arms");
    QTest::addRow("at start") << false;
    QTest::addRow("arms asked for, no weight") << true;
}

// Both rows expect the same scene: with no weight hung, ticking the box draws neither the axis nor
// an arm.
void tst_Scene::emptyLever()
{
    QFETCH(bool, arms);
    ExperimentWindow win;
    tick(win, arms);
    const QImage& scene = win->experiment().scene();
    QCOMPARE(scene.size(), QSize(641, 473));
    QCOMPARE(named::sceneSurface(*win)->geometry(), QRect(8, 16, 641, 473));
    // Above the lever there is nothing: no axis, no arrows, no labels.
    QCOMPARE(countColour(scene, QRect(0, 0, 641, 70), kWhite), 641 * 70);
    // Black belongs to the strings alone, so an empty lever has none anywhere, the see-through
    // parts of the pictures included.
    QCOMPARE(countColour(scene, scene.rect(), kBlack), 0);
    verifyLever(scene, named::levelLeverPicture(*win)->picture(), Weights{}, arms);
    // Shadows in front of every stock weight, without their black corners.
    const QImage shadow = named::shadowPicture(*win)->picture();
    QCOMPARE(shadow.size(), QSize(53, 39));
    // The shadows stand 70 px apart with their top at y 422. The middle of a 53 by 39 picture is
    // at (26, 19), its last column at 52 and its last row at 38. The shadow at 590 would end at x
    // 642, past the scene's last column 640, so its right corner is not looked at.
    for (int left : {590, 520, 450, 380}) {
        QVERIFY(at(scene, left + 26, 422 + 19) != kWhite);
        QCOMPARE(at(scene, left, 422), kWhite);
        QCOMPARE(at(scene, left, 422 + 38), kWhite);
        if (left + 52 < scene.width())
            QCOMPARE(at(scene, left + 52, 422 + 38), kWhite);
    }
}

void tst_Scene::leverAndStrings_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<bool>("arms");

    QTest::addRow("3 N at L2: left down") << only({{Hole::L2, 3}}) << false;
    QTest::addRow("4 N at L4: left down") << only({{Hole::L4, 4}}) << false;
    QTest::addRow("1 N at P4: right down") << only({{Hole::P4, 1}}) << false;
    QTest::addRow("1 N at L4, 4 N at P4: right down")
        << only({{Hole::L4, 1}, {Hole::P4, 4}}) << false;
    QTest::addRow("4 N at L1, 1 N at P1: left down")
        << only({{Hole::L1, 4}, {Hole::P1, 1}}) << false;
    // 3 * 1 = 3 against 1 * 3 = 3: unequal weights on unequal arms, so a balance worked out from
    // the weights alone would fail here.
    QTest::addRow("balanced: 3 N at L1 against 1 N at P3")
        << only({{Hole::L1, 3}, {Hole::P3, 1}}) << false;
    QTest::addRow("all eight, balanced") << Weights{1, 1, 1, 1, 1, 1, 1, 1} << false;
    QTest::addRow("all eight, balanced, with arms") << Weights{1, 1, 1, 1, 1, 1, 1, 1} << true;
    QTest::addRow("right side heavy, with arms") << Weights{1, 0, 2, 0, 0, 3, 0, 4} << true;
}

void tst_Scene::leverAndStrings()
{
    QFETCH(Weights, weights);
    QFETCH(bool, arms);
    ExperimentWindow win;
    // Ticked before the hanging, so the arms have to appear as the weights arrive, without another
    // click on the box.
    tick(win, arms);
    win.hangAll(weights);
    const int balance = expectedBalance(weights);
    // Compared first, because the expected picture and string heights below are both chosen by
    // this number.
    QCOMPARE(int(win->experiment().lever().state().balance), balance);
    const QImage& scene = win->experiment().scene();
    const QImage page =
        named::experimentPage(*win)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The page is grabbed as a whole, so scene coordinates need the surface's offset on it.
    const QPoint sceneOnPage =
        named::sceneSurface(*win)->mapTo(named::experimentPage(*win), QPoint(0, 0));

    // Level, left down, right down: the order has to follow the numbers of expectedBalance().
    PictureBox* const pictures[] = {named::levelLeverPicture(*win),
                                    named::leftDownLeverPicture(*win),
                                    named::rightDownLeverPicture(*win)};
    verifyLever(scene, pictures[balance]->picture(), weights, arms);

    int stringPixels = 0;
    for (int i = 0; i < 8; ++i) {
        if (weights[i] == 0)
            continue;
        const QByteArray hole = kHoleNames[i];
        const int x = kHoleX[i];
        const int y1 = kStringTop[i][balance];
        // The string is three pixels wide and solid for at least 21 rows. With 4 N at L4 it runs
        // from y 163 to 183, is gone at 186, and leaves x 77 and 83 free of black.
        for (int y = y1; y <= y1 + 20; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                QVERIFY2(at(scene, x + dx, y) == kBlack, hole);
        QVERIFY2(at(scene, x, y1 + 23) != kBlack, hole);
        QVERIFY2(at(scene, x - 3, y1 + 10) != kBlack && at(scene, x + 3, y1 + 10) != kBlack, hole);
        // Between the hole and the hook the string shows on the page.
        QVERIFY2(at(page, sceneOnPage.x() + x, sceneOnPage.y() + y1 + 5) == kBlack, hole);
        // The box is a little larger than the string, rows y1 - 2 to y1 + 22, so that the ends of
        // the line are counted whatever their shape. The sum has to equal the black of the entire
        // scene.
        stringPixels += countColour(scene, QRect(x - 2, y1 - 2, 5, 25), kBlack);
    }
    // Nothing else in the scene is black.
    QCOMPARE(countColour(scene, scene.rect(), kBlack), stringPixels);
}

void tst_Scene::armOfEachHole_data()
{
    QTest::addColumn<Hole>("hole");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%s", kHoleNames[i]) << kHoles[i];
}

void tst_Scene::armOfEachHole()
{
    QFETCH(Hole, hole);
    ExperimentWindow win;
    // Here the weight hangs before the box is ticked, the reverse of the order in leverAndStrings.
    // As the only arm it is number one, so the label is L1 whichever hole is used.
    win.hang(2, hole);
    tick(win, true);
    const QImage& scene = win->experiment().scene();
    const Arm& a = kArms[index(hole)];
    const int inward = a.holeX < a.axisX ? 1 : -1; // from the hole end towards the axis

    for (int x = std::min(a.axisX, a.holeX); x <= std::max(a.axisX, a.holeX); ++x)
        QVERIFY2(at(scene, x, a.y) == a.pen, qPrintable(QString::number(x)));
    // Two pixels beyond the hole end the pen is gone, so the shaft is not drawn too long: for L2
    // this looks at x 199.
    QVERIFY(at(scene, a.holeX - 2 * inward, a.y) != a.pen);
    // Each end has an arrowhead whose strokes run back along the shaft at 45 degrees. For L2 the
    // axis end is looked for at (315, 55) and (315, 65), the hole end at (206, 55) and (206, 65),
    // and both again at 3 px.
    for (int end : {a.axisX, a.holeX}) {
        const int back = end == a.axisX ? -inward : inward;
        QVERIFY(at(scene, end + 5 * back, a.y - 5) == a.pen);
        QVERIFY(at(scene, end + 5 * back, a.y + 5) == a.pen);
        QVERIFY(at(scene, end + 3 * back, a.y - 3) == a.pen);
        QVERIFY(at(scene, end + 3 * back, a.y + 3) == a.pen);
    }
    // The silver axis through the fulcrum, from the top down to y 100.
    for (int y : {0, 10, a.y == 20 ? 40 : 20, 90, 100})
        QVERIFY2(at(scene, 320, y) == kSilver, qPrintable(QString::number(y)));
    QVERIFY(at(scene, 320, 104) != kSilver);
    verifyLabel(scene, QStringLiteral("L1"), a.label);
}

void tst_Scene::threeNewtonsAtL2WithArms()
{
    ExperimentWindow win;
    tick(win, true);
    win.hang(3, Hole::L2);
    QCOMPARE(int(win->experiment().lever().state().balance), 1);
    const QImage& scene = win->experiment().scene();
    // L2 with the left side down: the string starts at 123 + 20 = 143.
    for (int y = 143; y <= 163; ++y)
        QCOMPARE(at(scene, 200, y), kBlack);
    for (int x = 201; x <= 320; ++x)
        QCOMPARE(at(scene, x, 60), kBlue);
    QCOMPARE(at(scene, 320, 30), kSilver);
    verifyLabel(scene, QStringLiteral("L1"), QPoint(179, 50));
    QVERIFY(countColour(scene, labelBox({179, 50}), kGreen) > 30);

    // The page shows the same: label and arrow where the scene has them.
    const QImage group =
        named::sceneGroup(*win)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Takes scene coordinates to those of the grabbed group.
    const QPoint o = named::sceneSurface(*win)->pos();
    const QRect box = labelBox({179, 50});
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY(group.pixel(x + o.x(), y + o.y()) == scene.pixel(x, y));
    // A point in the middle of the L2 shaft, which runs from x 201 to 320.
    QCOMPARE(at(group, 260 + o.x(), 60 + o.y()), kBlue);
}

void tst_Scene::labelsNumberTheDrawnArms_data()
{
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<QStringList>("labels"); // per hole L1 ... P4, empty where no arm

    // Numbers go to the arms drawn, from L1 outwards to L4 and then from P1 outwards to P4, and
    // empty holes are skipped. So L2, L4 and P1 become L1, L2 and L3: a label is not the name of
    // its hole.
    QTest::addRow("L2, L4 and P1") << only({{Hole::L2, 1}, {Hole::L4, 2}, {Hole::P1, 3}})
                                   << QStringList{"", "L1", "", "L2", "L3", "", "", ""};
    QTest::addRow("L3 and P2") << only({{Hole::L3, 4}, {Hole::P2, 1}})
                               << QStringList{"", "", "L1", "", "", "L2", "", ""};
    QTest::addRow("one on each side")
        << only({{Hole::L4, 1}, {Hole::P3, 1}}) << QStringList{"", "", "", "L1", "", "", "L2", ""};
    QTest::addRow("right side only")
        << only({{Hole::P2, 1}, {Hole::P4, 1}}) << QStringList{"", "", "", "", "", "L1", "", "L2"};
    QTest::addRow("all eight") << Weights{3, 3, 3, 3, 3, 3, 3, 3}
                               << QStringList{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"};
}

void tst_Scene::labelsNumberTheDrawnArms()
{
    QFETCH(Weights, weights);
    QFETCH(QStringList, labels);
    ExperimentWindow win;
    tick(win, true);
    win.hangAll(weights);
    const QImage& scene = win->experiment().scene();
    int arms = 0;
    for (int i = 0; i < 8; ++i) {
        const Arm& a = kArms[i];
        // Half way along the shaft, clear of both arrowheads, one pixel tells whether the arm is
        // there: for L1 it is (290, 80).
        const int midX = (a.axisX + a.holeX) / 2;
        if (labels[i].isEmpty()) {
            QVERIFY2(countColour(scene, labelBox(a.label), kGreen) == 0, kHoleNames[i]);
            QVERIFY2(at(scene, midX, a.y) == kWhite, kHoleNames[i]);
            continue;
        }
        ++arms;
        QVERIFY2(at(scene, midX, a.y) == a.pen, kHoleNames[i]);
        verifyLabel(scene, labels[i], a.label);
        // A failed check inside verifyLabel returns from that helper only; without this the loop
        // would go on to the next hole.
        if (QTest::currentTestFailed())
            return;
    }
    // Checks the row itself: it has to name a label for exactly as many holes as carry a weight.
    QCOMPARE(arms, int(std::count_if(weights.begin(), weights.end(), [](int w) { return w; })));
}

void tst_Scene::checkBoxRedrawsOnly_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("by mouse") << false;
    QTest::addRow("by the space bar") << true;
}

void tst_Scene::checkBoxRedrawsOnly()
{
    QFETCH(bool, byKeyboard);
    ExperimentWindow win;
    win.hang(3, Hole::L2);
    const auto toggle = [&] {
        if (byKeyboard) {
            // The key is sent to the box itself, after giving it the focus as a pupil at the
            // keyboard would have.
            named::armsCheckBox(*win)->setFocus();
            QTest::keyClick(named::armsCheckBox(*win), Qt::Key_Space);
        } else {
            ExperimentWindow::click(named::armsCheckBox(*win));
        }
    };
    // The box only redraws: the lever is neither changed nor evaluated, the
    // status and the holes stay, and each drawing numbers its arms afresh.
    QSignalSpy changes(&win->experiment().lever(), &LeverModel::changed);
    // Taken after the hanging and as a copy of its own, so the redrawing that follows cannot
    // change it.
    const QImage plain = win->experiment().scene().copy();
    toggle();
    QVERIFY(named::armsCheckBox(*win)->isChecked());
    QCOMPARE(at(win->experiment().scene(), 320, 10), kSilver);
    verifyLabel(win->experiment().scene(), QStringLiteral("L1"), QPoint(179, 50));
    toggle();
    QVERIFY(!named::armsCheckBox(*win)->isChecked());
    // Unticking has to remove the axis, arm and label completely, down to the last pixel.
    QCOMPARE(win->experiment().scene(), plain);
    toggle();
    QCOMPARE(at(win->experiment().scene(), 320, 10), kSilver);
    // Still L1 on the second drawing; numbering that carried on from the first would give L2 here.
    verifyLabel(win->experiment().scene(), QStringLiteral("L1"), QPoint(179, 50));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(int(win->experiment().lever().state().balance), 1);
    QCOMPARE(named::statusLabel(*win)->text(), QStringLiteral("Рычаг не уравновешен"));
    // L2 stays where the left tilt put it: 130 for a level lever plus 10 px for each of its two
    // holes from the axis.
    QCOMPARE(named::holeTarget(*win, Hole::L2)->y(), 150);
}

QTEST_MAIN(tst_Scene)
#include "tst_scene.moc"
