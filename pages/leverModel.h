#pragma once
// The lever of the experiment page as a model: it owns the lever state, which
// changes only through the pupil's actions below. Each action evaluates the
// lever once where it changes the weights and emits one changed() signal, from
// which the view draws.

#include "core/lever/leverState.h"

#include <QFlags>
#include <QObject>

namespace leverlab {

class LeverModel : public QObject
{
    Q_OBJECT
public:
    // What an action changed: the weight picked up, the weights in the holes
    // (and with them the moments and the balance), or both.
    enum class Change
    {
        Selection = 1,
        Weights = 2
    };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit LeverModel(QObject* parent = nullptr);

    const LeverState& state() const { return m_state; }
    std::int32_t weightAt(Hole h) const { return leverlab::weightAt(m_state, h); }
    std::int32_t selectedWeight() const { return m_state.selectedWeight; }

    // Picks up a copy of the stock weight of `newtons` (1 to 4), in place of
    // any weight picked up before.
    void pickUp(int newtons);
    // Puts a picked-up weight back: nothing is picked up afterwards.
    void putBack();
    // Hangs the picked-up weight at a hole, in place of one hanging there;
    // nothing happens when none is picked up.
    void hang(Hole hole);
    // Takes the weight off a hole (an empty hole stays empty, and the lever is
    // evaluated and shown again all the same).
    void takeOff(Hole hole);
    // Moves the weight at `from` to `to`, in place of one hanging there;
    // nothing happens where `from` is empty or is `to`.
    void move(Hole from, Hole to);
    // Takes every weight off in one change; the weight picked up stays.
    void clear();

Q_SIGNALS:
    void changed(leverlab::LeverModel::Changes what);

private:
    void finish(Changes what);

    LeverState m_state;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LeverModel::Changes)

} // namespace leverlab
