/*
 * Prepares what goes into a PDF report and puts the finished file in place. targetPath() settles
 * the name, errorData() and areaImages() gather the contents, and writeReplacing() runs the
 * caller's writer on a temporary file before touching the target.
 */
#include "reportpdfoutput.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

QString ReportPdfOutput::targetPath(const QString &chosen)
{
    // Only the part after the last dot counts: "a.PDF" stays, "report.v2" becomes "report.v2.pdf".
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("pdf"))
        return chosen;
    return chosen + QLatin1String(".pdf");
}

bool ReportPdfOutput::writeReplacing(const QString &target,
                                     const std::function<bool(const QString &path)> &write)
{
    const QFileInfo info(target);
    // The temporary file lies in the target's own directory, since a rename cannot cross file
    // systems.
    QTemporaryFile temporary(info.absoluteDir().filePath(QLatin1String(".report-XXXXXX.pdf")));
    if (!temporary.open())
        return false;
    // Closing keeps the file and its name, so the writer can open it by path. On a failed return
    // the destructor removes it.
    temporary.close();
    if (!write(temporary.fileName()))
        return false;
    // rename() replaces the target in one step; the temporary file then no longer exists.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        return false;
    // After the move the temporary name is no longer ours, so the destructor must not delete
    // anything there.
    temporary.setAutoRemove(false);
    return true;
}

SafetyErrorData ReportPdfOutput::errorData(const QAbstractItemModel *model, bool withTimeStamps,
                                           const QString &updateTimeLine)
{
    SafetyErrorData data;
    if (model) {
        // An empty ErrorLogModel has one row and one column: it gives the entry "No Errors" with
        // blank details, plus updateTimeLine if time stamps were asked for.
        const bool timed = withTimeStamps && model->columnCount() >= 3;
        auto cellText = [model](int row, int column) {
            return column < model->columnCount() ? model->index(row, column).data().toString()
                                                 : QString();
        };
        for (int row = 0; row < model->rowCount(); ++row)
            data.entries.append(
                { cellText(row, 0), cellText(row, 1), timed ? cellText(row, 2) : QString() });
        if (withTimeStamps && !timed)
            data.text = updateTimeLine;
    }
    // This also covers a null model.
    if (data.entries.isEmpty())
        data.entries.append({ QString(), QString(), QString() });
    return data;
}

QVector<QPixmap> ReportPdfOutput::areaImages(const QVector<QSharedPointer<AreaObject>> &areas,
                                             bool referenceMonitorEnabled)
{
    QVector<QPixmap> images;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        // For the reference area its own enabled state is ignored.
        const bool shown = area->isReferenceArea() ? referenceMonitorEnabled : area->isEnabled();
        if (shown)
            images.append(area->toPixmap());
    }
    return images;
}
