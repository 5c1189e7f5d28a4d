#ifndef SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H
#define SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H

#include "safetyprotocolcommand_t05_ver2_3_x.h"

// Judge of VN 2.4: 128 areas (split project texts, area sequence and encoder tables),
// auxiliary outputs, configuration ID, and protection and warning records at a resolution
// the area header names.
class SafetyProtocolCommand_t05_Ver2_4_X : public SafetyProtocolCommand_t05_Ver2_3_X
{
    Q_OBJECT
public:
    explicit SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent = nullptr);

    static const ReplyJudgeTable &generationTable();
    ReceivedEventArgs readBackRequest(const ReceivedEventArgs &request) const override;

    // Steps of a zone at the resolution digit of its header: 1081, 541 or 271; 0 for any
    // other character.
    static int resolutionSteps(char digit);

protected:
    // Zone header: zone (1), area (2), resolution digit (1).
    static constexpr int ZoneHeader = 4;

    const ReplyJudgeTable &table() const override { return generationTable(); }
    bool parseZoneRecord(const ReceivedEventArgs &reply, RegionDataArgs &record) override;
    bool zoneWriteLayout(const ReceivedEventArgs &reply, int &headerLength,
                         int &dataLength) const override;
};

#endif // SAFETYPROTOCOLCOMMAND_T05_VER2_4_X_H
