/*
 * Maps a model and version to the class that writes its report: create() walks the rows from the
 * top and calls the maker of the first one that fits.
 */
#include "reportbuildertable.h"

#include "safetycatprojectreport.h"
#include "safetyprojectreport05_ver2_3_lowcost.h"
#include "safetyprojectreport05_ver2_4_lowcost.h"
#include "safetyprojectreport_rtvq10x.h"
#include "safetyvexprojectreport_v12x.h"

#include <limits>

namespace {
// A constructor has no address, so this wraps each class's constructor in a function of one
// signature that a row can point to.
template<typename Builder> SafetyProjectReport *newReportBuilder(QObject *parent)
{
    return new Builder(parent);
}

constexpr int AnyFirstVersion = std::numeric_limits<int>::min();
constexpr int AnyLastVersion = std::numeric_limits<int>::max();
} // namespace

const QVector<ReportBuilderRow> &ReportBuilderTable::rows()
{
    // Order matters where ranges overlap: the rows of model 2 for versions 1 and 2 must stay above
    // its row for any version, which would otherwise take them.
    static const QVector<ReportBuilderRow> table = {
        { 0, 0, 1, &newReportBuilder<SafetyProjectReport05> },
        { 0, 2, 2, &newReportBuilder<SafetyProjectReport05_ver2_0> },
        { 0, 3, 4, &newReportBuilder<SafetyProjectReport05_ver2_1> },
        { 0, 5, 5, &newReportBuilder<SafetyProjectReport05_ver2_3> },
        { 0, 6, 6, &newReportBuilder<SafetyProjectReport05_ver2_3_Lowcost> },
        { 0, 7, 7, &newReportBuilder<SafetyProjectReport05_ver2_4> },
        { 0, 8, 8, &newReportBuilder<SafetyProjectReport05_ver2_4_Lowcost> },
        { 1, AnyFirstVersion, AnyLastVersion, &newReportBuilder<SafetyCatProjectReport> },
        { 2, 1, 1, &newReportBuilder<SafetyVexProjectReport_V10X> },
        { 2, 2, 2, &newReportBuilder<SafetyVexProjectReport_V11X> },
        { 2, AnyFirstVersion, AnyLastVersion, &newReportBuilder<SafetyVexProjectReport_V12X> },
        { 3, AnyFirstVersion, AnyLastVersion, &newReportBuilder<SafetyProjectReport_RTVQ10X> },
    };
    return table;
}

SafetyProjectReport *ReportBuilderTable::create(int model, int version, QObject *parent)
{
    // Both ends of a range are included: model 0 with version 4 fits the row 3 to 4. Model 0 with
    // version 9 fits none and gives null, which callers must expect.
    for (const ReportBuilderRow &row : rows()) {
        if (row.model == model && version >= row.firstVersion && version <= row.lastVersion)
            return row.make(parent);
    }
    return nullptr;
}
