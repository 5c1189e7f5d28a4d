/*
 * Shows the encoder part of a sensor record as texts in four groups stacked in one box.
 * setSensorInformation() only stores the record and asks the pacer for an update; the pacer's due
 * signal then runs updateTexts(), which formats whatever record is stored at that moment. Records
 * arriving faster than the pacer fires therefore replace each other unseen. The formatting helpers
 * decide between a plain value, a doubtful one and "NA" from the pulse count and the direction.
 */
#include "diagnostics/encoderdiagnosticwidget.h"

#include "catalogue/currentlanguagecode.h"
#include "diagnostics/displayratepacer.h"
#include "diagnostics/encoderdiagnosticoncewidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
constexpr int DiagnosticEncoderCount = 4;
// A pulse count of 65535 marks an encoder without a valid reading; any other count, 0 included, is
// taken as valid.
constexpr int DiagnosticInvalidPulseCount = 0xFFFF;
const QString EncoderNoValue = QStringLiteral("--");
} // namespace

EncoderDiagnosticWidget::EncoderDiagnosticWidget(QWidget *parent)
    : QWidget(parent), m_box(new QGroupBox(this)), m_pacer(new DisplayRatePacer(this))
{
    connect(m_pacer, &DisplayRatePacer::due, this, &EncoderDiagnosticWidget::updateTexts);
    setObjectName(QStringLiteral("EncoderDiagnosticWidget"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_box->setObjectName(QStringLiteral("encoderDiagnosticGroupBox"));
    m_box->setTitle(tr("Encoder input"));
    outer->addWidget(m_box);
    auto *groups = new QVBoxLayout(m_box);
    groups->setSpacing(7);
    groups->setContentsMargins(9, 0, 9, 6);
    m_agvStatusGroup = new EncoderDiagnosticOnceWidget(this);
    m_directionGroup = new EncoderDiagnosticOnceWidget(this);
    m_pulseCountGroup = new EncoderDiagnosticOnceWidget(this);
    m_velocityGroup = new EncoderDiagnosticOnceWidget(this);
    for (EncoderDiagnosticOnceWidget *group :
         { m_agvStatusGroup, m_directionGroup, m_pulseCountGroup, m_velocityGroup })
        groups->addWidget(group);
    // The status group has only three values. Its fourth item stays hidden, although clearValues()
    // writes to it as well.
    m_agvStatusGroup->setItemVisible(3, false);
    setLanguage(currentLanguageCode());
    // Must follow setLanguage(), which ends in updateTexts() and would otherwise put texts from
    // the initial record over the dashes.
    clearValues();
}

void EncoderDiagnosticWidget::setSensorInformation(const SensorInformationData &information)
{
    // Stored before the request, because updateTexts() takes no argument and reads the record from
    // here.
    m_information = information;
    m_pacer->request();
}

void EncoderDiagnosticWidget::clearValues()
{
    // Comes first: an update still pending could otherwise write the stored record over the
    // dashes.
    m_pacer->cancel();
    for (EncoderDiagnosticOnceWidget *group :
         { m_agvStatusGroup, m_directionGroup, m_pulseCountGroup, m_velocityGroup }) {
        for (int i = 0; i < EncoderDiagnosticOnceWidget::ItemCount; ++i)
            group->setItemValue(i, EncoderNoValue);
    }
}

// The argument does not choose the texts, it is only passed on with languageChanged(). The texts
// come from tr(), so the translator has to be installed before this is called.
void EncoderDiagnosticWidget::setLanguage(const QString &language)
{
    m_agvStatusGroup->setGroupTitle(tr("AGV status"));
    m_agvStatusGroup->setItemTitle(0, tr("Pattern"));
    m_agvStatusGroup->setItemTitle(1, tr("Final Velocity"));
    m_agvStatusGroup->setItemTitle(2, tr("Final Angular Velocity"));
    m_directionGroup->setGroupTitle(tr("Direction"));
    m_pulseCountGroup->setGroupTitle(tr("Pulse Count"));
    m_velocityGroup->setGroupTitle(tr("Velocity"));
    for (int i = 0; i < DiagnosticEncoderCount; ++i) {
        // The number is added outside tr(), so one translated word serves all four encoders.
        const QString title = tr("Encoder") + QString::number(i + 1);
        for (EncoderDiagnosticOnceWidget *group :
             { m_directionGroup, m_pulseCountGroup, m_velocityGroup })
            group->setItemTitle(i, title);
    }
    // The values contain translated units and words too, so they are written again from the stored
    // record.
    updateTexts();
    emit languageChanged(language);
}

void EncoderDiagnosticWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The box title is renewed here because setLanguage() leaves it alone.
        m_box->setTitle(tr("Encoder input"));
        setLanguage(currentLanguageCode());
    }
}

void EncoderDiagnosticWidget::updateTexts()
{
    const SensorInformationData &info = m_information;
    // The values of one kind lie in consecutive fields, one per encoder: encoder 2 of the pulse
    // counts is FirstPulseCount + 2.
    const auto field = [&info](int first, int encoder) { return info.field(first + encoder); };
    // One valid encoder is enough to show the vehicle's values: counts of 65535, 65535, 12 and
    // 65535 show them, four times 65535 gives "NA" in all three.
    bool anyValid = false;
    for (int i = 0; i < DiagnosticEncoderCount; ++i)
        anyValid = anyValid
            || field(SensorInformationData::FirstPulseCount, i) != DiagnosticInvalidPulseCount;
    if (anyValid) {
        m_agvStatusGroup->setItemValue(
            0, QString::number(info.field(SensorInformationData::PatternNumber)));
        // The vehicle's speed has no direction code of its own here. Passing true and 1 selects
        // the plain form, without parentheses.
        m_agvStatusGroup->setItemValue(
            1, velocityText(true, 1, info.field(SensorInformationData::EncoderSpeed)));
        m_agvStatusGroup->setItemValue(
            2, angularVelocityText(info.field(SensorInformationData::EncoderAngularSpeed)));
    } else {
        for (int item = 0; item < 3; ++item)
            m_agvStatusGroup->setItemValue(item, tr("NA"));
    }
    for (int i = 0; i < DiagnosticEncoderCount; ++i) {
        const int count = field(SensorInformationData::FirstPulseCount, i);
        const int direction = field(SensorInformationData::FirstDirection, i);
        const bool valid = count != DiagnosticInvalidPulseCount;
        m_pulseCountGroup->setItemValue(i, pulseText(valid, count));
        m_velocityGroup->setItemValue(
            i, velocityText(valid, direction, field(SensorInformationData::FirstVelocity, i)));
        m_directionGroup->setItemValue(i, directionText(valid, direction));
    }
}

QString EncoderDiagnosticWidget::pulseText(bool valid, int count) const
{
    return valid ? QStringLiteral("%1 %2").arg(count).arg(tr("[count/scan]")) : tr("NA");
}

// Examples for a value of 50: valid with direction 1 gives an empty line and then "50 [cm/sec]";
// valid with direction 3, or not valid with direction 2, gives "--" above "(50 [cm/sec])"; not
// valid with direction 0 gives "NA". A valid count with a direction outside 0 to 3 gives an empty
// text.
QString EncoderDiagnosticWidget::velocityText(bool valid, int direction, int value) const
{
    const QString base = QStringLiteral("%1 %2").arg(value).arg(tr("[cm/sec]"));
    // A value the sensor marks as not trusted stands in parentheses under "--".
    const QString doubtful = QStringLiteral("%1\r\n(%2)").arg(EncoderNoValue, base);
    if (valid) {
        // The leading line break puts the plain number on the second line, level with the number
        // in parentheses of the doubtful form.
        if (direction >= 0 && direction <= 2)
            return QStringLiteral("\r\n%1").arg(base);
        return direction == 3 ? doubtful : QString();
    }
    return direction != 0 ? doubtful : tr("NA");
}

QString EncoderDiagnosticWidget::angularVelocityText(int value) const
{
    return QStringLiteral("%1 %2").arg(value).arg(tr("[deg/sec]"));
}

QString EncoderDiagnosticWidget::directionText(bool valid, int direction) const
{
    // The raw direction code stays readable in the text: a valid count with direction 3 reads
    // "Invalid(3)".
    const QString invalid = QStringLiteral("%1(%2)").arg(tr("Invalid")).arg(direction);
    if (!valid)
        return direction == 0 ? tr("NA") : invalid;
    if (direction == 1)
        return tr("Forward(+)");
    return direction == 2 ? tr("Reverse(-)") : invalid;
}
