#include "ui/keyboardRow.h"

#include "ui/layout.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace leverlab {

KeyboardRow::KeyboardRow(std::vector<QWidget*> members, QObject* parent)
    : QObject(parent), m_members(std::move(members))
{
    for (QWidget* w : m_members) {
        w->setFocusPolicy(Qt::TabFocus);
        w->installEventFilter(this);
    }
    makeTabStop(0);
}

int KeyboardRow::indexOf(const QWidget* w) const
{
    const auto it = std::find(m_members.begin(), m_members.end(), w);
    return it == m_members.end() ? -1 : static_cast<int>(it - m_members.begin());
}

void KeyboardRow::makeTabStop(int i)
{
    // Only the row's current member takes the focus from Tab. No member
    // takes it from a click, so that the mouse never moves the focus into
    // the row.
    m_current = i;
    for (std::size_t k = 0; k < m_members.size(); ++k)
        setPassedOverByTab(m_members[k], static_cast<int>(k) != i);
}

void KeyboardRow::focusMember(int i)
{
    makeTabStop(std::clamp(i, 0, static_cast<int>(m_members.size()) - 1));
    currentMember()->setFocus(Qt::TabFocusReason);
}

bool KeyboardRow::eventFilter(QObject* watched, QEvent* event)
{
    const int i = indexOf(static_cast<QWidget*>(watched));
    if (i < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        if (i != m_current)
            makeTabStop(i);
        // The row's keys and Tab give the focus with the Tab reasons, the
        // window's activation with its own, and no click gives one: a focus
        // with no such reason came from assistive technology's focus action.
        if (static_cast<const QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            Q_EMIT grabbed(i);
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A key with Ctrl, Alt or Meta is a shortcut, not the row's.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int last = static_cast<int>(m_members.size()) - 1;
    int to = -1;
    switch (key.key()) {
    case Qt::Key_Left:
        to = std::max(i - 1, 0);
        break;
    case Qt::Key_Right:
        to = std::min(i + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        return onKey && onKey(i, key);
    }
    if (to != i)
        focusMember(to);
    return true;
}

} // namespace leverlab
