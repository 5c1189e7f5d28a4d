#ifndef KZCSXPROJECTMANAGER_H
#define KZCSXPROJECTMANAGER_H

#include "kzcxprojectmanager.h"

// SD-card project files ("kzcsx"): written in the current format behind a "[MadeByNewApp]"
// first line; files without that line come from the earlier application and are read with the
// legacy reader.
class KzcsxProjectManager : public KzcxProjectManager
{
    Q_OBJECT

public:
    using KzcxProjectManager::KzcxProjectManager;

    QString description() const override;
    QString extension() const override;
    int load(const QString &fileName, int *unsupportedFlags) override;
    int save(const QString &fileName, bool remoteAreas) override;

    enum class FirstLine { Legacy, MarkerScrambled, MarkerPlain };
    // What the first line of a kzcsx file says about its format.
    static FirstLine classifyFirstLine(const QByteArray &line);

protected:
    int loadNewFormat(const QString &fileName, int *unsupportedFlags, bool scrambled);
    int loadLegacyFormat(const QString &fileName, int *unsupportedFlags);
};

#endif // KZCSXPROJECTMANAGER_H
