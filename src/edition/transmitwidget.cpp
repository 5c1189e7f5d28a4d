#include "transmitwidget.h"

#include "filetransmitwidget.h"
#include "sensortransmitwidget.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

#include <QEvent>

namespace {
bool transmitModelFlag(const QJsonObject &model, const char *key, bool fallback)
{
    const QJsonValue value = model.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}
} // namespace

TransmitWidget::TransmitWidget(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("TransmitWidget"));
    resize(250, 208);
    // Stand-ins until the pages are built, one a type in the order of TransmitType.
    for (int type = SensorTransmit; type <= FileTransmit; ++type) {
        auto *standIn = new QWidget(this);
        standIn->installEventFilter(this);
        addWidget(standIn);
    }
    setCurrentIndex(SensorTransmit);
}

bool TransmitWidget::isPageBuilt(TransmitType type) const
{
    return type == SensorTransmit ? m_sensorPage != nullptr : m_filePage != nullptr;
}

bool TransmitWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == widget(SensorTransmit))
        sensorPage();
    else if (event->type() == QEvent::Show && watched == widget(FileTransmit))
        filePage();
    return QStackedWidget::eventFilter(watched, event);
}

// The page takes its stand-in's place, current if the stand-in was.
void TransmitWidget::placePage(TransmitType type, QWidget *page)
{
    QWidget *standIn = widget(type);
    standIn->removeEventFilter(this);
    insertWidget(type, page);
    if (currentWidget() == standIn)
        setCurrentWidget(page);
    removeWidget(standIn);
    standIn->deleteLater();
}

SensorTransmitWidget *TransmitWidget::sensorPage()
{
    if (m_sensorPage)
        return m_sensorPage;
    m_sensorPage = new SensorTransmitWidget(this);
    m_sensorPage->setObjectName(QStringLiteral("page1"));
    if (m_sensor)
        m_sensorPage->setSensor(m_sensor);
    connect(m_sensorPage, &SensorTransmitWidget::transmissionSucceeded, this,
            &TransmitWidget::transmissionSucceeded);
    connect(m_sensorPage, &SensorTransmitWidget::transmissionFailed, this,
            &TransmitWidget::transmissionFailed);
    connect(m_sensorPage, &SensorTransmitWidget::sensorWaitingStarted, this,
            &TransmitWidget::sensorWaitStarted);
    connect(m_sensorPage, &SensorTransmitWidget::cancelTriggered, this,
            &TransmitWidget::cancelTriggered);
    placePage(SensorTransmit, m_sensorPage);
    return m_sensorPage;
}

FileTransmitWidget *TransmitWidget::filePage()
{
    if (m_filePage)
        return m_filePage;
    m_filePage = new FileTransmitWidget(this);
    m_filePage->setObjectName(QStringLiteral("page2"));
    if (m_sensor)
        m_filePage->setSensor(m_sensor);
    if (m_fileModelGiven)
        updateSettingsModel(m_fileModel);
    connect(m_filePage, &FileTransmitWidget::sdCardSaveSucceeded, this,
            &TransmitWidget::sdCardSaveSucceeded);
    placePage(FileTransmit, m_filePage);
    return m_filePage;
}

void TransmitWidget::setTransmitType(TransmitWidget::TransmitType type,
                                     SafetyData::SafetySensorSettings *settings,
                                     AreaTableModel *areaModel)
{
    setCurrentIndex(type);
    if (type == SensorTransmit)
        sensorPage()->prepareTransmission(settings, areaModel);
    else if (type == FileTransmit)
        filePage()->setTransmitData(settings, areaModel);
}

void TransmitWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    if (m_sensorPage)
        m_sensorPage->setSensor(sensor);
    if (m_filePage)
        m_filePage->setSensor(sensor);
}

// A file page not yet built starts with its inputs empty.
void TransmitWidget::clearFileInputs()
{
    if (m_filePage)
        m_filePage->clearInputs();
}

void TransmitWidget::updateSettingsModel(const QJsonObject &model)
{
    m_fileModel = model;
    m_fileModelGiven = true;
    if (!m_filePage)
        return;
    m_filePage->setIPAddressVisible(transmitModelFlag(model, "isIpAddressVisible", true));
    m_filePage->setSerialPlusType(transmitModelFlag(model, "isSerialPlusType", false));
    m_filePage->setOutputFoeType(transmitModelFlag(model, "isOutputFoeType", false));
}

void TransmitWidget::followSensorWrite(SafetySensor *sensor)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    connect(sensor, &S::writingStarted, this, &T::completeWriteStartProcess);
    connect(sensor, &S::parameterWriteSucceeded, this, &T::completeParametersWrite);
    connect(sensor, &S::referenceAreaWriteSucceeded, this, &T::completeReferenceAreaWrite);
    connect(sensor, &S::protectAreaWriteSucceeded, this, &T::completeProtectAreaWrite);
    connect(sensor, &S::warningAreaWriteSucceeded, this, &T::completeWarningAreaWrite);
    connect(sensor, &S::mutingAreaWriteSucceeded, this, &T::completeMutingAreaWrite);
    connect(sensor, &S::writingEnded, this, &T::completeWriteEndProcess);
    connect(sensor, &S::writingStartFailed, this, &T::failWriteStartProcess);
    connect(sensor, &S::parameterWriteFailed, this, &T::failParametersWrite);
    connect(sensor, &S::referenceAreaWriteFailed, this, &T::failReferenceAreaWrite);
    connect(sensor, &S::protectAreaWriteFailed, this, &T::failProtectAreaWrite);
    connect(sensor, &S::warningAreaWriteFailed, this, &T::failWarningAreaWrite);
    connect(sensor, &S::mutingAreaWriteFailed, this, &T::failMutingAreaWrite);
    connect(sensor, &S::writingEndFailed, this, &T::failWriteEndProcess);
    connect(sensor, &S::parameterCountUpdated, this, &T::updateParametersProgress);
    connect(sensor, &S::referenceAreaCountUpdated, this, &T::updateReferenceAreasProgress);
    connect(sensor, &S::protectionAreaCountUpdated, this, &T::updateProtectionAreasProgress);
    connect(sensor, &S::warningAreaCountUpdated, this, &T::updateWarningAreasProgress);
    connect(sensor, &S::mutingAreaCountUpdated, this, &T::updateMutingAreasProgress);
}

void TransmitWidget::completeWriteStartProcess()
{
    sensorPage()->completeWriteStartProcess();
}

void TransmitWidget::completeParametersWrite()
{
    sensorPage()->completeParametersWrite();
}

void TransmitWidget::completeReferenceAreaWrite()
{
    sensorPage()->completeReferenceAreaWrite();
}

void TransmitWidget::completeProtectAreaWrite()
{
    sensorPage()->completeProtectAreaWrite();
}

void TransmitWidget::completeWarningAreaWrite()
{
    sensorPage()->completeWarningAreaWrite();
}

void TransmitWidget::completeMutingAreaWrite()
{
    sensorPage()->completeMutingAreaWrite();
}

void TransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    sensorPage()->completeWriteEndProcess(status);
}

void TransmitWidget::failWriteStartProcess()
{
    sensorPage()->failWriteStartProcess();
}

void TransmitWidget::failParametersWrite()
{
    sensorPage()->failParametersWrite();
}

void TransmitWidget::failReferenceAreaWrite()
{
    sensorPage()->failReferenceAreaWrite();
}

void TransmitWidget::failProtectAreaWrite()
{
    sensorPage()->failProtectAreaWrite();
}

void TransmitWidget::failWarningAreaWrite()
{
    sensorPage()->failWarningAreaWrite();
}

void TransmitWidget::failMutingAreaWrite()
{
    sensorPage()->failMutingAreaWrite();
}

void TransmitWidget::failWriteEndProcess()
{
    sensorPage()->failWriteEndProcess();
}

void TransmitWidget::updateParametersProgress(int max, int value)
{
    sensorPage()->updateParametersProgress(max, value);
}

void TransmitWidget::updateReferenceAreasProgress(int count)
{
    sensorPage()->updateReferenceAreasProgress(count);
}

void TransmitWidget::updateProtectionAreasProgress(int count)
{
    sensorPage()->updateProtectionAreasProgress(count);
}

void TransmitWidget::updateWarningAreasProgress(int count)
{
    sensorPage()->updateWarningAreasProgress(count);
}

void TransmitWidget::updateMutingAreasProgress(int count)
{
    sensorPage()->updateMutingAreasProgress(count);
}

void TransmitWidget::setSDCardInfo(SDCardSettings settings)
{
    filePage()->setSDCardSerialNumber(settings);
}
