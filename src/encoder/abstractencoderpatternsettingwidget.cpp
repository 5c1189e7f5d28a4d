/*
 * Holds what encoder pattern editors have in common: translated labels, the pattern being edited
 * and the settings that shape the display. The setters only store their value and refresh nothing,
 * so a caller that wants the change seen has to update the display itself. The static area travels
 * both ways between the pattern and a picker, through showStaticArea() and storeStaticArea(). A
 * language change arrives in changeEvent(), which calls updateTexts().
 */
#include "abstractencoderpatternsettingwidget.h"

#include "settings/fieldunittexts.h"

#include "catalogue/patternmembers.h"
#include "selectareacombobox.h"

#include <QEvent>
#include <QSignalBlocker>

AbstractEncoderPatternSettingWidget::AbstractEncoderPatternSettingWidget(QWidget *parent)
    : QWidget(parent)
{ }

AbstractEncoderPatternSettingWidget::~AbstractEncoderPatternSettingWidget() = default;

QString AbstractEncoderPatternSettingWidget::fromVelocityCmLabel()
{
    //: %1 the unit of the speeds.
    return tr("From velocity %1").arg(FieldUnitTexts::unitOf(FieldBounds::EncoderSpeed));
}

QString AbstractEncoderPatternSettingWidget::toVelocityCmLabel()
{
    //: %1 the unit of the speeds.
    return tr("To velocity %1").arg(FieldUnitTexts::unitOf(FieldBounds::EncoderSpeed));
}

QString AbstractEncoderPatternSettingWidget::fromVelocityDegLabel()
{
    // The unit is filled in after translation, so this shares its source text with the cm label
    // and needs one translation for both.
    return tr("From velocity %1").arg(FieldUnitTexts::unitOf(FieldBounds::EncoderAngularSpeed));
}

QString AbstractEncoderPatternSettingWidget::toVelocityDegLabel()
{
    return tr("To velocity %1").arg(FieldUnitTexts::unitOf(FieldBounds::EncoderAngularSpeed));
}

QString AbstractEncoderPatternSettingWidget::encoderNumberLabel(const int &number)
{
    // Number and word are joined without a space, so 1 gives "Encoder1" in an untranslated
    // interface.
    return QStringLiteral("%1%2").arg(tr("Encoder"), QString::number(number));
}

QString AbstractEncoderPatternSettingWidget::encoderVelocityLabel()
{
    return tr("Encoder velocity");
}

QString AbstractEncoderPatternSettingWidget::velocityMonitoringLabel()
{
    return tr("Velocity monitoring");
}

QString AbstractEncoderPatternSettingWidget::independentMonitoringLabel()
{
    return tr("Independent monitoring");
}

QString AbstractEncoderPatternSettingWidget::agvVelocityMonitoringLabel()
{
    return tr("AGV velocity monitoring");
}

QString AbstractEncoderPatternSettingWidget::agvAngularVelocityMonitoringLabel()
{
    return tr("AGV angular velocity monitoring");
}

QString AbstractEncoderPatternSettingWidget::velocityHeaderLabel()
{
    // Here the unit is part of the translated text, not taken from FieldUnitTexts as in the from
    // and to labels. A change of unit has to be made in both places.
    return tr("Velocity[cm/s]");
}

QString AbstractEncoderPatternSettingWidget::angularVelocityHeaderLabel()
{
    return tr("Angular Velocity[deg/s]");
}

// The pattern is shared, not copied, so a change made through this widget reaches the other
// holders of the pointer. A null pointer is accepted and leaves showStaticArea() with nothing to
// do.
void AbstractEncoderPatternSettingWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    m_pattern = pattern;
}

void AbstractEncoderPatternSettingWidget::setAreaCount(const int &count)
{
    m_areaCount = count;
}

void AbstractEncoderPatternSettingWidget::setBaseLine(const int &baseLine)
{
    m_baseLine = baseLine;
}

void AbstractEncoderPatternSettingWidget::setEncoderInputMode(const int &mode)
{
    m_encoderInputMode = mode;
}

void AbstractEncoderPatternSettingWidget::setRightSideEncoder(const int &rightSide)
{
    m_rightSideEncoder = rightSide;
}

// The first limit is kept for encoders 1 and 2, the second for 3 and 4. Neither is checked against
// a range here.
void AbstractEncoderPatternSettingWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    m_speedLimit12 = limit12;
    m_speedLimit34 = limit34;
}

void AbstractEncoderPatternSettingWidget::setMinMaxSpeedEditEnabled(const bool &enabled)
{
    m_minMaxSpeedEditEnabled = enabled;
}

void AbstractEncoderPatternSettingWidget::setZebInputVisible(const int &visible)
{
    // The flag comes in as an int, and each value other than 0 means visible, so 2 counts as true.
    m_zebInputVisible = visible != 0;
}

void AbstractEncoderPatternSettingWidget::setFSoEInputVisible(const int &visible)
{
    m_fsoeInputVisible = visible != 0;
}

void AbstractEncoderPatternSettingWidget::setEncoder34Used(const bool &used)
{
    m_encoder34Used = used;
}

void AbstractEncoderPatternSettingWidget::setHardwareInputUsed(const bool &used)
{
    m_hardwareInputUsed = used;
}

// Does nothing at this level, but changeEvent() calls it on a language change, so it is the place
// to set translated texts again.
void AbstractEncoderPatternSettingWidget::updateTexts()
{ }

void AbstractEncoderPatternSettingWidget::setAreaComments(const QStringList &)
{ }

void AbstractEncoderPatternSettingWidget::windowCloseEvent()
{ }

void AbstractEncoderPatternSettingWidget::changeEvent(QEvent *event)
{
    // The base class handles the event first, whatever its type, and the texts follow only for a
    // language change. Qt sends that event when a translator is installed or removed.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

// Leaves the picker as it is when there is no pattern.
void AbstractEncoderPatternSettingWidget::showStaticArea(SelectAreaComboBox *picker) const
{
    if (!m_pattern || !picker)
        return;
    // Blocks the picker's signals until the function returns. Otherwise showing the stored area
    // would look like a new choice to whatever listens to the picker.
    const QSignalBlocker blocker(picker);
    const int area = m_pattern->staticArea();
    // Entry 0 stands for no area and entry n for area n: area 3 selects index 3, and NoArea
    // selects index 0. The picker's entries must already be filled in that order.
    picker->setCurrentIndex(area == EncoderPatternSetting::NoArea ? 0 : area);
}

// Takes an area number as the pattern stores it, not a picker index, so the mapping of NoArea to
// entry 0 is not undone here.
void AbstractEncoderPatternSettingWidget::storeStaticArea(int area)
{
    PatternMembers::change(PatternMembers::staticArea, m_pattern.data(), area);
    // Sent after the change has been requested, and on each call, even if the same area is chosen
    // again.
    emit staticAreaChanged();
}
