#ifndef SAFETYPROTOCOL_T05_V02_H
#define SAFETYPROTOCOL_T05_V02_H

#include "safetyprotocol_t05.h"

// The VN protocol of firmware v02 and the base of every later VN generation: the extended
// functions (7-segment display, laser-off mode, scan skip counts) join the groups, and the
// status grows by a time stamp and the laser-off state.
class SafetyProtocol_t05_v02 : public SafetyProtocol_t05
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_v02(QObject *parent = nullptr);

    bool buildReadCommands() override;
    QList<ParamType> parameterGroups() const override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    void parseNanoSegLaserOff(const QByteArray &data) override;
    // The version record of settings images; none before 2.2.
    virtual QByteArray versionCodeForFiles() const;

    // One character into "LaserOffStatus".
    static void parseLaserOffStatus(QByteArray &rest, SafetyData::SafetyOperatingStatus &status);

protected:
    SafetyProtocol_t05_v02(int versionType, SensorModel model, QObject *parent);

    SafetyData::SafetyOperatingStatus parseStatusVer02(QByteArray &rest);
    // The extended-function reply: display and laser-off flags, laser-off area, the scan skip
    // counts of areaCount areas and, when the generation has it, the reference response time.
    void decodeExtendedFunctions(const QByteArray &data, int areaCount, bool responseTime);
};

#endif // SAFETYPROTOCOL_T05_V02_H
