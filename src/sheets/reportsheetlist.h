#ifndef REPORTSHEETLIST_H
#define REPORTSHEETLIST_H

#include <QList>
#include <QPointer>

class AbstractReportSettingWidget;
class QJsonObject;
namespace SafetyData {
class SafetySensorSettings;
}

// The sheets of one sheet page, in display order, held by guarded pointers: the page hands
// each of them the catalogue model and the configuration, and deletes those still alive.
class ReportSheetList
{
public:
    ReportSheetList &operator<<(AbstractReportSettingWidget *sheet);
    QList<AbstractReportSettingWidget *> alive() const;
    void setWidgetModel(const QJsonObject &model) const;
    // Every sheet takes the configuration and refills; a null one refills nothing.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings) const;
    void deleteAll();

private:
    QList<QPointer<AbstractReportSettingWidget>> m_sheets;
};

#endif // REPORTSHEETLIST_H
