/*
 * Builds the RTVQ table from error code to translated text, combining the shared entries with a
 * static list of this model's own. Each entry ties one text to one or more code ranges.
 */
#include "errordetail_rtvq.h"

#include "settings/sensortypeinformation.h"

ErrorDetail_RTVQ::ErrorDetail_RTVQ(QObject *parent) : AbstractErrorDetail(parent)
{ }

int ErrorDetail_RTVQ::model() const
{
    return SensorTypeInformation::RTVQ;
}

QHash<int, QString> ErrorDetail_RTVQ::errorDetails() const
{
    using namespace ErrorTexts;
    // The Q EtherCAT model over the common entries; its contamination codes start at 185.
    // clang-format off
    static const Entry entries[] = {
        {{{69, 69}}, InternalError},
        {{{79, 79}}, EncoderUnstable},
        {{{80, 80}, {155, 155}}, Encoder34Difference},
        {{{85, 85}, {151, 151}, {153, 153}}, AngularVelocityLimit},
        {{{86, 86}}, AreaSwitchingInputs},
        {{{87, 87}}, PatternSwitchingInputs},
        {{{149, 149}}, EncoderVelocityError},
        {{{154, 154}}, Encoder12Difference},
        {{{94, 94}}, PatternInvalidFromMaster},
        {{{150, 150}, {152, 152}}, EncoderMonitoringLimit},
        {{{126, 126}}, RestartInputDuration},
        {{{132, 133}}, CloseRangeEtherCat},
        {{{167, 167}, {171, 173}}, CommunicationError},
        {{{177, 184}}, InternalError},
        {{{231, 232}}, DeviceConfiguration},
    };
    // clang-format on
    QHash<int, QString> table;
    // Passing this class's tr makes its name the translation context. A range holds its first and
    // last code, so {171, 173} covers 171, 172 and 173, while a single code such as 167 is written
    // twice.
    addCommonEntries(table, &ErrorDetail_RTVQ::tr);
    addEntries(table, entries, &ErrorDetail_RTVQ::tr);
    return table;
}
