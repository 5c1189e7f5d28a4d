/*
 * Builds the RTV table from error code to translated text by putting the shared entries and then
 * this model's own into one hash.
 */
#include "errordetail_rtv.h"

#include "settings/sensortypeinformation.h"

ErrorDetail_RTV::ErrorDetail_RTV(QObject *parent) : AbstractErrorDetail(parent)
{ }

int ErrorDetail_RTV::model() const
{
    return SensorTypeInformation::RTV;
}

QHash<int, QString> ErrorDetail_RTV::errorDetails() const
{
    using namespace ErrorTexts;
    // The EtherCAT model over the common entries.
    // clang-format off
    static const Entry entries[] = {
        {{{85, 86}}, AreaSwitchingInputs},
        {{{101, 107}}, LaserError},
        {{{116, 121}}, VoltageCurrentSupply},
        {{{126, 126}}, RestartInput},
        {{{127, 127}}, CommunicationResetInput},
        {{{132, 133}}, CloseRangeEtherCat},
        {{{166, 168}, {171, 173}}, CommunicationError},
        {{{169, 169}}, ResetActivationLimit},
    };
    // clang-format on
    QHash<int, QString> table;
    // The hash is filled afresh on each call, so its texts are translated at the time of the call;
    // only the entry list is static.
    addCommonEntries(table, &ErrorDetail_RTV::tr);
    addEntries(table, entries, &ErrorDetail_RTV::tr);
    return table;
}
