/*
 * Holds one column as read from JSON and resolves its name only when asked, so a change of
 * language needs no reload.
 */
#include "wireconnectiontableheaderdata.h"

#include "catalogue/jsonvalues.h"
#include "catalogue/localizedjsonstring.h"

WireConnectionTableHeaderData::WireConnectionTableHeaderData(QObject *parent) : QObject(parent)
{ }

// QObject cannot be copied, yet QList stores columns by value, so the copy is written by hand. A
// new field must be added here and in operator=, or it is lost on append.
WireConnectionTableHeaderData::WireConnectionTableHeaderData(
    const WireConnectionTableHeaderData &other)
    : QObject(nullptr), m_name(other.m_name), m_tagName(other.m_tagName), m_width(other.m_width)
{ }

WireConnectionTableHeaderData &
WireConnectionTableHeaderData::operator=(const WireConnectionTableHeaderData &other)
{
    m_name = other.m_name;
    m_tagName = other.m_tagName;
    m_width = other.m_width;
    return *this;
}

void WireConnectionTableHeaderData::load(const QJsonObject &object)
{
    m_name = jsonObjectValue(object, QStringLiteral("name"), QJsonObject());
    m_tagName = jsonStringValue(object, QStringLiteral("tagName"), QString());
    m_width = jsonIntValue(object, QStringLiteral("width"), 0);
}

QString WireConnectionTableHeaderData::name(const QString &language) const
{
    return localizedText(m_name, language);
}
