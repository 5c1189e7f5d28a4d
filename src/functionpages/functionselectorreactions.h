#ifndef FUNCTIONSELECTORREACTIONS_H
#define FUNCTIONSELECTORREACTIONS_H

#include "catalogue/firmwareprofile.h"
#include "functioncombinationrules.h"
#include "settings/sensingsetting.h"

#include <QObject>

class FunctionPageNavigation;
class FunctionRowColumn;
class FunctionSettingsWriter;
class PluginsManager;
class QWidget;

// What the function page does when the user switches a function on or off or changes a value
// that other functions depend on: it follows the change in the rows and the other pages, keeps
// the functions' combinations valid and marks what needs a review. The selector connects its
// rows and pages to these slots and hands the signals on as its own.
class FunctionSelectorReactions : public QObject
{
    Q_OBJECT
public:
    // The prompts are shown over owner, which also owns the reactions.
    FunctionSelectorReactions(FunctionSettingsWriter &settings, FunctionRowColumn *rows,
                              FunctionPageNavigation &navigation, QWidget *owner);

    void setProfile(const FirmwareProfile &profile) { m_profile = profile; }
    // The catalogue told of the master/slave choices; none by default.
    void setCatalogue(PluginsManager *catalogue) { m_catalogue = catalogue; }
    void setCombinationFlags(const FunctionCombinationRules::Flags &flags) { m_flags = flags; }

public slots:
    void edmSettingChecked(bool on);
    void interlockSettingChecked(bool on);
    void mutingSettingChecked(bool on);
    void showReferenceMonitorCaution(bool on);
    void areaSequenceSettingChecked(bool on);
    void showMasterSlaveCaution(bool on);
    void masterSlaveCheckChanged(bool on);
    void encoderInputSettingChecked(bool on);
    void dualProtectionEnabled(bool on);
    void setSelectorCurrentDevice(int device);
    void slaveOutputsUsed(bool used);
    void changeVNCompatibleMode(bool on);
    void areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type);
    void updateEncoderSequence();
    void updateEncoderCombination();
    void showAuxiliaryOutputWarning();
    // Each step reads the controls anew: a box a step disables is unticked at once and its own
    // handler may change what the next step sees.
    void applyCombinationRules();
    void areaCountEditing(int count);
    void areaCountEditFinished(int count);

signals:
    void selectorActiveAreaChanged(int count);
    void selectorDualProtectEnabled(bool on);
    void selectorAreaSwitchingInputModeChanged(SensingSetting::InputModeType type);
    void updateMutingEnable();
    void selectorInterlock2Enabled(bool on);
    void selectorEdm1Enabled(bool on);
    void selectorEdm2Enabled(bool on);
    void selectorRefMoniEnabled(bool on);
    void selectorAreaSequenceEnabled(bool on);
    void selectorMasterSlaveEnabled(bool on);
    void selectorCurrentDeviceChanged(int device);
    void selectorSlaveOutputUsed(bool used);
    void selectorVNCompatibleModeChanged(bool on);
    void selectorEncInputEnabled(bool on);

private:
    // A slave switches areas as its master does: while the coupling is on, its area input
    // delay is the first. A coupling held off leaves the delay to the sensor.
    void applySlaveAreaInputDelay();
    // Area sequence can be offered only with at least two areas to sequence.
    void offerAreaSequenceFor(const QList<int> &encoderAreas);
    // Whether the rules just applied unticked the function that was being switched on (or
    // ticked it back): its handler then ran again for the state the box holds, and what the
    // first call was about to do with `on` would leave the pages holding the other state.
    bool untickedByTheRules(SelectorFunction function, bool on) const;

    FunctionSettingsWriter &m_settings;
    FunctionRowColumn *m_rows;
    FunctionPageNavigation &m_navigation;
    QWidget *m_owner;
    FirmwareProfile m_profile;
    FunctionCombinationRules::Flags m_flags;
    PluginsManager *m_catalogue = nullptr;
};

#endif // FUNCTIONSELECTORREACTIONS_H
