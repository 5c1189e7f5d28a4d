/*
 * Fills a two-column table with the type and name of the RTV's 54 input process data rows. A
 * settings change rebuilds everything: the types are fixed, while the names are first collected as
 * defaults in m_rowNames, then overwritten by the muting, interlock and encoder rules, and written
 * to the table in one pass at the end. For five protections these rules touch separate rows, so
 * their order does not matter, but the defaults must come before them.
 */
#include "inputbitassign_rtv.h"

#include "settings/safetysensorsettings.h"

#include <QTableWidget>

using namespace SafetyData;

namespace {
// Must equal the rows that fillTypeColumn() types: 2 numbers, 16 + 8 + 8 bits, 4 numbers and 16
// bits, so 2 + 32 + 4 + 16 = 54.
constexpr int RtvInputRows = 54;
}

InputBitAssign_RTV::InputBitAssign_RTV(QTableWidget *table, QObject *parent)
    : AbstractPinAassignTableModel(table, parent)
{
    initTable();
}

QStringList InputBitAssign_RTV::headerLabels() const
{
    return { tr("Type"), tr("Name") };
}

void InputBitAssign_RTV::setSensorSettings(SafetySensorSettings *settings)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    // clear() drops the header items along with the cells, so initTable() runs again before the
    // rows are filled. Null settings then leave the default names.
    m_table->clear();
    initTable();
    m_table->setRowCount(RtvInputRows);
    fillTypeColumn();
    setDefaultNames();
    if (settings) {
        updateMutingNames(settings);
        updateInterlockNames(settings);
        updateEncoderNames(settings);
    }
    applyNames();
    fitTable();
}

void InputBitAssign_RTV::fillTypeColumn()
{
    const QString uint8 = QStringLiteral("UINT8");
    const QString sint16 = QStringLiteral("SINT16");
    setCell(0, 0, uint8, Centred);
    setCell(0, 1, uint8, Centred);
    fillBitRows(2, 16);
    fillBitRows(18, 8);
    fillBitRows(26, 8);
    setCell(0, 34, sint16, Centred);
    setCell(0, 35, sint16, Centred);
    setCell(0, 36, uint8, Centred);
    setCell(0, 37, uint8, Centred);
    fillBitRows(38, 16);
}

void InputBitAssign_RTV::setDefaultNames()
{
    m_rowNames.clear();
    const QString notUsed = tr("Not Used");
    const QString reserved = tr("Reserved");
    setRowNames(0, 0, tr("Area Number"));
    setRowNames(1, 1, tr("Inverted Area Number"));
    // Two muting rows for each of five protections give rows 2 to 11; their override rows are 18
    // to 22.
    setRowNames(2, 11, notUsed);
    setRowNames(12, 17, reserved);
    setRowNames(18, 22, notUsed);
    setRowNames(23, 25, reserved);
    setRowNames(26, 37, notUsed);
    setRowNames(38, 38, tr("Laser Off Mode"));
    setRowNames(39, 39, tr("Restart Safety Function"));
    setRowNames(40, 40, tr("Restart Communication"));
    setRowNames(41, 53, reserved);
}

QString InputBitAssign_RTV::protectionName(int entry, const QString &word) const
{
    // Entry 0 with the word "Muting1" becomes "Protection1 Muting1". The number is joined to the
    // label first, so the translatable outer format sees them as one piece.
    const QString label = QStringLiteral("%1%2").arg(tr("Protection")).arg(entry + 1);
    return tr("%1 %2").arg(label, word);
}

void InputBitAssign_RTV::updateMutingNames(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QList<MutingSetting *> muting = settings->mutingSettings();
    for (int entry : processDataEntries(
             muting, sensing ? sensing->mutingHardwareInputUsed() : QList<bool>(), muting.size())) {
        // The two muting inputs alternate: entry 0 takes rows 2 and 3, entry 4 takes rows 10 and
        // 11 with its override in row 22.
        setRowNames(2 + 2 * entry, 2 + 2 * entry, protectionName(entry, tr("Muting1")));
        setRowNames(3 + 2 * entry, 3 + 2 * entry, protectionName(entry, tr("Muting2")));
        setRowNames(18 + entry, 18 + entry, protectionName(entry, tr("Override")));
    }
}

void InputBitAssign_RTV::updateInterlockNames(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QList<InterlockSetting *> interlock = settings->interlockSettings();
    for (int entry : processDataEntries(
             interlock, sensing ? sensing->interlockHardwareInputUsed() : QList<bool>(),
             interlock.size()))
        setRowNames(26 + entry, 26 + entry, protectionName(entry, tr("Reset In")));
}

void InputBitAssign_RTV::updateEncoderNames(SafetySensorSettings *settings)
{
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder || !encoder->enabled())
        return;
    setRowNames(36, 36, tr("Encoder Pattern Number"));
    setRowNames(37, 37, tr("Inverted Encoder Pattern Number"));
    // The speed rows get names only when the encoder is not wired to the hardware input; the
    // pattern number rows above are named in both cases.
    if (encoder->hardwareInputUsed())
        return;
    setRowNames(34, 34, tr("Encoder A Speed"));
    setRowNames(35, 35, tr("Encoder B Speed"));
}

void InputBitAssign_RTV::applyNames()
{
    writeNames(m_rowNames, 1, RtvInputRows);
}
