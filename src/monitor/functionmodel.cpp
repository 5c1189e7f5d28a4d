#include "monitor/functionmodel.h"

#include "areas/areatablemodel.h"
#include "monitor/functionitem.h"
#include "settings/safetysensorsettings.h"

#include <QJsonArray>
#include <QJsonObject>

FunctionModel::FunctionModel(QObject *parent) : QAbstractItemModel(parent)
{
    m_defaultSettings = new SafetyData::SafetySensorSettings(this);
    m_settings = new SafetyData::SafetySensorSettings(this);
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
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return itemOf(index)->data(index.column(), role);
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

FunctionItem *FunctionModel::addRow(FunctionItem *parent, const QString &name,
                                    const QVariant &value)
{
    auto *item = new FunctionItem(parent, name, value, parent);
    parent->addChild(item);
    return item;
}

void FunctionModel::releaseRows(FunctionItem *parent)
{
    QList<FunctionItem *> rows;
    for (int i = 0; i < parent->childCount(); ++i)
        rows.append(parent->child(i));
    parent->removeChildren();
    // Released inside the model reset of the rebuild, so no view keeps an index to them.
    qDeleteAll(rows);
}

void FunctionModel::rebuildAll()
{
    beginResetModel();
    updateFunctionRows();
    updateAreaConfiguration();
    endResetModel();
}

void FunctionModel::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_currentArea = -1;
    m_settings = settings;
    beginResetModel();
    updateFunctionRows();
    endResetModel();
}

void FunctionModel::setArea(int areaId)
{
    if (!m_root || !m_settings || areaId == m_currentArea)
        return;
    m_currentArea = areaId;
    beginResetModel();
    updateAreaConfiguration();
    endResetModel();
}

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
    m_defaultSettings = new SafetyData::SafetySensorSettings(this);
    releaseRows(m_root);
    m_settings = m_defaultSettings;
    m_currentArea = -1;
    updateFunctionRows();
    updateAreaConfiguration();
    endResetModel();
}

void FunctionModel::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(versionType)
    m_model = model;
    rebuildAll();
}

void FunctionModel::setWidgetModel(const QJsonObject &model)
{
    m_flags.clear();
    const QJsonValue flags = model.value(QStringLiteral("VisibleFlags"));
    if (flags.isArray()) {
        for (const QJsonValue &element : flags.toArray()) {
            const QJsonObject entry = element.toObject();
            if (!entry.contains(QStringLiteral("key")) || !entry.contains(QStringLiteral("value")))
                continue;
            m_flags.insert(entry.value(QStringLiteral("key")).toString().toLower(),
                           entry.value(QStringLiteral("value")).toBool(false));
        }
    }
    rebuildAll();
}

bool FunctionModel::visibleFlag(const QString &name) const
{
    return m_flags.value(name.toLower(), false);
}

QString FunctionModel::enabledText(bool enabled)
{
    return enabled ? tr("Enabled") : tr("Disabled");
}

QString FunctionModel::minDetectionWidthText(int index)
{
    static const char *const widths[] = { "30 [mm]", "50 [mm]", "70 [mm]", "150 [mm]",
                                          "40 [mm]" };
    if (index <= 0)
        return QLatin1String(widths[0]);
    return index < 5 ? QLatin1String(widths[index]) : QString();
}

QString FunctionModel::areaInputDelayText(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("120 [ms]");
    case 2:
        return QStringLiteral("270 [ms]");
    case 3:
        return QStringLiteral("1 ") + tr("[sec]");
    case 4:
        return QStringLiteral("2 ") + tr("[sec]");
    default:
        return QStringLiteral("30 [ms]");
    }
}

QString FunctionModel::contaminationWarningText(int value)
{
    if (value == 1)
        return tr("Medium");
    if (value == 2)
        return tr("High");
    return tr("Low");
}

QString FunctionModel::currentDeviceText(int device)
{
    return device == 0 ? tr("Master") : tr("Slave %1").arg(device);
}

QString FunctionModel::responseTimeText(int scans) const
{
    const int offset = visibleFlag(QStringLiteral("isResponseTimeOffset")) ? 20 : 0;
    return QString::number(scans * 30 + offset) + QStringLiteral(" [ms]");
}
