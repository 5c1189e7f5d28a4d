#ifndef REPORTBUILDERTABLE_H
#define REPORTBUILDERTABLE_H

#include <QVector>

class QObject;
class SafetyProjectReport;

// Which report builder writes the report of a (model, version) pair: the first row whose model
// matches and whose version range holds the version.
struct ReportBuilderRow
{
    int model;
    int firstVersion;
    int lastVersion;
    SafetyProjectReport *(*make)(QObject *parent);
};

namespace ReportBuilderTable {
const QVector<ReportBuilderRow> &rows();
// A new builder with the parent, or null when the pair has no report.
SafetyProjectReport *create(int model, int version, QObject *parent);
} // namespace ReportBuilderTable

#endif // REPORTBUILDERTABLE_H
