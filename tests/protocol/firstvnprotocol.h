#ifndef FIRSTVNPROTOCOL_H
#define FIRSTVNPROTOCOL_H

#include "protocol/safetyprotocol_t05.h"

// Stands for the protocol of the first VN generation until the firmware classes exist: its
// group list, one builder read request per group, and no area or scan decoding. Another pair
// may be given where a test needs that pair's builder (the "ER02" log read).
class FirstVnProtocol : public SafetyProtocol_t05
{
    Q_OBJECT
public:
    explicit FirstVnProtocol(int versionType = 0, SensorModel model = SensorTypeInformation::VN,
                             QObject *parent = nullptr);

    QList<ParamType> parameterGroups() const override;
    void buildReadCommands() override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    QByteArray buildAreaCommands(const RecordJoin &join, SafetyData::SafetySensorSettings *,
                                 const AreaList &) override
    {
        return join({});
    }
    QByteArray buildSettingsImage(const RecordJoin &, const RecordJoin &, int) override
    {
        return QByteArray();
    }
    void applyLaserOffMode() override { }
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &) override
    {
        return SafetyData::SafetyOperatingStatus();
    }
    void parseNanoSegLaserOff(const QByteArray &data) override { nanoSegLaserOffReplies << data; }

    // What reached the display and laser-off decoder.
    QList<QByteArray> nanoSegLaserOffReplies;

public Q_SLOTS:
    void fetchSensorReadData(const QByteArray &) override { }
    void fetchPDData(const QByteArray &) override { }
    void fetchSensorInformationReadData(const QByteArray &) override { }
};

#endif // FIRSTVNPROTOCOL_H
