#ifndef SCENE_H
#define SCENE_H

#include <QColor>
#include <QGraphicsScene>
#include <QPointer>
#include <QVector>

class DrawingObject;

// The scene of the plot canvas, in millimetres with the sensor at the origin. It paints the
// sensor's field with a decade grid behind every item and hands the mouse input to the
// enabled drawing tools.
class Scene : public QGraphicsScene
{
    Q_OBJECT
    Q_PROPERTY(QColor m_originLineColor READ originLineColor WRITE setOriginLineColor)
    Q_PROPERTY(QColor m_gridLineColor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(QColor m_sensorFieldColor READ sensorFieldColor WRITE setSensorFieldColor)
    Q_PROPERTY(QColor m_sensorAreaColor READ sensorAreaColor WRITE setSensorAreaColor)
public:
    explicit Scene(QObject *parent = nullptr);
    ~Scene() override;

    QColor originLineColor() const { return m_originLineColor; }
    QColor gridLineColor() const { return m_gridLineColor; }
    QColor sensorFieldColor() const { return m_sensorFieldColor; }
    QColor sensorAreaColor() const { return m_sensorAreaColor; }
    void setOriginLineColor(const QColor &color);
    void setGridLineColor(const QColor &color);
    void setSensorFieldColor(const QColor &color);
    void setSensorAreaColor(const QColor &color);

    void setSensorField(double maxRange, double areaMaxRange, double areaMinRange, double opening,
                        double rotation);

    // Tools are not owned; a tool without a rubber band, or one already known, is ignored.
    void addDrawingObject(DrawingObject *object);

    // A grid label: metres from 1 m, centimetres from 1 cm, else millimetres ("-2.5m").
    static QString gridLabelText(double valueMm);

public Q_SLOTS:
    void cancelDrawing();

Q_SIGNALS:
    // After every background paint: the gridded rectangle, the finest grid step and the
    // offsets of the rectangle's corner from the grid.
    void gridUpdated(QRectF rect, double cellWidth, double left, double top);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void redrawBackground();
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void drawGrid(QPainter *painter, const QPen &pen, const QRectF &grid, int spacing) const;
    void drawGridLabels(QPainter *painter, const QRectF &grid, int step) const;
    static void drawGridLabel(QPainter *painter, const QPointF &pos, double value, bool slanted);
    // The painter's font sized so that labels keep about 12 pixels on screen.
    QFont labelFont(const QFont &base, const QRectF &grid) const;
    // Enabled tools that still exist, in registration order; a copy, so a handler may register.
    QVector<DrawingObject *> enabledObjects() const;
    void dispatch(void (DrawingObject::*handler)(const QPointF &, Qt::MouseButton),
                  const QGraphicsSceneMouseEvent *event) const;

    QColor m_originLineColor;
    QColor m_gridLineColor;
    QColor m_sensorFieldColor;
    QColor m_sensorAreaColor;
    double m_maxRange = 0;
    double m_areaMaxRange = 0;
    double m_areaMinRange = 0;
    double m_opening = 0;
    double m_rotation = 0;
    QVector<QPointer<DrawingObject>> m_drawingObjects;
};

#endif // SCENE_H
