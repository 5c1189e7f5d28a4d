#include "sensoreditionwidget.h"

#include "areas/areaactionmenu.h"
#include "areas/areatablemodel.h"

#include "functionwindow/functionsettingwindow.h"
#include "settings/safetysensorsettings.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent),
      m_areaModel(new AreaTableModel(this)),
      m_areaActions(new AreaActionMenu(this)),
      m_settings(new SafetyData::SafetySensorSettings),
      m_functionButton(new QPushButton(this))
{
    auto *layout = new QVBoxLayout(this);
    m_functionButton->setObjectName(QStringLiteral("functionSettingButton"));
    m_functionButton->setText(tr("Function &settings..."));
    m_functionButton->hide();
    layout->addWidget(m_functionButton, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(m_functionButton, &QPushButton::clicked, this,
            &SensorEditionWidget::openFunctionSettingWindow);
    m_areaActions->setModel(m_areaModel);
    const auto separator = [this] {
        auto *action = new QAction(this);
        action->setSeparator(true);
        return action;
    };
    using A = AreaActionMenu;
    m_editActions = { m_areaActions->action(A::UndoAction),
                      m_areaActions->action(A::RedoAction),
                      separator(),
                      m_areaActions->action(A::CopyAction),
                      m_areaActions->action(A::CutAction),
                      m_areaActions->action(A::PasteAction),
                      separator(),
                      m_areaActions->action(A::DeleteAction),
                      m_areaActions->action(A::DeleteAllAction) };
}

void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    Q_UNUSED(sensor)
}

void SensorEditionWidget::setProfile(const FirmwareProfile &profile)
{
    m_areaModel->setProfile(profile);
}

void SensorEditionWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(version)
    Q_UNUSED(model)
}

SensorEditionWidget::~SensorEditionWidget()
{
    delete m_functionWindow;
    delete m_settings;
}

void SensorEditionWidget::updateSensorSettingsModel(const QJsonObject &model)
{
    m_settingEditionModel = model;
    const bool useWindow
        = model.value(QStringLiteral("m_isUseFunctionSettingWindow")).toBool(false);
    m_functionButton->setVisible(useWindow);
    if (m_functionWindow) {
        if (useWindow)
            m_functionWindow->applyDefinition(model);
        else
            closeFunctionSettingWindow();
    }
}

void SensorEditionWidget::openFunctionSettingWindow()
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
    m_functionWindow->openPage(FunctionSettingWindowPageEnum(-1));
    m_functionWindow->show();
    m_functionWindow->raise();
    m_functionWindow->activateWindow();
}

void SensorEditionWidget::closeFunctionSettingWindow()
{
    if (!m_functionWindow)
        return;
    m_functionWindow->notifyWindowClose();
    m_functionWindow->close();
}

void SensorEditionWidget::initSensorSettings()
{
    m_settings->init();
    if (m_functionWindow)
        m_functionWindow->setSensorSettings(m_settings);
}

void SensorEditionWidget::loadSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings || settings == m_settings)
        return;
    auto *previous = m_settings;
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
