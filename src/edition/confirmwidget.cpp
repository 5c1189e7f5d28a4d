#include "confirmwidget.h"
#include "ui_confirmwidget.h"

#include "link/kconnection.h"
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
#include "sheets/reportpdfoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonObject>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

ConfirmWidget::ConfirmWidget(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::ConfirmWidget),
      m_ownSettings(new SafetyData::SafetySensorSettings(this))
{
    ui->setupUi(this);
    // One holder per sheet, in tab order; a sheet moves in when first shown or asked for.
    for (int sheet = 0; sheet < SheetCount; ++sheet) {
        auto *holder = new QWidget(ui->stackedWidget);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        ui->stackedWidget->addWidget(holder);
    }
    m_reportProgress = new ReportSaveProgress(this);
    connect(m_reportProgress, &ReportSaveProgress::saveDone, this, &ConfirmWidget::reportSaved);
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

void ConfirmWidget::ensureSheet(Sheet sheet) const
{
    // The sheets are the page's content: making one when first read changes nothing a
    // caller of a const function could see otherwise.
    auto *self = const_cast<ConfirmWidget *>(this);
    switch (sheet) {
    case GeneralSheet:
        if (!m_generalSheet)
            self->makeGeneralSheet();
        break;
    case FunctionSheet:
        if (!m_functionSheet)
            self->makeFunctionSheet();
        break;
    case AreaSheet:
        if (!m_areaSheet)
            self->makeAreaSheet();
        break;
    default:
        break;
    }
}

void ConfirmWidget::placeSheet(Sheet sheet, QWidget *content)
{
    QWidget *holder = ui->stackedWidget->widget(sheet);
    holder->layout()->addWidget(content);
    // A holder already shown shows what moves in.
    content->show();
}

void ConfirmWidget::makeGeneralSheet()
{
    // The general sheet is taller than the page: it scrolls, as the other two do themselves.
    auto *generalScroll = new QScrollArea;
    generalScroll->setWidgetResizable(true);
    generalScroll->setFrameShape(QFrame::NoFrame);
    m_generalSheet = new GeneralReportWidget(this);
    generalScroll->setWidget(m_generalSheet);
    placeSheet(GeneralSheet, generalScroll);
    applyWidgetModel(GeneralSheet);
    if (m_versionInfo)
        m_generalSheet->setVersionInfo(*m_versionInfo);
    m_generalSheet->setSensorSettings(m_settings);
}

void ConfirmWidget::makeFunctionSheet()
{
    m_functionSheet = new FunctionReportWidget(this);
    placeSheet(FunctionSheet, m_functionSheet);
    if (m_versionType != -1)
        m_functionSheet->setVersionType(m_versionType, m_sensorModel);
    applyWidgetModel(FunctionSheet);
    // The count first: the sheets take it at the refill the settings make.
    if (m_protectionCount >= 0)
        m_functionSheet->setProtectionCount(m_protectionCount);
    m_functionSheet->setSensorSettings(m_settings);
}

void ConfirmWidget::makeAreaSheet()
{
    m_areaSheet = new AreaReportWidget(this);
    placeSheet(AreaSheet, m_areaSheet);
    // In the order the configuration page hands them over.
    if (m_sharedAreaModel)
        m_areaSheet->showAreaModel(m_sharedAreaModel);
    if (m_sensor)
        m_areaSheet->setSensor(m_sensor);
    if (m_versionType != -1)
        m_areaSheet->setVersionType(m_versionType, m_sensorModel);
    applyWidgetModel(AreaSheet);
    applySettingsToAreaSheet();
    if (!m_areaSheet->showsSharedAreas() && !m_areas.isEmpty()) {
        m_areaSheet->setAllAreas(m_areas);
        m_areaSheet->applyMutingSettings();
        m_areaSheet->setLaserOffModeSetting(sensorSettings()->laserOffModeSetting());
    }
    if (m_rotationSet)
        m_areaSheet->setSensorRotation(m_sensorRotation);
    if (m_flipSet)
        m_areaSheet->setSensorFlipped(m_sensorFlipped);
    if (m_zoomSet)
        m_areaSheet->setZoomLevel(m_zoomLevel);
    if (m_centerSet)
        m_areaSheet->setCenterPos(m_centerPos);
    if (std::exchange(m_areaResetDue, false))
        m_areaSheet->resetAreaView();
}

void ConfirmWidget::showSheet(Sheet sheet)
{
    ui->stackedWidget->setCurrentIndex(sheet);
    if (isVisible())
        ensureSheet(sheet);
}

void ConfirmWidget::showEvent(QShowEvent *event)
{
    ensureSheet(Sheet(ui->stackedWidget->currentIndex()));
    QWidget::showEvent(event);
}

ConfirmWidget::~ConfirmWidget()
{
    delete ui;
}

GeneralReportWidget *ConfirmWidget::generalSheet() const
{
    ensureSheet(GeneralSheet);
    return m_generalSheet;
}

FunctionReportWidget *ConfirmWidget::functionSheet() const
{
    ensureSheet(FunctionSheet);
    return m_functionSheet;
}

AreaReportWidget *ConfirmWidget::areaSheet() const
{
    ensureSheet(AreaSheet);
    return m_areaSheet;
}

void ConfirmWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    if (m_areaSheet)
        m_areaSheet->setSensor(sensor);
    m_productName = sensor->information()->productName();
}

void ConfirmWidget::setVersionType(int versionType, SensorTypeInformation::SensorModel model)
{
    m_versionType = versionType;
    m_sensorModel = model;
    if (m_functionSheet)
        m_functionSheet->setVersionType(versionType, model);
    if (m_areaSheet)
        m_areaSheet->setVersionType(versionType, model);
}

void ConfirmWidget::setWidgetModel(const QJsonArray &model)
{
    m_widgetModel = model;
    applyWidgetModel();
}

void ConfirmWidget::applyWidgetModel(Sheet only)
{
    const auto wanted = [only](Sheet sheet) { return only == SheetCount || only == sheet; };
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
    else
        m_areaResetDue = true;
}

void ConfirmWidget::setProtectionCount(int count)
{
    m_protectionCount = count;
    m_protectionCountGiven = true;
    if (m_functionSheet)
        m_functionSheet->setProtectionCount(count);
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
    applySettingsToAreaSheet();
    if (m_generalSheet)
        m_generalSheet->setSensorSettings(m_settings);
    if (m_functionSheet)
        m_functionSheet->setSensorSettings(m_settings);
}

void ConfirmWidget::applySettingsToAreaSheet()
{
    SafetyData::SafetySensorSettings *shown = m_settings;
    if (m_areaSheet) {
        m_areaSheet->setMutingSettings(shown->mutingSettings());
        m_areaSheet->setReferenceMonitor(shown->referenceMonitorSetting());
        m_areaSheet->setEncoderInput(shown->encoderInputSetting()->enabled());
        m_areaSheet->setTransmitSlaveOSSD(shown->masterSlaveSetting()->sendSlaveOssd());
        m_areaSheet->setEncoderPatterns(shown->encoderInputSetting()->patterns());
        m_areaSheet->setLaserOffModeSetting(shown->laserOffModeSetting());
    }
}

SafetyData::SafetySensorSettings *ConfirmWidget::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ConfirmWidget::showAreaModel(AreaTableModel *model)
{
    m_sharedAreaModel = model;
    if (m_areaSheet)
        m_areaSheet->showAreaModel(model);
}

void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    if (m_areaSheet && !m_areaSheet->showsSharedAreas()) {
        m_areaSheet->setAllAreas(areas);
        m_areaSheet->applyMutingSettings();
        m_areaSheet->setLaserOffModeSetting(sensorSettings()->laserOffModeSetting());
    }
    if (m_fileManager)
        m_fileManager->setAllAreas(areas);
}

bool ConfirmWidget::allAreasVerified() const
{
    ensureSheet(AreaSheet);
    return m_areaSheet && m_areaSheet->allAreasVerified();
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
    if (m_generalSheet)
        m_generalSheet->setVersionInfo(info);
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    m_rotationSet = true;
    if (m_areaSheet)
        m_areaSheet->setSensorRotation(rotation);
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    m_flipSet = true;
    if (m_areaSheet)
        m_areaSheet->setSensorFlipped(state);
}

void ConfirmWidget::setZoomLevel(int level)
{
    m_zoomLevel = level;
    m_zoomSet = true;
    if (m_areaSheet)
        m_areaSheet->setZoomLevel(level);
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    m_centerPos = pos;
    m_centerSet = true;
    if (m_areaSheet)
        m_areaSheet->setCenterPos(pos);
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

// A cancelled report wrote nothing, as the user asked: no message.
void ConfirmWidget::reportSaved(bool saved)
{
    if (saved)
        Prompts::information(this, QCoreApplication::applicationName(),
                             tr("Report file was saved."));
    else if (!m_reportProgress->wasCanceled())
        Prompts::warning(this, QCoreApplication::applicationName(),
                         tr("Report file could not be saved."));
}

// The report replaces an existing file only once it is complete, so a failed or cancelled write
// keeps the old report.
FileAreaManager *ConfirmWidget::reportFileManager()
{
    if (!m_fileManager) {
        m_fileManager = new FileAreaManager(this);
        if (m_protectionCountGiven)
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
    ensureSheet(GeneralSheet);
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
