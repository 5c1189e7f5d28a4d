/*
 * Builds the input table model for the requested layout variant, starting with the static one.
 */
#include "inputbitassign_rtvq.h"

#include "inputbitassign_rtvq_encoder.h"
#include "inputbitassign_rtvq_static.h"

InputBitAssign_RTVQ::InputBitAssign_RTVQ(QTableWidget *table, QObject *parent)
    : RtvqBitAssignFront(table, parent)
{
    // From this constructor a virtual createVariant() call reaches this class; from the base
    // constructor it would not.
    selectVariant(StaticVariant);
}

BaseBitAssign *InputBitAssign_RTVQ::createVariant(int variant)
{
    if (variant == EncoderVariant)
        return new InputBitAssign_RTVQ_Encoder(m_table, nullptr);
    return new InputBitAssign_RTVQ_Static(m_table, nullptr);
}
