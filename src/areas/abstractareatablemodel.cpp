/*
 * Turns the per-row answers of the concrete table into cell sizes, colours and tooltips for a
 * three-column table of areas. Views read these through data() and headerData(); the setters store
 * a changed value and send dataChanged for the column it shows in. The constructor listens to that
 * same signal and raises areaChanged from it, so appearance changes and row changes reach
 * listeners by one path. Loops over the rows go through virtual questions and commands, while the
 * area-wide settings at the end are only stored.
 */
#include "abstractareatablemodel.h"

#include <QFontMetrics>
#include <QUuid>

// The identity is a random UUID in its 16-byte form, drawn once per table, which a drop compares
// with the one in its payload.
AbstractAreaTableModel::AbstractAreaTableModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_labelFieldFont(QStringLiteral("Arial"), 12),
      m_identity(QUuid::createUuid().toRfc4122())
{
    connect(this, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft) {
        // Only the left column of the changed range is tested: a range from LabelColumn to
        // PreviewColumn raises areaChanged, one that starts at PreviewColumn does not.
        if (topLeft.column() == LabelColumn || topLeft.column() == StateColumn)
            emit areaChanged();
    });
}

bool AbstractAreaTableModel::isValidIndex(const QModelIndex &index)
{
    // Checks for negative positions and a missing model only; that the row is below rowCount() is
    // left to the caller.
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

int AbstractAreaTableModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QSize AbstractAreaTableModel::labelSizeHint() const
{
    // Room for four wide capitals, so the label column keeps its width whatever the labels say,
    // and follows the font.
    return QFontMetrics(m_labelFieldFont).size(Qt::TextSingleLine, QStringLiteral("AAAA"));
}

QVariant AbstractAreaTableModel::data(const QModelIndex &index, int role) const
{
    // Answered before the index is checked, so that a view can ask with an invalid index.
    if (role == OrientationRole)
        return int(Qt::Vertical);
    if (!isValidIndex(index))
        return QVariant();
    if (role == Qt::ToolTipRole)
        return stateText(index.row());
    switch (index.column()) {
    case LabelColumn:
        if (role == Qt::FontRole)
            return m_labelFieldFont;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::SizeHintRole)
            return labelSizeHint();
        break;
    case StateColumn:
        if (role == Qt::BackgroundRole)
            return stateColor(index.row());
        if (role == Qt::SizeHintRole)
            return QSize(m_stateFieldWidth, m_stateFieldWidth);
        break;
    case PreviewColumn:
        if (role == Qt::SizeHintRole)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        break;
    default:
        break;
    }
    // PreviewRole and the display text get no value here; an override has to supply them.
    return QVariant();
}

QVariant AbstractAreaTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role == Qt::SizeHintRole) {
        // Horizontal sections all get the preview size, while vertical sections are read as Column
        // values. The sizes thus suit a view that shows each area as a column and the label, state
        // and preview below one another.
        if (orientation == Qt::Horizontal)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        switch (section) {
        case LabelColumn:
            return labelSizeHint();
        case StateColumn:
            return QSize(m_stateFieldWidth, m_stateFieldWidth);
        case PreviewColumn:
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        default:
            break;
        }
    }
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags AbstractAreaTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // The invalid index stands for the space outside the cells. Cells get no drop flag here, so
    // rows are dropped between others and not onto them.
    if (!index.isValid())
        return result | Qt::ItemIsDropEnabled;
    if (isDraggable(index.row()))
        result |= Qt::ItemIsDragEnabled;
    return result;
}

Qt::DropActions AbstractAreaTableModel::supportedDropActions() const
{
    // With a move the view removes the dragged rows itself once dropMimeData() has inserted their
    // copies.
    return Qt::MoveAction;
}

Qt::DropActions AbstractAreaTableModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

QColor AbstractAreaTableModel::stateColor(int row) const
{
    // An error outranks a change; stateText() asks in the same order, so colour and tooltip agree.
    if (hasError(row))
        return m_errorColor;
    // Goes through the virtual getters, so an overridden colour is used here too.
    if (isChanged(row))
        return dirtyColor();
    return cleanColor();
}

QString AbstractAreaTableModel::stateText(int row) const
{
    if (hasError(row))
        return tr("Area has error");
    if (isChanged(row))
        return tr("Area is changed");
    return QString();
}

// Questions about all rows

bool AbstractAreaTableModel::isAllEmpty() const
{
    for (int row = 0; row < rowCount(); ++row) {
        // Disabled rows do not count, and a table without rows is all empty.
        if (isEnabled(row) && !isEmptyArea(row))
            return false;
    }
    return true;
}

bool AbstractAreaTableModel::isAnyRegionChanged() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isRegionChanged(row))
            return true;
    }
    return false;
}

bool AbstractAreaTableModel::isAnyChanged() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isChanged(row))
            return true;
    }
    return false;
}

// Rows

void AbstractAreaTableModel::setItemCount(int count)
{
    // Rows come and go at the end, so the others keep their index: from 6 to 4 rows is
    // removeRows(4, 2). The concrete table must override both calls, as Qt's defaults do nothing
    // and return false.
    const int rows = rowCount();
    if (rows > count)
        removeRows(count, rows - count);
    else if (rows < count)
        insertRows(rows, count - rows);
}

void AbstractAreaTableModel::deleteLocalAreas()
{
    for (int row = 0; row < rowCount(); ++row)
        deleteLocalArea(row);
    // One signal covers the whole range after the last row is done. Row 0 is deleted along with
    // the others.
    announceAllRows();
}

void AbstractAreaTableModel::deleteRemoteAreas()
{
    for (int row = 0; row < rowCount(); ++row)
        deleteRemoteArea(row);
    announceAllRows();
}

void AbstractAreaTableModel::announceAllRows()
{
    emit actionStateChanged(index(0, 0), index(rowCount() - 1, 0));
}

// Appearance

void AbstractAreaTableModel::announceColumn(int column, const QVector<int> &roles)
{
    // For the label and state columns this also raises areaChanged, through the connection made in
    // the constructor.
    emit dataChanged(index(0, column), index(rowCount() - 1, column), roles);
}

void AbstractAreaTableModel::setErrorColor(const QColor &arg)
{
    // The cells are announced first, the property's own signal follows, and neither is sent for an
    // equal value.
    if (replaceShown(m_errorColor, arg, StateColumn, { Qt::BackgroundRole }))
        emit errorColorChanged(arg);
}

void AbstractAreaTableModel::setDirtyColor(const QColor &arg)
{
    if (replaceShown(m_dirtyColor, arg, StateColumn, { Qt::BackgroundRole }))
        emit dirtyColorChanged(arg);
}

void AbstractAreaTableModel::setCleanColor(const QColor &arg)
{
    if (replaceShown(m_cleanColor, arg, StateColumn, { Qt::BackgroundRole }))
        emit cleanColorChanged(arg);
}

void AbstractAreaTableModel::setLabelFieldFont(const QFont &font)
{
    if (replaceShown(m_labelFieldFont, font, LabelColumn, { Qt::FontRole, Qt::SizeHintRole }))
        emit labelFieldFontChanged(font);
}

void AbstractAreaTableModel::setStateFieldWidth(int value)
{
    if (replaceShown(m_stateFieldWidth, value, StateColumn, { Qt::SizeHintRole }))
        emit stateFieldWidthChanged(value);
}

void AbstractAreaTableModel::setPreviewFieldWidth(int previewFieldWidth)
{
    if (replaceShown(m_previewFieldWidth, previewFieldWidth, PreviewColumn, { Qt::SizeHintRole }))
        emit previewFieldWidthChanged(previewFieldWidth);
}

// Area-wide settings kept here; the concrete table also hands them to its rows.

void AbstractAreaTableModel::setMaxUndoSize(int value)
{
    m_maxUndoSize = value;
}

void AbstractAreaTableModel::setFieldOfView(const QPainterPath &field)
{
    m_fieldOfView = field;
}

void AbstractAreaTableModel::setProtectionRange(double range)
{
    m_protectionRange = range;
}

// The per-area form does nothing here, since this class holds only one width for the whole table.
void AbstractAreaTableModel::setMinDetectionWidth(int, int)
{ }

void AbstractAreaTableModel::setMinDetectionWidth(int value)
{
    m_minDetectionWidth = value;
}

// There is no table-wide rain filter to store, so an override has to pass this to its area.
void AbstractAreaTableModel::setIsRainFilter(int, bool)
{ }

void AbstractAreaTableModel::setMutingEnabled(bool enabled)
{
    m_mutingEnabled = enabled;
}

void AbstractAreaTableModel::setMinRange(double range)
{
    m_minRange = range;
}

void AbstractAreaTableModel::setMaxRange(double range)
{
    m_maxRange = range;
}

void AbstractAreaTableModel::setSupportsDetached(bool state)
{
    m_supportsDetached = state;
}
