/*
 * Builds a read-only table from the JSON profiles of one folder. load() runs once, in the
 * constructor, and leaves the rows filtered and sorted in m_profiles; the view methods then just
 * read them, so a change in the folder shows up in a new model and not in this one. Texts, import
 * state and the yellow warning are worked out from the JSON on each request, with missing or
 * mistyped members falling back to defaults.
 */
#include "sensorprofilemodel.h"

#include "catalogue/pluginloader.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {
// Whole numbers pass, everything else becomes 0: 3 and 3.0 give 3, while 3.5, the text "3" and a
// missing member give 0.
int profileIntegerMember(const QJsonObject &profile, const QString &key)
{
    const QJsonValue value = profile.value(key);
    const double number = value.toDouble(0);
    return value.isDouble() && number == double(int(number)) ? int(number) : 0;
}
} // namespace

SensorProfileModel::SensorProfileModel(const QString &revision, QObject *parent)
    : SensorProfileModel(revision,
                         QDir(QCoreApplication::applicationDirPath()).absolutePath()
                             + QStringLiteral("/plugins"),
                         parent)
{ }

SensorProfileModel::SensorProfileModel(const QString &revision, const QString &folder,
                                       QObject *parent)
    : QAbstractTableModel(parent), m_revision(revision)
{
    load(folder);
}

void SensorProfileModel::load(const QString &folder)
{
    PluginLoader loader;
    const QDir directory(folder);
    // The directory's own order is good enough here, since the rows are sorted below.
    const QStringList names = directory.entryList({ QStringLiteral("*.") + loader.fileSuffix() },
                                                  QDir::Files, QDir::NoSort);
    for (const QString &name : names) {
        QJsonObject profile = loader.loadJson(directory.absoluteFilePath(name));
        // Without a product the file gets no row; an empty object is dropped the same way.
        if (!profile.contains(QStringLiteral("product")))
            continue;
        profile.insert(QStringLiteral("filename"), name);
        m_profiles.append(profile);
    }
    // Stable, so profiles with equal order and title keep the order in which the folder listed
    // them.
    std::stable_sort(m_profiles.begin(), m_profiles.end(), profileLessThan);
}

bool SensorProfileModel::profileLessThan(const QJsonObject &a, const QJsonObject &b)
{
    const QString order = QStringLiteral("order");
    const int orderA = profileIntegerMember(a, order);
    const int orderB = profileIntegerMember(b, order);
    // Order 1 with title "Z" comes before order 2 with title "A"; a profile without an order
    // counts as 0 and so comes before both.
    if (orderA != orderB)
        return orderA < orderB;
    const QString title = QStringLiteral("title");
    return a.value(title).toString() < b.value(title).toString();
}

int SensorProfileModel::rowCount(const QModelIndex &) const
{
    return m_profiles.size();
}

int SensorProfileModel::columnCount(const QModelIndex &) const
{
    // LastColumn is one past the last real column, so its value 5 is the count.
    return LastColumn;
}

QVariant SensorProfileModel::data(const QModelIndex &index, int role) const
{
    // Columns past the last one are not stopped here; for display they get an empty value from the
    // inner switch.
    if (!index.isValid() || index.row() < 0 || index.column() < 0
        || index.row() >= m_profiles.size())
        return QVariant();
    const QJsonObject &profile = m_profiles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case OrderColumn:
            return QString::number(profileIntegerMember(profile, QStringLiteral("order")));
        case ProductColumn:
            return profile.value(QStringLiteral("title")).toString();
        case VersionColumn:
            return profile.value(QStringLiteral("version")).toString();
        case MinVersionColumn:
            return profileIntegerMember(profile, QStringLiteral("min_revision"));
        case SupportedColumn:
            return profile.value(QStringLiteral("supported")).toBool(false) ? tr("Available")
                                                                            : tr("Import");
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    // The comparison is strict: with revision "100" a profile needing 101 turns yellow and one
    // needing 100 does not.
    case Qt::BackgroundRole:
        // A non-numeric revision counts as 0: every profile that names one is then too new.
        if (profileIntegerMember(profile, QStringLiteral("min_revision")) > m_revision.toInt())
            return QBrush(Qt::yellow);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant SensorProfileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case OrderColumn:
        return tr("Order");
    case ProductColumn:
        return tr("Product");
    case VersionColumn:
        return tr("Version");
    case MinVersionColumn:
        return tr("Min Ver");
    case SupportedColumn:
        return tr("Supported");
    default:
        return QVariant();
    }
}
