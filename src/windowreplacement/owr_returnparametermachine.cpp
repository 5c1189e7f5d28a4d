/*
 * Puts the sensor's contamination settings back after a window replacement, for the substrate
 * number given at construction. initializeParameter() picks the two thresholds, from the table or
 * from the values kept in OWR_AdjustParameters, and createStates() adds this class's writes behind
 * the leading states of the base class. The handlers not defined here come from the base class,
 * which shares m_lowThreshold and m_highThreshold.
 */
#include "owr_returnparametermachine.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

namespace {
struct OwrReturnThresholds
{
    int substrate;
    OWR_ReturnParameterMachine::Thresholds thresholds;
};
// The contamination thresholds the sensor runs with, per substrate circuit.
const OwrReturnThresholds OwrReturnThresholdTable[] = {
    { 0, { 50, 50 } }, // No1
    { 1, { 50, 430 } }, // No2
    { 2, { 25, 215 } }, // No3
    { 3, { -1, 10 } }, // No4: no low threshold
    { 4, { 25, 215 } }, // No3 of the VN with FPGA 211A and the RTV firmware
    { 5, { -1, 10 } }, // No5: no low threshold
};
// Has no row in the table, so initializeParameter() must handle it before looking up;
// thresholdsOf(6) would give -1 for both.
const int OwrNoSubstrate = 6;
} // namespace

OWR_ReturnParameterMachine::OWR_ReturnParameterMachine(QObject *parent, int substrate)
    : OWR_AbstractReturnParameterMachine(parent), m_substrate(substrate)
{
    // A virtual call in a constructor reaches this class's version, so an override in a derived
    // class would not be used here.
    createStates();
}

OWR_ReturnParameterMachine::Thresholds OWR_ReturnParameterMachine::thresholdsOf(int substrate)
{
    // Searches by the substrate field and not by position, so the row order is free: 1 gives 50
    // and 430, 3 gives -1 and 10.
    for (const OwrReturnThresholds &row : OwrReturnThresholdTable) {
        if (row.substrate == substrate)
            return row.thresholds;
    }
    return { -1, -1 };
}

void OWR_ReturnParameterMachine::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::initializeParameter [%1]").arg(m_substrate));
    // The base runs first, so the thresholds assigned below are the ones that stay.
    OWR_AbstractReturnParameterMachine::initializeParameter();
    if (m_substrate == OwrNoSubstrate) {
        // The preparation may have switched the thresholds off: put back what it found.
        m_lowThreshold = OWR_AdjustParameters::instance()->readLowThreshold();
        m_highThreshold = OWR_AdjustParameters::instance()->readHighThreshold();
        return;
    }
    const Thresholds thresholds = thresholdsOf(m_substrate);
    m_lowThreshold = thresholds.low;
    m_highThreshold = thresholds.high;
}

void OWR_ReturnParameterMachine::createStates()
{
    using M = OWR_ReturnParameterMachine;
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    const QList<QState *> leading = createLeadingStates(error);
    // The last leading state heads the list, so that the leading part and the writes are joined
    // into one sequence. The list order is the write order, with the restart at the end.
    const QList<QState *> tail = {
        leading.last(),
        addEntryState(&M::entrySetContamiCHState),
        addEntryState(&M::entrySetContamiDAState),
        addEntryState(&M::entrySetContamiAverageCountState),
        addEntryState(&M::entrySetDeveloperModeState),
        addEntryState(&M::entrySetContamiIncompleteState),
        addEntryState(&M::entryCrcCalculationState),
        addEntryState(&M::entryRebootState),
    };
    linkStates(tail, end, error);
}

void OWR_ReturnParameterMachine::entrySetContamiCHState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiCHState"));
    writeFixedValue("emit setContamiChSignal",
                    &OWR_AbstractReturnParameterMachine::setContamiChSignal);
}

void OWR_ReturnParameterMachine::entrySetContamiAverageCountState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiAverageCountState"));
    writeFixedValue("emit setContamiAverageCountSignal",
                    &OWR_AbstractReturnParameterMachine::setContamiAverageCountSignal);
}
