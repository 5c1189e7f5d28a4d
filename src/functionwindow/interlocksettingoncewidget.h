/*
 * Declares the editor for one protection, built to be driven by an owning page. The owner passes
 * the catalogue object and the settings in, reads the getters back when it saves, and listens to
 * the signals to keep several protections consistent. The catalogue control is created late, so
 * the members that use it must cope with its absence.
 */
#ifndef INTERLOCKSETTINGONCEWIDGET_H
#define INTERLOCKSETTINGONCEWIDGET_H

#include "settingfields/isensorsettingwidget.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class WidgetManager;

// The interlock of one protection: its start/restart mode from the catalogue, its restart
// delay and, for the first two protections, whether the reset signal comes from the hardware
// input. The interlock tab reads its values; its own save writes nothing.
class InterlockSettingOnceWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    // The index counts from 0; it selects the configuration entry and appears in the title as
    // index + 1.
    explicit InterlockSettingOnceWidget(int index, QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *) override { }
    // Takes the "interlock" object.
    void applyDefinition(const QJsonObject &interlock) override;

    int index() const { return m_index; }
    // Also true when the group is not checkable.
    bool isInterlockChecked() const;
    bool isInterlockCheckable() const;
    // Is 0 while no catalogue control exists.
    int startRestartMode() const;
    int delayIndex() const;
    bool isHardwareInputChecked() const;

signals:
    // Sent for ticks set by code as well as by the user.
    void interlockEnabled(bool checked);
    void restartChanged(int index);
    void delayChanged(int index);
    void languageChanged(QString language);
    void hardwareInputChanged(bool checked);

public slots:
    void setInterlockCheckable(bool isCheckableEnable);
    // Ignored while the group is not checkable.
    void setInterlockChecked(bool checked);
    // Passing false also removes the tick.
    void setHwInputCheckEnable(bool isEnable);
    void setHWInputCheck(bool checked);
    void setStartRestartMode(int index);
    void setDelay(int index);
    void setLanguage(QString language);
    void setCommErrRestartMode(int value);
    void setCommunicationErrorVisible1(bool visible);
    void setCommunicationErrorVisible2(bool visible);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setDelayBlockSignals(bool blocked);
    void setGroupBlockChecked(bool checked);
    void setRestartManager(WidgetManager *widget);

private:
    void retranslate();
    void refreshTitle();
    void setCommunicationErrorVisible(bool visible);

    const int m_index;
    QGroupBox *m_group = nullptr;
    QWidget *m_hardwareInputWidget = nullptr;
    QLabel *m_hardwareInputLabel = nullptr;
    QCheckBox *m_hardwareInputCheckBox = nullptr;
    QWidget *m_startRestartWidget = nullptr;
    QLabel *m_startRestartLabel = nullptr;
    QLabel *m_delayLabel = nullptr;
    QComboBox *m_delayComboBox = nullptr;
    QGroupBox *m_commErrorGroup = nullptr;
    // Null until applyDefinition meets a model with a known widget type.
    WidgetManager *m_restartManager = nullptr;
    // Holds the selected delay only while changeEvent refills the list.
    int m_savedDelayIndex = 0;
};

#endif // INTERLOCKSETTINGONCEWIDGET_H
