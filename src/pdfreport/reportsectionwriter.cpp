/*
 * Builds table rows and the short texts that report sections share. The one-text and two-text
 * addRow() calls wrap their arguments in a list and end in the list version, which appends one
 * row. These helpers are static; dualProtection() and zoneCount() read what the constructor was
 * given, and dualProtection() needs settings that are not null.
 */
#include "reportsectionwriter.h"

#include "settings/auxiliarysetting.h"
#include "settings/safetysensorsettings.h"

#include <QObject>

namespace {
// The interlock and muting lists hold eight protections; a larger protection count has no
// further settings to show.
constexpr int ReportZoneLimit = 8;
} // namespace

ReportSectionWriter::ReportSectionWriter(const SafetyData::SafetySensorSettings *settings,
                                         const ReportForms &forms, int protectionCount)
    : m_settings(settings), m_forms(forms), m_protectionCount(protectionCount)
{ }

void ReportSectionWriter::addRow(const QString &text, ReportRows &rows, int kind, int groupMark)
{
    addRow(QStringList { text }, rows, kind, groupMark);
}

void ReportSectionWriter::addRow(const QString &label, const QString &value, ReportRows &rows,
                                 int kind, int groupMark)
{
    addRow(QStringList { label, value }, rows, kind, groupMark);
}

void ReportSectionWriter::addRow(const QStringList &texts, ReportRows &rows, int kind,
                                 int groupMark)
{
    ReportTableRow row;
    // The position in the list is the column key: { label, value } fills columns 0 and 1.
    for (int i = 0; i < texts.size(); ++i)
        row.cells.insert(i, texts.at(i));
    row.groupMark = groupMark;
    row.isHeader = kind == 1;
    rows.append(row);
}

QString ReportSectionWriter::enabledText(bool enabled)
{
    return enabled ? QObject::tr("Enabled") : QObject::tr("Disabled");
}

QString ReportSectionWriter::statusLabel()
{
    return QObject::tr("Status");
}

QString ReportSectionWriter::functionSettingsLabel()
{
    return QObject::tr("Function settings");
}

QString ReportSectionWriter::protectionLabel(int n)
{
    // n counts from zero, so 0 is shown as protection 1.
    return QStringLiteral("%1%2").arg(QObject::tr("Protection")).arg(n + 1);
}

QString ReportSectionWriter::distanceText(int value, bool undefined)
{
    // 20000 is still printed; 20001 becomes "--".
    return value > 20000 || undefined ? QStringLiteral("--") : QString::number(value);
}

QString ReportSectionWriter::bitText(const int &value, const int &mask, const bool &inverted)
{
    // A partial match counts as not set: value 4 with mask 6 gives "0", or "1" when inverted.
    const bool set = (value & mask) == mask;
    return set != inverted ? QStringLiteral("1") : QStringLiteral("0");
}

bool ReportSectionWriter::dualProtection() const
{
    return m_settings->auxiliarySetting()->dualProtectionEnabled();
}

int ReportSectionWriter::zoneCount() const
{
    // A count of 12 gives 8, a negative one 0.
    return qBound(0, m_protectionCount, ReportZoneLimit);
}
