/*
 * Lets the user choose the area and edit the velocity windows of the pattern the context currently
 * holds. Context changes arrive through one slot, which sets limits, area list and pattern values
 * in that order, with signals blocked so that nothing flows back. User edits take the opposite
 * path: each handler looks up the current pattern at that moment and writes to it, so a switch of
 * pattern needs no reconnecting. The three monitoring boxes decide which windows are visible, by
 * different rules with and without encoders 3 and 4.
 */
#include "encoderstaticpatternpage.h"

#include "catalogue/patternmembers.h"
#include "encoderfromtoinputwidget.h"
#include "formstyle.h"
#include "selectareacombobox.h"
#include "settings/encoderinputsetting.h"
#include "settings/fieldbounds.h"
#include "widgets/flowlayout.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
using P = EncoderPatternSetting;

// One velocity window of the static editor: the pattern fields it edits and its caption.
struct StaticPageVelocityInput
{
    // Becomes the object name of the window's widget in setupUi.
    const char *name;
    PatternMember from;
    PatternMember to;
    int titleIndex; // of EncoderInputSetting::encoderVelocityLabel; 99 for the angular window
};

// The key is the array index and is not range checked, so it must lie in 0 to VelocityInputCount -
// 1 and the rows must keep the order of the VelocityInput enum: key 3 is Independ1_4Input and
// reads the fourth row. A new window needs its enum value and its row at the same position.
const StaticPageVelocityInput &staticPageVelocityInput(int key)
{
    // Static storage keeps the rows alive after the call; the handlers made in connectEdits hold
    // references to them.
    static const StaticPageVelocityInput inputs[] = {
        { "Independ1_or_Static12_2Input", PatternMembers::independ1_or_Static12_FromSpeed_2Input,
          PatternMembers::independ1_or_Static12_ToSpeed_2Input, 0 },
        { "Independ2_2Input", PatternMembers::independ2_FromSpeed_2Input,
          PatternMembers::independ2_ToSpeed_2Input, 1 },
        { "Static1234_4Input", PatternMembers::static1234_FromSpeed_4Input,
          PatternMembers::static1234_ToSpeed_4Input, -4 },
        { "Independ1_4Input", PatternMembers::independ1_FromSpeed_4Input,
          PatternMembers::independ1_ToSpeed_4Input, 0 },
        { "Independ2_4Input", PatternMembers::independ2_FromSpeed_4Input,
          PatternMembers::independ2_ToSpeed_4Input, 1 },
        { "Independ3_4Input", PatternMembers::independ3_FromSpeed_4Input,
          PatternMembers::independ3_ToSpeed_4Input, 2 },
        { "Independ4_4Input", PatternMembers::independ4_FromSpeed_4Input,
          PatternMembers::independ4_ToSpeed_4Input, 3 },
        { "Static_Angular_4Input", PatternMembers::staticAngularFromSpeed_4Input,
          PatternMembers::staticAngularToSpeed_4Input, 99 },
    };
    return inputs[key];
}
} // namespace

// The widgets must exist before anything else here runs, since the later steps use them without
// null checks. The first showContext comes before connectEdits, so filling the page cannot be
// taken for a user edit. The context must not be null.
EncoderStaticPatternPage::EncoderStaticPatternPage(const EncoderPatternContext *context,
                                                   QWidget *parent)
    : QGroupBox(parent), m_context(context)
{
    setupUi();
    retranslateUi();
    // Covers the windows in cm/s, which works because the angular window is the last key. The
    // bounds match those named in the warning text of retranslateUi, so change both together.
    for (int key = 0; key < Static_Angular_4Input; ++key)
        velocityInput(key)->setDeadBand(true, -10, 9);
    velocityInput(Static_Angular_4Input)->setDeadBand(false, 0, 0);
    m_velocityWarn->hide();
    showContext(EncoderPatternContext::AllAspects);
    connectEdits();
    connect(context, &EncoderPatternContext::changed, this, &EncoderStaticPatternPage::showContext);
}

// Gives null for a key that was never inserted. The loops in this class stay within 0 to
// VelocityInputCount - 1 and use the result unchecked.
EncoderFromToInputWidget *EncoderStaticPatternPage::velocityInput(int key) const
{
    return m_velocityInputs.value(key);
}

SelectAreaComboBox *EncoderStaticPatternPage::selectArea() const
{
    return m_selectArea;
}

void EncoderStaticPatternPage::setupUi()
{
    setObjectName(QStringLiteral("groupBox_1"));
    // Child widgets inherit a parent's font, so the label, the combo box and the settings area are
    // set back to normal weight below.
    FormStyle::setFontWeight(this, FormStyle::Bold);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);

    auto *areaRow = new QHBoxLayout;
    m_selectAreaLabel = new QLabel(this);
    m_selectAreaLabel->setObjectName(QStringLiteral("label_9"));
    FormStyle::setFontWeight(m_selectAreaLabel, FormStyle::Normal);
    areaRow->addWidget(m_selectAreaLabel);
    m_selectArea = new SelectAreaComboBox(this);
    m_selectArea->setObjectName(QStringLiteral("selectArea"));
    FormStyle::setFontWeight(m_selectArea, FormStyle::Normal);
    areaRow->addWidget(m_selectArea, 1);
    layout->addLayout(areaRow);

    m_deadBandLabel = FormStyle::warningLabel(this, "label_5");
    layout->addWidget(m_deadBandLabel);

    auto *settings = new QWidget(this);
    settings->setObjectName(QStringLiteral("VelocityInputSettingWidget"));
    FormStyle::setFontWeight(settings, FormStyle::Normal);
    // The monitoring choices beside their windows, or above them where the page is narrow.
    auto *settingsLayout = new FlowLayout(settings);
    auto *checks = new QWidget(settings);
    checks->setObjectName(QStringLiteral("VelocityCheckBoxWidget"));
    auto *checksLayout = new QVBoxLayout(checks);
    // Boxes appear in the order of the calls. They get their text in retranslateUi, so that a
    // language change can set it again.
    auto checkBox = [checks, checksLayout](const char *name) {
        auto *box = new QCheckBox(checks);
        box->setObjectName(QString::fromLatin1(name));
        checksLayout->addWidget(box);
        return box;
    };
    m_velocityMonitoring = checkBox("VelocityMonitoringCheckBox");
    m_independMonitoring = checkBox("IndependMonitoringCheckBox");
    m_angularVelocityMonitoring = checkBox("AngularVelocityMonitoringCheckBox");
    checksLayout->addStretch(1);
    settingsLayout->addWidget(checks);
    auto *frame = new QFrame(settings);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumWidth(50);
    auto *inputs = new QVBoxLayout(frame);
    inputs->setObjectName(QStringLiteral("VelocityInputWidget"));
    inputs->setContentsMargins(3, 3, 3, 3);
    // Creating the windows in key order also fixes their order from top to bottom. Since
    // updateVelocityInputs shows just some of them, neighbours on screen need not have
    // neighbouring keys.
    for (int key = 0; key < VelocityInputCount; ++key) {
        auto *input = new EncoderFromToInputWidget(frame);
        input->setObjectName(QString::fromLatin1(staticPageVelocityInput(key).name));
        inputs->addWidget(input);
        m_velocityInputs.insert(key, input);
    }
    settingsLayout->addWidget(frame);
    layout->addWidget(settings);

    m_velocityWarn = new QLabel(this);
    m_velocityWarn->setObjectName(QStringLiteral("velocityWarn"));
    FormStyle::setRedText(m_velocityWarn);
    m_velocityWarn->setWordWrap(true);
    layout->addWidget(m_velocityWarn);
    m_independentWarn = new QLabel(this);
    m_independentWarn->setObjectName(QStringLiteral("independentWarn"));
    FormStyle::setRedText(m_independentWarn);
    m_independentWarn->setWordWrap(true);
    layout->addWidget(m_independentWarn);
    layout->addStretch(1);
}

void EncoderStaticPatternPage::retranslateUi()
{
    setTitle(tr("Static input setting"));
    m_selectAreaLabel->setText(tr("Select area"));
    m_deadBandLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
    m_velocityMonitoring->setText(tr("Velocity monitoring"));
    m_independMonitoring->setText(tr("Independent monitoring"));
    m_angularVelocityMonitoring->setText(tr("Angular velocity monitoring"));
    m_velocityWarn->setText(tr("Warning: The velocity monitoring is disabled.\n Encoders "
                               "velocity disparity will not be detected."));
    m_independentWarn->setText(tr("Warning: The independent check is enabled.\n Encoders "
                                  "velocity disparity will not be detected."));
}

// Called once, from the constructor. The handlers ask for pattern() when they run, not when they
// are connected, so they follow the context to whichever pattern it holds.
void EncoderStaticPatternPage::connectEdits()
{
    connect(m_selectArea, &SelectAreaComboBox::currentIndexChanged, this, [this](int index) {
        if (EncoderPatternSetting *target = pattern())
            target->setStaticArea(index);
        // Sent even when there is no pattern to write to, so listeners hear of each index change
        // made while signals are not blocked.
        emit staticAreaChanged(index);
    });
    for (QCheckBox *box :
         { m_velocityMonitoring, m_independMonitoring, m_angularVelocityMonitoring })
        connect(box, &QCheckBox::toggled, this, &EncoderStaticPatternPage::monitoringToggled);
    for (auto it = m_velocityInputs.cbegin(); it != m_velocityInputs.cend(); ++it) {
        const StaticPageVelocityInput &fields = staticPageVelocityInput(it.key());
        // Capturing fields by reference is sound although the loop variable ends here, because it
        // refers to a row of the static table.
        connect(
            it.value(), &EncoderFromToInputWidget::fromSpeedChanged, this,
            [this, &fields](int speed) { PatternMembers::change(fields.from, pattern(), speed); });
        connect(
            it.value(), &EncoderFromToInputWidget::toSpeedChanged, this,
            [this, &fields](int speed) { PatternMembers::change(fields.to, pattern(), speed); });
    }
}

// Shown without a signal: only the user's edits reach the pattern and the holder.
void EncoderStaticPatternPage::showContext(EncoderPatternContext::Aspects aspects)
{
    using C = EncoderPatternContext;
    // Held to the end of the function, because new comments, a new item count and a new index may
    // each move the current index. An unblocked signal would write that index into the pattern as
    // its area.
    const QSignalBlocker blocker(m_selectArea.data());
    // Limits go first, so that when limits and pattern change together the speeds are set against
    // the new range.
    if (aspects & C::LimitsAspect)
        applyVelocityInputRanges();
    if (aspects & C::AreaCommentsAspect)
        m_selectArea->setAreaComments(m_context->areaComments());
    if (aspects & C::AreaCountAspect)
        m_selectArea->setItemCount(m_context->areaCount());
    // A new item count also reloads the pattern, which selects the stored area again among the new
    // items.
    if (aspects & (C::PatternAspect | C::AreaCountAspect))
        showPattern();
    // Runs after showPattern because updateVelocityInputs reads the check boxes, whose own signals
    // were blocked while they were filled.
    if (aspects & (C::PatternAspect | C::ChecksAspect)) {
        m_independMonitoring->setVisible(m_context->isIndependentCheckVisible());
        m_angularVelocityMonitoring->setVisible(m_context->isEncoder34Used());
        updateVelocityInputs();
    }
}

// Relies on the caller to block m_selectArea. Without a pattern the page keeps what it last
// showed.
void EncoderStaticPatternPage::showPattern()
{
    const EncoderPatternSetting *shown = pattern();
    if (!shown)
        return;
    const int area = shown->staticArea();
    // NoArea is displayed as the first entry, but the pattern keeps NoArea until the user picks
    // another entry.
    m_selectArea->setCurrentIndex(area == EncoderPatternSetting::NoArea ? 0 : area);
    // The three boxes are blocked together because monitoringToggled compares them all with the
    // pattern. If the new pattern has both velocity and independent checks on and both boxes are
    // still off, a signal from the first box would find the second one off and clear the
    // independent check in the pattern.
    for (QCheckBox *box :
         { m_velocityMonitoring, m_independMonitoring, m_angularVelocityMonitoring })
        box->blockSignals(true);
    m_velocityMonitoring->setChecked(shown->checkSpeed());
    m_angularVelocityMonitoring->setChecked(shown->checkAngularSpeed());
    m_independMonitoring->setChecked(shown->checkIndepend());
    for (QCheckBox *box :
         { m_velocityMonitoring, m_independMonitoring, m_angularVelocityMonitoring })
        box->blockSignals(false);
    for (int key = 0; key < VelocityInputCount; ++key) {
        const QSignalBlocker input(velocityInput(key));
        const StaticPageVelocityInput &fields = staticPageVelocityInput(key);
        velocityInput(key)->setSpeeds(int(PatternMembers::read(fields.from, *shown)),
                                      int(PatternMembers::read(fields.to, *shown)));
    }
}

// Each range is symmetric about zero. With limit12 = 500 and limit34 = 300, Static1234_4Input gets
// -300 to 300, as it must suit both encoder pairs; Independ3_4Input and Independ4_4Input also get
// 300, and the remaining linear windows get 500. The angular window takes its own fixed bound.
void EncoderStaticPatternPage::applyVelocityInputRanges()
{
    const int limit12 = m_context->limit12();
    const int limit34 = m_context->limit34();
    for (int key = 0; key < VelocityInputCount; ++key) {
        int limit = limit12;
        if (key == Static1234_4Input)
            limit = qMin(limit12, limit34);
        else if (key == Independ3_4Input || key == Independ4_4Input)
            limit = limit34;
        else if (key == Static_Angular_4Input)
            limit = FieldBounds::of(FieldBounds::EncoderAngularSpeed).maximum;
        // A narrower range may change the speeds shown, and that must not be written to the
        // pattern as an edit.
        const QSignalBlocker blocker(velocityInput(key));
        velocityInput(key)->setSpeedRange(-limit, limit);
    }
}

// The windows are updated first because that step may clear the independent box without a signal.
// The comparisons below then see the final state of the boxes and carry that change into the
// pattern too. Setters are called just for values that differ.
void EncoderStaticPatternPage::monitoringToggled()
{
    updateVelocityInputs();
    EncoderPatternSetting *target = pattern();
    if (!target)
        return;
    if (target->checkSpeed() != m_velocityMonitoring->isChecked())
        target->setCheckSpeed(m_velocityMonitoring->isChecked());
    if (target->checkIndepend() != m_independMonitoring->isChecked())
        target->setCheckIndepend(m_independMonitoring->isChecked());
    if (target->checkAngularSpeed() != m_angularVelocityMonitoring->isChecked())
        target->setCheckAngularSpeed(m_angularVelocityMonitoring->isChecked());
}

// Derives visibility, enabled state, warnings and captions from the boxes and from whether
// encoders 3 and 4 are used. It does not write to the pattern.
void EncoderStaticPatternPage::updateVelocityInputs()
{
    const bool fourInputs = m_context->isEncoder34Used();
    const bool velocity = m_velocityMonitoring->isChecked();
    bool independent = m_independMonitoring->isChecked();
    const bool angular = m_angularVelocityMonitoring->isChecked();
    // With four inputs the three choices are independent of each other, so velocity may be off
    // while the individual windows stay visible.
    if (fourInputs) {
        m_independMonitoring->setEnabled(true);
        velocityInput(Static1234_4Input)->setVisible(velocity);
        for (int key = Independ1_4Input; key <= Independ4_4Input; ++key)
            velocityInput(key)->setVisible(independent);
        velocityInput(Static_Angular_4Input)->setVisible(angular);
        velocityInput(Independ1_or_Static12_2Input)->setVisible(false);
        velocityInput(Independ2_2Input)->setVisible(false);
    } else {
        // With two inputs the independent check depends on velocity monitoring. Turning velocity
        // off clears and disables it; the blocker keeps monitoringToggled from being entered
        // again.
        m_independMonitoring->setEnabled(velocity);
        if (!velocity && independent) {
            const QSignalBlocker blocker(m_independMonitoring.data());
            m_independMonitoring->setChecked(false);
            independent = false;
        }
        velocityInput(Independ1_or_Static12_2Input)->setVisible(velocity);
        velocityInput(Independ2_2Input)->setVisible(independent);
        for (int key = Static1234_4Input; key < VelocityInputCount; ++key)
            velocityInput(key)->setVisible(false);
    }
    // Undoes the disabling of an earlier run before the present state is judged.
    velocityInput(Independ1_or_Static12_2Input)->setEnabled(true);
    velocityInput(Static1234_4Input)->setEnabled(true);
    // With nothing monitored, one window stays visible but disabled, so the frame is not empty.
    // For two inputs with velocity off, that is Independ1_or_Static12_2Input.
    if (fourInputs && !velocity && !independent && !angular) {
        velocityInput(Static1234_4Input)->setVisible(true);
        velocityInput(Static1234_4Input)->setEnabled(false);
    } else if (!fourInputs && !velocity && !independent) {
        velocityInput(Independ1_or_Static12_2Input)->setVisible(true);
        velocityInput(Independ1_or_Static12_2Input)->setEnabled(false);
    }
    m_velocityWarn->setVisible(!fourInputs && !velocity);
    m_independentWarn->setVisible(!fourInputs && independent);
    updateVelocityInputTitles();
}

// The angular case comes first, so its index 99 never reaches encoderVelocityLabel.
// Independ1_or_Static12_2Input serves two purposes: its caption uses -2 while the independent box
// is off and its table index 0 once it is on, so this must run after each change of that box.
void EncoderStaticPatternPage::updateVelocityInputTitles()
{
    const QString cm = EncoderInputSetting::cmPerSecLabel();
    const QString deg = EncoderInputSetting::degPerSecLabel();
    for (int key = 0; key < VelocityInputCount; ++key) {
        EncoderFromToInputWidget *input = velocityInput(key);
        const int index = staticPageVelocityInput(key).titleIndex;
        const bool angular = key == Static_Angular_4Input;
        if (angular)
            input->setContentText(EncoderInputSetting::angularVelocityLabel());
        else if (key == Independ1_or_Static12_2Input && !m_independMonitoring->isChecked())
            input->setContentText(EncoderInputSetting::encoderVelocityLabel(-2));
        else
            input->setContentText(EncoderInputSetting::encoderVelocityLabel(index));
        const QString unit = angular ? deg : cm;
        input->setFromText(
            QStringLiteral("%1 %2").arg(EncoderInputSetting::fromVelocityLabel(), unit));
        input->setToText(QStringLiteral("%1 %2").arg(EncoderInputSetting::toVelocityLabel(), unit));
    }
}

void EncoderStaticPatternPage::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // retranslateUi sets the fixed texts; window captions depend on the boxes and area comments on
    // the context, so both are refreshed separately. The area list is blocked so that new texts do
    // not count as a choice.
    retranslateUi();
    updateVelocityInputTitles();
    const QSignalBlocker blocker(m_selectArea.data());
    m_selectArea->updateAreaComments(m_context->areaComments());
}
