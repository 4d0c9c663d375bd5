#include "controls/StringGrid.h"

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Whatever the toolkit would do (toggle, deselect, clear on empty space), a row is only ever
    // replaced by another row.
    if (!index.isValid() || QTableWidget::selectionCommand(index, event) == QItemSelectionModel::NoUpdate)
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}
