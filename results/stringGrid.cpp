/*
 * Addresses a table of 3 rows and 7 columns by column first, the reverse of Qt's item(row,
 * column), and creates a missing item on writing.
 */
#include "stringGrid.h"

namespace leverlab {

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(3, 7, parent) {}

QString TStringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
}

} // namespace leverlab
