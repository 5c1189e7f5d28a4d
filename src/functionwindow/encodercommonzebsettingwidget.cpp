/*
 * Shows and edits the tolerance and pulse counts of two encoder pairs and derives from the counts
 * the speed each pair can measure. Both pairs are built by the same code and kept in an array, so
 * encoder numbers are turned into a pair and a position within it. A change of a pulse box leads
 * to new limits, new labels and then a signal, after which the limit getters can be read.
 * Tolerances take no part in that calculation.
 */
#include "encodercommonzebsettingwidget.h"

#include "settings/fieldunittexts.h"

#include "settings/fieldbounds.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const char *const zebRangeStyle = "color: rgb(255, 0, 0);";

QLabel *zebPanelLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}
} // namespace

EncoderCommonZEBSettingWidget::EncoderCommonZEBSettingWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderCommonZEBSettingWidget"));
    auto *layout = new QVBoxLayout(this);
    // The second argument of the name scheme is the number of the pair's first encoder, so the
    // boxes become encoder1 and encoder2 here, encoder3 and encoder4 below.
    buildPair(m_pairs[0], QStringLiteral("encoder12"), 1);
    buildPair(m_pairs[1], QStringLiteral("encoder34"), 3);
    for (const Pair &pair : m_pairs)
        layout->addWidget(pair.group);
    layout->addStretch(1);
    retranslateUi();
    for (const Pair &pair : m_pairs) {
        // Connected after the boxes have their default counts, so building the panel announces
        // nothing. Until the first change or setEncoderPulses call the limits keep their initial
        // 2000.
        for (QSpinBox *box : pair.pulses)
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &EncoderCommonZEBSettingWidget::updateVelocityLimits);
        // The tolerance range is filled in here because retranslateUi leaves it out; its text
        // depends on the current maximum.
        pair.toleranceUnit->setText(toleranceRangeText(pair.tolerance->maximum()));
    }
}

void EncoderCommonZEBSettingWidget::buildPair(Pair &pair, const QString &prefix, int firstEncoder)
{
    pair.group = new QGroupBox(this);
    pair.group->setObjectName(prefix + QStringLiteral("SettingGroupBox"));
    QFont normal = pair.group->font();
    normal.setWeight(50);
    pair.group->setFont(normal);
    auto *row = new QHBoxLayout(pair.group);

    auto *toleranceColumn = new QHBoxLayout;
    pair.toleranceLabel = zebPanelLabel(pair.group, prefix + QStringLiteral("ToleranceLabel"));
    toleranceColumn->addWidget(pair.toleranceLabel);
    pair.tolerance = new QSpinBox(pair.group);
    pair.tolerance->setObjectName(prefix + QStringLiteral("ToleranceSpinBox"));
    const FieldBounds::Bounds tolerance = FieldBounds::of(FieldBounds::EncoderTolerance);
    // These bounds hold for both pairs at first; setMaxTolerance may later replace the upper one
    // for encoders 1/2.
    pair.tolerance->setRange(tolerance.minimum, tolerance.maximum);
    toleranceColumn->addWidget(pair.tolerance);
    pair.toleranceUnit = zebPanelLabel(pair.group, prefix + QStringLiteral("ToleranceUnit"));
    pair.toleranceUnit->setStyleSheet(QLatin1String(zebRangeStyle));
    toleranceColumn->addWidget(pair.toleranceUnit);
    row->addLayout(toleranceColumn);

    auto *pulseColumn = new QVBoxLayout;
    pair.pulseGroup = new QGroupBox(pair.group);
    pair.pulseGroup->setObjectName(prefix + QStringLiteral("PulseGroupBox"));
    auto *pulses = new QGridLayout(pair.pulseGroup);
    for (int i = 0; i < 2; ++i) {
        const QString encoder = QStringLiteral("encoder%1").arg(firstEncoder + i);
        pair.pulseLabels[i]
            = zebPanelLabel(pair.pulseGroup, encoder + QStringLiteral("PulseLabel"));
        pulses->addWidget(pair.pulseLabels[i], i, 0);
        pair.pulses[i] = new QSpinBox(pair.pulseGroup);
        pair.pulses[i]->setObjectName(encoder + QStringLiteral("PulseSpinBox"));
        const FieldBounds::Bounds pulse = FieldBounds::of(FieldBounds::EncoderPulse);
        // The range must be set before the value: a spin box clamps what it is given, and its
        // built-in range ends at 99.
        pair.pulses[i]->setRange(pulse.minimum, pulse.maximum);
        pair.pulses[i]->setValue(EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT);
        pulses->addWidget(pair.pulses[i], i, 1);
    }
    pair.pulseRange = zebPanelLabel(pair.pulseGroup, prefix + QStringLiteral("PulseRangeLabel"));
    pair.pulseRange->setStyleSheet(QLatin1String(zebRangeStyle));
    // Spans both rows, since one range text serves the two pulse boxes beside it.
    pulses->addWidget(pair.pulseRange, 0, 2, 2, 1);
    pulseColumn->addWidget(pair.pulseGroup);

    auto *velocities = new QHBoxLayout;
    pair.minLabel = zebPanelLabel(pair.group, prefix + QStringLiteral("MinLabel"));
    velocities->addWidget(pair.minLabel);
    pair.minVelocity = zebPanelLabel(pair.group, prefix + QStringLiteral("MinVelocityLabel"));
    // Placeholder that agrees with the initial limit of 2000; updateVelocityLimits overwrites it
    // and its positive counterpart.
    pair.minVelocity->setText(QStringLiteral("-2000"));
    velocities->addWidget(pair.minVelocity);
    QLabel *minUnit = zebPanelLabel(pair.group, prefix + QStringLiteral("MinUnitLabel"));
    minUnit->setText(QStringLiteral("[cm/sec]"));
    velocities->addWidget(minUnit);
    auto *line = new QFrame(pair.group);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    velocities->addWidget(line);
    pair.maxLabel = zebPanelLabel(pair.group, prefix + QStringLiteral("MaxLabel"));
    velocities->addWidget(pair.maxLabel);
    pair.maxVelocity = zebPanelLabel(pair.group, prefix + QStringLiteral("MaxVelocityLabel"));
    pair.maxVelocity->setText(QStringLiteral("2000"));
    velocities->addWidget(pair.maxVelocity);
    QLabel *maxUnit = zebPanelLabel(pair.group, prefix + QStringLiteral("MaxUnitLabel"));
    maxUnit->setText(QStringLiteral("[cm/sec]"));
    velocities->addWidget(maxUnit);
    pulseColumn->addLayout(velocities);
    row->addLayout(pulseColumn);
    row->addStretch(1);
}

void EncoderCommonZEBSettingWidget::retranslateUi()
{
    m_pairs[0].group->setTitle(tr("Encoder 1/2 setting"));
    m_pairs[1].group->setTitle(tr("Encoder 3/4 setting"));
    for (int p = 0; p < 2; ++p) {
        Pair &pair = m_pairs[p];
        pair.toleranceLabel->setText(tr("Tolerance"));
        pair.pulseGroup->setTitle(tr("Pulse setting"));
        // Turns pair and position into the encoder's number: pair 1, position 0 gives 2 * 1 + 0 +
        // 1 = 3.
        for (int i = 0; i < 2; ++i)
            pair.pulseLabels[i]->setText(tr("Encoder %1 Pulse").arg(2 * p + i + 1));
        //: The bounds of the pulse counts and their unit.
        pair.pulseRange->setText(tr("%1 ～ %2 %3")
                                     .arg(pair.pulses[0]->minimum())
                                     .arg(pair.pulses[0]->maximum())
                                     .arg(FieldUnitTexts::unitOf(FieldBounds::EncoderPulse)));
        pair.minLabel->setText(tr("Min Velocity"));
        pair.maxLabel->setText(tr("Max Velocity"));
    }
}

void EncoderCommonZEBSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The tolerance ranges need their own call, as retranslateUi does not touch them.
        retranslateUi();
        retranslateToleranceRanges();
    }
}

int EncoderCommonZEBSettingWidget::tolerance12() const
{
    return m_pairs[0].tolerance->value();
}

int EncoderCommonZEBSettingWidget::tolerance34() const
{
    return m_pairs[1].tolerance->value();
}

// The spin box clamps the value to its current range, so a raised maximum has to be set before a
// tolerance that needs it.
void EncoderCommonZEBSettingWidget::setTolerance12(const int &tolerance)
{
    m_pairs[0].tolerance->setValue(tolerance);
}

void EncoderCommonZEBSettingWidget::setTolerance34(const int &tolerance)
{
    m_pairs[1].tolerance->setValue(tolerance);
}

QList<int> EncoderCommonZEBSettingWidget::encoderPulses() const
{
    return { m_pairs[0].pulses[0]->value(), m_pairs[0].pulses[1]->value(),
             m_pairs[1].pulses[0]->value(), m_pairs[1].pulses[1]->value() };
}

void EncoderCommonZEBSettingWidget::setEncoderPulses(QList<int> pulses)
{
    // Encoders count from 0 here: encoder 2 goes to pair 2 / 2 = 1, position 2 % 2 = 0, which is
    // the box of encoder 3.
    for (int encoder = 0; encoder < 4; ++encoder) {
        QSpinBox *box = m_pairs[encoder / 2].pulses[encoder % 2];
        // A count that differs from the box's value already triggers updateVelocityLimits, so
        // listeners may see limits computed from a mix of old and new counts before the last call.
        box->setValue(encoder < pulses.size() ? pulses.at(encoder) : 50);
    }
    // Needed when no box changed its value, since the spin boxes then emit nothing.
    updateVelocityLimits();
}

QString EncoderCommonZEBSettingWidget::toleranceRangeText(int maximum)
{
    return FieldUnitTexts::rangeText(FieldBounds::EncoderTolerance, 0, maximum);
}

void EncoderCommonZEBSettingWidget::setMaxTolerance(const int &maximum)
{
    // Lowering the maximum also lowers a tolerance above it: with 30 entered and a new maximum of
    // 20, the box shows 20. Going back to 30 afterwards does not bring the old value back.
    m_pairs[0].tolerance->setMaximum(maximum);
    m_pairs[0].toleranceUnit->setText(toleranceRangeText(maximum));
}

void EncoderCommonZEBSettingWidget::retranslateToleranceRanges()
{
    // Reads the maximum back from each box, so a limit set through setMaxTolerance survives a
    // change of language.
    for (const Pair &pair : m_pairs)
        pair.toleranceUnit->setText(toleranceRangeText(pair.tolerance->maximum()));
}

void EncoderCommonZEBSettingWidget::setEncoder34Visible(bool visible)
{
    // Hiding the pair keeps its values: encoderPulses still returns four counts and the limit for
    // encoders 3/4 is still computed.
    m_pairs[1].group->setVisible(visible);
}

void EncoderCommonZEBSettingWidget::updateVelocityLimits()
{
    const QList<int> pulses = encoderPulses();
    // The two counts of a pair give one common limit, and the conversion to int drops any
    // fraction.
    m_encoder12SpeedLimit = int(maximumEncoderSpeed(pulses.at(0), pulses.at(1)));
    m_encoder34SpeedLimit = int(maximumEncoderSpeed(pulses.at(2), pulses.at(3)));
    const int limits[2] = { m_encoder12SpeedLimit, m_encoder34SpeedLimit };
    for (int p = 0; p < 2; ++p) {
        // The range is symmetric around zero: a limit of 1500 is shown as -1500 to 1500.
        m_pairs[p].minVelocity->setText(QString::number(-limits[p]));
        m_pairs[p].maxVelocity->setText(QString::number(limits[p]));
    }
    // Emitted last, so a slot that reads the getters finds both pairs up to date. It is sent even
    // if the limits came out the same as before.
    emit encoderLimitAbsoluteSpeedChanged();
}
