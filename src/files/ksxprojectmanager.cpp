/*
 * Gives the ksx kind its suffix and a description that depends on the current sensor model.
 */
#include "ksxprojectmanager.h"

QString KsxProjectManager::description() const
{
    return model() == SensorTypeInformation::RTV ? tr("FoE File") : tr("SD card File");
}

QString KsxProjectManager::extension() const
{
    return QStringLiteral("ksx");
}
