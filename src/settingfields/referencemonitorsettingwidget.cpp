/*
 * Shows a tolerance spin box, a response time row whose control comes from the catalogue, and a
 * warning text. The constructor builds the fixed widgets and registers both fields;
 * applyDefinition creates the response time manager while there is none, and later calls only give
 * it new values and visibility. Until a manager exists the response time reads as 0 and setting it
 * has no effect. Fixed texts are renewed by retranslate, while catalogue texts follow the
 * languageChanged signal that setLanguage emits.
 */
#include "referencemonitorsettingwidget.h"

#include "settings/fieldunittexts.h"

#include "settings/fieldbounds.h"
#include "catalogue/currentlanguagecode.h"
#include "formchild.h"
#include "catalogue/localizedjsonstring.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/safetysensorsettings.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Active and inactive colours are set alike, so the text stays red when the window loses focus;
// only a disabled label turns grey.
void paintReferenceWarningText(QLabel *label)
{
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    label->setPalette(palette);
}

// A row of the group without margins, in the group's layout, whose controls are not bold.
QWidget *referenceRow(const char *name, QGroupBox *group, QBoxLayout *rowLayout)
{
    // The group must already have a layout, because the row is added through it. The row takes
    // ownership of rowLayout, so each call needs a new one.
    auto *row = formChild<QWidget>(name, group);
    QFont normal = group->font();
    normal.setBold(false);
    row->setFont(normal);
    row->setLayout(rowLayout);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    group->layout()->addWidget(row);
    return row;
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
    // This stretch and the one below it take the spare space, which keeps the group at the top and
    // at one side instead of filling the page.
    topRow->addStretch();
    outer->addLayout(topRow);
    outer->addStretch();
    // The constructor argument installs the layout on the group. It has to come before the first
    // referenceRow call, which uses group->layout().
    new QVBoxLayout(m_group);

    auto *toleranceWidget = referenceRow("toleranceWidget", m_group, new QHBoxLayout);
    m_toleranceTitle = formChild<QLabel>("toleranceTitle", toleranceWidget);
    m_tolerance = formChild<QSpinBox>("tolerance", toleranceWidget);
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::ReferenceTolerance);
    m_tolerance->setRange(tolerance.minimum, tolerance.maximum);
    m_tolerance->setSingleStep(1);
    m_toleranceUnit = formChild<QLabel>("toleranceUnit", toleranceWidget);
    m_toleranceRange = formChild<QLabel>("toleranceRange", toleranceWidget);
    paintReferenceWarningText(m_toleranceRange);
    // The casts give the list elements one common type, without which the braced list could not be
    // looped over.
    for (QWidget *control :
         { static_cast<QWidget *>(m_toleranceTitle), static_cast<QWidget *>(m_tolerance),
           static_cast<QWidget *>(m_toleranceUnit), static_cast<QWidget *>(m_toleranceRange) })
        toleranceWidget->layout()->addWidget(control);

    m_responseTimeWidget = referenceRow("responseTimeWidget", m_group, new QHBoxLayout);
    m_responseTimeLabel = formChild<QLabel>("responseTimeLabel", m_responseTimeWidget);
    m_responseTimeWidget->layout()->addWidget(m_responseTimeLabel);

    m_warningWidget = referenceRow("warningWidget", m_group, new QVBoxLayout);
    m_warningLabel = formChild<QLabel>("warningLabel", m_warningWidget);
    paintReferenceWarningText(m_warningLabel);
    // The last sentence is long in some languages: it wraps rather than running past the page.
    m_warningLabel->setWordWrap(true);
    m_warningWidget->layout()->addWidget(m_warningLabel);
    m_warningWidget->hide();

    retranslate();
    connect(m_tolerance, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ReferenceMonitorSettingWidget::actualToleranceChanged);
    // editingFinished carries no value, so it is read from the box. It comes on Enter or loss of
    // focus, even if the number stayed the same.
    connect(m_tolerance, &QSpinBox::editingFinished, this,
            [this] { emit actualToleranceChangedFinished(m_tolerance->value()); });
    // A new spin box holds 0, which setRange keeps if it lies within the range; this makes the
    // minimum the starting value in either case.
    setTolerance(tolerance.minimum);
    // Has to follow the creation of m_tolerance, since the field takes its object name and pointer
    // at this moment.
    addFields(m_fields);
}

// The response time field receives the address of m_responseTimeManager, not its current value,
// because the manager is created later. The table's functions therefore depend on this widget
// staying alive.
void ReferenceMonitorSettingWidget::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    PageField tolerance { m_tolerance->objectName(), m_tolerance,
                          setting(&S::referenceMonitorSetting, &ReferenceMonitorSetting::tolerance,
                                  &ReferenceMonitorSetting::setTolerance),
                          spinBox(m_tolerance) };
    const FieldBounds::Bounds bounds = FieldBounds::of(FieldBounds::ReferenceTolerance);
    tolerance.range = { bounds.minimum, bounds.maximum };
    // The field names no catalogue item, so the table's applyDefinition skips it and this default
    // is used by showDefaults.
    tolerance.defaultValue = bounds.minimum;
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
    // The factor is one more than the skip count: count 0 gives x 1 and count 3, the last line,
    // gives x 4.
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
    m_toleranceUnit->setText(FieldUnitTexts::unitOf(FieldBounds::ReferenceTolerance));
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::ReferenceTolerance);
    m_toleranceRange->setText(FieldUnitTexts::rangeText(FieldBounds::ReferenceTolerance,
                                                        tolerance.minimum, tolerance.maximum));
    // Once a manager exists the label holds the catalogue's title, which this text would
    // overwrite; the languageChanged handler keeps that title translated.
    if (!m_responseTimeManager)
        m_responseTimeLabel->setText(tr("Response time"));
    m_warningLabel->setText(explanationText());
}

// Can be called again with another definition. The first usable "response_time" object decides the
// kind of control and its title; later ones change its values, default and visibility.
void ReferenceMonitorSettingWidget::applyDefinition(const QJsonObject &referenceMonitor)
{
    const QJsonValue responseValue = referenceMonitor.value(QStringLiteral("response_time"));
    // A pair whose catalogue offers no response time shows none, also after one that did.
    if (!responseValue.isObject())
        m_responseTimeWidget->hide();
    if (responseValue.isObject()) {
        const QJsonObject response = responseValue.toObject();
        bool usable = true;
        if (!m_responseTimeManager) {
            // An empty object while no manager exists changes neither the control nor the row's
            // visibility. With a manager it goes on below: there are no values to apply, and the
            // missing "visible" hides the row.
            if (response.isEmpty()) {
                usable = false;
            } else {
                m_responseTimeManager = createWidgetManager(
                    response.value(QStringLiteral("widget_type")).toString().toLower(), this,
                    nullptr);
                if (m_responseTimeManager) {
                    m_responseTimeWidget->layout()->addWidget(m_responseTimeManager->widget());
                    // Only the title is wrapped and captured by value, so the handler below can
                    // translate it after the definition is gone. Both connections sit in the
                    // creation branch, so applying another definition does not double them.
                    const QJsonObject title { { QStringLiteral("title"),
                                                response.value(QStringLiteral("title")) } };
                    // English is a first filling; the setLanguage call at the end of this method
                    // replaces it with the current language.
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
            // A missing "default_value" counts as 0, the same value the response time has without
            // a control.
            const QVariant defaultValue = response.contains(QStringLiteral("default_value"))
                ? jsonDefaultValue(response)
                : QVariant(0);
            const QJsonValue values = response.value(QStringLiteral("values"));
            // The factory may have returned no manager, so it is tested again. Values that are not
            // an array leave the control as it was.
            if (values.isArray() && m_responseTimeManager)
                m_responseTimeManager->initialize(values.toArray(), defaultValue);
            m_responseTimeWidget->setVisible(
                response.value(QStringLiteral("visible")).toBool(false));
        }
    }
    const QJsonValue warning = referenceMonitor.value(QStringLiteral("warningText"));
    // Anything but a true boolean hides the text, including a missing entry, a number or a string.
    m_warningWidget->setVisible(warning.isBool() && warning.toBool());
    // Comes last, so that a manager and title handler created above also receive the current
    // language.
    setLanguage(currentLanguageCode());
}

int ReferenceMonitorSettingWidget::tolerance() const
{
    return m_tolerance->value();
}

// The fallback 0 matches the absent value given to the table in addFields, so both ways of reading
// agree.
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

// The signal updates the title label, if its handler is connected, and the manager is then told
// directly.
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
    // Both calls are needed: retranslate covers the fixed texts, setLanguage the title and control
    // from the catalogue.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        setLanguage(currentLanguageCode());
    }
    ISensorSettingWidget::changeEvent(event);
}
