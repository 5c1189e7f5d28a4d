/*
 * Turns the area sequence setting into the rows of a single table: the status and, when the
 * sequence is enabled, a heading and one row for each destination entry.
 */
#include "reportareasequencewidget.h"

#include "settings/areasequencesetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

ReportAreaSequenceWidget::ReportAreaSequenceWidget(QWidget *parent)
    : SingleTableReportWidget(parent)
{ }

void ReportAreaSequenceWidget::setWidgetModel(const QJsonObject &model)
{
    // No flag of the model changes this sheet.
    Q_UNUSED(model)
}

QString ReportAreaSequenceWidget::sectionKey() const
{
    return QStringLiteral("areasequence");
}

QString ReportAreaSequenceWidget::sectionTitle() const
{
    return AreaSequenceSetting::sectionLabel();
}

ReportVariableTableRows ReportAreaSequenceWidget::rows() const
{
    // The settings are not checked for null, so they must be set before the rows are asked for.
    const AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    ReportVariableTableRows rows { makeRow(statusText(), enabledText(sequence->isEnabled())) };
    if (!sequence->isEnabled())
        return rows;
    // A heading row: both cells on the label colour.
    ReportVariableTableRow heading
        = makeRow(AreaSequenceSetting::fromAreasLabel(), AreaSequenceSetting::toAreasLabel());
    heading[1].setBackgroundColor(m_labelColor);
    // An enabled sequence without destinations still gets its heading, which makes two rows in
    // all.
    rows << heading;
    for (const AreaSequenceDestination &entry : sequence->destination())
        rows << makeRow(AreaSequenceSetting::fromAreaLabel(entry.areaId()),
                        numberRangeText(entry.destination(), 1));
    return rows;
}
