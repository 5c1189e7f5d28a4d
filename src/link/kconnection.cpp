#include "kconnection.h"

#include "catalogue/pluginsmanager.h"

KConnection::KConnection(QObject *parent)
    : QObject(parent)
{
    static const int registered = qRegisterMetaType<KConnectionType>("KConnectionType");
    Q_UNUSED(registered)
}

void KConnection::forgetConnectedSensor()
{
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setProductName(QString());
    catalogue->setFirmwareVersion(QString());
}
