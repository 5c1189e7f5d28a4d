#ifndef REPORTLOGSECTIONS_H
#define REPORTLOGSECTIONS_H

#include "reportsectionwriter.h"

#include "files/safetyerrordata.h"
#include "protocol/detectionlogdata.h"

#include <QDateTime>

// The sensor's logs in the report: the error logs from and before power on, and each detection
// log with the outputs of this device (and its slaves), or of every zone on the fieldbus models.
class ReportLogSections : public ReportSectionWriter
{
public:
    using ReportSectionWriter::ReportSectionWriter;

    // The log from power on, with its time stamps in the generations that have them.
    ReportRows ramErrorLogRows(const SafetyErrorData &data) const;
    static ReportRows flashErrorLogRows(const SafetyErrorData &data);
    static ReportRows noDetectionLogRows();
    static QString updateTimeText(const QDateTime &time);
    ReportRows detectionLogRows(const DetectionLogData &entry, int index) const;

private:
    static ReportRows errorLogRows(const SafetyErrorData &data, bool timed);
    ReportRows ownDetectionRows(const DetectionLogData &entry, int index) const;
    ReportRows zoneDetectionRows(const DetectionLogData &entry, int index) const;
};

#endif // REPORTLOGSECTIONS_H
