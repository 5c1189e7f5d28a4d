/*
 * Collects measurement records in a loop until one meets the condition of the selected get type.
 * Each pass requests a record by signal, receives it through setContamiData and judges it in the
 * check state, which either asks for another or keeps the reading and ends. The get type must be
 * set before the start, and the result must be fetched before the next start, which clears it.
 */
#include "owr_contamidatamachine.h"

#include "owr_logsmanager.h"
#include "owr_timing.h"

namespace {
// A fixed type needs this many records, so the collection limit must not be lower, or such a
// collection fails each time.
const int OwrFixedReadingCount = 10;
const int OwrLevelStepDecreases = 3;
} // namespace

OWR_ContamiDataMachine::OWR_ContamiDataMachine(QObject *parent) : OWR_AbstractMachine(parent)
{
    QState *start = addEntryState(&OWR_ContamiDataMachine::entryStartState);
    QState *getData = addEntryState(&OWR_ContamiDataMachine::entryGetDataState);
    QState *check = addEntryState(&OWR_ContamiDataMachine::entryContinueCheckState);
    QFinalState *end = addFinalEntryState(&OWR_ContamiDataMachine::entryEndState);
    QFinalState *error = addFinalEntryState(&OWR_ContamiDataMachine::entryErrorState);
    setInitialState(start);
    // Qt emits started() after the initial state has been entered, so the resets of
    // entryStartState are done before the first request.
    start->addTransition(this, &QStateMachine::started, getData);
    for (QState *state : { start, getData, check })
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    getData->addTransition(this, &OWR_AbstractMachine::nextStateSignal, check);
    check->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    // The loop returns to getData and not to start, which keeps the previous value and the
    // counters between records.
    check->addTransition(this, &OWR_AbstractMachine::returnStateSignal, getData);
}

QString OWR_ContamiDataMachine::getTypeName(int type)
{
    // The fixed types have the values 1 to 8, so the value is also the channel number in the text.
    // A value without a name comes back as its number, 42 as "42".
    if (type >= FixedType_Ch1 && type <= FixedType_Ch8)
        return QStringLiteral("FixedType_Ch%1").arg(type);
    switch (type) {
    case NoFixedType:
        return QStringLiteral("NoFixedType");
    case HighLowSignalCheckType:
        return QStringLiteral("HighLowSignalCheckType");
    case LevelStep0CheckType:
        return QStringLiteral("LevelStep0CheckType");
    default:
        return QString::number(type);
    }
}

void OWR_ContamiDataMachine::setContamiData(const SharpGTData &sharpGTData)
{
    // The record must be stored before the signal, since the check state reads m_currentDetail.
    m_currentDetail.setContamiData(sharpGTData);
    emit nextStateSignal();
}

void OWR_ContamiDataMachine::entryStartState()
{
    log(QStringLiteral("OWR_ContamiDataMachine::entryStartState"));
    log(getTypeName(m_getType));
    // -1 means that no record has been seen yet, so the first one serves only as the basis for
    // comparison.
    m_previousValue = -1;
    m_stepCount = 0;
    m_recordCount = 0;
    m_currentDetail.clear();
    m_contamiAverageDetail.clear();
    m_fixedCheckAverageBuffer.clear();
}

void OWR_ContamiDataMachine::entryGetDataState()
{
    // Tested before the request is counted: a limit of 3 allows three requests and fails on the
    // fourth entry. The return keeps a further request from going out after the error.
    if (m_recordCount >= OWR_Timing::collectionRecordLimit()) {
        log(QStringLiteral("OWR_ContamiDataMachine::entryGetDataState [record limit]"));
        appendErrorMessage(tr("Failed to obtain parameters."));
        emit errorSignal();
        return;
    }
    ++m_recordCount;
    emit getContamiDataSignal();
}

void OWR_ContamiDataMachine::entryContinueCheckState()
{
    // Handled ahead of the switch because the type value itself is passed on as the channel, 1 to
    // 8.
    if (m_getType >= FixedType_Ch1 && m_getType <= FixedType_Ch8) {
        checkFixed(m_getType);
        return;
    }
    switch (m_getType) {
    case NoFixedType:
        checkNoFixed();
        break;
    case HighLowSignalCheckType:
        checkHighLow();
        break;
    case LevelStep0CheckType:
        checkLevelStep0();
        break;
    default:
        break;
    }
}

void OWR_ContamiDataMachine::accept()
{
    m_contamiAverageDetail = m_currentDetail;
    emit nextStateSignal();
}

// Accepts the first record whose entry 0 is lower than that of the record before it. With 5, 6, 7,
// 2 the fourth is kept; equal or rising values go on.
void OWR_ContamiDataMachine::checkNoFixed()
{
    const int value = m_currentDetail.secondListValueAt(0);
    const int previous = m_previousValue;
    m_previousValue = value;
    if (previous == -1 || value >= previous)
        emit returnStateSignal();
    else
        accept();
}

// Averages entry 0 of the first list over ten records and places the result at the channel's
// index, leaving the other seven values 0. A sum of 1234 on channel 3 gives 123 at index 2, as the
// division drops the fraction.
void OWR_ContamiDataMachine::checkFixed(int channel)
{
    m_fixedCheckAverageBuffer.append(m_currentDetail.firstListValueAt(0));
    if (m_fixedCheckAverageBuffer.size() < OwrFixedReadingCount) {
        emit returnStateSignal();
        return;
    }
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_fixedCheckAverageBuffer"),
                                            m_fixedCheckAverageBuffer);
    // 64 bits wide, so adding ten int readings cannot overflow.
    qint64 sum = 0;
    for (const int value : qAsConst(m_fixedCheckAverageBuffer))
        sum += value;
    QVector<int> values(8, 0);
    values[channel - 1] = int(sum / m_fixedCheckAverageBuffer.size());
    m_fixedCheckAverageBuffer.clear();
    // The last record is kept as the measurement data; only its channel values are then replaced
    // by the average.
    m_contamiAverageDetail = m_currentDetail;
    m_contamiAverageDetail.setValues(values);
    emit nextStateSignal();
}

// Accepts the first record whose entry 11 differs from the one before, in either direction: with
// 0, 0, 1 the third is kept.
void OWR_ContamiDataMachine::checkHighLow()
{
    const int value = m_currentDetail.secondListValueAt(11);
    const int previous = m_previousValue;
    m_previousValue = value;
    if (previous == -1 || value == previous)
        emit returnStateSignal();
    else
        accept();
}

void OWR_ContamiDataMachine::checkLevelStep0()
{
    const int value = m_currentDetail.secondListValueAt(0);
    const int previous = m_previousValue;
    m_previousValue = value;
    if (previous == -1) {
        emit returnStateSignal();
        return;
    }
    // Decreases are counted over the whole collection and need not be consecutive, as a rise does
    // not reset the count. With 7, 3, 5, 2, 4, 1 the drops to 3, 2 and 1 make three, and the last
    // record is accepted.
    if (value < previous)
        ++m_stepCount;
    if (m_stepCount < OwrLevelStepDecreases) {
        emit returnStateSignal();
        return;
    }
    m_stepCount = 0;
    accept();
}

void OWR_ContamiDataMachine::entryEndState()
{
    log(QStringLiteral("OWR_ContamiDataMachine::entryEndState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_contamiAverageDetail/Average"),
                                            m_contamiAverageDetail.values());
    emit successSignal();
}

// After the record limit the average detail is still as cleared at the start, so a failed
// collection leaves no old reading behind.
void OWR_ContamiDataMachine::entryErrorState()
{
    log(QStringLiteral("OWR_ContamiDataMachine::entryErrorState"));
    emit failureSignal();
}
