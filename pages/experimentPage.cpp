/*
 * Joins the lever's view and the results group to one shared lever model and passes the page's
 * calls on to them. The base class first gets the panel and both layout tables. The model is
 * declared before its two users, so it exists when they are constructed with it.
 */
#include "pages/experimentPage.h"

#include "pages/layoutTables.h"
#include "pages/leverView.h"
#include "pages/resultsGroup.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace leverlab {

ExperimentPage::ExperimentPage(const QHash<QString, QWidget*>& controls, Announcer& announcer,
                               MessageBoxes& boxes, char32_t decimalSeparator, QObject* parent)
    : Page(layoutControl<PagePanel>(controls, QStringLiteral("experimentPage")),
           {experimentPageLayout(), resultsGroupLayout()}, parent),
      m_view(new LeverView(controls, m_lever, announcer, this)),
      m_results(new ResultsGroup(controls, m_lever, announcer, boxes, decimalSeparator, this))
{
}

void ExperimentPage::setOpen(bool open)
{
    Page::setOpen(open);
    // While closed, the view only marks its bitmap as waiting, so several changes can share one
    // later drawing.
    m_view->setShown(open);
}

const QImage& ExperimentPage::scene()
{
    return m_view->scene();
}

void ExperimentPage::drawScene()
{
    m_view->drawScene();
}

void ExperimentPage::checkRow(int row)
{
    m_results->checkRow(row);
}

void ExperimentPage::reset()
{
    m_results->reset();
}

void ExperimentPage::retranslate()
{
    // The captions first: a check button's name carries its caption.
    Page::retranslate();
    m_view->retranslate();
    m_results->retranslate();
}

} // namespace leverlab
