#pragma once
// The results table: a grid of text cells, every cell editable.

#include <QTableWidget>

namespace leverlab {

class TStringGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // The text of cell [col, row], as on screen (also while it is being edited).
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
};

} // namespace leverlab
