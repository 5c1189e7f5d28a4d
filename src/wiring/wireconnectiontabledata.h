#ifndef WIRECONNECTIONTABLEDATA_H
#define WIRECONNECTIONTABLEDATA_H

#include "wireconnectiontableheaderdata.h"
#include "wireconnectiontableitemdata.h"

#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;
class QTableWidgetItem;

// One parsed wiring description ("WireConnection.set"): its text columns, its wires and
// whether the table shows a colour column. Every accessor answers an index out of range with
// nothing (0, a null text or a null pointer).
class WireConnectionTableData : public QObject
{
    Q_OBJECT
public:
    explicit WireConnectionTableData(QObject *parent = nullptr);

    // Replaces the description whole; a missing member or one of the wrong type is empty.
    void load(const QJsonObject &description);

    bool isHeaderColorVisible() const { return m_isHeaderColorVisible; }
    int headerCount() const { return m_headers.size(); }
    int itemCount() const { return m_items.size(); }
    QStringList headerNames(const QString &language) const;
    int headerWidth(int column) const;
    QString text(int row, int column, const QString &language) const;
    QTableWidgetItem *tableItem(int row, int column, const QString &language) const;
    QString colorResource(int row) const;
    QLabel *colorLabel(int row) const;

    static QSize colorSwatchSize();
    QString colorHeaderName() const;

private:
    bool inRange(int row, int column) const;

    bool m_isHeaderColorVisible = false;
    QList<WireConnectionTableHeaderData> m_headers;
    QList<WireConnectionTableItemData> m_items;
};

#endif // WIRECONNECTIONTABLEDATA_H
