#ifndef SAFETYVEXPROTOCOL_T05_VER1_3_X_H
#define SAFETYVEXPROTOCOL_T05_VER1_3_X_H

#include "safetyvexprotocol_t05_ver1_2_x.h"

// VNQ firmware 1.3.x: scans are asked for with "PD00", whose status of 132 characters adds
// the output and input states, the encoder values and the contamination levels.
class SafetyVexProtocol_t05_Ver1_3_X : public SafetyVexProtocol_t05_Ver1_2_X
{
    Q_OBJECT
public:
    explicit SafetyVexProtocol_t05_Ver1_3_X(QObject *parent = nullptr)
        : SafetyVexProtocol_t05_Ver1_3_X(4, SensorTypeInformation::VNQ, parent)
    { }

    SafetyData::SafetyOperatingStatus parseStatusMap(const QByteArray &data) override;

    // Bit lists of 4 hexadecimal digits, bit 0 first: six outputs, twelve inputs and the
    // stability of the twelve inputs.
    static void parseOutputSignalStates(QByteArray &rest,
                                        SafetyData::SafetyOperatingStatus &status);
    static void parseInputSignalStates(QByteArray &rest, SafetyData::SafetyOperatingStatus &status);
    static void parseInputSignalStability(QByteArray &rest,
                                          SafetyData::SafetyOperatingStatus &status);

protected:
    SafetyVexProtocol_t05_Ver1_3_X(int versionType, SensorModel model, QObject *parent)
        : SafetyVexProtocol_t05_Ver1_2_X(versionType, model, parent)
    { }
};

#endif // SAFETYVEXPROTOCOL_T05_VER1_3_X_H
