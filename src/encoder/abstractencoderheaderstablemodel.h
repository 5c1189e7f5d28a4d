#ifndef ABSTRACTENCODERHEADERSTABLEMODEL_H
#define ABSTRACTENCODERHEADERSTABLEMODEL_H

#include "settings/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>

// One band shown as three cells: from, the separator "~" and to. The two layouts place the
// cells in a column or in a row; logical column 0 is from, 1 the separator, 2 to.
class AbstractEncoderHeadersTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum LogicalColumn { FromColumn = 0, SeparatorColumn = 1, ToColumn = 2 };

    explicit AbstractEncoderHeadersTableModel(int descending, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    virtual void setFromSpeed(int speed);
    virtual void setToSpeed(int speed);
    virtual bool isWarning(int logicalColumn) const;
    virtual QColor backgroundColor(int logicalColumn) const;
    virtual int logicalColumn(const QModelIndex &index) const = 0;
    // The model index of a logical column in this layout.
    virtual QModelIndex cellIndex(int logicalColumn) const = 0;

    int fromSpeed() const { return int(m_args.fromSpeed()); }
    int toSpeed() const { return int(m_args.toSpeed()); }
    EncoderSpeedArgs speedArgs() const { return m_args; }
    bool isFromEditable() const { return m_fromEditable; }
    bool isToEditable() const { return m_toEditable; }
    int descending() const { return m_descending; }

    // Flags are stored without a notice; the next change of a bound repaints them.
    void setFromEditable(bool editable) { m_fromEditable = editable; }
    void setToEditable(bool editable) { m_toEditable = editable; }
    void setFromWarning(bool warning) { m_fromWarning = warning; }
    void setToWarning(bool warning) { m_toWarning = warning; }

private:
    EncoderSpeedArgs m_args;
    int m_descending;
    QColor m_disabledColor { QStringLiteral("#C0C0C0") };
    QColor m_warningColor { Qt::red };
    bool m_fromEditable = true;
    bool m_toEditable = true;
    bool m_fromWarning = false;
    bool m_toWarning = false;
};

#endif // ABSTRACTENCODERHEADERSTABLEMODEL_H
