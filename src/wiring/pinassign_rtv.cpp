/*
 * Works out the text of every connector pin from the settings and shows it next to the pin number.
 * The texts are kept in m_pinTexts, keyed by zero-based row: each rebuild resets them, lets the
 * rules overwrite them in rising priority, and copies the result to the table at the end. The
 * encoder rule is virtual so that a derived model can claim more pins.
 */
#include "pinassign_rtv.h"

#include "settings/safetysensorsettings.h"

#include <QCoreApplication>
#include <QTableWidget>

using namespace SafetyData;

namespace {
// Which of functions 1 and 2 take their input from the connector: enabled and flagged as
// wired in the hardware-input list (a missing flag counts as process data).
template<typename Setting>
QVector<bool> connectorWiredFunctions(const QList<Setting *> &functions, const QList<bool> &wired)
{
    // Functions 1 and 2 have indexes 0 and 1. value() yields null or false past the end of a list,
    // so short lists are fine: two enabled functions with the single flag true give true, false.
    QVector<bool> flags(2, false);
    for (int index = 0; index < 2; ++index) {
        const Setting *function = functions.value(index);
        flags[index] = function && function->enabled() && wired.value(index, false);
    }
    return flags;
}
} // namespace

PinAssign_RTV::PinAssign_RTV(QTableWidget *table, QObject *parent)
    : AbstractPinAassignTableModel(table, parent)
{
    initTable();
}

QStringList PinAssign_RTV::headerLabels() const
{
    return { tr("No"), tr("Pin assignment") };
}

void PinAssign_RTV::setSensorSettings(SafetySensorSettings *settings)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    // clear() removes the header items too, which is why initTable() is repeated here.
    m_table->clear();
    initTable();
    m_table->setRowCount(ConnectorPins::PinCount);
    fillPinNumbers();
    resetPinTexts();
    if (settings) {
        // The order of these four calls is the priority of the rules and must be kept.
        updateAuxiliaryOutputRows(settings);
        updateInterlockRows(settings);
        updateMutingRows(settings);
        updateEncoderRows(settings);
    }
    writePinTexts();
}

void PinAssign_RTV::fillPinNumbers()
{
    for (int row = 0; row < ConnectorPins::PinCount; ++row)
        setCell(0, row, QString::number(row + 1), Centred);
}

void PinAssign_RTV::resetPinTexts()
{
    // Each key is written again, so no text of the previous configuration survives a rebuild.
    for (int index = 0; index < ConnectorPins::PinCount; ++index)
        m_pinTexts.insert(index, tr("NC"));
    m_pinTexts.insert(0, tr("+24V DC"));
    m_pinTexts.insert(1, tr("0V DC"));
}

void PinAssign_RTV::assignPins(const ConnectorPins::PinText *pins, int count, const char *context)
{
    // Pin numbers count from 1 and the keys from 0, so pin 7 is stored under key 6. The texts sit
    // in shared tables outside the class, hence the lookup with an explicit context.
    for (int index = 0; index < count; ++index)
        m_pinTexts.insert(pins[index].pin - 1,
                          QCoreApplication::translate(context, pins[index].text));
}

void PinAssign_RTV::updateAuxiliaryOutputRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return;
    // Value 0 leaves the pin at "NC". Keys 10 and 11 are pins 11 and 12.
    if (sensing->auxOutput1() != 0)
        m_pinTexts.insert(10, SensingSetting::auxOutput1Text(sensing->auxOutput1(), false, false));
    if (sensing->auxOutput2() != 0)
        m_pinTexts.insert(11, SensingSetting::auxOutput2Text(sensing->auxOutput2(), false, false));
}

void PinAssign_RTV::updateInterlockRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    // Without a sensing setting the flag list is empty, so no interlock claims a pin.
    const QVector<bool> wired
        = connectorWiredFunctions(settings->interlockSettings(),
                                  sensing ? sensing->interlockHardwareInputUsed() : QList<bool>());
    for (int function = 0; function < 2; ++function) {
        if (wired.at(function))
            assignPins(ConnectorPins::Interlock[function], 2, "PinAssign_RTV");
    }
}

void PinAssign_RTV::updateMutingRows(SafetySensorSettings *settings)
{
    const SensingSetting *sensing = settings->sensingSetting();
    const QVector<bool> wired = connectorWiredFunctions(
        settings->mutingSettings(), sensing ? sensing->mutingHardwareInputUsed() : QList<bool>());
    for (int function = 0; function < 2; ++function) {
        // Each muting function brings its five pins as one group; they are assigned together or
        // not at all.
        if (wired.at(function))
            assignPins(ConnectorPins::Muting[function], 5, "PinAssign_RTV");
    }
}

void PinAssign_RTV::updateEncoderRows(SafetySensorSettings *settings)
{
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    // An enabled encoder that is not wired to the hardware input leaves the pins to the earlier
    // rules.
    if (encoder && encoder->enabled() && encoder->hardwareInputUsed())
        assignPins(ConnectorPins::Encoder12, 4, "PinAssign_RTV");
}

void PinAssign_RTV::writePinTexts()
{
    // Only the final texts reach the table. The leading space sets the text off from the cell's
    // edge.
    for (int row = 0; row < ConnectorPins::PinCount; ++row)
        setCell(1, row, QLatin1Char(' ') + m_pinTexts.value(row), LeftCentred);
}
