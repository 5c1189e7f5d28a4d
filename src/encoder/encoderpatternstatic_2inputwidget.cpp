/*
 * Shows the static settings of a two-input pattern and writes edits straight into it. Each
 * velocity input is tied by its key, 0 or 1, to a pair of pattern fields, and this key links the
 * layout, the connections and setPattern(). User edits reach the pattern through the signal
 * handlers, while setPattern() fills the check boxes and velocity inputs with their signals
 * blocked. Because blocked signals skip the handlers, the dependent states and texts are then
 * refreshed by explicit calls. The two check boxes decide which inputs and warnings appear and
 * what the first input is called.
 */
#include "encoderpatternstatic_2inputwidget.h"

#include "catalogue/patternmembers.h"
#include "encoderfromtoinputwidget.h"
#include "formstyle.h"
#include "selectareacombobox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
struct TwoInputRange
{
    PatternMember from;
    PatternMember to;
};

// Takes 0 or 1, the keys of m_ranges; the index is not checked. The table is static, so a returned
// reference stays valid for the whole run, which the connections in the constructor rely on.
const TwoInputRange &twoInputRange(int range)
{
    static const TwoInputRange fields[] = {
        { PatternMembers::independ1_or_Static12_FromSpeed_2Input,
          PatternMembers::independ1_or_Static12_ToSpeed_2Input },
        { PatternMembers::independ2_FromSpeed_2Input, PatternMembers::independ2_ToSpeed_2Input },
    };
    return fields[range];
}

} // namespace

// setupUi() comes first because it creates the controls and fills m_ranges, which the loop below
// walks through. The two updates at the end are needed because no toggle has happened yet to bring
// states and texts in line with the check boxes.
EncoderPatternStatic_2InputWidget::EncoderPatternStatic_2InputWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    setupUi();
    connect(m_selectAreaComboBox, &SelectAreaComboBox::currentIndexChanged, this,
            &EncoderPatternStatic_2InputWidget::selectAreaChenaged);
    connect(m_velocityMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStatic_2InputWidget::velocityMonitoringCheckChanged);
    connect(m_independentMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStatic_2InputWidget::independentMonitoringCheckChanged);
    for (auto it = m_ranges.cbegin(); it != m_ranges.cend(); ++it) {
        const TwoInputRange &fields = twoInputRange(it.key());
        connect(it.value(), &EncoderFromToInputWidget::fromSpeedChanged, this,
                [this, &fields](int speed) {
                    // The pattern is looked up at the moment of the edit, not when connecting, so
                    // this one connection serves whichever pattern is set later. The captured
                    // fields refer to the static table and outlive the loop.
                    PatternMembers::change(fields.from, pattern().data(), speed);
                });
        connect(it.value(), &EncoderFromToInputWidget::toSpeedChanged, this,
                [this, &fields](int speed) {
                    PatternMembers::change(fields.to, pattern().data(), speed);
                });
        // Values near standstill are invalid and shown so.
        it.value()->setDeadBand(true, -10, 9);
    }
    // Both boxes start unchecked, so at first the upper input is disabled, the lower one is hidden
    // and the velocity warning is set to show.
    updateControlStates();
    updateTexts();
}

void EncoderPatternStatic_2InputWidget::setupUi()
{
    // A name given by the owner beforehand is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPatternStatic_2InputWidget"));
    FormStyle::setFontWeight(this, FormStyle::Normal);
    auto *verticalLayout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    FormStyle::setFontWeight(m_groupBox, FormStyle::Bold);
    auto *groupLayout = new QVBoxLayout(m_groupBox);

    auto *selectAreaWidget = new QWidget(m_groupBox);
    selectAreaWidget->setObjectName(QStringLiteral("selectAreaWidget"));
    FormStyle::setFontWeight(selectAreaWidget, FormStyle::Normal);
    auto *selectAreaLayout = new QHBoxLayout(selectAreaWidget);
    selectAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_selectAreaLabel = new QLabel(selectAreaWidget);
    m_selectAreaLabel->setObjectName(QStringLiteral("label_2"));
    selectAreaLayout->addWidget(m_selectAreaLabel);
    m_selectAreaComboBox = new SelectAreaComboBox(selectAreaWidget);
    m_selectAreaComboBox->setObjectName(QStringLiteral("selectAreaComboBox"));
    selectAreaLayout->addWidget(m_selectAreaComboBox, 1);
    groupLayout->addWidget(selectAreaWidget);

    m_warningLabel = FormStyle::warningLabel(m_groupBox, "label");
    groupLayout->addWidget(m_warningLabel);

    auto *body = new QWidget(m_groupBox);
    body->setObjectName(QStringLiteral("widget_2"));
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *monitoring = new QWidget(body);
    monitoring->setObjectName(QStringLiteral("widget_3"));
    FormStyle::setFontWeight(monitoring, FormStyle::Normal);
    auto *monitoringLayout = new QVBoxLayout(monitoring);
    auto *rangeGroup = new QWidget(monitoring);
    rangeGroup->setObjectName(QStringLiteral("velocityRangeGroupBox"));
    rangeGroup->setMinimumWidth(50);
    auto *rangeGroupLayout = new QVBoxLayout(rangeGroup);
    rangeGroupLayout->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    monitoringLayout->addWidget(rangeGroup);
    auto *checks = new QWidget(monitoring);
    checks->setObjectName(QStringLiteral("MonitoringCheckBoxWidget"));
    auto *checksLayout = new QVBoxLayout(checks);
    checksLayout->setSpacing(5);
    m_velocityMonitoringCheckBox = new QCheckBox(checks);
    m_velocityMonitoringCheckBox->setObjectName(QStringLiteral("velocityMonitaringCheckBox"));
    checksLayout->addWidget(m_velocityMonitoringCheckBox);
    m_independentMonitoringCheckBox = new QCheckBox(checks);
    m_independentMonitoringCheckBox->setObjectName(QStringLiteral("IndependentMonitoringCheckBox"));
    checksLayout->addWidget(m_independentMonitoringCheckBox);
    m_monitoringGroupBox = new QGroupBox(checks);
    m_monitoringGroupBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *monitoringGroupLayout = new QVBoxLayout(m_monitoringGroupBox);
    auto *inputs = new QWidget(m_monitoringGroupBox);
    inputs->setObjectName(QStringLiteral("VelocityInputWidget"));
    auto *inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setSpacing(5);
    const char *names[] = { "Independ1_or_Static12_VelocityRange", "Independ2_VelocityRange" };
    // The loop index becomes the key in m_ranges and has to match the order in twoInputRange();
    // swapping names or insertions on one side alone would store velocities in the wrong fields.
    for (int range = 0; range < 2; ++range) {
        auto *input = new EncoderFromToInputWidget(inputs);
        input->setObjectName(QString::fromLatin1(names[range]));
        inputsLayout->addWidget(input);
        m_ranges.insert(range, input);
    }
    monitoringGroupLayout->addWidget(inputs);
    checksLayout->addWidget(m_monitoringGroupBox);
    monitoringLayout->addWidget(checks);
    bodyLayout->addWidget(monitoring);

    auto *warnings = new QWidget(body);
    warnings->setObjectName(QStringLiteral("warningLabelWidget"));
    auto *warningsLayout = new QVBoxLayout(warnings);
    warningsLayout->setSpacing(0);
    m_velocityWarn = FormStyle::warningLabel(warnings, "velocityWarn");
    warningsLayout->addWidget(m_velocityWarn);
    m_independentWarn = FormStyle::warningLabel(warnings, "independentWarn");
    warningsLayout->addWidget(m_independentWarn);
    bodyLayout->addWidget(warnings);
    bodyLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    groupLayout->addWidget(body, 1);
    verticalLayout->addWidget(m_groupBox);
    // Has to come last, as it sets texts on controls from all parts of the layout.
    retranslateUi();
}

// Sets the texts that do not depend on the state. The check box texts set here are replaced by
// updateTexts(), which both the constructor and changeEvent() call afterwards.
void EncoderPatternStatic_2InputWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Static input setting"));
    m_selectAreaLabel->setText(tr("Select area"));
    m_warningLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
    m_velocityMonitoringCheckBox->setText(tr("Velocity monitoring"));
    m_independentMonitoringCheckBox->setText(tr("Independent monitoring"));
    m_monitoringGroupBox->setTitle(tr("Monitoring velocity"));
    m_velocityWarn->setText(tr("Warning: The velocity monitoring is disabled.\n Encoders velocity "
                               "disparity will not be detected."));
    m_independentWarn->setText(tr("Warning: The independent check is enabled.\n Encoders velocity "
                                  "disparity will not be detected."));
}

void EncoderPatternStatic_2InputWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    // The base class gets the pattern first, a null one too. For null the controls then keep
    // showing their former values.
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    showStaticArea(m_selectAreaComboBox);
    {
        // Unblocked, this could damage the pattern being loaded. Say both boxes are checked and
        // the new pattern has checkSpeed false but checkIndepend true: unchecking this box would
        // run velocityMonitoringCheckChanged(), which unchecks the other box, and its handler
        // would write false into checkIndepend before it is read below.
        const QSignalBlocker blocker(m_velocityMonitoringCheckBox);
        m_velocityMonitoringCheckBox->setChecked(pattern->checkSpeed());
    }
    {
        const QSignalBlocker blocker(m_independentMonitoringCheckBox);
        m_independentMonitoringCheckBox->setChecked(pattern->checkIndepend());
    }
    for (auto it = m_ranges.cbegin(); it != m_ranges.cend(); ++it) {
        // Keeps setSpeeds() from reporting the loaded values as edits, which would write them back
        // while the second bound may not be shown yet.
        const QSignalBlocker blocker(it.value().data());
        const TwoInputRange &fields = twoInputRange(it.key());
        it.value()->setSpeeds(int(PatternMembers::read(fields.from, *pattern)),
                              int(PatternMembers::read(fields.to, *pattern)));
    }
    // The blocked check boxes did not run their handlers, so what depends on them is brought up to
    // date here.
    updateControlStates();
    updateTexts();
}

void EncoderPatternStatic_2InputWidget::setAreaCount(const int &count)
{
    AbstractEncoderPatternSettingWidget::setAreaCount(count);
    // No blocker is set here, so if the new count changes the current index, the handler stores
    // the new area just as it does for a user's choice.
    m_selectAreaComboBox->setItemCount(count);
}

void EncoderPatternStatic_2InputWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    // Both inputs take the limit of encoders 1/2, evenly around zero: a limit of 500 gives -500 to
    // 500. The limit for encoders 3/4 goes to the base class but plays no part in these inputs.
    for (const auto &range : qAsConst(m_ranges))
        range->setSpeedRange(-speedLimit12(), speedLimit12());
}

void EncoderPatternStatic_2InputWidget::updateTexts()
{
    const bool independent = m_independentMonitoringCheckBox->isChecked();
    // The first input has two roles: with independent monitoring it holds the range of encoder 1
    // alone, otherwise the common velocity range. Its fields in the pattern are the same in both
    // cases, so toggling the box changes the label and not the stored values.
    m_ranges.value(0)->setContentText(independent ? encoderNumberLabel(1) : encoderVelocityLabel());
    m_ranges.value(1)->setContentText(encoderNumberLabel(2));
    for (const auto &range : qAsConst(m_ranges)) {
        range->setFromText(fromVelocityCmLabel());
        range->setToText(toVelocityCmLabel());
    }
    m_velocityMonitoringCheckBox->setText(velocityMonitoringLabel());
    m_independentMonitoringCheckBox->setText(independentMonitoringLabel());
}

void EncoderPatternStatic_2InputWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // In this order, because retranslateUi() resets the check box texts that updateTexts()
        // then sets anew.
        retranslateUi();
        updateTexts();
    }
}

void EncoderPatternStatic_2InputWidget::selectAreaChenaged(int)
{
    // The index in the combo box is stored as the area, so the entries have to stay in area order.
    storeStaticArea(m_selectAreaComboBox->currentIndex());
}

// Stores the velocity check and, when it is switched off, takes the independent check with it.
// Switching it on again only enables the independent box; its earlier check does not come back.
void EncoderPatternStatic_2InputWidget::velocityMonitoringCheckChanged(bool)
{
    const bool checked = m_velocityMonitoringCheckBox->isChecked();
    PatternMembers::change(PatternMembers::checkSpeed, pattern().data(), checked);
    // Independent monitoring needs velocity monitoring.
    if (!checked && m_independentMonitoringCheckBox->isChecked())
        m_independentMonitoringCheckBox->setChecked(false);
    updateControlStates();
    updateTexts();
}

void EncoderPatternStatic_2InputWidget::independentMonitoringCheckChanged(bool)
{
    PatternMembers::change(PatternMembers::checkIndepend, pattern().data(),
                           m_independentMonitoringCheckBox->isChecked());
    updateControlStates();
    updateTexts();
}

// Derives everything from the two boxes, so it can be called at any time and repeatedly. Velocity
// alone gives one enabled input and no warning; with the independent check the second input and
// its warning appear; with both off the first input is disabled and the velocity warning shows.
void EncoderPatternStatic_2InputWidget::updateControlStates()
{
    const bool velocity = m_velocityMonitoringCheckBox->isChecked();
    const bool independent = m_independentMonitoringCheckBox->isChecked();
    m_independentMonitoringCheckBox->setEnabled(velocity);
    m_ranges.value(0)->setEnabled(velocity);
    m_ranges.value(1)->setVisible(independent);
    m_independentWarn->setVisible(independent);
    m_velocityWarn->setVisible(!velocity);
}
