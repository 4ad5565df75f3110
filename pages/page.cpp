/*
 * Opens or collapses a page by resizing its panel, whose width is the only record of the state
 * that isOpen() reads.
 */
#include "pages/page.h"

#include "pages/layoutTables.h"
#include "ui/widgets.h"

#include <QEvent>

namespace leverlab {

Page::Page(PagePanel* panel, std::initializer_list<LayoutTable> tables, QObject* parent)
    : QObject(parent), m_panel(panel), m_tables(tables)
{
}

void Page::setOpen(bool open)
{
    m_panel->resize(open ? kOpenPageWidth : 0, m_panel->height());
}

bool Page::isOpen() const
{
    return m_panel->width() != 0;
}

bool Page::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    // Passed on after retranslating too, so QObject still handles its own events, such as timers
    // and queued calls.
    return QObject::event(e);
}

void Page::retranslate()
{
    for (const LayoutTable& table : m_tables)
        retranslateLayout(m_panel, {table});
}

} // namespace leverlab
