/*
 * Begins a load on the model and ends it at destruction; the guarded pointer skips the end if the
 * model died first.
 */
#include "areatableload.h"

#include "areatablemodel.h"

AreaTableLoad::AreaTableLoad(AreaTableModel *model) : m_model(model)
{
    if (m_model)
        m_model->beginLoad();
}

AreaTableLoad::~AreaTableLoad()
{
    if (m_model)
        m_model->endLoad();
}
