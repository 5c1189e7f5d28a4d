#ifndef FOEPROJECTMANAGER_H
#define FOEPROJECTMANAGER_H

#include "sdprojectmanager.h"

// EtherCAT file-transfer settings files ("foe") of the RTV and RTVQ, read like SD-card files.
class FoEProjectManager : public SdProjectManager
{
    Q_OBJECT

public:
    using SdProjectManager::SdProjectManager;

    QString extension() const override;
    void analyzeFile(const QString &fileName) override;
    void createDecoder() override;
};

#endif // FOEPROJECTMANAGER_H
