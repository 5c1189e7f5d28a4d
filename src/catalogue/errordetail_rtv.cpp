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
    // The first line covers every code; the lines after it replace codes of their own.
    // clang-format off
    static const Entry entries[] = {
        {{{65, 255}}, QT_TR_NOOP("Internal system error."), QT_TR_NOOP("Manufacturer intervention needed.")},
        {{{69, 69}}, QT_TR_NOOP("Sensor configuration is incomplete."), QT_TR_NOOP("Reconfigure the sensor.")},
        {{{85, 86}}, QT_TR_NOOP("Error in area switching inputs."), QT_TR_NOOP("Check the area switching inputs supplied from the master is correct.")},
        {{{87, 87}}, QT_TR_NOOP("Normal and inverted area input signals mismatch."), QT_TR_NOOP("Check the area input signals.")},
        {{{89, 89}}, QT_TR_NOOP("Error detected in area switching sequence."), QT_TR_NOOP("Check the configured area swiching pattern.")},
        {{{91, 91}}, QT_TR_NOOP("Error detected in encoder velocity."), QT_TR_NOOP("Check the encoder input velocity. ")},
        {{{92, 92}}, QT_TR_NOOP("Velocity difference between encoder 1 and 2 exceeds the preset tolerance."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{93, 93}}, QT_TR_NOOP("Encoder velocity exceeds the preset limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{94, 94}}, QT_TR_NOOP("Selected pattern number is invalid."), QT_TR_NOOP("Check the pattern input signals.")},
        {{{95, 95}}, QT_TR_NOOP("Encoder velocity exceeds the preset monitoring limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{96, 99}}, QT_TR_NOOP("Motor is unstable."), QT_TR_NOOP("Secure the device such that vibration and shock does not exceeds the product specification.")},
        {{{101, 107}}, QT_TR_NOOP("Laser error."), QT_TR_NOOP("Manufacturer intervention needed.")},
        {{{112, 112}}, QT_TR_NOOP("Interfering signals are detected."), QT_TR_NOOP("Check the environment and remove the interference source.")},
        {{{114, 114}}, QT_TR_NOOP("Operating temperature error."), QT_TR_NOOP("Check the product specification related to operating temperature.")},
        {{{116, 121}}, QT_TR_NOOP("Voltage and current supply error."), QT_TR_NOOP("Check the power supply specification.")},
        {{{126, 126}}, QT_TR_NOOP("Sensor restart input error."), QT_TR_NOOP("Check the reset input signal.")},
        {{{127, 127}}, QT_TR_NOOP("Communication reset input error."), QT_TR_NOOP("Check the reset input signal.")},
        {{{132, 133}}, QT_TR_NOOP("Object is in close range or contamination on the optical window is present."), QT_TR_NOOP("Remove the object or clean the optical window.")},
        {{{134, 134}}, QT_TR_NOOP("Mutual interference error."), QT_TR_NOOP("Change the mounting alignment.")},
        {{{166, 168}, {171, 173}}, QT_TR_NOOP("Communication error."), QT_TR_NOOP("Check the connection line with the master controller.")},
        {{{169, 169}}, QT_TR_NOOP("Reset Input activation exceeds the limit."), QT_TR_NOOP("Check the controller.")},
        {{{170, 170}}, QT_TR_NOOP("Check for any misalignment of ZEB installation or shift in the position of reference object."), nullptr},
        {{{177, 192}}, QT_TR_NOOP("Optical window is contaminated."), QT_TR_NOOP("Clean the optical window.")},
        {{{193, 193}}, QT_TR_NOOP("Optical window is removed or contaminated."), QT_TR_NOOP("Replace or clean the window.")},
        {{{206, 206}}, QT_TR_NOOP("Optical window calibration is incomplete after replacement."), nullptr},
        {{{207, 207}}, QT_TR_NOOP("Device is in factory default state."), QT_TR_NOOP("Configure the device.")},
        {{{211, 230}}, QT_TR_NOOP("Error related to the device configuration."), QT_TR_NOOP("Reconfigure the device.")},
    };
    // clang-format on
    QHash<int, QString> table;
    addEntries(table, entries, &ErrorDetail_RTV::tr);
    return table;
}
