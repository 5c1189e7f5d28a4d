/*
 * Hosts the editing of a sensor configuration in two steps, a tab pair for areas and functions and
 * a transmit page, and switches between them. It owns the configuration being edited, m_settings,
 * and lends it to the function window and the transmit page. Area work is passed on to the area
 * page, whose signals are sent on to the outside. startTransmitStep chooses between file output
 * and a sensor write, and the signals of the transmit page decide when returnToAreaStep leads
 * back.
 */
#include "sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/transmitwidget.h"
#include "functionpages/functionselector.h"
#include "functionwindow/functionsettingwindow.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

// Members are initialized in the order the class declares them, so m_areaPage has to be declared
// before m_areaModel, which is taken from it.
SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent),
      m_areaPage(new AreaEditionWidget(PluginsManager::instance()->currentProfile(), this)),
      m_steps(new QStackedWidget(this)),
      m_transmitPage(new TransmitWidget(this)),
      m_transmitButton(new QPushButton(tr("Transmit"), this)),
      m_backButton(new QPushButton(tr("Back to the areas"), this)),
      m_functionSelector(new FunctionSelector(this)),
      m_areaModel(m_areaPage->areaTableModel()),
      m_settings(new SafetyData::SafetySensorSettings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Until the configuration page's steps lead there, the function page is a tab beside the
    // area page.
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("editionTabs"));
    tabs->addTab(m_areaPage, tr("Areas"));
    tabs->addTab(m_functionSelector, tr("Function"));
    m_functionSelector->applyProfile(PluginsManager::instance()->currentProfile());
    // The tabs become index 0 of the stack, the index returnToAreaStep goes back to.
    m_steps->addWidget(tabs);
    m_steps->addWidget(m_transmitPage);
    layout->addWidget(m_steps, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_backButton->setObjectName(QStringLiteral("backToAreasButton"));
    m_transmitButton->setObjectName(QStringLiteral("transmitStepButton"));
    m_backButton->hide();
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_transmitButton);
    layout->addLayout(buttons);
    connect(m_transmitButton, &QPushButton::clicked, this, &SensorEditionWidget::startTransmitStep);
    connect(m_backButton, &QPushButton::clicked, this, &SensorEditionWidget::returnToAreaStep);
    // The step changes before the signal goes out, so a listener that asks isTransmitEditionActive
    // already gets false.
    connect(m_transmitPage, &TransmitWidget::transmissionSucceeded, this, [this] {
        returnToAreaStep();
        emit transmissionSucceeded();
    });
    // A failure keeps the transmit page open and only brings back the Back button, which
    // startTransmitStep hides for a sensor write.
    connect(m_transmitPage, &TransmitWidget::transmissionFailed, this, [this] {
        m_backButton->show();
        emit transmissionFailed();
    });
    connect(m_transmitPage, &TransmitWidget::sensorWaitStarted, this,
            &SensorEditionWidget::sensorWaitingStarted);
    connect(m_transmitPage, &TransmitWidget::sdCardSaveSucceeded, this, [this] {
        returnToAreaStep();
        emit sdCardSaveSucceeded();
    });
    // Until the configuration page leads there, the area page is open for editing.
    m_areaPage->setEditionEnabled(true);
    connect(m_areaPage, &AreaEditionWidget::sensorRotationChanged, this,
            &SensorEditionWidget::sensorRotationChanged);
    connect(m_areaPage, &AreaEditionWidget::sensorFlipped, this,
            &SensorEditionWidget::sensorFlipped);
    connect(m_areaPage, &AreaEditionWidget::openFunctionSettingWindow, this,
            [this](int page) { openFunctionSettingWindow(page); });
    // Each call creates a new action, because one action cannot stand at two places in the same
    // menu.
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        return action;
    };
    m_editActions = { m_areaPage->undoAction(),
                      m_areaPage->redoAction(),
                      separator(),
                      m_areaPage->copyAction(),
                      m_areaPage->cutAction(),
                      m_areaPage->pasteAction(),
                      separator(),
                      m_areaPage->deleteAction(),
                      m_areaPage->deleteAllAction() };
}

// Hands the remembered delays and detection width to the area page again. setSensor and setProfile
// call it after updating the page, so that the values last set here still apply.
void SensorEditionWidget::applyAreaDefaults()
{
    m_areaPage->setOnDelay(m_onDelay);
    m_areaPage->setOffDelay(m_offDelay);
    m_areaPage->setMinDetectionWidth(m_minDetectionWidth);
}

void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    // A null sensor reaches only the area page, while m_sensor and the transmit page keep the
    // previous one. startTransmitStep therefore asks for the connection state as well. Passing the
    // current sensor again does not start following its writes a second time.
    if (sensor && sensor != m_sensor) {
        m_sensor = sensor;
        m_transmitPage->setSensor(sensor);
        m_transmitPage->followSensorWrite(sensor);
    }
    m_areaPage->setSensor(sensor);
    applyAreaDefaults();
}

void SensorEditionWidget::setProfile(const FirmwareProfile &profile)
{
    m_areaPage->setProfile(profile);
    m_functionSelector->applyProfile(profile);
    applyAreaDefaults();
}

void SensorEditionWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_areaPage->setVersionType(version, model);
    m_functionSelector->setVersionType(version, model);
}

SensorEditionWidget::~SensorEditionWidget()
{
    // The window goes first because it holds a pointer to m_settings. It has no parent that would
    // delete it, and deleting a null pointer is harmless if it was never opened.
    delete m_functionWindow;
    delete m_settings;
}

void SensorEditionWidget::updateSensorSettingsModel(const QJsonObject &model)
{
    // A missing entry yields an empty object here, and a missing window flag below counts as
    // false.
    m_areaPage->applySettingsModel(model.value(QStringLiteral("area_edition")).toObject());
    m_transmitPage->updateSettingsModel(model.value(QStringLiteral("transmit")).toObject());
    // Kept for a function window that is opened later; a window that already exists gets the model
    // directly below.
    m_settingEditionModel = model;
    const bool useWindow
        = model.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool(false);
    m_areaPage->setFunctionSettingWidgetVisible(useWindow);
    if (m_functionWindow) {
        if (useWindow)
            m_functionWindow->applyDefinition(model);
        else
            closeFunctionSettingWindow();
    }
}

// Creates the window on first use and reuses it afterwards, so the protection count and the
// configuration are handed over at each opening. The page number is cast without a range check, so
// the caller must pass a valid one.
void SensorEditionWidget::openFunctionSettingWindow(int page)
{
    if (!m_functionWindow) {
        // A window of its own, not a child: the owner keeps it and closes it.
        m_functionWindow = new FunctionSettingWindow;
        m_functionWindow->applyDefinition(m_settingEditionModel);
    }
    m_functionWindow->setProtectionCount(
        m_settings->auxiliarySetting()->dualProtectionEnabled() ? 2 : 1);
    m_functionWindow->setSensorSettings(m_settings);
    m_functionWindow->resetFunctionButtonColors();
    m_functionWindow->openPage(FunctionSettingWindowPageEnum(page));
    m_functionWindow->show();
    m_functionWindow->raise();
    m_functionWindow->activateWindow();
}

void SensorEditionWidget::closeFunctionSettingWindow()
{
    if (!m_functionWindow)
        return;
    // Closing does not delete the window; m_functionWindow stays set, and the next opening uses it
    // again.
    m_functionWindow->notifyWindowClose();
    m_functionWindow->close();
}

void SensorEditionWidget::initSensorSettings()
{
    // Resets the configuration in place, so pointers to it stay valid; the window is handed the
    // same object again.
    m_settings->init();
    if (m_functionWindow)
        m_functionWindow->setSensorSettings(m_settings);
}

void SensorEditionWidget::loadSettings(SafetyData::SafetySensorSettings *settings)
{
    // The configuration already in use needs no copy, and null leaves the current one untouched.
    if (!settings || settings == m_settings)
        return;
    auto *previous = m_settings;
    // Works on a copy, so the caller keeps its own object and this widget deletes only what it
    // created.
    m_settings = new SafetyData::SafetySensorSettings(*settings);
    // The window must never hold the configuration about to be deleted.
    if (m_functionWindow)
        m_functionWindow->setSensorSettings(m_settings);
    delete previous;
}

void SensorEditionWidget::updateConfirmSettingsModel(const QJsonArray &model)
{
    Q_UNUSED(model)
}

void SensorEditionWidget::setVersionInfo(const GeneralSetting &info)
{
    Q_UNUSED(info)
}

void SensorEditionWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (areas.isEmpty())
        return;
    // The first area is not counted, although its content is passed along: a list of 5 areas gives
    // a count of 4 and 5 content strings. The empty list was turned away above, as it would give
    // -1.
    m_areaPage->setAreaCount(areas.size() - 1);
    QStringList contents;
    // Areas are passed on as content, not as shared objects. A null area becomes an empty string
    // so that the ones after it keep their positions.
    for (const auto &area : areas)
        contents.append(area ? area->content() : QString());
    m_areaPage->setAllAreasContent(contents);
    m_areaPage->updateAreas();
}

QVector<QSharedPointer<AreaObject>> SensorEditionWidget::allAreas() const
{
    return m_areaPage->areas();
}

void SensorEditionWidget::setOnDelay(int value)
{
    // Remembered for applyAreaDefaults, as are the off delay and the detection width below.
    m_onDelay = value;
    m_areaPage->setOnDelay(value);
}

void SensorEditionWidget::setOffDelay(int value)
{
    m_offDelay = value;
    m_areaPage->setOffDelay(value);
}

void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    m_minDetectionWidth = value;
    m_areaPage->setMinDetectionWidth(value);
}

void SensorEditionWidget::measurementReady(const SafetyLogData &log)
{
    m_areaPage->measurementReady(log);
}

void SensorEditionWidget::setTeachingEnabled(bool enabled)
{
    m_areaPage->setTeachingEnabled(enabled);
}

void SensorEditionWidget::clearMeasurementPlot()
{
    m_areaPage->clearMeasurementPlot();
}

int SensorEditionWidget::zoomLevel() const
{
    return m_areaPage->zoomLevel();
}

void SensorEditionWidget::setZoomLevel(int level)
{
    m_areaPage->setZoomLevel(level);
}

double SensorEditionWidget::sensorRotation() const
{
    return m_areaPage->sensorRotation();
}

bool SensorEditionWidget::isSensorFlipped() const
{
    return m_areaPage->isSensorFlipped();
}

void SensorEditionWidget::setSensorRotation(double degrees)
{
    m_areaPage->setSensorRotation(degrees);
}

void SensorEditionWidget::setSensorFlipped(bool flipped)
{
    m_areaPage->setSensorFlipped(flipped);
}

bool SensorEditionWidget::isTransmitEditionActive() const
{
    return m_steps->currentWidget() == m_transmitPage;
}

bool SensorEditionWidget::isSensorTransmitPage() const
{
    // Both conditions are needed, because the transmit page keeps its index when the area step is
    // shown again.
    return isTransmitEditionActive()
        && m_transmitPage->currentIndex() == TransmitWidget::SensorTransmit;
}

void SensorEditionWidget::setSDCardInfo(const SDCardSettings &info)
{
    m_transmitPage->setSDCardInfo(info);
}

void SensorEditionWidget::resetTransmitSerialNumbers()
{
    m_transmitPage->clearFileInputs();
}

// Without a connection only the file page is offered and Back is available at once. With one, the
// user must confirm first; any answer but Yes leaves the area step as it was.
void SensorEditionWidget::startTransmitStep()
{
    const bool connected = m_sensor && m_sensor->isConnected();
    if (!connected) {
        m_transmitPage->setTransmitType(TransmitWidget::FileTransmit, m_settings, m_areaModel);
        m_steps->setCurrentWidget(m_transmitPage);
        m_transmitButton->hide();
        m_backButton->show();
        return;
    }
    if (Prompts::question(this, QCoreApplication::applicationName(),
                          tr("Write the configuration into the connected sensor?"))
        != QMessageBox::Yes)
        return;
    m_transmitPage->setTransmitType(TransmitWidget::SensorTransmit, m_settings, m_areaModel);
    m_steps->setCurrentWidget(m_transmitPage);
    m_transmitButton->hide();
    // There is no way back while the write runs; the page's success or failure signal ends this
    // state.
    m_backButton->hide();
    // Sent before the write begins, so listeners see the start before any result, even if the
    // write is refused at once.
    emit transmissionStarted();
    // False means the sensor did not accept the write. The area step is restored before the
    // warning, and transmissionFailed follows after it.
    if (!m_sensor->writeConfiguration(allAreas(), m_settings)) {
        returnToAreaStep();
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("The configuration could not be written. Please check the "
                            "connection."));
        emit transmissionFailed();
    }
}

// Used by the Back button, after a successful transmission or SD card save, and after a refused
// write, so each way out leaves the same button state.
void SensorEditionWidget::returnToAreaStep()
{
    m_steps->setCurrentIndex(0);
    m_backButton->hide();
    m_transmitButton->show();
}
