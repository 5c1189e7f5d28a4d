#ifndef INTERLOCKSETTINGWIDGET_H
#define INTERLOCKSETTINGWIDGET_H

#include <QJsonObject>
#include <QMap>
#include <QWidget>

class FirmwareProfile;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class WidgetManager;

// The index of a protection: 0 for protection 1.
using ProtectionType = int;

// The interlock (start/restart) page of the function selector, for up to five protections:
// each protection's group with its start/restart mode and restart delay, the hardware reset
// input of protections 1 and 2 and their restart mode after a master/slave communication
// error. The modes offered come from the catalogue's "interlock" definition; with two or more
// protections at least one interlock stays enabled.
class InterlockSettingWidget : public QWidget
{
    Q_OBJECT
public:
    enum { GroupCount = 5, CommunicationErrorCount = 2 };

    explicit InterlockSettingWidget(QWidget *parent = nullptr);

    bool isChecked(const ProtectionType &type) const;
    bool isOtherInterlockChecked(const ProtectionType &type) const;
    bool isHWInputChecked(const ProtectionType &type) const;
    QComboBox *delayBox(const ProtectionType &type) const;
    QGroupBox *groupBox(const ProtectionType &type) const;
    int startRestartMode(const ProtectionType &type) const;
    bool isCommunicationErrorUsed() const { return m_commErrorUseCount > 0; }
    bool isCommunicationErrorChecked(const ProtectionType &type) const;
    int commErrRestartMode(const ProtectionType &type) const;
    int protectionCount() const { return m_protectionCount; }

    void setCommunicationErrorChecked(const ProtectionType &type, bool checked);
    // The "interlock" member of the profile's setting edition model.
    void applyProfile(const FirmwareProfile &profile);
    void applyDefinition(const QJsonObject &interlock);
    // The definition, then the communication error sections shown as for the master-slave
    // function on or off; the catalogue's script judges them once where it can.
    void applyDefinition(const QJsonObject &interlock, bool masterSlaveUsed);
    void applyCommunicationErrorVisible(bool masterSlaveUsed);

signals:
    void interlockEnabled(ProtectionType type, bool checked);
    void restartChanged(ProtectionType type, int index);
    void delayChanged(ProtectionType type, int index);
    void languageChanged(QString language);
    void hardwareInputChanged(ProtectionType type, bool checked);

public slots:
    void setCheckable(ProtectionType type, bool value);
    void setChecked(bool checked);
    void setChecked(ProtectionType type, bool checked);
    void setHWInputCheck(ProtectionType type, bool checked);
    void setStartRestartMode(ProtectionType type, int index);
    void setDelay(ProtectionType type, int index);
    void setProtectionCount(int count);
    void setLanguage(QString language);
    void initCommErrorRestart1Model(ProtectionType type, QJsonObject param);
    void setCommErrRestartMode(ProtectionType type, int value);
    void setSignalWidgetVisible(bool visible);
    void setCommunicationErrorVisible(ProtectionType type, bool visible);
    void setCommunicationErrorVisible(bool visible);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setDelayBlockSignals(bool blocked);
    void setGroupBlockChecked(ProtectionType type, bool checked);
    void setRestartManager(ProtectionType type, WidgetManager *widget);

private:
    struct Protection
    {
        QGroupBox *group = nullptr;
        QWidget *restartRow = nullptr;
        QLabel *restartLabel = nullptr;
        QLabel *delayLabel = nullptr;
        QComboBox *delay = nullptr;
    };
    struct HardwareInput
    {
        QWidget *row = nullptr;
        QLabel *label = nullptr;
        QCheckBox *check = nullptr;
    };

    void buildForm();
    void retranslate();
    QString groupTitle(ProtectionType type, bool enabled) const;
    void groupToggled(ProtectionType type, bool checked);
    void buildStartRestartSelectors(const QJsonObject &model, int count);
    void buildCommunicationErrorSections(int count);
    static bool isGroupType(ProtectionType type) { return type >= 0 && type < GroupCount; }
    static bool isCommErrorType(ProtectionType type)
    {
        return type >= 0 && type < CommunicationErrorCount;
    }

    Protection m_protections[GroupCount];
    HardwareInput m_hardwareInputs[CommunicationErrorCount];
    int m_protectionCount = -1;
    QMap<ProtectionType, WidgetManager *> m_restartManagers;
    QMap<ProtectionType, QGroupBox *> m_commErrorWidgets;
    QMap<ProtectionType, QWidget *> m_commErrorRestartRows;
    QMap<ProtectionType, QLabel *> m_commErrorRestartLabels;
    QMap<ProtectionType, WidgetManager *> m_commErrRestartManagers;
    QMap<ProtectionType, QWidget *> m_signalWidgets;
    bool m_masterSlaveUsed = false;
    int m_commErrorUseCount = 0;
    QJsonObject m_commErrorModel;
};

#endif // INTERLOCKSETTINGWIDGET_H
