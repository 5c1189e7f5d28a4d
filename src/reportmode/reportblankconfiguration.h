#ifndef REPORTBLANKCONFIGURATION_H
#define REPORTBLANKCONFIGURATION_H

#include <QDate>

namespace SafetyData {
class SafetySensorSettings;
}

// The configuration the report page shows before it is handed one: every part reset, dated
// the given day, product and user "Undefined", the initial network addresses and an encoder
// input whose bands hold only the static speed limits.
class ReportBlankConfiguration
{
public:
    static void apply(SafetyData::SafetySensorSettings *settings,
                      const QDate &today = QDate::currentDate());
};

#endif // REPORTBLANKCONFIGURATION_H
