/*
 * Keeps a button in its parent's top right corner that opens the function setting window, and ties
 * that window to the catalogue's current profile. Window and settings object are made together on
 * a click, reused while the window exists, and deleted when the profile changes, so the next click
 * starts with new ones.
 */
#include "functionwindowlauncher.h"

#include "catalogue/pluginsmanager.h"
#include "functionwindow/functionsettingwindow.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QJsonObject>

FunctionWindowLauncher::FunctionWindowLauncher(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("functionWindowLauncher"));
    setText(tr("Function settings"));
    // The parent must not be null. Its resize events reach eventFilter(), which moves the button
    // along with the corner.
    parent->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, &FunctionWindowLauncher::openWindow);
    connect(PluginsManager::instance(), &PluginsManager::currentProfileChanged, this,
            &FunctionWindowLauncher::followProfile);
    followProfile(PluginsManager::instance()->currentProfile());
}

FunctionWindowLauncher::~FunctionWindowLauncher()
{
    // The window was given the settings pointer, so it goes first. A window already deleted by its
    // own parent has cleared the QPointer, and this delete does nothing.
    delete m_window;
    delete m_settings;
}

FunctionSettingWindow *FunctionWindowLauncher::settingWindow() const
{
    return m_window;
}

void FunctionWindowLauncher::followProfile(const FirmwareProfile &)
{
    closeWindow();
    delete m_window;
    delete m_settings;
    m_settings = nullptr;
    const QJsonObject model = PluginsManager::instance()->settingEditionModel();
    // A model without this key reads as false and hides the button.
    setVisible(model.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool());
    placeInCorner();
}

void FunctionWindowLauncher::openWindow()
{
    if (!m_window) {
        m_settings = new SafetyData::SafetySensorSettings;
        m_window = new FunctionSettingWindow(window());
        m_window->applyDefinition(PluginsManager::instance()->settingEditionModel());
        m_window->setSensorSettings(m_settings);
    }
    m_window->openPage(FunctionSettingWindowPageEnum(-1));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FunctionWindowLauncher::closeWindow()
{
    if (m_window)
        m_window->close();
}

bool FunctionWindowLauncher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        placeInCorner();
    return QPushButton::eventFilter(watched, event);
}

void FunctionWindowLauncher::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setText(tr("Function settings"));
}

void FunctionWindowLauncher::placeInCorner()
{
    // The size must be current before the position is derived from it: a button 120 wide in a
    // parent 800 wide goes to x = 800 - 120 - 8 = 672.
    adjustSize();
    if (auto *holder = parentWidget())
        move(holder->width() - width() - 8, 8);
    raise();
}
