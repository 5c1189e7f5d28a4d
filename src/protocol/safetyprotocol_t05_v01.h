#ifndef SAFETYPROTOCOL_T05_V01_H
#define SAFETYPROTOCOL_T05_V01_H

#include "safetyprotocol_t05.h"

// The VN protocol of the first firmware generation: eleven setting groups, a status of 23
// characters, no extended functions and no version record in its settings images.
class SafetyProtocol_t05_v01 : public SafetyProtocol_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_v01(QObject *parent = nullptr);

    bool buildReadCommands() override;
    QList<ParamType> parameterGroups() const override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // This generation has no extended functions; a reply changes nothing.
    void parseNanoSegLaserOff(const QByteArray &) override { }

protected:
    SafetyProtocol_t05_v01(int versionType, SensorModel model, QObject *parent);
};

#endif // SAFETYPROTOCOL_T05_V01_H
