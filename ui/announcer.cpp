#include "ui/announcer.h"

namespace leverlab {

Notice::Notice(const QString& text, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(text);
    setGeometry(0, 0, 1, 1);
}

Announcer::Announcer(QWidget* window) : QObject(window), m_window(window) {}

void Announcer::announce(const QString& text)
{
    // A notice shown anew is what screen readers speak; the last one goes.
    delete m_notice;
    m_notice = new Notice(text, m_window);
    m_notice->show();
}

} // namespace leverlab
