#pragma once
// A row of like controls that is one stop of the tab order: the focus roves
// within it (the arrow keys move it, Home and End go to the ends, without
// wrapping), and the row keeps the member that last had the focus, so that Tab
// and Shift+Tab pass the whole row in one step and come back to that member.
// Every member takes the focus from the keyboard and from assistive
// technology (which finds each one focusable and can give it the focus), none
// from a click; Tab passes over all but the current one.

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace leverlab {

class KeyboardRow : public QObject
{
    Q_OBJECT
public:
    // The members in their order on the screen, left to right; the first one
    // holds the row's place in the tab order until another has the focus.
    KeyboardRow(std::vector<QWidget*> members, QObject* parent = nullptr);

    int current() const { return m_current; }
    QWidget* currentMember() const { return m_members[static_cast<std::size_t>(m_current)]; }
    int indexOf(const QWidget* w) const;
    // Makes member i the row's tab stop and moves the keyboard focus to it.
    void focusMember(int i);

    // A key pressed on member i that does not move within the row (and has no
    // Ctrl, Alt or Meta with it): returns
    // whether the key did something (otherwise it goes on to the member, and
    // on up to its parents, as usual).
    std::function<bool(int i, const QKeyEvent& key)> onKey;

Q_SIGNALS:
    // Member i was given the focus neither by a key of the row nor by Tab:
    // by assistive technology's focus action (also on the member that has
    // the focus already), and it is now the current one.
    void grabbed(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeTabStop(int i);

    std::vector<QWidget*> m_members;
    int m_current = 0;
};

} // namespace leverlab
