/*
 * Keeps an ordered list of sheets that may be destroyed elsewhere, and passes calls on to those
 * that still exist through the snapshot alive() takes.
 */
#include "reportsheetlist.h"

#include "abstractreportsettingwidget.h"

ReportSheetList &ReportSheetList::operator<<(AbstractReportSettingWidget *sheet)
{
    // Add a sheet once: deleteAll() deletes per entry.
    m_sheets << sheet;
    return *this;
}

QList<AbstractReportSettingWidget *> ReportSheetList::alive() const
{
    QList<AbstractReportSettingWidget *> sheets;
    for (const QPointer<AbstractReportSettingWidget> &sheet : m_sheets) {
        // A QPointer turns null when its object is destroyed.
        if (sheet)
            sheets << sheet.data();
    }
    return sheets;
}

void ReportSheetList::setWidgetModel(const QJsonObject &model) const
{
    for (AbstractReportSettingWidget *sheet : alive())
        sheet->setWidgetModel(model);
}

void ReportSheetList::setSensorSettings(SafetyData::SafetySensorSettings *settings) const
{
    for (AbstractReportSettingWidget *sheet : alive())
        sheet->setSensorSettings(settings);
}

void ReportSheetList::deleteAll()
{
    for (AbstractReportSettingWidget *sheet : alive())
        delete sheet;
    m_sheets.clear();
}
