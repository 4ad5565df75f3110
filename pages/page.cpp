#include "pages/page.h"

#include "pages/layoutTables.h"
#include "ui/widgets.h"

namespace leverlab {

Page::Page(PagePanel* panel, QObject* parent) : QObject(parent), m_panel(panel) {}

void Page::setOpen(bool open)
{
    m_panel->resize(open ? kOpenPageWidth : 0, m_panel->height());
}

bool Page::isOpen() const
{
    return m_panel->width() != 0;
}

} // namespace leverlab
