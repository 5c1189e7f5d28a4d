/*
 * Shows the wires of the hard-wired cable, one row for each, with a colour swatch and the signal
 * the wire carries under the current settings. The constructor fills the lookup maps and creates
 * the rows once; later settings only change the texts of the items held in m_rowItems. The rules
 * run in falling priority: setRowText() marks a row in m_assigned when it is first claimed and
 * ignores later claims. Rows still unclaimed after the last rule become not connected, except the
 * first two.
 */
#include "pinassign_vn.h"

#include "hardwiredcable.h"
#include "platform/resourceicon.h"
#include "settings/safetysensorsettings.h"
#include "wireswatchresources.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

using namespace SafetyData;

namespace {
// Indexed by input pair, 0 = A to 4 = E. The inverted wire of a pair is five rows below its plain
// one, so pair A uses rows 4 and 9.
constexpr int WireInputRows[5] = { 4, 5, 6, 7, 8 };
constexpr int WireInvertedRows[5] = { 9, 10, 11, 12, 13 };
const char *const WireInputKeys[5] = { "inA", "inB", "inC", "inD", "inE" };
} // namespace

PinAssign_VN::PinAssign_VN(QTableWidget *table, QObject *parent)
    : AbstractPinAassignModel(parent), m_table(table)
{
    initWireSwatches();
    if (m_table) {
        m_table->setSelectionMode(QAbstractItemView::NoSelection);
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Both maps must be filled before createTable(), which looks up the initial texts and swatch
    // paths in them.
    for (const HardwiredCable::SignalText &signal : HardwiredCable::Signals)
        m_signalTexts.insert(QLatin1String(signal.key), QLatin1String(signal.text));
    for (const HardwiredCable::Wire &wire : HardwiredCable::Wires)
        m_colorPaths.insert(QLatin1String(wire.colour),
                            QStringLiteral(":/PinAssignWidget/") + QLatin1String(wire.colour));
    // Sets the two columns that createTable() then fills.
    initHeader();
    createTable();
}

QString PinAssign_VN::invertedText(int pair)
{
    // Each text is a literal of its own so that the translation tools can find it. Pair 4 is
    // handled by the default branch.
    switch (pair) {
    case 0:
        return tr("IN_A(Inv)");
    case 1:
        return tr("IN_B(Inv)");
    case 2:
        return tr("IN_C(Inv)");
    case 3:
        return tr("IN_D(Inv)");
    default:
        return tr("IN_E(Inv)");
    }
}

void PinAssign_VN::initHeader()
{
    if (!m_table)
        return;
    // Also runs on each settings change; the table owns its header items and deletes the old ones
    // when they are replaced.
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Color")));
    m_table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Pin assignment")));
    QHeaderView *rows = m_table->verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(30);
    rows->setDefaultSectionSize(30);
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
}

void PinAssign_VN::createTable()
{
    if (!m_table)
        return;
    m_table->setRowCount(HardwiredCable::WireCount);
    // The second argument is the item's type, used here to carry the row number; the setItem()
    // call below reads it back through type().
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        m_rowItems.insert(row, new QTableWidgetItem(QString(), row));
    // The width of the red swatch sets the colour column for all rows.
    m_table->setColumnWidth(0, QPixmap(colorPath(QStringLiteral("red"))).width());
    for (int row = 0; row < HardwiredCable::WireCount; ++row) {
        const HardwiredCable::Wire &wire = HardwiredCable::Wires[row];
        QTableWidgetItem *item = m_rowItems.value(row);
        // A wire without a signal key is an inverted input and takes its text from its pair
        // number.
        item->setText(wire.signalKey ? signalText(QLatin1String(wire.signalKey))
                                     : invertedText(wire.invertedPair));
        item->setFlags(Qt::ItemIsEnabled);
        // setCellWidget() and setItem() hand the label and the item to the table, which deletes
        // them. m_rowItems keeps plain pointers for later text changes.
        m_table->setCellWidget(row, 0, createColorLabel(colorPath(QLatin1String(wire.colour))));
        m_table->setItem(item->type(), 1, item);
    }
}

QString PinAssign_VN::signalText(const QString &key) const
{
    return m_signalTexts.value(key);
}

QString PinAssign_VN::colorPath(const QString &colour) const
{
    return m_colorPaths.value(colour);
}

QLabel *PinAssign_VN::createColorLabel(const QString &picturePath)
{
    auto *label = new QLabel;
    label->setPixmap(resourcePixmap(picturePath));
    label->setAutoFillBackground(true);
    return label;
}

void PinAssign_VN::setRowText(int row, const QString &text)
{
    QTableWidgetItem *item = m_rowItems.value(row);
    // The first claim wins. Without a table there are no items, and the call does nothing.
    if (!item || m_assigned.value(row))
        return;
    item->setText(text);
    item->setFlags(Qt::ItemIsEnabled);
    // The indexed write needs m_assigned at its full size, which setSensorSettings() sets before
    // the first rule runs.
    m_assigned[row] = true;
}

void PinAssign_VN::setPair(int pair, bool used, const QString &invertedText)
{
    // An unused pair claims its rows as well, so a later rule cannot take them. The two rows are
    // claimed separately: if row 8 already shows EDM, pair E can still set row 13.
    const QString nc = signalText(QStringLiteral("nc"));
    setRowText(WireInputRows[pair], used ? signalText(QLatin1String(WireInputKeys[pair])) : nc);
    setRowText(WireInvertedRows[pair], used ? invertedText : nc);
}

void PinAssign_VN::setPairsNotConnected(std::initializer_list<int> rows)
{
    for (int row : rows)
        setSignal(row, "nc");
}

void PinAssign_VN::setSensorSettings(SafetySensorSettings *settings)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    initHeader();
    // Written directly and not claimed, so the master/slave rule can still replace these two
    // texts.
    if (QTableWidgetItem *item = m_rowItems.value(0))
        item->setText(signalText(QStringLiteral("ossd1")));
    if (QTableWidgetItem *item = m_rowItems.value(1))
        item->setText(signalText(QStringLiteral("ossd2")));
    // Frees the rows for a new round of claims. With null settings the rebuild stops after this,
    // and rows 2 and up keep the texts they had.
    m_assigned = QVector<bool>(HardwiredCable::WireCount, false);
    if (!settings)
        return;
    // The order of these calls decides who gets a shared wire; moving one changes the result.
    updateEdmRows(settings);
    updateMasterSlaveRows(settings);
    updateOutputRows(settings);
    updateEncoderRows(settings);
    updateMutingRows(settings);
    updateInterlockRows(settings);
    updateAuxiliaryOutputRows(settings);
    updateInputRows(settings);
    // A wire that no rule claimed carries nothing in this configuration, whatever it showed
    // for the previous one. The safety outputs keep their texts from above.
    for (int row = 2; row < HardwiredCable::WireCount; ++row)
        setSignal(row, "nc");
}

void PinAssign_VN::updateEdmRows(SafetySensorSettings *settings)
{
    const QList<EDMSetting *> edm = settings->edmSettings();
    // Runs first, so EDM keeps rows 8 and 13 even where pair E or the master/slave rule also wants
    // them.
    if (edm.value(0) && edm.value(0)->enabled())
        setSignal(8, "edm1");
    if (edm.value(1) && edm.value(1)->enabled())
        setSignal(13, "edm2");
}

void PinAssign_VN::updateMasterSlaveRows(SafetySensorSettings *settings)
{
    const MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    if (!masterSlave || !masterSlave->enabled())
        return;
    // For a device other than 0 the ten input wires are closed to the encoder, muting and area
    // input rules that follow.
    if (masterSlave->currentDevice() != 0)
        setPairsNotConnected({ 4, 9, 5, 10, 6, 11, 7, 12, 8, 13 });
    if (masterSlave->slaveOutputsUsed()) {
        setSignal(0, "ossd1");
        setSignal(1, "ossd2");
    } else {
        // Claims rows 2 and 3 too, so updateOutputRows() has no effect on them. In the other
        // branch they stay open for it.
        setPairsNotConnected({ 0, 1, 2, 3 });
    }
}

void PinAssign_VN::updateOutputRows(SafetySensorSettings *settings)
{
    const AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    // A missing auxiliary setting counts as no dual protection, and the wires carry the warnings.
    if (auxiliary && auxiliary->dualProtectionEnabled()) {
        setSignal(2, "ossd3");
        setSignal(3, "ossd4");
    } else {
        setSignal(2, "warning1");
        setSignal(3, "warning2");
    }
}

void PinAssign_VN::updateEncoderRows(SafetySensorSettings *settings)
{
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder || !encoder->enabled())
        return;
    // Together these calls claim all ten input wires. With the encoder enabled, the muting rule
    // can therefore only get rows 14 to 17, and the area input rule gets nothing.
    setPair(0, true, invertedText(0));
    setPair(1, true, invertedText(1));
    setSignal(6, "encA1");
    setSignal(11, "encA2");
    setSignal(7, "encB1");
    setSignal(12, "encB2");
    // Pair E is in use only with exactly 8 patterns; otherwise its free wires are set to not
    // connected.
    setPair(4, encoder->patterns().size() == 8, invertedText(4));
}

void PinAssign_VN::updateMutingRows(SafetySensorSettings *settings)
{
    const QList<MutingSetting *> muting = settings->mutingSettings();
    // value() returns null for a missing function, so lists with fewer than two entries are fine.
    if (muting.value(0) && muting.value(0)->enabled()) {
        setSignal(6, "override1");
        setSignal(7, "muting1");
        setSignal(12, "muting2");
        setSignal(14, "reset1");
        setSignal(16, "mutOut1");
    }
    if (muting.value(1) && muting.value(1)->enabled()) {
        setSignal(5, "muting3");
        setSignal(10, "muting4");
        setSignal(11, "override2");
        setSignal(15, "reset2");
        setSignal(17, "mutOut2");
    }
}

void PinAssign_VN::updateInterlockRows(SafetySensorSettings *settings)
{
    const QList<InterlockSetting *> interlock = settings->interlockSettings();
    if (interlock.value(0) && interlock.value(0)->enabled()) {
        setSignal(14, "reset1");
        // Takes effect only if muting 1 is off, since muting has otherwise claimed row 16 for its
        // own output.
        setSignal(16, "resReq1");
    } else {
        // Closes only the reset wire, and only if muting has not claimed it. Row 16 stays open for
        // the auxiliary output.
        setSignal(14, "nc");
    }
    if (interlock.value(1) && interlock.value(1)->enabled()) {
        setSignal(15, "reset2");
        setSignal(17, "resReq2");
    } else {
        setSignal(15, "nc");
    }
}

void PinAssign_VN::updateAuxiliaryOutputRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return;
    const int first = sensing->auxOutput1();
    // Reaches the table only if neither muting nor interlock uses the wire. Value 0 means no
    // function and shows the wire as not connected.
    setRowText(16,
               first != 0 ? SensingSetting::auxOutput1Text(first, false, false)
                          : signalText(QStringLiteral("nc")));
    const int second = sensing->auxOutput2();
    setRowText(17,
               second != 0 ? SensingSetting::auxOutput2Text(second, false, false)
                           : signalText(QStringLiteral("nc")));
}

void PinAssign_VN::updateInputRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return;
    // Pair input mode: the A pair unless one area, B above 2, C above 4, D above 8, E above 16.
    const int areas = sensing->activeAreas();
    setPair(0, areas != 1, invertedText(0));
    const int thresholds[5] = { 1, 2, 4, 8, 16 };
    // With 5 areas, 5 > 2 and 5 > 4 hold but 5 > 8 does not, so pairs A, B and C are used and D
    // and E are not connected. The loop starts at 1 because pair A has its own test above.
    for (int pair = 1; pair < 5; ++pair)
        setPair(pair, areas > thresholds[pair], invertedText(pair));
}
