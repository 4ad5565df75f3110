#pragma once
// A page of the window: its panel, which lies on top of the two others and is
// opened to the page's width or collapsed to none, keeping its state.

#include <QObject>

namespace leverlab {

class PagePanel;

class Page : public QObject
{
    Q_OBJECT
public:
    Page(PagePanel* panel, QObject* parent);

    virtual void setOpen(bool open);
    bool isOpen() const;

private:
    PagePanel* m_panel;
};

} // namespace leverlab
