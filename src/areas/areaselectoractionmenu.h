#ifndef AREASELECTORACTIONMENU_H
#define AREASELECTORACTIONMENU_H

#include "iareafileregistry.h"

#include <QHash>
#include <QMenu>
#include <QPointer>

// Import and export of all areas of the table as an XML file, through the file registry. The
// outcome reaches the page only through the registry's signals, which this menu passes on.
class AreaSelectorActionMenu : public QMenu
{
    Q_OBJECT
public:
    enum AreaAction { ImportAction = 0, ExportAction = 1 };
    Q_ENUM(AreaAction)

    explicit AreaSelectorActionMenu(QWidget *parent = nullptr);

    QAction *action(AreaAction action) const { return m_actions.value(action); }
    // Made at the first import or export (or ask): none while no registry is registered.
    IAreaFileRegistry *fileRegistry();

public Q_SLOTS:
    void setEnabled(bool enabled);
    void setAllAreas(AreaTableModel *allAreas);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);

Q_SIGNALS:
    void currentAreasUnsupported(AreaUnsupportErrors errors);
    void xmlFileImportErrors(ImportFailErrors errors);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    void xmlFileImportFailed(const QString &reason);
    void xmlFileNotFound();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void exportAreas();
    void importAreas();

private:
    void retranslate();
    QString filter() const;
    // The window the file dialogs stand over: the page's, not the menu's.
    QWidget *dialogParent();
    // Makes the file's folder current and hands the registry what the file needs.
    void prepareRegistry(const QString &fileName);

    QHash<AreaAction, QAction *> m_actions;
    QPointer<IAreaFileRegistry> m_fileRegistry;
    bool m_fileRegistryMade = false;
    bool m_enabled = false;
    AreaTableModel *m_allAreas = nullptr;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
};

#endif // AREASELECTORACTIONMENU_H
