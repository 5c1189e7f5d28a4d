/*
 * Edits eight from/to speed windows, four encoders on each of two sides, directly in the current
 * pattern. The rows lie in one flat list, and the same index selects a row's widget and its pair
 * of pattern fields. setPattern() loads both sides with signals blocked; after that each edit of a
 * speed or a group check is written to the pattern at once. Visibility, speed range and use of
 * encoders 3 and 4 come from the base class state, which is updated before the widgets follow it.
 */
#include "encpatternstatic_4inputindependentvelocitywidget.h"

#include "catalogue/patternmembers.h"
#include "encoderfromtoinputwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
using P = EncoderPatternSetting;
// Also the distance in the row list between an encoder's row on one side and its row on the other.
const int Encoders = 4;

struct RowFields
{
    PatternMember from;
    PatternMember to;
};

// Row index: side * 4 + encoder - 1.
const RowFields &rowFields(int index)
{
    // Encoder 3 on the FSoE side has index 1 * 4 + 3 - 1 = 6. The table is static, so references
    // to its entries stay valid after the call; the constructor's handlers depend on that.
    static const RowFields fields[] = {
        { PatternMembers::independ1_FromSpeed_4Input, PatternMembers::independ1_ToSpeed_4Input },
        { PatternMembers::independ2_FromSpeed_4Input, PatternMembers::independ2_ToSpeed_4Input },
        { PatternMembers::independ3_FromSpeed_4Input, PatternMembers::independ3_ToSpeed_4Input },
        { PatternMembers::independ4_FromSpeed_4Input, PatternMembers::independ4_ToSpeed_4Input },
        { PatternMembers::fsoeIndepend_Encoder1_From, PatternMembers::fsoeIndepend_Encoder1_To },
        { PatternMembers::fsoeIndepend_Encoder2_From, PatternMembers::fsoeIndepend_Encoder2_To },
        { PatternMembers::fsoeIndepend_Encoder3_From, PatternMembers::fsoeIndepend_Encoder3_To },
        { PatternMembers::fsoeIndepend_Encoder4_From, PatternMembers::fsoeIndepend_Encoder4_To },
    };
    return fields[index];
}

// Indexed by Side, so the order must follow that enum.
const PatternMember SideChecks[] = {
    PatternMembers::checkIndepend,
    PatternMembers::fsoeIndependMonitoringCheck,
};
} // namespace

EncPatternStatic_4InputIndependentVelocityWidget::EncPatternStatic_4InputIndependentVelocityWidget(
    QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    // The rows and group boxes must exist before anything below touches them.
    setupUi();
    for (const auto &input : qAsConst(m_rows))
        input->setDeadBand(true, -10, 9);
    updateTexts();
    connect(m_zebGroupBox, &QGroupBox::toggled, this,
            &EncPatternStatic_4InputIndependentVelocityWidget::zebIndependentGroupBoxChanged);
    connect(m_fsoeGroupBox, &QGroupBox::toggled, this,
            &EncPatternStatic_4InputIndependentVelocityWidget::fsoeIndependentGroupBoxChanged);
    // The handlers outlive this loop: they refer to entries of the static field table, not to a
    // local copy. They ask for pattern() at the time of the edit, so they follow a later
    // setPattern() without being connected again.
    for (int index = 0; index < m_rows.size(); ++index) {
        const RowFields &fields = rowFields(index);
        connect(m_rows.at(index), &EncoderFromToInputWidget::fromSpeedChanged, this,
                [this, &fields](int speed) {
                    PatternMembers::change(fields.from, pattern().data(), speed);
                });
        connect(m_rows.at(index), &EncoderFromToInputWidget::toSpeedChanged, this,
                [this, &fields](int speed) {
                    PatternMembers::change(fields.to, pattern().data(), speed);
                });
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncPatternStatic_4InputIndependentVelocityWidget"));
    auto *layout = new QVBoxLayout(this);
    const char *groupNames[] = { "zebGroupBox", "fsoeGroupBox" };
    const char *prefixes[] = { "zebEncoder%1Velocity", "fsoeEncoder%1Velocity" };
    // Building the ZEB side completely before the FSoE side gives m_rows the order that row() and
    // rowFields() count on. Side also indexes the two name arrays.
    for (int side = Zeb; side <= Fsoe; ++side) {
        auto *group = new QGroupBox(this);
        group->setObjectName(QString::fromLatin1(groupNames[side]));
        // A checkable group box disables its children while unchecked, so the rows of a side can
        // be edited only when that side is switched on.
        group->setCheckable(true);
        group->setChecked(false);
        auto *groupLayout = new QVBoxLayout(group);
        for (int encoder = 1; encoder <= Encoders; ++encoder) {
            auto *input = new EncoderFromToInputWidget(group);
            input->setObjectName(QString::fromLatin1(prefixes[side]).arg(encoder));
            groupLayout->addWidget(input);
            m_rows.append(input);
        }
        layout->addWidget(group);
        (side == Zeb ? m_zebGroupBox : m_fsoeGroupBox) = group;
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

void EncPatternStatic_4InputIndependentVelocityWidget::retranslateUi()
{
    m_zebGroupBox->setTitle(tr("ZEB"));
    m_fsoeGroupBox->setTitle(tr("FSoE"));
}

EncoderFromToInputWidget *EncPatternStatic_4InputIndependentVelocityWidget::row(Side side,
                                                                                int encoder) const
{
    // The check is needed although value() tolerates a bad index: encoder 5 on the ZEB side would
    // give index 4, which is the row of FSoE encoder 1.
    if (encoder < 1 || encoder > Encoders)
        return nullptr;
    return m_rows.value(side * Encoders + encoder - 1);
}

QGroupBox *EncPatternStatic_4InputIndependentVelocityWidget::groupBox(Side side) const
{
    return side == Zeb ? m_zebGroupBox : m_fsoeGroupBox;
}

bool EncPatternStatic_4InputIndependentVelocityWidget::isZebIndependentChecked() const
{
    return m_zebGroupBox->isChecked();
}

bool EncPatternStatic_4InputIndependentVelocityWidget::isFsoeIndependentChecked() const
{
    return m_fsoeGroupBox->isChecked();
}

void EncPatternStatic_4InputIndependentVelocityWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    // The base class takes the pattern first, because loadSide() reads it back through pattern().
    // With a null pattern the widgets keep what they showed before.
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    loadZebIndependent();
    loadFsoeIndependent();
}

void EncPatternStatic_4InputIndependentVelocityWidget::loadZebIndependent()
{
    // Virtual, as is its FSoE twin, so a derived page can change how one side is loaded while
    // setPattern() stays as it is.
    loadSide(Zeb);
}

void EncPatternStatic_4InputIndependentVelocityWidget::loadFsoeIndependent()
{
    loadSide(Fsoe);
}

void EncPatternStatic_4InputIndependentVelocityWidget::loadSide(Side side)
{
    // Needs a pattern to be set, since the pointer is dereferenced unchecked.
    const EncoderPatternSetting &source = *pattern();
    QGroupBox *group = groupBox(side);
    // Without the blockers, showing the stored values would run the edit handlers, which write to
    // the pattern and announce a change that the user never made.
    const QSignalBlocker groupBlocker(group);
    group->setChecked(PatternMembers::read(SideChecks[side], source) != 0);
    for (int encoder = 1; encoder <= Encoders; ++encoder) {
        EncoderFromToInputWidget *input = row(side, encoder);
        const RowFields &fields = rowFields(side * Encoders + encoder - 1);
        const QSignalBlocker blocker(input);
        input->setSpeeds(int(PatternMembers::read(fields.from, source)),
                         int(PatternMembers::read(fields.to, source)));
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::setSpeedRange(const int &limit12,
                                                                     const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    for (int encoder = 1; encoder <= Encoders; ++encoder) {
        // Encoders 1 and 2 share one limit, 3 and 4 the other: with limits 200 and 100, rows 1 and
        // 2 accept -200 to 200 and rows 3 and 4 accept -100 to 100. The FSoE rows are left alone,
        // so these limits do not bound received values.
        const int limit = encoder <= 2 ? speedLimit12() : speedLimit34();
        row(Zeb, encoder)->setSpeedRange(-limit, limit);
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::setZebInputVisible(const int &visible)
{
    // The base class stores the setting first; the group box then follows the getter rather than
    // the raw argument.
    AbstractEncoderPatternSettingWidget::setZebInputVisible(visible);
    m_zebGroupBox->setVisible(isZebInputVisible());
}

void EncPatternStatic_4InputIndependentVelocityWidget::setFSoEInputVisible(const int &visible)
{
    AbstractEncoderPatternSettingWidget::setFSoEInputVisible(visible);
    m_fsoeGroupBox->setVisible(isFSoEInputVisible());
}

void EncPatternStatic_4InputIndependentVelocityWidget::setEncoder34Used(const bool &used)
{
    AbstractEncoderPatternSettingWidget::setEncoder34Used(used);
    // Rows 3 and 4 are hidden on both sides. Their speeds stay in the pattern and reappear when
    // the encoders are used again.
    for (Side side : { Zeb, Fsoe }) {
        row(side, 3)->setVisible(isEncoder34Used());
        row(side, 4)->setVisible(isEncoder34Used());
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::updateTexts()
{
    // These captions are set from code, so they have to be set again after each language change;
    // changeEvent() does that.
    for (Side side : { Zeb, Fsoe }) {
        for (int encoder = 1; encoder <= Encoders; ++encoder) {
            EncoderFromToInputWidget *input = row(side, encoder);
            input->setContentText(encoderNumberLabel(encoder));
            input->setFromText(fromVelocityCmLabel());
            input->setToText(toVelocityCmLabel());
        }
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The group titles and the row captions are set by separate methods, so both must run for
        // the whole page to change language.
        retranslateUi();
        updateTexts();
    }
}

void EncPatternStatic_4InputIndependentVelocityWidget::zebIndependentGroupBoxChanged(bool checked)
{
    // The pattern is changed before the signal goes out, so a listener that reads it finds the new
    // state. loadSide() blocks the group box, so this runs for changes outside loading.
    PatternMembers::change(SideChecks[Zeb], pattern().data(), checked);
    emit changeZebIndependentGroupBoxCheckBox();
}

void EncPatternStatic_4InputIndependentVelocityWidget::fsoeIndependentGroupBoxChanged(bool checked)
{
    // Writes the FSoE check in the same order as the ZEB handler, but announces it with its own
    // signal so that listeners can tell the sides apart.
    PatternMembers::change(SideChecks[Fsoe], pattern().data(), checked);
    emit changeFSoEIndependentGroupBoxCheckBox();
}
