/*
 * Converts a pair of wheel speeds into a velocity and an angular velocity, and back. An edited
 * wheel speed or a new base line emits parameterChanged(), which runs calculateFromEncoders();
 * that stores the pair, redraws the picture, fills the result boxes and emits updateVelocity().
 * setVelocities() goes the opposite way with the dialog's signals blocked, so the given pair is
 * kept. It works with the current base line, so setBaseLine() belongs before it. The area picker
 * is filled by setAreaCount().
 */
#include "angularvelocitycalculator.h"

#include "formstyle.h"

#include <cmath>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The pictures live in the GUI library; a static library needs them registered by hand.
static void initAgvPictures()
{
    // The macro declares a global function and cannot be used inside a namespace, so this helper
    // stands outside the anonymous one below.
    Q_INIT_RESOURCE(agv);
}

namespace {
const double Pi = 3.14; // the sensor computes with this value, not the full one
const QSize IconSize(121, 162);

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A negative weight leaves the font as the style gives it.
QLabel *label(QWidget *parent, const char *name, const QString &text, int weight = -1)
{
    auto *result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setText(text);
    if (weight >= 0)
        FormStyle::setFontWeight(result, weight);
    return result;
}

QLabel *unitLabel(QWidget *parent, const char *name, const QString &text)
{
    QLabel *result = label(parent, name, text, 50);
    FormStyle::setRedText(result);
    return result;
}

QDoubleSpinBox *resultBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    QFont font = box->font();
    font.setBold(true);
    font.setWeight(75);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    // Read-only stops typing alone; setValue() from the code still works.
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(0);
    // The default range of 0 to 99.99 would clamp negative and larger results.
    box->setRange(-30000, 30000);
    return box;
}

QSpinBox *speedBox(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The default range of 0 to 99 would clamp reverse and faster speeds. Wheel speeds derived in
    // setVelocities() are clamped to this range too.
    box->setRange(-2000, 2000);
    box->setValue(0);
    return box;
}
} // namespace

AngularVelocityCalculator::AngularVelocityCalculator(QWidget *parent) : QDialog(parent)
{
    // A static local is initialised once, so the pictures are registered by the first dialog and
    // not again by later ones. It has to happen before the first picture is drawn below.
    static const bool registered = (initAgvPictures(), true);
    Q_UNUSED(registered)
    setupUi();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_selectAreaButton, &QPushButton::clicked, this,
            &AngularVelocityCalculator::selectAreaButtonPressed);
    // The signal is the single entry to the calculation: both speed boxes and setBaseLine() emit
    // it, and blocking the dialog's signals therefore switches recalculation off.
    connect(this, &AngularVelocityCalculator::parameterChanged, this,
            &AngularVelocityCalculator::calculateFromEncoders);
    connect(m_rightSpeed, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AngularVelocityCalculator::parameterChanged);
    connect(m_leftSpeed, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AngularVelocityCalculator::parameterChanged);
    // Nothing has changed a speed box yet, so the first picture and results need an explicit call.
    calculateFromEncoders();
    // The member starts as unknown, so this call passes the equality check and replaces the
    // captions given in setupUi().
    setRightEncoder(RightEncoder12);
}

void AngularVelocityCalculator::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AngularVelocityCalculator"));
    resize(513, 289);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *verticalLayout_4 = new QVBoxLayout(this);

    auto *grid = new QGridLayout();
    grid->setSpacing(5);
    int left, top, right, bottom;
    grid->getContentsMargins(&left, &top, &right, &bottom);
    grid->setContentsMargins(left, top, right, 0);
    grid->addItem(horizontalSpacer(), 1, 0);
    m_velocityLabel = label(this, "label_2", QString());
    m_velocityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_velocityLabel, 1, 1);
    m_velocityBox = resultBox(this, "Velocity");
    grid->addWidget(m_velocityBox, 1, 2);
    grid->addWidget(unitLabel(this, "label_10", QStringLiteral("[cm / sec]")), 1, 3);
    grid->addItem(horizontalSpacer(), 1, 4);
    m_selectAreaComboBox = new QComboBox(this);
    m_selectAreaComboBox->setObjectName(QStringLiteral("selectAreaComboBox"));
    m_selectAreaComboBox->setMinimumWidth(125);
    grid->addWidget(m_selectAreaComboBox, 1, 5);
    grid->addItem(horizontalSpacer(), 1, 6);
    m_angularVelocityLabel = label(this, "label_9", QString());
    m_angularVelocityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_angularVelocityLabel, 2, 1);
    m_angularVelocityBox = resultBox(this, "AngularVelocity");
    grid->addWidget(m_angularVelocityBox, 2, 2);
    grid->addWidget(unitLabel(this, "label_8", QStringLiteral("[deg / sec]")), 2, 3);
    m_selectAreaButton = new QPushButton(this);
    m_selectAreaButton->setObjectName(QStringLiteral("selectAreaButton"));
    grid->addWidget(m_selectAreaButton, 2, 5);
    verticalLayout_4->addLayout(grid);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto *verticalLayout_3 = new QVBoxLayout(frame);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    auto *wheels = new QHBoxLayout();
    wheels->setSpacing(5);
    auto *leftColumn = new QVBoxLayout();
    leftColumn->setSpacing(2);
    leftColumn->addItem(verticalSpacer());
    m_leftEncoderText = label(frame, "leftEncoderText", QStringLiteral("Left\nEncoder\nSpeed"));
    leftColumn->addWidget(m_leftEncoderText);
    m_leftSpeed = speedBox(frame, "LeftSpeed");
    leftColumn->addWidget(m_leftSpeed);
    leftColumn->addWidget(unitLabel(frame, "label_5", QStringLiteral("-2000 - 2000  [cm / sec]")));
    leftColumn->addItem(verticalSpacer());
    wheels->addLayout(leftColumn);
    m_agvIcon = label(frame, "AGVicon", QString());
    m_agvIcon->setFixedSize(125, 165);
    wheels->addWidget(m_agvIcon);
    auto *rightColumn = new QVBoxLayout();
    rightColumn->setSpacing(2);
    rightColumn->addItem(verticalSpacer());
    m_rightEncoderText = label(frame, "rightEncoderText", QStringLiteral("Right\nEncoder\nSpeed"));
    rightColumn->addWidget(m_rightEncoderText);
    m_rightSpeed = speedBox(frame, "RightSpeed");
    rightColumn->addWidget(m_rightSpeed);
    rightColumn->addWidget(unitLabel(frame, "label_6", QStringLiteral("-2000 - 2000  [cm / sec]")));
    rightColumn->addItem(verticalSpacer());
    wheels->addLayout(rightColumn);
    verticalLayout_3->addLayout(wheels);

    auto *width = new QHBoxLayout();
    width->setSpacing(2);
    width->addItem(horizontalSpacer());
    m_agvWidthLabel = label(frame, "label", QString());
    width->addWidget(m_agvWidthLabel);
    // The text matches the initial value of m_baseLine, as setBaseLine() has not run yet.
    m_baseLineLabel = label(frame, "BaseLineLabel", QStringLiteral("100"));
    m_baseLineLabel->setMinimumWidth(50);
    QFont bold = m_baseLineLabel->font();
    bold.setBold(true);
    bold.setKerning(true);
    m_baseLineLabel->setFont(bold);
    m_baseLineLabel->setFrameShape(QFrame::Box);
    m_baseLineLabel->setAlignment(Qt::AlignCenter);
    width->addWidget(m_baseLineLabel);
    width->addWidget(label(frame, "label_4", QStringLiteral("[cm]"), 50));
    width->addItem(horizontalSpacer());
    verticalLayout_3->addLayout(width);
    verticalLayout_4->addWidget(frame);
    // Fills the captions created empty above, so it has to come after the labels and the button
    // exist.
    retranslateUi();
}

void AngularVelocityCalculator::retranslateUi()
{
    setWindowTitle(tr("Angular Velocity Calculator"));
    m_velocityLabel->setText(tr("Velocity"));
    m_angularVelocityLabel->setText(tr("Angular Velocity"));
    m_selectAreaButton->setText(tr("Set"));
    m_agvWidthLabel->setText(tr("AGV Width"));
}

// Keeps the wheel speeds and recalculates the velocity pair from them for the new width. A pair
// shown by setVelocities() before this call is replaced by the recalculated one.
void AngularVelocityCalculator::setBaseLine(int width)
{
    m_baseLine = width;
    if (m_baseLineLabel)
        m_baseLineLabel->setText(QString::number(width));
    emit parameterChanged(width);
}

void AngularVelocityCalculator::setRightEncoder(RightEncoder encoder)
{
    if (encoder == m_rightEncoder)
        return;
    m_rightEncoder = encoder;
    updateEncoderTexts();
}

// Refills the picker even when the count is unchanged, which puts the choice back to the first
// area.
void AngularVelocityCalculator::setAreaCount(int count)
{
    m_areaCount = count;
    updateAreaItems();
}

void AngularVelocityCalculator::setVelocities(int velocity, int angularVelocity)
{
    // The speed boxes still emit, but their signals end in the dialog's own parameterChanged(),
    // which is blocked here. Otherwise the first setValue() below would recalculate from one new
    // and one old wheel speed and overwrite the pair.
    const bool wasBlocked = blockSignals(true);
    m_velocity = velocity;
    m_angularVelocity = angularVelocity;
    m_velocityBox->setValue(velocity);
    m_angularVelocityBox->setValue(angularVelocity);
    const double right = velocity - (double(m_baseLine) * angularVelocity * Pi / 360.0);
    m_rightSpeed->setValue(roundAwayFromZero(right));
    // The unrounded right speed is used, so the mean of both sides is exactly the velocity before
    // rounding: 200 - 91.28 = 108.72, shown as 109.
    m_leftSpeed->setValue(roundAwayFromZero(2.0 * velocity - right));
    updateAgvIcon();
    // Restores the earlier state instead of unblocking, so a caller that had blocked the dialog
    // keeps it blocked.
    blockSignals(wasBlocked);
}

// Either pointer may be null when the caller needs just one value.
void AngularVelocityCalculator::velocities(int *velocity, int *angularVelocity) const
{
    if (velocity)
        *velocity = m_velocity;
    if (angularVelocity)
        *angularVelocity = m_angularVelocity;
}

// Any real fraction moves the value to the next whole number away from zero: 91.28 gives 92,
// -91.28 gives -92, and 92.0 stays 92. A fraction no larger than the double epsilon counts as
// none.
int AngularVelocityCalculator::roundAwayFromZero(double value)
{
    const double fraction = std::fabs(value) - std::trunc(std::fabs(value));
    if (fraction > 2.220446049250313e-16)
        return int(std::trunc(value >= 0 ? value + 1 : value - 1));
    return int(std::trunc(value));
}

QPixmap AngularVelocityCalculator::directionPixmap(int left, int right)
{
    if (left == 0 && right == 0)
        return QPixmap();
    // Turning on the spot; a speed of 0 counts as forward.
    if (left >= 0 && right < 0)
        return QPixmap(QStringLiteral(":/agv/right"));
    if (left < 0 && right >= 0)
        return QPixmap(QStringLiteral(":/agv/left"));
    // From here on both speeds are on the same side, either not negative or both negative, so the
    // sign of one of them tells forward from backward.
    if (std::abs(left) == std::abs(right))
        return QPixmap(left >= 0 ? QStringLiteral(":/agv/forward")
                                 : QStringLiteral(":/agv/backward"));
    // The faster left side bends the path to the right: 50 and 30 give forward_right, -50 and -30
    // give backward_right.
    if (std::abs(left) > std::abs(right))
        return QPixmap(left >= 0 ? QStringLiteral(":/agv/forward_right")
                                 : QStringLiteral(":/agv/backward_right"));
    return QPixmap(right >= 0 ? QStringLiteral(":/agv/forward_left")
                              : QStringLiteral(":/agv/backward_left"));
}

// The index is zero-based, so "Area 1" is sent as 0; an empty picker sends -1.
void AngularVelocityCalculator::selectAreaButtonPressed(bool)
{
    emit setSelectArea(m_velocity, m_angularVelocity,
                       m_selectAreaComboBox ? m_selectAreaComboBox->currentIndex() : -1);
}

void AngularVelocityCalculator::calculateFromEncoders()
{
    const int left = m_leftSpeed->value();
    const int right = m_rightSpeed->value();
    m_velocity = int(std::trunc((left + right) * 0.5));
    // A vehicle without width has no angular velocity to speak of (and no division by zero).
    m_angularVelocity
        = m_baseLine > 0 ? int(std::trunc(((left - right) * 180.0) / (m_baseLine * Pi))) : 0;
    updateAgvIcon();
    m_velocityBox->setValue(m_velocity);
    m_angularVelocityBox->setValue(m_angularVelocity);
    emit updateVelocity();
}

void AngularVelocityCalculator::updateAgvIcon()
{
    // Starts from a fresh transparent canvas at each call, so no earlier arrow remains under the
    // new one.
    QPixmap icon(IconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const QRect frame(QPoint(0, 0), IconSize);
    painter.drawPixmap(frame, QPixmap(QStringLiteral(":/agv/AGV")), frame);
    const QPixmap arrow = directionPixmap(m_leftSpeed->value(), m_rightSpeed->value());
    if (!arrow.isNull())
        painter.drawPixmap(IconSize.width() / 2 - arrow.width() / 2,
                           IconSize.height() / 2 - arrow.height() / 2, arrow);
    // Painting has to end before the label copies the pixmap.
    painter.end();
    m_agvIcon->setPixmap(icon);
}

// The left side carries the pair that the right one does not. An unknown encoder leaves both
// captions alone.
void AngularVelocityCalculator::updateEncoderTexts()
{
    const QString pair12 = tr("Encoder 1, 2 Velocity");
    const QString pair34 = tr("Encoder 3, 4 Velocity");
    if (m_rightEncoder == RightEncoder12) {
        m_rightEncoderText->setText(pair12);
        m_leftEncoderText->setText(pair34);
    } else if (m_rightEncoder == RightEncoder34) {
        m_rightEncoderText->setText(pair34);
        m_leftEncoderText->setText(pair12);
    }
}

void AngularVelocityCalculator::updateAreaItems()
{
    // Clearing drops the choice, and the first item added becomes current again. With a count of 0
    // the picker stays empty.
    m_selectAreaComboBox->clear();
    for (int area = 1; area <= m_areaCount; ++area)
        m_selectAreaComboBox->addItem(tr("Area %0").arg(area, 0, 10));
}

void AngularVelocityCalculator::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // These texts depend on the encoder choice and the area count, so retranslateUi() does not
        // cover them.
        updateEncoderTexts();
        updateAreaItems();
        m_baseLineLabel->setText(QString::number(m_baseLine));
    }
}
