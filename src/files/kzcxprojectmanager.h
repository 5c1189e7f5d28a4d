#ifndef KZCXPROJECTMANAGER_H
#define KZCXPROJECTMANAGER_H

#include "projectmanager.h"

#include <memory>

class old_SafetyProjectFile05;

// Project files of the earlier application ("kzcx"), read with the legacy reader. It keeps a
// current-format file object too, which the kzcsx manager saves with.
class KzcxProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit KzcxProjectManager(QWidget *parent = nullptr);
    ~KzcxProjectManager() override;

    QString description() const override;
    QString extension() const override;
    int load(const QString &fileName, int *unsupportedFlags) override;
    int check(const QString &fileName) override;
    int save(const QString &fileName, bool remoteAreas) override;

protected:
    SafetyProjectFile05 *legacyFile() const;
    SafetyProjectFile05 *currentFile() const { return m_currentFile.get(); }

private:
    std::unique_ptr<old_SafetyProjectFile05> m_legacyFile;
    std::unique_ptr<SafetyProjectFile05> m_currentFile;
};

#endif // KZCXPROJECTMANAGER_H
