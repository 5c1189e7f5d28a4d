#ifndef KZXPROJECTMANAGER_H
#define KZXPROJECTMANAGER_H

#include "projectmanager.h"

#include <memory>

// Project files of the current format ("kzx"), and the base of the ksx and tpl kinds, which
// differ only in their texts.
class KzxProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit KzxProjectManager(QWidget *parent = nullptr);
    ~KzxProjectManager() override;

    QString description() const override;
    QString extension() const override;
    int load(const QString &fileName, int *unsupportedFlags) override;
    int check(const QString &fileName) override;
    int save(const QString &fileName, bool remoteAreas) override;

protected:
    SafetyProjectFile05 *projectFile() const { return m_file.get(); }

private:
    std::unique_ptr<SafetyProjectFile05> m_file;
};

#endif // KZXPROJECTMANAGER_H
