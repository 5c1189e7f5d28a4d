/*
 * Lays out a two-way table: angular speed bands run across the top two rows, velocity bands down
 * the first two columns, and the crossings hold area numbers. One tint marks lower bounds and
 * another upper bounds. update() rebuilds everything from the pattern.
 */
#include "reportvariabletable4inputencodermodel.h"

#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"

ReportVariableTable4InputEncoderModel::ReportVariableTable4InputEncoderModel(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{ }

QColor ReportVariableTable4InputEncoderModel::fromColor()
{
    return QColor(QStringLiteral("#E0E0F0"));
}

QColor ReportVariableTable4InputEncoderModel::toColor()
{
    return QColor(QStringLiteral("#E0F0E0"));
}

void ReportVariableTable4InputEncoderModel::update()
{
    const EncoderPatternSetting::SpeedTable velocities = pattern()->speeds4Input();
    const EncoderPatternSetting::SpeedTable angulars = pattern()->angularSpeeds4Input();
    const EncoderPatternSetting::AreaGrid grid = pattern()->selectAreas4Input();
    const auto from
        = [](const QString &text) { return ReportVariableTableArgs(text, fromColor()); };
    const auto to = [](const QString &text) { return ReportVariableTableArgs(text, toColor()); };

    // The four corner cells caption both axes at once: the first row and first column hold lower
    // bounds, the second row and second column upper bounds.
    ReportVariableTableRow fromRow { from(EncoderInputSetting::fromLabel()),
                                     from(EncoderInputSetting::degPerSecLabel()) };
    ReportVariableTableRow toRow { from(EncoderInputSetting::cmPerSecLabel()),
                                   to(EncoderInputSetting::toLabel()) };
    for (const EncoderSpeedArgs &band : angulars) {
        fromRow << from(QString::number(band.fromSpeed()));
        toRow << to(QString::number(band.toSpeed()));
    }
    // A blank cell closes each row, so that the rows stay equally long: two bounds, one cell per
    // angular band, and this one. Three velocity and two angular bands give five rows of five
    // cells.
    fromRow << ReportVariableTableArgs();
    toRow << ReportVariableTableArgs();
    ReportVariableTableRows rows { fromRow, toRow };
    for (int i = 0; i < velocities.size(); ++i) {
        ReportVariableTableRow row { from(QString::number(velocities.at(i).fromSpeed())),
                                     to(QString::number(velocities.at(i).toSpeed())) };
        // The grid is indexed angular band first; a cell it lacks, or area 255, has no area.
        for (int j = 0; j < angulars.size(); ++j) {
            QString text = QStringLiteral("--");
            // The size checks must come first, as at() needs a valid index. Areas are stored from
            // 0 and shown from 1, so a stored 0 reads "1".
            if (j < grid.size() && i < grid.at(j).size() && grid.at(j).at(i).area() != 255)
                text = QString::number(grid.at(j).at(i).area() + 1);
            row << ReportVariableTableArgs(text);
        }
        row << ReportVariableTableArgs();
        rows << row;
    }
    setReportVariableTableArgs(rows);
    setMinimumColumnWidth(-1);
}
