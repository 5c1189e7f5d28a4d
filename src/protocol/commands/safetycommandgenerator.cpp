/*
 * Supplies what the firmware generations share: fixed-width field formatting, the short fixed
 * commands and the write-guard code. Subclasses override the virtual builders and compose their
 * payloads with hexNumber() and padText(), whose exact widths keep the fields in position.
 */
#include "safetycommandgenerator.h"

#include "settings/encoderinputsetting.h"

SafetyCommandGenerator::SafetyCommandGenerator(QObject *parent) : QObject(parent)
{ }

QByteArray SafetyCommandGenerator::hexNumber(int value, int width)
{
    if (width <= 0)
        return QByteArray();
    // Digit by digit from the right: a configuration is tens of thousands of fields, and the
    // text routes (number, upper case, justify, cut) made four arrays for each.
    static const char digits[] = "0123456789ABCDEF";
    // The text starts as zeros, so the loop can stop once no digits remain. 300 in 2 digits gives
    // 2C, its high digit being dropped.
    QByteArray text(width, '0');
    char *out = text.data();
    quint32 rest = quint32(value);
    for (int at = width - 1; at >= 0 && rest != 0; --at, rest >>= 4)
        out[at] = digits[rest & 0xF];
    return text;
}

QByteArray SafetyCommandGenerator::padText(const QByteArray &text, int width, char fill)
{
    // Unlike hexNumber(), this keeps the front of a long text: ABCDE in width 4 gives ABCD.
    return text.left(width).rightJustified(width, fill);
}

int SafetyCommandGenerator::segmentSize(const int &type) const
{
    // Indexes 2 to 8 and 10 to 16 name the patterns 4, 8, ... 28.
    const int index = type > 8 ? type - 8 : type;
    // Type 11 becomes index 3 and gives pattern 8. Types 1 and 9 give 0 as unknown ones do, so 0
    // does not signal an error.
    return type >= 2 && type <= 16 && type != 9 ? (index - 1) * 4 : 0;
}

QByteArray SafetyCommandGenerator::writeCommand(const SensorParamType &,
                                                SafetyData::SafetySensorSettings *,
                                                const AreaList &, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator::flashStartCommand() const
{
    return QByteArrayLiteral("FS00");
}

QByteArray SafetyCommandGenerator::writeGuardCommand() const
{
    return m_writeGuardCode.isEmpty() ? QByteArray() : QByteArrayLiteral("SX") + m_writeGuardCode;
}

QByteArray SafetyCommandGenerator::errorLogReadCommand() const
{
    return QByteArrayLiteral("ER01");
}

QByteArray SafetyCommandGenerator::rebootCommand() const
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator::flashEndCommand(int confirmCode) const
{
    return QByteArrayLiteral("FE") + hexNumber(confirmCode, 2);
}

bool SafetyCommandGenerator::setWriteGuardCode(const QByteArray &code)
{
    bool digits = code.size() == 8;
    for (const char c : code)
        digits = digits && c >= '0' && c <= '9';
    // A rejected code also removes one accepted earlier.
    m_writeGuardCode = digits ? code : QByteArray();
    return digits;
}

// Both sides must agree, or an unset speed or area would be sent as a real value.
static_assert(SafetyCommandGenerator::NoSpeed == EncoderInputSetting::DEFAULT_ENCODER_SPEED);
static_assert(SafetyCommandGenerator::NoArea == EncoderInputSetting::DEFAULT_STATIC_AREA);
