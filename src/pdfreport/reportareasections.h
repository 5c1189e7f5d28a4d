#ifndef REPORTAREASECTIONS_H
#define REPORTAREASECTIONS_H

#include "reportsectionwriter.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QVector>

class AreaObject;

// The area section: the reference monitor, and for each area picture the area's comment and
// its zones' response times (with minimum detection widths from the generations that have
// them), the times written as the response time texts give them.
class ReportAreaSections : public ReportSectionWriter
{
public:
    using Areas = QVector<QSharedPointer<AreaObject>>;

    ReportAreaSections(const SafetyData::SafetySensorSettings *settings, const ReportForms &forms,
                       const Areas &areas, const QHash<int, QString> &responseTimeTexts);

    // The area list entry that area picture i shows: the i-th enabled area after the
    // reference area; -1 when there is none.
    int areaIndexOfPicture(int pictureIndex) const;
    // The tables of area picture i.
    QList<ReportTable> areaTables(int pictureIndex) const;
    ReportRows referenceMonitorRows() const;

private:
    ReportRows zoneDelayRows(const AreaObject *area) const;
    QString responseTimeOf(int code) const { return m_responseTimeTexts.value(code); }

    Areas m_areas;
    QHash<int, QString> m_responseTimeTexts;
};

#endif // REPORTAREASECTIONS_H
