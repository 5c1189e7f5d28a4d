#include "graphicsview.h"

#include "platform/opengldriverpreload.h"

#include <cmath>
#include <future>
#include <utility>
#include <QCoreApplication>
#include <QGLWidget>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QWheelEvent>

namespace {
bool openGLRendererIsSoftware(QOpenGLContext &context, QSurface *surface)
{
    if (!context.create() || !context.makeCurrent(surface))
        return false;
    const auto *name
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = QByteArray(name ? name : "").toLower();
    context.doneCurrent();
    return renderer.contains("llvmpipe") || renderer.contains("softpipe")
        || renderer.contains("software") || renderer.contains("swr");
}

// The answer of a probe started ahead of the first view; the surface is made and destroyed
// on the GUI thread, the context lives in the probe's own.
struct OpenGLProbe
{
    // The driver loaded on a thread of its own before the GUI thread makes the surface.
    std::shared_future<void> driver;
    std::shared_future<bool> answer;
    QOffscreenSurface *surface = nullptr;
    // The first view asked already.
    bool asked = false;
};

OpenGLProbe &openGLProbe()
{
    static OpenGLProbe probe;
    return probe;
}

// Whether the platform's OpenGL is a rasteriser on the CPU (a virtual display, a machine
// without a driver). A machine without a graphics device has no other; otherwise it is asked
// once per process: a context of its own, made current on an off-screen surface; loading the
// driver is most of its cost.
bool platformOpenGLIsSoftware()
{
    static const bool software = [] {
        OpenGLProbe &probe = openGLProbe();
        probe.asked = true;
        if (!OpenGLDriverPreload::graphicsDevicePresent())
            return true;
        if (probe.answer.valid()) {
            const bool answer = probe.answer.get();
            delete std::exchange(probe.surface, nullptr);
            return answer;
        }
        // A view asking before the ahead probe made its surface: the driver is loaded by then
        // or nearly so.
        if (probe.driver.valid())
            probe.driver.wait();
        QOpenGLContext context;
        QOffscreenSurface surface;
        surface.create();
        return openGLRendererIsSoftware(context, &surface);
    }();
    return software;
}

// The answer is at hand without loading the driver on the GUI thread: asked already, or
// being asked ahead.
bool platformOpenGLAnswerAtHand()
{
    const OpenGLProbe &probe = openGLProbe();
    return probe.asked || probe.driver.valid() || probe.answer.valid();
}

// Second part of the probe ahead, on the GUI thread once the driver is loaded: the surface
// there, the context on a thread of its own.
void askOpenGLOnceTheDriverIsLoaded()
{
    OpenGLProbe &probe = openGLProbe();
    if (probe.asked || probe.answer.valid() || !QOpenGLContext::supportsThreadedOpenGL())
        return;
    probe.surface = new QOffscreenSurface;
    probe.surface->create();
    QOffscreenSurface *surface = probe.surface;
    probe.answer = std::async(std::launch::async, [surface] {
                       QOpenGLContext context;
                       return openGLRendererIsSoftware(context, surface);
                   }).share();
}

bool softwareOpenGLAccepted = false;
} // namespace

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent), m_softwareOpenGLAccepted(softwareOpenGLAccepted)
{
    // Loading the OpenGL driver to learn which viewport fits is costly: a view made before
    // anyone asked starts with the plain viewport and chooses when it is first shown.
    if (QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL))
        m_viewportChosen = true;
    else if (platformOpenGLAnswerAtHand())
        chooseViewport();
    applyViewportModes();
    setDragMode(ScrollHandDrag);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_viewportPalette = viewport()->palette();
    m_viewportPalette.setBrush(viewport()->backgroundRole(), QBrush(m_viewportColor));
    viewport()->setPalette(m_viewportPalette);
    setTransform(QTransform(transform()).rotate(m_rotation));
    connect(&m_fpsTimer, &QTimer::timeout, this, &GraphicsView::updateFPS);
    viewport()->installEventFilter(this);
    // The frame count is taken each second while frames are painted: a paint starts the
    // count, a second without one ends it, so a view that shows what it drew wakes nobody.
    m_fpsTimer.setInterval(1000);
}

void GraphicsView::showEvent(QShowEvent *event)
{
    // Before the first paint: an OpenGL viewport replaces the plain one unseen.
    if (!m_viewportChosen) {
        chooseViewport();
        if (m_openGL) {
            viewport()->setPalette(m_viewportPalette);
            viewport()->installEventFilter(this);
            applyViewportModes();
        }
    }
    QGraphicsView::showEvent(event);
}

void GraphicsView::hideEvent(QHideEvent *event)
{
    QGraphicsView::hideEvent(event);
    m_fpsTimer.stop();
}

void GraphicsView::chooseViewport()
{
    m_viewportChosen = true;
    // Judged by the widget's own context: a platform may claim OpenGL and still give none,
    // and painting through an invalid context crashes.
    // OpenGL emulated on the CPU paints the whole viewport on every change with all cores
    // (three quarters of the program's CPU in Monitor mode); the raster engine repaints only
    // what changed, on one.
    if (QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL)
        || (!m_softwareOpenGLAccepted && platformOpenGLIsSoftware()))
        return;
    auto *gl = new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::AlphaChannel | QGL::NoDepthBuffer),
                             this);
    if (!gl->isValid()) {
        delete gl;
        return;
    }
    m_openGL = true;
    setViewport(gl);
}

void GraphicsView::applyViewportModes()
{
    // The background's grid and labels are laid out over what is exposed, so a plain viewport
    // repaints whole as an OpenGL one does.
    setViewportUpdateMode(m_openGL ? BoundingRectViewportUpdate : FullViewportUpdate);
    // There each paint would draw the grid afresh: it is kept as a picture until the view
    // moves or the scene changes it (see drawBackground).
    m_keepsBackground = !m_openGL;
    m_background = QPixmap();
}

void GraphicsView::probeOpenGLAhead()
{
    OpenGLProbe &probe = openGLProbe();
    // Whether contexts may live on other threads is asked once the driver is loaded: the
    // platform answers it by loading the driver.
    if (probe.asked || probe.driver.valid() || probe.answer.valid()
        || QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL)
        || !OpenGLDriverPreload::graphicsDevicePresent())
        return;
    // An application ending before the first view waits for the probe, then lets the surface
    // go while the platform still exists.
    qAddPostRoutine([] {
        OpenGLProbe &ended = openGLProbe();
        if (ended.driver.valid())
            ended.driver.wait();
        if (ended.answer.valid())
            ended.answer.wait();
        delete std::exchange(ended.surface, nullptr);
    });
    // Loading the driver is most of the probe's cost; the surface must be made on the GUI
    // thread, which then only finds the driver loaded.
    QCoreApplication *application = QCoreApplication::instance();
    probe.driver = std::async(std::launch::async, [application] {
                       OpenGLDriverPreload::load();
                       QMetaObject::invokeMethod(application, &askOpenGLOnceTheDriverIsLoaded,
                                                 Qt::QueuedConnection);
                   }).share();
}

void GraphicsView::setSoftwareOpenGLAccepted(bool accepted)
{
    softwareOpenGLAccepted = accepted;
}

void GraphicsView::setZoom(double scale)
{
    if (scale > 0) {
        QTransform transform;
        transform.scale(scale, -scale);
        transform.rotate(m_rotation);
        setTransform(transform);
    }
    if (fitRatio() < 1)
        fitScene();
    emit zoomChanged(zoomLevel());
}

void GraphicsView::applyZoomLevel(int level)
{
    // setZoom announces the level it reached.
    setZoom(level / 1000.0);
}

int GraphicsView::zoomLevel() const
{
    return int(std::floor(unitScale() * 1000 + 0.5));
}

double GraphicsView::unitScale() const
{
    return transform().mapRect(QRectF(0, 0, 1, 1)).width();
}

double GraphicsView::fitRatio() const
{
    const QRect widget = rect();
    const QRectF visible = mapToScene(widget).boundingRect();
    if (visible.width() <= 0 || visible.height() <= 0)
        return 0;
    if (widget.width() > widget.height())
        return sceneRect().width() / visible.width();
    return sceneRect().height() / visible.height();
}

void GraphicsView::fitScene()
{
    fitInView(sceneRect(), Qt::KeepAspectRatio);
}

void GraphicsView::updateFPS()
{
    emit performance(QStringLiteral("Graphics FPS"), m_paintCount);
    // The rate fell to nothing, said once: the next paint counts again.
    if (m_paintCount == 0)
        m_fpsTimer.stop();
    m_paintCount = 0;
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // A rendering elsewhere (a picture of the view) draws the background itself.
    if (!m_keepsBackground || !scene() || painter->device() != viewport()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize size = viewport()->size() * ratio;
    const BackgroundKey key { viewportTransform(), viewport()->size(), sceneRect(),
                              scene()->backgroundBrush() };
    if (m_backgroundDue || !(key == m_backgroundKey) || m_background.size() != size) {
        m_backgroundDue = false;
        m_backgroundKey = key;
        if (m_background.size() != size) {
            m_background = QPixmap(size);
            m_background.setDevicePixelRatio(ratio);
        }
        // An opaque scene background covers the whole picture; the viewport's colour shows
        // only through one that is not.
        const QBrush viewportBrush = viewport()->palette().brush(viewport()->backgroundRole());
        if (!key.brush.isOpaque() && !viewportBrush.isOpaque())
            m_background.fill(Qt::transparent);
        QPainter kept(&m_background);
        if (!key.brush.isOpaque())
            kept.fillRect(QRect(QPoint(0, 0), viewport()->size()), viewportBrush);
        kept.setWorldTransform(viewportTransform());
        QGraphicsView::drawBackground(&kept, mapToScene(viewport()->rect()).boundingRect());
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(QPointF(0, 0), m_background);
    painter->restore();
}

bool GraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Paint) {
        ++m_paintCount;
        if (!m_fpsTimer.isActive())
            m_fpsTimer.start();
    }
    return QGraphicsView::eventFilter(watched, event);
}

bool GraphicsView::itemGrabsMouse() const
{
    return scene() && scene()->mouseGrabberItem();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_moved = false;
    m_pressPos = event->localPos();
    if (!itemGrabsMouse())
        QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = mapToScene(event->pos());
    emit mouseMoved(pos);
    // Coming back within the threshold makes it a click again.
    m_moved = m_pressed && (m_pressPos - event->localPos()).manhattanLength() > DragThreshold;
    if (m_moved)
        emit plotMoved(pos);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = mapToScene(event->pos());
    if (!m_moved && !itemGrabsMouse()) {
        emit mouseReleased(pos);
        emit mouseReleased(mapToScene(m_pressPos.toPoint()), pos);
    }
    m_pressed = false;
    m_moved = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    setTransformationAnchor(AnchorUnderMouse);
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    if (delta > 0) {
        if (unitScale() >= WheelZoomCeiling)
            return;
        scale(ZoomStep, ZoomStep);
    } else {
        if (fitRatio() <= 1)
            return;
        scale(1 / ZoomStep, 1 / ZoomStep);
    }
    emit zoomChanged(zoomLevel());
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    emit resized();
    QGraphicsView::resizeEvent(event);
}

void GraphicsView::leaveEvent(QEvent *event)
{
    emit lostFocus();
    QGraphicsView::leaveEvent(event);
}
