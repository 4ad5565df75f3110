/*
 * Carries out the actions on the lever. Each one writes the state first and then calls finish(),
 * which evaluates changed weights before it emits the signal. Receivers therefore read a balance
 * that already fits the weights.
 */
#include "pages/leverModel.h"

#include "core/lever/evaluation.h"

namespace leverlab {

LeverModel::LeverModel(QObject* parent) : QObject(parent)
{
    // The run begins with an empty lever, evaluated: level.
    evaluate(m_state);
}

void LeverModel::pickUp(int newtons)
{
    Q_ASSERT(newtons >= 1 && newtons <= 4);
    m_state.selectedWeight = newtons;
    finish(Change::Selection);
}

void LeverModel::putBack()
{
    m_state.selectedWeight = 0;
    finish(Change::Selection);
}

void LeverModel::hang(Hole hole)
{
    if (m_state.selectedWeight == 0)
        return;
    // The qualified name reaches the free function, whose result can be assigned to; unqualified,
    // the member weightAt() would be found, which returns a copy.
    leverlab::weightAt(m_state, hole) = m_state.selectedWeight;
    m_state.selectedWeight = 0;
    finish(Change::Selection | Change::Weights);
}

void LeverModel::takeOff(Hole hole)
{
    leverlab::weightAt(m_state, hole) = 0;
    finish(Change::Weights);
}

void LeverModel::move(Hole from, Hole to)
{
    if (from == to || weightAt(from) == 0)
        return;
    leverlab::weightAt(m_state, to) = weightAt(from);
    leverlab::weightAt(m_state, from) = 0;
    finish(Change::Weights);
}

void LeverModel::clear()
{
    m_state.weights.fill(0);
    finish(Change::Weights);
}

void LeverModel::finish(Changes what)
{
    if (what & Change::Weights)
        evaluate(m_state);
    Q_EMIT changed(what);
}

} // namespace leverlab
