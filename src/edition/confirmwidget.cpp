#include "confirmwidget.h"
#include "ui_confirmwidget.h"

#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "pdfreport/reportsaveprogress.h"
#include "sheets/reportpdfoutput.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"
#include "sheets/functionreportwidget.h"
#include "sheets/generalreportwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QJsonObject>
#include <QScrollArea>

ConfirmWidget::ConfirmWidget(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::ConfirmWidget),
      m_ownSettings(new SafetyData::SafetySensorSettings(this))
{
    ui->setupUi(this);
    // The general sheet is taller than the page: it scrolls, as the other two do themselves.
    auto *generalScroll = new QScrollArea(ui->stackedWidget);
    generalScroll->setWidgetResizable(true);
    generalScroll->setFrameShape(QFrame::NoFrame);
    m_generalSheet = new GeneralReportWidget(this);
    m_functionSheet = new FunctionReportWidget(this);
    m_areaSheet = new AreaReportWidget(this);
    m_fileManager = new FileAreaManager(this);
    m_reportProgress = new ReportSaveProgress(this);
    generalScroll->setWidget(m_generalSheet);
    ui->stackedWidget->addWidget(generalScroll);
    ui->stackedWidget->addWidget(m_functionSheet);
    ui->stackedWidget->addWidget(m_areaSheet);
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

ConfirmWidget::~ConfirmWidget()
{
    delete ui;
}

GeneralReportWidget *ConfirmWidget::generalSheet() const
{
    return m_generalSheet;
}

FunctionReportWidget *ConfirmWidget::functionSheet() const
{
    return m_functionSheet;
}

AreaReportWidget *ConfirmWidget::areaSheet() const
{
    return m_areaSheet;
}

void ConfirmWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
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
    for (const QJsonValue &value : model) {
        const QJsonObject element = value.toObject();
        const QString name
            = element.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        if (name == QLatin1String("generalmodel") && m_generalSheet)
            m_generalSheet->setWidgetModel(element);
        else if (name == QLatin1String("functionmodel") && m_functionSheet)
            m_functionSheet->setWidgetModel(element);
        else if (name == QLatin1String("areamodel") && m_areaSheet)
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
    if (m_areaSheet)
        m_areaSheet->resetAreaView();
}

void ConfirmWidget::setProtectionCount(int count)
{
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
    SafetyData::SafetySensorSettings *shown = m_settings;
    if (m_areaSheet) {
        m_areaSheet->setMutingSettings(shown->mutingSettings());
        m_areaSheet->setReferenceMonitor(shown->referenceMonitorSetting());
        m_areaSheet->setEncoderInput(shown->encoderInputSetting()->enabled());
        m_areaSheet->setTransmitSlaveOSSD(shown->masterSlaveSetting()->sendSlaveOssd());
        m_areaSheet->setEncoderPatterns(shown->encoderInputSetting()->patterns());
        m_areaSheet->setLaserOffModeSetting(shown->laserOffModeSetting());
    }
    if (m_generalSheet)
        m_generalSheet->setSensorSettings(shown);
    if (m_functionSheet)
        m_functionSheet->setSensorSettings(shown);
}

SafetyData::SafetySensorSettings *ConfirmWidget::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

void ConfirmWidget::showAreaModel(AreaTableModel *model)
{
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
    if (m_generalSheet)
        m_generalSheet->setVersionInfo(info);
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    if (m_areaSheet)
        m_areaSheet->setSensorRotation(rotation);
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    if (m_areaSheet)
        m_areaSheet->setSensorFlipped(state);
}

void ConfirmWidget::setZoomLevel(int level)
{
    if (m_areaSheet)
        m_areaSheet->setZoomLevel(level);
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    if (m_areaSheet)
        m_areaSheet->setCenterPos(pos);
}

// Each slot runs on checking and on unchecking; in the exclusive group the newly checked
// button reports last, so its page and its signal are the ones that stay.
void ConfirmWidget::switchToGeneralMode(bool toggled)
{
    Q_UNUSED(toggled)
    ui->stackedWidget->setCurrentIndex(0);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToFunctionMode(bool toggled)
{
    Q_UNUSED(toggled)
    ui->stackedWidget->setCurrentIndex(1);
    ui->areaConfig->setEnabled(true);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToAreaMode(bool toggled)
{
    Q_UNUSED(toggled)
    ui->stackedWidget->setCurrentIndex(2);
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
    const QString chosen = Prompts::instance()->saveFileName(
        this, tr("Save project report"),
        QDir::currentPath() + QLatin1Char('/') + QStringLiteral("Report file.pdf"),
        tr("Report File (*.pdf)"));
    if (chosen.isEmpty())
        return;
    const QString path = ReportPdfOutput::targetPath(chosen);
    if (mayReplace(chosen, path)) {
        QDir::setCurrent(QFileInfo(path).absolutePath());
        // A cancelled report wrote nothing, as the user asked: no message.
        if (writeReport(path))
            Prompts::information(this, QCoreApplication::applicationName(),
                                 tr("Report file was saved."));
        else if (!(m_fileManager && m_reportProgress->wasCanceled()))
            Prompts::warning(this, QCoreApplication::applicationName(),
                             tr("Report file could not be saved."));
    }
    setWindowFilePath(path);
}

// The report replaces an existing file only once it is complete, so a failed or cancelled write
// keeps the old report.
bool ConfirmWidget::writeReport(const QString &path)
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    if (!m_fileManager)
        return false;
    m_fileManager->setVersionType(m_versionType, m_sensorModel);
    if (m_generalSheet) {
        GeneralSetting *general = settings->generalSetting();
        general->setSensorModel(m_generalSheet->sensorModel());
        general->setFirmwareVersion(m_generalSheet->firmwareVersion());
        general->setSerialNumber(m_generalSheet->serialNumber());
    }
    m_fileManager->setProductName(m_productName);
    m_fileManager->setSensorSettings(settings);
    m_fileManager->setAreaPictures(
        ReportPdfOutput::areaPictures(m_areas, settings->referenceMonitorSetting()->enabled()));
    m_fileManager->setProjectDataOnly(true);
    FileAreaManager *registry = m_fileManager;
    return m_reportProgress->run(registry, [registry, path] { return registry->saveFile(path, false); });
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
