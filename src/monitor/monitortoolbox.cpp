/*
 * Builds three log pages into one tool box and joins them with signal connections, so the rest of
 * the monitor page deals with a single object. Calls from outside are handed straight to the pages
 * that need them, and the pages' signals come back out as the tool box's own. No recording state
 * is kept here: it is asked from the recorders, and the mutual locks are just the pages' enabled
 * flags, switched by the start and stop signals. Construction fixes the page indexes that the
 * titles rely on, and destruction follows a set order because the pages' handlers touch one
 * another.
 */
#include "monitortoolbox.h"

#include "areas/areaobject.h"
#include "logs/eventlogrecorderwidget.h"
#include "logs/logplayerwidget.h"
#include "logs/logrecorderwidget.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>

namespace {
// Wraps the content in a page without margins. The layout makes the page the content's parent, and
// addItem() then takes the page, so no widget is left without an owner.
QWidget *toolBoxPage(const char *name, QWidget *content, const char *layoutName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}
} // namespace

MonitorToolBox::MonitorToolBox(QWidget *parent)
    : QToolBox(parent),
      m_player(new LogPlayerWidget),
      m_recorder(new LogRecorderWidget),
      m_eventRecorder(new EventLogRecorderWidget)
{
    setObjectName(QStringLiteral("MonitorToolBox"));
    resize(307, 409);
    // The font is set on the tool box itself, so by Qt's font propagation child widgets that set
    // no font of their own inherit the bold weight too.
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    setFont(bold);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    layout()->setSpacing(6);
    m_recorder->setObjectName(QStringLiteral("logRecorder"));
    m_eventRecorder->setObjectName(QStringLiteral("eventLogRecorder"));
    m_player->setObjectName(QStringLiteral("logPlayer"));
    // The order of these three calls fixes the indexes 0, 1 and 2 that retranslate() uses for the
    // titles. The empty titles are filled by the retranslate() call that follows.
    addItem(toolBoxPage("logPage", m_recorder, "verticalLayout"), QString());
    addItem(toolBoxPage("eventLogPage", m_eventRecorder, "verticalLayout_3"), QString());
    addItem(toolBoxPage("playerPage", m_player, "verticalLayout_2"), QString());
    retranslate();

    using P = LogPlayerWidget;
    using T = MonitorToolBox;
    connect(m_player, &P::stopButtonTriggered, this, &T::logReplayStopped);
    connect(m_player, &P::measurementFileOpened, this, &T::measureFileOpened);
    connect(m_player, &P::readingStarted, this, &T::measurementStarted);
    connect(m_player, &P::readingStopped, this, &T::measurementStopped);
    connect(m_player, &P::allAreasReady, this, &T::allAreasReady);
    connect(m_player, &P::sensorSettingsReady, this, &T::sensorSettingsReady);
    connect(m_player, &P::measurementAvailable, this, &T::playerMeasurementReady);
    connect(m_player, &P::measSensorDataReady, this, &T::measSensorDataReady);
    connect(m_player, &P::versionTypeChanged, this, &T::versionTypeChanged);
    connect(m_player, &P::sensorModelChanged, this, &T::sensorModelChanged);
    connect(m_player, &P::versionTypeNameChanged, this, &T::versionTypeNameChanged);
    connect(m_player, &P::sensorModelNameChanged, this, &T::sensorModelNameChanged);
    connect(m_player, &P::serialNumberChanged, this, &T::serialNumberChanged);

    // Both recorders feed the same two signals, so a receiver can't tell from the signal which of
    // them started or stopped.
    connect(m_recorder, &LogRecorderWidget::recordStarted, this, &T::recordStarted);
    connect(m_recorder, &LogRecorderWidget::recordStopped, this, &T::recordStopped);
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStarted, this, &T::recordStarted);
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStopped, this, &T::recordStopped);

    // After the forwarding: a page's start or stop is reported before the lock takes effect.
    connect(m_recorder, &LogRecorderWidget::recordStarted, m_eventRecorder,
            [this] { m_eventRecorder->setEnabled(false); });
    connect(m_recorder, &LogRecorderWidget::recordStopped, m_eventRecorder,
            [this] { m_eventRecorder->setEnabled(true); });
    // The recorder is the context object, so Qt drops this connection once the recorder is
    // destroyed. The lambda also uses the player, which therefore has to outlive the recorder.
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStarted, m_recorder, [this] {
        m_recorder->setEnabled(false);
        m_player->setEnabled(false);
    });
    connect(m_eventRecorder, &EventLogRecorderWidget::recordStopped, m_recorder, [this] {
        m_recorder->setEnabled(true);
        m_player->setEnabled(true);
    });
    setCurrentIndex(1);
}

// The event recorder goes first: if it reports a stop while closing, its handler still finds the
// recorder and the player alive. The recorder's own handlers have the event recorder as context
// and are gone by then. Each deleted widget leaves its parent page, so the base class doesn't
// delete it a second time.
MonitorToolBox::~MonitorToolBox()
{
    // The pages join their threads while the tool box is still whole.
    delete m_eventRecorder;
    delete m_recorder;
    delete m_player;
}

// Compares the height the current page needs at the view's width with the height the view has. A
// page that needs 340 in a view 300 high gives 40; in a view 400 high the difference is -60 and
// the result is 0. Without a current page it is 0 as well.
int MonitorToolBox::missingPageHeight() const
{
    const QWidget *page = currentWidget();
    // The tool box shows each page in a scroll area: its viewport is the page's parent.
    const QWidget *view = page ? page->parentWidget() : nullptr;
    if (!view)
        return 0;
    const int width = view->width();
    // sizeHint() ignores the actual width, so it serves only pages whose height doesn't depend on
    // it.
    const int needed
        = page->hasHeightForWidth() ? page->heightForWidth(width) : page->sizeHint().height();
    return qMax(0, needed - view->height());
}

void MonitorToolBox::retranslate()
{
    setItemText(0, tr("Recorder"));
    setItemText(1, tr("Event Recorder"));
    setItemText(2, tr("Player"));
}

void MonitorToolBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBox::changeEvent(event);
}

// dataAdded is emitted last, so its receivers run after both recorders were given the scan.
void MonitorToolBox::addData(const SafetyLogData &log)
{
    m_recorder->addData(log);
    m_eventRecorder->addData(log);
    emit dataAdded(log);
}

void MonitorToolBox::stopRecording()
{
    m_recorder->recordStopPressed();
    m_eventRecorder->stopRecordProcess();
}

bool MonitorToolBox::isRecording() const
{
    return m_recorder->isRecording() || m_eventRecorder->isRecording();
}

// A null sensor leaves both recorders with the one they had, whereas setSensorSettings() passes a
// null pointer on.
void MonitorToolBox::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_recorder->setSensor(sensor);
    m_eventRecorder->setSensor(sensor);
}

void MonitorToolBox::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_recorder->setSensorSettings(settings);
    m_eventRecorder->setSensorSettings(settings);
}

void MonitorToolBox::setPlayerEnabled(bool enabled)
{
    m_player->setEnabled(enabled);
}

// Writes the same enabled flags as the recording locks set up in the constructor, so whichever
// call comes last decides.
void MonitorToolBox::setRecordersEnabled(bool enabled)
{
    m_recorder->setEnabled(enabled);
    m_eventRecorder->setEnabled(enabled);
}

void MonitorToolBox::stopLogReplay()
{
    m_player->stopReplay();
}

bool MonitorToolBox::openFile(const QString &path)
{
    return m_player->openFile(path);
}

void MonitorToolBox::setFirmwareVersion(const QString &text)
{
    m_recorder->setFirmwareVersion(text);
    m_eventRecorder->setFirmwareVersion(text);
}

void MonitorToolBox::setSensorModel(const QString &text)
{
    m_recorder->setSensorModel(text);
    m_eventRecorder->setSensorModel(text);
}

void MonitorToolBox::setSerialNumber(const QString &text)
{
    m_recorder->setSerialNumber(text);
    m_eventRecorder->setSerialNumber(text);
}

void MonitorToolBox::setErrDistLimit(long value)
{
    m_player->setErrDistLimit(value);
}

void MonitorToolBox::setErrDistThreshold(int value)
{
    m_player->setErrDistThreshold(value);
}

// The event recorder takes no area model; it gets the protection count and the areas through the
// two setters below.
void MonitorToolBox::setAreaModel(AreaTableModel *model)
{
    m_player->setAreaModel(model);
    m_recorder->setAreaModel(model);
}

void MonitorToolBox::setProtectionCount(int count)
{
    m_eventRecorder->setProtectionCount(count);
}

void MonitorToolBox::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_recorder->setAllAreas(areas);
    m_eventRecorder->setAllAreas(areas);
}
