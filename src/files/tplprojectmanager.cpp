/*
 * Supplies just the description and suffix; loading and saving are inherited.
 */
#include "tplprojectmanager.h"

QString TplProjectManager::description() const
{
    return tr("Template file");
}

QString TplProjectManager::extension() const
{
    return QStringLiteral("tpl");
}
