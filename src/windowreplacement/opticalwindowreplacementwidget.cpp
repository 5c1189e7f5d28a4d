/*
 * Runs the calibration that follows the replacement of an optical window, and links the main state
 * machine, the product command and the sensor. The machine's requests go to the product command
 * chosen for the connected product; the sensor's replies come back to the machine, some directly
 * and some through this dialog. Two kinds of helper machine, for reboots and for averaging
 * measurements, run on the main machine's request and report back to it. attachSensor must come
 * before a start. Success and failure both pass through endRun, which stops the machines and
 * releases the sensor before the dialog hides.
 */
#include "opticalwindowreplacementwidget.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"
#include "owr_machine.h"
#include "owr_rebootmachine.h"
#include "owr_rtvprodutcommand.h"
#include "owr_rtvqprodutcommand.h"
#include "owr_vnqprodutcommand.h"
#include "owr_withoutrebootmachine.h"

#include "link/sharpprotocol.h"
#include "platform/iprompter.h"
#include "platform/prompts.h"
#include "platform/userinifile.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/singlecommandmachine.h"
#include "settings/masterslavesetting.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
Q_LOGGING_CATEGORY(windowReplacementLog, "varolan.windowreplacement")
} // namespace

OpticalWindowReplacementWidget::OpticalWindowReplacementWidget(QWidget *parent)
    : QDialog(parent),
      m_machine(new OWR_Machine(this)),
      m_folderSettingKey(QStringLiteral("OpticalWindowReplacementLogSaveFolderPath")),
      m_contamiDataMachine(new OWR_ContamiDataMachine(this))
{
    // Must come first: the texts, the range and the connections below all use the widgets it
    // creates.
    buildForm();
    retranslateUi();
    // Removing the close button doesn't stop Escape or a close request from the system, so reject
    // and closeEvent refuse those during a run.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    m_rate->setRange(0, 100);

    // One command object per product type, all made here and owned by the dialog; only the chosen
    // one is connected to the machine.
    m_productCommands.insert(OWR_AdjustParameters::VN, new OWR_VNProdutCommand(this));
    m_productCommands.insert(OWR_AdjustParameters::VNQ, new OWR_VNQProdutCommand(this));
    m_productCommands.insert(OWR_AdjustParameters::RTV, new OWR_RTVProdutCommand(this));
    m_productCommands.insert(OWR_AdjustParameters::RTVQ, new OWR_RTVQProdutCommand(this));
    // The product type is known only after the sensor's information has been read, and that
    // request itself goes through a product command. One is therefore connected from the start,
    // and selectProdutCommand replaces it when the answer arrives.
    m_productCommand = m_productCommands.first();
    connectProductCommand();

    using W = OpticalWindowReplacementWidget;
    using M = OWR_Machine;
    connect(m_folderSelect, &QToolButton::clicked, this, &W::onSelectFolderClicked);
    connect(m_start, &QPushButton::clicked, this, &W::onStartClicked);
    // Quitting just hides the dialog; hideEvent then releases the sensor.
    connect(m_quit, &QToolButton::clicked, this, &QDialog::hide);
    connect(m_machine, &OWR_AbstractMachine::successSignal, this, &W::onMachineSucceeded);
    connect(m_machine, &M::failureSignal, this, &W::onMachineFailed);
    connect(m_machine, &M::stateUpdate, this, &W::onStateUpdate);

    // These connections stay for the dialog's lifetime, whichever sensor or product command is in
    // use. Replies that need handling here first reach the machine through these signals.
    connect(this, &W::getInfoDataSignal, m_machine, &M::receiveInformation);
    connect(this, &W::getInfoErrorSignal, m_machine, &M::receiveErrorInformation);
    connect(this, &W::contamiVersionPassSignal, m_machine, &M::contamiVersionPassSignal);
    connect(this, &W::setConfigurationListSignal, m_machine, &M::setConfigurationListSignal);
    connect(this, &W::setCollectionListSignal, m_machine, &M::setContamiTableSignal);
    connect(this, &W::setConfigurationDataSignal, m_machine, &M::setConfigurationDataSignal);
    connect(this, &W::correctionWriteDone, m_machine, &M::correctionWriteDone);
    connect(m_machine, &M::rebootRequestSignal, this, &W::rebootSensor);
    connect(m_machine, &M::getContamiDataSignal, this, &W::getContamiData);

    // The reboot machines are kept ready but unconnected; rebootSensor wires up the one it starts.
    m_rebootMachines.insert(ConfirmReboot, new OWR_RebootMachine(this, true));
    m_rebootMachines.insert(WithOutReboot, new OWR_WithOutRebootMachine(this));
    m_rebootMachines.insert(NotConnectReboot, new OWR_RebootMachine(this, false));

    // Every product command reads the measurement records alike.
    connect(m_contamiDataMachine, &OWR_ContamiDataMachine::getContamiDataSignal, this, [this] {
        if (m_productCommand)
            m_productCommand->getContamiData();
    });
    // finished also follows a failed collection, because the error state is final too;
    // aveCalculationCompleted sorts that out with m_collectionFailed.
    connect(m_contamiDataMachine, &QStateMachine::finished, this, &W::aveCalculationCompleted);
    connect(m_contamiDataMachine, &OWR_AbstractMachine::failureSignal, this,
            &W::aveCalculationFailed);
    loadFolderSetting();
}

OpticalWindowReplacementWidget::~OpticalWindowReplacementWidget()
{
    // The log manager is a shared instance, and its life ends with this dialog.
    OWR_LogsManager::deleteInstance();
}

void OpticalWindowReplacementWidget::buildForm()
{
    setObjectName(QStringLiteral("OpticalWindowReplacementWidget"));
    setFixedSize(713, 369);
    auto *layout = new QVBoxLayout(this);
    // Close enough for the four warning lines to keep their full height in the fixed size.
    layout->setContentsMargins(9, 6, 9, 6);
    layout->setSpacing(4);

    m_folderGroup = new QGroupBox(this);
    m_folderGroup->setObjectName(QStringLiteral("groupBox"));
    m_folderGroup->setMinimumWidth(378);
    auto *folderLayout = new QHBoxLayout(m_folderGroup);
    m_folderPath = new QLineEdit(m_folderGroup);
    m_folderPath->setObjectName(QStringLiteral("leFolderPath"));
    m_folderPath->setReadOnly(true);
    m_folderSelect = new QToolButton(m_folderGroup);
    m_folderSelect->setObjectName(QStringLiteral("btnFolderSelect"));
    m_folderSelect->setIcon(QIcon(QStringLiteral(":/icons/open")));
    folderLayout->addWidget(m_folderPath);
    folderLayout->addWidget(m_folderSelect);
    layout->addWidget(m_folderGroup);

    m_importantGroup = new QGroupBox(this);
    m_importantGroup->setObjectName(QStringLiteral("groupBox_2"));
    QPalette palette = m_importantGroup->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    // The four labels are children of the group box, so they inherit its red text and bold font
    // without settings of their own.
    m_importantGroup->setPalette(palette);
    QFont bold = m_importantGroup->font();
    bold.setWeight(75);
    m_importantGroup->setFont(bold);
    auto *importantLayout = new QVBoxLayout(m_importantGroup);
    importantLayout->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        m_warnings[i] = new QLabel(m_importantGroup);
        // The object names count from one: index 0 becomes WrnText01 and index 3 becomes
        // WrnText04.
        m_warnings[i]->setObjectName(QStringLiteral("WrnText0%1").arg(i + 1));
        importantLayout->addWidget(m_warnings[i]);
    }
    layout->addWidget(m_importantGroup);

    auto *runRow = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("btnStartAdjust"));
    m_start->setFont(bold);
    m_start->setMinimumWidth(150);
    m_start->setFixedHeight(100);
    runRow->addWidget(m_start);
    auto *stateColumn = new QVBoxLayout;
    stateColumn->addStretch();
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("laState"));
    stateColumn->addWidget(m_state);
    m_rate = new QProgressBar(this);
    m_rate->setObjectName(QStringLiteral("pbRate"));
    // The bar shows activity rather than a measured share of the work, so it carries no
    // percentage.
    m_rate->setTextVisible(false);
    stateColumn->addWidget(m_rate);
    runRow->addLayout(stateColumn);
    layout->addLayout(runRow);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto *quitRow = new QHBoxLayout;
    quitRow->addStretch();
    m_quit = new QToolButton(this);
    m_quit->setObjectName(QStringLiteral("quitButton"));
    m_quit->setIcon(QIcon(QStringLiteral(":/icons/exit")));
    m_quit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_quit->setAutoRaise(true);
    quitRow->addWidget(m_quit);
    layout->addLayout(quitRow);
}

void OpticalWindowReplacementWidget::retranslateUi()
{
    setWindowTitle(tr("Optical Window Replacement"));
    m_folderGroup->setTitle(tr("Folder for saving restoration files"));
    m_folderSelect->setToolTip(tr("Open"));
    m_folderSelect->setText(QString());
    m_importantGroup->setTitle(tr("Important"));
    m_warnings[0]->setText(tr("・Replace the new optical window at clean environment."));
    m_warnings[1]->setText(
        tr("・Disable the master-slave function during the adjustment by this application."));
    // Index 2 is left out here because its text depends on the model; updateModelWarnings sets it.
    m_warnings[3]->setText(tr("Refer to the troubleshooting for the error number."));
    m_start->setText(tr("Start\nCalibration"));
    m_state->clear();
    m_quit->setText(tr("Quit"));
}

void OpticalWindowReplacementWidget::updateModelWarnings()
{
    // The models with an LCD display have no master/slave function to switch off.
    const bool lcd = m_model == 1 || m_model == 3;
    // With no known model m_model is -1, which counts as a model without an LCD, so the
    // master/slave line shows and the third line speaks of the 7-segment display.
    m_warnings[1]->setVisible(!lcd);
    m_warnings[2]->setText(
        lcd ? tr("・This application does not work when \"Unconfigured\" is displayed on the LCD "
                 "display of ZEB.")
            : tr("・This application does not work when \"CF\" is displayed on the 7-segment "
                 "display of ZEB."));
}

void OpticalWindowReplacementWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Needed after retranslateUi, which doesn't touch the third warning; without it that line
        // would stay in the old language.
        updateModelWarnings();
    }
    QDialog::changeEvent(event);
}

void OpticalWindowReplacementWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The sensor is released before the signal, so whoever listens to OWR_hideEvent finds this
    // dialog already disconnected from it.
    detachSensor();
    emit OWR_hideEvent();
}

void OpticalWindowReplacementWidget::closeEvent(QCloseEvent *event)
{
    // A hide during the run would leave the sensor in developer mode with thresholds off.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so it needs its own guard against ending a run. An
// allowed close also passes through here, since QDialog's close handler calls reject.
void OpticalWindowReplacementWidget::reject()
{
    if (!m_running)
        QDialog::reject();
}

OWR_Machine *OpticalWindowReplacementWidget::machine() const
{
    return m_machine;
}

OWR_AbstractProdutCommand *OpticalWindowReplacementWidget::productCommand() const
{
    return m_productCommand;
}

bool OpticalWindowReplacementWidget::isRunning() const
{
    return m_running;
}

QString OpticalWindowReplacementWidget::folderText() const
{
    return m_folderPath->text();
}

void OpticalWindowReplacementWidget::loadFolderSetting()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    // A key that has not been saved yet gives an empty text, which onStartClicked refuses as no
    // folder selected.
    m_folderPath->setText(settings.value(m_folderSettingKey).toString());
}

void OpticalWindowReplacementWidget::saveFolderSetting()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    // The value is written to the file at the latest when the local QSettings object is destroyed
    // on return.
    settings.setValue(m_folderSettingKey, m_folderPath->text());
}

void OpticalWindowReplacementWidget::showErrorMessage(const QString &title, const QString &text)
{
    // The red goes on the box alone: a style sheet on the dialog, even for a moment, would
    // repolish its children and take the red bold from the "Important" lines for good.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    box.setDefaultButton(QMessageBox::Ok);
    box.setStyleSheet(QStringLiteral("QLabel{ color: red}"));
    Prompts::messageBox(&box);
}

void OpticalWindowReplacementWidget::onSelectFolderClicked()
{
    const QString folder
        = Prompts::instance()->existingFolder(this, tr("Select Folder"), m_folderPath->text());
    // A cancelled chooser changes nothing.
    if (folder.isEmpty())
        return;
    // Tested before anything is stored, so an unwritable choice leaves both the shown path and the
    // saved setting as they were.
    if (!OWR_LogsManager::isFolderWritable(folder)) {
        showErrorMessage(tr("Error"),
                         tr("Was not able to create restoration  files.") + QLatin1Char('\n')
                             + tr("Save location of restoration files must be writable folder."));
        return;
    }
    m_folderPath->setText(folder);
    saveFolderSetting();
}

// Switches the form between idle and running. The flag is also what closeEvent and reject read, so
// setting it keeps the dialog open.
void OpticalWindowReplacementWidget::setRunning(bool running)
{
    m_running = running;
    // A range of 0 to 0 makes QProgressBar show a moving busy indicator; 0 to 100 brings back the
    // ordinary bar.
    m_rate->setRange(0, running ? 0 : 100);
    m_folderSelect->setEnabled(!running);
    m_start->setEnabled(!running);
    m_quit->setEnabled(!running);
}

void OpticalWindowReplacementWidget::onStartClicked()
{
    const QString folder = m_folderPath->text();
    if (folder.isEmpty()) {
        showErrorMessage(tr("Select Path Error"), tr("Folder not selected."));
        return;
    }
    // The path may come from the saved setting, and the folder may have been removed since it was
    // chosen.
    if (!QFileInfo(folder).isDir()) {
        showErrorMessage(tr("Select Path Error"), tr("Folder not exists."));
        return;
    }
    // Checked before the form is switched over, so a second call during a run changes nothing.
    if (m_machine->isRunning())
        return;
    setRunning(true);
    m_state->setText(tr("Start Calibration"));
    // The folder is set before the machine starts, so that the log manager has it when the first
    // state runs.
    OWR_LogsManager::instance()->setSaveFolder(folder);
    m_machine->start();
}

void OpticalWindowReplacementWidget::onStateUpdate(const QString &msg)
{
    m_state->setText(msg);
}

// The common end of success and failure. It stops whatever still runs and lets go of the sensor;
// the messages are left to the callers, which show them afterwards.
void OpticalWindowReplacementWidget::endRun()
{
    OWR_LogsManager::instance()->closeLog();
    if (m_machine->isRunning())
        m_machine->stop();
    // Also cuts the reboot machines' connections, so none of them can report a result into a run
    // that is over.
    stopRebootMachines();
    m_isRebooting = false;
    if (m_contamiDataMachine->isRunning())
        m_contamiDataMachine->stop();
    detachSensor();
    // Comes last, so that closing and Escape stay refused until the sensor has been released.
    setRunning(false);
}

void OpticalWindowReplacementWidget::onMachineSucceeded()
{
    // The list of created files is taken before endRun closes the log.
    const QString summary = OWR_LogsManager::instance()->createdFilesText();
    endRun();
    QString text = tr("Adjustment has been completed.");
    if (!summary.isEmpty())
        text += QStringLiteral("\n\n") + summary;
    Prompts::instance()->message(IPrompter::Information, this, QStringLiteral("OK"),
                                 withLinkEndedText(text), QMessageBox::Ok, QMessageBox::Ok);
    // Hiding waits until the message call has returned, and with it the OWR_hideEvent signal sent
    // from hideEvent.
    hide();
}

void OpticalWindowReplacementWidget::onMachineFailed(const QString &title, const QString &msg)
{
    // The run is wound up before the error box opens, so the sensor isn't held while the user
    // reads.
    endRun();
    showErrorMessage(title, withLinkEndedText(msg));
    hide();
}

// Both outcomes release the sensor, so both messages end with this notice. It follows the text
// after a blank line, or stands alone when the text is empty.
QString OpticalWindowReplacementWidget::withLinkEndedText(const QString &text) const
{
    const QString ended = tr("The connection to the sensor has been closed. Connect again to "
                             "go on working with the sensor.");
    return text.isEmpty() ? ended : text + QStringLiteral("\n\n") + ended;
}

// Takes over a sensor for the next run and connects its replies. Plain connections add up, so
// attaching the same sensor twice without detachSensor in between would deliver each reply twice.
void OpticalWindowReplacementWidget::attachSensor(QPointer<SafetySensor> sensor,
                                                  const FirmwareProfile &profile)
{
    m_sensor = sensor;
    if (m_productCommand)
        m_productCommand->setSensor(m_sensor.data());
    m_state->clear();
    // The profile's model wins, then the sensor's own, and -1 stands for neither. A profile with
    // model 3, for instance, selects the LCD warnings even if the sensor reports another model.
    m_model = !profile.isNull() ? profile.model() : m_sensor ? int(m_sensor->model()) : -1;
    updateModelWarnings();
    // Without a sensor the form is still brought up to date, but there is nothing to connect.
    if (!m_sensor)
        return;
    using W = OpticalWindowReplacementWidget;
    using M = OWR_Machine;
    SafetySensor *s = m_sensor.data();
    // Goes through the dialog because the same reply serves two purposes: it picks the product
    // command, or during a reboot it belongs to the reboot machine.
    connect(s, &SafetySensor::infoReadDone, this, &W::infoRead);
    connect(s, &SafetySensor::contamiVersionReady, m_machine, &M::receiveContamiVersion);
    // The protocol may be absent, and its four connections are then left out.
    if (SafetyProtocol *protocol = s->currentProtocol()) {
        connect(protocol, &AbstractProtocol::errorDetected, this, &W::commandError);
        connect(protocol, &SafetyProtocol::masterSlaveReady, m_machine, &M::setMSSettingSignal);
        connect(protocol, &SafetyProtocol::collectionDataReady, this, &W::setCollectionData);
        connect(protocol, &SafetyProtocol::correctionDataWriteDone, this,
                &W::correctionDataWriteDone);
    }
    connect(s->sharpProtocol(), &AbstractProtocol::errorDetected, this, &W::commandError);
    connect(s, &SafetySensor::settingModeReady, m_machine, &M::settingModeReadySignal);
    connect(s, &SafetySensor::normalModeReady, m_machine, &M::normalModeReadySignal);
    connect(s, &SafetySensor::configurationListDone, this, &W::setConfigurationList);
    connect(s, &SafetySensor::configurationReadDone, this, &W::setConfigurationData);
    connect(s, &SafetySensor::configurationWriteDone, m_machine, &M::configurationWriteDoneSignal);
    connect(s, &SafetySensor::flashWriteEnded, this, &W::receiveFlashEndCommand);
    connect(s, &SafetySensor::measurmentSingleShotReady, this, &W::setLockoutState);
    connect(s, &SafetySensor::flashWriteStarted, this, &W::flashWriteStartDone);
    connect(s, &SafetySensor::crcCalculationDone, m_machine, &M::crcCalculationDone);
    // Measurement data goes straight to the averaging machine; the main machine receives just the
    // finished average.
    connect(s, &SafetySensor::measurementDataReady, m_contamiDataMachine.data(),
            &OWR_ContamiDataMachine::setContamiData);
    connect(s, &SafetySensor::retryCountError, this, &W::sensorRetryCountError);
    connect(s, &SafetySensor::configurationWriteFailed, this, &W::configurationWriteFailed);
    connect(s, &SafetySensor::error, this, &W::sensorError);
}

// Undoes attachSensor and gives up the connection. m_sensor keeps its value, so the guard stops
// this only when no sensor was attached or it has been deleted.
void OpticalWindowReplacementWidget::detachSensor()
{
    if (!m_sensor)
        return;
    SafetySensor *s = m_sensor.data();
    // The three objects here are the receivers that attachSensor connects. Null signals and slots
    // match every connection between a pair, in both directions, so a connection added to
    // attachSensor for one of them needs no new line here.
    for (QObject *receiver :
         { static_cast<QObject *>(this), static_cast<QObject *>(m_machine.data()),
           static_cast<QObject *>(m_contamiDataMachine.data()) }) {
        disconnect(s, nullptr, receiver, nullptr);
        disconnect(receiver, nullptr, s, nullptr);
        if (SafetyProtocol *protocol = s->currentProtocol()) {
            disconnect(protocol, nullptr, receiver, nullptr);
            disconnect(receiver, nullptr, protocol, nullptr);
        }
    }
    // attachSensor connects this protocol to the dialog alone, so one call is enough.
    disconnect(s->sharpProtocol(), nullptr, this, nullptr);
    // Done after the disconnects, so that signals sent while the connection is given up don't
    // reach this dialog or its machines.
    s->unsetConnection();
}

// Ties the current product command to the main machine: requests go out, and the reconnect results
// and send failures come back. Just one command may be connected at a time, or each request would
// be carried out twice.
void OpticalWindowReplacementWidget::connectProductCommand()
{
    OWR_AbstractProdutCommand *c = m_productCommand;
    if (!c)
        return;
    using C = OWR_AbstractProdutCommand;
    using M = OWR_Machine;
    OWR_Machine *m = m_machine;
    connect(m, &M::getInformationSignal, c, &C::getInformation);
    connect(m, &M::getContamiVersionSignal, c, &C::getContamiVersion);
    connect(m, &M::getMSSettingSignal, c, &C::getMSSetting);
    connect(m, &M::getContamiTableSignal, c, &C::getContamiTable);
    connect(m, &M::getContamiBackupTableSignal, c, &C::getContamiBackupTable);
    connect(m, &M::getContamiIncompleteFlagSignal, c, &C::getContamiIncompleteFlag);
    connect(m, &M::changeSettingModeSignal, c, &C::changeSettingMode);
    connect(m, &M::changeNormalModeSignal, c, &C::changeNormalMode);
    connect(m, &M::getConfigurationListSignal, c, &C::getConfigurationList);
    connect(m, &M::getContamiLowSignal, c, &C::getContamiLowThreshold);
    connect(m, &M::getContamiHighSignal, c, &C::getContamiHighThreshold);
    connect(m, &M::setContamiIncompleteSignal, c, &C::setContamiIncomplete);
    connect(m, &M::setContamiLowThresholdSignal, c, &C::setContamiLowThreshold);
    connect(m, &M::setContamiHighThresholdSignal, c, &C::setContamiHighThreshold);
    connect(m, &M::getLockoutStateSignal, c, &C::getLockoutState);
    connect(m, &M::setDeveloperModeSignal, c, &C::setDeveloperMode);
    connect(m, &M::setContamiChSignal, c, &C::setContamiCh);
    connect(m, &M::setContamiDaSignal, c, &C::setContamiDa);
    connect(m, &M::setContamiChDaSignal, c, &C::setContamiChDa);
    connect(m, &M::setContamiAverageCountSignal, c, &C::setContamiAverageCount);
    connect(m, &M::writeContamiTable, c, &C::writeContamiTable);
    connect(m, &M::crcCalculation, c, &C::crcCalculation);
    connect(m, &M::flashWriteStartSignal, c, &C::writeStart);
    connect(m, &M::writeConfirmSignal, c, &C::writeConfirm);
    connect(m, &M::reConnectSignal, c, &C::reConnect);
    connect(c, &C::error, this, &OpticalWindowReplacementWidget::showErrorMessage);
    connect(c, &C::reConnectSuccess, m, &M::reConnectSuccess);
    connect(c, &C::reConnectFailed, m, &M::reConnectFailed);
    // A request the command could not send is never answered: the step must not wait for it.
    connect(c, &C::requestFailed, this, &OpticalWindowReplacementWidget::commandRetryCountError);
}

// Must run while m_productCommand still names the old command, since that pointer is all it goes
// by. It breaks every connection between the command and the dialog or the main machine.
void OpticalWindowReplacementWidget::disconnectProductCommand()
{
    if (!m_productCommand)
        return;
    disconnect(m_productCommand, nullptr, this, nullptr);
    disconnect(this, nullptr, m_productCommand, nullptr);
    disconnect(m_productCommand, nullptr, m_machine, nullptr);
    disconnect(m_machine, nullptr, m_productCommand, nullptr);
}

void OpticalWindowReplacementWidget::infoRead(const QVector<SharpGeneralData> &datas)
{
    // During a reboot the information read belongs to the running reboot machine. Choosing a
    // product command now would rewire the main machine in the middle of its wait, so the reply
    // stops here in any case.
    if (m_isRebooting) {
        for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
            if (machine->isRunning())
                machine->infoRead(datas);
        }
        return;
    }
    selectProdutCommand(datas);
}

void OpticalWindowReplacementWidget::selectProdutCommand(const QVector<SharpGeneralData> &datas)
{
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    // The product type is taken from this information, so it has to be stored before productType
    // is asked.
    parameters->setInformation(datas);
    const int type = parameters->productType();
    // A type without an entry gives null. The parameters are then reset and the machine is told of
    // the error, while the previous command stays connected.
    OWR_AbstractProdutCommand *command = m_productCommands.value(type);
    if (!command) {
        parameters->initialize();
        emit getInfoErrorSignal(tr("Failed to obtain parameters."));
        return;
    }
    disconnectProductCommand();
    m_productCommand = command;
    m_productCommand->setSensor(m_sensor.data());
    // The table size and the master/slave support differ between commands, so they are passed on
    // before the machine is told to continue.
    m_machine->setTableEntryCount(command->tableEntryCount());
    parameters->setTableEntryCount(command->tableEntryCount());
    parameters->setMSSettingSupported(command->isMSSettingSupported());
    connectProductCommand();
    // Sent last: the machine may answer at once with its next request, which must already reach
    // the new command.
    emit getInfoDataSignal(datas);
}

void OpticalWindowReplacementWidget::setConfigurationList(const QVector<SharpGeneralData> &list)
{
    if (!m_productCommand)
        return;
    // The machine's signal carries no list, so the command has to store it before the machine is
    // told that it has arrived.
    m_productCommand->setConfigurationList(list);
    emit setConfigurationListSignal();
}

void OpticalWindowReplacementWidget::setConfigurationData(const SharpGeneralData &entry)
{
    if (!m_productCommand)
        return;
    // The command's stored value is updated first, so that it is current when the machine reacts
    // to the signal.
    m_productCommand->updateConfigurationValue(entry);
    emit setConfigurationDataSignal(entry);
}

void OpticalWindowReplacementWidget::setCollectionData(const QVector<int> &values)
{
    emit setCollectionListSignal(values);
}

void OpticalWindowReplacementWidget::correctionDataWriteDone(const QByteArray &reply)
{
    emit correctionWriteDone(reply);
}

void OpticalWindowReplacementWidget::flashWriteStartDone()
{
    // The signal is emitted on the machine's behalf, so whatever is connected to it there reacts
    // as if the machine had sent it.
    emit m_machine->flashWriteStartRedadySignal();
}

void OpticalWindowReplacementWidget::setLockoutState(const SafetyLogData &log)
{
    // Only the lockout state of the single measurement is passed on; the rest of the record isn't
    // needed here.
    emit m_machine->setLockoutStateSignal(log.status.lockoutStatus());
}

void OpticalWindowReplacementWidget::getContamiData(OWR_ContamiDataMachine::ContamiDataGetType type)
{
    m_contamiDataMachine->stop();
    // Clears the mark of an earlier failed collection, which would otherwise make
    // aveCalculationCompleted drop the new result.
    m_collectionFailed = false;
    m_contamiDataMachine->setContamiGetType(type);
    m_contamiDataMachine->start();
}

void OpticalWindowReplacementWidget::aveCalculationCompleted()
{
    // After a failure the main machine has already been told, so the finished signal that follows
    // must not deliver an average.
    if (m_collectionFailed)
        return;
    m_contamiDataMachine->stop();
    emit m_machine->setContamiAveSignal(m_contamiDataMachine->contamiAverageDetail());
}

void OpticalWindowReplacementWidget::aveCalculationFailed()
{
    qCCritical(windowReplacementLog,
               "The contamination average of the window could not be calculated.");
    // Its error state is final too: the finished() that follows reports no result.
    m_collectionFailed = true;
    m_contamiDataMachine->stop();
    emit m_machine->failedContamiAveSignal();
}

void OpticalWindowReplacementWidget::commandError(const QString &header,
                                                  const ReceivedEventArgs &receiveData,
                                                  const QByteArray &status)
{
    if (!m_productCommand)
        return;
    // The product command judges the error first, and true means that it has dealt with it. If it
    // was the contamination version request that failed, the machine is told to pass that step
    // rather than wait for a version.
    if (m_productCommand->commandError(header, receiveData, status)) {
        if (m_productCommand->isContamiVersionError())
            emit contamiVersionPassSignal();
        return;
    }
    // An error the command doesn't claim is written to the log with its command, body and status,
    // and the run isn't ended from here.
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeLog(QStringLiteral("OpticalWindowReplacementWidget::commandError"));
    logs->writeValue(QStringLiteral("receiveData.m_command"), receiveData.command);
    logs->writeValue(QStringLiteral("receiveData.m_body"), receiveData.data);
    logs->writeValue(QStringLiteral("status"), status);
}

void OpticalWindowReplacementWidget::sensorError(const QString &header, const QString &message)
{
    // A request the lost link cut short: the step waiting for its answer must not hang.
    const bool linkLost = header == AbstractProtocol::connectionLostHeader()
        && message == AbstractProtocol::connectionLostText();
    // A sensor that restarts drops its link, so during a reboot the loss is left to the reboot
    // machine.
    if (linkLost && !m_isRebooting)
        commandRetryCountError();
}

void OpticalWindowReplacementWidget::configurationWriteFailed(const SharpGeneralData &data,
                                                              RunEndCause::Cause cause)
{
    OWR_LogsManager::instance()->writeLog(
        QStringLiteral("OpticalWindowReplacementWidget::configurationWriteFailed"));
    // A write the link's loss cut short is told as the loss, which the sensor reports too.
    if (cause != RunEndCause::LinkLost && m_machine->isRunning())
        emit m_machine->configurationWriteFailedSignal(
            data, m_productCommand ? m_productCommand->valueTitle(data.name) : QString(), cause);
}

void OpticalWindowReplacementWidget::sensorRetryCountError()
{
    // The flash end refused or unanswered up to the attempt limit: the reboot machine waiting
    // for its answer would wait for ever.
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        if (machine->isRunning())
            machine->flashEndError();
    }
    // The attempt limit of a "#" value write: the write's own end follows and tells it by its
    // cause (a refused value is no unanswered request).
    if (m_sensor && m_sensor->singleCommandMachine()
        && m_sensor->singleCommandMachine()->isRunning()) {
        OWR_LogsManager::instance()->writeLog(
            QStringLiteral("OpticalWindowReplacementWidget::sensorRetryCountError/value write"));
        return;
    }
    // Neither case returned, so the main machine learns that its request went unanswered.
    commandRetryCountError();
}

void OpticalWindowReplacementWidget::commandRetryCountError()
{
    OWR_LogsManager::instance()->writeLog(
        QStringLiteral("OpticalWindowReplacementWidget::commandRetryCountError"));
    // Several paths lead here, some of them possibly after the run has ended, so an idle machine
    // is not disturbed.
    if (m_machine->isRunning())
        emit m_machine->commandRetryCountError();
}

// Stops all reboot machines and removes the wiring that rebootSensor made to the dialog and the
// product command. rebootSensor connects afresh each time, so connections left over would make
// slots run twice at the next reboot.
void OpticalWindowReplacementWidget::stopRebootMachines()
{
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        machine->stop();
        disconnect(machine, nullptr, this, nullptr);
        disconnect(this, nullptr, machine, nullptr);
        if (m_productCommand) {
            disconnect(machine, nullptr, m_productCommand, nullptr);
            disconnect(m_productCommand, nullptr, machine, nullptr);
        }
    }
}

void OpticalWindowReplacementWidget::rebootSensor(RebootType type)
{
    // Set before the machine starts, so that infoRead and sensorError already treat what arrives
    // as part of the reboot.
    m_isRebooting = true;
    stopRebootMachines();
    OWR_AbstractRebootMachine *machine = m_rebootMachines.value(type);
    if (!machine || !m_productCommand) {
        // With no machine for this type or no command, the reboot is reported as failed, so the
        // main machine doesn't wait for an answer that can't come.
        errorRebootMachine();
        return;
    }
    using R = OWR_AbstractRebootMachine;
    using C = OWR_AbstractProdutCommand;
    OWR_AbstractProdutCommand *c = m_productCommand;
    connect(machine, &R::writeConfirmSignal, c, &C::writeConfirm);
    connect(machine, &R::writeConfirmWithOutRebootSignal, c, &C::writeConfirmWithOutReboot);
    connect(machine, &R::reConnectSignal, c, &C::reConnect);
    connect(machine, &R::getInformationSignal, c, &C::getInformation);
    connect(c, &C::reConnectSuccess, machine, &R::reConnectSuccess);
    connect(c, &C::reConnectFailed, machine, &R::reConnectFaild);
    connect(c, &C::closedSignal, machine, &R::closeSuccess);
    // Failure and finish lead to different slots, and both slots cut these connections first.
    // Whichever signal comes first therefore decides the outcome, and a finish after a failure
    // isn't reported as a success.
    connect(machine, &OWR_AbstractMachine::failureSignal, this,
            &OpticalWindowReplacementWidget::errorRebootMachine);
    connect(machine, &QStateMachine::finished, this,
            &OpticalWindowReplacementWidget::stopRebootMachine);
    // Started once everything is connected, so the first request of the machine finds its
    // receiver.
    machine->start();
}

void OpticalWindowReplacementWidget::stopRebootMachine()
{
    // Cleared before the main machine is told, so that the next information read goes to
    // selectProdutCommand again.
    m_isRebooting = false;
    stopRebootMachines();
    emit m_machine->rebootedSignal();
}

// The failing counterpart of stopRebootMachine, with the same order: flag, connections, then the
// signal to the main machine.
void OpticalWindowReplacementWidget::errorRebootMachine()
{
    m_isRebooting = false;
    stopRebootMachines();
    emit m_machine->errorRebootedSignal();
}

void OpticalWindowReplacementWidget::receiveFlashEndCommand(
    SafetyProtocolCommand::ConfirmStatus status)
{
    // The product command gets the status before the machines do, whether or not one of them is
    // running.
    if (m_productCommand)
        m_productCommand->closeSensor(status);
    if (m_machine->isRunning())
        emit m_machine->writeConfirmed(status);
    // The flash end may be awaited by the main machine or by a reboot machine, so the status is
    // offered to whichever is running.
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        if (machine->isRunning())
            machine->receiveFlashEndCommand(status);
    }
}

// Tells every running machine that the link was cut. The result is true when at least one was
// running and false when the dialog was idle, so the caller knows whether the loss was passed on
// here.
bool OpticalWindowReplacementWidget::forceDisconnectedEvent()
{
    OWR_LogsManager::instance()->writeLog(
        QStringLiteral("OpticalWindowReplacementWidget::forceDisconnectedEvent"));
    bool told = false;
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        if (machine->isRunning()) {
            machine->forceDisconnectedError();
            told = true;
        }
    }
    if (m_contamiDataMachine->isRunning()) {
        m_contamiDataMachine->forceDisconnectedError();
        told = true;
    }
    // The main machine comes last: its failure ends the run through endRun, which stops the helper
    // machines that had to be told first.
    if (m_machine->isRunning()) {
        emit m_machine->forceDisconnectedError();
        told = true;
    }
    return told;
}
