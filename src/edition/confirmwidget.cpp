/*
 * Runs the confirm step: three tabs over a stack of report sheets, and a PDF report of the same
 * data. What the page is handed goes into a ConfirmSheetsState; a sheet is built when first
 * needed, reads that state and then follows its signals. The tabs open in turn:
 * enableFunctionTab() frees the function tab, visiting it frees the area tab, and resetTabs()
 * closes both again. The report's file manager is also made late and then kept; it is told of new
 * areas and protection counts as they come, and of the rest just before a report starts.
 */
#include "confirmwidget.h"
#include "ui_confirmwidget.h"

#include "confirmsheetsstate.h"

#include "areas/areatablemodel.h"
#include "link/kconnection.h"
#include "pdfreport/reportpdfoutput.h"
#include "pdfreport/reportsaveprogress.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"
#include "widgets/latepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonObject>
#include <QScrollArea>

ConfirmWidget::ConfirmWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::ConfirmWidget), m_state(new ConfirmSheetsState(this))
{
    ui->setupUi(this);
    // One late place per sheet, in tab order: a sheet is made when first shown or asked for.
    ui->stackedWidget->addWidget(new LatePage(
        [this](QWidget *place) { return makeGeneralSheet(place); }, ui->stackedWidget));
    // The position in the stack is the sheet's number: latePage() and showSheet() use the Sheet
    // value as the index, so adding a page in between or in another order would open the wrong
    // sheet.
    ui->stackedWidget->addWidget(new LatePage(
        [this](QWidget *place) { return makeFunctionSheet(place); }, ui->stackedWidget));
    ui->stackedWidget->addWidget(
        new LatePage([this](QWidget *place) { return makeAreaSheet(place); }, ui->stackedWidget));
    m_reportProgress = new ReportSaveProgress(this);
    // writeReport() returns while the report is still being made; its outcome reaches the user
    // from here.
    connect(m_reportProgress, &ReportSaveProgress::saveDone, this,
            [this](bool saved) { m_reportProgress->tellOutcome(this, saved); });

    m_tabs.setExclusive(true);
    m_tabs.addButton(ui->general);
    m_tabs.addButton(ui->function);
    m_tabs.addButton(ui->areaConfig);
    connect(ui->general, &QToolButton::toggled, this, &ConfirmWidget::switchToGeneralMode);
    connect(ui->function, &QToolButton::toggled, this, &ConfirmWidget::switchToFunctionMode);
    connect(ui->areaConfig, &QToolButton::toggled, this, &ConfirmWidget::switchToAreaMode);
    connect(ui->outputPDF, &QPushButton::clicked, this, &ConfirmWidget::outputPDFFile);
    ui->areaConfig->setEnabled(false);
    // Comes after the connections, so that the toggle reaches switchToGeneralMode(), which shows
    // the sheet.
    ui->general->setChecked(true);
}

LatePage *ConfirmWidget::latePage(Sheet sheet) const
{
    // The cast is unchecked and relies on the constructor having put LatePage objects at these
    // indexes.
    return static_cast<LatePage *>(ui->stackedWidget->widget(sheet));
}

// Runs show once for the state as it stands, then ties it to the signal, so a sheet made late ends
// up with the same content as one made early. The sheet is the connection's context: when it is
// destroyed the connection goes too, and the pointer captured by show is not used afterwards.
template<typename Change, typename Show>
void ConfirmWidget::follow(QObject *sheet, Change change, Show show)
{
    show();
    connect(m_state, change, sheet, show);
}

// Each sheet reads the state when it is made and again at every change of the parts it shows;
// the page keeps no note of what a sheet missed.
QWidget *ConfirmWidget::makeGeneralSheet(QWidget *place)
{
    // The general sheet is taller than the page: it scrolls, as the other two do themselves.
    auto *generalScroll = new QScrollArea(place);
    generalScroll->setWidgetResizable(true);
    generalScroll->setFrameShape(QFrame::NoFrame);
    auto *sheet = new GeneralReportWidget(this);
    // Kept here for generalSheet(), because the late page is given the scroll area and not the
    // sheet inside it.
    m_generalSheet = sheet;
    // Moves the sheet from this page into the scroll area, which owns it from then on.
    generalScroll->setWidget(sheet);
    follow(sheet, &ConfirmSheetsState::widgetModelChanged, [this, sheet] {
        for (const QJsonObject &model : m_state->widgetModels(QStringLiteral("generalmodel")))
            sheet->setWidgetModel(model);
    });
    follow(sheet, &ConfirmSheetsState::versionInfoChanged, [this, sheet] {
        // A sheet made before the version information arrives skips this and is filled by the
        // signal.
        if (const GeneralSetting *info = m_state->versionInfo())
            sheet->setVersionInfo(*info);
    });
    // Needs no guard, since settings() falls back to the blank configuration.
    follow(sheet, &ConfirmSheetsState::settingsChanged,
           [this, sheet] { sheet->setSensorSettings(m_state->settings()); });
    return generalScroll;
}

QWidget *ConfirmWidget::makeFunctionSheet(QWidget *place)
{
    auto *sheet = new FunctionReportWidget(place);
    m_functionSheet = sheet;
    follow(sheet, &ConfirmSheetsState::versionChanged, [this, sheet] {
        // The state starts at -1; without this test a sheet made early would be given a version
        // that nobody set.
        if (m_state->versionType() != -1)
            sheet->setVersionType(m_state->versionType(), m_state->sensorModel());
    });
    follow(sheet, &ConfirmSheetsState::widgetModelChanged, [this, sheet] {
        for (const QJsonObject &model : m_state->widgetModels(QStringLiteral("functionmodel")))
            sheet->setWidgetModel(model);
    });
    // The count before the settings: the sheet takes it at the refill the settings make.
    follow(sheet, &ConfirmSheetsState::protectionCountChanged, [this, sheet] {
        // Zero is passed on as a real count; the negative start value is not.
        if (m_state->protectionCount() >= 0)
            sheet->setProtectionCount(m_state->protectionCount());
    });
    follow(sheet, &ConfirmSheetsState::settingsChanged,
           [this, sheet] { sheet->setSensorSettings(m_state->settings()); });
    return sheet;
}

QWidget *ConfirmWidget::makeAreaSheet(QWidget *place)
{
    auto *sheet = new AreaReportWidget(place);
    m_areaSheet = sheet;
    followOnAreaSheet(sheet);
    // The sheet's verification belongs to the walk under way, which made nothing verified yet.
    sheet->resetAreaView();
    return sheet;
}

// In the order the configuration page hands them over.
void ConfirmWidget::followOnAreaSheet(AreaReportWidget *sheet)
{
    follow(sheet, &ConfirmSheetsState::sharedAreaModelChanged, [this, sheet] {
        // Comes first, because the step for the areas asks showsSharedAreas() before it sets a
        // list of its own.
        if (AreaTableModel *model = m_state->sharedAreaModel())
            sheet->showAreaModel(model);
    });
    follow(sheet, &ConfirmSheetsState::sensorChanged, [this, sheet] {
        if (SafetySensor *sensor = m_state->sensor())
            sheet->setSensor(sensor);
    });
    follow(sheet, &ConfirmSheetsState::versionChanged, [this, sheet] {
        if (m_state->versionType() != -1)
            sheet->setVersionType(m_state->versionType(), m_state->sensorModel());
    });
    follow(sheet, &ConfirmSheetsState::widgetModelChanged, [this, sheet] {
        for (const QJsonObject &model : m_state->widgetModels(QStringLiteral("areamodel")))
            sheet->setWidgetModel(model);
    });
    follow(sheet, &ConfirmSheetsState::settingsChanged, [this, sheet] {
        // Fetched anew at each run: after the configuration was destroyed this is the blank one,
        // and its parts replace those the sheet got from the old one.
        SafetyData::SafetySensorSettings *shown = m_state->settings();
        sheet->setMutingSettings(shown->mutingSettings());
        sheet->setReferenceMonitor(shown->referenceMonitorSetting());
        sheet->setEncoderInput(shown->encoderInputSetting()->enabled());
        sheet->setTransmitSlaveOSSD(shown->masterSlaveSetting()->slaveOssdTransmitted());
        sheet->setEncoderPatterns(shown->encoderInputSetting()->patterns());
        sheet->setLaserOffModeSetting(shown->laserOffModeSetting());
    });
    follow(sheet, &ConfirmSheetsState::areasChanged, [this, sheet] {
        // A sheet that shows the shared table takes no separate list, and an empty list leaves the
        // sheet as it is.
        if (sheet->showsSharedAreas() || m_state->areas().isEmpty())
            return;
        sheet->setAllAreas(m_state->areas());
        // The settings may have reached the sheet before these areas did, as they do when it is
        // made, so muting and laser-off mode are applied again for the new areas.
        sheet->applyMutingSettings();
        sheet->setLaserOffModeSetting(m_state->settings()->laserOffModeSetting());
    });
    follow(sheet, &ConfirmSheetsState::plotViewChanged, [this, sheet] {
        // Four setters share this signal, so a change of one sends the others again. Rotation and
        // mirroring have defaults and are sent regardless; zoom and centre wait until there is a
        // value.
        sheet->setSensorRotation(m_state->sensorRotation());
        sheet->setSensorFlipped(m_state->isSensorFlipped());
        if (const std::optional<int> zoom = m_state->zoomLevel())
            sheet->setZoomLevel(*zoom);
        if (const std::optional<QPointF> center = m_state->centerPos())
            sheet->setCenterPos(*center);
    });
}

void ConfirmWidget::showSheet(Sheet sheet)
{
    ui->stackedWidget->setCurrentIndex(sheet);
}

ConfirmWidget::~ConfirmWidget()
{
    // Frees the struct of pointers; the widgets it points to are children of this page and are
    // destroyed with it.
    delete ui;
}

// The sheets are the page's content: making one when first read changes nothing a caller of a
// const function could see otherwise.
GeneralReportWidget *ConfirmWidget::generalSheet() const
{
    // Makes the sheet on first use, and the maker sets the member, so the member has to be read
    // after this call.
    latePage(GeneralSheet)->page();
    return m_generalSheet;
}

FunctionReportWidget *ConfirmWidget::functionSheet() const
{
    latePage(FunctionSheet)->page();
    return m_functionSheet;
}

AreaReportWidget *ConfirmWidget::areaSheet() const
{
    latePage(AreaSheet)->page();
    return m_areaSheet;
}

void ConfirmWidget::setSensor(SafetySensor *sensor)
{
    m_state->setSensor(sensor);
}

void ConfirmWidget::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    m_state->setVersionType(versionType, model);
}

void ConfirmWidget::setWidgetModel(const QJsonArray &model)
{
    m_state->setWidgetModel(model);
}

void ConfirmWidget::resetTabs()
{
    // Must come before the tabs are disabled. If the function tab was checked, this unchecks it,
    // and switchToFunctionMode() runs on unchecking too and enables the area tab; in the other
    // order that tab would stay open.
    ui->general->setChecked(true);
    ui->function->setEnabled(false);
    ui->areaConfig->setEnabled(false);
}

void ConfirmWidget::enableFunctionTab()
{
    ui->function->setEnabled(true);
    // A sheet not made yet starts its verification when it is made: nothing asks whether the
    // areas were verified without making it (allAreasVerified does).
    if (m_areaSheet)
        m_areaSheet->resetAreaView();
}

void ConfirmWidget::setProtectionCount(int count)
{
    m_state->setProtectionCount(count);
    // The file manager holds a count of its own. Until it exists there is nothing to update, and
    // reportFileManager() passes on the count kept in the state.
    if (m_fileManager)
        m_fileManager->setProtectionCount(count);
}

void ConfirmWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_state->setSettings(settings);
}

SafetyData::SafetySensorSettings *ConfirmWidget::sensorSettings() const
{
    return m_state->settings();
}

void ConfirmWidget::showAreaModel(AreaTableModel *model)
{
    m_state->setSharedAreaModel(model);
}

void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_state->setAreas(areas);
    if (m_fileManager)
        m_fileManager->setAllAreas(areas);
}

bool ConfirmWidget::allAreasVerified() const
{
    // Makes the area sheet if it does not exist yet; such a sheet comes straight from
    // resetAreaView().
    return areaSheet()->allAreasVerified();
}

bool ConfirmWidget::isAreaTabEnabled() const
{
    return ui->areaConfig->isEnabled();
}

QString ConfirmWidget::configurationID() const
{
    // Before a configuration is set, and after it was destroyed, this reads the ID of the blank
    // one.
    return sensorSettings()->generalSetting()->configurationID();
}

QString ConfirmWidget::configurationIDNotFull() const
{
    return sensorSettings()->generalSetting()->configurationIDNotFull();
}

void ConfirmWidget::changeVersionInfo(const GeneralSetting &info)
{
    m_state->setVersionInfo(info);
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    m_state->setSensorRotation(rotation);
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    m_state->setSensorFlipped(state);
}

void ConfirmWidget::setZoomLevel(int level)
{
    m_state->setZoomLevel(level);
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    m_state->setCenterPos(pos);
}

// Each slot runs on checking and on unchecking; in the exclusive group the newly checked
// button reports last, so its page and its signal are the ones that stay.
void ConfirmWidget::switchToGeneralMode(bool toggled)
{
    Q_UNUSED(toggled)
    showSheet(GeneralSheet);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToFunctionMode(bool toggled)
{
    Q_UNUSED(toggled)
    showSheet(FunctionSheet);
    // Visiting the function sheet is what opens the area tab, so the user passes the sheets in
    // order.
    ui->areaConfig->setEnabled(true);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToAreaMode(bool toggled)
{
    Q_UNUSED(toggled)
    showSheet(AreaSheet);
    emit allAreasConfirmed();
}

bool ConfirmWidget::mayReplace(const QString &chosen, const QString &path)
{
    // The dialog asked about the name the user typed, not about the one with the suffix.
    if (path == chosen || !QFileInfo::exists(path))
        return true;
    // If "plan" was chosen and the target is "plan.pdf", an existing "plan.pdf" gets its own
    // question here. An answer other than Yes counts as a refusal.
    return Prompts::question(this, QCoreApplication::applicationName(),
                             tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path)))
        == QMessageBox::Yes;
}

void ConfirmWidget::outputPDFFile()
{
    // The file manager is shared between reports, so a second one must not refill it while the
    // first is being written.
    if (m_reportProgress->isRunning())
        return;
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save project report"), CurrentFolder::proposal(QStringLiteral("Report file.pdf")),
        tr("Report File (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // Settled before the question and the folder update, so both concern the file that would be
    // written and not the name as typed.
    const QString path = ReportPdfOutput::targetPath(chosen);
    if (mayReplace(chosen, path)) {
        CurrentFolder::follow(path);
        writeReport(path);
    }
    setWindowFilePath(path);
}

// The report replaces an existing file only once it is complete, so a failed or cancelled write
// keeps the old report.
FileAreaManager *ConfirmWidget::reportFileManager()
{
    if (!m_fileManager) {
        m_fileManager = new FileAreaManager(this);
        // Catches up on what was set before the manager existed; later changes reach it through
        // setProtectionCount() and setAllAreas().
        if (m_state->protectionCount() >= 0)
            m_fileManager->setProtectionCount(m_state->protectionCount());
        m_fileManager->setAllAreas(m_state->areas());
    }
    return m_fileManager;
}

// The areas' pictures are taken behind the panel, a few areas between turns of the event loop.
void ConfirmWidget::writeReport(const QString &path)
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    reportFileManager();
    // Called for its effect: the sheet must exist, because the model, firmware version and serial
    // number are read from it below. It may not have been made yet if no one has asked for it.
    generalSheet();
    m_fileManager->setVersionType(m_state->versionType(), m_state->sensorModel());
    if (m_generalSheet) {
        // Points into the configuration itself and not into a copy, so the three values taken from
        // the sheet stay in it after the report is done.
        GeneralSetting *general = settings->generalSetting();
        general->setSensorModel(m_generalSheet->sensorModel());
        general->setFirmwareVersion(m_generalSheet->firmwareVersion());
        general->setSerialNumber(m_generalSheet->serialNumber());
    }
    // Taken from the state and not from the sensor, so a report can still name the product after
    // the sensor object is gone.
    m_fileManager->setProductName(m_state->productName());
    m_fileManager->setSensorSettings(settings);
    m_fileManager->setProjectDataOnly(true);
    // Comes last, since the manager needs its version, product name and settings before the report
    // begins. The areas go along as well, for their pictures.
    m_reportProgress->start(m_fileManager, path, m_state->areas(),
                            settings->referenceMonitorSetting()->enabled());
}

void ConfirmWidget::changeEvent(QEvent *event)
{
    // Sets the button texts in place, so the checked tab and the sheets made so far are left as
    // they are.
    if (event->type() == QEvent::LanguageChange) {
        ui->general->setText(tr("General"));
        ui->function->setText(tr("Function"));
        ui->areaConfig->setText(tr("Area"));
        ui->outputPDF->setText(tr("Output PDF"));
    }
    QWidget::changeEvent(event);
}
