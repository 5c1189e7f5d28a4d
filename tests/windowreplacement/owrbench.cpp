/*
 * Runs the window replacement machines against a sensor reached through a SimLink. A machine asks
 * by signal, the product command turns that into a request, and the SafetySensor's signals carry
 * the answer back into the machine's slots; the wire() overloads make these connections for each
 * kind of machine. Reboots and averaged measurements pass through the bench, which runs its own
 * reboot machines and collector and replies with rebooted, errorRebooted, contamiAve or
 * contamiFailed. Call open() first, then wire() and runStep(), since some connections need the
 * current protocol.
 */
#include "owrbench.h"
#include "waituntil.h"

#include "link/sharpprotocol.h"
#include "protocol/safetyprotocol.h"
#include "settings/masterslavesetting.h"
#include "windowreplacement/owr_abstractdacalculationmachine.h"
#include "windowreplacement/owr_abstractdacheckmachine.h"
#include "windowreplacement/owr_abstractreturnparametermachine.h"
#include "windowreplacement/owr_abstractsubstratecheckmachine.h"
#include "windowreplacement/owr_adjustparameters.h"
#include "windowreplacement/owr_contamidatamachine.h"
#include "windowreplacement/owr_preparationmachine.h"
#include "windowreplacement/owr_rebootmachine.h"
#include "windowreplacement/owr_rtvprodutcommand.h"
#include "windowreplacement/owr_rtvqprodutcommand.h"
#include "windowreplacement/owr_startcheckmachine.h"
#include "windowreplacement/owr_tablerecoverymaschine.h"
#include "windowreplacement/owr_tablesavemachine.h"
#include "windowreplacement/owr_vnqprodutcommand.h"
#include "windowreplacement/owr_withoutrebootmachine.h"
#include "windowreplacement/owr_writecontamitablemachine.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Both ends of the link draw on one record: version and model configure the SafetySensor, product
// and firmware fill the fixture. Keeping them together stops the two sides from describing
// different products.
struct BenchProduct
{
    int version;
    SensorTypeInformation::SensorModel model;
    const char *product;
    const char *firmware;
};

BenchProduct benchProduct(int productType)
{
    using S = SensorTypeInformation;
    switch (productType) {
    case 1:
        return { 5, S::VNQ, "ZEB-05VNQ", "01.04.03" };
    case 2:
        return { 1, S::RTV, "ZEB-05RTV", "01.00.02" };
    case 3:
        return { 1, S::RTVQ, "ZEB-05RTVQ", "01.00.02" };
    // Product type 0 lands here. Use 0 itself for this product, because listedValues compares with
    // that number.
    default:
        return { 7, S::VN, "ZEB-05VN", "02.04.03" };
    }
}

// The numbering has to stay in step with benchProduct, or the command would speak for another
// product than the one the fixture and the sensor are set to.
OWR_AbstractProdutCommand *benchCommand(int productType, QObject *parent)
{
    switch (productType) {
    case 1:
        return new OWR_VNQProdutCommand(parent);
    case 2:
        return new OWR_RTVProdutCommand(parent);
    case 3:
        return new OWR_RTVQProdutCommand(parent);
    default:
        return new OWR_VNProdutCommand(parent);
    }
}

// Completes a fixture for the product and returns the copy. The product name is always replaced,
// while firmware and values are filled in only where the caller left them alone. "Left alone" for
// the firmware means equal to the default, so a fixture that spells out the default value gets the
// product's firmware as well.
SimFixture benchFixture(int productType, SimFixture fixture)
{
    const BenchProduct product = benchProduct(productType);
    fixture.product = product.product;
    // A fixture may name a firmware of the product line of its own.
    if (fixture.firmware == SimFixture().firmware)
        fixture.firmware = product.firmware;
    if (fixture.values.isEmpty())
        fixture.values = OwrBench::listedValues(productType);
    return fixture;
}
} // namespace

// Names the values a product's sensor lists when the fixture brings none. Types 0 and 2 get the
// six reserved names and the others the contami names, with developer_mode added at the end for
// each. That makes 7 entries for types 0 and 2, 6 for type 1, and 12 for type 3: two common ones,
// eight channels, the "all" value and developer_mode.
QList<SimFixture::Value> OwrBench::listedValues(int productType)
{
    QList<QByteArray> names;
    if (productType == 0 || productType == 2) {
        names = { "s_reserved_02", "reserved_1", "reserved_2",
                  "reserved_3",    "reserved_4", "reserved_5" };
    } else {
        names = { "contami_calibration_incomplete", "contami_error_value" };
        if (productType == 1)
            names << "contami_channel_select"
                  << "contami_da_select"
                  << "contami_average_count";
        // The product test sits in the loop condition, so for type 1 the body does not run at all.
        for (int ch = 1; productType == 3 && ch <= 8; ++ch)
            names << "contami_da_value_ch" + QByteArray::number(ch);
        if (productType == 3)
            names << "contami_da_value_all";
    }
    names << "developer_mode";
    QList<SimFixture::Value> values;
    for (const QByteArray &name : names)
        values.append({ name, "H", 4, "0000" });
    return values;
}

// Sets up what lasts as long as the bench: the command, three reboot machines, the collector and
// their links to the sensor. Connections that need the current protocol wait for open(), and those
// of the machine under test for wire().
OwrBench::OwrBench(int productType, SimLink::Kind kind, SimFixture fixture)
    : m_link(kind, benchFixture(productType, fixture)),
      m_sensor(new SafetySensor),
      m_productType(productType),
      m_command(benchCommand(productType, this)),
      m_confirmReboot(new OWR_RebootMachine(this, true)),
      m_notConnectReboot(new OWR_RebootMachine(this, false)),
      m_withOutReboot(new OWR_WithOutRebootMachine(this)),
      m_collector(new OWR_ContamiDataMachine(this))
{
    // No connection has been made yet, so each protocol gets the timeout, whichever of them
    // becomes current later.
    for (SafetyProtocol *protocol : m_sensor->protocols())
        protocol->setReplyTimeout(1000);
    m_sensor->sharpProtocol()->setReplyTimeout(1000);
    m_command->setSensor(m_sensor.data());

    SafetySensor *sensor = m_sensor.data();
    connect(sensor, &SafetySensor::configurationListDone, m_command,
            &OWR_AbstractProdutCommand::setConfigurationList);
    connect(sensor, &SafetySensor::configurationReadDone, m_command,
            &OWR_AbstractProdutCommand::updateConfigurationValue);
    // Information is also read by steps that have nothing to do with a reboot, such as the start
    // check, so only a reboot machine that is running may take it.
    connect(sensor, &SafetySensor::infoReadDone, this,
            [this](const QVector<SharpGeneralData> &infos) {
                for (OWR_AbstractRebootMachine *machine :
                     { rebootMachine(ConfirmReboot), rebootMachine(WithOutReboot),
                       rebootMachine(NotConnectReboot) }) {
                    if (machine->isRunning())
                        machine->infoRead(infos);
                }
            });
    // The command hears of the flash end first and in any case; a reboot machine follows only if
    // it is running.
    connect(sensor, &SafetySensor::flashWriteEnded, this,
            [this](SafetyProtocolCommand::ConfirmStatus status) {
                m_command->closeSensor(status);
                for (OWR_AbstractRebootMachine *machine :
                     { rebootMachine(ConfirmReboot), rebootMachine(WithOutReboot),
                       rebootMachine(NotConnectReboot) }) {
                    if (machine->isRunning())
                        machine->receiveFlashEndCommand(status);
                }
            });
    // Measurement data that arrives outside a collection is dropped here.
    connect(sensor, &SafetySensor::measurementDataReady, this, [this](const SharpGTData &data) {
        if (m_collector->isRunning())
            m_collector->setContamiData(data);
    });
    connect(m_collector, &OWR_ContamiDataMachine::getContamiDataSignal, m_command,
            &OWR_AbstractProdutCommand::getContamiData);
    // The collector is stopped before the result goes out. The receiving machine may ask for the
    // next collection from within the signal, and a stop after the emit would end that new run.
    connect(m_collector, &QStateMachine::finished, this, [this] {
        m_collector->stop();
        emit contamiAve(m_collector->contamiAverageDetail());
    });
    connect(m_collector, &OWR_AbstractMachine::failureSignal, this, [this] {
        m_collector->stop();
        emit contamiFailed();
    });
}

// Begins a collection afresh. The stop comes first because start() has no effect on a
// QStateMachine that is still running, and the type must be set before the start so that the new
// run uses it.
void OwrBench::collect(OWR_ContamiDataMachine::ContamiDataGetType type)
{
    m_collector->stop();
    m_collector->setContamiGetType(type);
    m_collector->start();
}

// Shared wiring for the machines that measure. The two slots for the mode changes are parameters
// because the machines name them differently; the other signals and slots must have the same names
// in each Machine. An averaging request goes to collect() and its answer comes back through the
// bench's contamiAve or contamiFailed.
template<typename Machine, typename ModeSlot>
void OwrBench::wireMeasuring(Machine *machine, ModeSlot settingModeReady, ModeSlot normalModeReady)
{
    using C = OWR_AbstractProdutCommand;
    SafetySensor *sensor = m_sensor.data();
    connect(machine, &Machine::changeSettingModeSignal, m_command, &C::changeSettingMode);
    connect(machine, &Machine::changeNormalModeSignal, m_command, &C::changeNormalMode);
    connect(machine, &Machine::setContamiChSignal, m_command, &C::setContamiCh);
    connect(machine, &Machine::setContamiDaSignal, m_command, &C::setContamiDa);
    connect(machine, &Machine::setContamiChDaSignal, m_command, &C::setContamiChDa);
    connect(machine, &Machine::getContamiDataSignal, this, &OwrBench::collect);
    connect(sensor, &SafetySensor::settingModeReady, machine, settingModeReady);
    connect(sensor, &SafetySensor::normalModeReady, machine, normalModeReady);
    connect(sensor, &SafetySensor::configurationWriteDone, machine,
            &Machine::configurationWriteDone);
    // These two signals belong to the bench, so a result reaches every measuring machine still
    // wired, not just the one that asked.
    connect(this, &OwrBench::contamiAve, machine, &Machine::setContamiAve);
    connect(this, &OwrBench::contamiFailed, machine, &Machine::failedContamiAveSignal);
    connect(sensor, &SafetySensor::retryCountError, machine, &Machine::commandRetryCountError);
}

// Lets go of the sensor while the link and the other members are still alive. Signals it sends
// during its destruction then still find the members that the lambdas use; the command and the
// machines are children of the bench and go later.
OwrBench::~OwrBench()
{
    m_sensor.reset();
}

OWR_AbstractRebootMachine *OwrBench::rebootMachine(RebootType type) const
{
    switch (type) {
    case WithOutReboot:
        return m_withOutReboot;
    case NotConnectReboot:
        return m_notConnectReboot;
    // ConfirmReboot has no case of its own and ends up here.
    default:
        return m_confirmReboot;
    }
}

// Must succeed before a reboot or before wiring a start check machine. The connection below cannot
// move to the constructor, because the current protocol is known only after connectSensor.
bool OwrBench::open()
{
    if (!connectSensor(m_link, *m_sensor, m_productType))
        return false;
    // A flash end the sensor refuses up to the attempt limit is the reboot machine's failure.
    connect(m_sensor->currentProtocol(), &AbstractProtocol::retryCountError, this, [this] {
        for (RebootType type : { ConfirmReboot, WithOutReboot, NotConnectReboot }) {
            // Other requests can run into the attempt limit too, so a reboot machine that is not
            // running must not hear of it.
            if (rebootMachine(type)->isRunning())
                rebootMachine(type)->flashEndError();
        }
    });
    return m_sensor->currentProtocol() != nullptr;
}

// Works on its arguments alone, so a test can also connect a second sensor to a link of its own.
// The link must be open before its connection is handed over, and version and model must be set
// before the current protocol is asked for. False means that the link did not open or that no
// protocol is current afterwards.
bool OwrBench::connectSensor(SimLink &link, SafetySensor &sensor, int productType)
{
    if (!link.open())
        return false;
    const BenchProduct product = benchProduct(productType);
    sensor.setConnection(link.connection());
    sensor.clearProtocolQueues();
    sensor.setVersionType(product.version, product.model);
    sensor.unsetUnsupportConnection();
    return sensor.currentProtocol() != nullptr;
}

// Gives tests the completed fixture that the constructor would use, for links they build
// themselves.
SimFixture OwrBench::productFixture(int productType, const SimFixture &fixture)
{
    return benchFixture(productType, fixture);
}

bool OwrBench::loadConfigurationList()
{
    // The spy exists before the request is sent, so the answer is counted from the start. The
    // command takes its list from the same signal, which is why the list is looked at only after
    // the wait.
    QSignalSpy listed(m_sensor.data(), &SafetySensor::configurationListDone);
    m_command->getConfigurationList();
    return listed.wait(HangGuardMs) && !m_command->configurationList().isEmpty();
}

// Waits until nothing is outstanding on either the safety or the sharp protocol, with events
// handled meanwhile. A missing current protocol counts as idle; false means that the time ran out
// first.
bool OwrBench::settle(int timeoutMs)
{
    return QTest::qWaitFor(
        [this] {
            SafetyProtocol *protocol = m_sensor->currentProtocol();
            return (!protocol || protocol->isIdle()) && m_sensor->sharpProtocol()->isIdle();
        },
        timeoutMs);
}

// Compares only the beginning of each request, so a short start also counts longer commands: "AB"
// matches both "AB1" and "ABC".
int OwrBench::requestCount(const QByteArray &start) const
{
    int count = 0;
    for (const QByteArray &request : requests())
        count += request.startsWith(start) ? 1 : 0;
    return count;
}

// Joins one reboot machine to the command for the length of a single run. The three machines share
// that command, so lasting connections would let a reconnect started for one of them reach the
// others as well. Each call needs its disconnectReboot, or the next run would handle every signal
// twice.
void OwrBench::connectReboot(OWR_AbstractRebootMachine *machine)
{
    using M = OWR_AbstractRebootMachine;
    using C = OWR_AbstractProdutCommand;
    connect(machine, &M::writeConfirmSignal, m_command, &C::writeConfirm);
    connect(machine, &M::writeConfirmWithOutRebootSignal, m_command, &C::writeConfirmWithOutReboot);
    connect(machine, &M::reConnectSignal, m_command, &C::reConnect);
    connect(machine, &M::getInformationSignal, m_command, &C::getInformation);
    connect(m_command, &C::closedSignal, machine, &M::closeSuccess);
    connect(m_command, &C::reConnectSuccess, machine, &M::reConnectSuccess);
    connect(m_command, &C::reConnectFailed, machine, &M::reConnectFaild);
}

// Null for signal and slot cuts everything between the two objects, in both directions. The
// constructor's links from the sensor are not affected, since they run through the bench.
void OwrBench::disconnectReboot(OWR_AbstractRebootMachine *machine)
{
    disconnect(machine, nullptr, m_command, nullptr);
    disconnect(m_command, nullptr, machine, nullptr);
}

// Reboots and waits for the outcome, for tests that start the reboot themselves; rebootSensor is
// the counterpart that does not block. True requires the success signal, since a failure ends the
// wait too. Stopping and disconnecting happen on every outcome, including a timeout, so the
// machine can be used again.
bool OwrBench::runReboot(RebootType type, int timeoutMs)
{
    OWR_AbstractRebootMachine *machine = rebootMachine(type);
    connectReboot(machine);
    QSignalSpy succeeded(machine, &OWR_AbstractMachine::successSignal);
    machine->start();
    const bool ended = runUntilEnded(machine, timeoutMs);
    machine->stop();
    disconnectReboot(machine);
    return ended && !succeeded.isEmpty();
}

// Wire a machine only once: Qt keeps duplicate connections, and a second call would deliver each
// answer twice. The parameters go into the shared OWR_AdjustParameters instance before the machine
// starts, and open() must have succeeded because two connections use the current protocol.
void OwrBench::wire(OWR_StartCheckMachine *machine)
{
    using M = OWR_StartCheckMachine;
    using C = OWR_AbstractProdutCommand;
    OWR_AdjustParameters::instance()->setTableEntryCount(m_command->tableEntryCount());
    OWR_AdjustParameters::instance()->setMSSettingSupported(m_command->isMSSettingSupported());
    connect(machine, &M::getInformationSignal, m_command, &C::getInformation);
    connect(machine, &M::getContamiVersionSignal, m_command, &C::getContamiVersion);
    connect(machine, &M::getMSSettingSignal, m_command, &C::getMSSetting);
    connect(machine, &M::getConfigurationListSignal, m_command, &C::getConfigurationList);
    connect(machine, &M::getContamiIncompleteSignal, m_command, &C::getContamiIncompleteFlag);
    connect(m_sensor.data(), &SafetySensor::infoReadDone, machine,
            [machine](const QVector<SharpGeneralData> &infos) {
                // A reboot reads the same information, and outside the check it must not overwrite
                // the shared parameters.
                if (!machine->isRunning())
                    return;
                // setInformation() on the machine takes no argument, so the data has to be in the
                // shared instance before the call.
                OWR_AdjustParameters::instance()->setInformation(infos);
                machine->setInformation();
            });
    connect(m_sensor.data(), &SafetySensor::contamiVersionReady, machine,
            &M::receiveContamiVersionSignal);
    connect(m_sensor->currentProtocol(), &AbstractProtocol::errorDetected, machine,
            [this, machine](const QString &header, const ReceivedEventArgs &reply,
                            const QByteArray &status) {
                // The order counts: the command must take in the error reply before it is asked
                // whether that was a version error. Such an error lets the version step pass
                // instead of ending the check.
                if (m_command->commandError(header, reply, status)
                    && m_command->isContamiVersionError())
                    machine->setContamiVersionPass();
            });
    connect(m_sensor->currentProtocol(), &SafetyProtocol::masterSlaveReady, machine,
            &M::receiveMSSetting);
    connect(m_sensor.data(), &SafetySensor::configurationListDone, machine,
            &M::setConfigurationList);
    connect(m_sensor.data(), &SafetySensor::configurationReadDone, machine,
            &M::setConfigurationDataSignal);
    connect(m_sensor.data(), &SafetySensor::retryCountError, machine,
            &OWR_AbstractMachine::commandRetryCountError);
}

// The backup table and the table itself both arrive through collectionDataReady. A recovery
// machine and a save machine wired together would therefore both hear each table.
void OwrBench::wire(OWR_TableRecoveryMaschine *machine)
{
    OWR_AdjustParameters::instance()->setTableEntryCount(m_command->tableEntryCount());
    connect(machine, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal, m_command,
            &OWR_AbstractProdutCommand::getContamiBackupTable);
    connect(m_sensor.data(), &SafetySensor::collectionDataReady, machine,
            &OWR_TableRecoveryMaschine::receiveContamiTable);
    connect(m_sensor.data(), &SafetySensor::retryCountError, machine,
            &OWR_AbstractMachine::commandRetryCountError);
}

void OwrBench::wire(OWR_TableSaveMachine *machine)
{
    // This machine gets the entry count directly, unlike the recovery machine, which is served
    // through the shared parameters.
    machine->setTableEntryCount(m_command->tableEntryCount());
    connect(machine, &OWR_TableSaveMachine::getContamiTableSignal, m_command,
            &OWR_AbstractProdutCommand::getContamiTable);
    connect(m_sensor.data(), &SafetySensor::collectionDataReady, machine,
            &OWR_TableSaveMachine::receiveContamiTable);
    connect(m_sensor.data(), &SafetySensor::retryCountError, machine,
            &OWR_AbstractMachine::commandRetryCountError);
}

// Runs a wired machine to its end and tells whether it succeeded; failure and timeout both give
// false.
bool OwrBench::runStep(OWR_AbstractMachine *machine, int timeoutMs)
{
    QSignalSpy succeeded(machine, &OWR_AbstractMachine::successSignal);
    // QStateMachine only queues its start, so the connections made in runUntilEnded are in place
    // before the first state is entered.
    machine->start();
    const bool ended = runUntilEnded(machine, timeoutMs);
    machine->stop();
    return ended && !succeeded.isEmpty();
}

bool OwrBench::runUntilEnded(OWR_AbstractMachine *machine, int timeoutMs)
{
    // An event loop of its own rather than a polling wait: every reply is handled the moment
    // it arrives, so long exchanges take no pauses between the requests.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // Tells the two ways out of the loop apart: the machine's signals set it, while the timer just
    // quits and leaves it false.
    bool ended = false;
    auto end = [&] {
        ended = true;
        loop.quit();
    };
    // With the loop as context the connections end together with it, so the lambda cannot run
    // later on locals that no longer exist.
    connect(machine, &OWR_AbstractMachine::successSignal, &loop, end);
    connect(machine, &OWR_AbstractMachine::failureSignal, &loop, end);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(timeoutMs);
    loop.exec();
    return ended;
}

// Answers a reboot request from a machine in the middle of its run. It returns at once, and the
// outcome follows as rebooted or errorRebooted, so the asking machine goes on handling events.
void OwrBench::rebootSensor(RebootType type)
{
    OWR_AbstractRebootMachine *machine = rebootMachine(type);
    // Clears all three machines, the chosen one included. An unfinished earlier run would
    // otherwise leave its lambdas connected, and one reboot would be reported twice.
    for (RebootType other : { ConfirmReboot, WithOutReboot, NotConnectReboot }) {
        rebootMachine(other)->stop();
        disconnectReboot(rebootMachine(other));
        disconnect(rebootMachine(other), &QStateMachine::finished, this, nullptr);
        disconnect(rebootMachine(other), &OWR_AbstractMachine::failureSignal, this, nullptr);
    }
    connectReboot(machine);
    connect(machine, &OWR_AbstractMachine::failureSignal, this, [this, machine] {
        // Removes the handler for the other outcome, so a machine that finishes after its failure
        // does not report a successful reboot too.
        disconnect(machine, &QStateMachine::finished, this, nullptr);
        disconnectReboot(machine);
        // The emit stands last because the receiver may request another reboot straight away. That
        // enters rebootSensor again from inside this lambda, and a disconnect after the emit would
        // cut the wiring of the new run.
        emit errorRebooted();
    });
    connect(machine, &QStateMachine::finished, this, [this, machine] {
        disconnect(machine, &OWR_AbstractMachine::failureSignal, this, nullptr);
        disconnectReboot(machine);
        emit rebooted();
    });
    machine->start();
}

// Shared wiring for machines that ask for a reboot in mid-run; the request carries the RebootType
// that picks the machine. Like the averaging results, the two outcomes are signals of the bench
// and reach all machines wired this way. The retry limit is connected here as well, so the wire()
// overloads that call this must not connect it again.
template<typename Machine> void OwrBench::wireRebooting(Machine *machine)
{
    connect(machine, &Machine::rebootRequestSignal, this, &OwrBench::rebootSensor);
    connect(this, &OwrBench::rebooted, machine, &Machine::rebooted);
    connect(this, &OwrBench::errorRebooted, machine, &Machine::errorRebooted);
    connect(m_sensor.data(), &SafetySensor::retryCountError, machine,
            &Machine::commandRetryCountError);
}

void OwrBench::wire(OWR_PreparationMachine *machine)
{
    using M = OWR_PreparationMachine;
    using C = OWR_AbstractProdutCommand;
    SafetySensor *sensor = m_sensor.data();
    connect(machine, &M::changeSettingModeSignal, m_command, &C::changeSettingMode);
    connect(machine, &M::getContamiLowSignal, m_command, &C::getContamiLowThreshold);
    connect(machine, &M::getContamiHighSignal, m_command, &C::getContamiHighThreshold);
    connect(machine, &M::setContamiIncompleteSignal, m_command, &C::setContamiIncomplete);
    connect(machine, &M::setContamiLowThresholdSignal, m_command, &C::setContamiLowThreshold);
    connect(machine, &M::setContamiHighThresholdSignal, m_command, &C::setContamiHighThreshold);
    connect(machine, &M::setDeveloperModeSignal, m_command, &C::setDeveloperMode);
    connect(machine, &M::getLockoutStateSignal, m_command, &C::getLockoutState);
    connect(sensor, &SafetySensor::settingModeReady, machine, &M::changedSettingMode);
    connect(sensor, &SafetySensor::configurationReadDone, machine, &M::setConfigurationData);
    connect(sensor, &SafetySensor::configurationWriteDone, machine, &M::configurationWriteDone);
    // The lockout state has no signal of its own: it comes inside the log data of a single
    // measurement, so the lambda picks out that one part.
    connect(sensor, &SafetySensor::measurmentSingleShotReady, machine,
            [machine](const SafetyLogData &log) {
                machine->setLockoutState(log.status.lockoutStatus());
            });
    wireRebooting(machine);
}

// Covers writing the table and reading it back. Start of writing, table data, checksum and table
// reading each have an answering sensor signal below; without one of these the machine would wait
// for its answer until the step times out.
void OwrBench::wire(OWR_WriteContamiTableMachine *machine)
{
    using M = OWR_WriteContamiTableMachine;
    using C = OWR_AbstractProdutCommand;
    SafetySensor *sensor = m_sensor.data();
    connect(machine, &M::changeSettingModeSignal, m_command, &C::changeSettingMode);
    connect(machine, &M::flashWriteStartSignal, m_command, &C::writeStart);
    connect(machine, &M::writeContamiTable, m_command, &C::writeContamiTable);
    connect(machine, &M::crcCalculation, m_command, &C::crcCalculation);
    connect(machine, &M::getContamiTableSignal, m_command, &C::getContamiTable);
    connect(sensor, &SafetySensor::settingModeReady, machine, &M::settingModeReadySignal);
    connect(sensor, &SafetySensor::flashWriteStarted, machine, &M::flashWriteStartRedadySignal);
    connect(sensor, &SafetySensor::correctionDataWriteDone, machine, &M::correctionWriteDone);
    connect(sensor, &SafetySensor::crcCalculationDone, machine, &M::crcCalculationDone);
    connect(sensor, &SafetySensor::collectionDataReady, machine, &M::receiveContamiTable);
    wireRebooting(machine);
}

// Accepts the abstract base, so the one overload serves the machines derived from it. It combines
// the requests of several steps: writing tables, thresholds, channel and DA values, and
// reconnecting.
void OwrBench::wire(OWR_AbstractReturnParameterMachine *machine)
{
    using M = OWR_AbstractReturnParameterMachine;
    using C = OWR_AbstractProdutCommand;
    SafetySensor *sensor = m_sensor.data();
    connect(machine, &M::reConnectSignal, m_command, &C::reConnect);
    connect(machine, &M::changeSettingModeSignal, m_command, &C::changeSettingMode);
    connect(machine, &M::flashWriteStartSignal, m_command, &C::writeStart);
    connect(machine, &M::writeContamiTable, m_command, &C::writeContamiTable);
    connect(machine, &M::getContamiTableSignal, m_command, &C::getContamiTable);
    connect(machine, &M::setContamiLowThresholdSignal, m_command, &C::setContamiLowThreshold);
    connect(machine, &M::setContamiHighThresholdSignal, m_command, &C::setContamiHighThreshold);
    connect(machine, &M::setContamiChSignal, m_command, &C::setContamiCh);
    connect(machine, &M::setContamiDaSignal, m_command, &C::setContamiDa);
    connect(machine, &M::setContamiChDaSignal, m_command, &C::setContamiChDa);
    connect(machine, &M::setContamiAverageCountSignal, m_command, &C::setContamiAverageCount);
    connect(machine, &M::setDeveloperModeSignal, m_command, &C::setDeveloperMode);
    connect(machine, &M::setContamiIncompleteSignal, m_command, &C::setContamiIncomplete);
    connect(machine, &M::crcCalculation, m_command, &C::crcCalculation);
    // These stay in place while a reboot machine is joined to the same command, so this machine
    // also hears the reconnects that a reboot brings about.
    connect(m_command, &C::reConnectSuccess, machine, &M::reConnectSuccess);
    connect(m_command, &C::reConnectFailed, machine, &M::reConnectFailed);
    connect(sensor, &SafetySensor::settingModeReady, machine, &M::changedSettingMode);
    connect(sensor, &SafetySensor::flashWriteStarted, machine, &M::flashWriteStartRedadySignal);
    connect(sensor, &SafetySensor::configurationWriteDone, machine, &M::configurationWriteDone);
    connect(sensor, &SafetySensor::correctionDataWriteDone, machine, &M::correctionWriteDone);
    connect(sensor, &SafetySensor::crcCalculationDone, machine, &M::crcCalculationDone);
    connect(sensor, &SafetySensor::collectionDataReady, machine, &M::receiveContamiTable);
    wireRebooting(machine);
}

void OwrBench::wire(OWR_AbstractSubstrateCheckMachine *machine)
{
    using M = OWR_AbstractSubstrateCheckMachine;
    // Machine is deduced as the abstract base, so the signals and slots named in wireMeasuring
    // have to be declared there and not only in a derived class.
    wireMeasuring(machine, &M::changedSettingMode, &M::changedNormalMode);
}

void OwrBench::wire(OWR_AbstractDACalculationMachine *machine)
{
    using M = OWR_AbstractDACalculationMachine;
    wireMeasuring(machine, &M::changedSettingMode, &M::changedNormalMode);
}

void OwrBench::wire(OWR_AbstractDACheckMachine *machine)
{
    using M = OWR_AbstractDACheckMachine;
    // The slots for the mode changes have other names in this class, which is why wireMeasuring
    // takes them as arguments.
    wireMeasuring(machine, &M::settingModeReadySignal, &M::normalModeReadySignal);
}
