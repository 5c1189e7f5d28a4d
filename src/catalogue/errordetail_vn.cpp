#include "errordetail_vn.h"

#include "settings/sensortypeinformation.h"

ErrorDetail_VN::ErrorDetail_VN(QObject *parent) : AbstractErrorDetail(parent)
{ }

int ErrorDetail_VN::model() const
{
    return SensorTypeInformation::VN;
}

QHash<int, QString> ErrorDetail_VN::errorDetails() const
{
    // The first line covers every code; the lines after it replace codes of their own.
    // clang-format off
    static const Entry entries[] = {
        {{{65, 255}}, QT_TR_NOOP("Internal system error."), QT_TR_NOOP("Manufacturer intervention needed.")},
        {{{69, 69}}, QT_TR_NOOP("Sensor configuration is incomplete."), QT_TR_NOOP("Reconfigure the sensor.")},
        {{{86, 86}}, QT_TR_NOOP("Input area is out of range."), QT_TR_NOOP("Check the active area count settings or the area input signals.")},
        {{{87, 87}}, QT_TR_NOOP("Normal and inverted area input signals mismatch."), QT_TR_NOOP("Check the area input signals.")},
        {{{89, 89}}, QT_TR_NOOP("Error detected in area switching sequence."), QT_TR_NOOP("Check the configured area swiching pattern.")},
        {{{91, 91}}, QT_TR_NOOP("Error detected in encoder velocity."), QT_TR_NOOP("Check the encoder input velocity. ")},
        {{{92, 92}}, QT_TR_NOOP("Velocity difference between encoder 1 and 2 exceeds the preset tolerance."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{93, 93}}, QT_TR_NOOP("Encoder velocity exceeds the preset limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{94, 94}}, QT_TR_NOOP("Selected pattern number is invalid."), QT_TR_NOOP("Check the pattern input signals.")},
        {{{95, 95}}, QT_TR_NOOP("Encoder velocity exceeds the preset monitoring limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{96, 99}}, QT_TR_NOOP("Motor is unstable."), QT_TR_NOOP("Secure the device such that vibration and shock does not exceeds the product specification.")},
        {{{100, 100}}, QT_TR_NOOP("Communication error between the master and slave units."), QT_TR_NOOP("Check the master/slave connection.")},
        {{{112, 112}}, QT_TR_NOOP("Interfering signals are detected."), QT_TR_NOOP("Check the environment and remove the interference source.")},
        {{{114, 114}}, QT_TR_NOOP("Operating temperature error."), QT_TR_NOOP("Check the product specification related to operating temperature.")},
        {{{116, 116}}, QT_TR_NOOP("Power supply errror."), QT_TR_NOOP("Check the power supply is within the product specification.")},
        {{{124, 124}}, QT_TR_NOOP("Over current error."), QT_TR_NOOP("Check the load on OSSD signals.")},
        {{{125, 125}}, QT_TR_NOOP("Slave unit 1 is reporting error."), QT_TR_NOOP("Check the error code on slave unit 1.")},
        {{{126, 126}}, QT_TR_NOOP("Slave unit 2 is reporting error."), QT_TR_NOOP("Check the error code on slave unit 2.")},
        {{{127, 127}}, QT_TR_NOOP("Slave unit 3 is reporting error."), QT_TR_NOOP("Check the error code on slave unit 3.")},
        {{{128, 128}}, QT_TR_NOOP("Master unit is reporting error."), QT_TR_NOOP("Check the error code on master unit.")},
        {{{132, 133}}, QT_TR_NOOP("Object is in the close range or contamination is present on the optical window ."), QT_TR_NOOP("Remove the object or clean the optical window.")},
        {{{134, 134}}, QT_TR_NOOP("Mutual interference error."), QT_TR_NOOP("Change the mounting alignment.")},
        {{{143, 143}}, QT_TR_NOOP("SD card detection error."), QT_TR_NOOP("Remove the card and try again.")},
        {{{149, 149}, {151, 151}}, QT_TR_NOOP("OSSD1 diagnostic error."), QT_TR_NOOP("Check the OSSD1 connection.")},
        {{{150, 150}, {152, 152}}, QT_TR_NOOP("OSSD2 diagnostic error."), QT_TR_NOOP("Check the OSSD2 connection.")},
        {{{153, 153}}, QT_TR_NOOP("OSSD3 diagnostic error."), QT_TR_NOOP("Check the OSSD3 connection.")},
        {{{154, 154}}, QT_TR_NOOP("OSSD4 diagnostic error."), QT_TR_NOOP("Check the OSSD4 connection.")},
        {{{166, 166}}, QT_TR_NOOP("EDM1 error."), QT_TR_NOOP("Check the controlled machine and signal connection.")},
        {{{167, 167}}, QT_TR_NOOP("EDM2 error."), QT_TR_NOOP("Check the controlled machine and signal connection.")},
        {{{168, 168}, {172, 172}}, QT_TR_NOOP("OSSD(s) diagnostic error."), QT_TR_NOOP("Check the OSSD(s) connection.")},
        {{{169, 169}}, QT_TR_NOOP("Error detected in the reset input signal."), QT_TR_NOOP("Check the ON duration of reset signal is not over 30sec.")},
        {{{170, 170}}, QT_TR_NOOP("Check for any misalignment of ZEB installation or shift in the position of reference object."), nullptr},
        {{{177, 192}}, QT_TR_NOOP("Optical window is contaminated."), QT_TR_NOOP("Clean the optical window.")},
        {{{193, 193}}, QT_TR_NOOP("Optical window is removed or contaminated."), QT_TR_NOOP("Replace or clean the window.")},
        {{{206, 206}}, QT_TR_NOOP("Optical window calibration is incomplete after replacement."), nullptr},
        {{{207, 207}}, QT_TR_NOOP("Device is in factory default state."), QT_TR_NOOP("Configure the device.")},
        {{{211, 230}}, QT_TR_NOOP("Error related to the device configuration."), QT_TR_NOOP("Reconfigure the device.")},
        {{{240, 240}}, QT_TR_NOOP("SD card initialization error."), QT_TR_NOOP("Remove the card and try again.")},
        {{{241, 241}}, QT_TR_NOOP("SD card file content error."), QT_TR_NOOP("Check the setting file in the SD card.")},
    };
    // clang-format on
    QHash<int, QString> table;
    addEntries(table, entries, &ErrorDetail_VN::tr);
    return table;
}
