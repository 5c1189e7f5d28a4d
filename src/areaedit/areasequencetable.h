#ifndef AREASEQUENCETABLE_H
#define AREASEQUENCETABLE_H

#include "settings/areasequencedestination.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <QVector>

class AreaSequenceTableDelegate;
class AreaSequenceTableModel;

// The area sequence editor: one row per source area. The rows are the areas of the active
// area count, or the static areas while encoder area switching is on. Every change of the
// rows discards all destinations, so callers set the rows first and the destinations after.
class AreaSequenceTable : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool encoderEnabled READ encoderEnabled WRITE setEncoderEnabled NOTIFY
                   encoderEnabledChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(
        QList<int> staticAreas READ staticAreas WRITE setStaticAreas NOTIFY staticAreasChanged)
public:
    explicit AreaSequenceTable(QWidget *parent = nullptr);

    bool encoderEnabled() const { return m_encoderEnabled; }
    int areaCount() const { return m_areaCount; }
    // Ascending and without repeats, as the owners give them.
    QList<int> staticAreas() const { return m_staticAreas; }
    QHash<int, int> areaIdHash() const { return m_areaIdHash; }

    bool isAllAssigned() const;
    Qt::CheckState allCombinationState() const;
    QVector<AreaSequenceDestination> areaSequence() const;
    void setMaxSequenceCheck(bool active, int max);

    AreaSequenceTableModel *sequenceModel() const;
    AreaSequenceTableDelegate *sequenceDelegate() const;

public slots:
    void setEncoderEnabled(bool enabled);
    void setAreaCount(int count);
    void setStaticAreas(const QList<int> &areas);
    void setAllCombination(Qt::CheckState state);
    void setSelectAll(int row, Qt::CheckState state);
    // Gives the row that shows the source area its destinations; no row, no change.
    void setDestination(int area, const QVector<int> &args);
    // The same for every entry of a sequence at once.
    void setDestinations(const QVector<AreaSequenceDestination> &sequence);

signals:
    void encoderEnabledChanged(bool enabled);
    void areaCountChanged(int count);
    void staticAreasChanged(const QList<int> &areas);
    void allCombinationChanged(Qt::CheckState state);
    void itemActiveStateChanged();
    void areaSequenceChanged();

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void updateAreaIdHash();

    QPointer<AreaSequenceTableModel> m_model;
    QPointer<AreaSequenceTableDelegate> m_delegate;
    bool m_encoderEnabled = false;
    int m_areaCount = 0;
    QList<int> m_staticAreas;
    QHash<int, int> m_areaIdHash;
};

#endif // AREASEQUENCETABLE_H
