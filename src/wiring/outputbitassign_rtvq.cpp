/*
 * Builds the output table model for the requested layout variant, starting with the static one.
 */
#include "outputbitassign_rtvq.h"

#include "outputbitassign_rtvq_encoder.h"
#include "outputbitassign_rtvq_static.h"

OutputBitAssign_RTVQ::OutputBitAssign_RTVQ(QTableWidget *table, QObject *parent)
    : RtvqBitAssignFront(table, parent)
{
    // From this constructor a virtual createVariant() call reaches this class; from the base
    // constructor it would not.
    selectVariant(StaticVariant);
}

BaseBitAssign *OutputBitAssign_RTVQ::createVariant(int variant)
{
    if (variant == EncoderVariant)
        return new OutputBitAssign_RTVQ_Encoder(m_table, nullptr);
    return new OutputBitAssign_RTVQ_Static(m_table, nullptr);
}
