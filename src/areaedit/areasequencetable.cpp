/*
 * Ties a table view to its model and delegate and keeps the map from row to source area that both
 * work with. A changed area count, static area list or encoder switch rebuilds the map and hands
 * it on before the setter emits its own signal. Destinations arrive by area number and are
 * translated to rows through this map. Model changes come back as areaSequenceChanged, which also
 * triggers the signal carrying the combined check state.
 */
#include "areasequencetable.h"

#include "areasequencetabledelegate.h"
#include "areasequencetablemodel.h"

#include <QHeaderView>

AreaSequenceTable::AreaSequenceTable(QWidget *parent)
    : QTableView(parent),
      m_model(new AreaSequenceTableModel(this)),
      m_delegate(new AreaSequenceTableDelegate(this))
{
    qRegisterMetaType<Qt::CheckState>();
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Edited values, a model reset and inserted or removed rows all surface as one signal, so
    // listeners need not know the model.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &AreaSequenceTableModel::itemActiveStateChanged, this,
            &AreaSequenceTable::itemActiveStateChanged);
    connect(this, &AreaSequenceTable::areaSequenceChanged, this,
            [this] { emit allCombinationChanged(allCombinationState()); });
}

AreaSequenceTableModel *AreaSequenceTable::sequenceModel() const
{
    return m_model;
}

AreaSequenceTableDelegate *AreaSequenceTable::sequenceDelegate() const
{
    return m_delegate;
}

bool AreaSequenceTable::isAllAssigned() const
{
    // A QPointer turns null once its object is destroyed; without a model nothing is left to
    // assign, hence true.
    return m_model ? m_model->isAllAssigned() : true;
}

Qt::CheckState AreaSequenceTable::allCombinationState() const
{
    return m_model ? m_model->allCombinationState() : Qt::Checked;
}

QVector<AreaSequenceDestination> AreaSequenceTable::areaSequence() const
{
    return m_model ? m_model->areaSequence() : QVector<AreaSequenceDestination>();
}

void AreaSequenceTable::setMaxSequenceCheck(bool active, int max)
{
    // The delegate passes the limit on to the drop-down it opens, so it needs the values as well
    // as the model.
    if (m_delegate)
        m_delegate->setMaxSequenceCheck(active, max);
    if (m_model)
        m_model->setMaxSequenceCheck(active, max);
}

void AreaSequenceTable::setEncoderEnabled(bool enabled)
{
    // An unchanged value must leave here, because a rebuild of the rows can cost the destinations
    // already set.
    if (enabled == m_encoderEnabled)
        return;
    m_encoderEnabled = enabled;
    updateAreaIdHash();
    emit encoderEnabledChanged(enabled);
}

void AreaSequenceTable::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    // Stored before the rebuild, which reads it. While the encoder is on, the count is only kept
    // for later and the rows still follow the static areas.
    m_areaCount = count;
    updateAreaIdHash();
    emit areaCountChanged(count);
}

void AreaSequenceTable::setStaticAreas(const QList<int> &areas)
{
    if (areas == m_staticAreas)
        return;
    m_staticAreas = areas;
    updateAreaIdHash();
    emit staticAreasChanged(areas);
}

void AreaSequenceTable::setAllCombination(Qt::CheckState state)
{
    if (m_model)
        m_model->setSelectAlls(state);
}

void AreaSequenceTable::setSelectAll(int row, Qt::CheckState state)
{
    if (m_model)
        m_model->setSelectAll(row, state);
}

void AreaSequenceTable::setDestination(int area, const QVector<int> &args)
{
    if (!m_model)
        return;
    // The map is keyed by row, so the area is searched among the values. With static areas 2, 5
    // and 7, area 5 is found at row 1.
    for (auto it = m_areaIdHash.cbegin(); it != m_areaIdHash.cend(); ++it) {
        if (it.value() == area) {
            m_model->setDestination(it.key(), args);
            return;
        }
    }
}

void AreaSequenceTable::setDestinations(const QVector<AreaSequenceDestination> &sequence)
{
    if (!m_model)
        return;
    // Inverting the map once spares a search through all rows for each entry of the sequence.
    QHash<int, int> rowOfArea;
    rowOfArea.reserve(m_areaIdHash.size());
    for (auto it = m_areaIdHash.cbegin(); it != m_areaIdHash.cend(); ++it)
        rowOfArea.insert(it.value(), it.key());
    QVector<QPair<int, QVector<int>>> rows;
    rows.reserve(sequence.size());
    for (const AreaSequenceDestination &entry : sequence) {
        const auto row = rowOfArea.constFind(entry.areaId());
        // An entry whose area has no row at present is dropped without notice.
        if (row != rowOfArea.cend())
            rows.append({ *row, entry.destination() });
    }
    m_model->setDestinations(rows);
}

void AreaSequenceTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
}

void AreaSequenceTable::updateAreaIdHash()
{
    QHash<int, int> hash;
    if (m_encoderEnabled) {
        // With fewer than two areas no row would have another area to lead to, so the map stays
        // empty. Static areas 1, 3 and 4 give row 0 area 1, row 1 area 3 and row 2 area 4.
        if (m_staticAreas.size() >= 2) {
            for (int row = 0; row < m_staticAreas.size(); ++row)
                hash.insert(row, m_staticAreas.at(row));
        }
    } else if (m_areaCount >= 2) {
        for (int row = 0; row < m_areaCount; ++row)
            hash.insert(row, row);
    }
    m_areaIdHash = hash;
    // The table's own map and the delegate's are renewed before the model's, so whatever reacts to
    // the model's signals finds both up to date.
    if (m_delegate)
        m_delegate->setAreaIdHash(hash);
    if (m_model)
        m_model->setAreaIdHash(hash);
}
