#ifndef SAFETYPROTOCOL_T05_VER2_1_X_H
#define SAFETYPROTOCOL_T05_VER2_1_X_H

#include "safetyprotocol_t05_v02.h"

// VN firmware 2.1.x: the status adds the contamination warning and the extended functions
// carry the reference response time. The base of the 2.2.x and 2.3.x classes.
class SafetyProtocol_t05_Ver2_1_X : public SafetyProtocol_t05_v02
{
    Q_OBJECT
public:
    explicit SafetyProtocol_t05_Ver2_1_X(QObject *parent = nullptr);

    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    void parseNanoSegLaserOff(const QByteArray &data) override;
    QByteArray versionCode() const override;

    // One character into "ContaminationWarningStatus".
    static void parseContaminationWarning(QByteArray &rest,
                                          SafetyData::SafetyOperatingStatus &status);

protected:
    SafetyProtocol_t05_Ver2_1_X(int versionType, SensorModel model, QObject *parent);

    SafetyData::SafetyOperatingStatus parseStatusVer21(QByteArray &rest);
};

#endif // SAFETYPROTOCOL_T05_VER2_1_X_H
