/*
 * Reads the report page's options out of a JSON array and decides from them how a log tab behaves
 * on a given link. fromReportModel() collects the flags and sheet objects; a caller then passes
 * the clear flag of the log in question to tabState().
 */
#include "reportlogprofile.h"

namespace {
bool reportProfileFlag(const QJsonObject &entry, const char *key)
{
    // A missing key gives an undefined value, so it reads as false, as do the string "true" and
    // the number 1.
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}
} // namespace

ReportLogProfile ReportLogProfile::fromReportModel(const QJsonArray &model)
{
    ReportLogProfile profile;
    for (const QJsonValue &element : model) {
        // An element that is not an object becomes an empty one and is skipped by the name test.
        const QJsonObject entry = element.toObject();
        if (!entry.contains(QLatin1String("widget_name")))
            continue;
        const QString name
            = entry.value(QLatin1String("widget_name")).toString().trimmed().toLower();
        // If a name occurs twice, the later entry wins entirely: a flag it lacks goes back to
        // false.
        if (name == QLatin1String("errorlog")) {
            profile.errorClearOverEthernet
                = reportProfileFlag(entry, "isClearEnableByEtherConnected");
        } else if (name == QLatin1String("detectionlog")) {
            profile.detectionClearOverEthernet
                = reportProfileFlag(entry, "isClearEnableByEtherConnected");
            profile.slaveIOVisible = reportProfileFlag(entry, "isSlaveIOVisible");
        } else if (name == QLatin1String("generalmodel")) {
            profile.generalModel = entry;
        } else if (name == QLatin1String("functionmodel")) {
            profile.functionModel = entry;
        } else if (name == QLatin1String("areamodel")) {
            profile.areaModel = entry;
        }
    }
    return profile;
}

ReportLogProfile::TabState ReportLogProfile::tabState(int connectionType, bool clearOverEthernet)
{
    TabState state;
    if (connectionType != 1 && connectionType != 2)
        return state;
    // Type 1 may clear whatever the flag says. Type 2 without the flag still reads and refreshes,
    // but shows the message and keeps clearing disabled.
    const bool allowed = connectionType != 2 || clearOverEthernet;
    state.read = true;
    state.messageVisible = !allowed;
    state.clearEnabled = allowed;
    state.refreshEnabled = true;
    return state;
}
