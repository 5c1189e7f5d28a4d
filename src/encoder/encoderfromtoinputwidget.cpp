/*
 * Builds a caption with two spin boxes and keeps them coupled, so that the value of one box bounds
 * the other. A value change runs a slot that first moves the other box's bound, then colours its
 * own box, then emits the widget's signal. Code that sets values has to reckon with this coupling:
 * a value written to one box is clamped by the other, which setSpeeds() gets round by opening the
 * bounds first. The caption is either the check box or the label, and the checkable state decides
 * which shows and whether the boxes are enabled.
 */
#include "encoderfromtoinputwidget.h"

#include "formstyle.h"
#include "settings/fieldbounds.h"
#include "widgets/wrappinglabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// One labelled spin box column: from or to.
QWidget *speedColumn(QWidget *parent, const QString &name, QPointer<QVBoxLayout> &layout,
                     QPointer<QLabel> &label, QPointer<QSpinBox> &box)
{
    auto *column = new QWidget(parent);
    column->setObjectName(name + QStringLiteral("Widget"));
    // The layout, label and box go back to the caller through the reference parameters, while the
    // column widget owns them as their parent.
    layout = new QVBoxLayout(column);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    // The caption breaks into lines where the row is narrower than its words.
    label = new WrappingLabel(column);
    label->setObjectName(name + QStringLiteral("Label"));
    FormStyle::setFontWeight(label, FormStyle::Normal);
    label->setText(name + QStringLiteral("Label"));
    layout->addWidget(label);
    box = new QSpinBox(column);
    box->setObjectName(name + QStringLiteral("SpinBox"));
    FormStyle::setFontWeight(box, FormStyle::Normal);
    const FieldBounds::Bounds speeds = FieldBounds::of(FieldBounds::EncoderSpeed);
    // The widest range a box starts with; coupling and setSpeedRange() change its ends later.
    box->setRange(speeds.minimum, speeds.maximum);
    layout->addWidget(box);
    return column;
}
} // namespace

EncoderFromToInputWidget::EncoderFromToInputWidget(QWidget *parent) : QWidget(parent)
{
    // Must come first, as the connections below need the boxes it creates.
    setupUi();
    connect(m_fromSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderFromToInputWidget::fromSpinBoxValueChanged);
    connect(m_toSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderFromToInputWidget::toSpinBoxValueChanged);
    connect(m_contentCheckBox, &QCheckBox::toggled, this,
            &EncoderFromToInputWidget::contentCheckBoxChanged);
    setContentCheckable(false, false);
    m_fromWidget->setEnabled(true);
    m_toWidget->setEnabled(true);
}

void EncoderFromToInputWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderFromToInputWidget"));
    m_horizontalLayout = new QHBoxLayout(this);
    m_horizontalLayout->setSpacing(5);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);

    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_horizontalLayout_2 = new QHBoxLayout(m_widget);
    m_horizontalLayout_2->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_contentCheckBox = new QCheckBox(m_widget);
    m_contentCheckBox->setObjectName(QStringLiteral("ContentCheckBox"));
    // Puts the tick box to the right of its text, next to the spin boxes.
    m_contentCheckBox->setLayoutDirection(Qt::RightToLeft);
    m_contentCheckBox->setText(QStringLiteral("Encoder"));
    m_contentCheckBox->setCheckable(true);
    m_contentCheckBox->setTristate(false);
    m_horizontalLayout_2->addWidget(m_contentCheckBox);
    m_horizontalLayout->addWidget(m_widget);

    m_contentLabel = new WrappingLabel(this);
    m_contentLabel->setObjectName(QStringLiteral("ContentLabel"));
    FormStyle::setFontWeight(m_contentLabel, FormStyle::Normal);
    m_contentLabel->setText(QStringLiteral("Encoder"));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setMargin(5);
    m_horizontalLayout->addWidget(m_contentLabel);

    m_fromWidget
        = speedColumn(this, QStringLiteral("From"), m_verticalLayout, m_fromLabel, m_fromSpinBox);
    m_horizontalLayout->addWidget(m_fromWidget);
    m_toWidget
        = speedColumn(this, QStringLiteral("To"), m_verticalLayout_2, m_toLabel, m_toSpinBox);
    m_horizontalLayout->addWidget(m_toWidget);
}

// Both captions get the text, so the right one is shown whichever setContentCheckable() makes
// visible.
void EncoderFromToInputWidget::setContentText(const QString &text)
{
    if (m_contentCheckBox)
        m_contentCheckBox->setText(text);
    if (m_contentLabel)
        m_contentLabel->setText(text);
}

void EncoderFromToInputWidget::setFromText(const QString &text)
{
    if (m_fromLabel)
        m_fromLabel->setText(text);
}

void EncoderFromToInputWidget::setToText(const QString &text)
{
    if (m_toLabel)
        m_toLabel->setText(text);
}

// The box clamps the value to its range, whose top follows the To box: with To at 50, a From of 80
// becomes 50. Use setSpeeds() to replace both values.
void EncoderFromToInputWidget::setFromSpeed(int value, bool silent)
{
    if (!m_fromSpinBox)
        return;
    // A blocker on a null pointer blocks nothing, so one line serves both cases.
    const QSignalBlocker blocker(silent ? m_fromSpinBox.data() : nullptr);
    m_fromSpinBox->setValue(value);
}

// Clamped from below by the From box: with From at 50, a To of 20 becomes 50.
void EncoderFromToInputWidget::setToSpeed(int value, bool silent)
{
    if (!m_toSpinBox)
        return;
    const QSignalBlocker blocker(silent ? m_toSpinBox.data() : nullptr);
    m_toSpinBox->setValue(value);
}

// Going from 10..20 to 50..80, From would stop at 20 if its maximum were not raised first. Setting
// From to 50 then lifts To from 20 to 50 through the slot, so listeners hear toSpeedChanged(50)
// before toSpeedChanged(80). Owners that store values from the signals must cope with such a step
// in between.
void EncoderFromToInputWidget::setSpeeds(int from, int to)
{
    if (!m_fromSpinBox || !m_toSpinBox)
        return;
    m_fromSpinBox->setMaximum(m_toSpinBox->maximum());
    m_toSpinBox->setMinimum(m_fromSpinBox->minimum());
    setFromSpeed(from);
    setToSpeed(to);
    // Unchanged values run no handler, so couple the bounds again here.
    m_toSpinBox->setMinimum(m_fromSpinBox->value());
    m_fromSpinBox->setMaximum(m_toSpinBox->value());
}

// Sets the outer ends, To's maximum and From's minimum; the inner ends belong to the coupling. A
// value outside is pulled in and announced: with To at 150, a max of 100 makes it 100 and emits
// toSpeedChanged(100).
void EncoderFromToInputWidget::setSpeedRange(int min, int max)
{
    if (m_toSpinBox)
        m_toSpinBox->setMaximum(max);
    if (m_fromSpinBox)
        m_fromSpinBox->setMinimum(min);
}

void EncoderFromToInputWidget::setDeadBand(bool enabled, int low, int high)
{
    m_deadBandEnabled = enabled;
    m_deadBandLow = low;
    m_deadBandHigh = high;
}

void EncoderFromToInputWidget::setContentCheckable(bool checkable, bool checked)
{
    // Stored before setChecked(), whose toggled signal leads to updateEnabled(), which reads it.
    m_checkable = checkable;
    if (m_contentCheckBox) {
        m_contentCheckBox->setVisible(checkable);
        m_contentCheckBox->setChecked(checked);
    }
    if (m_contentLabel)
        m_contentLabel->setVisible(!checkable);
    // Needed even after setChecked(), since toggled is not emitted when the tick stays the same.
    updateEnabled();
    emit contentCheckChanged(false);
}

void EncoderFromToInputWidget::setContentChecked(bool checked)
{
    if (m_contentCheckBox)
        m_contentCheckBox->setChecked(checked);
}

bool EncoderFromToInputWidget::isContentChecked() const
{
    // A window with a plain label yields false although its boxes are enabled, so false does not
    // by itself mean switched off.
    return m_checkable && m_contentCheckBox && m_contentCheckBox->isChecked();
}

void EncoderFromToInputWidget::fromSpinBoxValueChanged(int value)
{
    // The bound moves before the signal goes out, so a listener reading the widget finds From no
    // greater than To. If To lies below the new minimum it is raised, and its own signal comes
    // first.
    if (m_toSpinBox && m_fromSpinBox)
        m_toSpinBox->setMinimum(m_fromSpinBox->value());
    markDeadBand(m_fromSpinBox);
    emit fromSpeedChanged(value);
}

void EncoderFromToInputWidget::toSpinBoxValueChanged(int value)
{
    // Mirrors the From slot: a lower To pulls From's maximum down, and From with it if it lies
    // above.
    if (m_toSpinBox && m_fromSpinBox)
        m_fromSpinBox->setMaximum(m_toSpinBox->value());
    markDeadBand(m_toSpinBox);
    emit toSpeedChanged(value);
}

void EncoderFromToInputWidget::contentCheckBoxChanged(bool checked)
{
    updateEnabled();
    emit contentCheckChanged(checked);
}

void EncoderFromToInputWidget::markDeadBand(QSpinBox *box)
{
    if (!box)
        return;
    // Both ends belong to the band: with -10 to 10, a value of 10 turns red and 11 does not.
    const bool inBand
        = m_deadBandEnabled && box->value() >= m_deadBandLow && box->value() <= m_deadBandHigh;
    box->setStyleSheet(inBand ? QStringLiteral("QSpinBox{color: red;}")
                              : QStringLiteral("QSpinBox{color: none;}"));
}

void EncoderFromToInputWidget::updateEnabled()
{
    // The tick counts for checkable windows; with a plain label the boxes stay enabled whatever
    // the hidden check box holds.
    const bool enabled = !m_checkable || (m_contentCheckBox && m_contentCheckBox->isChecked());
    if (m_fromWidget)
        m_fromWidget->setEnabled(enabled);
    if (m_toWidget)
        m_toWidget->setEnabled(enabled);
}
