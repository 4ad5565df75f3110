// The lever model: each action of the pupil, the one change it signals and the
// state it leaves; and "Сброс", which empties a full lever in one change.
#include "core/lever/evaluation.h"
#include "pages/leverModel.h"
#include "tests/experiment/experimentWindow.h"
#include "tests/support/windowControls.h"

#include <QSignalSpy>

using namespace leverlab;
using namespace leverlab::test;

namespace {

using Change = LeverModel::Change;
using Changes = LeverModel::Changes;

// One action on the model, named as in the rows.
enum class Action
{
    // Each value fixes its weight and holes as well, so a whole action fits in one column of a
    // data row.
    PickUp3,
    PutBack,
    HangAtL2,
    TakeOffL2,
    TakeOffP1,
    MoveL2ToP2,
    MoveP1ToP2,
    Clear
};

// A new Action needs a case here: without one the switch does nothing, the lever stays as
// arranged, and the row fails only if it expects a change.
void act(LeverModel& lever, Action a)
{
    switch (a) {
    case Action::PickUp3:
        lever.pickUp(3);
        break;
    case Action::PutBack:
        lever.putBack();
        break;
    case Action::HangAtL2:
        lever.hang(Hole::L2);
        break;
    case Action::TakeOffL2:
        lever.takeOff(Hole::L2);
        break;
    case Action::TakeOffP1:
        lever.takeOff(Hole::P1);
        break;
    case Action::MoveL2ToP2:
        lever.move(Hole::L2, Hole::P2);
        break;
    case Action::MoveP1ToP2:
        lever.move(Hole::P1, Hole::P2);
        break;
    case Action::Clear:
        lever.clear();
        break;
    }
}

// Puts the model into the arrangement by its own actions.
void arrange(LeverModel& lever, const Weights& w, int picked)
{
    // The weights stand in the order of kHoles; a zero means an empty hole and is passed over.
    for (int i = 0; i < 8; ++i) {
        if (w[i] != 0) {
            // Picked up afresh for every hole, since hanging uses up the selection and hang() with
            // nothing picked up changes nothing.
            lever.pickUp(w[i]);
            lever.hang(kHoles[i]);
        }
    }
    // Last, because a hang() after it would use this selection up.
    if (picked != 0)
        lever.pickUp(picked);
}

} // namespace

// Qt Test keeps its columns by meta type, so these declarations let addColumn and QFETCH take the
// types. The macro has to stand outside any namespace, hence its place here.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(leverlab::LeverModel::Changes)
Q_DECLARE_METATYPE(leverlab::Balance)

class tst_LeverModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsEmptyAndLevel();
    void oneChangePerAction_data();
    void oneChangePerAction();
    void resetButtonEmptiesTheLeverInOneChange();
};

void tst_LeverModel::startsEmptyAndLevel()
{
    const LeverModel lever;
    QVERIFY(allHolesEmpty(lever.state()));
    QCOMPARE(lever.selectedWeight(), 0);
    QCOMPARE(lever.state().balance, Balance::Level);
}

void tst_LeverModel::oneChangePerAction_data()
{
    QTest::addColumn<Weights>("before");
    QTest::addColumn<int>("pickedBefore");
    QTest::addColumn<Action>("action");
    // The signals emitted, in order: each action emits at most one.
    QTest::addColumn<QList<Changes>>("expected");
    QTest::addColumn<Weights>("after");
    QTest::addColumn<int>("pickedAfter");
    QTest::addColumn<Balance>("balance");

    const Weights empty{};
    const Weights l2 = only({{Hole::L2, 2}});
    // With arms counted in holes from the axis, 2 N at L2 gives 2 * 2 = 4 on the left and 4 N at
    // P1 gives 4 * 1 = 4 on the right, so this arrangement starts level.
    const Weights l2p1 = only({{Hole::L2, 2}, {Hole::P1, 4}});
    const QList<Changes> selection{Change::Selection};
    const QList<Changes> weights{Change::Weights};
    const QList<Changes> none;

    QTest::addRow("pick up") << empty << 0 << Action::PickUp3 << selection << empty << 3
                             << Balance::Level;
    QTest::addRow("pick up in place of another")
        << l2 << 1 << Action::PickUp3 << selection << l2 << 3 << Balance::LeftDown;
    QTest::addRow("put back") << l2 << 3 << Action::PutBack << selection << l2 << 0
                              << Balance::LeftDown;
    QTest::addRow("hang on an empty hole")
        << empty << 3 << Action::HangAtL2 << QList<Changes>{Change::Selection | Change::Weights}
        << only({{Hole::L2, 3}}) << 0 << Balance::LeftDown;
    // 1 N takes the place of 2 N: left 1 * 2 = 2 against right 4, so the level lever goes right
    // down.
    QTest::addRow("hang in place of a weight")
        << l2p1 << 1 << Action::HangAtL2 << QList<Changes>{Change::Selection | Change::Weights}
        << only({{Hole::L2, 1}, {Hole::P1, 4}}) << 0 << Balance::RightDown;
    QTest::addRow("hang with nothing picked up")
        << l2 << 0 << Action::HangAtL2 << none << l2 << 0 << Balance::LeftDown;
    QTest::addRow("take off, the weight picked up kept")
        << l2 << 4 << Action::TakeOffL2 << weights << empty << 4 << Balance::Level;
    // Taking off at an empty hole still signals Weights although nothing differs, unlike a hang
    // with nothing picked up or a move from an empty hole, which are silent.
    QTest::addRow("take off at an empty hole")
        << l2 << 0 << Action::TakeOffP1 << weights << l2 << 0 << Balance::LeftDown;
    QTest::addRow("move from hole to hole") << l2 << 0 << Action::MoveL2ToP2 << weights
                                            << only({{Hole::P2, 2}}) << 0 << Balance::RightDown;
    // The 1 N at P2 is replaced, not swapped back to L2: only the 2 N is left on the lever.
    QTest::addRow("move onto a weight")
        << only({{Hole::L2, 2}, {Hole::P2, 1}}) << 0 << Action::MoveL2ToP2 << weights
        << only({{Hole::P2, 2}}) << 0 << Balance::RightDown;
    QTest::addRow("move from an empty hole")
        << l2 << 0 << Action::MoveP1ToP2 << none << l2 << 0 << Balance::LeftDown;
    // Clearing empties the holes only; the 2 N picked up stays picked up.
    QTest::addRow("clear eight weights") << Weights{1, 2, 3, 4, 4, 3, 2, 1} << 2 << Action::Clear
                                         << weights << empty << 2 << Balance::Level;
    QTest::addRow("clear an empty lever")
        << empty << 0 << Action::Clear << weights << empty << 0 << Balance::Level;
}

void tst_LeverModel::oneChangePerAction()
{
    QFETCH(Weights, before);
    QFETCH(int, pickedBefore);
    QFETCH(Action, action);
    QFETCH(QList<Changes>, expected);
    QFETCH(Weights, after);
    QFETCH(int, pickedAfter);
    QFETCH(Balance, balance);

    LeverModel lever;
    // Done before the connection below, so that the signals of the arranging are not counted.
    arrange(lever, before, pickedBefore);
    QList<Changes> emitted;
    // Each signal sees the state already evaluated.
    QList<Balance> seen;
    connect(&lever, &LeverModel::changed, this, [&](Changes what) {
        emitted.append(what);
        // A copy is evaluated, so a stale balance or moment in the model shows up as a difference
        // instead of being put right.
        LeverState evaluated = lever.state();
        evaluate(evaluated);
        // On a mismatch the cast gives -1, a balance no row expects, so the loop after the action
        // fails.
        seen.append(evaluated.balance == lever.state().balance &&
                            evaluated.leftMoment == lever.state().leftMoment &&
                            evaluated.rightMoment == lever.state().rightMoment
                        ? lever.state().balance
                        : Balance(-1));
    });
    act(lever, action);

    QCOMPARE(emitted, expected);
    for (Balance b : seen)
        QCOMPARE(b, balance);
    Weights w{};
    for (int i = 0; i < 8; ++i)
        w[i] = lever.weightAt(kHoles[i]);
    QCOMPARE(w, after);
    QCOMPARE(lever.selectedWeight(), pickedAfter);
    // A row that expects no signal leaves `seen` empty, so this is its only check of the balance.
    QCOMPARE(lever.state().balance, balance);
}

void tst_LeverModel::resetButtonEmptiesTheLeverInOneChange()
{
    ExperimentWindow win;
    // Left 1 + 4 + 9 + 16 = 30, right 4 + 6 + 6 + 4 = 20: the lever starts left down, so the
    // status of a level lever below can come only from the reset.
    const Weights full{1, 2, 3, 4, 4, 3, 2, 1};
    win.hangAll(full);
    win.pickUp(2);
    // Set up after the hanging and the pick-up, so it records only what the click causes.
    QSignalSpy changes(&win->experiment().lever(), &LeverModel::changed);
    ExperimentWindow::click(named::resetButton(*win));
    QCOMPARE(changes.count(), 1);
    // The first argument of the first signal: Weights without Selection, in keeping with the 2 N
    // still picked up.
    QCOMPARE(changes.first().first().value<Changes>(), Changes(Change::Weights));
    QCOMPARE(win.weights(), Weights{});
    QCOMPARE(win->experiment().lever().selectedWeight(), 2);
    QCOMPARE(named::statusLabel(*win)->text(), QStringLiteral("Рычаг находится в равновесии"));
    for (Hole h : kHoles)
        QVERIFY(!win.hangingWeight(h)->isVisible());
}

QTEST_MAIN(tst_LeverModel)
#include "tst_leverModel.moc"
