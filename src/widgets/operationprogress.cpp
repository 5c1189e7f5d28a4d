#include "operationprogress.h"

#include "movielabel.h"
#include "platform/resourceicon.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {
// One estimate for the whole program: panels that estimate at the same time share it.
struct RemainingTimeEstimate
{
    qint64 average = 0;
    qint64 count = 0;
};

RemainingTimeEstimate &sharedRemainingTimeEstimate()
{
    static RemainingTimeEstimate estimate;
    return estimate;
}

// Estimates above a minute wait for this many samples before they are shown.
constexpr qint64 RemainingTimeSamples = 10000;
constexpr qint64 RemainingTimeShownAtOnce = 60000;

// The busy bar fills by tenths, one every half second, and starts again: the style's own busy
// animation repaints the bar at the display's frame rate for as long as a slow sensor is waited
// for. It steps as a frame of the transfer animation is shown, so that one wake-up and one
// repaint serve both: a timer of its own would wake the program and repaint the panel as often
// again while nothing else happens.
constexpr int BusyTenths = 10;
constexpr int BusyStepMs = 500;
// The transfer pictures' frames stand 120 ms each: at this speed they stand half a second.
constexpr int AnimationSpeedPercent = 24;
} // namespace

// Outside any namespace: the resource's initialiser is a global function.
static void initOperationProgressResources()
{
    Q_INIT_RESOURCE(sensorlink);
}

OperationProgress::OperationProgress(QWidget *parent) : QWidget(parent)
{
    static const bool resourcesReady = (initOperationProgressResources(), true);
    Q_UNUSED(resourcesReady)

    setObjectName(QStringLiteral("OperationProgress"));
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    resize(457, 237);

    m_sending = new QMovie(QStringLiteral(":/OperationProgress/sending"), QByteArray(), this);
    m_receiving = new QMovie(QStringLiteral(":/OperationProgress/receiving"), QByteArray(), this);
    // A frame every half second, with the busy bar's step: each frame is a wake-up, a repaint
    // and a round trip to the display for a panel that may stand for minutes on a slow sensor,
    // and the moving dots tell a transfer at two frames a second as well as at eight.
    m_sending->setSpeed(AnimationSpeedPercent);
    m_receiving->setSpeed(AnimationSpeedPercent);
    for (QMovie *movie : { m_sending, m_receiving })
        connect(movie, &QMovie::frameChanged, this, [this, movie] { frameShown(movie); });
    m_sensorPicture = resourcePixmap(QStringLiteral(":/sensors/zeb_05vn"));
    m_storagePicture = resourcePixmap(QStringLiteral(":/icons/storage"));

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_peerIcon = new QLabel(frame);
    m_peerIcon->setObjectName(QStringLiteral("sensorIcon"));
    m_peerIcon->setFixedSize(128, 128);
    m_peerIcon->setScaledContents(true);
    m_peerIcon->setPixmap(resourcePixmap(QStringLiteral(":/sensors/unknown")));
    // The animation runs only while the panel is shown.
    m_operation = new MovieLabel(frame);
    m_operation->setObjectName(QStringLiteral("operation"));
    m_operation->setMaximumHeight(64);
    m_operation->setAnimation(m_sending);
    auto *pcIcon = new QLabel(frame);
    pcIcon->setObjectName(QStringLiteral("pcIcon"));
    pcIcon->setFixedSize(128, 128);
    pcIcon->setPixmap(resourcePixmap(QStringLiteral(":/icons/desktop")));
    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("label"));
    m_progress = new QProgressBar(frame);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    // The two parts that move paint their own background: the frame and the panel behind them
    // are then not painted again for every frame of the animation and every step of the bar.
    m_operation->setAutoFillBackground(true);
    m_progress->setAutoFillBackground(true);
    m_detail = new QLabel(frame);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_cancel = new QPushButton(frame);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_cancel->hide();

    auto *pictures = new QHBoxLayout;
    pictures->addWidget(m_peerIcon);
    pictures->addStretch();
    pictures->addWidget(m_operation);
    pictures->addStretch();
    pictures->addWidget(pcIcon);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_detail, 1);
    bottom->addWidget(m_cancel);
    auto *column = new QVBoxLayout(frame);
    column->addLayout(pictures);
    column->addWidget(m_title);
    column->addWidget(m_progress);
    column->addLayout(bottom);

    connect(m_cancel, &QPushButton::clicked, this, &OperationProgress::operationCanceled);

    retranslate();
    m_title->clear();
    m_detail->clear();
    hide();
}

void OperationProgress::setOwner(QWidget *owner)
{
    m_owner = owner;
}

void OperationProgress::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        belongToOwnersWindow();
        placeOverOwner();
    }
    QWidget::setVisible(visible);
}

QWidget *OperationProgress::shownOwnerWindow() const
{
    QWidget *window = m_owner ? m_owner->window() : nullptr;
    if (!window || window == this || !window->isVisible())
        return nullptr;
    return window;
}

void OperationProgress::belongToOwnersWindow()
{
    // The panel has no parent widget (its users own it), so Qt gives it no transient parent by
    // itself. The window system learns the owner's window before the panel is mapped: that
    // keeps the panel above it, and is what places it on systems that ignore move().
    QWidget *window = shownOwnerWindow();
    if (!window && !windowHandle())
        return;
    create();
    windowHandle()->setTransientParent(window ? window->windowHandle() : nullptr);
}

void OperationProgress::placeOverOwner()
{
    QWidget *window = shownOwnerWindow();
    if (!window)
        return;
    // Laid out before it is placed: its texts may have widened it since it was last shown.
    if (layout())
        layout()->activate();
    const QSize panel = size().expandedTo(minimumSizeHint());
    resize(panel);
    move(window->frameGeometry().center() - QPoint(panel.width() / 2, panel.height() / 2));
}

void OperationProgress::retranslate()
{
    // Frameless, but the window list and the task switcher still show the title.
    setWindowTitle(tr("Running"));
    m_title->setText(tr("Initialization"));
    m_detail->setText(tr("Initializing..."));
    m_cancel->setText(tr("Cancel"));
}

void OperationProgress::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        m_progress->setValue(0);
    }
    QWidget::changeEvent(event);
}

void OperationProgress::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void OperationProgress::setPeerType(int type)
{
    m_peerIcon->setPixmap(type == StoragePeer ? m_storagePicture : m_sensorPicture);
}

void OperationProgress::setDirection(int direction)
{
    if (direction == Sending)
        m_operation->setAnimation(m_sending);
    else if (direction == Receiving)
        m_operation->setAnimation(m_receiving);
}

namespace {
OperationProgress::SensorImageSource &operationProgressImageSource()
{
    static OperationProgress::SensorImageSource source;
    return source;
}
} // namespace

void OperationProgress::setSensorImageSource(const SensorImageSource &source)
{
    operationProgressImageSource() = source;
}

void OperationProgress::updateSensorImage()
{
    const SensorImageSource &source = operationProgressImageSource();
    QString path = source ? source() : QString();
    if (path.isEmpty())
        path = QStringLiteral(":/sensors/unknown");
    m_sensorPicture = QPixmap(path);
}

void OperationProgress::setTitle(const QString &title)
{
    m_title->setText(title);
}

void OperationProgress::setMessage(const QString &message)
{
    m_detail->setText(message);
}

void OperationProgress::setIndeterminate()
{
    m_busy = true;
    m_busyWaitedMs = 0;
    m_progress->setTextVisible(false);
    m_progress->setRange(0, BusyTenths);
    m_progress->setValue(0);
    m_detail->clear();
}

void OperationProgress::frameShown(QMovie *movie)
{
    // Only the animation on show runs, and only while the panel is shown.
    if (!m_busy || movie != m_operation->animation())
        return;
    m_busyWaitedMs += qMax(movie->nextFrameDelay(), 0);
    if (m_busyWaitedMs < BusyStepMs)
        return;
    m_busyWaitedMs = 0;
    // A new value is painted at once, with a round trip to the display; a step is painted with
    // the frame's update instead.
    m_progress->setUpdatesEnabled(false);
    m_progress->setValue((m_progress->value() + 1) % (BusyTenths + 1));
    m_progress->setUpdatesEnabled(true);
}

void OperationProgress::setIndeterminate(bool indeterminate)
{
    if (indeterminate)
        setIndeterminate();
    else
        setTotal(m_total);
}

void OperationProgress::setTotal(quint64 total)
{
    m_total = total == 0 ? 1 : total;
    m_busy = false;
    m_progress->setTextVisible(true);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
}

// The bar shows the rounded percentage (one of three steps done reads 33 %), but moves only
// when it enters another tenth: each new value is painted at once (a round trip to the display
// server on X11), and an operation that reports each of its hundred steps would otherwise hold
// the window that long a hundred times.
void OperationProgress::setValue(quint64 done)
{
    const int percent = done >= m_total
        ? 100
        : int(std::floor(double(done) * 100.0 / double(m_total) + 0.5));
    if (percent / 10 != m_progress->value() / 10 || percent == 100)
        m_progress->setValue(percent);
}

void OperationProgress::setRemainingTime(qint64 ms)
{
    RemainingTimeEstimate &estimate = sharedRemainingTimeEstimate();
    if (ms <= 0) {
        estimate = RemainingTimeEstimate();
        m_detail->clear();
        return;
    }
    if (estimate.count > 0)
        estimate.average += (ms - estimate.average) / estimate.count;
    else
        estimate.average = ms;
    if (ms > RemainingTimeShownAtOnce && estimate.count < RemainingTimeSamples) {
        m_detail->setText(tr("Time remaining: Calculating..."));
        ++estimate.count;
        return;
    }
    const qint64 seconds = estimate.average / 1000;
    if (seconds <= 0) {
        m_detail->clear();
        return;
    }
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - hours * 60;
    QString text;
    if (hours > 0)
        text += tr("%0 hour ").arg(hours);
    if (minutes > 0)
        text += tr("%0 min ").arg(minutes);
    text += tr("%0 sec").arg(seconds % 60);
    m_detail->setText(tr("Time remaining: About ") + text);
}

void OperationProgress::setCancelable(bool cancelable)
{
    m_cancel->setVisible(cancelable);
}

void OperationProgress::cancelButtonClicked()
{
    hide();
    m_progress->setValue(0);
    m_title->clear();
    m_detail->clear();
}

QString OperationProgress::title() const
{
    return m_title->text();
}

QString OperationProgress::message() const
{
    return m_detail->text();
}

int OperationProgress::percent() const
{
    return m_busy ? 0 : m_progress->value();
}

bool OperationProgress::isIndeterminate() const
{
    return m_busy;
}
