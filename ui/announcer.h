#pragma once
// What a screen reader is to say at once, without the focus moving: each
// announcement is a notification of its own, shown with the text as its name,
// which takes no room and draws nothing, and which screen readers read out as
// they do a desktop notification. (Qt 6.4 has no announcement event, and a
// name change alone reaches screen readers as an object, not as its words.)

#include <QPointer>
#include <QWidget>

namespace leverlab {

// One announcement.
class Notice : public QWidget
{
    Q_OBJECT
public:
    Notice(const QString& text, QWidget* parent);
};

class Announcer : public QObject
{
    Q_OBJECT
public:
    // The notices are shown in `window`.
    explicit Announcer(QWidget* window);

    void announce(const QString& text);

private:
    QWidget* m_window;
    QPointer<Notice> m_notice;
};

} // namespace leverlab
