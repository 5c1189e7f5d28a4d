// The monitor page's dock panels, their menu and the profile that offers them.
#include "monitor/monitordocks.h"

#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/diagnosticpanelwidget.h"
#include "monitor/detectiontabledelegate.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/functiontreecolumns.h"
#include "monitor/monitortoolbox.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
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
    content->show();
    return holder;
}

// A view whose dock the window may squeeze shows its header and at least this many rows.
void keepRowsInView(QAbstractItemView *view, QHeaderView *header, int rows)
{
    const int row = view->fontMetrics().height() + 6;
    view->setMinimumHeight(header->sizeHint().height() + rows * row + 2 * view->frameWidth());
}
} // namespace

MonitorDocks::MonitorDocks(QObject *parent) : QObject(parent)
{ }

QDockWidget *MonitorDocks::addDock(int type, const char *name, bool initialVisible)
{
    auto *dock = new QDockWidget(m_dockWindow);
    dock->setObjectName(QLatin1String(name));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setVisible(false);
    DockPanelEntry entry;
    entry.dock = dock;
    entry.type = type;
    entry.initialVisible = initialVisible;
    entry.enable = true;
    m_dockPanels.append(entry);
    return dock;
}

void MonitorDocks::buildIn(QMainWindow *window, QMenu *windowMenu,
                           const MonitorDockContents &contents,
                           const std::function<QWidget *(QDockWidget *)> &fillPlotDock)
{
    m_dockMenu = windowMenu;
    m_dockWindow = window;

    auto *treeDock = addDock(FunctionDock, "treeDock", true);
    m_functionView = new QTreeView;
    m_functionView->setModel(contents.functionModel);
    m_functionColumns = new FunctionTreeColumns(m_functionView);
    connect(contents.functionModel, &FunctionModel::responseTimeUpdated, this,
            &MonitorDocks::expandFunctionTree);
    // Its three groups stay in view when the log dock takes height for a longer page (the
    // player): a dock gives only down to its minimum.
    keepRowsInView(m_functionView, m_functionView->header(), 3);
    treeDock->setWidget(monitorDockHolder(treeDock, m_functionView, true));

    m_toolBox = contents.toolBox;
    auto *logDock = addDock(LogTableDock, "logTableDock", true);
    logDock->setWidget(monitorDockHolder(logDock, contents.toolBox, true));
    connect(contents.toolBox, &QToolBox::currentChanged, this, &MonitorDocks::fitLogTableDock,
            Qt::QueuedConnection);
    // A page that grows once shown (the replay's time under its slider, the recorder's
    // counters) is fitted again.
    for (int page = 0; page < contents.toolBox->count(); ++page)
        contents.toolBox->widget(page)->installEventFilter(this);

    auto *plotDock = addDock(PlotPanelDock, "plotVisiblePanelDock", true);
    plotDock->setWidget(fillPlotDock(plotDock));

    auto *tableDock = addDock(DetectionTableDock, "tableDock", true);
    m_detectionModel = contents.detectionModel;
    auto *table = new QTableView;
    auto *delegate = new DetectionTableDelegate(tableDock);
    table->setItemDelegate(delegate);
    table->setModel(contents.detectionModel);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    keepRowsInView(table, table->horizontalHeader(), 2);
    tableDock->setWidget(monitorDockHolder(tableDock, table, true));

    // A name of its own: sharing the contamination dock's would mix the two up in a saved
    // window state.
    auto *ioDock = addDock(IoInformationDock, "ioInformationDock", false);
    ioDock->setWidget(monitorDockHolder(ioDock, contents.diagnostic, false));

    auto *contaminationDock = addDock(ContaminationDock, "contaminationDock", false);
    contents.contamination->setTitleVisible(false);
    contents.contamination->setInformationWidgetVisible(false);
    contaminationDock->setWidget(
        monitorDockHolder(contaminationDock, contents.contamination, false));

    for (QDockWidget *dock : { treeDock, logDock, plotDock, tableDock })
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    window->addDockWidget(Qt::LeftDockWidgetArea, ioDock);
    window->addDockWidget(Qt::LeftDockWidgetArea, contaminationDock);

    rebuildDockMenu();
    retranslateDocks();
    closeAllDocks();
    connectDockVisibility();
    // A window made smaller (or larger) spreads its docks' heights anew, the log dock's with
    // them: its page is fitted again once the window has placed them.
    window->installEventFilter(this);
}

bool MonitorDocks::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type is looked at first: a window being destroyed still sends events here, and
    // comparing with the guarded pointer casts it back to a main window it no longer is.
    const bool windowResized = event->type() == QEvent::Resize && watched == m_dockWindow;
    const bool pageChanged = event->type() == QEvent::LayoutRequest && m_toolBox
        && watched == m_toolBox->currentWidget();
    if (windowResized || pageChanged)
        QMetaObject::invokeMethod(this, &MonitorDocks::fitLogTableDock, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

QMenu *MonitorDocks::windowMenu() const
{
    return m_dockMenu;
}

void MonitorDocks::expandFunctionTree()
{
    if (!m_functionView)
        return;
    m_functionView->expandAll();
    m_functionColumns->fit();
}

void MonitorDocks::retranslateDocks()
{
    // The titles belong to the monitor page's texts, in the order of DockPanelType.
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Function"),
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Log table"),
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Plot panel"),
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Detection table"),
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Contamination Level"),
        QT_TRANSLATE_NOOP("SensorMonitorWidget", "Input/Output information"),
    };
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        if (entry.type >= FunctionDock && entry.type <= IoInformationDock)
            entry.dock->setWindowTitle(
                QCoreApplication::translate("SensorMonitorWidget", titles[entry.type]));
    }
    if (m_detectionModel)
        m_detectionModel->retranslate();
}

void MonitorDocks::rebuildDockMenu()
{
    if (m_dockMenu)
        m_dockMenu->clear();
    for (DockPanelEntry &entry : m_dockPanels) {
        if (entry.enable) {
            if (m_dockMenu)
                m_dockMenu->addAction(entry.dock->toggleViewAction());
        } else {
            entry.initialVisible = false;
            entry.dock->close();
        }
    }
}

void MonitorDocks::closeAllDocks()
{
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels))
        entry.dock->close();
}

void MonitorDocks::connectDockVisibility()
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

void MonitorDocks::showDocks(bool visible)
{
    for (const DockPanelEntry &entry : qAsConst(m_dockPanels)) {
        const QSignalBlocker blocker(entry.dock);
        entry.dock->setVisible(visible && entry.initialVisible);
    }
    // Once the window has placed the docks just shown.
    if (visible)
        QMetaObject::invokeMethod(this, &MonitorDocks::fitLogTableDock, Qt::QueuedConnection);
}

void MonitorDocks::fitLogTableDock()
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
    if (!log || !log->isVisible() || log->isFloating())
        return;
    // The page's wrapped texts (a translation's longer lines) need more height at the dock's
    // width than its size hint says.
    const int missing = qMax(log->sizeHint().height() - log->height(),
                             m_toolBox ? m_toolBox->missingPageHeight() : 0);
    if (missing <= 0)
        return;
    const Qt::DockWidgetArea area = m_dockWindow->dockWidgetArea(log);
    QList<QDockWidget *> column;
    QList<int> heights;
    QList<int> spares;
    int spare = 0;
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
    // Nothing to take: the docks stay as they are (a new layout would only ask again).
    if (taken <= 0)
        return;
    int given = 0;
    int spareLeft = spare;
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

void MonitorDocks::applyDockPanelModel(const QJsonObject &model)
{
    // The key is spelt as the catalogue spells it.
    const QJsonArray list = model.value(QStringLiteral("dockPanelEnalbe")).toArray();
    QHash<int, QPair<bool, bool>> offered;
    for (const QJsonValue &value : list) {
        const QJsonObject element = value.toObject();
        const int type = element.value(QStringLiteral("type")).toInt(-1);
        if (type == -1 || type >= 6)
            continue;
        const bool enable = element.value(QStringLiteral("enable")).toBool(false);
        const bool initial
            = enable && element.value(QStringLiteral("initialVisible")).toBool(false);
        offered.insert(type, { enable, initial });
    }
    for (DockPanelEntry &entry : m_dockPanels) {
        const QPair<bool, bool> pair = offered.value(entry.type, { false, false });
        entry.enable = pair.first;
        entry.initialVisible = entry.initialVisible || pair.second;
    }
    rebuildDockMenu();
}
