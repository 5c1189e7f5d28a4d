#ifndef REPORTSECTIONWRITER_H
#define REPORTSECTIONWRITER_H

#include "reportforms.h"
#include "reporttablerow.h"

namespace SafetyData {
class SafetySensorSettings;
}

// What every section writer of the report has: the configuration it reads, the builder's forms,
// the sensor's number of protections, and the helpers that make rows and the words they share.
// A section writer is made for one call and keeps nothing but these.
class ReportSectionWriter
{
public:
    ReportSectionWriter(const SafetyData::SafetySensorSettings *settings, const ReportForms &forms,
                        int protectionCount);

    static void addRow(const QString &text, ReportRows &rows, int kind, int groupMark = 0);
    static void addRow(const QString &label, const QString &value, ReportRows &rows, int kind,
                       int groupMark = 0);
    static void addRow(const QStringList &texts, ReportRows &rows, int kind, int groupMark = 0);
    static QString enabledText(bool enabled);
    static QString statusLabel();
    static QString functionSettingsLabel();
    static QString protectionLabel(int n);
    static QString distanceText(int value, bool undefined);
    // "1" when the mask's bits are all set in the value, "0" otherwise; the other way round
    // when inverted.
    static QString bitText(const int &value, const int &mask, const bool &inverted);

protected:
    bool dualProtection() const;
    // The zones the interlock and muting lists hold settings for, of the protection count.
    int zoneCount() const;

    const SafetyData::SafetySensorSettings *m_settings;
    ReportForms m_forms;
    int m_protectionCount;
};

#endif // REPORTSECTIONWRITER_H
