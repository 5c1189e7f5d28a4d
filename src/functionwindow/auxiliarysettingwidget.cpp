#include "auxiliarysettingwidget.h"

#include "catalogue/jsonvalues.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Per output: whether its function is on, and, when the catalogue lets the function take a
// hardware input, whether that input is wired.
bool auxiliaryOutputFlag(bool anyEnabled, bool functionEnabled, bool checkHardware,
                         const QList<bool> &hardwareInputs, int output)
{
    if (!anyEnabled || !functionEnabled)
        return false;
    return !checkHardware || hardwareInputs.value(output, false);
}
} // namespace

AuxiliarySettingWidget::AuxiliarySettingWidget(QWidget *parent) : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("auxOutputGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    QFont normal = bold;
    normal.setBold(false);
    auto *layout = new QVBoxLayout(m_group);
    static const char *const rowNames[OutputCount] = { "auxOutput1Widget", "auxOutput2Widget" };
    static const char *const labelNames[OutputCount] = { "auxOutput1Label", "auxOutput2Label" };
    for (int output = 0; output < OutputCount; ++output) {
        m_rows[output] = new QWidget(m_group);
        m_rows[output]->setObjectName(QLatin1String(rowNames[output]));
        m_rows[output]->setFont(normal);
        auto *row = new QHBoxLayout(m_rows[output]);
        row->setContentsMargins(0, 0, 0, 0);
        m_labels[output] = new QLabel(m_rows[output]);
        m_labels[output]->setObjectName(QLatin1String(labelNames[output]));
        row->addWidget(m_labels[output]);
        layout->addWidget(m_rows[output]);
    }
    outer->addWidget(m_group);
    outer->addStretch();
    retranslate();
}

void AuxiliarySettingWidget::retranslate()
{
    m_group->setTitle(tr("Auxiliary Outputs"));
    m_labels[0]->setText(tr("Auxiliary Output1"));
    m_labels[1]->setText(tr("Auxiliary Output2"));
}

void AuxiliarySettingWidget::buildOutput(int output, bool resetRequest, bool mutingOutput)
{
    const QJsonObject &definition = m_definitions[output];
    WidgetManager *&manager = m_managers[output];
    if (!manager && !definition.isEmpty()) {
        manager = createWidgetManager(
            definition.value(QStringLiteral("widget_type")).toString().toLower(), this, nullptr);
        if (!manager) {
            qWarning("Auxiliary output %d names no known widget type.", output + 1);
        } else {
            m_rows[output]->layout()->addWidget(manager->widget());
            QLabel *label = m_labels[output];
            label->setText(
                localizedJsonString(definition, QStringLiteral("title"), currentLanguageCode()));
            connect(this, &AuxiliarySettingWidget::languageChanged, label,
                    [label, definition](const QString &language) {
                        label->setText(
                            localizedJsonString(definition, QStringLiteral("title"), language));
                    });
            connect(manager, &WidgetManager::localValueChanged, this,
                    [this, output](const QVariant &value) {
                        if (output == 0)
                            emit auxOutput1Changed(value.toInt());
                        else
                            emit auxOutput2Changed(value.toInt());
                        emit updatePinAssign();
                    });
        }
    }
    m_rows[output]->setVisible(!definition.isEmpty());
    // Shown while any output is defined: a model with only output 1 can still edit it.
    m_group->setVisible(!m_definitions[0].isEmpty() || !m_definitions[1].isEmpty());
    if (definition.isEmpty() || !manager)
        return;
    const QVariant kept = manager->localValue();
    const int variant = resetRequest ? ResetRequestVariant
        : mutingOutput               ? MutingOutputVariant
                                     : PlainVariant;
    if (kept.isValid())
        manager->setPreferredValue(kept);
    manager->initializeFromModelById(definition, variant);
    if (kept.isValid())
        manager->setLocalValue(kept);
    manager->setLanguage(currentLanguageCode());
}

void AuxiliarySettingWidget::applyDefinition(const QJsonObject &settingEditionModel)
{
    const QJsonObject sensing
        = jsonObjectValue(settingEditionModel, QStringLiteral("sensing"), QJsonObject());
    static const char *const keys[OutputCount] = { "auxiliary_output1", "auxiliary_output2" };
    for (int output = 0; output < OutputCount; ++output) {
        m_definitions[output]
            = jsonObjectValue(sensing, QLatin1String(keys[output]), QJsonObject());
        buildOutput(output, false, false);
    }
    m_interlockHardwareInputVisible = jsonBoolValue(
        jsonObjectValue(settingEditionModel, QStringLiteral("interlock"), QJsonObject()),
        QStringLiteral("isHardwareInputVisible"), false);
    m_mutingSignalInputsUsed
        = jsonIntValue(
              jsonObjectValue(settingEditionModel, QStringLiteral("muting"), QJsonObject()),
              QStringLiteral("signal_input_use_count"), 0)
        > 0;
}

int AuxiliarySettingWidget::auxOutput(int output) const
{
    WidgetManager *manager = m_managers[output];
    return manager ? manager->localValue().toInt() : 0;
}

int AuxiliarySettingWidget::itemCount(int output) const
{
    WidgetManager *manager = m_managers[output];
    return manager ? manager->itemCount() : 0;
}

void AuxiliarySettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    int countsBefore[OutputCount];
    int valuesBefore[OutputCount];
    for (int output = 0; output < OutputCount; ++output) {
        countsBefore[output] = itemCount(output);
        valuesBefore[output] = auxOutput(output);
    }
    const QList<InterlockSetting *> interlocks = settings->interlockSettings();
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    bool anyInterlock = false;
    for (const InterlockSetting *interlock : interlocks)
        anyInterlock = anyInterlock || interlock->enabled();
    bool anyMuting = false;
    for (const MutingSetting *muting : mutings)
        anyMuting = anyMuting || muting->enabled();
    const SensingSetting *sensing = settings->sensingSetting();
    for (int output = 0; output < OutputCount; ++output) {
        const bool interlockOn = output < interlocks.size() && interlocks.at(output)->enabled();
        const bool mutingOn = output < mutings.size() && mutings.at(output)->enabled();
        buildOutput(output,
                    auxiliaryOutputFlag(anyInterlock, interlockOn, m_interlockHardwareInputVisible,
                                        sensing->interlockHardwareInputUsed(), output),
                    auxiliaryOutputFlag(anyMuting, mutingOn, m_mutingSignalInputsUsed,
                                        sensing->mutingHardwareInputUsed(), output));
    }
    setAuxOutput1(sensing->auxOutput1());
    setAuxOutput2(sensing->auxOutput2());
    for (int output = 0; output < OutputCount; ++output) {
        if (itemCount(output) != countsBefore[output]
            || auxOutput(output) != valuesBefore[output]) {
            emit forceChangeSettings();
            break;
        }
    }
}

void AuxiliarySettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    SensingSetting *sensing = settings->sensingSetting();
    sensing->setAuxOutput1(auxOutput(0));
    sensing->setAuxOutput2(auxOutput(1));
    settings->setSensingSetting(sensing);
}

void AuxiliarySettingWidget::setAuxOutput1(int value)
{
    if (m_managers[0])
        m_managers[0]->setLocalValue(value);
}

void AuxiliarySettingWidget::setAuxOutput2(int value)
{
    if (m_managers[1])
        m_managers[1]->setLocalValue(value);
}

void AuxiliarySettingWidget::setLanguage(QString language)
{
    for (WidgetManager *manager : m_managers) {
        if (manager)
            manager->setLanguage(language);
    }
}

void AuxiliarySettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        const QString language = currentLanguageCode();
        setLanguage(language);
        emit languageChanged(language);
    }
    ISensorSettingWidget::changeEvent(event);
}
