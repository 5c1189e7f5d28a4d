#ifndef AREAEDITIONWIDGET_H
#define AREAEDITIONWIDGET_H

#include "arearowsettings.h"
#include "measurementplotwidget.h"

#include "areas/areacontentstate.h"
#include "areas/iareafileregistry.h"
#include "areas/regiontype.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/safetylogdata.h"
#include "settings/sensortypeinformation.h"

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AreaActionMenu;
class AreaItemDelegate;
class AreaObject;
class AreaSelectorActionMenu;
class AreaTableView;
class AreaTableModel;
class AreaView;
class FixedInputTableData;
class PlotAreaForm;
class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolBar;
class QVBoxLayout;
class SafetySensor;

// The page on which the user edits every area of one sensor: the area table with the
// active-area count and the region controls beside the plot with the live scan, and the area
// input pattern of the selected area below. It keeps all areas within the sensor's region
// budget, limits the active-area count so that they fit, and offers the largest protection and
// warning zone counts to the function settings. Its area table answers for the profile the
// page was made for. The table is sized for the attached sensor only when the page is first
// shown or its areas are used: a page no one looks at holds no rows beyond the reference area.
class AreaEditionWidget : public QWidget
{
    Q_OBJECT
public:
    // The sensor's budget of zones over all areas; the limits per area are the model's.
    static constexpr int RegionBudget = 176;
    // The active-area row is never narrower than this, and wider when its texts need it.
    static constexpr int ActiveAreasRowMinimumWidth = 100;

    explicit AreaEditionWidget(const FirmwareProfile &profile, QWidget *parent = nullptr);
    ~AreaEditionWidget() override;

    const FirmwareProfile &profile() const { return m_profile; }
    // The table, sized for the attached sensor (sized on this first use when waiting).
    AreaTableModel *areaTableModel();
    // The table as it stands, not laid out yet: a load marks it before it brings the layout.
    AreaTableModel *unsizedAreaTableModel() const { return m_model.data(); }
    PlotAreaForm *plot() const;
    AreaView *areaView() const;
    AreaTableView *areaTable() const;
    AreaSelectorActionMenu *xmlMenu() const { return m_xmlMenu.data(); }
    MeasurementPlotWidget *measurementPlot() { return &m_measurementPlot; }
    QSpinBox *activeAreasBox() const { return m_activeAreas; }
    QTableWidget *areaInputTable() const { return m_areaInputTable; }

    // Content. What reads the rows sizes a waiting table first.
    QVector<QSharedPointer<AreaObject>> areas();
    QStringList areaComments();
    // The count a waiting table will be sized to is told without sizing it.
    int areaCount() const;
    int noLaserAreaNumber() const;
    bool validateAreas(QList<QStringList> *errors);
    void setAllAreasContent(const QString &content);
    // The content of each of the first count rows, reference area first: an area's state, or
    // none for a row left without an area; the zones beyond the page's budget are cut in the
    // same load.
    void setAllAreasContent(int count,
                            const std::function<std::optional<AreaContentState>(int)> &stateOf);

    // Changes of many areas at once (a load, a value for every area) count the zone budget
    // once, when the last hold ends, instead of once per area changed.
    class AreaChangesHeld
    {
    public:
        explicit AreaChangesHeld(AreaEditionWidget *page);
        ~AreaChangesHeld();
        AreaChangesHeld(const AreaChangesHeld &) = delete;
        AreaChangesHeld &operator=(const AreaChangesHeld &) = delete;

    private:
        QPointer<AreaEditionWidget> m_page;
    };

    // A model change gives the page the sensor's facts in several steps: while it is held, a
    // shown page sizes its table once, when its areas are first used or the last hold ends,
    // instead of at each step.
    class SensorLayoutHeld
    {
    public:
        explicit SensorLayoutHeld(AreaEditionWidget *page);
        ~SensorLayoutHeld();
        SensorLayoutHeld(const SensorLayoutHeld &) = delete;
        SensorLayoutHeld &operator=(const SensorLayoutHeld &) = delete;

    private:
        QPointer<AreaEditionWidget> m_page;
    };

    // The areas take what the settings give them (widths, ranges, tolerance) on the way into
    // the page: while it is held, what that changes in the zones is no edit of the user's (the
    // settings' own editors count those), as with what sizing the table changes.
    class SettingsFollowed
    {
    public:
        explicit SettingsFollowed(AreaEditionWidget *page);
        ~SettingsFollowed();
        SettingsFollowed(const SettingsFollowed &) = delete;
        SettingsFollowed &operator=(const SettingsFollowed &) = delete;

    private:
        QPointer<AreaEditionWidget> m_page;
    };

    // Budget and active-area count.
    int protectionCount();
    int warningCount();
    int resolutionForAreaCount(int count) const;

    // Plot posture.
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;

    QAction *undoAction() const;
    QAction *redoAction() const;
    QAction *copyAction() const;
    QAction *cutAction() const;
    QAction *pasteAction() const;
    QAction *deleteAction() const;
    QAction *deleteAllAction() const;

public Q_SLOTS:
    // Another pair for the same page: the area table takes it (another model keeps only the
    // reference row) and an attached sensor sizes the table again, when it is next needed.
    void setProfile(const FirmwareProfile &profile);
    void setSensor(SafetySensor *sensor);
    void initAreaModel(int rowCount);
    void updateAreas();
    void applySettingsModel(const QJsonObject &model);
    void setFunctionSettingWidgetVisible(bool visible);
    void setAreaInputModeType(int type);
    void setEncoderInputEnabled(bool enabled);

    void setChangeState(bool state);
    void setScanSkipCount(int count);
    void setRainFilterEnable(bool enabled);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setRefMoniTolerance(int tolerance);
    void setProtectionRange(double range);
    void setWarningRange(double range);
    // The detection width the user chose: every zone takes it, as an edit of the areas.
    void setMinDetectionWidth(int width);
    // The detection width of a configuration loaded or attached: no edit of the areas. Where the
    // sensor keeps a width for each zone, the zones keep their own and what is made later takes
    // this one.
    void loadMinDetectionWidth(int width);
    void setResolution(int type);
    void cleanAreas();
    void resetUndo();
    void resetCopy();
    void setVersionType(int type, SensorTypeInformation::SensorModel model);

    void copyArea();
    void cutArea();
    void pasteArea();
    void deleteArea();
    void deleteAllArea();
    void undo();
    void redo();
    void pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type, bool xy = false);
    void setPlotEditable(bool value);
    void setEditionEnabled(bool enabled);
    void setTeachingEnabled(bool enabled);

    void setZoomLevel(int value);
    void setCenterPos(QPointF pos);
    void setSensorRotation(double degrees);
    void setSensorFlipped(bool flipped);

    // The user switched the laser-off function: on, the area gets the laser-off delays and
    // width and loses its zones; off, the laser-off area gets the default delays and width back.
    void setLaserOffArea(bool laserOff, int areaNumber);
    // The row that is the laser-off area (-1: none), as a read or a file holds it: the row is
    // marked and closed for drawing, and keeps its zones, delays and width.
    void holdLaserOffArea(int row);
    void setReferenceMonitorEnabled(bool value);
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool state);
    void setDualProtectionEnabled(bool enabled);
    void setMasterSlaveEnabled(bool enabled);
    void setCurrentDevice(int device);
    void setSlaveOutputsUsed(bool used);
    void setTransmitSlaveOSSD(bool transmit);
    void setMSVNCompatibleModeEnabled(bool on);

    void setAreaCount(int count, bool isAreaChangeEventNotify = false);
    void setActiveArea(int count, bool isAreaChangeEventNotify = true);
    void updateRestRegions();

    void measurementReady(const SafetyLogData &log);
    void clearMeasurementPlot();

    // The XML menu's reports.
    void reportImportErrors(ImportFailErrors errors);
    void reportUnsupportedAreas(AreaUnsupportErrors errors);

Q_SIGNALS:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);
    void resolutionChanged(int type);
    // The function setting window is to open on the page given (-1: the one it shows).
    void functionSettingWindowWanted(int page);
    void areaSettingsChanged();
    // The user changed the areas: an edit of a zone or an area's values, an undo or redo, an
    // import; never a load.
    void areasEdited();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);
    void onPlotViewSelected(QPointF point);
    void areaSelectionChanged(int index);
    void modelAreaChanged();
    void activeAreasEdited();
    void loadImportedAreas(const QVector<QSharedPointer<AreaObject>> &allAreas);

private:
    // Sizes the table for the sensor as setSensor asked, with `areaCount` areas (the sensor's
    // maximum when negative), once.
    void layOutForSensor(int areaCount);
    // Whatever reads or changes the rows first lets a waiting sizing run.
    void ensureSensorLayout();
    // The rows read the settings the configuration gives them: all of them when the table is
    // sized, one part at each change.
    void showRowSettings();
    void showCoupling();
    void showReferenceMonitor();
    void showLaserOffArea();
    void buildForm();
    QBoxLayout *buildAreaColumn(QWidget *parent);
    QBoxLayout *buildRegionColumn(QWidget *parent);
    QWidget *buildAreaInputGroup(QWidget *parent);
    void retranslate();
    void wirePlot();
    void updateAreasMaximum(bool muting, bool update = false);
    void updateMaxAreasLabel();
    void updateDrawingEnabled();
    void setDrawingEnabled(bool on);
    void updateWarningVisibility();
    // The compatibility mode of the coupling, where the coupling is on.
    void applyCompatibleMode();
    void applyAreaInputVisibility();
    void showAreaInputPattern(int area);
    void buildAreaInputHeader();
    void showMessage(int kind, const QString &text);

    FirmwareProfile m_profile;
    MeasurementPlotWidget m_measurementPlot;
    QSharedPointer<AreaTableModel> m_model;
    QSharedPointer<AreaItemDelegate> m_delegate;
    QSharedPointer<AreaActionMenu> m_actionMenu;
    QSharedPointer<AreaSelectorActionMenu> m_xmlMenu;
    FixedInputTableData *m_fixedInputTables = nullptr;
    QToolBar *m_xmlToolBar = nullptr;

    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_areaView;
    QPointer<AreaTableView> m_areaTable;
    QPointer<SafetySensor> m_sensor;

    QWidget *m_functionSettingWindowWidget = nullptr;
    QLabel *m_functionLabel = nullptr;
    QPushButton *m_functionSettingWindowOpenButton = nullptr;
    QVBoxLayout *m_areaLayout = nullptr;
    QLabel *m_areaLabel = nullptr;
    QWidget *m_activeAreasWidget = nullptr;
    QLabel *m_activeAreasLabel = nullptr;
    QSpinBox *m_activeAreas = nullptr;
    QLabel *m_activeAreasUpper = nullptr;
    QLabel *m_controlsLabel = nullptr;
    QGroupBox *m_areaInputGroupBox = nullptr;
    QTableWidget *m_areaInputTable = nullptr;

    int m_currentIndex = -1;
    bool m_editionEnabled = true;
    bool m_responseTimeWarningTextVisible = false;
    int m_protectionCount = 1;
    int m_warningCount = 0;
    int m_lastAreaCount = 1;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::UnknownModel;
    bool m_resolutionScriptEnabled = false;
    bool m_areaCountEditable = false;
    QString m_resolutionScript;
    int m_laserOffOnDelay = 10;
    int m_laserOffOffDelay = 4;
    int m_laserOffMinDetection = 0;
    int m_inputTableArea = 0;
    int m_inputModeType = 0;
    bool m_areaInputTableVisible = false;
    bool m_encoderInputEnabled = false;
    // Cutting zones over the limits changes areas, which asks for the budget again.
    int m_budgetDepth = 0;
    // Open AreaChangesHeld scopes, and whether an area changed under them.
    int m_areaChangesHeld = 0;
    // Open SensorLayoutHeld scopes.
    int m_sensorLayoutsHeld = 0;
    bool m_areaChangeHeldBack = false;
    // The sensor attached last has not sized the table yet.
    bool m_sensorLayoutDue = false;
    // Open scopes in which the page changes the zones itself, not the user: the table sized
    // for the sensor, the areas following the settings (SettingsFollowed). What they change is
    // no edit.
    int m_changesOfThePage = 0;
    // The area count asked for while the sizing waits (-1: the sensor's maximum).
    int m_dueAreaCount = -1;
    AreaRowSettings m_rowSettings;
};

#endif // AREAEDITIONWIDGET_H
