/*
 * Turns indexes, enum values and numbers into the translated texts for encoder settings. The
 * functions are static and depend only on their arguments and the installed translation. The
 * English source text is the lookup key under this class's context, so rewording a text or moving
 * it to another class loses its translation until the translation files follow. Several functions
 * fall back to a default text for values they do not know, so a wrong value yields a plausible
 * label and not an error.
 */
#include "encoderinputsetting.h"

// The names and value texts the encoder pages and reports show.

QString EncoderInputSetting::patternCountLabel()
{
    return tr("Pattern count");
}
QString EncoderInputSetting::encoder34UseLabel()
{
    return tr("Encoder3,4 use");
}
QString EncoderInputSetting::rightSideEncodersLabel()
{
    return tr("Right side encoders");
}
QString EncoderInputSetting::toleranceLabel()
{
    return tr("Tolerance");
}
QString EncoderInputSetting::agvWidthLabel()
{
    return tr("AGV Width");
}
QString EncoderInputSetting::patternSettingsLabel()
{
    return tr("Pattern settings");
}
QString EncoderInputSetting::patternTypeLabel()
{
    return tr("Pattern type");
}
QString EncoderInputSetting::patternCommentLabel()
{
    return tr("Pattern comment");
}
QString EncoderInputSetting::velocityMonitoringLabel()
{
    return tr("Velocity monitoring");
}
QString EncoderInputSetting::agvVelocityMonitoringLabel()
{
    return tr("AGV velocity monitoring");
}
QString EncoderInputSetting::independentCheckLabel()
{
    return tr("Independent check");
}
QString EncoderInputSetting::angularVelocityLabel()
{
    return tr("Angular Velocity");
}
QString EncoderInputSetting::agvAngularVelocityMonitoringLabel()
{
    return tr("AGV angular velocity monitoring");
}
QString EncoderInputSetting::fromVelocityLabel()
{
    return tr("From velocity");
}
QString EncoderInputSetting::toVelocityLabel()
{
    return tr("To velocity");
}
QString EncoderInputSetting::encoderInputSettingsLabel()
{
    return tr("Encoder input settings");
}
QString EncoderInputSetting::areaSwitchingTypeLabel()
{
    return tr("Area switching type");
}
QString EncoderInputSetting::zebSettingsLabel()
{
    return tr("ZEB settings");
}
QString EncoderInputSetting::fsoeSettingsLabel()
{
    return tr("FSoE settings");
}
QString EncoderInputSetting::patternSelectLabel()
{
    return tr("Pattern select");
}
QString EncoderInputSetting::fromLabel()
{
    //: Start of a velocity range: From 10 to 20 [cm/sec].
    return tr("From");
}
QString EncoderInputSetting::toLabel()
{
    return tr("to");
}
QString EncoderInputSetting::degPerSecLabel()
{
    return tr("[deg/sec]");
}
QString EncoderInputSetting::cmPerSecLabel()
{
    return tr("[cm/sec]");
}

QString EncoderInputSetting::encoderPairLabel(int pair)
{
    return pair == 2 ? tr("Encoder 3/4") : tr("Encoder 1/2");
}

QString EncoderInputSetting::encoderPulseLabel(int index)
{
    // The index counts from 0: 2 gives "Encoder 3 pulse". The number sits inside the translated
    // text, so a translation may move it.
    return tr("Encoder %1 pulse").arg(index + 1);
}

QString EncoderInputSetting::inputForEncoderLabel(int encoder)
{
    // Also counts from 0, so case 1 names encoder 2. Index 0 and anything outside 1 to 3 get the
    // text for encoder 1.
    switch (encoder) {
    case 1:
        return tr("Input for Encoder 2");
    case 2:
        return tr("Input for Encoder 3");
    case 3:
        return tr("Input for Encoder 4");
    default:
        return tr("Input for Encoder 1");
    }
}

QString EncoderInputSetting::encoder12SettingsLabel()
{
    return tr("Encoder 1/2 settings");
}

QString EncoderInputSetting::encoder34SettingsLabel()
{
    return tr("Encoder 3/4 settings");
}

QString EncoderInputSetting::patternLabel(int index)
{
    // -1 asks for the bare word, as for a column heading; 0 gives "Pattern 1". The order of word
    // and number is fixed here and not open to translation.
    return index == -1 ? tr("Pattern") : QStringLiteral("%1 %2").arg(tr("Pattern")).arg(index + 1);
}

QString EncoderInputSetting::areaLabel(int index)
{
    return index == -1 ? tr("Area") : QStringLiteral("%1 %2").arg(tr("Area")).arg(index + 1);
}

QString EncoderInputSetting::encoderVelocityLabel(int index)
{
    QString number;
    // 0 or more names one encoder, -2 the first pair, and other negative values all four. So 0
    // gives "Encoder1 Velocity" and -2 gives "Encoder1,2 Velocity".
    if (index >= 0)
        number = QString::number(index + 1);
    else if (index == -2)
        number = QStringLiteral("1,2");
    else
        number = QStringLiteral("1,2,3,4");
    // The three-argument arg() fills all places in one pass, so text put in by one argument is not
    // searched for place markers again.
    return QStringLiteral("%1%2 %3").arg(tr("Encoder"), number, tr("Velocity"));
}

QString EncoderInputSetting::encoderFromVelocityLabel(int index)
{
    // Builds on the velocity label and its index rules: -2 gives "Encoder1,2 Velocity From
    // velocity".
    return QStringLiteral("%1 %2").arg(encoderVelocityLabel(index), tr("From velocity"));
}

QString EncoderInputSetting::encoderToVelocityLabel(int index)
{
    return QStringLiteral("%1 %2").arg(encoderVelocityLabel(index), tr("To velocity"));
}

QString EncoderInputSetting::percentText(int value)
{
    // The number goes in first and the unit last, so the percent sign in the unit is never scanned
    // as a place marker: 45 becomes "45 %2" and then "45 [%]".
    return QStringLiteral("%1 %2").arg(value).arg(tr("[%]"));
}

QString EncoderInputSetting::countPerCmText(int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(tr("[count/cm]"));
}

QString EncoderInputSetting::cmText(int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(tr("[cm]"));
}

QString EncoderInputSetting::velocityText(long value)
{
    // Digits are written without group separators whatever the locale: -2000 gives "-2000
    // [cm/sec]". The unit has the same source text as cmPerSecLabel(), so one translation serves
    // both.
    return QStringLiteral("%1 %2").arg(value).arg(tr("[cm/sec]"));
}

QString EncoderInputSetting::angularVelocityText(long value)
{
    return QStringLiteral("%1 %2").arg(value).arg(tr("[deg/sec]"));
}

QString EncoderInputSetting::inputTerminalText(int terminal)
{
    // USE_INPUT_B has no case of its own; it shares the default with all remaining values.
    switch (terminal) {
    case USE_INPUT_E:
        return tr("IN_E");
    case USE_INPUT_RESET:
        return tr("RESET");
    default:
        return tr("IN_B");
    }
}

QString EncoderInputSetting::useTypeText(int type)
{
    // Takes an int, so a raw number can be passed; unknown ones read as not used.
    switch (type) {
    case StaticInput:
        return tr("Static input");
    case EncoderInput:
        return tr("Encoder input");
    default:
        return tr("Not used");
    }
}

QString EncoderInputSetting::inputSourceText(bool hardwareInputUsed)
{
    return hardwareInputUsed ? tr("Use hardware IO") : tr("Use EtherCAT communication");
}

QString EncoderInputSetting::areaSwitchTypeText(const EncoderAreaSwitchingType &type)
{
    // ZebEncoderVelocity is served by the default. A new switching type needs its own case, or it
    // will be shown as ZEB.
    switch (type) {
    case FSoEEncoderVelocity:
        return tr("FSoE Encoder Velocity");
    case FSoEAgvVelocity:
        return tr("FSoE AGV Velocity");
    default:
        return tr("ZEB Encoder Velocity");
    }
}
