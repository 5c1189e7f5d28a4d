#ifndef RESPONSETIMEPLUGIN_H
#define RESPONSETIMEPLUGIN_H

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include "pluginloader.h"

// Region parameter descriptions per response type and scan skip count. The data files are read
// when first asked for and cached until the next load.
class ResponseTimePlugin : public QObject
{
    Q_OBJECT
public:
    explicit ResponseTimePlugin(QObject *parent = nullptr);

    // Every table file must lie inside this folder (the catalogue's).
    void setRootFolder(const CatalogueFolder &folder) { m_loader.setRootFolder(folder); }
    void load(const QString &folder, const QJsonObject &responseTime);
    void setResponseTimeFiles(const QString &folder, const QJsonArray &times);

    // The master/slave facts that choose the response type.
    struct MasterSlave
    {
        bool enabled = false;
        int currentDevice = 0; // 0 master, n slave n
        bool slaveOutputsUsed = false;
        bool vnCompatibleMode = false;
    };

    // With the master/slave facts of this object (set below).
    QJsonArray responseTimeData(int skipCount, int unused = 0);
    int responseType() const { return responseType(m_state); }
    // With the facts of a caller that keeps its own.
    QJsonArray responseTimeData(int skipCount, const MasterSlave &state);
    // The response type that the master/slave facts select (0 to 3).
    int responseType(const MasterSlave &state) const;

    void setCurrentDevice(int device) { m_state.currentDevice = device; }
    void setSlaveOutputsUsed(bool used) { m_state.slaveOutputsUsed = used; }
    void setMasterSlaveEnabled(bool enabled) { m_state.enabled = enabled; }
    void setVNCompatibleModeEnabled(bool enabled) { m_state.vnCompatibleMode = enabled; }

private:
    struct TypeFiles
    {
        QHash<int, QString> files;
        QHash<int, QJsonArray> cache;
    };

    QHash<int, TypeFiles> m_types;
    bool m_ms60msCheck = false;
    bool m_legacyCheck = false;
    MasterSlave m_state;
    PluginLoader m_loader;
};

#endif // RESPONSETIMEPLUGIN_H
