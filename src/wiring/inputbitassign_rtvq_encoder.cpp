/*
 * Names the 43 input rows of the RTVQ layout that carries encoder data. Each rebuild applies the
 * layout, sets the fixed names and then adds the reset names of the interlocks, all between
 * startRebuild() and finishRebuild().
 */
#include "inputbitassign_rtvq_encoder.h"

#include "settings/safetysensorsettings.h"

using namespace SafetyData;

InputBitAssign_RTVQ_Encoder::InputBitAssign_RTVQ_Encoder(QTableWidget *table, QObject *parent)
    : BaseBitAssign(table, parent)
{
    initTable();
}

void InputBitAssign_RTVQ_Encoder::setSensorSettings(SafetySensorSettings *settings)
{
    startRebuild(settings, 43);
    fillPositionColumns();
    setDefaultNames();
    // Without settings there are no interlock entries to look up, and the fixed names stand alone.
    if (settings)
        updateInterlockNames(settings);
    finishRebuild();
}

void InputBitAssign_RTVQ_Encoder::fillPositionColumns()
{
    applyLayout(RtvqBitLayouts::inputEncoder());
}

void InputBitAssign_RTVQ_Encoder::setDefaultNames()
{
    const QString reserved = QStringLiteral("Reserved");
    // Rows 0 to 5 show the numbers 1 to 6.
    for (int input = 0; input < 6; ++input)
        setRowNames(input, input,
                    QStringLiteral("%1 %2").arg(tr("Encoder Pattern Input")).arg(input + 1));
    setRowNames(6, 6, reserved);
    setRowNames(12, 12, reserved);
    setRowNames(28, 28, reserved);
    setRowNames(29, 29, tr("Laser Off Mode"));
    setRowNames(30, 30, tr("Restart Safety Device"));
    setRowNames(31, 32, reserved);
    // Encoders 1 to 4 land in rows 33 to 36, directly before the linear and angular velocities.
    for (int encoder = 0; encoder < 4; ++encoder)
        setRowNames(33 + encoder, 33 + encoder, tr("Encoder %1 Velocity").arg(encoder + 1));
    setRowNames(37, 37, tr("Encoder Linear Velocity"));
    setRowNames(38, 38, tr("Encoder Angular Velocity"));
    setRowNames(39, 42, reserved);
}

void InputBitAssign_RTVQ_Encoder::updateInterlockNames(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QVector<int> entries = processDataEntries(
        settings->interlockSettings(),
        sensing ? sensing->interlockHardwareInputUsed() : QList<bool>(), ProtectionRows);
    // The reset rows start at row 7 and go up in steps of 1, so five entries fill rows 7 to 11 and
    // end before the reserved row 12.
    nameEntryRows(entries, 7, 1, tr("Protection"), tr("%1 %2"), tr("Reset In"));
}
