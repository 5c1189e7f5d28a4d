/*
 * Declares the delegate that supplies the speed table's editors and holds the numeric limits they
 * obey. Limits are kept per row, apart from the model's values, so setRowCount has to follow each
 * change in the number of rows. A row's limits take effect when its next editor is created.
 */
#ifndef ENCODERSPEEDTABLEDELEGATE_H
#define ENCODERSPEEDTABLEDELEGATE_H

#include "encoderareaitemdelegate.h"
#include "speedminmax.h"

#include <QStringList>

// Editors of the speed table: spin boxes limited per row for the bounds, an area picker for the
// area.
class EncoderSpeedTableDelegate : public EncoderAreaItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)

public:
    explicit EncoderSpeedTableDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    int areaCount() const { return m_areaCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    // In each row's pair, first limits the from speed and second the to speed.
    SpeedRowLimits speedArgs() const { return m_rowLimits; }
    // Editor ranges of one row; a row without limits answers the full range.
    SpeedMinMax fromSpeedRange(int row) const;
    SpeedMinMax toSpeedRange(int row) const;

signals:
    void areaCountChanged(int areaCount);
    void minSpeedChanged(int minSpeed);
    void maxSpeedChanged(int maxSpeed);
    // Sent while the picker is still open, before setModelData runs; it carries the 0-based area
    // but no row.
    void areaComboChanged(int index);

public slots:
    void setSpeedArgs(SpeedRowLimits limits);
    void setSpeedRange(int min, int max);
    void setRowCount(int count);
    void setAreaCount(int count);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setFromSpeedMin(int row, int min);
    void setFromSpeedMax(int row, int max);
    void setFromSpeedRange(int row, int min, int max);
    void setToSpeedMin(int row, int min);
    void setToSpeedMax(int row, int max);
    void setToSpeedRange(int row, int min, int max);
    void setAreaComments(QStringList comments);

private:
    // The stored limits decide which rows exist here, not the model.
    bool isRow(int row) const { return row >= 0 && row < m_rowLimits.size(); }

    int m_areaCount = 0;
    // The full range: the starting limits of added rows and the answer for rows without limits.
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    SpeedRowLimits m_rowLimits;
    QStringList m_areaComments;
};

#endif // ENCODERSPEEDTABLEDELEGATE_H
