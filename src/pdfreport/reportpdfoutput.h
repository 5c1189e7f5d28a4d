#ifndef REPORTPDFOUTPUT_H
#define REPORTPDFOUTPUT_H

#include "areas/areaobject.h"
#include "areas/areapicture.h"
#include "files/safetyerrordata.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

class QAbstractItemModel;

// The PDF report's output apart from the widgets of the pages that write it (the report page and
// the configuration's Confirm step): the file name rule and the data handed to the report from a
// page's tables and areas.
class ReportPdfOutput
{
public:
    // The chosen name with ".pdf" appended unless it already ends so, in any case.
    static QString targetPath(const QString &chosen);

    // One entry per row of the error table: code, details and, when the table has three or
    // more columns, the time stamp. A table without time stamps (two columns) gives
    // updateTimeLine as the log's line; one with them, an empty line. withTimeStamps false
    // takes two columns only and never a line. Never empty: no rows give one blank entry.
    static SafetyErrorData errorData(const QAbstractItemModel *model, bool withTimeStamps,
                                     const QString &updateTimeLine);

    // What the pictures of the enabled areas show, drawn later while the report loads; the
    // reference area only while reference monitoring is on.
    static QVector<AreaPicture> areaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                             bool referenceMonitorEnabled);
    // The areas a report takes at one turn of the event loop: an area's picture takes its
    // zones' outlines, a millisecond or more each on a slow machine.
    static constexpr int AreasBetweenTurns = 4;
};

#endif // REPORTPDFOUTPUT_H
