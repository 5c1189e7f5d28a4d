#ifndef AREASEQUENCETABLEMODEL_H
#define AREASEQUENCETABLEMODEL_H

#include "settings/areasequencedestination.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPair>
#include <QVector>

// One row per source area, with the areas that may follow it. The rows follow the ascending
// values of the row-to-area map; a new map discards every destination.
class AreaSequenceTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(
        QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
public:
    enum Column { SelectAllColumn = 0, DestinationColumn = 1, ConfirmColumn = 2, ColumnCount = 3 };
    Q_ENUM(Column)

    explicit AreaSequenceTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QColor disabledColor() const { return m_disabledColor; }
    QHash<int, int> areaIdHash() const { return m_areaIdHash; }
    QVector<AreaSequenceDestination> areaSequence() const { return m_rows; }

    Qt::CheckState selectAllState(int row) const;
    // Check active, a limit below the row count and the row's "Select all" ticked: the limit
    // cannot hold for this row, so its destinations are not edited one by one.
    bool isDestinationLocked(int row) const;
    Qt::CheckState allCombinationState() const;
    bool isAllAssigned() const;

    void setMaxSequenceCheck(bool active, int max);
    bool isCheckActive() const { return m_checkActive; }
    int maxSequenceCount() const { return m_maxSequenceCount; }

public slots:
    void setDisabledColor(const QColor &color);
    void setSelectAll(int row, Qt::CheckState state);
    void setSelectAlls(Qt::CheckState state);
    void setDestination(int row, const QVector<int> &destination);
    // Gives each row listed its destinations, telling the views once: a whole sequence loads
    // in time in proportion to its rows.
    void setDestinations(const QVector<QPair<int, QVector<int>>> &rows);
    void setAreaIdHash(const QHash<int, int> &hash);

signals:
    void disabledColorChanged(const QColor &color);
    void itemActiveStateChanged();

private:
    bool isValidRow(int row) const { return row >= 0 && row < m_rows.size(); }
    bool isValidIndex(const QModelIndex &index) const;
    // Assigns every other area or none, without telling the views.
    void assignAll(int row, Qt::CheckState state);
    void emitRowChanged(int row);

    QVector<AreaSequenceDestination> m_rows;
    QHash<int, int> m_areaIdHash;
    QColor m_disabledColor;
    bool m_checkActive = false;
    int m_maxSequenceCount = 0;
};

#endif // AREASEQUENCETABLEMODEL_H
