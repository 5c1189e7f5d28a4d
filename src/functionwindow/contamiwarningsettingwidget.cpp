/*
 * Hosts the contamination warning form as a tab page: the constructor has the form add its fields
 * to m_fields, and load() and save() pass the dereferenced settings, which must not be null, to
 * the inherited field page calls.
 */
#include "contamiwarningsettingwidget.h"

#include "settingfields/contaminationwarningform.h"
#include "settings/safetysensorsettings.h"

#include <QVBoxLayout>

ContamiWarningSettingWidget::ContamiWarningSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent), m_form(new ContaminationWarningForm(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addStretch();
    m_form->addFields(m_fields);
}

void ContamiWarningSettingWidget::setContamiWarningValue(int value)
{
    m_form->setSensitivity(value);
}

void ContamiWarningSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void ContamiWarningSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
}
