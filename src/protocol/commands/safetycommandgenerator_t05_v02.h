#ifndef SAFETYCOMMANDGENERATOR_T05_V02_H
#define SAFETYCOMMANDGENERATOR_T05_V02_H

#include "safetycommandgenerator_t05.h"

// VN firmware v02: adds the extended functions (7-segment display, laser-off mode, scan skip
// counts) and answers the split groups of later firmware with its own unsplit requests.
class SafetyCommandGenerator_t05_v02 : public SafetyCommandGenerator_t05
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05_v02(QObject *parent = nullptr);

    QByteArray writeCommand(const SensorParamType &group,
                            SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                            bool asReadReplies) override;
    QByteArray readCommand(const SensorParamType &group) override;

    virtual QByteArray encoderInputReadCommand(int part);
    virtual QByteArray extendedFunctionsWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                     const AreaList &areas, bool asReadReplies);
    virtual QByteArray extendedFunctionsReadCommand();

    // First area (project texts, area sequence) or encoder part of a split group; -1 for
    // any other group.
    static int partOf(SensorParamType group);
    // The group of encoder part 0, 32 or 33 (the first for any other).
    static SensorParamType encoderPartGroup(int part);

protected:
    virtual QByteArray extendedFunctionsSubHeader() const { return QByteArrayLiteral("0A"); }
    // Fields behind the scan skip counts.
    virtual QByteArray extendedFunctionsTail(SafetyData::SafetySensorSettings *settings) const;
};

#endif // SAFETYCOMMANDGENERATOR_T05_V02_H
