#ifndef KSXPROJECTMANAGER_H
#define KSXPROJECTMANAGER_H

#include "kzxprojectmanager.h"

// Project files for an SD card or, on RTV, for EtherCAT file transfer ("ksx").
class KsxProjectManager : public KzxProjectManager
{
    Q_OBJECT

public:
    using KzxProjectManager::KzxProjectManager;

    QString description() const override;
    QString extension() const override;
};

#endif // KSXPROJECTMANAGER_H
