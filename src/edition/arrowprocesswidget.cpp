/*
 * Runs the row of step buttons that leads through a configuration, with one step checked at a
 * time. A button's toggled signal enters a rule slot, which first enables or disables other steps
 * and then emits the widget's own signal. The setters reach the same rules by changing the check
 * state, unless signals are blocked. The labels of the first and last step depend on whether a
 * sensor is connected, and two flags set from outside choose the file wording and the shortened
 * set of steps.
 */
#include "arrowprocesswidget.h"
#include "ui_arrowprocesswidget.h"

#include "platform/resourceicon.h"
#include "protocol/ksensor.h"

#include <QButtonGroup>
#include <QEvent>
#include <QJsonObject>
#include <QJsonValue>

namespace {
const char *const FunctionUnmarked = "QPushButton{background-color: none;}";
const char *const FunctionMarked = "QPushButton{background-color: yellow;}";

// Checks a step, with its own signals held back when asked.
void checkArrowStep(QAbstractButton *button, bool checked, bool blockSignals)
{
    // Blocking keeps the rule slot and the outward signal of this button from running, so no other
    // step is enabled or disabled by it. The step that the exclusive group unchecks in turn is not
    // blocked and still reports toggled(false).
    const bool wasBlocked = blockSignals ? button->blockSignals(true) : button->signalsBlocked();
    // Passing false for the step now checked has no effect, because an exclusive group keeps one
    // button checked.
    button->setChecked(checked);
    // Puts back the earlier state instead of plain false, so a block set by someone else survives.
    if (blockSignals)
        button->blockSignals(wasBlocked);
}
} // namespace

ArrowProcessWidget::ArrowProcessWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::ArrowProcessWidget)
{
    ui->setupUi(this);
    // One picture for every arrow, read as the PNG it is (see resourcePixmap).
    const QPixmap arrow = resourcePixmap(QStringLiteral(":/icons/right"));
    for (QLabel *label : { ui->readToLabel, ui->generalToLabel, ui->functionToLabel,
                           ui->areaToLabel, ui->detailedToLabel, ui->confirmToLabel })
        label->setPixmap(arrow);
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (QPushButton *button :
         { ui->readFromSensorButton, ui->generalButton, ui->functionButton, ui->editionButton,
           ui->detailedButton, ui->confirmButton, ui->transmitButton })
        m_buttonGroup->addButton(button);

    // This step reports clicks, not toggles, so choosing it again while it is checked repeats the
    // request.
    connect(ui->readFromSensorButton, &QPushButton::clicked, this,
            &ArrowProcessWidget::readFromSensorClicked);
    connect(ui->generalButton, &QPushButton::toggled, this, &ArrowProcessWidget::generalRule);
    connect(ui->functionButton, &QPushButton::toggled, this, &ArrowProcessWidget::functionRule);
    connect(ui->editionButton, &QPushButton::toggled, this, &ArrowProcessWidget::areaRule);
    connect(ui->detailedButton, &QPushButton::toggled, this, &ArrowProcessWidget::detailedRule);
    connect(ui->confirmButton, &QPushButton::toggled, this, &ArrowProcessWidget::switchToConfirm);
    connect(ui->transmitButton, &QPushButton::toggled, this, &ArrowProcessWidget::transmitRule);

    // Comes after the connections, so that the change can run generalRule and disable the later
    // steps.
    ui->generalButton->setChecked(true);
    ui->transmitButton->setEnabled(false);
}

ArrowProcessWidget::~ArrowProcessWidget()
{
    delete ui;
}

void ArrowProcessWidget::setSensor(KSensor *sensor)
{
    m_sensor = sensor;
}

void ArrowProcessWidget::setReadFromSensorEnabled(bool enabled)
{
    ui->readFromSensorButton->setEnabled(enabled);
}

void ArrowProcessWidget::setAreaEnabled(bool enabled)
{
    ui->editionButton->setEnabled(enabled);
}

void ArrowProcessWidget::setDetailedEnabled(bool enabled)
{
    ui->detailedButton->setEnabled(enabled);
}

void ArrowProcessWidget::setConfirmEnabled(bool enabled)
{
    ui->confirmButton->setEnabled(enabled);
    // Remembers the caller's decision for detailedRule. The rule slots switch the button directly
    // and leave this flag as it was.
    m_isConfirmDisabled = !enabled;
}

void ArrowProcessWidget::setTransmitEnabled(bool enabled)
{
    // The only way to enable this step: everything else in the class that touches it switches it
    // off, so the owner must call this once transmission may begin.
    ui->transmitButton->setEnabled(enabled);
}

void ArrowProcessWidget::setGeneralChecked(bool checked, bool blockSignals)
{
    checkArrowStep(ui->generalButton, checked, blockSignals);
}

void ArrowProcessWidget::setFunctionChecked(bool checked, bool blockSignals)
{
    checkArrowStep(ui->functionButton, checked, blockSignals);
}

void ArrowProcessWidget::setAreaChecked(bool checked, bool blockSignals)
{
    checkArrowStep(ui->editionButton, checked, blockSignals);
}

void ArrowProcessWidget::setConfirmChecked(bool checked, bool blockSignals)
{
    checkArrowStep(ui->confirmButton, checked, blockSignals);
}

bool ArrowProcessWidget::isGeneralChecked() const
{
    return ui->generalButton->isChecked();
}

bool ArrowProcessWidget::isFunctionChecked() const
{
    return ui->functionButton->isChecked();
}

bool ArrowProcessWidget::isAreaChecked() const
{
    return ui->editionButton->isChecked();
}

bool ArrowProcessWidget::isConfirmChecked() const
{
    return ui->confirmButton->isChecked();
}

bool ArrowProcessWidget::isTransmitChecked() const
{
    return ui->transmitButton->isChecked();
}

void ArrowProcessWidget::setSensorTexts()
{
    ui->readFromSensorButton->setText(tr("Read from sensor"));
    ui->transmitButton->setText(tr("Transmit to sensor"));
}

void ArrowProcessWidget::setFileTexts()
{
    // The flag matters only for the file wording; with a sensor connected applyLinkTexts does not
    // come here.
    if (m_isFoeTextFlag) {
        ui->readFromSensorButton->setText(tr("Load from FoE file"));
        ui->transmitButton->setText(tr("Save to FoE file"));
    } else {
        ui->readFromSensorButton->setText(tr("Load from SD card"));
        ui->transmitButton->setText(tr("Save to SD card"));
    }
}

void ArrowProcessWidget::updateAreaText()
{
    ui->editionButton->setText(m_isUseFunctionSettingWindow ? tr("Setting") : tr("Area"));
}

void ArrowProcessWidget::resetSteps()
{
    setEnabled(true);
    ui->detailedButton->setEnabled(false);
    ui->transmitButton->setEnabled(false);
    ui->editionButton->setEnabled(m_isUseFunctionSettingWindow);
    // Goes through the setter so that the flag follows too. With the general and function steps in
    // use it ends up disabled, and checking the detailed step then leaves confirm off until
    // setConfirmEnabled(true) is called.
    setConfirmEnabled(m_isUseFunctionSettingWindow);
}

void ArrowProcessWidget::applyArrowProcessModel(const QJsonObject &model)
{
    // A missing key or a value that is not a boolean reads as false and gives the SD card wording.
    m_isFoeTextFlag = model.value(QStringLiteral("isFoeTextFlag")).toBool(false);
    applyLinkTexts();
}

// Hides the general and function steps with their arrows, or shows them again; the detailed step
// is hidden either way. Which steps are enabled does not change here, that is left to resetSteps.
void ArrowProcessWidget::setUseFunctionSettingWindow(const bool &use)
{
    m_isUseFunctionSettingWindow = use;
    setGeneralVisible(!use);
    setFunctionVisible(!use);
    setDetailedVisible(false);
    updateAreaText();
}

void ArrowProcessWidget::switchToConfirm(bool toggled)
{
    emit confirmToggled(toggled);
}

void ArrowProcessWidget::setFunctionDirty(bool dirty)
{
    // An open function step is not marked, and functionRule removes the mark when the step is
    // checked. Leaving the step does not bring it back; the owner has to report the change again.
    const bool marked = dirty && !ui->functionButton->isChecked();
    ui->functionButton->setStyleSheet(QLatin1String(marked ? FunctionMarked : FunctionUnmarked));
}

void ArrowProcessWidget::setGeneralVisible(bool isVisible)
{
    ui->generalButton->setVisible(isVisible);
    ui->generalToLabel->setVisible(isVisible);
}

void ArrowProcessWidget::setFunctionVisible(bool isVisible)
{
    ui->functionButton->setVisible(isVisible);
    ui->functionToLabel->setVisible(isVisible);
}

void ArrowProcessWidget::setDetailedVisible(bool isVisible)
{
    ui->detailedButton->setVisible(isVisible);
    ui->detailedToLabel->setVisible(isVisible);
}

void ArrowProcessWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This rewrites the texts from the form, so the ones chosen at run time must be set again
    // afterwards.
    ui->retranslateUi(this);
    applyLinkTexts();
    updateAreaText();
}

void ArrowProcessWidget::generalRule(bool toggled)
{
    // Going back to the first step closes area, detailed, confirm and transmit; the function step
    // stays as it is. Unchecking changes no button and is only passed on.
    if (toggled) {
        ui->editionButton->setEnabled(false);
        ui->detailedButton->setEnabled(false);
        ui->confirmButton->setEnabled(false);
        ui->transmitButton->setEnabled(false);
    }
    // Emitted after the buttons are set, so a receiver that enables a step here has the last word.
    emit generalToggled(toggled);
}

void ArrowProcessWidget::functionRule(bool toggled)
{
    if (toggled) {
        ui->functionButton->setStyleSheet(QLatin1String(FunctionUnmarked));
        // Editing the functions again withdraws transmission, while area and confirm keep their
        // state.
        ui->transmitButton->setEnabled(false);
    }
    emit functionToggled(toggled);
}

void ArrowProcessWidget::areaRule(bool toggled)
{
    if (toggled) {
        // Opens confirm whatever setConfirmEnabled last said, unlike the detailed step.
        ui->confirmButton->setEnabled(true);
        ui->transmitButton->setEnabled(false);
    }
    emit editionToggled(toggled);
}

void ArrowProcessWidget::detailedRule(bool toggled)
{
    // With confirm held disabled by the owner, neither confirm nor transmit changes.
    if (toggled && !m_isConfirmDisabled) {
        ui->confirmButton->setEnabled(true);
        ui->transmitButton->setEnabled(false);
    }
    emit detailedToggled(toggled);
}

void ArrowProcessWidget::transmitRule(bool toggled)
{
    emit transmitToggled(toggled);
}

bool ArrowProcessWidget::sensorConnected() const
{
    // Without a sensor this is false, which selects the file texts.
    return m_sensor && m_sensor->isConnected();
}

// Reads the connection at the moment of the call. Neither setSensor nor a later connect or
// disconnect refreshes the labels, so the owner must apply the model or set the texts after such a
// change.
void ArrowProcessWidget::applyLinkTexts()
{
    if (sensorConnected())
        setSensorTexts();
    else
        setFileTexts();
}
