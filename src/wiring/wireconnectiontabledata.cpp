/*
 * Turns the JSON of one wiring description into a list of columns and a list of wires, and answers
 * a table's questions by row and column. load() must run first, as both lists start empty. A cell
 * is found in two steps: the column gives its tag name, and the row looks up the text stored under
 * that tag, so the order of cells within a wire does not matter.
 */
#include "wireconnectiontabledata.h"

#include "catalogue/jsonvalues.h"
#include "wirecolormap.h"

#include <QImage>
#include <QJsonArray>

WireConnectionTableData::WireConnectionTableData(QObject *parent) : QObject(parent)
{ }

void WireConnectionTableData::load(const QJsonObject &description)
{
    // Cleared before the empty check, so an empty description leaves an empty table instead of the
    // previous one.
    m_headers.clear();
    m_items.clear();
    m_isHeaderColorVisible = false;
    if (description.isEmpty())
        return;
    m_isHeaderColorVisible
        = jsonBoolValue(description, QStringLiteral("isHeaderColorVisible"), false);
    for (const QJsonValue &value :
         jsonArrayValue(description, QStringLiteral("Header"), QJsonArray())) {
        WireConnectionTableHeaderData header;
        header.load(value.toObject());
        m_headers.append(header);
    }
    for (const QJsonValue &value :
         jsonArrayValue(description, QStringLiteral("TableItems"), QJsonArray())) {
        WireConnectionTableItemData item;
        item.load(value.toObject());
        m_items.append(item);
    }
}

QStringList WireConnectionTableData::headerNames(const QString &language) const
{
    QStringList names;
    for (const WireConnectionTableHeaderData &header : m_headers)
        names << header.name(language);
    return names;
}

int WireConnectionTableData::headerWidth(int column) const
{
    return column >= 0 && column < m_headers.size() ? m_headers.at(column).width() : 0;
}

bool WireConnectionTableData::inRange(int row, int column) const
{
    return row >= 0 && row < m_items.size() && column >= 0 && column < m_headers.size();
}

QString WireConnectionTableData::text(int row, int column, const QString &language) const
{
    if (!inRange(row, column))
        return QString();
    return m_items.at(row).text(m_headers.at(column).tagName(), language);
}

QTableWidgetItem *WireConnectionTableData::tableItem(int row, int column,
                                                     const QString &language) const
{
    // Null means the cell is outside the table; a wire that merely lacks this tag still gets an
    // item, with empty text.
    if (!inRange(row, column))
        return nullptr;
    return m_items.at(row).tableItem(m_headers.at(column).tagName(), language);
}

QString WireConnectionTableData::colorResource(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).colorResource() : QString();
}

QLabel *WireConnectionTableData::colorLabel(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).colorLabel() : nullptr;
}

QSize WireConnectionTableData::colorSwatchSize()
{
    // The red swatch stands for the size of them all. An image that cannot be loaded gives 0 by 0.
    return QImage(wireColorPath(QStringLiteral("red"))).size();
}

QString WireConnectionTableData::colorHeaderName() const
{
    return tr("Color");
}
