#pragma once
// The results group on the experiment page: the table of the two experiments,
// the two "Проверить" with their verdicts, and "Сброс". A checked row is
// compared with the lever model's moments; "Сброс" empties the table and
// clears the model in one change.

#include "core/answer/rowVerdict.h"

#include <QHash>
#include <QObject>

#include <array>

class QPushButton;

namespace leverlab {

class Announcer;
class LeverModel;
class MessageBoxes;
class TextGrid;
class TextLabel;

class ResultsGroup : public QObject
{
    Q_OBJECT
public:
    // `decimalSeparator` is that of the user's regional settings.
    ResultsGroup(const QHash<QString, QWidget*>& controls, LeverModel& lever, Announcer& announcer,
                 MessageBoxes& boxes, char32_t decimalSeparator, QObject* parent);

    // Checks row 1 or 2 of the table against the lever and writes its verdict.
    void checkRow(int row);
    // Empties the table and the verdicts and takes every weight off.
    void reset();
    // The table's headings, the verdicts and the check buttons' names again,
    // in the language the program speaks now; what was typed stays.
    void retranslate();

private:
    void setTableHeadings();
    void showVerdict(int row);

    LeverModel& m_lever;
    Announcer& m_announcer;
    MessageBoxes& m_boxes;
    char32_t m_decimalSeparator;
    TextGrid* m_grid;
    QPushButton* m_checkRow1Button;
    QPushButton* m_checkRow2Button;
    QPushButton* m_resetButton;
    TextLabel* m_row1Verdict;
    TextLabel* m_row2Verdict;
    // The verdict each row shows; Incomplete: none.
    std::array<Verdict, 2> m_rowVerdicts{Verdict::Incomplete, Verdict::Incomplete};
};

} // namespace leverlab
