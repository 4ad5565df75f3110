// The experiment page driven by clicks: picking weights up, hanging them and
// taking them off, the evaluation that follows, and where the clicks land.
#include "tests/experiment/experimentWindow.h"
#include "tests/support/windowControls.h"

#include <QFontMetrics>

using namespace leverlab;
using namespace leverlab::test;

namespace {

// Tops in sceneGroup for balance 0 (balanced), 1 (left down), 2 (right down), holes L1 ... P4.
constexpr int kTargetTops[8][3] = {{130, 140, 120}, {130, 150, 110}, {130, 160, 100},
                                   {130, 170, 90},  {130, 120, 140}, {130, 110, 150},
                                   {130, 100, 160}, {130, 90, 170}};
// Each weight hangs 22 px below the top of its hole target in all three positions. A hole moves 10
// px for each place it is away from the fulcrum: L3 goes from 130 to 160 with the left side down
// and to 100 with the right side down.
constexpr int kWeightTops[8][3] = {{152, 162, 142}, {152, 172, 132}, {152, 182, 122},
                                   {152, 192, 112}, {152, 142, 162}, {152, 132, 172},
                                   {152, 122, 182}, {152, 112, 192}};
constexpr int kTargetLefts[8] = {260, 200, 140, 80, 380, 440, 500, 560};
// Each is 14 px left of its target, which centres a weight 46 px wide under a target of 17 px.
constexpr int kWeightLefts[8] = {246, 186, 126, 66, 366, 426, 486, 546};

const QString kBalancedText = QStringLiteral("Рычаг находится в равновесии");
const QString kUnbalancedText = QStringLiteral("Рычаг не уравновешен");

// Compares whole tenths, so equal moments are equal exactly. The result is both the number of the
// expected state and the column in the tables of tops: 3 N at L2 against 2 N at P3 is 6 against 6,
// which gives 0.
int expectedBalance(const Weights& w)
{
    const int l = leftMoment(w);
    const int r = rightMoment(w);
    return l == r ? 0 : l > r ? 1 : 2;
}

// Runs the clicks of a sequence such as "g3 L2D P2": gN picks up the stock
// weight of N newtons, a hole name with D clicks its hole target, a bare hole
// name clicks its hanging weight.
void play(ExperimentWindow& win, const QString& clicks)
{
    for (const QString& token : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('g'))) {
            win.pickUp(token.mid(1).toInt());
            continue;
        }
        // "L2D" is looked up as "L2" and the D only decides between the target and the weight;
        // "P2" is looked up as it stands.
        const QString hole = token.endsWith(QLatin1Char('D')) ? token.chopped(1) : token;
        const auto at = std::find_if(std::begin(kHoleNames), std::end(kHoleNames),
                                     [&](const char* n) { return hole == QLatin1String(n); });
        // On an unknown name this leaves play() only, not the test function, so the caller has to
        // ask whether the test has failed.
        QVERIFY2(at != std::end(kHoleNames), qPrintable(token));
        const Hole h = kHoles[at - std::begin(kHoleNames)];
        if (token.endsWith(QLatin1Char('D')))
            win.clickHole(h);
        else
            win.takeOff(h);
    }
}

// Everything on the page that follows from the weights: the state, the status
// label, the sixteen controls and the picture holders.
void verifyPage(ExperimentWindow& win, const Weights& w)
{
    LabWindow& f = win.form();
    // Refers to the model's own state, so it follows later changes; nothing in this function makes
    // any.
    const LeverState& s = f.experiment().lever().state();
    QVERIFY2(win.weights() == w, qPrintable(describe(win.weights())));
    const int balance = expectedBalance(w);
    QCOMPARE(int(s.balance), balance);
    // The doubles nearest to n/10: a correctly rounded division of small integers.
    QCOMPARE(s.leftMoment, leftMoment(w) / 10.0);
    QCOMPARE(s.rightMoment, rightMoment(w) / 10.0);

    QCOMPARE(named::statusLabel(f)->text(), balance == 0 ? kBalancedText : kUnbalancedText);
    QCOMPARE(named::statusLabel(f)->colour(), balance == 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    // The label is as large as its text, so the width is measured from the text and font in use
    // and not written down as a number, which would differ between fonts.
    const QFontMetrics fm(named::statusLabel(f)->font());
    QCOMPARE(named::statusLabel(f)->geometry(),
             QRect(29, 356, fm.horizontalAdvance(named::statusLabel(f)->text()), fm.height()));

    for (int i = 0; i < 8; ++i) {
        const QByteArray hole = kHoleNames[i];
        PictureBox* target = win.holeTarget(kHoles[i]);
        PictureBox* image = win.hangingWeight(kHoles[i]);
        // Positions are checked for empty holes too: a hidden weight must move with the lever, or
        // it would appear in the wrong place when next hung.
        QVERIFY2(target->geometry() == QRect(kTargetLefts[i], kTargetTops[i][balance], 17, 17),
                 hole);
        // A target is shown without a picture because a hidden widget gets no clicks, while a
        // picture would cover the lever drawn beneath it.
        QVERIFY2(target->isVisible() && target->picture().isNull(), hole);
        QVERIFY2(image->geometry() == QRect(kWeightLefts[i], kWeightTops[i][balance], 46, 72),
                 hole);
        QVERIFY2(image->isVisible() == (w[i] != 0), hole);
        if (w[i] != 0)
            QVERIFY2(image->picture() == win.stockWeight(w[i])->picture(), hole);
    }
    for (PictureBox* holder :
         {named::levelLeverPicture(f), named::leftDownLeverPicture(f),
          named::rightDownLeverPicture(f), named::shadowPicture(f), named::pickedWeightPicture(f)})
        QVERIFY2(!holder->isVisible(), qPrintable(holder->objectName()));
    for (int n = 1; n <= 4; ++n) {
        PictureBox* stock = win.stockWeight(n);
        // The four lie 70 px apart, at 366, 436, 506 and 576. They stay visible whatever hangs on
        // the lever, so one stock weight can be hung any number of times.
        QCOMPARE(stock->geometry(), QRect(366 + 70 * (n - 1), 400, 46, 72));
        QVERIFY(stock->isVisible());
    }
}

} // namespace

class tst_ExperimentPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startsLevelAndEmpty();
    void clickSequences_data();
    void clickSequences();
    void pickingUpChangesNothingOnScreen();
    void clicksOutsideTheTargetsReachNoHandler_data();
    void clicksOutsideTheTargetsReachNoHandler();
    void holeTargetTakesClicksInItsWholeSquare_data();
    void holeTargetTakesClicksInItsWholeSquare();
    void holeTargetsAndHiddenImagesDrawNothing();
    void takingOffAnEmptyHoleStillRedraws();
    void evaluationForEveryArrangement();
};

void tst_ExperimentPage::initTestCase()
{
    // Done before any window is built, since initTestCase() runs ahead of all the test functions.
    applyProgramLook();
}

void tst_ExperimentPage::startsLevelAndEmpty()
{
    ExperimentWindow win;
    verifyPage(win, Weights{});
    QCOMPARE(win->experiment().lever().selectedWeight(), 0);
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!win.stockWeight(n)->isChecked());
        QCOMPARE(win.stockWeight(n)->tag(), n);
        QVERIFY(!win.stockWeight(n)->picture().isNull());
    }
}

void tst_ExperimentPage::clickSequences_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<int>("pickedUp");

    QTest::addRow("nothing picked up: hole clicks do nothing") << "L2D P3D L4D" << Weights{} << 0;
    QTest::addRow("3 N to L2") << "g3 L2D" << only({{Hole::L2, 3}}) << 0;
    // The first hang uses up the 3 N, so the click on L3 finds nothing picked up and that hole
    // stays empty.
    QTest::addRow("a hang uses the pick-up up") << "g3 L2D L3D" << only({{Hole::L2, 3}}) << 0;
    QTest::addRow("the last pick-up counts") << "g1 g4 P1D" << only({{Hole::P1, 4}}) << 0;
    QTest::addRow("picked up, not hung") << "g2" << Weights{} << 2;
    QTest::addRow("one stock weight in all eight holes")
        << "g2 L1D g2 L2D g2 L3D g2 L4D g2 P1D g2 P2D g2 P3D g2 P4D"
        << Weights{2, 2, 2, 2, 2, 2, 2, 2} << 0;
    QTest::addRow("replacing 4 N by 2 N") << "g4 L1D g2 L1D" << only({{Hole::L1, 2}}) << 0;
    // After the first two hangs it is 1 on the left against 2 on the right, so the right side is
    // down. With 4 N in place of the 1 N it is 4 against 2 and the left side goes down.
    QTest::addRow("replacing 1 N by 4 N tilts the other way")
        << "g2 P1D g1 L1D g4 L1D" << only({{Hole::L1, 4}, {Hole::P1, 2}}) << 0;
    // Taking a weight off neither uses up nor replaces what is picked up: the 3 N stays ready, and
    // the next row hangs it at L4.
    QTest::addRow("the pick-up survives a take-off") << "g2 P2D g3 P2" << Weights{} << 3;
    QTest::addRow("... and hangs afterwards") << "g2 P2D g3 P2 L4D" << only({{Hole::L4, 3}}) << 0;
    QTest::addRow("taking off the last weight") << "g3 L2D L2" << Weights{} << 0;
    QTest::addRow("taking off one of two") << "g3 L2D g1 P3D P3" << only({{Hole::L2, 3}}) << 0;
    QTest::addRow("right side down") << "g1 P1D" << only({{Hole::P1, 1}}) << 0;
    QTest::addRow("4 N in every left hole")
        << "g4 L1D g4 L2D g4 L3D g4 L4D" << Weights{4, 4, 4, 4, 0, 0, 0, 0} << 0;
    // Plain double arithmetic finds these unbalanced: 3 x 0.1 != 0.3 there.
    QTest::addRow("balanced: 3 N at L1 against 1 N at P3")
        << "g3 L1D g1 P3D" << only({{Hole::L1, 3}, {Hole::P3, 1}}) << 0;
    QTest::addRow("balanced: 3 N at L2 against 2 N at P3")
        << "g3 L2D g2 P3D" << only({{Hole::L2, 3}, {Hole::P3, 2}}) << 0;
    QTest::addRow("balanced: 4 N at L3 against 3 N at P4")
        << "g4 L3D g3 P4D" << only({{Hole::L3, 4}, {Hole::P4, 3}}) << 0;
    // Several weights on one side add up: 2 x 1 + 1 x 2 = 4 on the left against 1 x 4 on the
    // right.
    QTest::addRow("balanced: 2 N at L1 and 1 N at L2 against 1 N at P4")
        << "g2 L1D g1 L2D g1 P4D" << only({{Hole::L1, 2}, {Hole::L2, 1}, {Hole::P4, 1}}) << 0;
    // The largest load: 4 x (1 + 2 + 3 + 4) = 40 tenths on each side, so both moments are 4.0.
    QTest::addRow("balanced: 4 N everywhere")
        << "g4 L1D g4 L2D g4 L3D g4 L4D g4 P1D g4 P2D g4 P3D g4 P4D"
        << Weights{4, 4, 4, 4, 4, 4, 4, 4} << 0;
}

void tst_ExperimentPage::clickSequences()
{
    QFETCH(QString, clicks);
    QFETCH(Weights, weights);
    QFETCH(int, pickedUp);

    ExperimentWindow win;
    play(win, clicks);
    // A failed check inside play() has only ended play(), so the page isn't compared after half a
    // sequence.
    if (QTest::currentTestFailed())
        return;
    verifyPage(win, weights);
    QCOMPARE(win->experiment().lever().selectedWeight(), pickedUp);
    // At most one stock weight is checked, and none once the pick-up has been hung.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(win.stockWeight(n)->isChecked(), n == pickedUp);
}

void tst_ExperimentPage::pickingUpChangesNothingOnScreen()
{
    ExperimentWindow win;
    win.hang(3, Hole::L2);
    const QImage page = named::experimentPage(*win)->grab().toImage();
    // The cache key changes when an image is replaced or written to, so an equal key shows that
    // the scene wasn't redrawn at all, not just that it came out the same.
    const qint64 scene = win->experiment().scene().cacheKey();
    const QString status = named::statusLabel(*win)->text();

    win.pickUp(4);
    QCOMPARE(win->experiment().lever().selectedWeight(), 4);
    QCOMPARE(win->experiment().scene().cacheKey(), scene);
    QCOMPARE(named::statusLabel(*win)->text(), status);
    // The 4 N is checked by now, as the click sequences expect, yet the whole page must look the
    // same pixel for pixel.
    QCOMPARE(named::experimentPage(*win)->grab().toImage(), page);
}

void tst_ExperimentPage::clicksOutsideTheTargetsReachNoHandler_data()
{
    QTest::addColumn<QPoint>("at"); // in sceneGroup

    QTest::addRow("between the targets of L2 and L1") << QPoint(237, 138);
    // On the level lever the target of L2 covers x 200 to 216 and y 130 to 146, so this point and
    // the next three are the first pixels outside its four edges.
    QTest::addRow("just left of the target of L2") << QPoint(199, 138);
    QTest::addRow("just right of the target of L2") << QPoint(217, 138);
    QTest::addRow("just above the target of L2") << QPoint(208, 129);
    QTest::addRow("just below the target of L2") << QPoint(208, 147);
    QTest::addRow("over the fulcrum") << QPoint(328, 138);
    // The centre of the hidden weight: 186 + 23 across and 152 + 36 down. The same sum for P4
    // gives (569, 188).
    QTest::addRow("on the hidden weight of L2") << QPoint(209, 188);
    QTest::addRow("on the hidden weight of P4") << QPoint(569, 188);
    QTest::addRow("on the holder pickedWeightPicture") << QPoint(108, 320);
    QTest::addRow("on the holder shadowPicture") << QPoint(58, 451);
    QTest::addRow("on the status label") << QPoint(120, 368);
}

void tst_ExperimentPage::clicksOutsideTheTargetsReachNoHandler()
{
    QFETCH(QPoint, at);
    ExperimentWindow win;
    // With a weight ready, a click that reached a hole by mistake would hang it and show up in the
    // checks; with nothing picked up it would go unnoticed.
    win.pickUp(3);
    const qint64 scene = win->experiment().scene().cacheKey();
    win.clickInGroup(at);
    QCOMPARE(win->experiment().lever().selectedWeight(), 3);
    QCOMPARE(win->experiment().scene().cacheKey(), scene);
    verifyPage(win, Weights{});
}

void tst_ExperimentPage::holeTargetTakesClicksInItsWholeSquare_data()
{
    QTest::addColumn<Hole>("hole");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%s", kHoleNames[i]) << kHoles[i];
}

void tst_ExperimentPage::holeTargetTakesClicksInItsWholeSquare()
{
    QFETCH(Hole, hole);
    ExperimentWindow win;
    win.pickUp(1);
    // The four clicks go to the four corner pixels of the 17 by 17 square. Each uses a different
    // weight, so a corner that missed its click would still show the weight of the one before.
    QTest::mouseClick(win.holeTarget(hole), Qt::LeftButton, {}, QPoint(0, 0));
    QCOMPARE(win->experiment().lever().weightAt(hole), 1);
    // The lever has tilted and the target has moved with it.
    win.pickUp(2);
    QTest::mouseClick(win.holeTarget(hole), Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(win->experiment().lever().weightAt(hole), 2);
    win.pickUp(4);
    QTest::mouseClick(win.holeTarget(hole), Qt::LeftButton, {}, QPoint(16, 0));
    QCOMPARE(win->experiment().lever().weightAt(hole), 4);
    win.pickUp(3);
    QTest::mouseClick(win.holeTarget(hole), Qt::LeftButton, {}, QPoint(0, 16));
    QCOMPARE(win->experiment().lever().weightAt(hole), 3);
}

void tst_ExperimentPage::holeTargetsAndHiddenImagesDrawNothing()
{
    ExperimentWindow win;
    // 3 x 2 = 6 on the left against 1 x 4 on the right tilts the lever, so the areas are compared
    // in a moved position and not only on the level lever.
    win.hangAll(only({{Hole::L2, 3}, {Hole::P4, 1}}));
    const QImage group =
        named::sceneGroup(*win)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& scene = win->experiment().scene();
    const QPoint sceneAt = named::sceneSurface(*win)->pos();
    for (int i = 0; i < 8; ++i) {
        // Target areas are compared for the two loaded holes as well: a weight starts 22 px below
        // the top of its target, which is only 17 px high, so it never covers it. The area of a
        // weight is added only where none hangs.
        std::vector<QRect> areas{win.holeTarget(kHoles[i])->geometry()};
        if (!win.hangingWeight(kHoles[i])->isVisible())
            areas.push_back(win.hangingWeight(kHoles[i])->geometry());
        for (const QRect& area : areas)
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    QVERIFY2(group.pixel(x, y) == scene.pixel(QPoint(x, y) - sceneAt),
                             qPrintable(QStringLiteral("%1 at (%2, %3)")
                                            .arg(QLatin1String(kHoleNames[i]))
                                            .arg(x)
                                            .arg(y)));
    }
}

void tst_ExperimentPage::takingOffAnEmptyHoleStillRedraws()
{
    ExperimentWindow win;
    win.hang(2, Hole::P1);
    win.pickUp(4);
    const qint64 scene = win->experiment().scene().cacheKey();
    // Called on the model because an empty hole's weight is hidden and can't be clicked. The
    // weights don't change, yet the scene must get a new key and the pick-up of 4 N must be kept.
    win->experiment().lever().takeOff(Hole::L3);
    QVERIFY(win->experiment().scene().cacheKey() != scene);
    QCOMPARE(win->experiment().lever().selectedWeight(), 4);
    verifyPage(win, only({{Hole::P1, 2}}));
}

void tst_ExperimentPage::evaluationForEveryArrangement()
{
    ExperimentWindow win;
    LabWindow& f = win.form();
    LeverModel& lever = f.experiment().lever();
    const LeverState& s = lever.state();
    // Closed, the page keeps its scene bitmap for later; the rest is shown at once.
    ExperimentWindow::click(named::titlePageButton(f));
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    int failures = 0;
    QString first;
    Weights hung{};
    // Eight holes with 0 to 4 N each make 5^8 = 390625 arrangements. The code is read as eight
    // digits in base 5, lowest first: 7 gives 2 N at L1 and 1 N at L2.
    for (int code = 0; code < 390625; ++code) {
        Weights w{};
        for (int i = 0, c = code; i < 8; ++i, c /= 5)
            w[i] = c % 5;
        // From one arrangement to the next by the pupil's actions on the holes
        // that differ.
        for (int i = 0; i < 8; ++i) {
            // Most steps change L1 alone. From 4 to 5 its digit falls back to 0 and the next rises
            // to 1, so 4 N is taken off L1 and 1 N hung at L2.
            if (w[i] == hung[i])
                continue;
            if (w[i] == 0) {
                lever.takeOff(kHoles[i]);
            } else {
                // A hole that already holds another weight isn't emptied first, so replacing is
                // covered along the way.
                lever.pickUp(w[i]);
                lever.hang(kHoles[i]);
            }
        }
        // `hung` must match the lever at the end of each round, since the next round acts only on
        // the differences from it.
        hung = w;
        const int balance = expectedBalance(w);
        // Results are gathered in a flag and not checked with QVERIFY2, which would stop at the
        // first wrong arrangement and hide how many there are. The moments can be compared with ==
        // because both sides should be the double nearest to the same number of tenths.
        bool ok =
            win.weights() == w && int(s.balance) == balance &&
            s.leftMoment == leftMoment(w) / 10.0 && s.rightMoment == rightMoment(w) / 10.0 &&
            named::statusLabel(f)->text() == (balance == 0 ? kBalancedText : kUnbalancedText) &&
            named::statusLabel(f)->colour() == (balance == 0 ? green : red);
        // Only the tops are compared, as tilting doesn't change the left edges. The loop ends at
        // the first mismatch, so a wrong arrangement counts once.
        for (int i = 0; i < 8 && ok; ++i)
            ok = win.holeTarget(kHoles[i])->y() == kTargetTops[i][balance] &&
                 win.hangingWeight(kHoles[i])->y() == kWeightTops[i][balance];
        // The counter goes up only for a wrong arrangement, and the description is kept for the
        // first one alone.
        if (!ok && failures++ == 0)
            first = describe(w);
    }
    QVERIFY2(
        failures == 0,
        qPrintable(QStringLiteral("%1 arrangements wrong, first %2").arg(failures).arg(first)));
}

QTEST_MAIN(tst_ExperimentPage)
#include "tst_experimentPage.moc"
