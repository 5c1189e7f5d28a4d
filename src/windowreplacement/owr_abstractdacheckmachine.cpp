/*
 * Judges channel readings against the thresholds of a substrate and turns the verdict into a state
 * change. Readings are kept in m_lowValues and m_highValues, which resetReadings prepares;
 * checkStoredReadings averages them, logs the figures and emits nextStateSignal or errorSignal.
 * The slots serve the steps around it: they take in mode changes, finished writes and new readings
 * and move the machine on.
 */
#include "owr_abstractdacheckmachine.h"

#include "owr_logsmanager.h"

namespace {
using OwrCheck = OWR_AbstractDACheckMachine;
// A row gives the substrate, the low threshold with its test, then the high threshold with its
// test. The substrate is the search key, not the position. The first row asks for a low average of
// at least 200 and a high average of exactly 0.
const OwrCheck::Thresholds OwrCheckThresholdTable[] = {
    { 0, 200, OwrCheck::AtLeast, 0, OwrCheck::Exactly }, // No1
    { 1, 200, OwrCheck::AtLeast, 200, OwrCheck::AtMost }, // No2
    { 2, 100, OwrCheck::AtLeast, 200, OwrCheck::AtMost }, // No3
    { 3, -1, OwrCheck::NotChecked, 200, OwrCheck::AtLeast }, // No4
    { 4, 200, OwrCheck::AtLeast, 0, OwrCheck::Exactly }, // No3 of the RTV firmware
    { 5, -1, OwrCheck::NotChecked, 200, OwrCheck::AtLeast }, // No5
};
} // namespace

// Substrate -1 has no row, so both tests start as NotChecked and the check passes until
// m_thresholds is set.
OWR_AbstractDACheckMachine::OWR_AbstractDACheckMachine(QObject *parent)
    : OWR_AbstractMachine(parent), m_thresholds(thresholdsOf(-1))
{ }

OWR_AbstractDACheckMachine::Thresholds OWR_AbstractDACheckMachine::thresholdsOf(int substrate)
{
    for (const Thresholds &row : OwrCheckThresholdTable) {
        if (row.substrate == substrate)
            return row;
    }
    return { substrate, -1, NotChecked, -1, NotChecked };
}

bool OWR_AbstractDACheckMachine::passes(int average, int threshold, Test test)
{
    switch (test) {
    case AtLeast:
        return average >= threshold;
    case Exactly:
        return average == threshold;
    case AtMost:
        return average <= threshold;
    case NotChecked:
        break;
    }
    return true;
}

OWR_AbstractDACheckMachine::Averages
OWR_AbstractDACheckMachine::checkAverages(const QList<QList<int>> &lowValues,
                                          const QList<QList<int>> &highValues,
                                          const Thresholds &thresholds)
{
    Averages result;
    // The 64-bit sum keeps large readings from overflowing. The integer division drops the
    // fraction: 199 and 200 give 399 / 2 = 199, which fails AtLeast 200.
    auto average = [](const QList<int> &values) {
        qint64 sum = 0;
        for (const int value : values)
            sum += value;
        return values.isEmpty() ? -1 : int(sum / values.size());
    };
    for (int i = 0; i < 8; ++i) {
        // value(i) gives an empty list for a channel missing from the input, so short input is not
        // read out of range.
        const QList<int> low = lowValues.value(i);
        const QList<int> high = highValues.value(i);
        result.low.append(average(low));
        result.high.append(average(high));
        // The test for an empty list matters because its average of -1 would pass AtMost 200. A
        // side marked NotChecked passes even without readings.
        const bool lowOk = thresholds.lowTest == NotChecked
            || (!low.isEmpty() && passes(result.low.last(), thresholds.low, thresholds.lowTest));
        const bool highOk = thresholds.highTest == NotChecked
            || (!high.isEmpty()
                && passes(result.high.last(), thresholds.high, thresholds.highTest));
        // One failed channel keeps the result false, while the loop goes on so that all eight
        // averages are there for the log.
        result.lowResult = result.lowResult && lowOk;
        result.highResult = result.highResult && highOk;
    }
    return result;
}

void OWR_AbstractDACheckMachine::settingModeReadySignal()
{
    settleThenNext(QStringLiteral("OWR_AbstractDACheckMachine::settingModeReadySignal"));
}

void OWR_AbstractDACheckMachine::normalModeReadySignal()
{
    settleThenNext(QStringLiteral("OWR_AbstractDACheckMachine::normalModeReadySignal"));
}

void OWR_AbstractDACheckMachine::configurationWriteDone()
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_AbstractDACheckMachine::setContamiAve(const OWR_ContamiDetail &detail)
{
    log(QStringLiteral("OWR_AbstractDACheckMachine::setContamiAve"));
    m_contamiDetail = detail;
    emit nextStateSignal();
}

// The eight inner lists must exist before a reading can be added by channel index.
void OWR_AbstractDACheckMachine::resetReadings()
{
    m_lowValues.clear();
    m_highValues.clear();
    for (int i = 0; i < 8; ++i) {
        m_lowValues.append(QList<int>());
        m_highValues.append(QList<int>());
    }
}

void OWR_AbstractDACheckMachine::failCalibrationCheck()
{
    appendErrorMessage(calibrationFailedText());
    emit errorSignal();
}

void OWR_AbstractDACheckMachine::checkStoredReadings(const QString &className)
{
    log(className + QStringLiteral("::entryCheckAverageState"));
    const Averages averages = checkAverages(m_lowValues, m_highValues, m_thresholds);
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    // An unchecked low side is logged with a text in place of its threshold, and its result is
    // left out.
    const bool lowChecked = m_thresholds.lowTest != NotChecked;
    if (lowChecked)
        logs->writeValue(QStringLiteral("m_lowCheckThreshold"), m_thresholds.low);
    else
        logs->writeValue(QStringLiteral("m_lowCheckThreshold"), QStringLiteral("[Low]No Check OK"));
    logs->writeValue(QStringLiteral("lowAvgs"), averages.low);
    logs->writeValue(QStringLiteral("m_highCheckThreshold"), m_thresholds.high);
    logs->writeValue(QStringLiteral("highAvgs"), averages.high);
    if (lowChecked)
        logs->writeValue(QStringLiteral("isLowResult"), averages.lowResult);
    logs->writeValue(QStringLiteral("isHighResult"), averages.highResult);
    if (averages.lowResult && averages.highResult)
        emit nextStateSignal();
    else
        failCalibrationCheck();
}
