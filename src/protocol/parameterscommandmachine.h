#ifndef PARAMETERSCOMMANDMACHINE_H
#define PARAMETERSCOMMANDMACHINE_H

#include "commandstatemachine.h"
#include "safetyprotocol.h"

#include <QPointer>

#include <memory>

class SingleCommandMachine;

// Writes the parameter groups of the protocol's firmware one after the other, each written and
// read back by a single command machine; the encoder groups the configuration does not use are
// passed over. One state per group, in the order of the protocol's list.
class ParametersCommandMachine : public CommandStateMachine
{
    Q_OBJECT
public:
    using ParamType = SafetyProtocol::ParamType;
    using AreaList = SafetyProtocol::AreaList;

    explicit ParametersCommandMachine(QObject *parent = nullptr);
    ~ParametersCommandMachine() override;

    // Binds the machine to a protocol (not owned) and builds one state per group of its list.
    void setProtocol(SafetyProtocol *protocol);
    // Not owned; the machine's own object stands in until one is given.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreas(const AreaList &areas) { m_areas = areas; }
    int versionType() const { return m_versionType; }
    SafetyProtocol::SensorModel model() const { return m_model; }
    SingleCommandMachine *singleCommandMachine() const { return m_single.get(); }
    void halt() override;

    // Whether a write of the configuration leaves a group out: the VNQ encoder tables of the
    // layout not in use, and the RTVQ encoder tables while the encoder input is off or of the
    // other layout. A sensor written keeps what it holds in those groups.
    static bool isSkipped(SafetyProtocol::SensorModel model, ParamType group,
                          SafetyData::SafetySensorSettings *settings);

Q_SIGNALS:
    void succeeded();
    void failed();
    void cancelled();
    void parameterCountUpdated(int max, int value);
    void jumpToErrorState();

private Q_SLOTS:
    void enterSensingState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();

private:
    void buildStates(const QList<ParamType> &groups);
    // A group the firmware's parameter list holds but neither reads nor writes: the low-cost
    // lines' IP address, which they have no Ethernet for. Written with the value the
    // configuration holds, it would put the default address over the one the sensor keeps,
    // which nothing read. A group the list does not hold is written, and fails where it cannot.
    bool isNotExchanged(ParamType group) const;
    void writeParameter(ParamType group);

    QPointer<SafetyProtocol> m_protocol;
    int m_versionType = -1;
    SafetyProtocol::SensorModel m_model = SensorTypeInformation::UnknownModel;
    std::unique_ptr<SingleCommandMachine> m_single;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    AreaList m_areas;
    QList<ParamType> m_groups;
    int m_max = 0;
    int m_count = 0;
};

#endif // PARAMETERSCOMMANDMACHINE_H
