/*
 * Builds short requests as command letters followed by fixed text or a fixed-width field; the
 * password field is shared by the two commands that carry one.
 */
#include "safetyrequests.h"

#include "link/hexfields.h"

namespace {
constexpr int PasswordLength = 8;

QByteArray passwordField(const QString &password)
{
    // Cleaning comes before the cut, so dropped characters take none of the 8 places; "abc"
    // becomes "abc00000".
    return toSensorText(password).left(PasswordLength).leftJustified(PasswordLength, '0');
}
} // namespace

QByteArray makeSettingModeCommand(const QString &password)
{
    return "SM" + passwordField(password);
}

QByteArray makePasswordChangeCommand(const QString &newPassword)
{
    return "UW00" + passwordField(newPassword);
}

QByteArray makeDefaultParameterCommand(QByteArray data)
{
    return "DS" + data;
}

QByteArray makeVersionReadCommand()
{
    return QByteArrayLiteral("VR00");
}

QByteArray makeAppVersionReadCommand()
{
    return QByteArrayLiteral("VR42");
}

QByteArray makeFlashStartCommand()
{
    return QByteArrayLiteral("FS00");
}

QByteArray makeFlashEndCommand(SafetyProtocolCommand::ConfirmStatus code)
{
    return "FE" + toFixedHex(int(code), 2);
}

QByteArray makeSensorInformationCommand()
{
    return QByteArrayLiteral("SI00");
}
