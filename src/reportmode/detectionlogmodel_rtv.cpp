/*
 * Shows each log entry as one table row whose cells hold several lines of text, one per protection
 * output. The row number is therefore the entry index, and data builds the texts through cellTexts
 * before the base class picks the value for the role. The placeholder row of an empty log has no
 * entry behind it, so it must not reach the log lookup.
 */
#include "detectionlogmodel_rtv.h"

namespace {
const int RtvLogOutputs = 5;
}

DetectionLogModel_RTV::DetectionLogModel_RTV(QObject *parent) : AbstractDetectionLogModel(parent)
{ }

int DetectionLogModel_RTV::rowCount(const QModelIndex &parent) const
{
    // An empty log keeps one row for the placeholder text.
    return parent.isValid() ? 0 : qMax(1, entryCount());
}

int DetectionLogModel_RTV::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return entryCount() > 0 ? 5 : 1;
}

QVariant DetectionLogModel_RTV::headerData(int section, Qt::Orientation orientation, int role) const
{
    return headerFor(
        section, orientation, role,
        { tr("Log"), QStringLiteral("IO"), tr("Min distance"), tr("Step"), tr("Timestamp") });
}

QVariant DetectionLogModel_RTV::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const bool real = index.row() < entryCount();
    // The texts are built only when they will be shown, and the check on real keeps at() within
    // the list.
    return cellData(index, role, entryCount(), index.row(),
                    real && role == Qt::DisplayRole
                        ? cellTexts(logs().at(index.row()), index.row() + 1)
                        : QStringList());
}

QStringList DetectionLogModel_RTV::cellTexts(const DetectionLogData &log, int number) const
{
    const DetectionLogDetail &detail = log.detail;
    // The IO cell starts with the area line, so it has six lines against five in the distance and
    // step cells.
    QStringList io { QStringLiteral(" %1: %2 ").arg(tr("Area")).arg(detail.areaNumber) };
    QStringList distances;
    QStringList steps;
    for (int i = 0; i < RtvLogOutputs; ++i) {
        const bool on = detail.outputStates.value(i);
        io << QStringLiteral(" %1: %2 ").arg(protectionLabel(i), DetectionLogData::onOffText(on));
        distances << QStringLiteral(" %1: %2 [mm] ")
                         .arg(protectionLabel(i),
                              distanceText(detail.minimumDistances.value(i), on));
        steps << QStringLiteral(" %1: %2 ")
                     .arg(protectionLabel(i), distanceText(detail.detectionSteps.value(i), on));
    }
    const QString newline = QStringLiteral("\n");
    // The order must match the titles in headerData.
    return { QStringLiteral(" %1%2").arg(tr("Log")).arg(number), io.join(newline),
             distances.join(newline), steps.join(newline),
             QStringLiteral(" %1").arg(eventTime(log)) };
}

DetectionLogData DetectionLogModel_RTV::detectionLogAt(int row) const
{
    // For an empty log rowCount is still 1, so the entryCount test is what rejects row 0.
    if (row >= 0 && row < rowCount() && row < entryCount())
        return logs().at(row);
    return DetectionLogData();
}
