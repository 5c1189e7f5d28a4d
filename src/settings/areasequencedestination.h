/*
 * Declares a QObject that also behaves as a value: it can be default-constructed, copied, assigned
 * and compared, so vectors of it can be resized and checked for changes. Bindings reach the three
 * values through properties, whose setters announce changes.
 */
#ifndef AREASEQUENCEDESTINATION_H
#define AREASEQUENCEDESTINATION_H

#include <QObject>
#include <QVector>

// The areas allowed to follow one source area.
class AreaSequenceDestination : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int areaId READ areaId WRITE setAreaId NOTIFY areaIdChanged)
    Q_PROPERTY(
        QVector<int> destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(bool allAssigned READ allAssigned WRITE setAllAssigned NOTIFY allAssignedChanged)

public:
    // Every argument has a default because QVector builds its records without arguments; such a
    // record has area 0, an empty list and no all-assigned flag.
    explicit AreaSequenceDestination(QObject *parent = nullptr, int areaId = 0,
                                     const QVector<int> &destination = QVector<int>(),
                                     bool allAssigned = false);
    AreaSequenceDestination(const AreaSequenceDestination &other);
    AreaSequenceDestination &operator=(const AreaSequenceDestination &other);
    // Compares values only: two records with different parents are equal when id, list and flag
    // match, and the order of the list counts.
    bool operator==(const AreaSequenceDestination &other) const;
    bool operator!=(const AreaSequenceDestination &other) const { return !(*this == other); }

    int areaId() const { return m_areaId; }
    QVector<int> destination() const { return m_destination; }
    bool allAssigned() const { return m_allAssigned; }

signals:
    void destinationChanged(QVector<int> destination);
    void allAssignedChanged(bool allAssigned);
    void areaIdChanged(int areaId);

public slots:
    void setDestination(QVector<int> destination);
    void setAllAssigned(bool assigned);
    void setAreaId(int areaId);

private:
    int m_areaId;
    QVector<int> m_destination;
    bool m_allAssigned;
};

Q_DECLARE_METATYPE(AreaSequenceDestination)

#endif // AREASEQUENCEDESTINATION_H
