#ifndef MONITORDOCKS_H
#define MONITORDOCKS_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class ContaminationDiagnosticWidget;
class DetectionTableModel;
class DiagnosticPanelWidget;
class FunctionModel;
class FunctionTreeColumns;
class MonitorToolBox;
class QDockWidget;
class QJsonObject;
class QMainWindow;
class QMenu;
class QTreeView;

// One dock of the monitor page: which it is, whether it is offered and whether it shows when
// Monitor mode is entered (following the user while the mode is active).
struct DockPanelEntry
{
    QDockWidget *dock = nullptr;
    int type = -1;
    bool initialVisible = false;
    bool enable = false;
};

// What the monitor page's docks show. The plot panel's content is made by its owner once its
// dock exists.
struct MonitorDockContents
{
    FunctionModel *functionModel = nullptr;
    MonitorToolBox *toolBox = nullptr;
    DetectionTableModel *detectionModel = nullptr;
    DiagnosticPanelWidget *diagnostic = nullptr;
    ContaminationDiagnosticWidget *contamination = nullptr;
};

// The monitor page's dock panels in the main window, their entries in the window menu and the
// profile that offers them.
class MonitorDocks : public QObject
{
    Q_OBJECT
public:
    enum DockPanelType {
        FunctionDock = 0,
        LogTableDock = 1,
        PlotPanelDock = 2,
        DetectionTableDock = 3,
        ContaminationDock = 4,
        IoInformationDock = 5,
    };

    explicit MonitorDocks(QObject *parent = nullptr);

    // Makes the docks in the window, all closed; the plot panel's dock is handed to
    // fillPlotDock, which gives its content.
    void buildIn(QMainWindow *window, QMenu *windowMenu, const MonitorDockContents &contents,
                 const std::function<QWidget *(QDockWidget *)> &fillPlotDock);
    void showDocks(bool visible);
    void applyDockPanelModel(const QJsonObject &model);
    void retranslateDocks();
    void expandFunctionTree();

    const QVector<DockPanelEntry> &dockPanels() const { return m_dockPanels; }
    QMenu *windowMenu() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDockWidget *addDock(int type, const char *name, bool initialVisible);
    void rebuildDockMenu();
    void closeAllDocks();
    void connectDockVisibility();
    void fitLogTableDock();

    QVector<DockPanelEntry> m_dockPanels;
    QPointer<QMenu> m_dockMenu;
    QPointer<QMainWindow> m_dockWindow;
    QTreeView *m_functionView = nullptr;
    FunctionTreeColumns *m_functionColumns = nullptr;
    QPointer<MonitorToolBox> m_toolBox;
    QPointer<DetectionTableModel> m_detectionModel;
};

#endif // MONITORDOCKS_H
