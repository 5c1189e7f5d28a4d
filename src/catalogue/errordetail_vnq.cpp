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
    // Entries of the Q firmware over the VN catalogue; its contamination codes start at 185.
    // clang-format off
    static const Entry entries[] = {
        {{{79, 79}}, QT_TR_NOOP("Encoder is unstable, please check the noise or the connection state of the encoder."), nullptr},
        {{{80, 80}}, QT_TR_NOOP("Velocity difference between encoder 3 and 4 exceeds the preset tolerance."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{85, 85}}, QT_TR_NOOP("Encoder angular velocity exceeds the preset limit."), QT_TR_NOOP("Check the encoder input velocity.")},
        {{{110, 110}}, QT_TR_NOOP("Operating temperature error at power-on. "), QT_TR_NOOP("Check the product specification related to operating temperature.")},
        {{{177, 184}}, QT_TR_NOOP("Internal system error."), QT_TR_NOOP("Manufacturer intervention needed.")},
        {{{199, 199}}, QT_TR_NOOP("Area input mode differs between master and slave. Please match the settings."), nullptr},
        {{{200, 200}}, QT_TR_NOOP("Multuple masters are detected in the system, please check the configuration of all devices."), nullptr},
        {{{201, 201}}, QT_TR_NOOP("Operation mode setting is different on master and slave, please check the device configuration."), nullptr},
        {{{202, 202}}, QT_TR_NOOP("Area count setting is different on master and slave, please check the device configuration."), nullptr},
        {{{203, 203}}, QT_TR_NOOP("Encoder enable setting in master and slave units mismatch."), QT_TR_NOOP("Reconfigure the device to match the setting.")},
        {{{204, 204}}, QT_TR_NOOP("Encoder count setting in master and slave units mismatch."), QT_TR_NOOP("Reconfigure the device to match the setting.")},
        {{{205, 205}}, QT_TR_NOOP("Encoder patttern count setting in master and slave units mismatch."), QT_TR_NOOP("Reconfigure the device to match the setting.")},
        {{{231, 232}}, QT_TR_NOOP("Error related to the device configuration."), QT_TR_NOOP("Reconfigure the device.")},
        {{{234, 234}}, QT_TR_NOOP("Password has been corrupted and restored to its default setting."), nullptr},
    };
    // clang-format on
    QHash<int, QString> table = ErrorDetail_VN::errorDetails();
    addEntries(table, entries, &ErrorDetail_VNQ::tr);
    return table;
}
