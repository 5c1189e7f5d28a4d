/*
 * Adapts the inherited generator to the 2.4.x layout, largely through small overrides that supply
 * sub-headers, codes and tails while a payload is put together. Requests enter through
 * writeCommand and readCommand, which choose the builder and give it its part number. The class
 * holds no fields of its own, so the content comes from the settings passed in.
 */
#ifndef SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
#define SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H

#include "safetycommandgenerator_t05_ver2_3_x.h"

// VN firmware 2.4.x: 128 areas. Project texts, area sequence and encoder tables travel in parts
// of at most 4480 data characters, each under its own sub-header; protection and warning zones
// carry a resolution code; auxiliary outputs and the configuration ID are new groups.
class SafetyCommandGenerator_t05_Ver2_4_X : public SafetyCommandGenerator_t05_Ver2_3_X
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent = nullptr);
    // Sets the width of an area sequence row, the limit for its part numbers and the size of the
    // speed tables. The sub-header lists in the source file must cover the same areas.
    int userAreaCount() const override { return WiredRecords::Areas; }

    QByteArray writeCommand(const SensorParamType &group,
                            SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            bool asReadReplies) override;
    QByteArray readCommand(const SensorParamType &group) override;
    QByteArray encoderInputWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray scanSkipCode(int factor) const override;
    // Belongs together with scanSkipCode: the steps go out at their held resolution, and the code
    // tells the sensor which one that is.
    bool zoneRecordsCarryResolution() const override { return true; }
    QByteArray areaSequenceWriteCommand(SafetyData::SafetySensorSettings *settings, int part,
                                        bool asReadReplies) override;
    QByteArray configurationIdReadCommand() override;
    void appendInterlockRecord(QByteArray &data, const InterlockSetting &interlock) const override;

    virtual QByteArray auxiliaryOutputWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                   bool asReadReplies);
    virtual QByteArray auxiliaryOutputReadCommand();
    virtual QByteArray configurationIdWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                   bool asReadReplies);
    // An override must append four characters, as the empty form does, or the second record of the
    // tail shifts.
    virtual void appendInterlockCommErrorRecord(QByteArray &data,
                                                const InterlockSetting &interlock) const;
    virtual void appendEmptyInterlockCommErrorRecord(QByteArray &data) const;

protected:
    QByteArray projectInfoSubHeader(int part) const override;
    QByteArray areaSequenceSubHeader(int part) const override;
    QByteArray encoderSubHeader(int part) const override;
    QByteArray responseTimeSubHeader() const override { return QByteArrayLiteral("01"); }
    QByteArray extendedFunctionsSubHeader() const override { return QByteArrayLiteral("14"); }
    QByteArray extendedFunctionsTail(SafetyData::SafetySensorSettings *settings) const override;
    void appendInterlockTail(QByteArray &data,
                             SafetyData::SafetySensorSettings *settings) const override;
};

#endif // SAFETYCOMMANDGENERATOR_T05_VER2_4_X_H
