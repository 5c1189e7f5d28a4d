#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include <QBrush>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointF>
#include <QTimer>

// The view of the plot canvas: the scene's +x axis up and its +y axis to the left, zoom
// steps with their limits, a drag threshold that tells clicks from pans, and a count of
// viewport paints per second while the viewport is painted.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // One zoom step.
    static constexpr double ZoomStep = 1.15;
    // Pixels per millimetre the wheel does not zoom beyond.
    static constexpr double WheelZoomCeiling = 8.0;
    // Manhattan distance in pixels beyond which a press and move is a drag, not a click.
    static constexpr int DragThreshold = 50;

    explicit GraphicsView(QWidget *parent = nullptr);

    // Pixels per millimetre: the matrix becomes that scale with y mirrored and the fixed
    // rotation; a scene smaller than the view is widened to fit.
    void setZoom(double scale);
    // A zoom level is 1000 times the pixels per millimetre.
    void applyZoomLevel(int level);
    int zoomLevel() const;
    // Pixels per millimetre of the current matrix.
    double unitScale() const;
    // Above 1 while the scene is larger than what the view shows.
    double fitRatio() const;
    // Fits the whole scene, keeping the aspect ratio.
    void fitScene();

    // False when the viewport is a plain widget: no OpenGL context, software rendering
    // asked for, or an OpenGL that the platform emulates on the CPU. A view made before the
    // platform was asked about its OpenGL answers once it has been shown (its first show
    // asks).
    bool isOpenGLViewport() const { return m_openGL; }
    // Views made afterwards take an emulated OpenGL as well (tests of the OpenGL viewport on
    // a virtual display).
    static void setSoftwareOpenGLAccepted(bool accepted);
    // Asks the platform about its OpenGL on a thread of its own; views made afterwards choose
    // their viewport when made instead of when first shown. A platform without OpenGL
    // contexts on other threads is asked when the first view is made.
    static void probeOpenGLAhead();

    int fpsInterval() const { return m_fpsTimer.interval(); }
    void setFpsInterval(int ms) { m_fpsTimer.setInterval(ms); }
    // Whether frames are being counted: from a paint until an interval passes without one.
    bool countsFrames() const { return m_fpsTimer.isActive(); }
    // What the scene draws behind its items changed: a plain viewport draws it again at its
    // next paint.
    void redrawBackground() { m_backgroundDue = true; }
    // The picture of the background a plain viewport keeps for its next paints (null until
    // the first paint, and where the view keeps none); painting into it changes its cache key.
    const QPixmap &keptBackground() const { return m_background; }

public Q_SLOTS:
    void updateFPS();

Q_SIGNALS:
    void zoomChanged(int zoom);
    void mouseReleased(QPointF point);
    void mouseReleased(QPointF point1, QPointF point2);
    void mouseMoved(QPointF point);
    void plotMoved(QPointF point);
    void resized();
    void lostFocus();
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // Where the kept background was drawn for: the grid and its labels are laid out over the
    // whole visible part of the scene, so a kept background is drawn again whole once the view
    // has zoomed, scrolled or resized.
    struct BackgroundKey
    {
        QTransform transform;
        QSize viewport;
        QRectF sceneRect;
        QBrush brush;
        bool operator==(const BackgroundKey &other) const
        {
            return transform == other.transform && viewport == other.viewport
                && sceneRect == other.sceneRect && brush == other.brush;
        }
    };

    // The OpenGL viewport where the platform's OpenGL is fit to paint the plot, else the
    // plain one the view was made with.
    void chooseViewport();
    // Update and cache modes that suit the viewport chosen.
    void applyViewportModes();
    bool itemGrabsMouse() const;

    bool m_pressed = false;
    bool m_moved = false;
    QColor m_viewportColor = Qt::white;
    const int m_rotation = 90;
    int m_paintCount = 0;
    QPointF m_pressPos;
    QTimer m_fpsTimer;
    bool m_openGL = false;
    bool m_viewportChosen = false;
    // Whether the view may take an emulated OpenGL, as it was when the view was made.
    const bool m_softwareOpenGLAccepted;
    QPalette m_viewportPalette;
    // A plain viewport would draw the grid afresh at each paint: it is kept as a picture,
    // made for the view's last size and position. The view's own cache is not used: it is
    // drawn again after every resize, also one that ends where it began (a page hidden and
    // shown again, its width changed meanwhile), and filled twice.
    bool m_keepsBackground = false;
    bool m_backgroundDue = true;
    QPixmap m_background;
    BackgroundKey m_backgroundKey;
};

#endif // GRAPHICSVIEW_H
