#include "sensoreditionwidget.h"

#include "functionwindowlauncher.h"

#include "areas/areaactionmenu.h"
#include "areas/areatablemodel.h"

#include <QAction>

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent),
      m_areaModel(new AreaTableModel(this)),
      m_areaActions(new AreaActionMenu(this))
{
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
    new FunctionWindowLauncher(this);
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

void SensorEditionWidget::updateSensorSettingsModel(const QJsonObject &model)
{
    Q_UNUSED(model)
}

void SensorEditionWidget::updateConfirmSettingsModel(const QJsonArray &model)
{
    Q_UNUSED(model)
}

void SensorEditionWidget::setVersionInfo(const GeneralSetting &info)
{
    Q_UNUSED(info)
}
