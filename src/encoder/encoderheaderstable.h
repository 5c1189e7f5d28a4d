#ifndef ENCODERHEADERSTABLE_H
#define ENCODERHEADERSTABLE_H

#include "settings/encoderspeedargs.h"
#include "settings/iencoderspeedrow.h"

#include <QPointer>
#include <QTableView>

class AbstractEncoderHeadersTableModel;
class EncoderHeadersTableDelegate;

// The editor of one band inside a header section: from, "~", to. It is the row the band checkers
// correct; a silent write holds speedChanged back while the view still repaints.
class EncoderHeadersTable : public QTableView, public IEncoderSpeedRow
{
    Q_OBJECT

public:
    // orientation 1 lays the cells out in a column (for a horizontal header), else in a row.
    EncoderHeadersTable(int orientation, int descending, QWidget *parent = nullptr);

    AbstractEncoderHeadersTableModel *headersModel() const;
    EncoderHeadersTableDelegate *headersDelegate() const;
    EncoderSpeedArgs speedArgs() const;
    int orientation() const { return m_orientation; }

    int fromSpeed() const override;
    int toSpeed() const override;
    void setFromSpeed(int speed, bool silent) override;
    void setToSpeed(int speed, bool silent) override;
    void setFromEditable(bool editable) override;
    void setToEditable(bool editable) override;
    void setFromWarning(bool warning) override;
    void setToWarning(bool warning) override;
    void setFromSpeedMin(int min) override;
    void setFromSpeedMax(int max) override;
    void setToSpeedMin(int min) override;
    void setToSpeedMax(int max) override;

signals:
    void speedChanged();

private:
    QPointer<AbstractEncoderHeadersTableModel> m_model;
    QPointer<EncoderHeadersTableDelegate> m_delegate;
    int m_orientation;
};

#endif // ENCODERHEADERSTABLE_H
