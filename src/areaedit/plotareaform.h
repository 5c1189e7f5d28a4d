/*
 * Declares conversions between canvas scene points and sensor coordinates, and a widget that puts
 * a PlotFrame and a DrawToolFrame together with tool, posture and zoom controls. The form's state
 * is one operation type plus an enabled flag for each tool. The private slots ending in Drawn take
 * the geometry of a gesture, and the matching Ready signals carry the same geometry with an
 * operation type in front. Canvas and tool bar are held in guarded pointers, the drawing objects
 * by value, and the other controls by plain pointers.
 */
#ifndef PLOTAREAFORM_H
#define PLOTAREAFORM_H

#include "drawingobjectcircle.h"
#include "drawingobjectline.h"
#include "drawingobjectmultiline.h"
#include "drawingobjectsquare.h"
#include "drawtoolframe.h"
#include "plotframe.h"

#include <QPair>
#include <QPointer>
#include <QTransform>
#include <QVector>
#include <QWidget>

// Forward declarations are enough for classes used here only through pointers. The drawing objects
// are members by value and DrawToolFrame supplies a nested enum, so those need their full headers
// above.
class QDial;
class QDoubleSpinBox;
class QFrame;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;

// Sensor frame (X up the unrotated canvas, Y to its right) from scene millimetres; values
// within 1e-12 of the origin give exactly the origin.
QPointF sceneToSensorPoint(const QPointF &p);
// The way back from sceneToSensorPoint(). Scene y grows downwards, so with X up and Y to the right
// the sensor point (100, 50) lies at scene (50, -100).
QPointF sensorToScenePoint(const QPointF &p);
// (radius rounded to whole millimetres, sensor angle in degrees) of a scene point; with
// `signedAngle` angles above 270 come out negative.
QPair<double, double> pointToPolar(const QPointF &p, bool signedAngle);
// A sensor angle as the clockwise angle from the scene's x axis.
double sensorToSceneAngle(double angle);

// The frame around the plot canvas: the canvas with its contamination picture, the drawing
// tool bar, the detection legend, the mouse readout, the canvas posture and the zoom
// controls. Items added through it follow the canvas rotation and flip.
class PlotAreaForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(DrawToolFrame::OperationType operationType READ operationType WRITE setOperationType)
    Q_PROPERTY(bool addPtEnabled READ addPtEnabled WRITE setAddPtEnabled)
    Q_PROPERTY(bool removePtEnabled READ removePtEnabled WRITE setRemovePtEnabled)
    Q_PROPERTY(bool selectEnabled READ selectEnabled WRITE setSelectEnabled)
    Q_PROPERTY(bool lineEnabled READ lineEnabled WRITE setLineEnabled)
    Q_PROPERTY(bool squareEnabled READ squareEnabled WRITE setSquareEnabled)
    Q_PROPERTY(bool circleEnabled READ circleEnabled WRITE setCircleEnabled)
    Q_PROPERTY(bool teachingEnabled READ teachingEnabled WRITE setTeachingEnabled)
public:
    explicit PlotAreaForm(QWidget *parent = nullptr);
    ~PlotAreaForm() override;

    DrawToolFrame::OperationType operationType() const { return m_operationType; }
    bool addPtEnabled() const { return m_addPtEnabled; }
    bool removePtEnabled() const { return m_removePtEnabled; }
    bool selectEnabled() const { return m_selectEnabled; }
    bool lineEnabled() const { return m_lineEnabled; }
    bool squareEnabled() const { return m_squareEnabled; }
    bool circleEnabled() const { return m_circleEnabled; }
    bool teachingEnabled() const { return m_teachingEnabled; }

    // Null once the canvas has been destroyed. The result is a raw pointer, so a caller that
    // stores it loses the protection of the QPointer behind it.
    PlotFrame *plotFrame() const { return m_plot; }
    DrawToolFrame *drawToolFrame() const { return m_drawFrame; }

    void addPlotItem(QGraphicsItem *item);
    void removePlotItem(QGraphicsItem *item);
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;
    void setMouseXText(const QString &text);
    void setMouseYText(const QString &text);
    void setMouseRadiusText(const QString &text);
    void setMouseAngleText(const QString &text);
    void setMouseStepText(const QString &text);
    void showDetectionLegend(int count);
    void hideSensorPosturePanel();
    void hideMousePosGroup();
    // The readout without a position ("X : --" and so on).
    void clearMousePosition();
    void hideDrawFrame();
    void setAddButtonChecked(bool checked);
    bool isTeachingButtonChecked() const;
    void setTeachingButtonEnabled(bool enabled);

public Q_SLOTS:
    void setContaminationActive(bool active);
    void setContaminationIcon(const QPixmap &image);
    void setDrawFrameEnabled(bool enabled);
    void setAddPtEnabled(bool addEnabled);
    void setRemovePtEnabled(bool removeEnabled);
    void setSelectEnabled(bool selectEnabled);
    void setLineEnabled(bool enabled);
    // This tool has neither a getter nor a Q_PROPERTY, so other classes can switch it but cannot
    // read its state back from the form.
    void setMultiLineEnabled(bool enabled);
    void setSquareEnabled(bool enabled);
    void setCircleEnabled(bool enabled);
    void setTeachingEnabled(bool teachingEnabled);
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void centerView(QPointF point);
    void setCenterPos(QPointF pt);
    // The range setters take whole numbers: a double passed directly is cut towards zero by the
    // implicit conversion, so 1999.9 arrives as 1999.
    void setSensorMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setAreaMaxRange(int range);
    void setZoomLevel(int value);
    void setTotalSteps(int value);
    void screenshotButtonClicked();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setTeachingButtonClicked(bool value);

Q_SIGNALS:
    void undoTriggered();
    void redoTriggered();
    // The same pair of arguments as PlotFrame::mouseMoved, which sends the scene position first
    // and the position turned and mirrored into sensor coordinates second.
    void plotMouseMoved(QPointF rawPos, QPointF fixPos);
    void plotMouseClicked(QPointF pos);
    // Overloaded with the one-point signal, so a connect by member pointer must choose with
    // qOverload<QPointF> or qOverload<QPointF, QPointF>.
    void plotMouseClicked(QPointF pos1, QPointF pos2);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    // The type of the second argument selects the signal: performance(id, level > 0) emits the
    // bool overload and performance(id, level) the int one. A receiver connected to one does not
    // hear the other.
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);
    // Signals, despite the "on" prefix. The operation type travels with the geometry, so a
    // receiver connected through a queue need not ask operationType(), which may have changed by
    // then.
    void onSelectReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onLineReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onSquareReady(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void onCircleReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onArcReady(DrawToolFrame::OperationType type, QPointF center, double radius,
                    double startAngle, double endAngle);
    void onTeachingEnabled(bool visibled);
    void onRegionCopied();
    void onRegionCut();
    void onRegionPasted();
    void onRegionDeleted();
    void plotActive(bool state);
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);

protected:
    void changeEvent(QEvent *event) override;
    // A hidden plot (its page left) forgets the last mouse position: shown again, it must not
    // offer that position as the current one.
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    // A private slot that is also the WRITE function of the property: other classes can change the
    // type with setProperty("operationType", ...) but cannot call this directly.
    void setOperationType(DrawToolFrame::OperationType type);
    void plotZoomUpdated(int value);
    void zoomValueChanged(int value);
    void selectDrawn(QPointF startPt, QPointF endPt);
    void lineDrawn(QPointF startPt, QPointF endPt);
    void squareDrawn(QVector<QPointF> points);
    void circleDrawn(QPointF startPt, QPointF endPt);
    void arcDrawn(QPointF center, double radius, double startAngle, double endAngle);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void setTeachingType(bool toggled);

private:
    void buildForm();
    QWidget *buildCanvas();
    QWidget *buildDetectionLegend();
    QWidget *buildMouseReadout();
    QWidget *buildPosturePanel();
    QWidget *buildZoomControls();
    void retranslate();
    void updatePauseToolTip();
    void orientItem(QGraphicsItem *item) const;
    // Static, so it works on the tool object it is given and has no form instance whose flags it
    // could read or update.
    static void setToolObject(DrawingObject &object, bool enabled);

    // These two clear themselves when the widget is destroyed, so test them before use in code
    // that can run late, such as during teardown.
    QPointer<PlotFrame> m_plot;
    QPointer<DrawToolFrame> m_drawFrame;
    DrawToolFrame::OperationType m_operationType = DrawToolFrame::Add;
    bool m_addPtEnabled = false;
    // Starts true, while the other tool flags start false.
    bool m_removePtEnabled = true;
    bool m_selectEnabled = false;
    bool m_lineEnabled = false;
    bool m_multiLineEnabled = false;
    bool m_squareEnabled = false;
    bool m_circleEnabled = false;
    bool m_teachingEnabled = false;
    // A plain QGraphicsItem is no QObject and cannot be guarded by a QPointer. An item must
    // therefore leave this list before it is deleted, or the entry dangles.
    QVector<QGraphicsItem *> m_items;
    // Default constructed, this is the identity, so it mirrors nothing until it is assigned.
    QTransform m_flipTransform;
    // As members, the four drawing objects are destroyed before the QWidget base deletes the child
    // widgets. A canvas that was given their addresses must not use them during that last stage.
    DrawingObjectCircle m_circleObject;
    DrawingObjectLine m_lineObject;
    DrawingObjectMultiLine m_multiLineObject;
    DrawingObjectSquare m_squareObject;

    // From here on the pointers are plain: null until assigned and not reset when the widget they
    // point to is deleted.
    QWidget *m_contamiWidget = nullptr;
    QLabel *m_contamiLabel = nullptr;
    QFrame *m_detectionLegend = nullptr;
    QVector<QFrame *> m_legendEntries;
    QVector<QLabel *> m_legendTitles;
    QGroupBox *m_mousePosGroup = nullptr;
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QLabel *m_radiusLabel = nullptr;
    QLabel *m_angleLabel = nullptr;
    QLabel *m_stepLabel = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QWidget *m_posturePanel = nullptr;
    QDial *m_rotationDial = nullptr;
    QDoubleSpinBox *m_rotationSpin = nullptr;
    QToolButton *m_flipButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomFitButton = nullptr;
};

#endif // PLOTAREAFORM_H
