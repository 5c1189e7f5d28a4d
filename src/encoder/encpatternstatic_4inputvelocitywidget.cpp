/*
 * Edits three checkable from/to velocity windows of a pattern: two for encoder values, by hardware
 * input and by FSoE, and one for the velocity of the main device. A row number ties together a
 * widget, its handlers and its three pattern fields, which come from the virtual rowFields().
 * setPattern() fills the rows with signals blocked, and user edits then go straight into the
 * pattern. A derived page can reuse this flow with other fields, captions and ranges by overriding
 * the virtual methods.
 */
#include "encpatternstatic_4inputvelocitywidget.h"

#include "encoderfromtoinputwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
using P = EncoderPatternSetting;
} // namespace

EncPatternStatic_4InputVelocityWidget::EncPatternStatic_4InputVelocityWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent)
{
    // Creates the rows that the loops below configure and connect.
    setupUi();
    for (const auto &input : qAsConst(m_rows)) {
        input->setContentCheckable(true, false);
        input->setDeadBand(true, -10, 9);
    }
    using Page = EncPatternStatic_4InputVelocityWidget;
    using Input = EncoderFromToInputWidget;
    // One entry of slots per row, in row order. The position in this table decides which pattern
    // fields an edit reaches, so a new row needs its entry at the same position here, in the names
    // in setupUi() and in rowFields().
    const struct
    {
        void (Page::*check)(bool);
        void (Page::*from)(int);
        void (Page::*to)(int);
    } handlers[] = {
        { &Page::zebEncoderVelocityCheckChanged, &Page::zebEncoderFromVelocityChanged,
          &Page::zebEncoderToVelocityChanged },
        { &Page::fsoeEncoderVelocityCheckChanged, &Page::fsoeEncoderFromVelocityChanged,
          &Page::fsoeEncoderToVelocityChanged },
        { &Page::fsoeMainDeviceVelocityCheckChanged, &Page::fsoeMainDeviceFromVelocityChanged,
          &Page::fsoeMainDeviceToVelocityChanged },
    };
    for (int r = 0; r < RowCount; ++r) {
        connect(m_rows.at(r), &Input::contentCheckChanged, this, handlers[r].check);
        connect(m_rows.at(r), &Input::fromSpeedChanged, this, handlers[r].from);
        connect(m_rows.at(r), &Input::toSpeedChanged, this, handlers[r].to);
    }
    // During construction this reaches this class's updateVelocityCaptions() even when a derived
    // page is being built, so such a page must set its own captions in its constructor.
    updateTexts();
}

void EncPatternStatic_4InputVelocityWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncPatternStatic_4InputVelocityWidget"));
    auto *layout = new QVBoxLayout(this);
    m_zebVelocityGroupBox = new QGroupBox(this);
    m_zebVelocityGroupBox->setObjectName(QStringLiteral("zebVelocityGroupBox"));
    auto *zebLayout = new QVBoxLayout(m_zebVelocityGroupBox);
    m_fsoeVelocityGroupBox = new QGroupBox(this);
    m_fsoeVelocityGroupBox->setObjectName(QStringLiteral("fsoeVelocityGroupBox"));
    auto *fsoeLayout = new QVBoxLayout(m_fsoeVelocityGroupBox);
    const char *names[] = { "zebEncoderVelocity", "fsoeEncoderVelocity", "fsoeMainDeviceVelocity" };
    for (int r = 0; r < RowCount; ++r) {
        // The FSoE encoder row goes into the ZEB box together with the hardware row; only the main
        // device row goes into the FSoE box. The two visibility setters have to allow for this
        // split.
        QGroupBox *group = r == FsoeMainDeviceRow ? m_fsoeVelocityGroupBox : m_zebVelocityGroupBox;
        auto *input = new EncoderFromToInputWidget(group);
        input->setObjectName(QString::fromLatin1(names[r]));
        (r == FsoeMainDeviceRow ? fsoeLayout : zebLayout)->addWidget(input);
        m_rows.append(input);
    }
    layout->addWidget(m_zebVelocityGroupBox);
    layout->addWidget(m_fsoeVelocityGroupBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

void EncPatternStatic_4InputVelocityWidget::retranslateUi()
{
    m_zebVelocityGroupBox->setTitle(tr("Calculated by ZEB"));
    m_fsoeVelocityGroupBox->setTitle(tr("Supplied by Controller"));
}

const EncPatternStatic_4InputVelocityWidget::RowFields &
EncPatternStatic_4InputVelocityWidget::rowFields(int row) const
{
    // Loading and the edit handlers find their fields through this method, so overriding it alone
    // moves the whole page to other fields. The table is static because a reference into it is
    // returned, and the row is not range checked.
    static const RowFields fields[] = {
        { PatternMembers::checkSpeed, PatternMembers::static1234_FromSpeed_4Input,
          PatternMembers::static1234_ToSpeed_4Input },
        { PatternMembers::fsoeVelocityMonitoringEncoderCheck,
          PatternMembers::fsoeVelocityMonitoring_Encoder_From,
          PatternMembers::fsoeVelocityMonitoring_Encoder_To },
        { PatternMembers::fsoeVelocityMonitoringMainDeviceCheck,
          PatternMembers::fsoeVelocityMonitoring_MainDevice_From,
          PatternMembers::fsoeVelocityMonitoring_MainDevice_To },
    };
    return fields[row];
}

EncoderFromToInputWidget *EncPatternStatic_4InputVelocityWidget::row(int row) const
{
    // value() gives null for an unknown row, unlike the at() calls elsewhere, which need a valid
    // one.
    return m_rows.value(row);
}

bool EncPatternStatic_4InputVelocityWidget::isZebVelocityChecked() const
{
    return m_rows.at(ZebEncoderRow)->isContentChecked();
}

bool EncPatternStatic_4InputVelocityWidget::isFsoeVelocityChecked() const
{
    // One checked FSoE row is enough, although the two rows sit in different group boxes.
    return m_rows.at(FsoeEncoderRow)->isContentChecked()
        || m_rows.at(FsoeMainDeviceRow)->isContentChecked();
}

void EncPatternStatic_4InputVelocityWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    // The base class comes first, because the edit handlers write through pattern(). A null
    // pattern leaves the rows showing their former values.
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    if (!pattern)
        return;
    for (int r = 0; r < RowCount; ++r) {
        const RowFields &fields = rowFields(r);
        // Blocks the row until the end of this pass, so that loading neither writes values back
        // nor emits the page's change signals.
        const QSignalBlocker blocker(m_rows.at(r).data());
        m_rows.at(r)->setContentChecked(PatternMembers::read(fields.check, *pattern) != 0);
        m_rows.at(r)->setSpeeds(int(PatternMembers::read(fields.from, *pattern)),
                                int(PatternMembers::read(fields.to, *pattern)));
    }
}

void EncPatternStatic_4InputVelocityWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    // Called through the virtual method, so a page with a fixed range can ignore the encoder
    // limits by overriding it.
    updateZebVelocityRange();
}

void EncPatternStatic_4InputVelocityWidget::setZebInputVisible(const int &visible)
{
    AbstractEncoderPatternSettingWidget::setZebInputVisible(visible);
    // Only the row is hidden, not its group box, because the FSoE encoder row shares that box and
    // may still be needed.
    m_rows.at(ZebEncoderRow)->setVisible(isZebInputVisible());
}

void EncPatternStatic_4InputVelocityWidget::setFSoEInputVisible(const int &visible)
{
    AbstractEncoderPatternSettingWidget::setFSoEInputVisible(visible);
    // Two calls are needed: hiding the FSoE box covers the main device row, while the FSoE encoder
    // row lies in the ZEB box and must be hidden separately.
    m_fsoeVelocityGroupBox->setVisible(isFSoEInputVisible());
    m_rows.at(FsoeEncoderRow)->setVisible(isFSoEInputVisible());
}

void EncPatternStatic_4InputVelocityWidget::setEncoder34Used(const bool &used)
{
    AbstractEncoderPatternSettingWidget::setEncoder34Used(used);
    // Whether encoders 3 and 4 are used decides if their limit counts, so the range is worked out
    // again.
    updateZebVelocityRange();
}

void EncPatternStatic_4InputVelocityWidget::updateTexts()
{
    m_rows.at(ZebEncoderRow)->setContentText(tr("HW input"));
    m_rows.at(FsoeEncoderRow)->setContentText(tr("FSoE input"));
    m_rows.at(FsoeMainDeviceRow)->setContentText(tr("FSoE input"));
    // The captions with the unit are kept apart from the row titles, so a derived page can replace
    // them without repeating the titles.
    updateVelocityCaptions();
}

void EncPatternStatic_4InputVelocityWidget::setVelocityCaptions(const QString &from,
                                                                const QString &to)
{
    for (const auto &input : qAsConst(m_rows)) {
        input->setFromText(from);
        input->setToText(to);
    }
}

void EncPatternStatic_4InputVelocityWidget::updateVelocityCaptions()
{
    setVelocityCaptions(fromVelocityCmLabel(), toVelocityCmLabel());
}

void EncPatternStatic_4InputVelocityWidget::updateZebVelocityRange()
{
    // One window covers the encoders in use, so the stricter limit applies: with limits 200 and
    // 100 the row accepts -100 to 100 while encoders 3 and 4 are used, and -200 to 200 otherwise.
    // The two FSoE rows keep their range.
    const int limit = isEncoder34Used() ? qMin(speedLimit12(), speedLimit34()) : speedLimit12();
    m_rows.at(ZebEncoderRow)->setSpeedRange(-limit, limit);
}

void EncPatternStatic_4InputVelocityWidget::setRowsDeadBand(bool enabled, int low, int high)
{
    // Replaces the dead band that the constructor gave the rows; a derived page calls this after
    // the base constructor has run.
    for (const auto &input : qAsConst(m_rows))
        input->setDeadBand(enabled, low, high);
}

void EncPatternStatic_4InputVelocityWidget::setRowsSpeedRange(int min, int max)
{
    // Sets the same range on the FSoE rows too, unlike updateZebVelocityRange(), and the range
    // need not be symmetric.
    for (const auto &input : qAsConst(m_rows))
        input->setSpeedRange(min, max);
}

void EncPatternStatic_4InputVelocityWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // updateTexts() ends in the virtual caption method, so a derived page gets its own
        // captions back after a language change without handling the event itself.
        updateTexts();
    }
}

void EncPatternStatic_4InputVelocityWidget::writeCheck(int row, bool checked)
{
    // The checks share this path, so the field follows the rowFields() of the actual class, and
    // the pattern is the one set at the time of the edit.
    PatternMembers::change(rowFields(row).check, pattern().data(), checked);
}

void EncPatternStatic_4InputVelocityWidget::zebEncoderVelocityCheckChanged(bool checked)
{
    // Stored before the signal, so listeners that read the pattern see the new check.
    writeCheck(ZebEncoderRow, checked);
    emit changeZebEncoderVelocityCheck();
}

void EncPatternStatic_4InputVelocityWidget::zebEncoderFromVelocityChanged(int velocity)
{
    // Speed edits are stored without a signal from this page; only the checks announce themselves.
    PatternMembers::change(rowFields(ZebEncoderRow).from, pattern().data(), velocity);
}

void EncPatternStatic_4InputVelocityWidget::zebEncoderToVelocityChanged(int velocity)
{
    PatternMembers::change(rowFields(ZebEncoderRow).to, pattern().data(), velocity);
}

void EncPatternStatic_4InputVelocityWidget::fsoeEncoderVelocityCheckChanged(bool checked)
{
    // The FSoE encoder check has its own signal, separate from the main device's, although
    // isFsoeVelocityChecked() combines the two.
    writeCheck(FsoeEncoderRow, checked);
    emit changeFsoeEncoderVelocityCheck();
}

void EncPatternStatic_4InputVelocityWidget::fsoeEncoderFromVelocityChanged(int velocity)
{
    PatternMembers::change(rowFields(FsoeEncoderRow).from, pattern().data(), velocity);
}

void EncPatternStatic_4InputVelocityWidget::fsoeEncoderToVelocityChanged(int velocity)
{
    PatternMembers::change(rowFields(FsoeEncoderRow).to, pattern().data(), velocity);
}

void EncPatternStatic_4InputVelocityWidget::fsoeMainDeviceVelocityCheckChanged(bool checked)
{
    // Same order as the other checks: the pattern first, then the signal.
    writeCheck(FsoeMainDeviceRow, checked);
    emit changefsoeMainDeviceVelocityCheck();
}

void EncPatternStatic_4InputVelocityWidget::fsoeMainDeviceFromVelocityChanged(int velocity)
{
    PatternMembers::change(rowFields(FsoeMainDeviceRow).from, pattern().data(), velocity);
}

void EncPatternStatic_4InputVelocityWidget::fsoeMainDeviceToVelocityChanged(int velocity)
{
    // The bound is stored as the row reports it; nothing here compares it with the lower bound.
    PatternMembers::change(rowFields(FsoeMainDeviceRow).to, pattern().data(), velocity);
}
