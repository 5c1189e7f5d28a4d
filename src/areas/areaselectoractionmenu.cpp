/*
 * Offers import and export of the table's areas as XML, asking for a file name and leaving the
 * reading and writing to a file registry. The setters only store the area table, version type and
 * model; once a file is chosen they are handed to the registry just before the file call, so the
 * latest values count. The registry is created on the first run, and its signals are chained to
 * the menu's own signals of the same names, which is how the page hears the outcome.
 */
#include "areaselectoractionmenu.h"

#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/resourceicon.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

// The actions start disabled, matching m_enabled, so that the early return in setEnabled() is
// right from the first call. Both must be in m_actions before retranslate() runs, as it uses the
// looked-up pointers unchecked.
AreaSelectorActionMenu::AreaSelectorActionMenu(QWidget *parent) : QMenu(parent)
{
    auto *importAction
        = new QAction(resourceIcon(QStringLiteral(":/icons/import")), QString(), this);
    auto *exportAction
        = new QAction(resourceIcon(QStringLiteral(":/icons/export")), QString(), this);
    for (QAction *action : { importAction, exportAction }) {
        action->setEnabled(false);
        addAction(action);
    }
    m_actions.insert(ImportAction, importAction);
    m_actions.insert(ExportAction, exportAction);
    connect(importAction, &QAction::triggered, this, &AreaSelectorActionMenu::importAreas);
    connect(exportAction, &QAction::triggered, this, &AreaSelectorActionMenu::exportAreas);
    retranslate();
}

IAreaFileRegistry *AreaSelectorActionMenu::fileRegistry()
{
    // The registry holds a reader and writer for every file kind: a page that never imports or
    // exports areas does not pay for it.
    if (m_fileRegistryMade)
        return m_fileRegistry;
    // Set before the result is known: if create() gives null, later calls return null at once
    // rather than trying again. The same holds if the registry is deleted, since the QPointer then
    // reads null.
    m_fileRegistryMade = true;
    m_fileRegistry = IAreaFileRegistry::create(this);
    if (IAreaFileRegistry *registry = m_fileRegistry) {
        using R = IAreaFileRegistry;
        using M = AreaSelectorActionMenu;
        connect(registry, &R::currentAreasUnsupported, this, &M::currentAreasUnsupported);
        connect(registry, &R::xmlFileImportErrors, this, &M::xmlFileImportErrors);
        connect(registry, &R::allAreasChanged, this, &M::allAreasChanged);
        connect(registry, &R::xmlFileExported, this, &M::xmlFileExported);
        connect(registry, &R::xmlFileExportFailed, this, &M::xmlFileExportFailed);
        connect(registry, &R::xmlFileImported, this, &M::xmlFileImported);
        connect(registry, &R::xmlFileImportFailed, this, &M::xmlFileImportFailed);
        connect(registry, &R::xmlFileNotFound, this, &M::xmlFileNotFound);
    }
    return m_fileRegistry;
}

void AreaSelectorActionMenu::retranslate()
{
    m_actions.value(ImportAction)->setText(tr("Import"));
    m_actions.value(ImportAction)->setToolTip(tr("Import"));
    m_actions.value(ExportAction)->setText(tr("Export"));
    m_actions.value(ExportAction)->setToolTip(tr("Export"));
}

void AreaSelectorActionMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Hides QWidget::setEnabled() and switches only the two actions; the menu widget itself stays
// enabled.
void AreaSelectorActionMenu::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}

void AreaSelectorActionMenu::setAllAreas(AreaTableModel *allAreas)
{
    m_allAreas = allAreas;
}

void AreaSelectorActionMenu::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
}

QString AreaSelectorActionMenu::filter() const
{
    return tr("XML File") + QStringLiteral(" (*.xml)");
}

// Call only after fileRegistry() has returned non-null, as the pointer is not checked here. The
// area table is a plain pointer and must still exist at this point.
void AreaSelectorActionMenu::prepareRegistry(const QString &fileName)
{
    CurrentFolder::follow(fileName);
    m_fileRegistry->setVersionType(m_versionType, m_model);
    m_fileRegistry->setAreaModel(m_allAreas);
}

void AreaSelectorActionMenu::exportAreas()
{
    if (!fileRegistry())
        return;
    const QString proposed = CurrentFolder::proposal(QStringLiteral("XML file.xml"));
    const QString fileName = Prompts::instance()->saveFileName(dialogParent(), tr("Save XML file"),
                                                               proposed, filter());
    // A cancelled dialog gives an empty name; leaving here keeps the current folder and the
    // registry's settings as they were.
    if (fileName.isEmpty())
        return;
    prepareRegistry(fileName);
    m_fileRegistry->exportFile(fileName, false);
}

QWidget *AreaSelectorActionMenu::dialogParent()
{
    // The menu is a pop-up of its own, closed and placed at the screen's corner by the time an
    // action runs: a dialog over it would stand there, away from the page.
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void AreaSelectorActionMenu::importAreas()
{
    if (!fileRegistry())
        return;
    const QString fileName = Prompts::instance()->openFileName(dialogParent(), tr("Open XML file"),
                                                               CurrentFolder::path(), filter());
    if (fileName.isEmpty())
        return;
    prepareRegistry(fileName);
    int flags = 0;
    m_fileRegistry->importFile(fileName, &flags);
}
