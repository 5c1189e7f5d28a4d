/*
 * Turns the speed bands of the current pattern into a table with a title row and one row per band.
 * update() reads the pattern afresh and replaces the whole table.
 */
#include "reportvariabletable2inputencodermodel.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

ReportVariableTable2InputEncoderModel::ReportVariableTable2InputEncoderModel(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{ }

void ReportVariableTable2InputEncoderModel::update()
{
    // Appended to both captions as it is, so any space between them must come from the labels.
    const QString unit = EncoderInputSetting::cmPerSecLabel();
    ReportVariableTableRows rows { { titleCell(EncoderInputSetting::fromVelocityLabel() + unit),
                                     titleCell(EncoderInputSetting::toVelocityLabel() + unit),
                                     titleCell(EncoderInputSetting::areaLabel(-1)),
                                     titleCell(QString()) } };
    // Title and band rows must keep the same four cells; the blank last one can take up the spare
    // width in a view that stretches its last column. Without bands just the titles remain.
    for (const EncoderSpeedArgs &band : pattern()->speeds())
        rows << ReportVariableTableRow { ReportVariableTableArgs(QString::number(band.fromSpeed())),
                                         ReportVariableTableArgs(QString::number(band.toSpeed())),
                                         ReportVariableTableArgs(
                                             EncoderInputSetting::areaLabel(band.area())),
                                         ReportVariableTableArgs() };
    setReportVariableTableArgs(rows);
    setMinimumColumnWidth(200);
}
