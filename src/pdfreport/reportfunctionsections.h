#ifndef REPORTFUNCTIONSECTIONS_H
#define REPORTFUNCTIONSECTIONS_H

#include "reportsectionwriter.h"

#include <QList>

class InterlockSetting;

// Which functions the configuration uses, and the sections of the functions with settings of
// their own: EDM, interlock, muting, area sequence and master/slave. Interlock and muting are
// written per device or, on the fieldbus models, per zone.
class ReportFunctionSections : public ReportSectionWriter
{
public:
    using ReportSectionWriter::ReportSectionWriter;

    bool edmUsed() const;
    bool interlockUsed() const;
    bool mutingUsed() const;
    bool referenceMonitorUsed() const;
    bool areaSequenceUsed() const;
    bool masterSlaveUsed() const;
    bool encoderUsed() const;

    ReportRows edmRows() const;
    QList<ReportRows> interlockTables() const;
    QList<ReportRows> mutingTables() const;
    ReportRows areaSequenceRows() const;
    ReportRows masterSlaveRows() const;

private:
    void addInterlockCommErrorRows(const InterlockSetting *interlock, ReportRows &rows) const;
    // The zones' blocks of the fieldbus models, a table closed at every weight of maxWeight.
    QList<ReportRows> zoneTables(bool interlocks) const;
};

#endif // REPORTFUNCTIONSECTIONS_H
