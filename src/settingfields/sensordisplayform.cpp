/*
 * Keeps a check box and its group title in step with a model's JSON, the current language and a
 * page's field table. A toggle, whether clicked or caused by setUpsideDown(), first rewrites the
 * box text and then emits upsideDownToggled(). applyDefinition() stores the display object from
 * which setLanguage() takes the title, so a language change can redo the title without being
 * handed the JSON again.
 */
#include "sensordisplayform.h"

#include "catalogue/jsonvalues.h"
#include "catalogue/currentlanguagecode.h"
#include "formchild.h"
#include "isensorsettingwidget.h"
#include "catalogue/localizedjsonstring.h"
#include "pagefieldtable.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

const SensorDisplayForm::Host SensorDisplayForm::FunctionPageHost = { false, false };
const SensorDisplayForm::Host SensorDisplayForm::SettingWindowHost = { true, true };

SensorDisplayForm::SensorDisplayForm(const Host &host, QWidget *parent)
    : QGroupBox(parent), m_host(host)
{
    setObjectName(QStringLiteral("nanoSegGroupBox"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto *layout = new QVBoxLayout(this);
    m_upsideDown = formChild<QCheckBox>("upsideDownCheckBox", this);
    // Children inherit the group's bold font, so the check box gets its own copy with the weight
    // set back.
    QFont normal = bold;
    normal.setBold(false);
    m_upsideDown->setFont(normal);
    layout->addWidget(m_upsideDown);
    retranslate();
    connect(m_upsideDown, &QCheckBox::toggled, this, [this](bool state) {
        retranslate();
        emit upsideDownToggled(state);
    });
}

void SensorDisplayForm::retranslate()
{
    // "LCD" is the fallback while no definition is stored. Otherwise the title is left to
    // setLanguage(), which is why applyDefinition() and changeEvent() call it right after this
    // method.
    if (m_definition.isEmpty())
        setTitle(QStringLiteral("LCD"));
    const bool on = m_upsideDown->isChecked();
    if (m_host.enableStateText) {
        m_upsideDown->setText(QStringLiteral("%1 %2").arg(
            QCoreApplication::translate("DisplaySettingWidget", "Upside down configuration"),
            ISensorSettingWidget::enableStateText(on)));
    } else {
        m_upsideDown->setText(
            on ? QCoreApplication::translate("SensingSettingWidget",
                                             "Upside down configuration (Enabled)")
               : QCoreApplication::translate("SensingSettingWidget",
                                             "Upside down configuration (Disabled)"));
    }
}

void SensorDisplayForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    // The accessors capture this form, so it has to outlive any use the table makes of them.
    PageField upsideDown { m_upsideDown->objectName(), m_upsideDown,
                           setting(&S::nanoSegDisplaySetting, &NanoSegDisplaySetting::enabled,
                                   &NanoSegDisplaySetting::setEnabled),
                           { [this] { return QVariant(isUpsideDown()); },
                             [this](const QVariant &value) { setUpsideDown(value.toBool()); } } };
    upsideDown.defaultValue = false;
    table.add(upsideDown);
}

void SensorDisplayForm::applyDefinition(const QJsonObject &sensing)
{
    const QJsonObject display
        = jsonObjectValue(sensing, QStringLiteral("nano_segment_display"), QJsonObject());
    const bool visible = jsonBoolValue(display, QStringLiteral("visible"), false);
    setVisible(visible);
    // A hidden display, or one without a title, is stored as an empty object. retranslate() then
    // falls back to "LCD", and the title of the previous model does not linger.
    m_definition
        = visible && display.contains(QStringLiteral("title")) ? display : QJsonObject();
    // setChecked() emits toggled just when the state changes, so listeners hear
    // upsideDownToggled(false) only if the box was checked.
    if (!visible && m_host.uncheckWhenHidden)
        m_upsideDown->setChecked(false);
    retranslate();
    setLanguage(currentLanguageCode());
}

void SensorDisplayForm::setLanguage(const QString &language)
{
    if (!m_definition.isEmpty())
        setTitle(localizedJsonString(m_definition, QStringLiteral("title"), language));
}

bool SensorDisplayForm::isUpsideDown() const
{
    return m_upsideDown->isChecked();
}

void SensorDisplayForm::setUpsideDown(bool upsideDown)
{
    m_upsideDown->setChecked(upsideDown);
}

void SensorDisplayForm::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    setLanguage(currentLanguageCode());
}
