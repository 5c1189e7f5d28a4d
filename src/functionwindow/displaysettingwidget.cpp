/*
 * Hosts the sensor display form as a tab page. The form adds its fields to m_fields once, and
 * load() and save() then work through the inherited field page calls instead of touching single
 * controls. The catalogue's "sensing" object configures the form, and its upside-down toggle is
 * passed on as a signal of this page.
 */
#include "displaysettingwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/sensordisplayform.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QVBoxLayout>

DisplaySettingWidget::DisplaySettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent),
      m_form(new SensorDisplayForm(SensorDisplayForm::SettingWindowHost, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addStretch();
    m_form->addFields(m_fields);
    connect(m_form, &SensorDisplayForm::upsideDownToggled, this,
            &DisplaySettingWidget::upsideDownCheckToggled);
}

void DisplaySettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    m_form->applyDefinition(
        jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject()));
}

void DisplaySettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void DisplaySettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}

void DisplaySettingWidget::changeEvent(QEvent *event)
{
    // Announces the new language code before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged(currentLanguageCode());
    ISensorSettingWidget::changeEvent(event);
}
