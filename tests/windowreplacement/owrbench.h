#ifndef OWRBENCH_H
#define OWRBENCH_H

#include "simlink.h"

#include "protocol/safetysensor.h"
#include "windowreplacement/owr_abstractrebootmachine.h"
#include "windowreplacement/owr_contamidatamachine.h"
#include "windowreplacement/owr_contamidetail.h"

#include <QList>
#include <QObject>
#include <QScopedPointer>

class OWR_AbstractMachine;
class OWR_AbstractProdutCommand;
class OWR_StartCheckMachine;
class OWR_TableRecoveryMaschine;
class OWR_TableSaveMachine;
class OWR_PreparationMachine;
class OWR_WriteContamiTableMachine;
class OWR_AbstractReturnParameterMachine;
class OWR_AbstractSubstrateCheckMachine;
class OWR_AbstractDACalculationMachine;
class OWR_AbstractDACheckMachine;
class OWR_RebootMachine;
class OWR_WithOutRebootMachine;

// A sensor object linked to a simulated sensor of one window-replacement product type, with
// that type's product command, the three reboot machines and the contamination collector
// wired to it the way the replacement dialog wires them: requests go from a machine through
// the product command to the sensor, answers come back as the sensor's signals. The
// simulated sensor lists the product's contamination values and developer_mode.
class OwrBench : public QObject
{
    Q_OBJECT
public:
    // productType as the window replacement numbers products (0 VN, 1 VNQ, 2 RTV, 3 RTVQ).
    OwrBench(int productType, SimLink::Kind kind, SimFixture fixture = SimFixture::withDefaults());
    ~OwrBench() override;

    // The values the simulated sensor lists for a product type, each with a 4-digit width.
    static QList<SimFixture::Value> listedValues(int productType);

    // Opens the link and selects the product's protocol; false with the reason in failure().
    bool open();
    // The same for any sensor object: opens (or opens again) the link and hands it over.
    static bool connectSensor(SimLink &link, SafetySensor &sensor, int productType);
    // The fixture with the product's identity and "#" values.
    static SimFixture productFixture(int productType, const SimFixture &fixture);
    QString failure() const { return m_link.failure(); }
    // Reads the sensor's value list into the product command.
    bool loadConfigurationList();
    // Waits until both protocols have nothing queued or awaited.
    bool settle(int timeoutMs = 10000);

    SafetySensor &sensor() { return *m_sensor; }
    SimSensor *sim() const { return m_link.sensor(); }
    SimLink &link() { return m_link; }
    OWR_AbstractProdutCommand *command() const { return m_command; }
    OWR_ContamiDataMachine *collector() const { return m_collector; }
    OWR_AbstractRebootMachine *rebootMachine(RebootType type) const;
    QList<QByteArray> requests() const { return m_link.sensor()->requests(); }
    int requestCount(const QByteArray &start) const;

    // Runs the reboot machine of the type to its end; true when it succeeded.
    bool runReboot(RebootType type, int timeoutMs = 10000);

    // The routes between a step machine, the product command and the sensor's answers, as the
    // procedure machine and the dialog make them. The run parameters learn the product's table
    // length and master/slave capability first, as the dialog tells them.
    void wire(OWR_StartCheckMachine *machine);
    void wire(OWR_TableRecoveryMaschine *machine);
    void wire(OWR_TableSaveMachine *machine);
    // These steps end flash writes: their reboot requests run the bench's reboot machines,
    // whose outcome comes back as rebooted() or errorRebooted().
    void wire(OWR_PreparationMachine *machine);
    void wire(OWR_WriteContamiTableMachine *machine);
    void wire(OWR_AbstractReturnParameterMachine *machine);
    // These measure: their reading requests run the bench's contamination collector, whose
    // result comes back as contamiAve() or contamiFailed().
    void wire(OWR_AbstractSubstrateCheckMachine *machine);
    void wire(OWR_AbstractDACalculationMachine *machine);
    void wire(OWR_AbstractDACheckMachine *machine);
    // Runs a wired step to its end; true when it succeeded.
    bool runStep(OWR_AbstractMachine *machine, int timeoutMs = 10000);
    // Runs events until the started machine succeeds or fails; false after the time-out.
    static bool runUntilEnded(OWR_AbstractMachine *machine, int timeoutMs);

public Q_SLOTS:
    // Starts the reboot machine of the type, as the dialog does on a step's request.
    void rebootSensor(RebootType type);
    // Starts the contamination collector for one reading of the type.
    void collect(OWR_ContamiDataMachine::ContamiDataGetType type);

Q_SIGNALS:
    void rebooted();
    void errorRebooted();
    void contamiAve(const OWR_ContamiDetail &detail);
    void contamiFailed();

private:
    // The requests every measuring step makes and the answers it waits for.
    template<typename Machine> void wireRebooting(Machine *machine);
    template<typename Machine, typename ModeSlot>
    void wireMeasuring(Machine *machine, ModeSlot settingModeReady, ModeSlot normalModeReady);
    void connectReboot(OWR_AbstractRebootMachine *machine);
    void disconnectReboot(OWR_AbstractRebootMachine *machine);

    SimLink m_link;
    QScopedPointer<SafetySensor> m_sensor;
    int m_productType;
    OWR_AbstractProdutCommand *m_command;
    OWR_RebootMachine *m_confirmReboot;
    OWR_RebootMachine *m_notConnectReboot;
    OWR_WithOutRebootMachine *m_withOutReboot;
    OWR_ContamiDataMachine *m_collector;
};

#endif // OWRBENCH_H
