#pragma once
// Ends a start-up run at the window's first paint: writes the moment of that
// paint (CLOCK_MONOTONIC, ns) to standard output and leaves the event loop once
// the frame in progress is done.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <ctime>
#include <string>
#include <unistd.h>

namespace leverlab::bench {

inline long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

class QuitOnFirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const std::string line = "firstpaint " + std::to_string(monotonicNs()) + "\n";
            [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line.data(), line.size());
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace leverlab::bench
