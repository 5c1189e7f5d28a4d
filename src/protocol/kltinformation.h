#ifndef KLTINFORMATION_H
#define KLTINFORMATION_H

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// The fixed product facts of the connected sensor as (key, value) texts, filled from the
// catalogue by the main window: scan geometry, ranges, area limits, names and the
// error-distance parameters, with typed getters that fall back to a default text when no key
// matches.
class KltInformation : public QObject
{
    Q_OBJECT
public:
    explicit KltInformation(QObject *parent = nullptr);

    // The value of the first pair whose key starts with `key`; `value` when none does.
    Q_INVOKABLE QString getValue(const QString &key, const QString &value) const;
    Q_INVOKABLE QString getValue(const QString &key) const { return getValue(key, QString()); }
    // Replaces the value of the first pair with exactly this key, or appends the pair.
    Q_INVOKABLE void setValue(const QString &key, const QString &value);
    Q_INVOKABLE void setProductName(const QString &name);
    Q_INVOKABLE void clear();
    // The catalogue's product facts: the product name when it is not empty, then every entry
    // of the information array with a "name" and a "value" (a number as its whole decimal).
    void fill(const QString &productName, const QJsonArray &information);
    int count() const { return m_pairs.size(); }

    Q_INVOKABLE int frontStep() const;
    Q_INVOKABLE int totalSteps() const;
    Q_INVOKABLE int firstStep() const;
    Q_INVOKABLE int lastStep() const;
    Q_INVOKABLE int fieldOfView() const;
    Q_INVOKABLE QString productName() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString firmwareVersion() const;
    Q_INVOKABLE int maxAreas() const;
    Q_INVOKABLE int maxRegions() const;
    Q_INVOKABLE int rangeResolution() const;
    Q_INVOKABLE int errDistThreshold() const;
    Q_INVOKABLE long errDistLimit() const;
    // The three ranges in mm: the stored value times the range resolution.
    Q_INVOKABLE long maxRange() const;
    Q_INVOKABLE long areaMaxRange() const;
    Q_INVOKABLE long minRange() const;

private:
    // Decimal; 0 when the text does not convert.
    int number(const QString &key, const QString &fallback) const;
    long range(const QString &key) const;

    QList<QPair<QString, QString>> m_pairs;
};

#endif // KLTINFORMATION_H
