#ifndef TPLPROJECTMANAGER_H
#define TPLPROJECTMANAGER_H

#include "kzxprojectmanager.h"

// Template projects ("tpl"): project files a new configuration starts from.
class TplProjectManager : public KzxProjectManager
{
    Q_OBJECT

public:
    using KzxProjectManager::KzxProjectManager;

    QString description() const override;
    QString extension() const override;
};

#endif // TPLPROJECTMANAGER_H
