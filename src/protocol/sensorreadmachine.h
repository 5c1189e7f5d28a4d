#ifndef SENSORREADMACHINE_H
#define SENSORREADMACHINE_H

#include "catalogue/firmwareprofile.h"
#include "protocol/commands/replyblocktypes.h"
#include "protocol/commands/zonedataargs.h"
#include "settings/referencemonitorsetting.h"
#include "settings/sensortypeinformation.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

#include <optional>

class AreaObject;
class AreaSequenceSetting;
class AuxiliarySetting;
class EDMSetting;
class EncoderInputSetting;
class GeneralSetting;
class IPAddressSetting;
class InterlockSetting;
class LaserOffModeSetting;
class MasterSlaveSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class SafetyProtocol;
class SensingSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// Reads a whole configuration from the connected sensor: every setting group, then every
// area. The protocol queues the requests of each batch and decodes the replies; the machine
// moves on when a batch is answered, collects the decoded setting objects into its own
// settings and ends in Finished or, when the link gives up, in Failed. A run stopped before
// its end is cleaned up as Failed is.
class SensorReadMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(int versionType READ versionType WRITE setVersionType)
public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SensorReadMachine(QObject *parent = nullptr);
    ~SensorReadMachine() override;

    // Binds the machine to its protocol for good and builds the states; call once.
    void setProtocol(SafetyProtocol *protocol);
    SafetyProtocol *protocol() const { return m_protocol; }
    // The areas the read fills, carried for the sensor object.
    void setAreas(const AreaList &areas) { m_areas = areas; }
    AreaList areas() const { return m_areas; }
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    int versionType() const { return m_versionType; }
    int model() const { return m_model; }
    void setVersionType(int versionType) { m_versionType = versionType; }
    void setVersionType(int versionType, SensorTypeInformation::SensorModel sensorModel);
    // True only once the last run reached Finished.
    bool isSucceeded() const { return m_succeeded; }

    // The catalogue's pause before each request over TCP and its choice to compute the
    // configuration IDs from the replies, for the machine's pair; set here, they replace the
    // catalogue's values.
    void setReadIntervalWaitTime(int ms) { m_readInterval = ms; }
    void setReCalculationConfigurationId(bool recalculate) { m_recalculate = recalculate; }
    int readIntervalWaitTime() const;
    bool isReCalculationConfigurationId() const;
    FirmwareProfile profile() const;

public Q_SLOTS:
    void setGeneral(GeneralSetting *data);
    void setSensing(SensingSetting *data);
    void setAuxiliarySettings(AuxiliarySetting *data);
    // Firmwares that send the sequence in parts of 32 areas complete it with the part from 96.
    void setAreaSequence(AreaSequenceSetting *data, FromAreaType type);
    void setAreaSequence(AreaSequenceSetting *data) { setAreaSequence(data, 0); }
    void setEdm(const QList<EDMSetting *> &data);
    void setInterlock(const QList<InterlockSetting *> &data);
    void setUdpComm(UdpCommunicationSetting *data);
    void setReferenceMonitor(ReferenceMonitorSetting *data);
    void setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    void setMuting(const QList<MutingSetting *> &data);
    void setMasterSlave(MasterSlaveSetting *data);
    void setEncoderInput(EncoderInputSetting *data);
    // Only the last extended encoder part (33) carries the whole setting.
    void setExtendedEncoderInput(EncoderInputSetting *data, EncoderParameterType type);
    void setConfigrationId(GeneralSetting *data);
    void setAddress(IPAddressSetting *data);
    void set7SegDisplay(NanoSegDisplaySetting *data);
    void setLaserOffMode(LaserOffModeSetting *data);
    void setAuxiliaryOutput(SensingSetting *data);

Q_SIGNALS:
    void zoneReadUpdate(ZoneDataArgs args);
    void zoneReadsQueued(int count);

private Q_SLOTS:
    void parameterInitialized();
    void settingReadEntered();
    void allAreasReadEntered();
    void sensorReadFinished();
    void sensorReadError();

private:
    void takeReadCorrections(int group);
    void buildStates();
    // The protocol's decoded groups reach the machine only between a start and its end.
    void connectProtocol();
    void disconnectProtocol();
    // Pause back to 0, replies no longer kept: after Finished, Failed or a stop.
    void releaseProtocol();

    QPointer<SafetyProtocol> m_protocol;
    QVector<QMetaObject::Connection> m_protocolLinks;
    // Made when the machine is bound to its protocol.
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    AreaList m_areas;
    int m_versionType = -1;
    int m_model = -1;
    bool m_succeeded = false;
    std::optional<int> m_readInterval;
    std::optional<bool> m_recalculate;
};

#endif // SENSORREADMACHINE_H
