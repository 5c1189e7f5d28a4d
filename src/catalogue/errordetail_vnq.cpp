/*
 * Builds one model's error table as a layer: it takes the whole table of the VN catalogue first,
 * then puts its own entries into it, each for a range of codes with both ends included. Codes 177
 * to 184, for instance, share one text.
 */
#include "errordetail_vnq.h"

#include "settings/sensortypeinformation.h"

ErrorDetail_VNQ::ErrorDetail_VNQ(QObject *parent) : ErrorDetail_VN(parent)
{ }

int ErrorDetail_VNQ::model() const
{
    return SensorTypeInformation::VNQ;
}

QHash<int, QString> ErrorDetail_VNQ::errorDetails() const
{
    using namespace ErrorTexts;
    // Entries of the Q firmware over the VN catalogue; its contamination codes start at 185.
    // clang-format off
    static const Entry entries[] = {
        {{{79, 79}}, EncoderUnstable},
        {{{80, 80}}, Encoder34Difference},
        {{{85, 85}}, AngularVelocityLimit},
        {{{110, 110}}, StartupTemperature},
        {{{177, 184}}, InternalError},
        {{{199, 199}}, MasterSlaveAreaInputMode},
        {{{200, 200}}, MultipleMasters},
        {{{201, 201}}, MasterSlaveOperationMode},
        {{{202, 202}}, MasterSlaveAreaCount},
        {{{203, 203}}, MasterSlaveEncoderEnable},
        {{{204, 204}}, MasterSlaveEncoderCount},
        {{{205, 205}}, MasterSlavePatternCount},
        {{{231, 232}}, DeviceConfiguration},
        {{{234, 234}}, PasswordRestored},
    };
    // clang-format on
    QHash<int, QString> table = ErrorDetail_VN::errorDetails();
    // The texts are looked up under this class's name, so one that the VN catalogue also uses
    // needs its own translation here.
    addEntries(table, entries, &ErrorDetail_VNQ::tr);
    return table;
}
