#include "abstractpinaassigntablemodel.h"

#include "bitassignnames.h"

#include <QHeaderView>
#include <QTableWidget>

AbstractPinAassignTableModel::AbstractPinAassignTableModel(QTableWidget *table, QObject *parent)
    : AbstractPinAassignModel(parent), m_table(table)
{
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void AbstractPinAassignTableModel::initTable()
{
    const QStringList labels = headerLabels();
    m_table->setColumnCount(labels.size());
    for (int column = 0; column < labels.size(); ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(labels.at(column)));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView *rows = m_table->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(20);
    rows->setDefaultSectionSize(20);
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitTable();
}

void AbstractPinAassignTableModel::setCell(int column, int row, const QString &text, int alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    m_table->setItem(row, column, item);
}

void AbstractPinAassignTableModel::fitTable()
{
    // Fitting the columns to their contents narrows the last one too, and a header that
    // already stretches it does not stretch it again until the table is resized: a refresh
    // of a shown table left that column as narrow as its header, and its texts wrapped.
    // Turning the stretch off and on lays the last column over the rest of the width again.
    QHeaderView *columns = m_table->horizontalHeader();
    columns->setStretchLastSection(false);
    m_table->resizeColumnsToContents();
    columns->setStretchLastSection(true);
    // Rows whose header sizes them to their contents already fit; measuring them again costs
    // a pass over every cell.
    if (m_table->verticalHeader()->sectionResizeMode(0) != QHeaderView::ResizeToContents)
        m_table->resizeRowsToContents();
}

void AbstractPinAassignTableModel::fillBitRows(int firstRow, int count)
{
    for (int bit = 0; bit < count; ++bit)
        setCell(0, firstRow + bit, QStringLiteral("Bit %1").arg(bit), Centred);
}

void AbstractPinAassignTableModel::writeNames(BitRowNames &names, int column, int rowCount)
{
    for (int row = 0; row < rowCount; ++row)
        setCell(column, row, QStringLiteral(" %1").arg(names.take(row)), LeftCentred);
}
