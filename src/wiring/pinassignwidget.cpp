/*
 * Turns the profile's sensor model into a set of table models, brings up the stack page they fill
 * and passes them the configuration. updateProductModels replaces the whole set and then goes
 * through setSensorSettings, so fresh tables show the configuration already held. That
 * configuration is deleted when a different one replaces it, and in the destructor.
 */
#include "pinassignwidget.h"
#include "ui_pinassignwidget.h"

#include "inputbitassign_rtv.h"
#include "inputbitassign_rtvq.h"
#include "outputbitassign_rtv.h"
#include "outputbitassign_rtvq.h"
#include "pinassign_rtvq.h"
#include "pinassign_vnq.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

namespace {
// Page indexes of stackedWidget, so they have to match the page order in the form.
enum PinAssignPage { HardwirePage = 0, EtherCatPage = 1 };
}

PinAssignWidget::PinAssignWidget(QWidget *parent, const FirmwareProfile &profile)
    : QWidget(parent), ui(new Ui::PinAssignWidget), m_profile(profile)
{
    ui->setupUi(this);
}

PinAssignWidget::~PinAssignWidget()
{
    // This has to come first: clearModels reaches the tables through ui, and the models were given
    // both those tables and m_settings.
    clearModels();
    delete ui;
    delete m_settings;
}

void PinAssignWidget::clearModels()
{
    ui->hardwireTable->clear();
    ui->pinInformationTable->clear();
    ui->inputTable->clear();
    ui->outputTable->clear();
    qDeleteAll(m_models);
    m_models.clear();
}

void PinAssignWidget::updateProductModels()
{
    clearModels();
    switch (m_profile.model()) {
    case SensorTypeInformation::RTV:
        m_models = { new PinAssign_RTV(ui->pinInformationTable, this),
                     new InputBitAssign_RTV(ui->inputTable, this),
                     new OutputBitAssign_RTV(ui->outputTable, this) };
        ui->stackedWidget->setCurrentIndex(EtherCatPage);
        break;
    case SensorTypeInformation::VNQ:
        m_models = { new PinAssign_VNQ(ui->hardwireTable, this) };
        ui->stackedWidget->setCurrentIndex(HardwirePage);
        break;
    case SensorTypeInformation::RTVQ:
        m_models = { new PinAssign_RTVQ(ui->pinInformationTable, this),
                     new InputBitAssign_RTVQ(ui->inputTable, this),
                     new OutputBitAssign_RTVQ(ui->outputTable, this) };
        ui->stackedWidget->setCurrentIndex(EtherCatPage);
        break;
    // Every model without a case of its own gets the VN wire table.
    default:
        m_models = { new PinAssign_VN(ui->hardwireTable, this) };
        ui->stackedWidget->setCurrentIndex(HardwirePage);
        break;
    }
    // Before the first configuration m_settings is null; the call then returns at once and the new
    // models are handed nothing.
    setSensorSettings(m_settings);
}

void PinAssignWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Without a new configuration the one held stays: dropping it would leave the tables
    // showing a configuration nobody holds.
    if (!settings)
        return;
    // updateProductModels passes in the pointer already held; without the comparison it would be
    // deleted here and then given to the models.
    if (m_settings && m_settings != settings)
        delete m_settings;
    m_settings = settings;
    for (AbstractPinAassignModel *model : qAsConst(m_models))
        model->setSensorSettings(settings);
}

void PinAssignWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    for (AbstractPinAassignModel *model : qAsConst(m_models)) {
        model->update();
        if (m_settings)
            model->setSensorSettings(m_settings);
    }
}
