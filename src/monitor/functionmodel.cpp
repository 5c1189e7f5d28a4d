/*
 * Serves a tree of function settings to Qt views, with each index carrying a pointer to its row
 * item. A full rebuild replaces the setting rows inside a model reset and then fills the last
 * top-level row from the current area. A change of area alone replaces just the rows under that
 * last row, with row removals and insertions. The signal for new response times is sent after the
 * model change has ended.
 */
#include "monitor/functionmodel.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "monitor/functionitem.h"
#include "monitor/functiontreerows.h"
#include "settings/safetysensorsettings.h"

#include <QJsonArray>
#include <QJsonObject>

FunctionModel::FunctionModel(QObject *parent) : QAbstractItemModel(parent)
{
    m_defaultSettings = new SafetyData::SafetySensorSettings(this, m_model);
    m_settings = new SafetyData::SafetySensorSettings(this, m_model);
    // The root is never shown: an invalid index stands for it, and its children are the top-level
    // rows.
    m_root = new FunctionItem(nullptr, QString(), QVariant(), this);
}

FunctionModel::~FunctionModel() = default;

FunctionItem *FunctionModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<FunctionItem *>(index.internalPointer()) : m_root;
}

QModelIndex FunctionModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    FunctionItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FunctionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    FunctionItem *parentItem = itemOf(index)->parentItem();
    // Top-level rows report no parent, which hides the root from views. Other parents are given in
    // column 0, the column that carries children.
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(parentItem->row(), 0, parentItem);
}

int FunctionModel::rowCount(const QModelIndex &parent) const
{
    // Only the name column carries children.
    if (parent.isValid() && parent.column() != FunctionName)
        return 0;
    return itemOf(parent)->childCount();
}

int FunctionModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

QVariant FunctionModel::data(const QModelIndex &index, int role) const
{
    // A text cut by its column is read whole from its tool tip.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // Items answer the display role alone, so a tool tip request is passed on as that role.
    return itemOf(index)->data(index.column(), Qt::DisplayRole);
}

QVariant FunctionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == FunctionName)
        return tr("Name");
    if (section == FunctionValue)
        return tr("Value");
    return QVariant();
}

Qt::ItemFlags FunctionModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

FunctionTreeRows FunctionModel::treeRows() const
{
    // The settings are dereferenced here, so callers check m_settings first; it turns null when
    // the settings object is destroyed.
    return FunctionTreeRows(*m_settings, m_flags, m_model);
}

// Must run inside a model reset, because it deletes rows that indexes point to. The protection
// count is taken first, as the setting rows are built from it.
void FunctionModel::updateFunctionRows()
{
    if (!m_root || !m_settings)
        return;
    m_protectionCount = FunctionTreeRows::mostProtectionZones(m_areaModel);
    // Released inside the model reset of the rebuild, so no view keeps an index to them.
    m_root->deleteChildren();
    treeRows().addSettingRows(m_root, m_protectionCount);
}

bool FunctionModel::updateAreaConfiguration(bool announce)
{
    if (!m_root || !m_settings || !m_root->hasChildren())
        return false;
    QSharedPointer<AreaObject> area;
    if (m_areaModel && m_currentArea >= 0 && m_currentArea < m_areaModel->rowCount())
        area = m_areaModel->remoteArea(m_currentArea);
    // Without a matching area the old rows stay, yet the result is true because the tree exists.
    if (!area)
        return true;
    // The new rows are built on a temporary item first, so their number is known before the
    // insertion is announced.
    FunctionItem rows(nullptr, QString(), QVariant());
    treeRows().addAreaRows(&rows, *area);
    // Announced, only the rows under "Area configuration" change for a view: it keeps the
    // rest of its tree as it was, the rows the user expanded among them.
    FunctionItem *configuration = m_root->child(m_root->childCount() - 1);
    const QModelIndex parent = createIndex(configuration->row(), FunctionName, configuration);
    if (configuration->hasChildren()) {
        if (announce)
            beginRemoveRows(parent, 0, configuration->childCount() - 1);
        configuration->deleteChildren();
        if (announce)
            endRemoveRows();
    }
    if (rows.hasChildren()) {
        if (announce)
            beginInsertRows(parent, 0, rows.childCount() - 1);
        configuration->adoptChildren(&rows);
        if (announce)
            endInsertRows();
    }
    return true;
}

void FunctionModel::rebuildAll()
{
    beginResetModel();
    updateFunctionRows();
    const bool updated = updateAreaConfiguration(false);
    endResetModel();
    // Only once the reset has ended: a view resets what it did on the signal (expanding rows)
    // when the reset it is inside ends.
    if (updated)
        emit responseTimeUpdated();
}

void FunctionModel::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Forgetting the area makes the next setArea with a real number pass its equality test and
    // fill the area rows again.
    m_currentArea = -1;
    m_settings = settings;
    beginResetModel();
    updateFunctionRows();
    endResetModel();
}

void FunctionModel::setArea(int areaId)
{
    // Every scan sets its area: the same one again costs this comparison alone.
    if (!m_root || !m_settings || areaId == m_currentArea)
        return;
    m_currentArea = areaId;
    if (updateAreaConfiguration(true))
        emit responseTimeUpdated();
}

// Stores the model without touching the rows; they take it up at the next rebuild or change of
// area.
void FunctionModel::setAreaModel(AreaTableModel *model)
{
    if (m_areaModel != model)
        m_areaModel = model;
}

void FunctionModel::updateModel()
{
    rebuildAll();
}

void FunctionModel::clear()
{
    beginResetModel();
    delete m_defaultSettings;
    m_defaultSettings = new SafetyData::SafetySensorSettings(this, m_model);
    m_root->deleteChildren();
    // Must come before the rows are rebuilt: m_settings may have pointed to the defaults just
    // deleted, and is then null. The area model and visibility flags are kept.
    m_settings = m_defaultSettings;
    m_currentArea = -1;
    updateFunctionRows();
    const bool updated = updateAreaConfiguration(false);
    endResetModel();
    if (updated)
        emit responseTimeUpdated();
}

void FunctionModel::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(versionType)
    m_model = model;
    rebuildAll();
}

void FunctionModel::setWidgetModel(const QJsonObject &model)
{
    // The flags are replaced as a whole, so a profile without the array leaves none set.
    m_flags.clear();
    const QJsonValue flags = model.value(QStringLiteral("VisibleFlags"));
    if (flags.isArray()) {
        for (const QJsonValue &element : flags.toArray()) {
            const QJsonObject entry = element.toObject();
            if (!entry.contains(QStringLiteral("key")) || !entry.contains(QStringLiteral("value")))
                continue;
            // Keys are stored in lower case, "isEdmVisible" as "isedmvisible". A repeated key
            // takes its last value, and a value that is not a JSON boolean counts as false.
            m_flags.insert(entry.value(QStringLiteral("key")).toString().toLower(),
                           entry.value(QStringLiteral("value")).toBool(false));
        }
    }
    rebuildAll();
}

bool FunctionModel::visibleFlag(const QString &name) const
{
    return FunctionTreeRows::flagOf(m_flags, name);
}
