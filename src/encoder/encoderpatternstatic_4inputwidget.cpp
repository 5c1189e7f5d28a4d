/*
 * Edits the static area, three monitoring switches and six from/to windows of one pattern. The
 * Range value ties things together: it is the key in m_ranges, the index into the table of pattern
 * members and the order on the form. User input goes from a control's signal straight into the
 * pattern through PatternMembers::change, while setPattern goes the other way with the signals of
 * the switches and windows blocked. Which windows are in view follows from the three check boxes
 * alone, and updateControlStates must run after any of them changes. setupUi has to come first,
 * since everything else looks up the windows it creates.
 */
#include "encoderpatternstatic_4inputwidget.h"

#include "catalogue/patternmembers.h"
#include "encoderfromtoinputwidget.h"
#include "formstyle.h"
#include "selectareacombobox.h"
#include "settings/fieldbounds.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
using P = EncoderPatternSetting;

// Links one window to the two pattern members it edits. The name becomes the object name of the
// window's widget.
struct FourInputRange
{
    const char *name;
    PatternMember from;
    PatternMember to;
};

// The entries must stand in the order of the Range enum, as the value is used directly as the
// index: Encoder3 is 3 and gives the independ3 members. There is no bounds check, so callers must
// stay within 0 to RangeCount - 1. A new Range value needs an entry at the same place.
const FourInputRange &fourInputRange(int range)
{
    // Static storage keeps the returned references valid for the life of the program, which the
    // connections made in the constructor depend on.
    static const FourInputRange fields[] = {
        { "Static1234_4Input", PatternMembers::static1234_FromSpeed_4Input,
          PatternMembers::static1234_ToSpeed_4Input },
        { "Independ1_4Input", PatternMembers::independ1_FromSpeed_4Input,
          PatternMembers::independ1_ToSpeed_4Input },
        { "Independ2_4Input", PatternMembers::independ2_FromSpeed_4Input,
          PatternMembers::independ2_ToSpeed_4Input },
        { "Independ3_4Input", PatternMembers::independ3_FromSpeed_4Input,
          PatternMembers::independ3_ToSpeed_4Input },
        { "Independ4_4Input", PatternMembers::independ4_FromSpeed_4Input,
          PatternMembers::independ4_ToSpeed_4Input },
        { "Static_Angular_4Input", PatternMembers::staticAngularFromSpeed_4Input,
          PatternMembers::staticAngularToSpeed_4Input },
    };
    return fields[range];
}

// Creates the box without a text; retranslateUi supplies it, so the caption follows the language.
QCheckBox *checkBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}
} // namespace

EncoderPatternStatic_4InputWidget::EncoderPatternStatic_4InputWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    setupUi();
    // Every window first gets the dead band from -10 to 9, and the angular one is then reset, so
    // the order of these two steps matters.
    for (const auto &range : qAsConst(m_ranges))
        range->setDeadBand(true, -10, 9);
    // Angular velocities have no dead band.
    m_ranges.value(Angular)->setDeadBand(false, 0, 0);

    connect(m_selectArea, &SelectAreaComboBox::currentIndexChanged, this,
            &EncoderPatternStatic_4InputWidget::selectAreaChenaged);
    connect(m_velocityMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStatic_4InputWidget::velocityMonitoringCheckChanged);
    connect(m_independMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStatic_4InputWidget::independentMonitoringCheckChanged);
    connect(m_angularVelocityMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStatic_4InputWidget::angularMonitoringCheckChanged);
    // One pair of lambdas serves all six windows. Each captures a reference to its entry in the
    // static table, not to a loop variable's storage, so it still names the right members long
    // after the loop has ended.
    for (auto it = m_ranges.cbegin(); it != m_ranges.cend(); ++it) {
        const FourInputRange &fields = fourInputRange(it.key());
        connect(it.value(), &EncoderFromToInputWidget::fromSpeedChanged, this,
                [this, &fields](int speed) {
                    // The pattern is fetched when the signal arrives, not when the connection is
                    // made, so edits go to the pattern set most recently.
                    PatternMembers::change(fields.from, pattern().data(), speed);
                });
        connect(it.value(), &EncoderFromToInputWidget::toSpeedChanged, this,
                [this, &fields](int speed) {
                    PatternMembers::change(fields.to, pattern().data(), speed);
                });
    }
    // The boxes start unticked and have not emitted toggled, so the slots are called by hand. The
    // result is the idle layout: the window for all encoders visible but disabled, the other five
    // hidden.
    velocityMonitoringCheckChanged(false);
    independentMonitoringCheckChanged(false);
    angularMonitoringCheckChanged(false);
    updateTexts();
}

void EncoderPatternStatic_4InputWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPatternStatic_4InputWidget"));
    auto *verticalLayout = new QVBoxLayout(this);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox_1"));
    // Child widgets inherit the font of their parent, so the bold weight meant for the title would
    // spread. The label, the combo box and the two containers below are therefore set back to
    // normal.
    FormStyle::setFontWeight(m_groupBox, FormStyle::Bold);
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->setSpacing(5);
    groupLayout->setContentsMargins(5, 5, 5, 5);

    auto *areaRow = new QHBoxLayout();
    m_selectAreaLabel = new QLabel(m_groupBox);
    m_selectAreaLabel->setObjectName(QStringLiteral("label_9"));
    FormStyle::setFontWeight(m_selectAreaLabel, FormStyle::Normal);
    areaRow->addWidget(m_selectAreaLabel);
    m_selectArea = new SelectAreaComboBox(m_groupBox);
    m_selectArea->setObjectName(QStringLiteral("selectArea"));
    FormStyle::setFontWeight(m_selectArea, FormStyle::Normal);
    areaRow->addWidget(m_selectArea, 1);
    groupLayout->addLayout(areaRow);

    m_warningLabel = FormStyle::warningLabel(m_groupBox, "label_5");
    m_warningLabel->setFrameShape(QFrame::NoFrame);
    groupLayout->addWidget(m_warningLabel);

    auto *settings = new QWidget(m_groupBox);
    settings->setObjectName(QStringLiteral("VelocityInputSettingWidget"));
    auto *settingsLayout = new QHBoxLayout(settings);
    auto *checks = new QWidget(settings);
    checks->setObjectName(QStringLiteral("VelocityCheckBoxWidget"));
    FormStyle::setFontWeight(checks, FormStyle::Normal);
    auto *checksLayout = new QVBoxLayout(checks);
    m_velocityMonitoringCheckBox = checkBox(checks, "VelocityMonitoringCheckBox");
    checksLayout->addWidget(m_velocityMonitoringCheckBox);
    m_independMonitoringCheckBox = checkBox(checks, "IndependMonitoringCheckBox");
    checksLayout->addWidget(m_independMonitoringCheckBox);
    m_angularVelocityMonitoringCheckBox = checkBox(checks, "AngularVelocityMonitoringCheckBox");
    checksLayout->addWidget(m_angularVelocityMonitoringCheckBox);
    // The expanding spacer takes up the spare height and keeps the check boxes together at the
    // top.
    checksLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    settingsLayout->addWidget(checks);
    settingsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *right = new QWidget(settings);
    right->setObjectName(QStringLiteral("widget"));
    right->setMinimumWidth(50);
    auto *rightLayout = new QVBoxLayout(right);
    auto *frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(3, 3, 3, 3);
    auto *inputs = new QWidget(frame);
    inputs->setObjectName(QStringLiteral("VelocityInputWidget"));
    FormStyle::setFontWeight(inputs, FormStyle::Normal);
    auto *inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setSpacing(5);
    // Creates the windows in enum order, which is also their order from top to bottom. All six
    // exist from here on and are only shown or hidden, so lookups with a Range key find a widget.
    for (int range = 0; range < RangeCount; ++range) {
        auto *input = new EncoderFromToInputWidget(inputs);
        input->setObjectName(QString::fromLatin1(fourInputRange(range).name));
        inputsLayout->addWidget(input);
        m_ranges.insert(range, input);
    }
    frameLayout->addWidget(inputs);
    rightLayout->addWidget(frame);
    settingsLayout->addWidget(right);
    groupLayout->addWidget(settings);
    groupLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout->addWidget(m_groupBox);
    // Comes last because it writes to labels and boxes created above. The texts of the six windows
    // are set by updateTexts instead.
    retranslateUi();
}

void EncoderPatternStatic_4InputWidget::retranslateUi()
{
    m_groupBox->setTitle(tr("Static input setting"));
    m_selectAreaLabel->setText(tr("Select area"));
    m_warningLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
    m_velocityMonitoringCheckBox->setText(tr("Velocity monitoring"));
    m_independMonitoringCheckBox->setText(tr("Independent monitoring"));
    m_angularVelocityMonitoringCheckBox->setText(tr("Angular velocity monitoring"));
}

// Loads the pattern into the controls. A null pattern is still handed to the base class, but the
// controls then keep what they showed before.
void EncoderPatternStatic_4InputWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    auto loadRange = [this, &pattern](int range) {
        // Filling in the speeds must not count as an edit: with signals on, a value changed by
        // setSpeeds would be written back into the pattern while it is still being read.
        const QSignalBlocker blocker(m_ranges.value(range).data());
        const FourInputRange &fields = fourInputRange(range);
        m_ranges.value(range)->setSpeeds(int(PatternMembers::read(fields.from, *pattern)),
                                         int(PatternMembers::read(fields.to, *pattern)));
    };
    auto loadCheck = [](QCheckBox *box, bool checked) {
        // Blocked for the same reason, and because the slot behind each box would refresh the
        // layout while the other boxes still show the previous pattern.
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    };
    showStaticArea(m_selectArea);
    loadRange(AllEncoders);
    loadCheck(m_velocityMonitoringCheckBox, pattern->checkSpeed());
    loadCheck(m_angularVelocityMonitoringCheckBox, pattern->checkAngularSpeed());
    loadCheck(m_independMonitoringCheckBox, pattern->checkIndepend());
    // AllEncoders is loaded above, so this starts at Encoder1 and runs through Angular, the last
    // value before RangeCount.
    for (int range = Encoder1; range < RangeCount; ++range)
        loadRange(range);
    // The blocked boxes did not reach their slots, so the visibility has to be brought up to date
    // here.
    updateControlStates();
}

void EncoderPatternStatic_4InputWidget::setAreaCount(const int &count)
{
    AbstractEncoderPatternSettingWidget::setAreaCount(count);
    m_selectArea->setItemCount(count);
}

// Spreads the two limits over the windows, each as a range symmetric around zero. Encoders 1 and 2
// follow the first limit, encoders 3 and 4 the second.
void EncoderPatternStatic_4InputWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    // One window for all four encoders may only offer speeds that both pairs can reach. With
    // limits of 200 and 150 it runs from -150 to 150, while encoders 1 and 2 keep -200 to 200.
    const int both = qMin(speedLimit12(), speedLimit34());
    m_ranges.value(AllEncoders)->setSpeedRange(-both, both);
    m_ranges.value(Encoder1)->setSpeedRange(-speedLimit12(), speedLimit12());
    m_ranges.value(Encoder2)->setSpeedRange(-speedLimit12(), speedLimit12());
    m_ranges.value(Encoder3)->setSpeedRange(-speedLimit34(), speedLimit34());
    m_ranges.value(Encoder4)->setSpeedRange(-speedLimit34(), speedLimit34());
    // An angular speed does not depend on the encoder limits, so its bounds come from the common
    // field table.
    const FieldBounds::Bounds angular = FieldBounds::of(FieldBounds::EncoderAngularSpeed);
    m_ranges.value(Angular)->setSpeedRange(angular.minimum, angular.maximum);
}

void EncoderPatternStatic_4InputWidget::updateTexts()
{
    m_ranges.value(AllEncoders)->setContentText(tr("Encoder velocity"));
    m_ranges.value(Encoder1)->setContentText(tr("Encoder1"));
    m_ranges.value(Encoder2)->setContentText(tr("Encoder2"));
    m_ranges.value(Encoder3)->setContentText(tr("Encoder3"));
    m_ranges.value(Encoder4)->setContentText(tr("Encoder4"));
    m_ranges.value(Angular)->setContentText(tr("Angular velocity"));
    // Gives all six windows the cm labels, the angular one included. The two lines after the loop
    // then replace those with degree labels and so must stay behind it.
    for (const auto &range : qAsConst(m_ranges)) {
        range->setFromText(fromVelocityCmLabel());
        range->setToText(toVelocityCmLabel());
    }
    m_ranges.value(Angular)->setFromText(fromVelocityDegLabel());
    m_ranges.value(Angular)->setToText(toVelocityDegLabel());
}

// retranslateUi handles the form's own labels and updateTexts those inside the windows, so both
// are needed to change the language completely.
void EncoderPatternStatic_4InputWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTexts();
    }
}

// The index passed by the signal is ignored in favour of the combo box's current one.
void EncoderPatternStatic_4InputWidget::selectAreaChenaged(int)
{
    storeStaticArea(m_selectArea->currentIndex());
}

// Stores the tick first and then refreshes the layout. The two slots below work the same way for
// their own pattern member.
void EncoderPatternStatic_4InputWidget::velocityMonitoringCheckChanged(bool checked)
{
    PatternMembers::change(PatternMembers::checkSpeed, pattern().data(), checked);
    updateControlStates();
}

void EncoderPatternStatic_4InputWidget::independentMonitoringCheckChanged(bool checked)
{
    PatternMembers::change(PatternMembers::checkIndepend, pattern().data(), checked);
    updateControlStates();
}

void EncoderPatternStatic_4InputWidget::angularMonitoringCheckChanged(bool checked)
{
    PatternMembers::change(PatternMembers::checkAngularSpeed, pattern().data(), checked);
    updateControlStates();
}

// Derives the layout from all three boxes together, since the window for all encoders depends on
// each of them. With only independent monitoring ticked it is hidden and the windows of encoders 1
// to 4 appear; with velocity and angular ticked it is enabled and stands with the angular window.
void EncoderPatternStatic_4InputWidget::updateControlStates()
{
    const bool velocity = m_velocityMonitoringCheckBox->isChecked();
    const bool independent = m_independMonitoringCheckBox->isChecked();
    const bool angular = m_angularVelocityMonitoringCheckBox->isChecked();
    EncoderFromToInputWidget *all = m_ranges.value(AllEncoders);
    if (!velocity && !independent && !angular) {
        // Nothing monitored: the window stays in view, greyed out.
        all->setVisible(true);
        all->setEnabled(false);
    } else {
        // Enabling matters as much as showing here, because the idle state above may have left the
        // window disabled.
        all->setEnabled(velocity);
        all->setVisible(velocity);
    }
    for (int range = Encoder1; range <= Encoder4; ++range)
        m_ranges.value(range)->setVisible(independent);
    m_ranges.value(Angular)->setVisible(angular);
}
