/*
 * Counts open brackets and calls the host's hooks only at the outermost ones.
 */
#include "batchupdatesupport.h"

BatchUpdateSupport::~BatchUpdateSupport() = default;

void BatchUpdateSupport::beginUpdate()
{
    // The hook runs before the count rises, so updateNesting() still reads 0 inside it.
    if (m_updateNesting == 0)
        onBeginUpdate();
    ++m_updateNesting;
}

void BatchUpdateSupport::endUpdate()
{
    // A surplus call has no effect.
    if (m_updateNesting <= 0) {
        m_updateNesting = 0;
        return;
    }
    if (--m_updateNesting == 0)
        onEndUpdate();
}

void BatchUpdateSupport::abortUpdate()
{
    if (m_updateNesting > 0)
        --m_updateNesting;
}
