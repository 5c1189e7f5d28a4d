#include "referencemonitorsettingwidget.h"

#include "currentlanguagecode.h"
#include "localizedjsonstring.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/safetysensorsettings.h"
#include "widgetmanager.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
void paintReferenceWarningText(QLabel *label)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    label->setPalette(palette);
}
} // namespace

ReferenceMonitorSettingWidget::ReferenceMonitorSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("referenceMonitorGroupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(m_group);
    topRow->addStretch();
    outer->addLayout(topRow);
    outer->addStretch();
    auto *groupLayout = new QVBoxLayout(m_group);
    QFont normal = bold;
    normal.setBold(false);

    auto *toleranceWidget = new QWidget(m_group);
    toleranceWidget->setObjectName(QStringLiteral("toleranceWidget"));
    toleranceWidget->setFont(normal);
    auto *toleranceRow = new QHBoxLayout(toleranceWidget);
    toleranceRow->setContentsMargins(0, 0, 0, 0);
    m_toleranceTitle = new QLabel(toleranceWidget);
    m_toleranceTitle->setObjectName(QStringLiteral("toleranceTitle"));
    m_tolerance = new QSpinBox(toleranceWidget);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    m_tolerance->setRange(MinimumTolerance, MaximumTolerance);
    m_tolerance->setSingleStep(1);
    m_toleranceUnit = new QLabel(toleranceWidget);
    m_toleranceUnit->setObjectName(QStringLiteral("toleranceUnit"));
    m_toleranceRange = new QLabel(toleranceWidget);
    m_toleranceRange->setObjectName(QStringLiteral("toleranceRange"));
    paintReferenceWarningText(m_toleranceRange);
    toleranceRow->addWidget(m_toleranceTitle);
    toleranceRow->addWidget(m_tolerance);
    toleranceRow->addWidget(m_toleranceUnit);
    toleranceRow->addWidget(m_toleranceRange);
    groupLayout->addWidget(toleranceWidget);

    m_responseTimeWidget = new QWidget(m_group);
    m_responseTimeWidget->setObjectName(QStringLiteral("responseTimeWidget"));
    m_responseTimeWidget->setFont(normal);
    auto *responseRow = new QHBoxLayout(m_responseTimeWidget);
    responseRow->setContentsMargins(0, 0, 0, 0);
    m_responseTimeLabel = new QLabel(m_responseTimeWidget);
    m_responseTimeLabel->setObjectName(QStringLiteral("responseTimeLabel"));
    responseRow->addWidget(m_responseTimeLabel);
    groupLayout->addWidget(m_responseTimeWidget);

    m_warningWidget = new QWidget(m_group);
    m_warningWidget->setObjectName(QStringLiteral("warningWidget"));
    m_warningWidget->setFont(normal);
    auto *warningLayout = new QVBoxLayout(m_warningWidget);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    m_warningLabel = new QLabel(m_warningWidget);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    paintReferenceWarningText(m_warningLabel);
    warningLayout->addWidget(m_warningLabel);
    groupLayout->addWidget(m_warningWidget);
    m_warningWidget->hide();

    retranslate();
    connect(m_tolerance, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ReferenceMonitorSettingWidget::actualToleranceChanged);
    connect(m_tolerance, &QSpinBox::editingFinished, this,
            [this] { emit actualToleranceChangedFinished(m_tolerance->value()); });
    setTolerance(MinimumTolerance);
    addFields(m_fields);
}

void ReferenceMonitorSettingWidget::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    PageField tolerance { m_tolerance->objectName(), m_tolerance,
                          setting(&S::referenceMonitorSetting, &ReferenceMonitorSetting::tolerance,
                                  &ReferenceMonitorSetting::setTolerance),
                          spinBox(m_tolerance) };
    tolerance.range = { int(MinimumTolerance), int(MaximumTolerance) };
    tolerance.defaultValue = int(MinimumTolerance);
    table.add(tolerance);
    // A response time without its control saves the first type.
    table.add({ QStringLiteral("responseTime"), nullptr,
                setting(&S::referenceMonitorSetting, &ReferenceMonitorSetting::responseTime,
                        &ReferenceMonitorSetting::setResponseTime),
                manager(&m_responseTimeManager, 0) });
}

QString ReferenceMonitorSettingWidget::explanationText() const
{
    QString text = tr("Response time of the device will change with the scan skip count setting.")
        + QStringLiteral("\n\n");
    QStringList lines;
    for (int skip = 0; skip < 4; ++skip) {
        lines << tr("Scan skip count %1").arg(skip) + QStringLiteral(": ")
                + tr("Response time setting x %1").arg(skip + 1);
    }
    text += lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    text += tr("Please note that response time will change to the operating area response time "
               "when Off response time is selected.");
    return text;
}

void ReferenceMonitorSettingWidget::retranslate()
{
    m_group->setTitle(tr("Reference monitor settings"));
    m_toleranceTitle->setText(tr("Tolerance"));
    m_toleranceUnit->setText(tr("[mm]"));
    m_toleranceRange->setText(tr("100 - 10000 [mm]"));
    if (!m_responseTimeManager)
        m_responseTimeLabel->setText(tr("Response time"));
    m_warningLabel->setText(explanationText());
}

void ReferenceMonitorSettingWidget::applyDefinition(const QJsonObject &referenceMonitor)
{
    const QJsonValue responseValue = referenceMonitor.value(QStringLiteral("response_time"));
    if (responseValue.isObject()) {
        const QJsonObject response = responseValue.toObject();
        bool usable = true;
        if (!m_responseTimeManager) {
            if (response.isEmpty()) {
                usable = false;
            } else {
                m_responseTimeManager = WidgetManager::create(
                    response.value(QStringLiteral("widget_type")).toString().toLower(), this,
                    nullptr);
                if (m_responseTimeManager) {
                    m_responseTimeWidget->layout()->addWidget(m_responseTimeManager->widget());
                    const QJsonObject title { { QStringLiteral("title"),
                                                response.value(QStringLiteral("title")) } };
                    m_responseTimeLabel->setText(
                        localizedJsonString(title, QStringLiteral("title"), QStringLiteral("en")));
                    connect(this, &ReferenceMonitorSettingWidget::languageChanged, this,
                            [this, title](const QString &language) {
                                m_responseTimeLabel->setText(
                                    localizedJsonString(title, QStringLiteral("title"), language));
                            });
                    connect(m_responseTimeManager, &WidgetManager::localValueChanged, this,
                            [this](const QVariant &value) {
                                emit responseTimeChanged(
                                    ReferenceMonitorSetting::ResponseTimeType(value.toInt()));
                            });
                }
            }
        }
        if (usable) {
            const QVariant defaultValue = response.contains(QStringLiteral("default_value"))
                ? jsonDefaultValue(response)
                : QVariant(0);
            const QJsonValue values = response.value(QStringLiteral("values"));
            if (values.isArray() && m_responseTimeManager)
                m_responseTimeManager->initialize(values.toArray(), defaultValue);
            m_responseTimeWidget->setVisible(
                response.value(QStringLiteral("visible")).toBool(false));
        }
    }
    const QJsonValue warning = referenceMonitor.value(QStringLiteral("warningText"));
    m_warningWidget->setVisible(warning.isBool() && warning.toBool());
    setLanguage(currentLanguageCode());
}

int ReferenceMonitorSettingWidget::tolerance() const
{
    return m_tolerance->value();
}

int ReferenceMonitorSettingWidget::responseTime() const
{
    return m_responseTimeManager ? m_responseTimeManager->localValue().toInt() : 0;
}

void ReferenceMonitorSettingWidget::setTolerance(int value)
{
    m_tolerance->setValue(value);
}

void ReferenceMonitorSettingWidget::setResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    if (m_responseTimeManager)
        m_responseTimeManager->setLocalValue(int(type));
}

void ReferenceMonitorSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    if (m_responseTimeManager)
        m_responseTimeManager->setLanguage(language);
}

void ReferenceMonitorSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    loadSettings(*settings);
}

void ReferenceMonitorSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    collectSettings(*settings);
    settings->setReferenceMonitorSetting(settings->referenceMonitorSetting());
}

void ReferenceMonitorSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        setLanguage(currentLanguageCode());
    }
    ISensorSettingWidget::changeEvent(event);
}
