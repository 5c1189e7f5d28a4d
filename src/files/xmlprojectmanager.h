#ifndef XMLPROJECTMANAGER_H
#define XMLPROJECTMANAGER_H

#include "projectmanager.h"

class AbstractXmlSaveManager;

// Exports the local areas of the area table as an XML area file, and imports such a file into
// them after its checks and, where steps are missing, the user's consent.
class XmlProjectManager : public ProjectManager
{
    Q_OBJECT
public:
    explicit XmlProjectManager(QWidget *parent = nullptr);

    QString description() const override;
    QString extension() const override;
    // Writes the local areas whatever `remoteAreas` says; the file is replaced only once the
    // whole document is written.
    int save(const QString &fileName, bool remoteAreas) override;
    // Replaces the local areas; settings the import had to change are announced by
    // currentAreasUnsupported, not through `unsupportedFlags`.
    int load(const QString &fileName, int *unsupportedFlags) override;
    QString loadProblem() const override { return m_loadProblem; }

    // The writer of the manager's model, owned by the caller.
    AbstractXmlSaveManager *createXmlSaver() const;
    // Asks once per warning bit whether the import may go on; false at the first No.
    bool confirmWarnings(int warnings);

private:
    QString m_loadProblem;
};

#endif // XMLPROJECTMANAGER_H
