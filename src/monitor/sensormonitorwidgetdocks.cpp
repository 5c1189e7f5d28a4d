// The monitor page's dock panels, their menu and the profile that offers them.
#include "areaedit/areaview.h"
#include "areaedit/plotareaform.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/diagnosticpanelwidget.h"
#include "monitor/detectiontabledelegate.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/inputoutputwidget.h"
#include "monitor/monitortoolbox.h"
#include "monitor/plotvisiblepanelwidget.h"
#include "monitor/sensormonitorwidget.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QJsonArray>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Wraps a panel in a plain widget without margins, so that the 250 pixel minimum can sit on the
// holder and not on the panel. The content is reparented and from then on is deleted with the
// dock.
QWidget *monitorDockHolder(QDockWidget *dock, QWidget *content, bool minimumWidth)
{
    auto *holder = new QWidget(dock);
    if (minimumWidth)
        holder->setMinimumWidth(250);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    content->setParent(holder);
    layout->addWidget(content);
    // Changing a widget's parent hides it in Qt, so the content has to be shown again.
    content->show();
    return holder;
}
} // namespace

// Order matters here: each dock is registered in m_dockPanels, filled and placed, then the menu is
// built and everything is closed, and connectDockVisibility comes last. Connected earlier, the
// closing could be recorded as the wish to keep the panels shut and overwrite the initialVisible
// values given below. It is meant for one call, as a second would append the same docks to
// m_dockPanels again.
void SensorMonitorWidget::createDocks(QMainWindow *window, QMenu *windowMenu)
{
    m_dockMenu = windowMenu;
    m_dockWindow = window;
    // Makes a hidden, empty dock and registers it. The content follows later through setWidget,
    // because its holder needs the dock as parent.
    const auto addDock = [this, window](int type, const char *name, QWidget *content,
                                        bool initialVisible) {
        auto *dock = new QDockWidget(window);
        // QMainWindow saves and restores its state by object name, so each name has to be unique
        // and stay the same between versions.
        dock->setObjectName(QLatin1String(name));
        dock->setAllowedAreas(Qt::AllDockWidgetAreas);
        dock->setWidget(content);
        dock->setVisible(false);
        DockPanelEntry entry;
        entry.dock = dock;
        entry.type = type;
        entry.initialVisible = initialVisible;
        entry.enable = true;
        m_dockPanels.append(entry);
        return dock;
    };

    auto *treeDock = addDock(FunctionDock, "treeDock", nullptr, true);
    m_functionView = new QTreeView;
    m_functionView->setModel(m_functionModel);
    m_functionView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_functionView->header()->setStretchLastSection(true);
    connect(m_functionModel, &FunctionModel::responseTimeUpdated, m_functionView,
            &QTreeView::expandAll);
    treeDock->setWidget(monitorDockHolder(treeDock, m_functionView, true));

    auto *logDock = addDock(LogTableDock, "logTableDock", nullptr, true);
    logDock->setWidget(monitorDockHolder(logDock, m_toolBox, true));
    // Queued, so that the tool box has finished changing its page before the fit reads the dock's
    // size hint.
    connect(m_toolBox, &QToolBox::currentChanged, this, &SensorMonitorWidget::fitLogTableDock,
            Qt::QueuedConnection);

    auto *plotDock = addDock(PlotPanelDock, "plotVisiblePanelDock", nullptr, true);
    // This panel brings its own widget, so it gets no holder and no 250 pixel minimum.
    m_plotPanel->setup(plotDock, m_areaView, &m_scanLayer);
    plotDock->setWidget(m_plotPanel->widget());

    auto *tableDock = addDock(DetectionTableDock, "tableDock", nullptr, true);
    auto *table = new QTableView;
    // A view does not take ownership of its delegate, so the dock is made its parent.
    auto *delegate = new DetectionTableDelegate(tableDock);
    table->setItemDelegate(delegate);
    table->setModel(m_detectionModel);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    tableDock->setWidget(monitorDockHolder(tableDock, table, true));

    // A name of its own: sharing the contamination dock's would mix the two up in a saved
    // window state.
    auto *ioDock = addDock(IoInformationDock, "ioInformationDock", nullptr, false);
    // This dock holds the diagnostic panel, not m_ioPanel.
    ioDock->setWidget(monitorDockHolder(ioDock, m_diagnostic, false));

    auto *contaminationDock = addDock(ContaminationDock, "contaminationDock", nullptr, false);
    m_contamination->setTitleVisible(false);
    m_contamination->setInformationWidgetVisible(false);
    contaminationDock->setWidget(monitorDockHolder(contaminationDock, m_contamination, false));

    // Docks added to the same side are stacked in the order of the calls, so this list gives the
    // column from top to bottom.
    for (QDockWidget *dock : { treeDock, logDock, plotDock, tableDock })
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    window->addDockWidget(Qt::LeftDockWidgetArea, ioDock);
    window->addDockWidget(Qt::LeftDockWidgetArea, contaminationDock);

    rebuildDockMenu();
    retranslateDocks();
    closeAllDocks();
    // When a replay ends, its last scan must not stay on the page: the monitor, the I/O panel, the
    // contamination picture and the area view are emptied.
    connect(this, &SensorMonitorWidget::measurementPlayEnded, this, [this] {
        clearMonitor();
        m_ioPanel->clear();
        setPlotContamination(QPixmap());
        clearAreaView();
    });
    connectDockVisibility();
}

// Sets titles by type, so it can run again after a change of language. A dock's toggle action
// takes its text from the window title, so the menu entries follow without being rebuilt.
void SensorMonitorWidget::retranslateDocks()
{
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        switch (entry.type) {
        case FunctionDock:
            entry.dock->setWindowTitle(tr("Function"));
            break;
        case LogTableDock:
            entry.dock->setWindowTitle(tr("Log table"));
            break;
        case PlotPanelDock:
            entry.dock->setWindowTitle(tr("Plot panel"));
            break;
        case DetectionTableDock:
            entry.dock->setWindowTitle(tr("Detection table"));
            break;
        case IoInformationDock:
            entry.dock->setWindowTitle(tr("Input/Output information"));
            break;
        case ContaminationDock:
            entry.dock->setWindowTitle(tr("Contamination Level"));
            break;
        }
    }
}

// Brings the menu in line with the enable flags. The toggle actions belong to their docks, so
// clearing the menu does not delete them. Without a menu the disabled docks are still closed.
void SensorMonitorWidget::rebuildDockMenu()
{
    if (m_dockMenu)
        m_dockMenu->clear();
    for (DockPanelEntry &entry : m_dockPanels) {
        if (entry.enable) {
            if (m_dockMenu)
                m_dockMenu->addAction(entry.dock->toggleViewAction());
        } else {
            // Forgetting the wish to be shown keeps setDockPanelsVisible from bringing a disabled
            // dock back. Once enabled again, it opens by itself only if the model asks for that.
            entry.initialVisible = false;
            entry.dock->close();
        }
    }
}

void SensorMonitorWidget::closeAllDocks()
{
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels))
        entry.dock->close();
}

// Each connection keeps the index of its entry, not a reference, since the vector may move its
// elements. Entries must therefore not be removed or reordered afterwards.
void SensorMonitorWidget::connectDockVisibility()
{
    for (int i = 0; i < m_dockPanels.size(); ++i) {
        QDockWidget *dock = m_dockPanels.at(i).dock;
        connect(dock, &QDockWidget::visibilityChanged, this, [this, i](bool visible) {
            DockPanelEntry &entry = m_dockPanels[i];
            // A dock tabbed behind another one reports itself hidden; only a closed one is.
            entry.initialVisible = visible || !entry.dock->isHidden();
        });
    }
}

// Hides or shows the docks as a group, each coming back only if its initialVisible says so.
void SensorMonitorWidget::setDockPanelsVisible(bool visible)
{
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        // With the signals blocked, connectDockVisibility does not take this hiding for a closing
        // by the user, and initialVisible survives until the docks are shown again.
        const QSignalBlocker blocker(entry.dock);
        entry.dock->setVisible(visible && entry.initialVisible);
    }
    // Once the window has placed the docks just shown.
    if (visible)
        QMetaObject::invokeMethod(this, &SensorMonitorWidget::fitLogTableDock,
                                  Qt::QueuedConnection);
}

void SensorMonitorWidget::fitLogTableDock()
{
    // The tool box scrolls its pages, so the dock layout may leave the log dock a strip in
    // which the recorder's scan limit or the player's controls are cut: it gets the height
    // of its current page, taken from the docks above and below it as far as they can give.
    if (!m_dockWindow)
        return;
    QDockWidget *log = nullptr;
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        if (entry.type == LogTableDock)
            log = entry.dock;
    }
    // A floating dock has its own height, and a hidden one has nothing to fit.
    if (!log || !log->isVisible() || log->isFloating())
        return;
    // The dock only grows: when it is already as high as its hint, the sizes the user chose stay.
    const int missing = log->sizeHint().height() - log->height();
    if (missing <= 0)
        return;
    const Qt::DockWidgetArea area = m_dockWindow->dockWidgetArea(log);
    QList<QDockWidget *> column;
    QList<int> heights;
    QList<int> spares;
    int spare = 0;
    // Collects the docks that share the log dock's side. One tabbed behind another is not visible
    // and so gives nothing.
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        QDockWidget *dock = entry.dock;
        if (dock == log || !dock->isVisible() || dock->isFloating()
            || m_dockWindow->dockWidgetArea(dock) != area)
            continue;
        column << dock;
        heights << dock->height();
        spares << qMax(0, dock->height() - dock->minimumSizeHint().height());
        spare += spares.last();
    }
    // The others give in proportion to what they can spare above their minimums; the sizes
    // keep their sum, so that the window does not spread them again.
    const int taken = qMin(missing, spare);
    int given = 0;
    int spareLeft = spare;
    // With 50 missing and three docks that can spare 40 each, the first two give 50 * 40 / 120 =
    // 16 and the last gives the remaining 18. When nothing can be spared the loop does not run,
    // which also keeps the division from a zero.
    for (int i = 0; i < column.size() && spareLeft > 0; ++i) {
        // What the rounding leaves goes to the last that can spare it.
        const int share = spares.at(i) == spareLeft ? taken - given : taken * spares.at(i) / spare;
        heights[i] -= share;
        given += share;
        spareLeft -= spares.at(i);
    }
    column << log;
    heights << log->height() + given;
    m_dockWindow->resizeDocks(column, heights, Qt::Vertical);
}

// Hands each panel its part of the model. A missing part arrives as an empty object, which for the
// dock panels means that all of them are disabled and closed.
void SensorMonitorWidget::applyMonitorModel(const QJsonObject &model)
{
    m_functionModel->setWidgetModel(model.value(QStringLiteral("FunctionModel")).toObject());
    m_ioPanel->setWidgetModel(model.value(QStringLiteral("InputOutputWidget")).toObject());
    m_plotPanel->applyPlotPanelModel(model.value(QStringLiteral("PlotPanelWidget")).toObject());
    applyDockPanelModel(model.value(QStringLiteral("DetectionTableModel")).toObject());
    // Built from m_profile and not from the JSON, so the profile has to be set before the model is
    // applied.
    m_diagnostic->createPanelModel(m_profile.model(), m_profile.version());
}

void SensorMonitorWidget::applyDockPanelModel(const QJsonObject &model)
{
    // The key is spelt as the catalogue spells it.
    const QJsonArray list = model.value(QStringLiteral("dockPanelEnalbe")).toArray();
    QHash<int, QPair<bool, bool>> offered;
    for (const QJsonValue &value : list) {
        const QJsonObject element = value.toObject();
        const int type = element.value(QStringLiteral("type")).toInt(-1);
        // A missing or non-numeric type reads as -1 and is skipped, as are types from 6 up. If a
        // type is listed twice, the later element wins.
        if (type == -1 || type >= 6)
            continue;
        const bool enable = element.value(QStringLiteral("enable")).toBool(false);
        const bool initial =
                enable && element.value(QStringLiteral("initialVisible")).toBool(false);
        offered.insert(type, { enable, initial });
    }
    for (DockPanelEntry &entry : m_dockPanels) {
        // A dock the model does not list counts as disabled.
        const QPair<bool, bool> pair = offered.value(entry.type, { false, false });
        entry.enable = pair.first;
        // A model can open a panel but does not close an enabled one: a dock already shown stays
        // shown with { true, false }. With { false, false } the flag survives this line, and
        // rebuildDockMenu then clears it and closes the dock.
        entry.initialVisible = entry.initialVisible || pair.second;
    }
    rebuildDockMenu();
}
