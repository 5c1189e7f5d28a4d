/*
 * Holds one wire as read from JSON and builds the table item and colour label for it on request.
 * load() files the cell texts under their tag names, and text() picks the language at each call.
 */
#include "wireconnectiontableitemdata.h"

#include "catalogue/jsonvalues.h"
#include "catalogue/localizedjsonstring.h"
#include "wirecolormap.h"

#include <QJsonArray>
#include <QLabel>
#include <QTableWidgetItem>

WireConnectionTableItemData::WireConnectionTableItemData(QObject *parent) : QObject(parent)
{ }

// Copies the fields by hand because QObject has no copy of its own; a new field belongs here and
// in operator= too.
WireConnectionTableItemData::WireConnectionTableItemData(const WireConnectionTableItemData &other)
    : QObject(nullptr), m_color(other.m_color), m_items(other.m_items)
{ }

WireConnectionTableItemData &
WireConnectionTableItemData::operator=(const WireConnectionTableItemData &other)
{
    m_color = other.m_color;
    m_items = other.m_items;
    return *this;
}

void WireConnectionTableItemData::load(const QJsonObject &object)
{
    m_color = jsonStringValue(object, QStringLiteral("Color"), QString());
    m_items.clear();
    for (const QJsonValue &value : jsonArrayValue(object, QStringLiteral("Items"), QJsonArray())) {
        const QJsonObject cell = value.toObject();
        const QString tagName = jsonStringValue(cell, QStringLiteral("tagName"), QString());
        if (tagName.isEmpty())
            continue;
        // A cell without texts is skipped before the insert, so it does not erase an earlier one:
        // if "pin" comes first with texts and then again with none, the first texts stay.
        const QJsonObject texts = jsonObjectValue(cell, QStringLiteral("value"), QJsonObject());
        if (!texts.isEmpty())
            m_items.insert(tagName, texts);
    }
}

QString WireConnectionTableItemData::text(const QString &tagName, const QString &language) const
{
    // An unknown tag yields an empty object here and adds nothing to the hash.
    return localizedText(m_items.value(tagName), language);
}

QTableWidgetItem *WireConnectionTableItemData::tableItem(const QString &tagName,
                                                         const QString &language) const
{
    auto *item = new QTableWidgetItem(text(tagName, language));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString WireConnectionTableItemData::colorResource() const
{
    return wireColorPath(m_color);
}

QLabel *WireConnectionTableItemData::colorLabel() const
{
    auto *label = new QLabel;
    // If the image cannot be loaded, the pixmap is null and the label shows no swatch.
    label->setPixmap(QPixmap(colorResource()));
    // A row that grows for a wrapped text shows the wire's colours over its whole height.
    label->setScaledContents(true);
    label->setAutoFillBackground(true);
    return label;
}
