#ifndef SAFETYREQUESTS_H
#define SAFETYREQUESTS_H

#include "safetyprotocolcommand.h"

#include <QByteArray>
#include <QString>

// The one-shot requests a safety protocol queues itself.

// Passwords are 8 characters: a longer one keeps its first 8, a shorter one is filled with '0'.
// Control characters are dropped first, so that no password can carry a frame marker.
QByteArray makeSettingModeCommand(const QString &password);
QByteArray makePasswordChangeCommand(const QString &newPassword);
QByteArray makeDefaultParameterCommand(QByteArray data);
QByteArray makeVersionReadCommand();
QByteArray makeAppVersionReadCommand();
QByteArray makeFlashStartCommand();
QByteArray makeFlashEndCommand(SafetyProtocolCommand::ConfirmStatus code);
QByteArray makeSensorInformationCommand();

#endif // SAFETYREQUESTS_H
