#ifndef REPORTPDFOUTPUT_H
#define REPORTPDFOUTPUT_H

#include "areas/areaobject.h"
#include "files/safetyerrordata.h"

#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemModel;

// The report page's PDF output apart from its widgets: the file name rule, a write that never
// loses an existing report, and the data handed to the report from the page's tables and areas.
class ReportPdfOutput
{
public:
    // The chosen name with ".pdf" appended unless it already ends so, in any case.
    static QString targetPath(const QString &chosen);

    // Lets write() fill a temporary ".pdf" file beside the target and moves it over the target
    // only when write() succeeds, so a failed write leaves an existing file as it was.
    static bool writeReplacing(const QString &target,
                               const std::function<bool(const QString &path)> &write);

    // One entry per row of the error table: code, details and, when the table has three or
    // more columns, the time stamp. A table without time stamps (two columns) gives
    // updateTimeLine as the log's line; one with them, an empty line. withTimeStamps false
    // takes two columns only and never a line. Never empty: no rows give one blank entry.
    static SafetyErrorData errorData(const QAbstractItemModel *model, bool withTimeStamps,
                                     const QString &updateTimeLine);

    // Pictures of the enabled areas; the reference area only while reference monitoring is on.
    static QVector<QPixmap> areaImages(const QVector<QSharedPointer<AreaObject>> &areas,
                                       bool referenceMonitorEnabled);
};

#endif // REPORTPDFOUTPUT_H
