#ifndef MODESELECTION_H
#define MODESELECTION_H

#include <QWidget>

class QButtonGroup;
class QPushButton;

// The row of four exclusive, checkable buttons with which the user switches the main window
// between its work modes. It only reports the choice; the window decides what a mode does.
class ModeSelection : public QWidget
{
    Q_OBJECT
public:
    enum SelectMode { EDITION = 0, MONITORING = 1, REPORT = 2, DIAGNOSTIC = 3 };
    Q_ENUM(SelectMode)

    explicit ModeSelection(QWidget *parent = nullptr);

    bool isConfigurationChecked() const;
    bool isMonitorChecked() const;
    bool isReportChecked() const;
    bool isDiagnosticChecked() const;
    // With silent true only this button's own signal is blocked: the button the exclusive
    // group unchecks still reports its toggle.
    void setConfigurationChecked(bool checked, bool silent);
    void setMonitorChecked(bool checked, bool silent);
    void setReportChecked(bool checked, bool silent);
    void setDiagnosticChecked(bool checked, bool silent);

    QPushButton *button(SelectMode mode) const;

    // Disables the Configuration button because the connected sensor takes no settings over
    // its network link, and says so on the button; any later setConfigurationEnabled ends it.
    void refuseConfigurationOverNetwork();
    bool isConfigurationRefusedOverNetwork() const { return m_configurationRefusedOverNetwork; }

public Q_SLOTS:
    void setConfigurationEnabled(bool enabled);
    void setMonitorEnabled(bool enabled);
    void setReportEnabled(bool enabled);
    void setDiagnosticEnabled(bool enabled);
    void setDiagnosticVisible(bool flag);

Q_SIGNALS:
    void editionToggled(bool toggled);
    void monitorToggled(bool toggled);
    void reportToggled(bool toggled);
    void diagnosticToggled(bool toggled);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showConfigurationRefusal();
    static void setButtonChecked(QPushButton *button, bool checked, bool silent);

    QButtonGroup *m_group;
    QPushButton *m_buttons[4];
    bool m_configurationRefusedOverNetwork = false;
};

#endif // MODESELECTION_H
