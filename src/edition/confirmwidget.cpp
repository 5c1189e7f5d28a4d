#include "confirmwidget.h"
#include "ui_confirmwidget.h"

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
    : QWidget(parent),
      ui(new Ui::ConfirmWidget),
      m_ownSettings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel))
{
    ui->setupUi(this);
    // One late place per sheet, in tab order: a sheet is made when first shown or asked for.
    ui->stackedWidget->addWidget(new LatePage(
        [this](QWidget *place) { return makeGeneralSheet(place); }, ui->stackedWidget));
    ui->stackedWidget->addWidget(new LatePage(
        [this](QWidget *place) { return makeFunctionSheet(place); }, ui->stackedWidget));
    ui->stackedWidget->addWidget(
        new LatePage([this](QWidget *place) { return makeAreaSheet(place); }, ui->stackedWidget));
    m_reportProgress = new ReportSaveProgress(this);
    connect(m_reportProgress, &ReportSaveProgress::saveDone, this,
            [this](bool saved) { m_reportProgress->tellOutcome(this, saved); });
    m_settings = m_ownSettings;

    m_tabs.setExclusive(true);
    m_tabs.addButton(ui->general);
    m_tabs.addButton(ui->function);
    m_tabs.addButton(ui->areaConfig);
    connect(ui->general, &QToolButton::toggled, this, &ConfirmWidget::switchToGeneralMode);
    connect(ui->function, &QToolButton::toggled, this, &ConfirmWidget::switchToFunctionMode);
    connect(ui->areaConfig, &QToolButton::toggled, this, &ConfirmWidget::switchToAreaMode);
    connect(ui->outputPDF, &QPushButton::clicked, this, &ConfirmWidget::outputPDFFile);
    ui->areaConfig->setEnabled(false);
    ui->general->setChecked(true);
}

LatePage *ConfirmWidget::latePage(Sheet sheet) const
{
    return static_cast<LatePage *>(ui->stackedWidget->widget(sheet));
}

// Each sheet shows what the page holds when it is made and again at every change, through the
// one function below; the page keeps no note of what a sheet missed.
QWidget *ConfirmWidget::makeGeneralSheet(QWidget *place)
{
    // The general sheet is taller than the page: it scrolls, as the other two do themselves.
    auto *generalScroll = new QScrollArea(place);
    generalScroll->setWidgetResizable(true);
    generalScroll->setFrameShape(QFrame::NoFrame);
    m_generalSheet = new GeneralReportWidget(this);
    generalScroll->setWidget(m_generalSheet);
    showOnSheets(AllAspects, GeneralSheet);
    return generalScroll;
}

QWidget *ConfirmWidget::makeFunctionSheet(QWidget *place)
{
    m_functionSheet = new FunctionReportWidget(place);
    showOnSheets(AllAspects, FunctionSheet);
    return m_functionSheet;
}

QWidget *ConfirmWidget::makeAreaSheet(QWidget *place)
{
    m_areaSheet = new AreaReportWidget(place);
    showOnSheets(AllAspects, AreaSheet);
    // The sheet's verification belongs to the walk under way, which made nothing verified yet.
    m_areaSheet->resetAreaView();
    return m_areaSheet;
}

void ConfirmWidget::showOnSheets(Aspects aspects, Sheet only)
{
    const auto wanted = [only](Sheet sheet) { return only == SheetCount || only == sheet; };
    if (m_generalSheet && wanted(GeneralSheet)) {
        if (aspects & WidgetModelAspect)
            applyWidgetModel(GeneralSheet);
        if ((aspects & VersionInfoAspect) && m_versionInfo)
            m_generalSheet->setVersionInfo(*m_versionInfo);
        if (aspects & SettingsAspect)
            m_generalSheet->setSensorSettings(sensorSettings());
    }
    if (m_functionSheet && wanted(FunctionSheet)) {
        if ((aspects & VersionAspect) && m_versionType != -1)
            m_functionSheet->setVersionType(m_versionType, m_sensorModel);
        if (aspects & WidgetModelAspect)
            applyWidgetModel(FunctionSheet);
        // The count before the settings: the sheets take it at the refill the settings make.
        if ((aspects & ProtectionCountAspect) && m_protectionCount >= 0)
            m_functionSheet->setProtectionCount(m_protectionCount);
        if (aspects & SettingsAspect)
            m_functionSheet->setSensorSettings(sensorSettings());
    }
    if (m_areaSheet && wanted(AreaSheet))
        showOnAreaSheet(aspects);
}

// In the order the configuration page hands them over.
void ConfirmWidget::showOnAreaSheet(Aspects aspects)
{
    if ((aspects & SharedAreasAspect) && m_sharedAreaModel)
        m_areaSheet->showAreaModel(m_sharedAreaModel);
    if ((aspects & SensorAspect) && m_sensor)
        m_areaSheet->setSensor(m_sensor);
    if ((aspects & VersionAspect) && m_versionType != -1)
        m_areaSheet->setVersionType(m_versionType, m_sensorModel);
    if (aspects & WidgetModelAspect)
        applyWidgetModel(AreaSheet);
    if (aspects & SettingsAspect) {
        SafetyData::SafetySensorSettings *shown = sensorSettings();
        m_areaSheet->setMutingSettings(shown->mutingSettings());
        m_areaSheet->setReferenceMonitor(shown->referenceMonitorSetting());
        m_areaSheet->setEncoderInput(shown->encoderInputSetting()->enabled());
        m_areaSheet->setTransmitSlaveOSSD(shown->masterSlaveSetting()->slaveOssdTransmitted());
        m_areaSheet->setEncoderPatterns(shown->encoderInputSetting()->patterns());
        m_areaSheet->setLaserOffModeSetting(shown->laserOffModeSetting());
    }
    if ((aspects & AreasAspect) && !m_areaSheet->showsSharedAreas() && !m_areas.isEmpty()) {
        m_areaSheet->setAllAreas(m_areas);
        m_areaSheet->applyMutingSettings();
        m_areaSheet->setLaserOffModeSetting(sensorSettings()->laserOffModeSetting());
    }
    if (aspects & PlotViewAspect) {
        m_areaSheet->setSensorRotation(m_sensorRotation);
        m_areaSheet->setSensorFlipped(m_sensorFlipped);
        if (m_zoomLevel)
            m_areaSheet->setZoomLevel(*m_zoomLevel);
        if (m_centerPos)
            m_areaSheet->setCenterPos(*m_centerPos);
    }
}

void ConfirmWidget::showSheet(Sheet sheet)
{
    ui->stackedWidget->setCurrentIndex(sheet);
}

ConfirmWidget::~ConfirmWidget()
{
    delete ui;
}

// The sheets are the page's content: making one when first read changes nothing a caller of a
// const function could see otherwise.
GeneralReportWidget *ConfirmWidget::generalSheet() const
{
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
    if (!sensor)
        return;
    m_sensor = sensor;
    showOnSheets(SensorAspect);
    m_productName = sensor->information()->productName();
}

void ConfirmWidget::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    m_versionType = versionType;
    m_sensorModel = model;
    showOnSheets(VersionAspect);
}

void ConfirmWidget::setWidgetModel(const QJsonArray &model)
{
    m_widgetModel = model;
    showOnSheets(WidgetModelAspect);
}

void ConfirmWidget::applyWidgetModel(Sheet only)
{
    const auto wanted = [only](Sheet sheet) { return only == sheet; };
    for (const QJsonValue &value : qAsConst(m_widgetModel)) {
        const QJsonObject element = value.toObject();
        const QString name
            = element.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        if (name == QLatin1String("generalmodel") && m_generalSheet && wanted(GeneralSheet))
            m_generalSheet->setWidgetModel(element);
        else if (name == QLatin1String("functionmodel") && m_functionSheet && wanted(FunctionSheet))
            m_functionSheet->setWidgetModel(element);
        else if (name == QLatin1String("areamodel") && m_areaSheet && wanted(AreaSheet))
            m_areaSheet->setWidgetModel(element);
    }
}

void ConfirmWidget::resetTabs()
{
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
    m_protectionCount = count;
    showOnSheets(ProtectionCountAspect);
    if (m_fileManager)
        m_fileManager->setProtectionCount(count);
}

void ConfirmWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (m_settings && m_settings != m_ownSettings)
        disconnect(m_settings, &QObject::destroyed, this, nullptr);
    m_settings = settings ? settings : m_ownSettings;
    // The sheets keep plain pointers: when the configuration goes, they show the page's own.
    if (m_settings != m_ownSettings)
        connect(m_settings, &QObject::destroyed, this, [this] { setSensorSettings(nullptr); });
    showOnSheets(SettingsAspect);
}

SafetyData::SafetySensorSettings *ConfirmWidget::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ConfirmWidget::showAreaModel(AreaTableModel *model)
{
    m_sharedAreaModel = model;
    showOnSheets(SharedAreasAspect);
}

void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    showOnSheets(AreasAspect);
    if (m_fileManager)
        m_fileManager->setAllAreas(areas);
}

bool ConfirmWidget::allAreasVerified() const
{
    return areaSheet()->allAreasVerified();
}

bool ConfirmWidget::isAreaTabEnabled() const
{
    return ui->areaConfig->isEnabled();
}

QString ConfirmWidget::configurationID() const
{
    return sensorSettings()->generalSetting()->configurationID();
}

QString ConfirmWidget::configurationIDNotFull() const
{
    return sensorSettings()->generalSetting()->configurationIDNotFull();
}

void ConfirmWidget::changeVersionInfo(const GeneralSetting &info)
{
    m_versionInfo = std::make_unique<GeneralSetting>(info);
    showOnSheets(VersionInfoAspect);
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    showOnSheets(PlotViewAspect);
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    showOnSheets(PlotViewAspect);
}

void ConfirmWidget::setZoomLevel(int level)
{
    m_zoomLevel = level;
    showOnSheets(PlotViewAspect);
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    m_centerPos = pos;
    showOnSheets(PlotViewAspect);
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
    return Prompts::question(this, QCoreApplication::applicationName(),
                             tr("%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path)))
        == QMessageBox::Yes;
}

void ConfirmWidget::outputPDFFile()
{
    if (m_reportProgress->isRunning())
        return;
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save project report"), CurrentFolder::proposal(QStringLiteral("Report file.pdf")),
        tr("Report File (*.pdf)"));
    if (chosen.isEmpty())
        return;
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
        if (m_protectionCount >= 0)
            m_fileManager->setProtectionCount(m_protectionCount);
        m_fileManager->setAllAreas(m_areas);
    }
    return m_fileManager;
}

// The areas' pictures are taken behind the panel, a few areas between turns of the event loop.
void ConfirmWidget::writeReport(const QString &path)
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    reportFileManager();
    generalSheet();
    m_fileManager->setVersionType(m_versionType, m_sensorModel);
    if (m_generalSheet) {
        GeneralSetting *general = settings->generalSetting();
        general->setSensorModel(m_generalSheet->sensorModel());
        general->setFirmwareVersion(m_generalSheet->firmwareVersion());
        general->setSerialNumber(m_generalSheet->serialNumber());
    }
    m_fileManager->setProductName(m_productName);
    m_fileManager->setSensorSettings(settings);
    m_fileManager->setProjectDataOnly(true);
    m_reportProgress->start(m_fileManager, path, m_areas,
                            settings->referenceMonitorSetting()->enabled());
}

void ConfirmWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->general->setText(tr("General"));
        ui->function->setText(tr("Function"));
        ui->areaConfig->setText(tr("Area"));
        ui->outputPDF->setText(tr("Output PDF"));
    }
    QWidget::changeEvent(event);
}
