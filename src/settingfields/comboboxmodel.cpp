#include "comboboxmodel.h"

#include "settings/jsondescriptionvalues.h"
#include "settingvalueequal.h"

namespace {
const QString ComboPlainTitles = QStringLiteral("--NO--");

QString generatedComboTitle(QString title, int index, int value)
{
    return title.replace(QLatin1String("${index}"), QString::number(index + 1))
        .replace(QLatin1String("${value}"), QString::number(value));
}
} // namespace

ComboBoxModel::ComboBoxModel(QObject *parent)
    : QAbstractListModel(parent), m_language(QStringLiteral("en"))
{ }

int ComboBoxModel::Items::rowsIn(const QString &language) const
{
    const auto it = titles.constFind(language);
    return it != titles.constEnd() ? it->size() : titles.value(ComboPlainTitles).size();
}

void ComboBoxModel::Items::addEntry(const QJsonObject &entry)
{
    if (entry.isEmpty())
        return;
    if (entry.contains(QStringLiteral("value")))
        addItem(entry);
    else
        addGenerated(entry);
}

void ComboBoxModel::Items::addItem(const QJsonObject &item)
{
    const QJsonValue jsonValue = item.value(QStringLiteral("value"));
    int duplicateOf = -1;
    if (jsonValue.isString()) {
        // Read like a "default_value": "0x20" is the integer 32.
        values.append(
            jsonDefaultValue(QJsonObject { { QStringLiteral("default_value"), jsonValue } }));
    } else {
        const QVariant value = jsonValue.toVariant();
        for (int row = 0; row < values.size() && duplicateOf < 0; ++row) {
            if (sameSettingValue(values.at(row), value))
                duplicateOf = row;
        }
        if (duplicateOf < 0)
            values.append(value);
    }

    // A duplicate value keeps its first row; its titles and field replace that row's.
    const QJsonValue title = item.value(QStringLiteral("title"));
    const auto putTitle = [&](const QString &language, const QString &text) {
        QStringList &list = titles[language];
        if (duplicateOf < 0)
            list.append(text);
        else if (duplicateOf < list.size())
            list[duplicateOf] = text;
    };
    if (title.isObject()) {
        const QJsonObject perLanguage = title.toObject();
        for (auto it = perLanguage.begin(); it != perLanguage.end(); ++it)
            putTitle(it.key(), it.value().toString());
    } else if (title.isString()) {
        putTitle(ComboPlainTitles, title.toString());
    }

    const QString field = item.value(QStringLiteral("field")).toString();
    if (duplicateOf < 0)
        fields.append(field);
    else if (duplicateOf < fields.size())
        fields[duplicateOf] = field;
}

void ComboBoxModel::Items::addGenerated(const QJsonObject &generator)
{
    const QJsonValue title = generator.value(QStringLiteral("title"));
    const auto intMember = [&generator](const char *key, int fallback) {
        const QJsonValue member = generator.value(QLatin1String(key));
        return member.isUndefined() ? fallback : member.toInt();
    };
    const int valueOffset = intMember("value_offset", intMember("offset", 0));
    const int indexOffset = intMember("index_offset", 0);
    const int multiple = intMember("multiple", 0);
    const int indexStep = intMember("index_multiple", 1);
    const int count = intMember("items_count", 0);
    const bool useIndex = !generator.contains(QStringLiteral("use"))
        || generator.value(QStringLiteral("use")).toString().trimmed().toLower()
            == QLatin1String("index");

    const QString plainTemplate = title.isString() ? title.toString() : QString();
    const QJsonObject languageTemplates = title.toObject();
    for (int k = 0; k < count; ++k) {
        const int index = indexOffset + k * indexStep;
        const int value = multiple * index + valueOffset;
        values.append(useIndex ? index : value);
        if (!plainTemplate.isEmpty()) {
            titles[ComboPlainTitles].append(generatedComboTitle(plainTemplate, index, value));
        } else {
            for (auto it = languageTemplates.begin(); it != languageTemplates.end(); ++it)
                titles[it.key()].append(generatedComboTitle(it.value().toString(), index, value));
        }
    }
}

void ComboBoxModel::setItems(const QJsonArray &values)
{
    Items items;
    for (const QJsonValue &entry : values)
        items.addEntry(entry.toObject());
    takeItems(items);
}

void ComboBoxModel::setItems(const QJsonObject &values)
{
    Items items;
    items.addEntry(values);
    takeItems(items);
}

// Views see a reset whenever the number of rows changes, and a data change otherwise.
void ComboBoxModel::takeItems(Items items)
{
    if (items.rowsIn(m_language) != m_items.rowsIn(m_language)) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        return;
    }
    m_items = std::move(items);
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), { Qt::DisplayRole, Qt::UserRole });
}

void ComboBoxModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    if (m_items.rowsIn(language) != m_items.rowsIn(m_language)) {
        beginResetModel();
        m_language = language;
        endResetModel();
        return;
    }
    m_language = language;
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), { Qt::DisplayRole });
}

QVariant ComboBoxModel::valueAt(int row) const
{
    return m_items.values.value(row);
}

int ComboBoxModel::indexOfValue(const QVariant &value) const
{
    for (int row = 0; row < m_items.values.size(); ++row) {
        if (sameSettingValue(m_items.values.at(row), value))
            return row;
    }
    return -1;
}

QString ComboBoxModel::fieldAt(int row) const
{
    return m_items.fields.value(row);
}

int ComboBoxModel::maxValue() const
{
    if (m_items.values.isEmpty())
        return 0;
    int largest = m_items.values.first().toInt();
    for (const QVariant &value : m_items.values)
        largest = qMax(largest, value.toInt());
    return largest;
}

int ComboBoxModel::rowCount(const QModelIndex &parent) const
{
    // A list: valid parents have no rows.
    return parent.isValid() ? 0 : m_items.rowsIn(m_language);
}

QVariant ComboBoxModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const auto it = m_items.titles.constFind(m_language);
        const QStringList &titles
            = it != m_items.titles.constEnd() ? *it : m_items.titles.value(ComboPlainTitles);
        return titles.value(index.row());
    }
    if (role == Qt::UserRole)
        return valueAt(index.row());
    return QVariant();
}
