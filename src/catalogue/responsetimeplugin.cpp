/*
 * Turns the catalogue's response time description into a lookup from response type and skip count
 * to a table file, and hands out the "Data" array of that file. Loading only records paths and two
 * check flags; a table is read at its first request and then served from its type's cache. The
 * master/slave facts pick the type at each request, so changing them needs no reload.
 */
#include "responsetimeplugin.h"

#include "jsonvalues.h"

ResponseTimePlugin::ResponseTimePlugin(QObject *parent) : QObject(parent)
{ }

void ResponseTimePlugin::load(const QString &folder, const QJsonObject &responseTime)
{
    setResponseTimeFiles(folder, responseTime.value(QStringLiteral("Times")).toArray());
    m_ms60msCheck = responseTime.value(QStringLiteral("MS60msCheck")).toBool(false);
    m_legacyCheck
        = responseTime.value(QStringLiteral("RequiresLegacyResponseTimeCheck")).toBool(false);
}

void ResponseTimePlugin::setResponseTimeFiles(const QString &folder, const QJsonArray &times)
{
    // Drops the cached tables too, since each type's cache lives in its entry here.
    m_types.clear();
    int type = 0; // a first entry without "ResponseType" counts as type 0
    for (const QJsonValue &value : times) {
        const QJsonObject entry = value.toObject();
        // An entry without the key keeps the previous entry's type, and its insert below then
        // replaces that entry's files.
        if (entry.contains(QStringLiteral("ResponseType")))
            type = entry.value(QStringLiteral("ResponseType")).toInt();
        TypeFiles typeFiles;
        const QJsonArray files = entry.value(QStringLiteral("Files")).toArray();
        for (const QJsonValue &fileValue : files) {
            const QJsonObject file = fileValue.toObject();
            const int skipCount = file.contains(QStringLiteral("skipCount"))
                ? file.value(QStringLiteral("skipCount")).toInt()
                : -1;
            const QString name = file.contains(QStringLiteral("skipCountFile"))
                ? folder + QLatin1Char('/') + file.value(QStringLiteral("skipCountFile")).toString()
                    + QStringLiteral(".set")
                : QString();
            // -1 marks a missing skip count, so a file entry lacking either key is passed over.
            if (skipCount != -1 && !name.isEmpty())
                typeFiles.files.insert(skipCount, name);
        }
        m_types.insert(type, typeFiles);
    }
}

int ResponseTimePlugin::responseType(const MasterSlave &state) const
{
    if (!state.enabled)
        return 0;
    if (!m_ms60msCheck)
        return 1;
    const bool outputsInUse
        = state.currentDevice == 0 || (state.currentDevice > 0 && state.slaveOutputsUsed);
    // For example, slave 2 with its outputs unused, under the legacy check in compatible mode,
    // gives 2 + 1 = 3.
    const int base = (m_legacyCheck && state.vnCompatibleMode) ? 2 : 0;
    return base + (outputsInUse ? 0 : 1);
}

QJsonArray ResponseTimePlugin::responseTimeData(int skipCount, int)
{
    return responseTimeData(skipCount, m_state);
}

QJsonArray ResponseTimePlugin::responseTimeData(int skipCount, const MasterSlave &state)
{
    const auto it = m_types.find(responseType(state));
    if (it == m_types.end())
        return QJsonArray();
    TypeFiles &typeFiles = *it;
    if (typeFiles.files.contains(skipCount) && !typeFiles.cache.contains(skipCount)) {
        const QJsonObject data = m_loader.loadJson(typeFiles.files.value(skipCount));
        // An empty array is cached as well, so a file without "Data" is not read again until the
        // next load.
        typeFiles.cache.insert(skipCount, data.value(QStringLiteral("Data")).toArray());
    }
    return typeFiles.cache.value(skipCount);
}
