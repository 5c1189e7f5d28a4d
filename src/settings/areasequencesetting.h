#ifndef AREASEQUENCESETTING_H
#define AREASEQUENCESETTING_H

#include "areasequencedestination.h"

#include <QObject>
#include <QVector>

// The area sequence function: for every area, the areas that may follow it.
class AreaSequenceSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum { DefaultAreaCount = 176 };

    explicit AreaSequenceSetting(QObject *parent = nullptr, bool enabled = false);
    AreaSequenceSetting(const AreaSequenceSetting &other);

    bool isEnabled() const { return m_enabled; }
    QVector<AreaSequenceDestination> destination() const { return m_destination; }
    bool visible() const { return m_visible; }
    int areaCount() const { return m_areaCount; }
    // True when every record has at least one destination (also when there is no record).
    bool isAllDestinationsSet() const;

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString toAreasLabel();
    static QString fromAreasLabel();
    // "From area" directly followed by the area number (index + 1).
    static QString fromAreaLabel(int index);

    // Copies the values only: parent, name and connections stay; emits nothing.
    AreaSequenceSetting &operator=(const AreaSequenceSetting &other);

signals:
    void enabledChanged(bool isEnabled);
    void destinationChanged(QVector<AreaSequenceDestination> destination);
    void visibleChanged(bool visible);

public slots:
    // Unlike the other settings, announces the rebuilt records when they changed.
    void init();
    void setEnabled(bool enabled);
    void setDestination(QVector<AreaSequenceDestination> destination);
    void setVisible(bool visible);
    // Rebuilds one empty record per area, so every assigned destination is discarded.
    void setAreaCount(int count);

private:
    void rebuildDestinations();
    bool holdsEmptyDestinations(int count) const;

    bool m_enabled;
    QVector<AreaSequenceDestination> m_destination;
    bool m_visible;
    int m_areaCount;
};

Q_DECLARE_METATYPE(AreaSequenceSetting)

#endif // AREASEQUENCESETTING_H
