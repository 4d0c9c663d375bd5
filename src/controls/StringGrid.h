// A grid of text cells that selects one whole row at a time, and always one.
#pragma once

#include <QTableWidget>

/*!
  The row-select grid of the forms: the current row is the selected row, a
  click or a key that moves to another row selects that one, and nothing
  leaves the grid without a selected row: a click on empty grid space, a
  Ctrl+click or Ctrl+Space on the selected row change nothing.
*/
class TStringGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
};
