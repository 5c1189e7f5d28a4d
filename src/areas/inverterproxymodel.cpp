/*
 * Presents a flat source table with rows and columns exchanged, so areas held in rows appear as
 * columns. Reads map the index to the source by swapping its two numbers, and header requests swap
 * the orientation as well. The tooltip, the state background and the orientation are answered here
 * instead of by a mapped cell. Changes in the source are passed on as the matching change of the
 * other axis, with each begin call made before the source changes and each end call after.
 */
#include "inverterproxymodel.h"

#include "abstractareatablemodel.h"

InverterProxyModel::InverterProxyModel(QObject *parent) : QAbstractProxyModel(parent)
{ }

QModelIndex InverterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against the exchanged counts, so positions outside the table give an
    // invalid index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex InverterProxyModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int InverterProxyModel::rowCount(const QModelIndex &) const
{
    return sourceModel() ? sourceModel()->columnCount(QModelIndex()) : 0;
}

int InverterProxyModel::columnCount(const QModelIndex &) const
{
    return sourceModel() ? sourceModel()->rowCount(QModelIndex()) : 0;
}

QModelIndex InverterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid())
        return QModelIndex();
    // Proxy row 1, column 4 is source row 4, column 1; mapFromSource() makes the same exchange
    // back.
    return sourceModel()->index(proxyIndex.column(), proxyIndex.row(), QModelIndex());
}

QModelIndex InverterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    return index(sourceIndex.column(), sourceIndex.row());
}

QVariant InverterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return QVariant();
    // Section numbers stay the same, because proxy column 3 is source row 3; only the orientation
    // changes.
    const Qt::Orientation swapped = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    return sourceModel()->headerData(section, swapped, role);
}

Qt::ItemFlags InverterProxyModel::flags(const QModelIndex &index) const
{
    if (!sourceModel())
        return QAbstractProxyModel::flags(index);
    return sourceModel()->flags(mapToSource(index));
}

bool InverterProxyModel::isForceValid(int area) const
{
    // A source that is no area table gives a null cast, and its areas count as not confirmed.
    const auto *areas = qobject_cast<const AbstractAreaTableModel *>(sourceModel());
    return areas && areas->isForceValid(area);
}

QVariant InverterProxyModel::data(const QModelIndex &index, int role) const
{
    // Areas are the proxy's columns, so the column number is the area number here and in the
    // background below.
    if (role == Qt::ToolTipRole)
        return isForceValid(index.column()) ? tr("Area is confirmed") : QString();
    // The source's state column appears as a proxy row, which is why the row is compared with
    // StateColumn.
    if (role == Qt::BackgroundRole && index.row() == AbstractAreaTableModel::StateColumn) {
        const auto *areas = qobject_cast<const AbstractAreaTableModel *>(sourceModel());
        if (!areas)
            return QColor(Qt::white);
        return isForceValid(index.column()) ? areas->dirtyColor() : areas->cleanColor();
    }
    if (!sourceModel())
        return QAbstractProxyModel::data(index, role);
    // Asked for the whole model with an invalid index and answered with the opposite of the
    // source. AreaTableView reads this to choose its layout, so handing on the source's own answer
    // would turn the strip the wrong way.
    if (role == AbstractAreaTableModel::OrientationRole) {
        const bool sourceHorizontal
            = sourceModel()->data(QModelIndex(), role).toInt() == Qt::Horizontal;
        return int(sourceHorizontal ? Qt::Vertical : Qt::Horizontal);
    }
    return sourceModel()->data(mapToSource(index), role);
}

void InverterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // The reset encloses the whole exchange, so views drop their old indexes and read the new
    // source only after it is connected.
    beginResetModel();
    // Only the connections made by connectSource() are cut; those of QAbstractProxyModel are left
    // to the base class.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    QAbstractProxyModel::setSourceModel(model);
    // Without a source the model stays valid to use, with 0 rows and 0 columns.
    if (model)
        connectSource(model);
    endResetModel();
}

void InverterProxyModel::connectSource(QAbstractItemModel *model)
{
    using S = QAbstractItemModel;
    auto &c = m_sourceConnections;
    // Source columns are proxy rows, so inserting source columns 2 to 3 inserts proxy rows 2 to 3.
    // The begin call has to hang on the "about to" signal, while the counts still show the old
    // size.
    c << connect(model, &S::columnsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginInsertRows(mapFromSource(parent), first, last);
                 });
    c << connect(model, &S::columnsInserted, this, [this] { endInsertRows(); });
    c << connect(model, &S::columnsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginRemoveRows(mapFromSource(parent), first, last);
                 });
    c << connect(model, &S::columnsRemoved, this, [this] { endRemoveRows(); });
    c << connect(model, &S::columnsAboutToBeMoved, this,
                 [this](const QModelIndex &from, int start, int end, const QModelIndex &to,
                        int destination) {
                     // beginMoveRows() returns false for a move that would change nothing, such as
                     // onto its own place, and endMoveRows() must not follow then. The result is
                     // kept until the source reports the move done.
                     m_moving = beginMoveRows(mapFromSource(from), start, end, mapFromSource(to),
                                              destination);
                 });
    c << connect(model, &S::columnsMoved, this, [this] {
        if (m_moving)
            endMoveRows();
        m_moving = false;
    });
    // From here the same pairs are made for source rows, which are proxy columns.
    c << connect(model, &S::rowsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginInsertColumns(mapFromSource(parent), first, last);
                 });
    c << connect(model, &S::rowsInserted, this, [this] { endInsertColumns(); });
    c << connect(model, &S::rowsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginRemoveColumns(mapFromSource(parent), first, last);
                 });
    c << connect(model, &S::rowsRemoved, this, [this] { endRemoveColumns(); });
    c << connect(model, &S::rowsAboutToBeMoved, this,
                 [this](const QModelIndex &from, int start, int end, const QModelIndex &to,
                        int destination) {
                     // Shares m_moving with the column moves, which works because a source
                     // finishes one move before it starts another.
                     m_moving = beginMoveColumns(mapFromSource(from), start, end, mapFromSource(to),
                                                 destination);
                 });
    c << connect(model, &S::rowsMoved, this, [this] {
        if (m_moving)
            endMoveColumns();
        m_moving = false;
    });
    // Forwarded as a pair, so views of the proxy can save state before the reset, as AreaTableView
    // does for its first area.
    c << connect(model, &S::modelAboutToBeReset, this, [this] { beginResetModel(); });
    c << connect(model, &S::modelReset, this, [this] { endResetModel(); });
    c << connect(model, &S::dataChanged, this,
                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                        const QVector<int> &roles) {
                     // The corners keep their roles after the exchange: source cells (2,1) to
                     // (4,3) become proxy cells (1,2) to (3,4).
                     emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
                 });
    c << connect(model, &S::headerDataChanged, this,
                 [this](Qt::Orientation orientation, int first, int last) {
                     emit headerDataChanged(orientation == Qt::Horizontal ? Qt::Vertical
                                                                          : Qt::Horizontal,
                                            first, last);
                 });
}
