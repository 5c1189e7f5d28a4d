#ifndef FIRSTVNPROTOCOL_H
#define FIRSTVNPROTOCOL_H

#include "protocol/safetyprotocol_t05.h"

// Stands for the protocol of the first VN generation until the firmware classes exist: its
// group list, one builder read request per group and the scan status of that generation.
// Another pair may be given where a test needs that pair's builder (the "ER02" log read).
class FirstVnProtocol : public SafetyProtocol_t05
{
    Q_OBJECT
public:
    explicit FirstVnProtocol(int versionType = 0, SensorModel model = SensorTypeInformation::VN,
                             QObject *parent = nullptr);

    QList<ParamType> parameterGroups() const override;
    bool buildReadCommands() override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    QByteArray buildSettingsImage(const RecordJoin &, const RecordJoin &, bool) override
    {
        return QByteArray();
    }
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    void parseNanoSegLaserOff(const QByteArray &data) override { nanoSegLaserOffReplies << data; }

    // What reached the display and laser-off decoder.
    QList<QByteArray> nanoSegLaserOffReplies;
};

#endif // FIRSTVNPROTOCOL_H
