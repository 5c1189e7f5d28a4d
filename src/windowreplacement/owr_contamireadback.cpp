#include "owr_contamireadback.h"

#include "owr_logsmanager.h"

QVector<int> OWR_ContamiReadBack::readBackOf(const QVector<int> &reply, int written)
{
    // The sensor answers with its whole table, which may be exactly as long as the one written.
    return written > 0 && reply.size() >= written ? reply.mid(0, written) : QVector<int>();
}

bool OWR_ContamiReadBack::verifyReadBack(const QVector<int> &written, const QVector<int> &read)
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeValue(QStringLiteral("m_writeContamiTableValue"), written);
    logs->writeValue(QStringLiteral("m_readContamiTableValue "), read);
    const bool result = written == read;
    logs->writeValue(QStringLiteral("isResult"), result);
    return result;
}
