/*
 * Runs the whole adjustment as an outer state machine whose states each run an inner step machine.
 * Entering a state stops and disconnects the step before, connects the new one and starts it; the
 * step's success becomes nextStateSignal and its failure errorSignal, which move the outer machine
 * on. A step's requests leave as signals of this object, and the answers come back through it to
 * the step connected at the time. Later states look up earlier results, such as the saved table,
 * the substrate number and the calculated table, in m_stepMachines.
 */
#include "owr_machine.h"

#include "owr_adjustparameters.h"
#include "owr_dacalculationmachine_no1.h"
#include "owr_dacalculationmachine_no2.h"
#include "owr_dacalculationmachine_no3.h"
#include "owr_dacalculationmachine_no3_rtv.h"
#include "owr_dacalculationmachine_no4.h"
#include "owr_dacalculationmachine_no5.h"
#include "owr_dacheckmachine_no1.h"
#include "owr_dacheckmachine_no2.h"
#include "owr_dacheckmachine_no3.h"
#include "owr_dacheckmachine_no3_rtv.h"
#include "owr_dacheckmachine_no4.h"
#include "owr_dacheckmachine_no5.h"
#include "owr_logsmanager.h"
#include "owr_preparationmachine.h"
#include "owr_returnparametermachine.h"
#include "owr_returnparametermachine_no1.h"
#include "owr_returnparametermachine_no2.h"
#include "owr_returnparametermachine_no3.h"
#include "owr_returnparametermachine_no4.h"
#include "owr_returnparametermachine_no5.h"
#include "owr_rtvqsubstratecheckmachine.h"
#include "owr_rtvsubstratecheckmachine.h"
#include "owr_startcheckmachine.h"
#include "owr_tablerecoverymaschine.h"
#include "owr_tablesavemachine.h"
#include "owr_vnqsubstratecheckmachine.h"
#include "owr_vnsubstratecheckmachine.h"
#include "owr_writecontamitablemachine.h"

#include "settings/masterslavesetting.h"

namespace {
using OwrRoutes = QList<QMetaObject::Connection>;

// One connection of a step, kept so that leaving the step removes exactly its routes.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
void owrRoute(OwrRoutes &routes, Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    // The handle is what stopSteps needs to take the route away again; a route to a lambda has no
    // slot that could be named instead.
    routes << QObject::connect(sender, signal, receiver, slot);
}

// What substrateNumber() answers while no substrate check machine is in its slot.
const int OwrMachineNoSubstrate = 6;

// The routes of the steps that measure: mode changes, channel and DA writes and readings.
template<typename Step, typename ModeSlot>
void owrRouteMeasuring(OwrRoutes &r, OWR_Machine *m, Step *s, ModeSlot settingModeReady,
                       ModeSlot normalModeReady)
{
    using M = OWR_Machine;
    // The first six routes carry the step's requests out, the other five bring the answers in. The
    // two ready slots are parameters because the DA check names them differently from the
    // substrate check and the calculation.
    owrRoute(r, s, &Step::changeSettingModeSignal, m, &M::changeSettingModeSignal);
    owrRoute(r, s, &Step::setContamiChSignal, m, &M::setContamiChSignal);
    owrRoute(r, s, &Step::setContamiDaSignal, m, &M::setContamiDaSignal);
    owrRoute(r, s, &Step::setContamiChDaSignal, m, &M::setContamiChDaSignal);
    owrRoute(r, s, &Step::changeNormalModeSignal, m, &M::changeNormalModeSignal);
    owrRoute(r, s, &Step::getContamiDataSignal, m, &M::getContamiDataSignal);
    owrRoute(r, m, &M::settingModeReadySignal, s, settingModeReady);
    owrRoute(r, m, &M::normalModeReadySignal, s, normalModeReady);
    owrRoute(r, m, &M::configurationWriteDoneSignal, s, &Step::configurationWriteDone);
    owrRoute(r, m, &M::setContamiAveSignal, s, &Step::setContamiAve);
    owrRoute(r, m, &M::failedContamiAveSignal, s, &Step::failedContamiAveSignal);
}

// The start check reads the information, versions, master/slave setting and configurations.
void owrRouteStartCheck(OwrRoutes &r, OWR_Machine *m, OWR_StartCheckMachine *s)
{
    using M = OWR_Machine;
    using C = OWR_StartCheckMachine;
    owrRoute(r, s, &C::getInformationSignal, m, &M::getInformationSignal);
    owrRoute(r, s, &C::getContamiVersionSignal, m, &M::getContamiVersionSignal);
    owrRoute(r, s, &C::getMSSettingSignal, m, &M::getMSSettingSignal);
    owrRoute(r, s, &C::getConfigurationListSignal, m, &M::getConfigurationListSignal);
    owrRoute(r, s, &C::getContamiIncompleteSignal, m, &M::getContamiIncompleteFlagSignal);
    // receiveInformation emits this once the log is open, so the step gets its information only
    // when there is a log to write to.
    owrRoute(r, m, &M::setInformationSignal, s, &C::setInformation);
    owrRoute(r, m, &M::contamiVersionPassSignal, s, &C::setContamiVersionPass);
    owrRoute(r, m, &M::receiveContamiVersionSignal, s, &C::receiveContamiVersionSignal);
    owrRoute(r, m, &M::setMSSettingSignal, s, &C::receiveMSSetting);
    owrRoute(r, m, &M::setConfigurationListSignal, s, &C::setConfigurationList);
    owrRoute(r, m, &M::setConfigurationDataSignal, s, &C::setConfigurationDataSignal);
}

// The preparation enters the setting mode, sets the thresholds and reboots the sensor.
void owrRoutePreparation(OwrRoutes &r, OWR_Machine *m, OWR_PreparationMachine *s)
{
    using M = OWR_Machine;
    using C = OWR_PreparationMachine;
    owrRoute(r, s, &C::changeSettingModeSignal, m, &M::changeSettingModeSignal);
    owrRoute(r, s, &C::getContamiLowSignal, m, &M::getContamiLowSignal);
    owrRoute(r, s, &C::getContamiHighSignal, m, &M::getContamiHighSignal);
    owrRoute(r, s, &C::setContamiIncompleteSignal, m, &M::setContamiIncompleteSignal);
    owrRoute(r, s, &C::setContamiLowThresholdSignal, m, &M::setContamiLowThresholdSignal);
    owrRoute(r, s, &C::setContamiHighThresholdSignal, m, &M::setContamiHighThresholdSignal);
    owrRoute(r, s, &C::setDeveloperModeSignal, m, &M::setDeveloperModeSignal);
    owrRoute(r, s, &C::rebootRequestSignal, m, &M::rebootRequestSignal);
    owrRoute(r, s, &C::getLockoutStateSignal, m, &M::getLockoutStateSignal);
    owrRoute(r, m, &M::settingModeReadySignal, s, &C::changedSettingMode);
    owrRoute(r, m, &M::setConfigurationDataSignal, s, &C::setConfigurationData);
    owrRoute(r, m, &M::configurationWriteDoneSignal, s, &C::configurationWriteDone);
    // Both reboot outcomes are routed; without one of them a step waiting for the reboot would not
    // hear of that outcome.
    owrRoute(r, m, &M::errorRebootedSignal, s, &C::errorRebooted);
    owrRoute(r, m, &M::rebootedSignal, s, &C::rebooted);
    owrRoute(r, m, &M::setLockoutStateSignal, s, &C::setLockoutState);
}

// Writing the table: flash write, checksum and reboot.
void owrRouteTableWrite(OwrRoutes &r, OWR_Machine *m, OWR_WriteContamiTableMachine *s)
{
    using M = OWR_Machine;
    using C = OWR_WriteContamiTableMachine;
    // Two states use this step, the recovery write and the write of the calculated table. Each
    // connects it anew after stopSteps, so an answer does not arrive twice.
    owrRoute(r, s, &C::changeSettingModeSignal, m, &M::changeSettingModeSignal);
    owrRoute(r, s, &C::flashWriteStartSignal, m, &M::flashWriteStartSignal);
    owrRoute(r, s, &C::writeContamiTable, m, &M::writeContamiTable);
    owrRoute(r, s, &C::getContamiTableSignal, m, &M::getContamiTableSignal);
    owrRoute(r, s, &C::rebootRequestSignal, m, &M::rebootRequestSignal);
    owrRoute(r, s, &C::crcCalculation, m, &M::crcCalculation);
    owrRoute(r, m, &M::settingModeReadySignal, s, &C::settingModeReadySignal);
    owrRoute(r, m, &M::flashWriteStartRedadySignal, s, &C::flashWriteStartRedadySignal);
    owrRoute(r, m, &M::correctionWriteDone, s, &C::correctionWriteDone);
    owrRoute(r, m, &M::setContamiTableSignal, s, &C::receiveContamiTable);
    owrRoute(r, m, &M::errorRebootedSignal, s, &C::errorRebooted);
    owrRoute(r, m, &M::rebootedSignal, s, &C::rebooted);
    owrRoute(r, m, &M::crcCalculationDone, s, &C::crcCalculationDone);
}

// Returning the parameters: thresholds, channels and DA values, the table, reconnection.
void owrRouteReturnParameter(OwrRoutes &r, OWR_Machine *m, OWR_AbstractReturnParameterMachine *s)
{
    using M = OWR_Machine;
    using C = OWR_AbstractReturnParameterMachine;
    // Routed through the abstract type, so that one set serves whichever machine chooseStep takes
    // from m_returnParameterMachines. A request added to those machines gets nowhere until it is
    // routed here as well.
    owrRoute(r, s, &C::changeSettingModeSignal, m, &M::changeSettingModeSignal);
    owrRoute(r, s, &C::flashWriteStartSignal, m, &M::flashWriteStartSignal);
    owrRoute(r, s, &C::setContamiLowThresholdSignal, m, &M::setContamiLowThresholdSignal);
    owrRoute(r, s, &C::setContamiHighThresholdSignal, m, &M::setContamiHighThresholdSignal);
    owrRoute(r, s, &C::setContamiChSignal, m, &M::setContamiChSignal);
    owrRoute(r, s, &C::setContamiDaSignal, m, &M::setContamiDaSignal);
    owrRoute(r, s, &C::setContamiChDaSignal, m, &M::setContamiChDaSignal);
    owrRoute(r, s, &C::setContamiAverageCountSignal, m, &M::setContamiAverageCountSignal);
    owrRoute(r, s, &C::setDeveloperModeSignal, m, &M::setDeveloperModeSignal);
    owrRoute(r, s, &C::setContamiIncompleteSignal, m, &M::setContamiIncompleteSignal);
    owrRoute(r, s, &C::crcCalculation, m, &M::crcCalculation);
    owrRoute(r, s, &C::writeContamiTable, m, &M::writeContamiTable);
    owrRoute(r, s, &C::getContamiTableSignal, m, &M::getContamiTableSignal);
    owrRoute(r, s, &C::reConnectSignal, m, &M::reConnectSignal);
    owrRoute(r, s, &C::rebootRequestSignal, m, &M::rebootRequestSignal);
    owrRoute(r, m, &M::settingModeReadySignal, s, &C::changedSettingMode);
    owrRoute(r, m, &M::flashWriteStartRedadySignal, s, &C::flashWriteStartRedadySignal);
    owrRoute(r, m, &M::configurationWriteDoneSignal, s, &C::configurationWriteDone);
    owrRoute(r, m, &M::crcCalculationDone, s, &C::crcCalculationDone);
    owrRoute(r, m, &M::correctionWriteDone, s, &C::correctionWriteDone);
    owrRoute(r, m, &M::setContamiTableSignal, s, &C::receiveContamiTable);
    owrRoute(r, m, &M::reConnectSuccess, s, &C::reConnectSuccess);
    owrRoute(r, m, &M::reConnectFailed, s, &C::reConnectFailed);
    owrRoute(r, m, &M::errorRebootedSignal, s, &C::errorRebooted);
    owrRoute(r, m, &M::rebootedSignal, s, &C::rebooted);
}
} // namespace

// Builds the states first and then the step machines, which are children of this object and live
// as long as it does. The same machines serve every run, so what a run leaves in them is cleared
// by resetRun and not by making new ones.
OWR_Machine::OWR_Machine(QObject *parent) : OWR_AbstractMachine(parent)
{
    using M = OWR_Machine;
    QState *start = addEntryState(&M::entryStartState);
    QState *startCheck = addEntryState(&M::entryStartCheckState);
    QState *incomplete = addEntryState(&M::entryContamiIncompleteCheckState);
    QState *recoveryWrite = addEntryState(&M::entrycheckRecoveryTableWriteState);
    QState *tableSave = addEntryState(&M::entryTableSaveState);
    QState *preparation = addEntryState(&M::entryPreparationState);
    QState *substrate = addEntryState(&M::entrySubstrateCheckState);
    QState *calculation = addEntryState(&M::entryDACalcState);
    QState *tableWrite = addEntryState(&M::entryTableWriteState);
    QState *check = addEntryState(&M::entryContamiCheckState);
    QState *returnParam = addEntryState(&M::entryReturnParamState);
    QState *errorReturn = addEntryState(&M::entryErrorReturnParamState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    // Up to the table save nothing has changed in the sensor: a failure ends the run.
    chainStates({ start, startCheck, incomplete, recoveryWrite, tableSave }, preparation, error);
    // From the preparation on a failure first returns the sensor's parameters.
    const QList<QState *> changing { preparation, substrate, calculation,
                                     tableWrite,  check,     returnParam };
    linkStates(changing, end, errorReturn);
    // Success and failure of the parameter return both lead to the error state: putting the
    // parameters back does not turn a failed run into a good one.
    errorReturn->addTransition(this, &OWR_AbstractMachine::nextStateSignal, error);
    errorReturn->addTransition(this, &OWR_AbstractMachine::errorSignal, error);

    OWR_AdjustParameters::instance()->initialize();

    m_stepMachines.insert(StartCheckStep, new OWR_StartCheckMachine(this));
    m_stepMachines.insert(RecoveryStep, new OWR_TableRecoveryMaschine(this));
    m_stepMachines.insert(TableSaveStep, new OWR_TableSaveMachine(this));
    m_stepMachines.insert(PreparationStep, new OWR_PreparationMachine(this));
    // The null slots are filled during a run, the substrate check by the product type and the
    // other three by the substrate number. A slot still null when its step is due makes startStep
    // report an error.
    m_stepMachines.insert(SubstrateCheckStep, nullptr);
    m_stepMachines.insert(DACalculationStep, nullptr);
    m_stepMachines.insert(TableWriteStep, new OWR_WriteContamiTableMachine(this));
    m_stepMachines.insert(DACheckStep, nullptr);
    m_stepMachines.insert(ReturnStep, nullptr);

    // Keyed by product type, unlike the maps below, whose keys are substrate numbers.
    m_substrateCheckMachines = {
        { OWR_AdjustParameters::VN, new OWR_VNSubstrateCheckMachine(this) },
        { OWR_AdjustParameters::VNQ, new OWR_VNQSubstrateCheckMachine(this) },
        { OWR_AdjustParameters::RTV, new OWR_RTVSubstrateCheckMachine(this) },
        { OWR_AdjustParameters::RTVQ, new OWR_RTVQSubstrateCheckMachine(this) },
    };
    using S = OWR_AbstractSubstrateCheckMachine;
    m_daCalculationMachines = {
        { S::No1, new OWR_DACalculationMachine_No1(this) },
        { S::No2, new OWR_DACalculationMachine_No2(this) },
        { S::No3, new OWR_DACalculationMachine_No3(this) },
        { S::No4, new OWR_DACalculationMachine_No4(this) },
        { S::No3__VN240FPGA211A_RTV, new OWR_DACalculationMachine_No3_RTV(this) },
        { S::No5, new OWR_DACalculationMachine_No5(this) },
    };
    m_daCheckMachines = {
        { S::No1, new OWR_DACheckMachine_No1(this) },
        { S::No2, new OWR_DACheckMachine_No2(this) },
        { S::No3, new OWR_DACheckMachine_No3(this) },
        { S::No4, new OWR_DACheckMachine_No4(this) },
        { S::No3__VN240FPGA211A_RTV, new OWR_DACheckMachine_No3_RTV(this) },
        { S::No5, new OWR_DACheckMachine_No5(this) },
    };
    // Of the maps keyed by substrate this one alone has a NoSelect entry: with that number the
    // calculation and the check find no machine, but the parameters can still be returned after
    // the failure.
    m_returnParameterMachines = {
        { S::No1, new OWR_ReturnParameterMachine_No1(this) },
        { S::No2, new OWR_ReturnParameterMachine_No2(this) },
        { S::No3, new OWR_ReturnParameterMachine_No3(this) },
        { S::No4, new OWR_ReturnParameterMachine_No4(this) },
        { S::No3__VN240FPGA211A_RTV,
          new OWR_ReturnParameterMachine_No3(this, S::No3__VN240FPGA211A_RTV) },
        { S::No5, new OWR_ReturnParameterMachine_No5(this) },
        { S::NoSelect, new OWR_ReturnParameterMachine(this) },
    };
}

// A null slot gives a null cast and so OwrMachineNoSubstrate. chooseStep asks for the number anew
// each time, so the check machine has to keep it unchanged until the run has ended.
int OWR_Machine::substrateNumber() const
{
    const auto *check = qobject_cast<OWR_AbstractSubstrateCheckMachine *>(
        m_stepMachines.value(SubstrateCheckStep));
    return check ? check->substrateNumber() : OwrMachineNoSubstrate;
}

// Joins this object's own messages with those of the machines now in the slots, in the order of
// the map's keys and one below the other, and sets the created files apart by a blank line.
// Messages A and B with a log file give A, B, an empty line and the file list.
QString OWR_Machine::failureMessage() const
{
    QString message = errorMessage();
    for (OWR_AbstractMachine *machine : m_stepMachines) {
        if (!machine || machine->errorMessage().isEmpty())
            continue;
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        message += machine->errorMessage();
    }
    const QString files = OWR_LogsManager::instance()->createdFilesText();
    if (!files.isEmpty())
        message += QStringLiteral("\n\n") + files;
    return message;
}

// The argument is not read: product type and serial number come from OWR_AdjustParameters, which
// has to be filled before this call.
void OWR_Machine::receiveInformation(const QVector<SharpGeneralData> &)
{
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // Chosen as soon as the product type is known, because the substrate state later only looks
    // into the slot.
    if (OWR_AbstractMachine *check = m_substrateCheckMachines.value(parameters->productType()))
        m_stepMachines.insert(SubstrateCheckStep, check);
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->createFileNames(parameters->serialNumber());
    if (logs->openLog()) {
        emit setInformationSignal();
        return;
    }
    appendErrorMessage(tr("Failed to create log file."));
    // problem() is empty when openLog had no path to open; the general message then stands alone.
    if (!logs->problem().isEmpty())
        appendErrorMessage(logs->problem());
    // Takes the outer machine out of the start check state; entryErrorState then stops the step,
    // which has not received its information.
    emit errorSignal();
}

// The text joins this object's own messages, so failureMessage puts it before those of the steps.
// Where errorSignal leads depends on the state: up to the table save to the error state, from the
// preparation on to the return of the parameters.
void OWR_Machine::receiveErrorInformation(const QString &errMsg)
{
    appendErrorMessage(errMsg);
    emit errorSignal();
}

// The relayed signal reaches a step only while the start check is connected, as no other step has
// a route for it.
void OWR_Machine::receiveContamiVersion(const QByteArray &data)
{
    log(QStringLiteral("OWR_Machine : receiveContamiVersion"));
    emit receiveContamiVersionSignal(data);
}

// tr() on a variable finds only texts that were collected for translation, so callers mark theirs
// with QT_TR_NOOP.
void OWR_Machine::progress(const char *text)
{
    emit stateUpdate(tr(text));
}

// Cuts the routes before stopping the machines, so that nothing a machine emits while it stops can
// move the outer machine or send out a request. It knows only the machines in the slots and must
// therefore run before chooseStep replaces one, or the replaced machine would not be stopped.
void OWR_Machine::stopSteps()
{
    for (const QMetaObject::Connection &route : qAsConst(m_stepConnections))
        disconnect(route);
    m_stepConnections.clear();
    for (OWR_AbstractMachine *machine : qAsConst(m_stepMachines)) {
        if (machine)
            machine->stop();
    }
}

// Covers the choice maps as well as the slots, because a machine used in an earlier run can be
// chosen again; one that is in both is reset twice. Without the clearing, failureMessage would
// bring up texts of the run before.
void OWR_Machine::resetRun()
{
    clearErrorMessage();
    for (const QMap<int, OWR_AbstractMachine *> *machines :
         { &m_stepMachines, &m_substrateCheckMachines, &m_daCalculationMachines, &m_daCheckMachines,
           &m_returnParameterMachines }) {
        for (OWR_AbstractMachine *machine : *machines) {
            if (!machine)
                continue;
            machine->initializeParameter();
            machine->clearErrorMessage();
        }
    }
}

// Fills a slot by the substrate number and connects the machine in it. Callers must not call
// connectStep for the same key as well, or each signal would be delivered twice.
bool OWR_Machine::chooseStep(int key, const QMap<int, OWR_AbstractMachine *> &machines)
{
    // Emptied first: when the number has no machine, the slot must not keep that of an earlier
    // run. startStep then finds null and reports the error.
    m_stepMachines.insert(key, nullptr);
    OWR_AbstractMachine *machine = machines.value(substrateNumber());
    if (!machine)
        return false;
    m_stepMachines.insert(key, machine);
    connectStep(key);
    return true;
}

// Belongs at the end of an entry function, since the step may send requests as soon as it runs and
// needs its routes and inputs by then. For a null slot errorSignal is emitted here, as there is no
// step whose failure could cause it.
void OWR_Machine::startStep(int key)
{
    OWR_AbstractMachine *machine = m_stepMachines.value(key);
    if (!machine) {
        emit errorSignal();
        return;
    }
    machine->start();
}

// The table as the save step got it before the calculation. entryDACalcState starts from it, and
// entryErrorReturnParamState has it written back.
QVector<int> OWR_Machine::savedTable() const
{
    const auto *save = qobject_cast<OWR_TableSaveMachine *>(m_stepMachines.value(TableSaveStep));
    return save ? save->contamiTable() : QVector<int>();
}

// Adds the routes of one step and leaves older ones in place, so stopSteps has to come first.
// Several steps listen to the same answers, setContamiTableSignal for example, and with two of
// them connected both would take an answer meant for one.
void OWR_Machine::connectStep(int key)
{
    using M = OWR_Machine;
    OwrRoutes &r = m_stepConnections;
    OWR_AbstractMachine *step = m_stepMachines.value(key);
    if (!step)
        return;
    owrRoute(r, step, &OWR_AbstractMachine::successSignal, this, &M::nextStateSignal);
    // failureSignal is overloaded: qOverload<>() picks the form without arguments, not the one
    // with title and text that entryErrorState emits.
    owrRoute(r, step, qOverload<>(&OWR_AbstractMachine::failureSignal), this, &M::errorSignal);
    // Failures reach the step only once it runs: one that reaches it before belongs to the
    // step that failed just before, told again on a second road (a lost link the sensor and
    // the main window both report).
    owrRoute(r, this, &M::commandRetryCountError, step, [step] {
        if (step->isRunning())
            step->commandRetryCountError();
    });
    owrRoute(r, this, &M::forceDisconnectedError, step, [step] {
        if (step->isRunning())
            step->forceDisconnectedError();
    });
    // With step as the context object the route ends when the step is destroyed, so the captured
    // pointer is not used after that.
    owrRoute(r, this, &M::configurationWriteFailedSignal, step,
             [step](const SharpGeneralData &data, const QString &title, RunEndCause::Cause cause) {
                 if (step->isRunning())
                     step->configurationWriteFailed(data, title, cause);
             });

    // The slot knows only the abstract type, so the actual class decides which requests and
    // answers are added. A class that matches no branch keeps just the common routes above, and
    // its own requests go nowhere.
    if (auto *s = qobject_cast<OWR_StartCheckMachine *>(step)) {
        owrRouteStartCheck(r, this, s);
    } else if (auto *s = qobject_cast<OWR_TableRecoveryMaschine *>(step)) {
        using C = OWR_TableRecoveryMaschine;
        // The recovery and the save step send different requests, but both get their answer as
        // setContamiTableSignal.
        owrRoute(r, s, &C::getContamiBackupTableSignal, this, &M::getContamiBackupTableSignal);
        owrRoute(r, this, &M::setContamiTableSignal, s, &C::receiveContamiTable);
    } else if (auto *s = qobject_cast<OWR_TableSaveMachine *>(step)) {
        using C = OWR_TableSaveMachine;
        owrRoute(r, s, &C::getContamiTableSignal, this, &M::getContamiTableSignal);
        owrRoute(r, this, &M::setContamiTableSignal, s, &C::receiveContamiTable);
    } else if (auto *s = qobject_cast<OWR_PreparationMachine *>(step)) {
        owrRoutePreparation(r, this, s);
    } else if (auto *s = qobject_cast<OWR_AbstractSubstrateCheckMachine *>(step)) {
        using C = OWR_AbstractSubstrateCheckMachine;
        owrRouteMeasuring(r, this, s, &C::changedSettingMode, &C::changedNormalMode);
    } else if (auto *s = qobject_cast<OWR_AbstractDACalculationMachine *>(step)) {
        using C = OWR_AbstractDACalculationMachine;
        owrRouteMeasuring(r, this, s, &C::changedSettingMode, &C::changedNormalMode);
        owrRoute(r, s, &C::getContamiTableSignal, this, &M::getContamiTableSignal);
        owrRoute(r, this, &M::setContamiTableSignal, s, &C::receiveContamiTable);
    } else if (auto *s = qobject_cast<OWR_WriteContamiTableMachine *>(step)) {
        owrRouteTableWrite(r, this, s);
    } else if (auto *s = qobject_cast<OWR_AbstractDACheckMachine *>(step)) {
        using C = OWR_AbstractDACheckMachine;
        owrRouteMeasuring(r, this, s, &C::settingModeReadySignal, &C::normalModeReadySignal);
    } else if (auto *s = qobject_cast<OWR_AbstractReturnParameterMachine *>(step)) {
        owrRouteReturnParameter(r, this, s);
    }
}

// The clearing happens at the start of a run and not at its end, so the messages of a finished run
// stay readable until the next one begins.
void OWR_Machine::entryStartState()
{
    log(QStringLiteral("OWR_Machine::entryStartState"));
    progress(QT_TR_NOOP("Preparing adjustment"));
    OWR_AdjustParameters::instance()->initialize();
    resetRun();
    stopSteps();
}

// Stop, connect, start is the pattern of the fixed steps. Connecting after the start could lose a
// request that the step sends at once, and leaving out the stop would keep the earlier step's
// routes in place.
void OWR_Machine::entryStartCheckState()
{
    progress(QT_TR_NOOP("Preparing adjustment"));
    log(QStringLiteral("OWR_Machine::entryStartCheckState"));
    stopSteps();
    connectStep(StartCheckStep);
    startStep(StartCheckStep);
}

// Runs the recovery step and decides nothing itself; the next state asks hasRecoveryTable()
// whether a table is to be written.
void OWR_Machine::entryContamiIncompleteCheckState()
{
    log(QStringLiteral("OWR_Machine::entryContamiIncompleteCheckState"));
    stopSteps();
    connectStep(RecoveryStep);
    startStep(RecoveryStep);
}

void OWR_Machine::entrycheckRecoveryTableWriteState()
{
    log(QStringLiteral("OWR_Machine::entrycheckRecoveryTableWriteState"));
    stopSteps();
    const OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // With nothing to recover no step is started, so the state has to emit nextStateSignal itself;
    // otherwise the success of a step does that.
    if (!parameters->hasRecoveryTable()) {
        emit nextStateSignal();
        return;
    }
    connectStep(TableWriteStep);
    auto *write
        = qobject_cast<OWR_WriteContamiTableMachine *>(m_stepMachines.value(TableWriteStep));
    // Table and reboot type are both set at each use of this machine, because entryTableWriteState
    // uses the same object later in the run and would otherwise inherit the values given here.
    write->setWriteContamiTableValue(parameters->recoveryTable());
    write->setRebootType(RebootType(parameters->recoveryRebootType()));
    progress(QT_TR_NOOP("Updating adjusted parameters in sensor"));
    startStep(TableWriteStep);
}

void OWR_Machine::entryTableSaveState()
{
    log(QStringLiteral("OWR_Machine::entryTableSaveState"));
    progress(QT_TR_NOOP("Checking sensor parameters"));
    stopSteps();
    connectStep(TableSaveStep);
    // The cast is used without a test because the constructor puts this machine into the slot and
    // no later call replaces it. The count has to be set before the start.
    qobject_cast<OWR_TableSaveMachine *>(m_stepMachines.value(TableSaveStep))
        ->setTableEntryCount(m_tableEntryCount);
    startStep(TableSaveStep);
}

// From here on an error leads to entryErrorReturnParamState, which hands over savedTable() to be
// written back. The save step must have finished by now, and the order of the states sees to that.
void OWR_Machine::entryPreparationState()
{
    log(QStringLiteral("OWR_Machine::entryPreparationState"));
    progress(QT_TR_NOOP("Adjustment"));
    stopSteps();
    connectStep(PreparationStep);
    startStep(PreparationStep);
}

// With a null slot connectStep does nothing and startStep emits errorSignal. Otherwise the machine
// run here supplies the number by which the calculation, check and return machines are chosen.
void OWR_Machine::entrySubstrateCheckState()
{
    log(QStringLiteral("OWR_Machine : SubstrateCheckState"));
    progress(QT_TR_NOOP("Adjustment"));
    stopSteps();
    connectStep(SubstrateCheckStep);
    startStep(SubstrateCheckStep);
}

void OWR_Machine::entryDACalcState()
{
    log(QStringLiteral("OWR_Machine::entryDACalcState"));
    progress(QT_TR_NOOP("Adjustment"));
    stopSteps();
    // The table is handed over only when a machine was found, while startStep is called in both
    // cases and turns a null slot into an error.
    if (chooseStep(DACalculationStep, m_daCalculationMachines))
        qobject_cast<OWR_AbstractDACalculationMachine *>(m_stepMachines.value(DACalculationStep))
            ->setContamiTable(savedTable());
    startStep(DACalculationStep);
}

void OWR_Machine::entryTableWriteState()
{
    log(QStringLiteral("OWR_Machine : TableWriteState"));
    stopSteps();
    connectStep(TableWriteStep);
    // The calculation machine is stopped by now but still in its slot, and the new table is read
    // from there. It has to stay there with its result until the check state has read the table as
    // well.
    const auto *calculation
        = qobject_cast<OWR_AbstractDACalculationMachine *>(m_stepMachines.value(DACalculationStep));
    auto *write
        = qobject_cast<OWR_WriteContamiTableMachine *>(m_stepMachines.value(TableWriteStep));
    write->setWriteContamiTableValue(calculation ? calculation->newContamiTable() : QVector<int>());
    write->setRebootType(WithOutReboot);
    progress(QT_TR_NOOP("Updating adjusted parameters in sensor"));
    startStep(TableWriteStep);
}

void OWR_Machine::entryContamiCheckState()
{
    log(QStringLiteral("OWR_Machine : ContamiCheckState"));
    stopSteps();
    if (chooseStep(DACheckStep, m_daCheckMachines)) {
        const auto *calculation = qobject_cast<OWR_AbstractDACalculationMachine *>(
            m_stepMachines.value(DACalculationStep));
        auto *check = qobject_cast<OWR_AbstractDACheckMachine *>(m_stepMachines.value(DACheckStep));
        check->setTableEntryCount(m_tableEntryCount);
        // The check gets the calculated table that was just written, not the saved one. For
        // OWR_DACheckMachine_No1 its size is also the number of passes: sixteen entries make
        // sixteen passes.
        check->setDAValues(calculation ? calculation->newContamiTable() : QVector<int>());
    }
    progress(QT_TR_NOOP("Confirmation"));
    startStep(DACheckStep);
}

// The ending of a good run: unlike entryErrorReturnParamState it hands over no table to write. A
// failure here still leads to that state, which chooses by the same substrate number and starts
// the machine again, this time with the saved table.
void OWR_Machine::entryReturnParamState()
{
    stopSteps();
    log(QStringLiteral("OWR_Machine : ReturnParamState"));
    progress(QT_TR_NOOP("Ending adjustment"));
    if (chooseStep(ReturnStep, m_returnParameterMachines))
        m_stepMachines.value(ReturnStep)->initializeParameter();
    startStep(ReturnStep);
}

void OWR_Machine::entryErrorReturnParamState()
{
    log(QStringLiteral("OWR_Machine::entryErrorReturnParamState"));
    progress(QT_TR_NOOP("Ending adjustment"));
    stopSteps();
    if (!chooseStep(ReturnStep, m_returnParameterMachines)) {
        // Answered here and not left to startStep, because the setup below would otherwise use a
        // null machine.
        emit errorSignal();
        return;
    }
    auto *machine
        = qobject_cast<OWR_AbstractReturnParameterMachine *>(m_stepMachines.value(ReturnStep));
    // The machine may have failed in entryReturnParamState just before, so it is put back to its
    // initial values first; the table is set after that, as the last word before the start.
    machine->initializeParameter();
    const QVector<int> table = savedTable();
    OWR_LogsManager::instance()->writeValue(QStringLiteral("set contamiTable"), table);
    machine->setWriteContamiTable(true);
    machine->setWriteContamiTableValue(table);
    startStep(ReturnStep);
}

void OWR_Machine::entryEndState()
{
    log(QStringLiteral("OWR_Machine::entryEndState"));
    // Done before successSignal, so that a receiver finds no step connected any more.
    stopSteps();
    progress(QT_TR_NOOP("Finished adjustment"));
    emit successSignal();
}

void OWR_Machine::entryErrorState()
{
    log(QStringLiteral("OWR_Machine::entryErrorState"));
    stopSteps();
    // The steps' messages outlast stopSteps and are cleared only by the next resetRun. The text
    // also names the created files, whose paths closeLog() forgets, so the log must not be closed
    // before this point.
    const QString message = failureMessage();
    progress(QT_TR_NOOP("Failed adjustment"));
    emit failureSignal(tr("Error"), message);
}
