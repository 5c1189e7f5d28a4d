/*
 * Looks up the write-guard code of the two guarded models and passes it to a request builder. The
 * model picks the variable and the built text, and the text chosen must pass the digit check. The
 * environment is read on each call, so nothing is cached here.
 */
#include "writeguardcodes.h"

#include "safetycommandgenerator.h"

#ifndef VAROLAN_WRITE_GUARD_RTV
#define VAROLAN_WRITE_GUARD_RTV ""
#endif
#ifndef VAROLAN_WRITE_GUARD_RTVQ
#define VAROLAN_WRITE_GUARD_RTVQ ""
#endif

namespace {
bool isWriteGuardCodeText(const QByteArray &text)
{
    bool digits = text.size() == 8;
    for (const char c : text)
        digits = digits && c >= '0' && c <= '9';
    return digits;
}

// A code set in the environment replaces the built one, also by one that is no code.
QByteArray configuredWriteGuardCode(const char *variable, const char *built)
{
    // Trimming comes first, so a variable holding only whitespace counts as unset and the built
    // code is used.
    const QByteArray set = qgetenv(variable).trimmed();
    const QByteArray text = set.isEmpty() ? QByteArray(built) : set;
    return isWriteGuardCodeText(text) ? text : QByteArray();
}
} // namespace

namespace WriteGuardCodes {

bool isGuarded(SensorTypeInformation::SensorModel model)
{
    return model == SensorTypeInformation::RTV || model == SensorTypeInformation::RTVQ;
}

QByteArray codeOf(SensorTypeInformation::SensorModel model)
{
    switch (model) {
    case SensorTypeInformation::RTV:
        return configuredWriteGuardCode("VAROLAN_WRITE_GUARD_RTV", VAROLAN_WRITE_GUARD_RTV);
    case SensorTypeInformation::RTVQ:
        return configuredWriteGuardCode("VAROLAN_WRITE_GUARD_RTVQ", VAROLAN_WRITE_GUARD_RTVQ);
    default:
        return QByteArray();
    }
}

void handTo(SafetyCommandGenerator *builder, SensorTypeInformation::SensorModel model)
{
    // The setter is also called when codeOf returns an empty code; a null builder is skipped.
    if (builder && isGuarded(model))
        builder->setWriteGuardCode(codeOf(model));
}

} // namespace WriteGuardCodes
