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
    // The first line covers every code; the lines after it replace codes of their own.
    // clang-format off
    static const Entry entries[] = {
        {{{65, 255}}, QT_TR_NOOP("Internal system error."), QT_TR_NOOP("Manufacturer intervention needed.")},
        {{{79, 79}}, QT_TR_NOOP("Encoder is unstable, please check the noise or the connection state of the encoder."), nullptr},
        {{{80, 80}, {155, 155}}, QT_TR_NOOP("Velocity difference between encoder 3 and 4 exceeds the preset tolerance."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{85, 85}, {151, 151}, {153, 153}}, QT_TR_NOOP("Encoder angular velocity exceeds the preset limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{86, 86}}, QT_TR_NOOP("Error in area switching inputs."), QT_TR_NOOP("Check the area switching inputs supplied from the master is correct.")},
        {{{87, 87}}, QT_TR_NOOP("Error in pattern switching inputs."), QT_TR_NOOP("Check the pattern switching inputs supplied from the master is correct.")},
        {{{89, 89}}, QT_TR_NOOP("Error detected in area switching sequence."), QT_TR_NOOP("Check the configured area swiching pattern.")},
        {{{91, 91}, {149, 149}}, QT_TR_NOOP("Error detected in encoder velocity."), QT_TR_NOOP("Check the encoder input velocity. ")},
        {{{92, 92}, {154, 154}}, QT_TR_NOOP("Velocity difference between encoder 1 and 2 exceeds the preset tolerance."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{93, 93}}, QT_TR_NOOP("Encoder velocity exceeds the preset limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{94, 94}}, QT_TR_NOOP("Selected pattern number is invalid."), QT_TR_NOOP("Check the pattern input signals supplied from the master is correct.")},
        {{{95, 95}, {150, 150}, {152, 152}}, QT_TR_NOOP("Encoder velocity exceeds the preset monitoring limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{96, 99}}, QT_TR_NOOP("Motor is unstable."), QT_TR_NOOP("Secure the device such that vibration and shock does not exceeds the product specification.")},
        {{{112, 112}}, QT_TR_NOOP("Interfering signals are detected."), QT_TR_NOOP("Check the environment and remove the interference source.")},
        {{{114, 114}}, QT_TR_NOOP("Operating temperature error."), QT_TR_NOOP("Check the product specification related to operating temperature.")},
        {{{116, 116}}, QT_TR_NOOP("Power supply errror."), QT_TR_NOOP("Check the power supply is within the product specification.")},
        {{{126, 126}}, QT_TR_NOOP("Sensor restart input error."), QT_TR_NOOP("Check the ON duration of restart input is not over 30sec.")},
        {{{132, 133}}, QT_TR_NOOP("Object is in close range or contamination on the optical window is present."), QT_TR_NOOP("Remove the object or clean the optical window.")},
        {{{134, 134}}, QT_TR_NOOP("Mutual interference error."), QT_TR_NOOP("Change the mounting alignment.")},
        {{{167, 167}, {171, 173}}, QT_TR_NOOP("Communication error."), QT_TR_NOOP("Check the connection line with the master controller.")},
        {{{169, 169}}, QT_TR_NOOP("Error detected in the reset input signal."), QT_TR_NOOP("Check the ON duration of reset signal is not over 30sec.")},
        {{{170, 170}}, QT_TR_NOOP("Check for any misalignment of ZEB installation or shift in the position of reference object."), nullptr},
        {{{185, 192}}, QT_TR_NOOP("Optical window is contaminated."), QT_TR_NOOP("Clean the optical window.")},
        {{{193, 193}}, QT_TR_NOOP("Optical window is removed or contaminated."), QT_TR_NOOP("Replace or clean the window.")},
        {{{206, 206}}, QT_TR_NOOP("Optical window calibration is incomplete after replacement."), nullptr},
        {{{207, 207}}, QT_TR_NOOP("Device is in factory default state."), QT_TR_NOOP("Configure the device.")},
        {{{211, 232}}, QT_TR_NOOP("Error related to the device configuration."), QT_TR_NOOP("Reconfigure the device.")},
    };
    // clang-format on
    QHash<int, QString> table;
    addEntries(table, entries, &ErrorDetail_RTVQ::tr);
    return table;
}
