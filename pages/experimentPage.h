#pragma once
// The experiment page: the lever model, the lever's view and the results group,
// on the page's panel from its layout table (experimentLayout.cpp,
// resultsLayout.cpp).

#include "pages/leverModel.h"
#include "pages/page.h"

#include <QHash>
#include <QImage>

namespace leverlab {

class Announcer;
class LeverView;
class MessageBoxes;
class ResultsGroup;

class ExperimentPage : public Page
{
    Q_OBJECT
public:
    // `decimalSeparator` is that of the user's regional settings.
    ExperimentPage(const QHash<QString, QWidget*>& controls, Announcer& announcer,
                   MessageBoxes& boxes, char32_t decimalSeparator, QObject* parent);

    // Opened, the scene that waited is drawn.
    void setOpen(bool open) override;

    // The lever: its state, and the pupil's actions on it.
    LeverModel& lever() { return m_lever; }
    const LeverModel& lever() const { return m_lever; }
    // The scene bitmap, 641 x 473, as the scene is now; and its redrawing.
    const QImage& scene();
    void drawScene();
    // "Проверить" of row 1 or 2, and "Сброс".
    void checkRow(int row);
    void reset();

protected:
    // The page's texts, and the lever view's and the results group's.
    void retranslate() override;

private:
    LeverModel m_lever;
    LeverView* m_view;
    ResultsGroup* m_results;
};

} // namespace leverlab
