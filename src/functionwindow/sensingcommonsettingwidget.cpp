#include "sensingcommonsettingwidget.h"

#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/sensinggroupform.h"
#include "settings/safetysensorsettings.h"

#include <algorithm>
#include <QVBoxLayout>

namespace {
// The models whose active areas the window leaves alone.
constexpr int sensingAreasChosenElsewhere[] = { 1, 3 };
} // namespace

SensingCommonSettingWidget::SensingCommonSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_form(new SensingGroupForm(SensingGroupForm::SettingWindowHost, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addStretch();
    m_form->addFields(m_fields, [this] { return !m_areasChosenElsewhere; });

    m_form->handOnNotices(this, &SensingCommonSettingWidget::laserOffCheckToggled,
                          &SensingCommonSettingWidget::actualAreaInpDelayChanged,
                          &SensingCommonSettingWidget::activeAreaCountEditing,
                          &SensingCommonSettingWidget::activeAreaCountEditFinished,
                          &SensingCommonSettingWidget::languageChanged);
    // A new width changes the areas the window checks.
    connect(m_form, &SensingGroupForm::minDetectWidthChanged, this,
            [this] { emit changeDependenceAreaSettings(); });
}

// The model's rows show, and a hidden row goes back to its default.
void SensingCommonSettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject sensing
        = jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject());
    m_form->applyDefinition(sensing);
    m_fields.applyDefinition(sensing);
}

// The functions in use bound the active areas before the group's fields are shown.
void SensingCommonSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    m_form->setInputUse(
        ActiveAreaLimits::inputUseOf(*settings, m_form->inputUse().encoderMaximumCheck));
    loadSettings(*settings);
    m_form->recomputeActiveAreaMaximum();
}

void SensingCommonSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}

void SensingCommonSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    m_areasChosenElsewhere = std::find(std::cbegin(sensingAreasChosenElsewhere),
                                       std::cend(sensingAreasChosenElsewhere), profile.model())
        != std::cend(sensingAreasChosenElsewhere);
}
