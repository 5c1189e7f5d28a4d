#include "readflagfields.h"

namespace {
void nameFlagChange(ReadFlagFields::Corrections &corrections, const QString &field, int found,
                    int now)
{
    if (found != now)
        corrections.append({ field, QString::number(found), QString::number(now) });
}

bool takeReadFlag(ReadFlagFields::Corrections &corrections, const QString &field, int found)
{
    nameFlagChange(corrections, field, found, found == 1 ? 1 : 0);
    return found == 1;
}
} // namespace

bool ReadFlagFields::wiredInput(Corrections &corrections, bool interlock, int input, int found)
{
    const QString field = interlock ? tr("Interlock input %1 wired").arg(input)
                                    : tr("Muting input %1 wired").arg(input);
    return takeReadFlag(corrections, field, found);
}

bool ReadFlagFields::interlockEnabled(Corrections &corrections, int channel, int found)
{
    return takeReadFlag(corrections, tr("Interlock %1 enabled").arg(channel), found);
}

bool ReadFlagFields::mutingEnabled(Corrections &corrections, int channel, int found)
{
    return takeReadFlag(corrections, tr("Muting %1 enabled").arg(channel), found);
}

bool ReadFlagFields::laserOffEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Laser off mode enabled"), found);
}

bool ReadFlagFields::upsideDownEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Upside down configuration enabled"), found);
}

bool ReadFlagFields::referenceMonitoringEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Reference monitoring enabled"), found);
}

ReferenceMonitorSetting::ResponseTimeType
ReadFlagFields::referenceResponseTime(Corrections &corrections, const QByteArray &field)
{
    bool parsed = false;
    const int code = field.toInt(&parsed, 16);
    const auto type = parsed && code >= 1 ? ReferenceMonitorSetting::ActiveResponseTime
                                          : ReferenceMonitorSetting::OneSecond;
    const QString name = tr("Reference response time");
    if (!parsed)
        corrections.append({ name, QStringLiteral("\"%1\"").arg(QString::fromLatin1(field)),
                             QString::number(int(type)) });
    else
        nameFlagChange(corrections, name, code, type);
    return type;
}

InterlockSetting::SRMode ReadFlagFields::startRestartMode(int start, int restart)
{
    if (restart == 1)
        return InterlockSetting::StartManualRestartManual;
    return start == 1 ? InterlockSetting::StartManualRestartAuto
                      : InterlockSetting::StartAutoRestartAuto;
}

void ReadFlagFields::interlockStartRestart(Corrections &corrections, int channel, int start,
                                           int restart, InterlockSetting::SRMode mode)
{
    // The flags each mode is written with.
    const int manualStart = mode == InterlockSetting::StartAutoRestartAuto ? 0 : 1;
    const int manualRestart = mode == InterlockSetting::StartManualRestartManual ? 1 : 0;
    nameFlagChange(corrections, tr("Interlock %1 manual start").arg(channel), start, manualStart);
    nameFlagChange(corrections, tr("Interlock %1 manual restart").arg(channel), restart,
                   manualRestart);
}
