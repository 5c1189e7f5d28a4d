#ifndef WIRECONNECTIONTABLEHEADERDATA_H
#define WIRECONNECTIONTABLEHEADERDATA_H

#include <QJsonObject>
#include <QObject>

// One text column of a wiring description: its name by language, the tag that links it to
// the cells, and its width on screen. A copy takes the fields and no parent.
class WireConnectionTableHeaderData : public QObject
{
    Q_OBJECT
public:
    explicit WireConnectionTableHeaderData(QObject *parent = nullptr);
    WireConnectionTableHeaderData(const WireConnectionTableHeaderData &other);
    WireConnectionTableHeaderData &operator=(const WireConnectionTableHeaderData &other);

    void load(const QJsonObject &object);

    // In that language, else in the fallback language (localizedText).
    QString name(const QString &language) const;
    QString tagName() const { return m_tagName; }
    int width() const { return m_width; }

private:
    QJsonObject m_name;
    QString m_tagName;
    int m_width = 0;
};

#endif // WIRECONNECTIONTABLEHEADERDATA_H
