#ifndef PDFPROJECTMANAGER_H
#define PDFPROJECTMANAGER_H

#include "files/projectmanager.h"

#include <QPointer>

class PluginsManager;
class SafetyProjectReport;

// The ".pdf" file kind: saving one writes the settings report of the stored model and firmware
// with the builder of that pair. Reports are never loaded.
class PdfProjectManager : public ProjectManager
{
    Q_OBJECT
public:
    explicit PdfProjectManager(QWidget *parent = nullptr);

    // Makes the file registries offer this kind from now on (at start-up); each report takes
    // its product name and the connection type from the catalogue given.
    static void registerWithFileRegistry(const PluginsManager *catalogue);

    QString description() const override;
    QString extension() const override;
    // A report takes many turns of the event loop and is written with startSave() alone: this
    // writes nothing and says so (ExtensionNotSupportedError).
    int save(const QString &fileName, bool remoteAreas) override;
    // saveDone tells NoError once the report is written; FileAccessError when the pair has no
    // report or a report runs already (nothing is written); ExtensionNotSupportedError when no
    // complete PDF came out or the save was cancelled (the file is as it was).
    void startSave(const QString &fileName, bool remoteAreas) override;
    void cancelSave() override;

    // The catalogue the reports take their product name and connection type from; none: no
    // product name and no connection.
    void setCatalogue(const PluginsManager *catalogue) { m_catalogue = catalogue; }
    // How long the report page may take to load (default 60 s).
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }

    SafetyProjectReport *createReport();

private:
    const PluginsManager *m_catalogue = nullptr;
    int m_loadTimeout = 60000;
    QPointer<SafetyProjectReport> m_report;
};

#endif // PDFPROJECTMANAGER_H
