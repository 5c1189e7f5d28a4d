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
    QJsonArray responseTimeData(int skipCount, int unused = 0);

    // The response type that the master/slave state selects (0 to 3).
    int responseType() const;

    void setCurrentDevice(int device) { m_currentDevice = device; }
    void setSlaveOutputsUsed(bool used) { m_slaveOutputsUsed = used; }
    void setMasterSlaveEnabled(bool enabled) { m_masterSlaveEnabled = enabled; }
    void setVNCompatibleModeEnabled(bool enabled) { m_vnCompatibleMode = enabled; }

private:
    struct TypeFiles
    {
        QHash<int, QString> files;
        QHash<int, QJsonArray> cache;
    };

    QHash<int, TypeFiles> m_types;
    bool m_ms60msCheck = false;
    bool m_legacyCheck = false;
    int m_currentDevice = 0;
    bool m_slaveOutputsUsed = false;
    bool m_masterSlaveEnabled = false;
    bool m_vnCompatibleMode = false;
    PluginLoader m_loader;
};

#endif // RESPONSETIMEPLUGIN_H
