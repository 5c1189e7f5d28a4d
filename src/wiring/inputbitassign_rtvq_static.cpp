/*
 * Names the 44 input rows of the RTVQ layout that carries area input bits. Each rebuild applies
 * the layout and the fixed names, then adds the muting and interlock names that the settings call
 * for, all between startRebuild() and finishRebuild().
 */
#include "inputbitassign_rtvq_static.h"

#include "settings/safetysensorsettings.h"

using namespace SafetyData;

InputBitAssign_RTVQ_Static::InputBitAssign_RTVQ_Static(QTableWidget *table, QObject *parent)
    : BaseBitAssign(table, parent)
{
    initTable();
}

void InputBitAssign_RTVQ_Static::setSensorSettings(SafetySensorSettings *settings)
{
    startRebuild(settings, 44);
    fillPositionColumns();
    setDefaultNames();
    if (settings) {
        updateMutingNames(settings);
        updateInterlockNames(settings);
    }
    finishRebuild();
}

void InputBitAssign_RTVQ_Static::fillPositionColumns()
{
    applyLayout(RtvqBitLayouts::inputStatic());
}

void InputBitAssign_RTVQ_Static::setDefaultNames()
{
    const QString reserved = QStringLiteral("Reserved");
    // Rows 0 to 7 show the numbers 1 to 8.
    for (int input = 0; input < 8; ++input)
        setRowNames(input, input, QStringLiteral("%1 %2").arg(tr("Area Input")).arg(input + 1));
    // Rows 8 to 12 and 14 to 28 get no default here; they belong to the interlock and muting
    // rules.
    setRowNames(13, 13, reserved);
    setRowNames(29, 29, reserved);
    setRowNames(30, 30, tr("Laser Off Mode"));
    setRowNames(31, 31, tr("Restart Safety Device"));
    setRowNames(32, 43, reserved);
}

void InputBitAssign_RTVQ_Static::updateMutingNames(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QVector<int> entries = processDataEntries(
        settings->mutingSettings(), sensing ? sensing->mutingHardwareInputUsed() : QList<bool>(),
        ProtectionRows);
    const QString protection = tr("Protection");
    const QString format = tr("%1 %2");
    // A step of 2 from rows 14 and 15 interleaves the two muting inputs: five entries fill rows 14
    // to 23. The overrides follow with a step of 1 in rows 24 to 28, just before the reserved row
    // 29.
    nameEntryRows(entries, 14, 2, protection, format, tr("Muting1"));
    nameEntryRows(entries, 15, 2, protection, format, tr("Muting2"));
    nameEntryRows(entries, 24, 1, protection, format, tr("Override"));
}

void InputBitAssign_RTVQ_Static::updateInterlockNames(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QVector<int> entries = processDataEntries(
        settings->interlockSettings(),
        sensing ? sensing->interlockHardwareInputUsed() : QList<bool>(), ProtectionRows);
    // Five entries fill rows 8 to 12, between the area inputs and the reserved row 13.
    nameEntryRows(entries, 8, 1, tr("Protection"), tr("%1 %2"), tr("Reset In"));
}
