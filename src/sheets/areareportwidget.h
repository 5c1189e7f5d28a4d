#ifndef AREAREPORTWIDGET_H
#define AREAREPORTWIDGET_H

#include "areas/areacontentstate.h"
#include "reportvariabletableargs.h"
#include "settings/encoderpatternsetting.h"
#include "settings/sensortypeinformation.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaItemDelegate;
class AreaSheetProxyModel;
class AreaObject;
class AreaTableModel;
class AreaTableView;
class AreaView;
class FirmwareProfile;
class LaserOffModeSetting;
class MutingSetting;
class PlotAreaForm;
class QLabel;
class QStackedWidget;
class QToolButton;
class ReferenceMonitorSetting;
class ReportVariableTableView;
class SafetySensor;

// The read-only "area" page: a strip of area cells between two arrow buttons, the parameters
// and zones of the area shown, a zone colour legend, and the area's plot. Every area shown
// counts as verified until the next resetAreaView; a transmission waits for allAreasVerified.
// It shows a copy of the areas handed to it, laid out for the attached sensor only when the
// sheet is shown or given areas, or the table of another page showing the same configuration.
// Each area is copied when its row is first read, so that a visit pays for the areas it shows.
class AreaReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AreaReportWidget(QWidget *parent = nullptr);
    ~AreaReportWidget() override;

    // The catalogue's "areamodel" object: the seven view flags. No refill.
    void setWidgetModel(const QJsonObject &model);
    // Empties the strip and lays it out for the pair; the areas are handed over again after.
    void setVersionType(int version, SensorTypeInformation::SensorModel model);
    void applyMutingSettings();
    // Restarts the verification: only areas shown from now on count.
    void resetAreaView();
    // No enabled, valid area is left unshown since the last reset.
    bool allAreasVerified() const;

    static QString wrapComment(const QString &comment);
    static QString minDetectionWidthText(int index, bool rainFilter);
    // The zoom level the plots of the sheets and reports open with: "confirmZoomLevel" in
    // Settings.ini, where the other plots keep their zoom; 50 without it.
    static int storedZoomLevel();
    // A zone's delay of `scans` scans in ms: 30 ms a scan, 20 ms more on RTV and RTVQ.
    static QString responseTimeText(int scans, int model);

    // Shows the areas of another page's table instead of a copy: the strip and the plot follow
    // that table, and the sheet changes nothing in it but the marks of the areas the user has
    // seen. Null, or areas handed over later, show the sheet's own copy again.
    void showAreaModel(AreaTableModel *model);
    bool showsSharedAreas() const { return !m_sharedModel.isNull(); }

    // The parts, for the pages that own the sheet and for tests. The table is the one shown.
    AreaTableModel *areaModel() const;
    AreaTableView *areaView() const;
    ReportVariableTableView *areaTable() const;
    ReportVariableTableView *zoneTable() const;
    QLabel *mutingNote() const;
    QStackedWidget *legend() const;
    QToolButton *backButton() const;
    QToolButton *nextButton() const;
    PlotAreaForm *plot() const;
    int shownProtectionCount() const { return m_shownProtectionCount; }

public Q_SLOTS:
    void setSensor(SafetySensor *sensor);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setContent(const QString &content);
    void setMutingSettings(const QList<MutingSetting *> &settings);
    void setReferenceMonitor(ReferenceMonitorSetting *setting);
    void setEncoderInput(bool enabled);
    void setEncoderPatterns(const QVector<EncoderPatternSetting> &patterns);
    void setTransmitSlaveOSSD(bool enabled);
    void setLaserOffModeSetting(const LaserOffModeSetting *setting);
    void setSensorRotation(double degrees);
    void setSensorFlipped(bool flipped);
    void setZoomLevel(int level);
    void setCenterPos(QPointF position);
    void setAreaCount(int count);

Q_SIGNALS:
    void languageChanged();
    void selectReset();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void updateArea(int index);
    void nextButtonClicked();
    void backButtonClicked();

private:
    void connectParts();
    void updateNavigationButtons(int index);
    void updateMutingNote();
    void retranslateLegend();
    // The legend page of the model's warning zones: one or two.
    void showLegendOfModel();
    // Lays the strip out for the sensor as setSensor asked, with `rows` rows (the sensor's
    // area count when negative), once.
    void layOutForSensor(int rows);
    void ensureSensorLayout() const;
    AreaTableModel *shownTable() const;
    void showReferenceArea(const QSharedPointer<AreaObject> &area);
    void showSafetyArea(int index, const QSharedPointer<AreaObject> &area);
    ReportVariableTableRow zoneHeaderRow() const;
    ReportVariableTableRows zoneRows(const AreaObject &area, int zoneType, int count) const;

    // Rows of the sheet's own table take their areas when they are first read: a row painted,
    // an area shown, a question about every area, or the table handed out. Until then a row
    // keeps the state it is to be copied from, and the muting flags given since.
    void copyRow(int row) const;
    void copyAllRows() const;
    bool rowWaits(int row) const;
    // Enabled as the row is or will be once copied: a copy takes the area's own flag.
    bool rowEnabled(int row) const;
    int firstShownArea() const;
    int lastShownArea() const;

    // What a row of the sheet's own table was copied from, and what it held after the copy.
    struct CopiedRow
    {
        bool made = false;
        AreaContentState source;
        AreaContentState shown;
        // The copy of `source` is still to be made; the muting flags from mutingFrom on in
        // m_waitingMuting are then applied to it, in order.
        bool waiting = false;
        int mutingFrom = 0;
    };

    // Made when first read (see copyRow); the table stays the same to every caller.
    mutable QVector<CopiedRow> m_copiedRows;
    // Whoever was handed the table may read its rows at any time: from then on every row is
    // copied at once.
    mutable bool m_tableHandedOut = false;
    QVector<QVector<bool>> m_waitingMuting;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaTableView> m_areaView;
    AreaItemDelegate *m_itemDelegate = nullptr;
    QPointer<AreaTableModel> m_areaModel;
    QPointer<AreaTableModel> m_sharedModel;
    AreaSheetProxyModel *m_proxy = nullptr;
    QPointer<SafetySensor> m_sensor;
    bool m_sensorLayoutDue = false;
    QPointer<AreaView> m_areaEditor;
    QPointer<ReportVariableTableView> m_areaTable;
    QPointer<ReportVariableTableView> m_zoneTable;
    QPointer<QLabel> m_note;
    QPointer<QStackedWidget> m_legend;
    QPointer<QToolButton> m_backButton;
    QPointer<QToolButton> m_nextButton;
    QVector<QLabel *> m_legendTexts;
    QVector<EncoderPatternSetting> m_encoderPatterns;
    ReferenceMonitorSetting *m_ownReferenceMonitor = nullptr;
    QPointer<ReferenceMonitorSetting> m_referenceMonitor;
    bool m_encoderInput = false;
    bool m_transmitSlaveOSSD = false;
    QVector<bool> m_mutingFlags;
    int m_shownProtectionCount = 0;
    int m_versionType = 0;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::VN;
    bool m_showingArea = false;

    bool m_isWarningResponseVisible = false;
    bool m_isScanSkipCountVisible = false;
    bool m_isMinDetectionWidthVisible = false;
    bool m_isMinDetectionWidthWarningVisible = false;
    bool m_rainFilterVisible = false;
    bool m_isReferenceSettingToArea = false;
    bool m_isReferenceResponseVisible = false;
};

#endif // AREAREPORTWIDGET_H
