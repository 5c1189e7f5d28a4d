/*
 * Serves report cells to views and gives each column one shared size hint. Handing in rows resets
 * the model and drops the cached hints; the next request for a valid column measures them all
 * again. Texts are measured in the model's own font, not in that of a view.
 */
#include "reportvariabletablemodel.h"

#include <QFontMetrics>

ReportVariableTableModel::ReportVariableTableModel(QObject *parent) : QAbstractTableModel(parent)
{ }

int ReportVariableTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, hence 0 below a valid parent.
    return parent.isValid() ? 0 : m_rows.size();
}

int ReportVariableTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_rows.isEmpty())
        return 0;
    return m_rows.first().size();
}

QVariant ReportVariableTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const ReportVariableTableRow &row = m_rows.at(index.row());
    // Rows may be shorter than the first one, so the cell is checked per row.
    const ReportVariableTableArgs cell
        = index.column() < row.size() ? row.at(index.column()) : ReportVariableTableArgs();
    switch (role) {
    case Qt::DisplayRole:
        return cell.text();
    case Qt::TextAlignmentRole:
        return cell.alignment();
    case Qt::BackgroundRole:
        return cell.backgroundColor();
    case Qt::SizeHintRole:
        return columnSizeHint(index.column());
    default:
        return QVariant();
    }
}

QVariant ReportVariableTableModel::headerData(int section, Qt::Orientation orientation,
                                              int role) const
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(role)
    return QVariant();
}

void ReportVariableTableModel::setMinimumColumnWidth(int width)
{
    if (m_minimumColumnWidth == width)
        return;
    m_minimumColumnWidth = width;
    m_columnHints.clear();
}

QSize ReportVariableTableModel::columnSizeHint(int column) const
{
    // Such a column matches no cell, so the result has height -1 and must stay out of the cache.
    if (column < 0 || column >= columnCount())
        return measureColumn(column);
    if (m_columnHints.isEmpty()) {
        m_columnHints.reserve(columnCount());
        for (int c = 0; c < columnCount(); ++c)
            m_columnHints.append(measureColumn(c));
    }
    return m_columnHints.at(column);
}

QSize ReportVariableTableModel::measureColumn(int column) const
{
    const QFontMetrics metrics(m_font);
    // Starting below zero lets an empty text, of width 0, still supply a height.
    int width = -1;
    int height = -1;
    for (const ReportVariableTableRow &row : m_rows) {
        if (column < 0 || column >= row.size())
            continue;
        const QSize measured = metrics.size(Qt::TextSingleLine, row.at(column).text());
        // Equal widths keep the upper row's height.
        if (measured.width() > width) {
            width = measured.width();
            height = measured.height();
        }
    }
    // With a minimum of 200, a widest text of 150 gives 200 and one of 230 stays 230. The height
    // remains that of the text.
    if (m_minimumColumnWidth != -1 && m_minimumColumnWidth > width)
        width = m_minimumColumnWidth;
    return QSize(width, height);
}

void ReportVariableTableModel::setTitleColor(QColor titleColor)
{
    if (m_titleColor == titleColor)
        return;
    m_titleColor = titleColor;
    emit titleColorChanged(m_titleColor);
}

void ReportVariableTableModel::setReportVariableTableArgs(
    QVector<QVector<ReportVariableTableArgs>> args)
{
    beginResetModel();
    m_rows = args;
    // Cleared before the reset ends, because views may ask for hints while handling modelReset.
    m_columnHints.clear();
    endResetModel();
}

void ReportVariableTableModel::resetReportVariableTableArgs()
{
    beginResetModel();
    m_columnHints.clear();
    endResetModel();
}
