#ifndef REGIONVIEW_H
#define REGIONVIEW_H

#include "qgraphicsmovableitemdelegate.h"
#include "qgraphicsselectablepathitem.h"
#include "settingfields/widgetmanager.h"

#include <QJsonObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class AreaTeachingForm;
class LatePage;
class ControlsTable;
class MeasurementResponse;
class PlotAreaForm;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGraphicsMovableItem;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RegionObject;
class RegionDrawingTools;
class RegionParametersView;

// The editor page of one region: rain / dust filter, parameters, minimum detection width with
// the resulting protection distance, reference parameters, vertex tables and teaching. On the
// plot it draws the region's outline with one draggable handle per vertex and applies the
// drawing tools. Every edit goes straight into the region; the page refreshes from the
// region's change signal and keeps no copy of its values.
class RegionView : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ isSensorFlipped WRITE setSensorFlipped)
public:
    explicit RegionView(QWidget *parent = nullptr);
    ~RegionView() override;

    void setRegion(RegionObject *region);
    RegionObject *region() const { return m_region; }
    void setPlotter(PlotAreaForm *plotter);
    void setMinDetectionWidthModel(const QJsonObject &description);
    void setRainFilterVisible(const bool &visible) { m_rainFilterVisible = visible; }
    void setReferenceParameterVisible(const bool &visible)
    {
        m_referenceParameterVisible = visible;
    }
    void setPageIndex(const int &index) { m_pageIndex = index; }
    int pageIndex() const { return m_pageIndex; }
    void setVisibilityChecked(bool checked);
    void setDeadZoneChecked(bool checked);
    bool isVisibilityChecked() const;
    bool isDeadZoneChecked() const;
    double sensorRotation() const { return m_sensorRotation; }
    bool isSensorFlipped() const { return m_sensorFlipped; }

    // Made when first asked for, or when its tab is first shown: most zones are never taught.
    AreaTeachingForm *teachingForm() const;
    RegionParametersView *parametersView() const { return m_parameters; }
    WidgetManager *minDetectionWidthEditor() const { return m_minDetectionEditor; }
    QGraphicsSelectablePathItem *outlineItem() const { return m_outline; }
    QVector<QGraphicsMovableItem *> handles() const { return m_handles; }
    // The text of the protection distance label ("" while it is hidden).
    QString maxProtectionDistanceText() const;

    QPointF itemPositionChange(const int &id, QPointF pos, bool moving, bool shift, bool control,
                               bool alt) override;

    // A corner when the mean turn towards the next five points, trimmed of its extremes,
    // exceeds 20 degrees.
    static bool diffAngle(QPointF lastPoint, QPointF currentPoint, const QPointF *nextPoint);

public Q_SLOTS:
    void refreshFromRegion();
    // Shows the teaching tab (and hides the vertex controls) while the plot's teaching button
    // is down; a muting region cannot be taught.
    void showTeaching(bool shown);
    void measurementReady(const MeasurementResponse &response);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setWarningVisible(bool visible);
    void setWarningMasterDelayVisible(bool visible);
    void setMSVNCompatibleModeEnabled(bool isEnable);
    // Through the Cartesian table when xyTable, the polar one otherwise.
    bool pasteContent(const QString &text, bool xyTable = false);
    // A finished teaching run's outline, one point per step, becomes the region's steps.
    void applyTaughtOutline(const QVector<QPointF> &points);

Q_SIGNALS:
    void regionLabelChanged();
    void visibleStateChecked(bool checked);
    void languageChanged(QString language);
    void regionMinDetectionChanged(int minDetection);
    void rainFilterChanged(bool isEnable);
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);
    void regionSelected(int id);
    // The outline on the plot changed: its path, its look or whether it shows.
    void outlineChanged();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void controlAdded(QPointF point);
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void pointsTableSelected(int row, int column);
    void releaseTeachingButton();
    void updateMinDetectionWidthVisible();
    void pasteFromClipBoard();
    void copyToClipboard();

private:
    void buildForm();
    QWidget *buildFilterGroup();
    QWidget *buildMinDetectionGroup();
    QWidget *buildReferenceParameters();
    void buildClipboardButtons(QBoxLayout *layout);
    QWidget *buildControlTabs();
    void retranslate();
    void updateToolTips();
    void forgetRegion();
    bool minDetectionGroupShown() const;
    void reloadMinDetectionItems(const QJsonObject &description);
    void dropMinDetectionEditor();
    // Shows the zone's width in the editor, and leaves the zone as it is.
    void showMinDetectionWidth(int width);
    // The width the editor shows becomes the zone's: the user's choice.
    void takeShownMinDetectionWidth();
    void minDetectionWidthChosen(const QVariant &value);
    void rainFilterToggled(bool checked);
    void updateMaxProtectionDistance();
    void updateRegionPath();
    void updateControls(int exceptIndex);
    void setControlsVisible(bool visible);
    ControlsTable *currentTable() const;
    QWidget *makeTeachingForm(QWidget *place);
    AreaTeachingForm *madeTeachingForm() const;
    void applyMinRange(double range);

    int m_pageIndex = -1;
    RegionObject *m_region = nullptr;
    QPointer<PlotAreaForm> m_plotter;
    QColor m_handleColor = Qt::darkBlue;
    QRectF m_handleRect = QRectF(-5, -5, 10, 10);
    // The plot's scene deletes the outline when it goes first; the guard then forgets it.
    QPointer<QGraphicsSelectablePathItem> m_outline;
    QCheckBox *m_visibilityCheck = nullptr;
    QCheckBox *m_deadZoneCheck = nullptr;
    QVector<QGraphicsMovableItem *> m_handles;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    bool m_minDetectionAvailable = false;
    bool m_minDetectionForWarning = false;
    QPointer<WidgetManager> m_minDetectionEditor;
    QJsonObject m_minDetectionDescription;
    bool m_rainFilterVisible = false;
    bool m_referenceParameterVisible = false;

    QGroupBox *m_filterGroup = nullptr;
    QCheckBox *m_rainFilterCheck = nullptr;
    RegionParametersView *m_parameters = nullptr;
    QGroupBox *m_minDetectionGroup = nullptr;
    QWidget *m_minDetectionSettingWidget = nullptr;
    QLabel *m_minDetectionWarningText = nullptr;
    QWidget *m_referenceParameters = nullptr;
    QLabel *m_toleranceLabel = nullptr;
    QSpinBox *m_tolerance = nullptr;
    QLabel *m_toleranceUnit = nullptr;
    QLabel *m_toleranceRange = nullptr;
    QLabel *m_responseTimeLabel = nullptr;
    QComboBox *m_responseTime = nullptr;
    QToolButton *m_copyButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QTabWidget *m_controls = nullptr;
    QTabWidget *m_tableTabs = nullptr;
    ControlsTable *m_xyTable = nullptr;
    ControlsTable *m_rthTable = nullptr;
    // Where the teaching form is made when its tab is first shown or it is asked for.
    LatePage *m_teachingPlace = nullptr;
    RegionDrawingTools *m_drawingTools = nullptr;
};

#endif // REGIONVIEW_H
