#ifndef SENSOREDITIONWIDGET_H
#define SENSOREDITIONWIDGET_H

#include "catalogue/firmwareprofile.h"
#include "edition/editionpages.h"
#include "edition/editionstate.h"
#include "edition/statetype.h"
#include "protocol/ksensor.h"
#include "protocol/safetylogdata.h"
#include "protocol/sdcardsettings.h"
#include "settings/sensortypeinformation.h"

#include "areas/areaobject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AreaPageLimits;
class AreaTableModel;
class SensorDefaultMachine;
class SensorEditionMachine;
class SensorRebootMachine;
class FunctionSettingWindow;
class QAction;
class GeneralSetting;
class PluginsManager;
class SafetySensor;
class EditionCollector;
class EditionStepGuard;
class EditionSteps;
class EditionTransmission;
class UserEditWatch;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration mode page: the step bar over the stack of the general page, the function
// page, the area edition page, the confirmation page and the transmission page; the page's own
// configuration; the function setting window for the pairs whose catalogue asks for it; and the
// edition, default and reboot machines that act on the sensor. Every operation the main window
// drives is virtual so that tests of the main window can record the calls. The page's parts
// (the steps, the transmission, the collection, the checks) are given the pages they work on
// and the page's state, and reach the page only through their signals and the callbacks it
// hands them.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT
public:
    enum ConfigurationType {
        General = EditionStep::General,
        Function = EditionStep::Function,
        EditArea = EditionStep::EditArea,
        Detailed = EditionStep::Detailed,
        Confirm = EditionStep::Confirm,
        Transmit = EditionStep::Transmit
    };
    Q_DECLARE_FLAGS(ConfigurationTypes, ConfigurationType)
    Q_FLAG(ConfigurationTypes)

    // A page for the pair of `profile`; `catalogue`, when given, is told the master/slave
    // choices its response times depend on.
    SensorEditionWidget(const FirmwareProfile &profile, PluginsManager *catalogue,
                        QWidget *parent = nullptr);
    // The older call shape: the catalogue's current pair, no catalogue told.
    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    // The area page's Undo, Redo, Copy, Cut, Paste, Delete and Delete All actions, with a
    // separator (an action whose isSeparator is true) after Redo and after Paste.
    virtual QList<QAction *> editActions() const { return m_editActions; }
    // The area page's table, sized for the sensor.
    AreaTableModel *areaTableModel() const;
    AreaEditionWidget *areaPage() const { return m_pages.areas; }
    FunctionSelector *functionSelector() const { return m_pages.functions; }
    ConfirmWidget *confirmPage() const { return m_pages.confirm; }

    virtual void setSensor(SafetySensor *sensor);
    virtual void setProfile(const FirmwareProfile &profile);
    virtual void setVersionType(int version, SensorTypeInformation::SensorModel model);
    virtual void updateSensorSettingsModel(const QJsonObject &model);
    // Whether a model's configuration uses the function setting window, and so opens on the
    // Area step and its plot.
    static bool usesFunctionWindow(const QJsonObject &model);
    virtual void updateConfirmSettingsModel(const QJsonArray &model);
    virtual void setVersionInfo(const GeneralSetting &info);
    virtual void closeFunctionSettingWindow();
    // Shows the configuration in the function setting window (made on first use) on a page;
    // -1 for the page it showed last.
    void openFunctionSettingWindow(int page = -1);
    FunctionSettingWindow *functionSettingWindow() const;
    virtual void returnToEdition();
    // Resets the configuration and every editing widget to the default configuration.
    virtual void initSensorSettings();
    // Every area back to an empty one (no zone, no comment), the reference row included, as
    // many as the page shows: what a new configuration or a read starts from. A load: no edit,
    // no undo step.
    virtual void clearAllAreas();
    // Device count back to 1, serial numbers and passwords emptied on the settings-file page;
    // the main window resets them so under the older name.
    virtual void clearFileTransmitInputs();
    void resetTransmitSerialNumbers() { clearFileTransmitInputs(); }
    // The user edited the configuration or the areas since the last resetChangeState (a save,
    // an open, a New): a value typed or chosen in an editing widget, a zone, an area's values,
    // an undo or redo, an import. Loads, reads, defaults, pages built late and what the page
    // stamps itself (the Confirm date, identifiers) are no edits. Writes nothing.
    virtual bool isProjectChanged() const { return m_changed; }
    // What the page holds now is the project as saved, opened or made new.
    virtual void resetChangeState() { setProjectChanged(false); }
    // An edit the page does not see itself: the user chose another version for the project.
    void markEdited() { setProjectChanged(true); }
    virtual void resetArrowSteps();
    virtual void showGeneralEdition(bool blockSignals);
    virtual void setReadFromSensorEnabled(bool enabled);
    // Defaults of every area of the area page.
    virtual void setOnDelay(int value);
    virtual void setOffDelay(int value);
    virtual void setEditMinDetectWidth(int value);
    // Corrects the configuration to what the firmware supports; reports the corrections when
    // asked to (the page is the one shown).
    virtual void checkUnsupportedSettings(bool report);
    // The firmware rules correct the configuration and the areas; what they changed waits for
    // checkUnsupportedSettings.
    void adjustUnsupportedSettings();
    // Reports the corrections waiting, on the General step, and forgets them.
    void checkUnsupportedSettings();
    // Which part of a read a model's pages take first.
    enum class ReadLoadOrder { SettingsFirst, AreasFirst };
    // A read from the sensor: the configuration and its areas (none: the configuration alone).
    // Both are brought into the catalogue's ranges (what the sensor holds suits its firmware,
    // not always the catalogue) before either is loaded, in the order given: the areas the
    // configuration keeps once in range, their zones in range as well, and the comments of the
    // areas it lets go held by `settings`, which its load then takes whole.
    void takeRead(SafetyData::SafetySensorSettings *settings,
                  QVector<QSharedPointer<AreaObject>> areas, ReadLoadOrder order);
    // The unsupported-settings warning for the values the reads since the last one brought
    // into range; nothing when none was.
    void warnReadCorrections();
    // A live scan, for area teaching.
    virtual void measurementReady(const SafetyLogData &log);

    // Sensor session: the edition machine brings the sensor into setting mode (reading the
    // configuration first when asked) and hands both flags back in editionModeMachineFinished.
    virtual void startEditionMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                     SafetyData::SafetySensorSettings *settings, int *previousMode,
                                     bool readFromSensor, bool questionShown);
    virtual bool isEditionMachineRunning() const;
    // The previous-mode code the edition machine keeps.
    virtual int editionMachinePreviousMode() const;
    virtual void stopMachines();
    virtual bool isGeneralEditionActive() const;
    virtual bool isFunctionEditionActive() const;
    virtual bool isAreaEditionActive() const;
    virtual bool isTransmitEditionActive() const;
    bool isAreaEditionPage() const;
    virtual bool isSensorTransmitPage() const;
    // The link was lost while the sensor transmission ran: its running row fails and the user
    // is told that the sensor may hold part of the configuration. False (nothing shown) when
    // no unconfirmed sensor transmission was under way.
    bool tellTransmissionInterrupted();
    TransmitWidget *transmitPage() const { return m_pages.transmit; }
    virtual void setConnectionAvailable(bool available) { Q_UNUSED(available) }
    virtual void setTeachingEnabled(bool enabled);
    // The step bar's connected or disconnected texts.
    virtual void setSensorConnected(bool connected);
    virtual void setArrowTransmitEnabled(bool enabled);
    // Step bar corrections after a refused step.
    void revertToGeneralStep();
    virtual void revertToFunctionStep();
    void revertToAreaStep();
    void revertToConfirmStep();
    virtual void clearMeasurementPlot();
    virtual void cancelReadOperation();
    virtual void cancelDefaultOperation();
    // The areas of a file or a read, reference area first, into the area page, sized to them;
    // an empty list changes nothing.
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // Shows a configuration in the editing widgets (the function setting window or the general
    // and function pages). The page keeps no pointer to it.
    virtual void loadSettings(SafetyData::SafetySensorSettings *settings);
    virtual QVector<QSharedPointer<AreaObject>> allAreas() const;
    // The configuration the editing widgets show, over the configuration loaded last (or the
    // defaults), so that nothing of an earlier one survives and every field the user did not
    // edit keeps its loaded value; the caller's own.
    virtual std::unique_ptr<SafetyData::SafetySensorSettings> collectSettings() const;
    // What the editing widgets gave back right after the last load; the caller's own.
    std::unique_ptr<SafetyData::SafetySensorSettings> shownSettings() const;
    // The area page follows a change in the function setting window (function-window form).
    void changeAreaSettings();
    void changeFunctionSettings();
    // The area limits that depend on the functions: protection range, muting, reference area.
    void updateAreaLimits();
    // The function page's muting state handed to the area page.
    void updateEditMutingEnabled();
    virtual void setSDCardInfo(const SDCardSettings &info);
    virtual void setDate(const QString &date) { Q_UNUSED(date) }
    // Before a save: the area page takes the limits the current functions give its zones
    // (protection range, muting, reference area), so that the saved areas match them.
    virtual void syncAreaPageSettings();

    // The checks before a step or a save; each failing one has shown its own warning. Without a
    // configuration they check the pages, or in the function-window form the collected one.
    virtual bool isUdpSettingInvalid(SafetyData::SafetySensorSettings *settings = nullptr) const;
    virtual bool isAreaSequenceIncomplete(SafetyData::SafetySensorSettings *settings
                                          = nullptr) const;
    virtual bool isEncoderInputIncomplete(SafetyData::SafetySensorSettings *settings
                                          = nullptr) const;
    // Runs the checks that guard entering a step (on the given configuration, or as the
    // checks above choose); a failure has warned and put the step bar back, and the step is
    // not to be entered.
    bool refuseStep(ConfigurationType step, SafetyData::SafetySensorSettings *settings = nullptr);

    // Sensor commands; each ends in sensorRebootFinished or defaultMachineFinished.
    virtual void startRebootMachine();
    virtual void startDefaultMachine(const QByteArray &subHeader);

    ArrowProcessWidget *stepBar() const { return m_pages.stepBar; }
    ConfigurationType editionType() const { return ConfigurationType(m_state.step); }
    // The protection range in millimetres that a minimum detection width index allows.
    static int protectionRangeMm(int minimumDetectionWidthIndex);

    // View preferences kept across runs.
    virtual int zoomLevel() const;
    virtual void setZoomLevel(int level);
    virtual double sensorRotation() const;
    virtual bool isSensorFlipped() const;

public Q_SLOTS:
    virtual void setSensorRotation(double degrees);
    virtual void setSensorFlipped(bool flipped);

Q_SIGNALS:
    void editModeChangeReady(KSensor::ActionMode mode, bool flashIncomplete);
    void editionModeMachineFinished(bool isReading, bool isMonitor);
    void editionReadSettingFinished();
    void areaEditionReady();
    void defaultMachineFinished(bool ok);
    void sensorRebootFinished(bool ok);
    void loginPasswordRequired();
    void readFromSensorTriggered();
    void transmissionStarted();
    void transmissionSucceeded();
    void transmissionFailed();
    void sensorWaitingStarted();
    void sdCardSaveSucceeded();
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes types);
    void sensorRotationChanged(double degrees);
    void sensorFlipped(bool flipped);
    // The project became changed by a user's edit, or unchanged by a save, an open or a New.
    void projectChangeStateChanged(bool changed);

private:
    void setProjectChanged(bool changed);
    // Areas made when the page is sized anew take the defaults given last.
    void applyAreaDefaults();
    void keepLoadedWidth();
    // The areas into the area page and the area sheet; `showMuting` shows the muting switches
    // for the new count before the areas' contents go in (none inside a load, which shows
    // them once whole). False for no areas.
    bool putAllAreas(const QVector<QSharedPointer<AreaObject>> &areas,
                     const std::function<void()> &showMuting);
    // Makes the steps, the transmission and the machine links; their signals become the page's.
    void forwardPartSignals();
    void warnUnsupported(int flags);

    EditionPages m_pages;
    EditionState m_state;
    SensorEditionMachine *m_editionMachine;
    SensorDefaultMachine *m_defaultMachine;
    SensorRebootMachine *m_rebootMachine;
    int m_onDelay = 9;
    int m_offDelay = 5;
    // The detection width the areas take when a sensor or a pair is attached: the program's,
    // or the one last chosen or loaded on the function page.
    int m_minDetectionWidth = 2;
    QList<QAction *> m_editActions;
    // A user's edit since the last resetChangeState.
    bool m_changed = false;
    UserEditWatch *m_userEdits = nullptr;
    int m_unsupportedFlags = 0;
    int m_readFlags = 0;
    PluginsManager *m_catalogue = nullptr;
    std::unique_ptr<AreaPageLimits> m_limits;
    std::unique_ptr<EditionCollector> m_collector;
    std::unique_ptr<EditionStepGuard> m_guard;
    EditionSteps *m_steps = nullptr;
    EditionTransmission *m_transmission = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorEditionWidget::ConfigurationTypes)

#endif // SENSOREDITIONWIDGET_H
