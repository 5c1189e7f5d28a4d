/*
 * Shows the sensor's live state as a strip of lamps, read-outs and an error text. The constructor
 * builds the form, loads the base lamp pictures and then calls clear() for the idle state; after
 * that the setters change one part each. Lamps are drawn by showLamp, which paints a caption onto
 * a base picture and keeps the result for reuse. Several setters share a label or a box, so the
 * last call decides what is seen. setWidgetModel stores two permissions that later calls to
 * setAngularVelocity and showPatternNumber consult.
 */
#include "monitor/inputoutputwidget.h"

#include "widgets/monitorresources.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Sizes in pixels. Lamp pictures and their labels both use IoLampSize, so a picture fits its label
// without being cut.
const int IoLampSize = 50;
const int IoContaminationSize = 98;

QLabel *ioTitleLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background-color: rgb(220, 220, 220);"));
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *ioValueLabel(QWidget *parent, const char *name, int pointSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Handing the widget to the layout's constructor installs the layout on it, so the widget must not
// have one yet.
QVBoxLayout *ioColumnLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);
    return layout;
}

QHBoxLayout *ioRowLayout(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    return layout;
}

// Caption of each auxiliary lamp kind.
const char *const IoStatusCaptions[] = { "Muting\n1", "Muting\n2", "Reset\n1",
                                         "Reset\n2",  "Clean!",    "Lockout" };
} // namespace

// The order matters: the resources must be registered before pictures are loaded from them, the
// labels must exist before they are sized, and the base pictures must be ready before clear()
// paints the grey lamps.
InputOutputWidget::InputOutputWidget(QWidget *parent) : QWidget(parent)
{
    initMonitorResources();
    buildForm();
    // showLamp picks from m_base by the LampColour value, so the order of these paths must follow
    // that enum.
    const char *const paths[] = { ":/InputOutputWidget/red", ":/InputOutputWidget/green",
                                  ":/InputOutputWidget/gray" };
    for (int i = 0; i < 3; ++i)
        m_base[i] = QPixmap(QLatin1String(paths[i]))
                            .scaled(IoLampSize, IoLampSize, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation);
    for (QLabel *label : m_output)
        label->setFixedSize(IoLampSize, IoLampSize);
    for (QLabel *label : m_auxLamp) {
        label->setFixedSize(IoLampSize, IoLampSize);
        label->hide();
    }
    clear();
    m_errorMessage->setWordWrap(true);
}

// Parts are added in the order they stand in the row. retranslateForm comes last because it fills
// the titles that addReadout and buildErrorMessage have gathered in m_titles; until then the title
// labels are empty.
void InputOutputWidget::buildForm()
{
    setObjectName(QStringLiteral("InputOutputWidget"));
    setWindowTitle(QStringLiteral("IOControl"));
    resize(1102, 75);
    setMinimumHeight(75);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    row->addWidget(buildOutputLamps());
    m_areaNumberWidget = new QWidget(this);
    m_areaNumberWidget->setObjectName(QStringLiteral("areaNumberWidget"));
    m_areaNumberWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_areaNumber = addReadout(m_areaNumberWidget, "areaNumberTitle", QT_TR_NOOP("Area number"),
                              "areaNumber", 12);
    row->addWidget(m_areaNumberWidget);
    row->addWidget(buildSpeedGroup());
    auto *pattern = new QGroupBox(this);
    pattern->setObjectName(QStringLiteral("patternGroupBox"));
    m_patternGroupBox = pattern;
    m_patternNumber = addReadout(pattern, "patternNumberTitle", QT_TR_NOOP("Pattern number"),
                                 "patternNumber", 13);
    row->addWidget(pattern);
    row->addWidget(buildAuxLamps());
    m_errorNumberWidget = new QWidget(this);
    m_errorNumberWidget->setObjectName(QStringLiteral("errorNumberWidget"));
    m_errorNumber = addReadout(m_errorNumberWidget, "errorNumberTitle", QT_TR_NOOP("Error number"),
                               "errorNumber", 13);
    row->addWidget(m_errorNumberWidget);
    row->addWidget(buildErrorMessage());
    retranslateForm();
}

// Puts a title above a value label in box and returns the value label. The title is recorded
// untranslated, so that retranslateForm can look it up again after each change of language;
// callers mark it with QT_TR_NOOP for extraction.
QLabel *InputOutputWidget::addReadout(QWidget *box, const char *titleName, const char *title,
                                      const char *valueName, int pointSize)
{
    auto *column = ioColumnLayout(box);
    QLabel *titleLabel = ioTitleLabel(box, titleName);
    m_titles.append({ titleLabel, title });
    column->addWidget(titleLabel);
    QLabel *value = ioValueLabel(box, valueName, pointSize);
    column->addWidget(value);
    return value;
}

QWidget *InputOutputWidget::buildOutputLamps()
{
    auto *outputs = new QGroupBox(this);
    outputs->setObjectName(QStringLiteral("outputGroupBox"));
    m_outputGroupBox = outputs;
    auto *outputRow = ioRowLayout(outputs);
    const char *const outputNames[] = { "output2", "output1", "output0" };
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(outputs);
        label->setObjectName(QLatin1String(outputNames[i]));
        label->setAlignment(Qt::AlignCenter);
        outputRow->addWidget(label);
        // The lamps are added in reverse, so m_output[0] is the last one in the row while its
        // index still matches its object name.
        m_output[2 - i] = label;
    }
    return outputs;
}

QWidget *InputOutputWidget::buildSpeedGroup()
{
    auto *speed = new QGroupBox(this);
    speed->setObjectName(QStringLiteral("speedGroupBox"));
    m_speedGroupBox = speed;
    auto *speedColumn = ioColumnLayout(speed);
    auto *velocityWidget = new QWidget(speed);
    velocityWidget->setObjectName(QStringLiteral("currentVelocityWidget"));
    m_velocity = addReadout(velocityWidget, "currentVelocityTitle", QT_TR_NOOP("Velocity"),
                            "velocity", 12);
    speedColumn->addWidget(velocityWidget);
    // The angular velocity has a widget of its own so that it can be hidden while the velocity
    // stays; hiding the group box hides both.
    m_angleVelocityWidget = new QWidget(speed);
    m_angleVelocityWidget->setObjectName(QStringLiteral("angleVelocityWidget"));
    m_angleVelocity = addReadout(m_angleVelocityWidget, "currentAngleVelocityTitle",
                                 QT_TR_NOOP("Angular velocity"), "angleVelocity", 12);
    speedColumn->addWidget(m_angleVelocityWidget);
    return speed;
}

QWidget *InputOutputWidget::buildAuxLamps()
{
    auto *aux = new QGroupBox(this);
    aux->setObjectName(QStringLiteral("auxGroupBox"));
    aux->setMinimumWidth(200);
    m_auxGroupBox = aux;
    auto *auxRow = ioRowLayout(aux);
    // The position here becomes the index in m_auxLamp, which setStatusLamp uses by number: 0
    // lockout, 1 and 2 the shared muting and reset lamps, 3 clean. Reordering the table means
    // changing that switch too.
    const char *const frames[][2] = { { "lockoutFrame", "lockoutOutput" },
                                      { "mutReset1Frame", "mutResetOutput1" },
                                      { "mutReset0Frame", "mutResetOutput0" },
                                      { "cleanFrame", "cleanOutput" } };
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QFrame(aux);
        frame->setObjectName(QLatin1String(frames[i][0]));
        // Only the label inside is shown or hidden. The frame keeps its minimum width, so the
        // other lamps hold their places when one goes out.
        frame->setMinimumWidth(50);
        auto *frameLayout = new QHBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(frame);
        label->setObjectName(QLatin1String(frames[i][1]));
        label->setAlignment(Qt::AlignCenter);
        frameLayout->addWidget(label);
        auxRow->addWidget(frame);
        m_auxLamp[i] = label;
    }
    return aux;
}

QWidget *InputOutputWidget::buildErrorMessage()
{
    auto *message = new QGroupBox(this);
    message->setObjectName(QStringLiteral("errMessageGroupBox"));
    message->setMinimumWidth(200);
    m_errMessageGroupBox = message;
    auto *messageColumn = ioColumnLayout(message);
    // Unlike the other titles this one is kept in a member, because setErrorDetail and
    // setDetailMessage replace its text.
    m_errorMessageTitle = ioTitleLabel(message, "errorMessageTitle");
    m_titles.append({ m_errorMessageTitle, QT_TR_NOOP("Error detail") });
    messageColumn->addWidget(m_errorMessageTitle);
    m_errorMessage = new QLabel(message);
    m_errorMessage->setObjectName(QStringLiteral("errorMessage"));
    messageColumn->addWidget(m_errorMessage, 1);
    return message;
}

void InputOutputWidget::retranslateForm()
{
    for (const auto &title : qAsConst(m_titles))
        title.first->setText(tr(title.second));
}

void InputOutputWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        // Read-outs and lamps blank until their next update, as a rebuilt form would.
        for (QLabel *label : { m_areaNumber, m_velocity, m_angleVelocity, m_patternNumber,
                               m_errorNumber, m_errorMessage })
            label->setText(QString());
        // Setting a text drops the label's pixmap, so the next showLamp finds a different cache
        // key and puts the picture back even if the lamp's state has not changed.
        for (QLabel *label : m_output)
            label->setText(QString());
        for (QLabel *label : m_auxLamp)
            label->setText(QString());
    }
    QWidget::changeEvent(event);
}

// Pictures are cached under colour and caption joined by a bar, so the two captions a lamp may
// alternate between are painted once each. The caption goes onto a copy, leaving the base picture
// clean for other captions of that colour.
void InputOutputWidget::showLamp(QLabel *lamp, LampColour colour, const QString &caption)
{
    const QString key = QString::number(colour) + QLatin1Char('|') + caption;
    auto found = m_painted.constFind(key);
    if (found == m_painted.constEnd()) {
        QPixmap picture = m_base[colour].copy();
        // A base picture that failed to load is null and cannot be painted on; it is cached as it
        // is.
        if (!picture.isNull()) {
            QPainter painter(&picture);
            QFont font(QStringLiteral("Arial"), 9);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // The black text, shifted by two pixels, is the shadow of the white one and must be
            // drawn first.
            painter.drawText(picture.rect().translated(2, 2), Qt::AlignCenter, caption);
            painter.setPen(Qt::white);
            painter.drawText(picture.rect(), Qt::AlignCenter, caption);
        }
        found = m_painted.insert(key, picture);
    }
    // Painted once per (picture, caption); an unchanged lamp is not handed over again.
    if (lamp->pixmap(Qt::ReturnByValue).cacheKey() == found->cacheKey())
        return;
    lamp->setPixmap(*found);
    // The caption also names the lamp for accessibility (and for checks of what it shows).
    lamp->setAccessibleName(caption);
    lamp->setProperty("lampColour", int(colour));
}

// Zero is a valid number and is shown; a negative one hides the read-out.
void InputOutputWidget::setAreaNumber(int number)
{
    m_areaNumberWidget->setVisible(number >= 0);
    m_areaNumber->setText(number >= 0 ? QString::number(number) : QStringLiteral("--"));
}

// A negative code hides the read-out and leaves its text alone. Codes up to 64 show as dashes,
// higher ones in upper-case hexadecimal: 177 reads B1.
void InputOutputWidget::setErrorNumber(int code)
{
    m_errorNumberWidget->setVisible(code >= 0);
    if (code < 0)
        return;
    m_errorNumber->setText(code > 64 ? QString::number(code, 16).toUpper()
                                     : QStringLiteral("--"));
}

// An empty text hides the box and also clears the message. The title is set on each showing
// because setDetailMessage may have left its own there.
void InputOutputWidget::setErrorDetail(const QString &text)
{
    if (text.isEmpty()) {
        m_errMessageGroupBox->hide();
    } else {
        m_errorMessageTitle->setText(tr("Error details"));
        m_errMessageGroupBox->show();
    }
    if (m_errorMessage->text() != text)
        m_errorMessage->setText(text);
}

// Uses the same box as setErrorDetail, but an empty text leaves the current message standing
// instead of hiding it.
void InputOutputWidget::setDetailMessage(const QString &text)
{
    if (text.isEmpty())
        return;
    m_errorMessageTitle->setText(tr("Details"));
    m_errMessageGroupBox->show();
    m_errorMessage->setText(text);
}

void InputOutputWidget::setVelocity(int value, bool visible)
{
    m_speedGroupBox->setVisible(visible);
    if (visible)
        m_velocity->setText(QString::number(value) + QLatin1Char(' ') + tr("[cm/sec]"));
}

// The text is updated even while hidden. To be seen, the value needs the caller's visible, the
// permission from setWidgetModel and a shown speed group, which setVelocity and
// encoderInputEnabled control.
void InputOutputWidget::setAngularVelocity(int value, bool visible)
{
    m_angleVelocityWidget->setVisible(visible && m_isEncoderAngleVelocitySpeedVisibleEnable);
    m_angleVelocity->setText(QString::number(value) + QLatin1Char(' ') + tr("[deg/sec]"));
}

// Patterns are counted from 0 and shown from 1, so pattern 0 reads 1.
void InputOutputWidget::showPatternNumber(int pattern, bool visible)
{
    m_patternGroupBox->setVisible(visible && m_isEncoderPatternNumberVisibleEnable);
    m_patternNumber->setText(QString::number(pattern + 1));
}

// Index 0 is the OSSD 1/2 lamp and 1 the OSSD 3/4 lamp; other indexes are ignored. The second lamp
// is the same label that setWarningLamp(0) uses for WARN 1.
void InputOutputWidget::setOssdLamp(int index, bool active)
{
    if (index != 0 && index != 1)
        return;
    showLamp(m_output[index], active ? RedLamp : GreenLamp,
             index == 0 ? QStringLiteral("OSSD\n1/2") : QStringLiteral("OSSD\n3/4"));
}

void InputOutputWidget::setWarningLamp(int index, bool active)
{
    if (index != 0 && index != 1)
        return;
    // Warnings sit one place further than their index: warning 0 uses m_output[1] and warning 1
    // uses m_output[2], leaving m_output[0] to OSSD 1/2.
    showLamp(m_output[index + 1], active ? RedLamp : GreenLamp,
             index == 0 ? QStringLiteral("WARN\n1") : QStringLiteral("WARN\n2"));
}

// Muting and reset of the same number share one lamp, so the later call sets both caption and
// visibility: Reset1Lamp with false also puts out a lit Muting1Lamp. A kind without a lamp of its
// own applies visible to all four and leaves their pictures as they are.
void InputOutputWidget::setStatusLamp(StatusLampType kind, bool visible)
{
    QLabel *target = nullptr;
    switch (kind) {
    case Muting1Lamp:
    case Reset1Lamp:
        target = m_auxLamp[2];
        break;
    case Muting2Lamp:
    case Reset2Lamp:
        target = m_auxLamp[1];
        break;
    case CleanLamp:
        target = m_auxLamp[3];
        break;
    case LockoutLamp:
        target = m_auxLamp[0];
        break;
    }
    if (!target) {
        for (QLabel *label : m_auxLamp)
            label->setVisible(visible);
        return;
    }
    // The captions are indexed by kind, so their order must follow StatusLampType.
    showLamp(target, RedLamp, QLatin1String(IoStatusCaptions[kind]));
    target->setVisible(visible);
}

// Absent keys count as false. The lamp groups change at once, but the two permissions are only
// stored and show their effect at the next setAngularVelocity or showPatternNumber.
void InputOutputWidget::setWidgetModel(const QJsonObject &model)
{
    const bool lampsVisible = model.value(QStringLiteral("isVisible")).toBool(false);
    m_outputGroupBox->setVisible(lampsVisible);
    m_auxGroupBox->setVisible(lampsVisible);
    m_isEncoderAngleVelocitySpeedVisibleEnable =
            model.value(QStringLiteral("isEncoderAngleVelocitySpeedVisibleEnable")).toBool(false);
    m_isEncoderPatternNumberVisibleEnable =
            model.value(QStringLiteral("m_isEncoderPatternNumberVisibleEnable")).toBool(false);
}

// Returns the read-outs and lamps to idle, but leaves the permissions and the lamp groups'
// visibility from setWidgetModel untouched.
void InputOutputWidget::clear()
{
    setAreaNumber(0);
    m_errorNumberWidget->hide();
    m_errMessageGroupBox->hide();
    m_errorMessage->setText(QString());
    m_speedGroupBox->hide();
    m_angleVelocityWidget->hide();
    m_angleVelocity->setText(QStringLiteral("0 ") + tr("[deg/sec]"));
    m_patternGroupBox->hide();
    m_patternNumber->setText(QStringLiteral("1"));
    // dualProtectionEnabled may have hidden this lamp; after a clear it has to be called again if
    // the lamp should stay hidden.
    m_output[2]->show();
    showLamp(m_output[0], GrayLamp, QStringLiteral("OSSD\n1/2"));
    showLamp(m_output[1], GrayLamp, QStringLiteral("WARN\n1"));
    showLamp(m_output[2], GrayLamp, QStringLiteral("WARN\n2"));
    for (QLabel *label : m_auxLamp)
        label->hide();
}

void InputOutputWidget::encoderInputEnabled(bool value)
{
    m_speedGroupBox->setVisible(value);
}

void InputOutputWidget::dualProtectionEnabled(bool value)
{
    m_output[2]->setVisible(!value);
}

// Registers the resources itself, so it does not rely on a widget having been built. Codes 177 to
// 192 are two runs of eight over the same segments: 180 and 188 both give index 3, contami100.
// Code 193 gives the picture for all segments, and any other code a null pixmap.
QPixmap InputOutputWidget::contaminationPicture(int errorCode)
{
    initMonitorResources();
    static const char *const segments[] = { "contami0",   "contami30",  "contami65",
                                            "contami100", "contami135", "contami170",
                                            "contami205", "contami240" };
    QString name;
    if (errorCode >= 177 && errorCode <= 192)
        name = QLatin1String(segments[(errorCode - 177) % 8]);
    else if (errorCode == 193)
        name = QStringLiteral("contami_all");
    else
        return QPixmap();
    return QPixmap(QStringLiteral(":/InputOutputWidget/") + name)
            .scaled(IoContaminationSize, IoContaminationSize, Qt::KeepAspectRatio,
                    Qt::SmoothTransformation);
}
