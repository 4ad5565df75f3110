#include "pages/resultsGroup.h"

#include "core/answer/keyFilter.h"
#include "core/answer/rowVerdict.h"
#include "pages/leverModel.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/messageBoxes.h"
#include "ui/textGrid.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QPushButton>

#include <array>
#include <string>

namespace leverlab {

namespace {

// Screen readers: every cell is described by its column's heading and its
// row, and the hidden headers carry the headings of the columns and the
// numbers of the experiments, so that moving between cells names the column.
void describeCells(TextGrid& grid)
{
    for (int col = 0; col < TextGrid::kColumns; ++col)
        grid.setHorizontalHeaderItem(col, new QTableWidgetItem(grid.cell(col, 0)));
    grid.setVerticalHeaderItem(
        0, new QTableWidgetItem(QCoreApplication::translate("Results", "Заголовки")));
    for (int row = 1; row < TextGrid::kRows; ++row)
        grid.setVerticalHeaderItem(
            row, new QTableWidgetItem(QCoreApplication::translate("Results", "Опыт %1").arg(row)));

    for (int row = 0; row < TextGrid::kRows; ++row) {
        for (int col = 0; col < TextGrid::kColumns; ++col) {
            const QString description =
                row == 0 ? QCoreApplication::translate("Results", "Заголовок столбца")
                : col == 0 ? QCoreApplication::translate("Results", "Номер опыта")
                           : QCoreApplication::translate("Results", "%1, опыт %2")
                                 .arg(grid.cell(col, 0))
                                 .arg(row);
            grid.item(row, col)->setData(Qt::AccessibleDescriptionRole, description);
        }
    }
}

} // namespace

ResultsGroup::ResultsGroup(const QHash<QString, QWidget*>& controls, LeverModel& lever,
                           Announcer& announcer, MessageBoxes& boxes, char32_t decimalSeparator,
                           QObject* parent)
    : QObject(parent), m_lever(lever), m_announcer(announcer), m_boxes(boxes),
      m_decimalSeparator(decimalSeparator),
      m_grid(layoutControl<TextGrid>(controls, QStringLiteral("resultsGrid"))),
      m_checkRow1Button(layoutControl<QPushButton>(controls, QStringLiteral("checkRow1Button"))),
      m_checkRow2Button(layoutControl<QPushButton>(controls, QStringLiteral("checkRow2Button"))),
      m_resetButton(layoutControl<QPushButton>(controls, QStringLiteral("resetButton"))),
      m_row1Verdict(layoutControl<TextLabel>(controls, QStringLiteral("row1Verdict"))),
      m_row2Verdict(layoutControl<TextLabel>(controls, QStringLiteral("row2Verdict")))
{
    // The checks end in the error box for a cell that is no number; the error
    // is caught at the handler's edge, before it reaches Qt's widget code.
    connect(m_checkRow1Button, &QPushButton::clicked, this,
            [this] { runHandler([this] { checkRow(1); }); });
    connect(m_checkRow2Button, &QPushButton::clicked, this,
            [this] { runHandler([this] { checkRow(2); }); });
    connect(m_resetButton, &QPushButton::clicked, this,
            [this] { runHandler([this] { reset(); }); });
    // Every key typed into a cell passes the table's key filter, for the
    // separator of the language the program speaks now.
    m_grid->setOnKeyPress(
        [](char32_t& key) { key = filterKey(key, leverlab::decimalSeparator()); });
    setTableHeadings();
    m_row1Verdict->setText(QString());
    m_row2Verdict->setText(QString());
}

// The headings of the table's first row and column, in the language the
// program speaks now; what was typed into the rows stays.
void ResultsGroup::setTableHeadings()
{
    m_grid->setCell(0, 0, QCoreApplication::translate("Results", "N опыта"));
    m_grid->setCell(0, 1, QStringLiteral("1"));
    m_grid->setCell(0, 2, QStringLiteral("2"));
    // "H" is the Latin letter.
    m_grid->setCell(1, 0, QCoreApplication::translate("Results", "F1, H"));
    m_grid->setCell(2, 0, QCoreApplication::translate("Results", "L1, м"));
    m_grid->setCell(3, 0, QCoreApplication::translate("Results", "F2, H"));
    m_grid->setCell(4, 0, QCoreApplication::translate("Results", "L2, м"));
    m_grid->setCell(5, 0, QCoreApplication::translate("Results", "M1, Н*м"));
    m_grid->setCell(6, 0, QCoreApplication::translate("Results", "M2, Н*м"));
    describeCells(*m_grid);
}

void ResultsGroup::retranslate()
{
    setTableHeadings();
    for (int row = 1; row <= 2; ++row)
        showVerdict(row);
}

// A cell that is no number, or a value beyond the doubles, ends the check with
// an error for the application's error box; the verdict is then left as it was.
void ResultsGroup::checkRow(int row)
{
    TextLabel* const verdict = row == 1 ? m_row1Verdict : m_row2Verdict;
    std::array<std::string, 6> cells;
    for (int col = 1; col <= 6; ++col)
        cells[col - 1] = m_grid->cell(col, row).toStdString();
    const Verdict checked = leverlab::checkRow(
        cells, m_lever.state().leftMoment, checkSeparator(decimalSeparator(), m_decimalSeparator));
    if (checked == Verdict::Incomplete)
        m_boxes.showMessage(QCoreApplication::translate("Results", "Заполните все поля!"));
    else
        m_rowVerdicts[std::size_t(row - 1)] = checked;
    showVerdict(row);
    // The button that was pressed tells the verdict too, so that a screen
    // reader speaks it without the focus moving to the verdict.
    if (!verdict->text().isEmpty())
        m_announcer.announce(verdict->text());
}

// The verdict of a row and its check button's name, in the language the
// program speaks now.
void ResultsGroup::showVerdict(int row)
{
    TextLabel* const verdict = row == 1 ? m_row1Verdict : m_row2Verdict;
    QPushButton* const button = row == 1 ? m_checkRow1Button : m_checkRow2Button;
    switch (m_rowVerdicts[std::size_t(row - 1)]) {
    case Verdict::Incomplete:
        return;
    case Verdict::Correct:
        verdict->setText(QCoreApplication::translate("Results", "Верно!"));
        verdict->setColour(toQColor(Colour::Green));
        break;
    case Verdict::Wrong:
        verdict->setText(QCoreApplication::translate("Results", "Неверно!"));
        verdict->setColour(toQColor(Colour::Red));
        break;
    }
    updateAccessibleName(button, button->text() + QStringLiteral(". ") + verdict->text());
}

void ResultsGroup::reset()
{
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col)
            m_grid->setCell(col, row, QString());
    m_row1Verdict->setText(QString());
    m_row2Verdict->setText(QString());
    m_rowVerdicts = {Verdict::Incomplete, Verdict::Incomplete};
    updateAccessibleName(m_checkRow1Button, QString());
    updateAccessibleName(m_checkRow2Button, QString());
    // Every weight taken off at once: the lever is evaluated and drawn once.
    m_lever.clear();
}

} // namespace leverlab
