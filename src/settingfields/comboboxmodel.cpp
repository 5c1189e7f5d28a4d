/*
 * Turns a "values" description into rows of value, title and field for a combo box. setItems
 * builds a fresh Items through addEntry, which sends an entry with a "value" to addItem and any
 * other non-empty one to addGenerated; takeItems then swaps the result in and tells the views.
 * Values and titles grow together, one of each per row. Titles keep the texts of all their
 * languages, so setLanguage only changes which language data asks for and no rebuild is needed.
 */
#include "comboboxmodel.h"

#include "catalogue/localizedjsonstring.h"
#include "settings/jsondescriptionvalues.h"
#include "settingvalueequal.h"

namespace {
QString generatedComboTitle(QString title, int index, int value)
{
    // The placeholder counts from 1 while the index counts from 0: index 0 in "Ch ${index}" gives
    // "Ch 1".
    return title.replace(QLatin1String("${index}"), QString::number(index + 1))
        .replace(QLatin1String("${value}"), QString::number(value));
}
} // namespace

ComboBoxModel::ComboBoxModel(QObject *parent)
    : QAbstractListModel(parent), m_language(QStringLiteral("en"))
{ }

void ComboBoxModel::Items::addEntry(const QJsonObject &entry)
{
    // Array entries that are no JSON object arrive here as empty ones too, as toObject gives an
    // empty object for them.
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
    // A text value skips the duplicate search and gets a row of its own.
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
    const bool usableTitle = title.isObject() || title.isString();
    if (duplicateOf < 0) {
        titles.append(usableTitle ? title : QJsonValue());
    } else if (duplicateOf < titles.size() && usableTitle) {
        QJsonValue &rowTitle = titles[duplicateOf];
        // Two per-language titles are merged key by key: an "en" title followed by a "de" title
        // ends with both, and a repeated language takes the later text. With a plain text on
        // either side the later title replaces the earlier one whole.
        if (title.isObject() && rowTitle.isObject()) {
            QJsonObject merged = rowTitle.toObject();
            const QJsonObject perLanguage = title.toObject();
            for (auto it = perLanguage.begin(); it != perLanguage.end(); ++it)
                merged.insert(it.key(), it.value());
            rowTitle = merged;
        } else {
            rowTitle = title;
        }
    }

    const QString field = item.value(QStringLiteral("field")).toString();
    if (duplicateOf < 0)
        fields.append(field);
    else if (duplicateOf < fields.size())
        fields[duplicateOf] = field;
}

// With items_count 3, multiple 10 and offset 5 the indexes are 0, 1, 2 and the computed values 5,
// 15, 25. The rows hold the indexes unless "use" names something other than "index"; a title can
// show both numbers.
void ComboBoxModel::Items::addGenerated(const QJsonObject &generator)
{
    const QJsonValue title = generator.value(QStringLiteral("title"));
    // The fallback serves a missing member only; one that is present but no number reads as 0.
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
            titles.append(generatedComboTitle(plainTemplate, index, value));
        } else {
            QJsonObject perLanguage;
            for (auto it = languageTemplates.begin(); it != languageTemplates.end(); ++it)
                perLanguage.insert(it.key(),
                                   generatedComboTitle(it.value().toString(), index, value));
            titles.append(perLanguage);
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
    if (items.values.size() != m_items.values.size()) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        return;
    }
    // With the row count unchanged no reset is sent, so a combo box on this model keeps its
    // current row.
    m_items = std::move(items);
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), { Qt::DisplayRole, Qt::UserRole });
}

// Every item has its row in every language: only the titles change.
void ComboBoxModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), { Qt::DisplayRole });
}

// Out-of-range rows, such as the -1 of a box without a selection, give an invalid QVariant.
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
    // Starting from the first row rather than from 0 keeps a list of negative values right: -5 and
    // -3 give -3.
    int largest = m_items.values.first().toInt();
    for (const QVariant &value : m_items.values)
        largest = qMax(largest, value.toInt());
    return largest;
}

int ComboBoxModel::rowCount(const QModelIndex &parent) const
{
    // A list: valid parents have no rows.
    return parent.isValid() ? 0 : m_items.values.size();
}

QVariant ComboBoxModel::data(const QModelIndex &index, int role) const
{
    // An index kept from before the list shrank may point past the end, so the row is tested too.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return localizedText(m_items.titles.value(index.row()), m_language);
    if (role == Qt::UserRole)
        return valueAt(index.row());
    return QVariant();
}
