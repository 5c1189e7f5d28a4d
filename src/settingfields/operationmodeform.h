#ifndef OPERATIONMODEFORM_H
#define OPERATIONMODEFORM_H

#include <QGroupBox>

class PageFieldTable;
class QLabel;
class QRadioButton;

// The "Operation mode" group: protection with two warning outputs, or two protections. The
// function selector's sensing page and the function setting window's operation mode tab both
// show it; what differs between them is one Host row.
class OperationModeForm : public QGroupBox
{
    Q_OBJECT
public:
    struct Host
    {
        // The page warns that a master and its slaves must share the mode.
        bool masterSlaveWarning;
    };
    static const Host FunctionPageHost;
    static const Host SettingWindowHost;

    explicit OperationModeForm(const Host &host, QWidget *parent = nullptr);

    // Adds the mode to a page's table.
    void addFields(PageFieldTable &table);

    bool isDualProtection() const;
    // Checks the button of the mode; the buttons announce it unless blockSignals.
    void setDualProtection(bool dualProtection, bool blockSignals = false);
    // A disabled dual protection falls back to the warning outputs first.
    void setDualProtectionEnabled(bool enabled);
    void setMasterSlaveWarningShown(bool shown);

signals:
    void dualProtectToggled(bool checked);
    void warningOutputToggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QRadioButton *m_warningOutput = nullptr;
    QRadioButton *m_dualProtectOutput = nullptr;
    QLabel *m_masterSlaveWarning = nullptr;
};

#endif // OPERATIONMODEFORM_H
