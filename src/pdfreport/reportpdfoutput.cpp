/*
 * Prepares what a page hands to the PDF report: the file path, the error log copied out of a table
 * model, and the pictures of the areas to show. The methods are static and keep no state between
 * calls.
 */
#include "reportpdfoutput.h"

#include <QAbstractItemModel>
#include <QFileInfo>

QString ReportPdfOutput::targetPath(const QString &chosen)
{
    // Just the part after the last dot counts: "plan.v2" becomes "plan.v2.pdf", while "plan.PDF"
    // stays as it is.
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("pdf"))
        return chosen;
    return chosen + QLatin1String(".pdf");
}

SafetyErrorData ReportPdfOutput::errorData(const QAbstractItemModel *model, bool withTimeStamps,
                                           const QString &updateTimeLine)
{
    SafetyErrorData data;
    if (model) {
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
    // Covers a null model as well as an empty table; the log section prints this blank entry as
    // "No Errors".
    if (data.entries.isEmpty())
        data.entries.append({ QString(), QString(), QString() });
    return data;
}

QVector<AreaPicture> ReportPdfOutput::areaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                                   bool referenceMonitorEnabled)
{
    QVector<AreaPicture> pictures;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        // For the reference area its own enabled flag is not consulted.
        const bool shown = area->isReferenceArea() ? referenceMonitorEnabled : area->isEnabled();
        if (shown)
            pictures.append(AreaPicture::of(*area));
    }
    return pictures;
}
