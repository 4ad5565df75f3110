// The results table: its fixed texts, the key filter, the reset command and the
// check of a row.
#include "window/mainUnit.h"

#include "core/answer/keyFilter.h"
#include "core/answer/rowVerdict.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/messageBoxes.h"
#include "ui/stringGrid.h"
#include "ui/widgets.h"

#include <QPushButton>

#include <array>
#include <string>

namespace leverlab {

namespace {

// Screen readers: every cell is described by its column's heading and its
// row, and the hidden headers carry the headings of the columns and the
// numbers of the experiments, so that moving between cells names the column.
void describeCells(TStringGrid& grid)
{
    for (int col = 0; col < TStringGrid::kColumns; ++col)
        grid.setHorizontalHeaderItem(col, new QTableWidgetItem(grid.cell(col, 0)));
    grid.setVerticalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Заголовки")));
    for (int row = 1; row < TStringGrid::kRows; ++row)
        grid.setVerticalHeaderItem(row, new QTableWidgetItem(QStringLiteral("Опыт %1").arg(row)));

    for (int row = 0; row < TStringGrid::kRows; ++row) {
        for (int col = 0; col < TStringGrid::kColumns; ++col) {
            const QString description =
                row == 0   ? QStringLiteral("Заголовок столбца")
                : col == 0 ? QStringLiteral("Номер опыта")
                           : QStringLiteral("%1, опыт %2").arg(grid.cell(col, 0)).arg(row);
            grid.item(row, col)->setData(Qt::AccessibleDescriptionRole, description);
        }
    }
}

} // namespace

void TmainForm::connectResultsHandlers()
{
    // The checks end in the error box for a cell that is no number; the error
    // is caught at the handler's edge, before it reaches Qt's widget code.
    connect(Button6, &QPushButton::clicked, this,
            [this] { runHandler([this] { Button6Click(Button6); }); });
    connect(Button7, &QPushButton::clicked, this,
            [this] { runHandler([this] { Button7Click(Button7); }); });
    connect(Button11, &QPushButton::clicked, this,
            [this] { runHandler([this] { Button11Click(Button11); }); });
    SG->setOnKeyPress([this](char32_t& key) { SGKeyPress(SG, key); });
}

void TmainForm::setupTable()
{
    SG->setCell(0, 0, QStringLiteral("N опыта"));
    SG->setCell(0, 1, QStringLiteral("1"));
    SG->setCell(0, 2, QStringLiteral("2"));
    SG->setCell(1, 0, QStringLiteral("F1, H"));
    SG->setCell(2, 0, QStringLiteral("L1, м"));
    SG->setCell(3, 0, QStringLiteral("F2, H"));
    SG->setCell(4, 0, QStringLiteral("L2, м"));
    SG->setCell(5, 0, QStringLiteral("M1, Н*м"));
    SG->setCell(6, 0, QStringLiteral("M2, Н*м"));
    describeCells(*SG);
    Lbl_prav1->setText(QString());
    Lbl_prav2->setText(QString());
}

void TmainForm::SGKeyPress(QObject*, char32_t& Key)
{
    Key = filterKey(Key);
}

void TmainForm::Button6Click(QObject*)
{
    checkRow(1, Lbl_prav1);
}

void TmainForm::Button11Click(QObject*)
{
    checkRow(2, Lbl_prav2);
}

// A cell that is no number, or a value beyond the doubles, ends the check with
// an error for the application's error box; the verdict is then left as it was.
void TmainForm::checkRow(int row, TLabel* verdict)
{
    std::array<std::string, 6> cells;
    for (int col = 1; col <= 6; ++col)
        cells[col - 1] = SG->cell(col, row).toStdString();
    switch (leverlab::checkRow(cells, m_lever.M_L, m_services.decimalSeparator)) {
    case Verdict::Incomplete:
        m_services.boxes->showMessage(QStringLiteral("Заполните все поля!"));
        break;
    case Verdict::Correct:
        verdict->setText(QStringLiteral("Верно!"));
        verdict->setColour(toQColor(Colour::Green));
        break;
    case Verdict::Wrong:
        verdict->setText(QStringLiteral("Неверно!"));
        verdict->setColour(toQColor(Colour::Red));
        break;
    }
}

void TmainForm::Button7Click(QObject*)
{
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 6; ++col)
            SG->setCell(col, row, QString());
    Lbl_prav1->setText(QString());
    Lbl_prav2->setText(QString());
    m_lever.n_pl = 0;
    Img_L1Click(Img_L1);
    Img_L2Click(Img_L2);
    Img_L3Click(Img_L3);
    Img_L4Click(Img_L4);
    Img_P1Click(Img_P1);
    Img_P2Click(Img_P2);
    Img_P3Click(Img_P3);
    Img_P4Click(Img_P4);
}

} // namespace leverlab
