/*
 * Takes the switch, count and mode fields of a reply into values the configuration can hold. Most
 * public methods only choose a field name and pass the found number to takeReadFlag or
 * takeOfferedFlag, which settle the value and report a change. The longer methods towards the end
 * weigh two fields together or parse text, and report into the same list. That list belongs to the
 * caller and is only appended to here, so one list can collect many fields in the order of the
 * calls.
 */
#include "readflagfields.h"

#include "settings/fieldchoicetexts.h"

namespace {
// The plain number form, for a count, where the words for on and off would say nothing.
void nameFlagChange(ReadFlagFields::Corrections &corrections, const QString &field, int found,
                    int now)
{
    if (found != now)
        corrections.append({ field, QString::number(found), QString::number(now) });
}

// A switch the pages show on or off: named in their words, a value no switch holds as the number.
void nameSwitchChange(ReadFlagFields::Corrections &corrections, const QString &field, int found,
                      int now)
{
    if (found != now)
        corrections.append(
            { field, FieldChoiceTexts::switchText(found), FieldChoiceTexts::switchText(now) });
}

// A flag is 1 or 0; any other value is read and written as `otherwise`.
bool takeReadFlag(ReadFlagFields::Corrections &corrections, const QString &field, int found,
                  int otherwise = 0)
{
    // Found 7 with otherwise 0 returns false and names the change from 7 to 0; with otherwise 1 it
    // returns true and names the change to 1. Negative numbers go the same way.
    const int now = found == 0 || found == 1 ? found : otherwise;
    nameSwitchChange(corrections, field, found, now);
    return now == 1;
}

// A flag the firmware does not offer is 0 whatever the record holds.
bool takeOfferedFlag(ReadFlagFields::Corrections &corrections, const QString &field, int found,
                     bool offered)
{
    if (offered)
        return takeReadFlag(corrections, field, found);
    // Even a valid 1 is named here, since the result is 0 whatever was found; a found 0 adds
    // nothing.
    nameSwitchChange(corrections, field, found, 0);
    return false;
}
} // namespace

int ReadFlagFields::activeAreas(Corrections &corrections, int found, int modelAreas)
{
    // The count is limited from above only: 12 areas on a model of 8 come to 8 and are named,
    // while a smaller count, zero included, passes as it is.
    const int now = qMin(found, modelAreas);
    nameFlagChange(corrections, tr("Active areas"), found, now);
    return now;
}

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

bool ReadFlagFields::segmentDisplayEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("7 segment display enabled"), found);
}

bool ReadFlagFields::edmEnabled(Corrections &corrections, int entry, int found)
{
    return takeReadFlag(corrections, tr("EDM %1 enabled").arg(entry), found);
}

bool ReadFlagFields::dualProtectionEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Dual protection enabled"), found);
}

bool ReadFlagFields::areaSequenceChecked(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Area sequence check enabled"), found);
}

bool ReadFlagFields::encoderInputEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Encoder input enabled"), found);
}

bool ReadFlagFields::encoderInputEEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Encoder input E enabled"), found);
}

// The one flag here whose fallback is 1: a found 3 returns true and is named as changed to 1, and
// only 0 returns false.
bool ReadFlagFields::encoderSignalsOverFieldbus(Corrections &corrections, int found)
{
    // The wired inputs only as 0: the record's other values carry the signals on the fieldbus.
    return takeReadFlag(corrections, tr("Encoder signals over the fieldbus"), found, 1);
}

bool ReadFlagFields::encoderSpeedCheck(Corrections &corrections, int pattern, int found)
{
    return takeReadFlag(corrections, tr("Encoder pattern %1 speed check").arg(pattern), found);
}

bool ReadFlagFields::encoderIndependentCheck(Corrections &corrections, int pattern, int found)
{
    return takeReadFlag(corrections, tr("Encoder pattern %1 independent check").arg(pattern),
                        found);
}

bool ReadFlagFields::fourEncodersUsed(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Encoders 3 and 4 used"), found);
}

bool ReadFlagFields::encoderHardwareInputsUsed(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Encoder signals on the sensor's inputs"), found);
}

bool ReadFlagFields::encoderPatternCheck(Corrections &corrections, PatternCheck check, int pattern,
                                         int found)
{
    QString field;
    // Each text is a whole literal inside tr() because Qt's translation tools collect literals,
    // not strings put together at run time. The %1 stays open in all of them and is filled once,
    // after the switch.
    switch (check) {
    case AngularSpeedCheck:
        field = tr("Encoder pattern %1 angular speed check");
        break;
    case FsoeSpeedCheckOfEncoders:
        field = tr("Encoder pattern %1 FSoE speed check of the encoders");
        break;
    case FsoeSpeedCheckOfMainDevice:
        field = tr("Encoder pattern %1 FSoE speed check of the controller");
        break;
    case FsoeAngularSpeedCheckOfEncoders:
        field = tr("Encoder pattern %1 FSoE angular speed check of the encoders");
        break;
    case FsoeAngularSpeedCheckOfMainDevice:
        field = tr("Encoder pattern %1 FSoE angular speed check of the controller");
        break;
    case FsoeIndependentCheck:
        field = tr("Encoder pattern %1 FSoE independent check");
        break;
    }
    return takeReadFlag(corrections, field.arg(pattern), found);
}

bool ReadFlagFields::masterSlaveEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Master-slave enabled"), found);
}

bool ReadFlagFields::slaveOutputsUsed(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("Slave outputs used"), found);
}

bool ReadFlagFields::udpOutputEnabled(Corrections &corrections, int found)
{
    return takeReadFlag(corrections, tr("UDP output enabled"), found);
}

bool ReadFlagFields::vnCompatibleModeEnabled(Corrections &corrections, int found, bool offered)
{
    return takeOfferedFlag(corrections, tr("VN compatible mode enabled"), found, offered);
}

bool ReadFlagFields::sendSlaveOssd(Corrections &corrections, int found, bool offered)
{
    return takeOfferedFlag(corrections, tr("Slave OSSD sent to the master"), found, offered);
}

// A found 1 gives the fixed input mode only where it is offered; otherwise the result is the pair
// input mode and the 1 is named as changed to 0.
SensingSetting::InputModeType ReadFlagFields::inputMode(Corrections &corrections, int found,
                                                        bool offered)
{
    return takeOfferedFlag(corrections, tr("Fixed input mode enabled"), found, offered)
        ? SensingSetting::FixedInputMode
        : SensingSetting::PairInputMode;
}

bool ReadFlagFields::manualRestart(Corrections &corrections, int channel, int found)
{
    return takeReadFlag(corrections, tr("Interlock %1 manual restart").arg(channel), found);
}

// The diagonal wins over the record: area 2 with next 2 and a found 0 returns true and is named as
// "Area 3 may follow area 3". Off the diagonal only 1 allows the step, so a found 5 becomes 0.
bool ReadFlagFields::mayFollow(Corrections &corrections, int area, int next, int found)
{
    // A row holds as many flags as the model has areas: named only where one is changed.
    const int now = next == area || found == 1 ? 1 : 0;
    // Rows and flags count areas from 0; the page and every other warning line from 1.
    if (found != now)
        nameSwitchChange(corrections, tr("Area %1 may follow area %2").arg(next + 1).arg(area + 1),
                         found, now);
    return now == 1;
}

// Works out the mode together with the start and restart values that belong to it, then compares
// those with the found pair. The mode is set on every path, also for an interlock that is off, so
// the caller may use it whatever is returned; the pointer must not be null.
bool ReadFlagFields::wiredStartRestart(Corrections &corrections, int channel, int start,
                                       int restart, InterlockSetting::SRMode *mode)
{
    const bool enabled = start == 1 || start == 2;
    // A start value other than 1 or 2 becomes 0, so 3/1 is an interlock that is off, keeps the
    // manual restart mode and is named as a changed pair.
    int nowStart = enabled ? start : 0;
    int nowRestart = restart;
    if (!enabled) {
        // An interlock that is off keeps its mode in the restart field alone.
        *mode = restart == 1 ? InterlockSetting::StartManualRestartManual
            : restart == 2   ? InterlockSetting::StartAutoRestartAuto
                             : InterlockSetting::StartManualRestartAuto;
        // With the interlock off, both 1 and 2 are valid ways to hold a mode and stay as found;
        // any other restart comes to 0, so 0/5 is named and 0/2 is not.
        if (restart != 1 && restart != 2)
            nowRestart = 0;
    } else if (start == 1) {
        *mode = restart == 1 ? InterlockSetting::StartManualRestartManual
                             : InterlockSetting::StartManualRestartAuto;
        // A manual start goes with restart 1 or 0 only: 1/2 takes the mode with automatic restart
        // and is named, because that mode holds 1/0.
        if (restart != 1)
            nowRestart = 0;
    } else if (restart == 1) {
        // No mode restarts by hand and starts on its own: the restart held is kept.
        *mode = InterlockSetting::StartManualRestartManual;
        // Only the start field moves: 2/1 becomes 1/1, so the sensor's manual restart is not lost
        // to an automatic one.
        nowStart = 1;
    } else {
        *mode = InterlockSetting::StartAutoRestartAuto;
        // An automatic start needs restart 2, so 2/0 is taken as 2/2 and named, while a found 2/2
        // adds nothing.
        nowRestart = 2;
    }
    // The page shows the pair as one choice: its mode, or the interlock off. A pair the read
    // changes is one no mode writes, named by its fields.
    if (start != nowStart || restart != nowRestart)
        corrections.append({ tr("Interlock %1 start/restart").arg(channel),
                             QStringLiteral("%1/%2").arg(start).arg(restart),
                             enabled ? InterlockSetting::startRestartModeText(*mode)
                                     : FieldChoiceTexts::switchText(0) });
    return enabled;
}

// The watch flag is settled first because it decides how the second field is read. A watch value
// of 5 counts as off, so a manual flag of 1 beside it is dropped too and both fields are named.
bool ReadFlagFields::communicationError(Corrections &corrections, int channel, int watched,
                                        int manual, bool *manualRestart)
{
    const bool on
        = takeReadFlag(corrections, tr("Interlock %1 communication error").arg(channel), watched);
    const QString field
        = tr("Interlock %1 manual restart after a communication error").arg(channel);
    // Without the watch the record holds no restart of its own.
    if (on)
        *manualRestart = takeReadFlag(corrections, field, manual);
    else
        nameSwitchChange(corrections, field, manual, 0);
    // Written on this path as well, so that the caller's variable does not keep an earlier value
    // when the watch is off.
    if (!on)
        *manualRestart = false;
    return on;
}

// Unlike the other fields, this one arrives as text and is parsed here, so that a field without a
// number can be told from a real 0.
ReferenceMonitorSetting::ResponseTimeType
ReadFlagFields::referenceResponseTime(Corrections &corrections, const QByteArray &field)
{
    bool parsed = false;
    // Base 16: a field of 0A is code 10, which is taken as the active response time and named in
    // decimal as 10. An empty field fails to parse.
    const int code = field.toInt(&parsed, 16);
    // A parsed code below 1 falls to one second, as an unreadable field does.
    const auto type = parsed && code >= 1 ? ReferenceMonitorSetting::ActiveResponseTime
                                          : ReferenceMonitorSetting::OneSecond;
    const QString name = tr("Reference response time");
    // The page lists the type by its time; the wired models' records carry it (no RTVQ's text).
    const QString now = ReferenceMonitorSetting::responseTimeText(type, -1);
    // The unreadable field is quoted as found, so that blanks in it, or an empty field, can be
    // seen in the warning.
    if (!parsed)
        corrections.append({ name, QStringLiteral("\"%1\"").arg(QString::fromLatin1(field)), now });
    else if (code != type)
        corrections.append({ name, QString::number(code), now });
    // The comparison above sets the code against the enumerator itself, so the enumerators must
    // keep the numbers the record uses.
    return type;
}

// The interlock must already have its mode, since the found flags are judged against the flags of
// that mode. The mode itself is not changed here.
void ReadFlagFields::interlockStartRestart(Corrections &corrections, int channel, int start,
                                           int restart, InterlockSetting *interlock)
{
    const InterlockSetting::SRMode mode = interlock->startRestartMode();
    // The flags the mode is written with.
    const int manualStart = InterlockSetting::manualStartFlag(mode);
    const int manualRestart = InterlockSetting::manualRestartFlag(mode);
    const auto isFlag = [](int value) { return value == 0 || value == 1; };
    // Two proper flags never add a correction: if they differ from the mode's own pair they are
    // stored in the interlock as held, and if they match nothing is stored.
    if (isFlag(start) && isFlag(restart)) {
        if (start != manualStart || restart != manualRestart)
            interlock->setHeldFlags(start, restart);
        return;
    }
    // Reached when at least one field is neither 0 nor 1; nothing is stored as held then. Both
    // fields are compared with the mode's flags, so found 5 and 0 against flags 1 and 0 names the
    // start alone.
    nameSwitchChange(corrections, tr("Interlock %1 manual start").arg(channel), start, manualStart);
    nameSwitchChange(corrections, tr("Interlock %1 manual restart").arg(channel), restart,
                     manualRestart);
}
