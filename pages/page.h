#pragma once
// A page of the window: its panel, which lies on top of the two others and is
// opened to the page's width or collapsed to none, keeping its state; and its
// texts from its layout tables, set again when the language changes.

#include "ui/layout.h"

#include <QObject>

#include <initializer_list>
#include <vector>

namespace leverlab {

class PagePanel;

class Page : public QObject
{
    Q_OBJECT
public:
    // `tables` are the layout tables of the controls on the panel.
    Page(PagePanel* panel, std::initializer_list<LayoutTable> tables, QObject* parent);

    virtual void setOpen(bool open);
    bool isOpen() const;

protected:
    // The window passes QEvent::LanguageChange on to the pages, its children.
    bool event(QEvent* e) override;
    // Every text of the page again, in the language the program speaks now;
    // what the pupil typed and did stays.
    virtual void retranslate();

private:
    PagePanel* m_panel;
    std::vector<LayoutTable> m_tables;
};

} // namespace leverlab
