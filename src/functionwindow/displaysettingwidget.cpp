#include "displaysettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

DisplaySettingWidget::DisplaySettingWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("nanoSegGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    m_group->setTitle(tr("LCD"));
    auto *layout = new QVBoxLayout(m_group);
    m_upsideDown = new QCheckBox(m_group);
    m_upsideDown->setObjectName(QStringLiteral("upsideDownCheckBox"));
    QFont normal = bold;
    normal.setBold(false);
    m_upsideDown->setFont(normal);
    m_upsideDown->setText(QStringLiteral("Upside down configuration (Disabled)"));
    layout->addWidget(m_upsideDown);
    outer->addWidget(m_group);
    outer->addStretch();
    connect(m_upsideDown, &QCheckBox::toggled, this, [this](bool state) {
        refreshCheckText(state);
        emit upsideDownCheckToggled(state);
    });
}

void DisplaySettingWidget::refreshCheckText(bool state)
{
    m_upsideDown->setText(
        QStringLiteral("%1 %2").arg(tr("Upside down configuration"), enableStateText(state)));
}

void DisplaySettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject display = jsonObjectValue(
        jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject()),
        QStringLiteral("nano_segment_display"), QJsonObject());
    const bool visible = jsonBoolValue(display, QStringLiteral("visible"), false);
    m_group->setVisible(visible);
    if (visible)
        m_title = jsonObjectValue(display, QStringLiteral("title"), QJsonObject());
    else
        m_upsideDown->setChecked(false);
}

void DisplaySettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    m_upsideDown->setChecked(settings->nanoSegDisplaySetting()->enabled());
}

void DisplaySettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    display->setEnabled(m_upsideDown->isChecked());
    settings->setNanoSegDisplaySetting(display);
}

void DisplaySettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_group->setTitle(tr("LCD"));
        refreshCheckText(m_upsideDown->isChecked());
        const QString language = currentLanguageCode();
        emit languageChanged(language);
        if (!m_title.isEmpty())
            m_group->setTitle(localizedText(m_title, language));
    }
    ISensorSettingWidget::changeEvent(event);
}
