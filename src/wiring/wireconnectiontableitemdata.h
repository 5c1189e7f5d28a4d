#ifndef WIRECONNECTIONTABLEITEMDATA_H
#define WIRECONNECTIONTABLEITEMDATA_H

#include <QHash>
#include <QJsonObject>
#include <QObject>

class QLabel;
class QTableWidgetItem;

// One wire of a wiring description: its colour and its cell texts by tag name and language.
// A copy takes the fields and no parent.
class WireConnectionTableItemData : public QObject
{
    Q_OBJECT
public:
    explicit WireConnectionTableItemData(QObject *parent = nullptr);
    WireConnectionTableItemData(const WireConnectionTableItemData &other);
    WireConnectionTableItemData &operator=(const WireConnectionTableItemData &other);

    // A cell without tag name or without texts is dropped; of two cells with one tag name the
    // later wins.
    void load(const QJsonObject &object);

    QString color() const { return m_color; }
    // Empty when the row has no such cell; a language the cell lacks gives the fallback text
    // (localizedText).
    QString text(const QString &tagName, const QString &language) const;
    // New, centred; the caller owns it.
    QTableWidgetItem *tableItem(const QString &tagName, const QString &language) const;
    QString colorResource() const;
    // New, without parent; the caller owns it.
    QLabel *colorLabel() const;

private:
    QString m_color;
    QHash<QString, QJsonObject> m_items;
};

#endif // WIRECONNECTIONTABLEITEMDATA_H
