#include "transmitwidget.h"

#include "filetransmitwidget.h"
#include "sensortransmitwidget.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"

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
    m_sensorPage = new SensorTransmitWidget(this);
    m_sensorPage->setObjectName(QStringLiteral("page1"));
    m_filePage = new FileTransmitWidget(this);
    m_filePage->setObjectName(QStringLiteral("page2"));
    addWidget(m_sensorPage);
    addWidget(m_filePage);
    setCurrentIndex(SensorTransmit);

    connect(m_sensorPage, &SensorTransmitWidget::transmissionSucceeded, this,
            &TransmitWidget::transmissionSucceeded);
    connect(m_sensorPage, &SensorTransmitWidget::transmissionFailed, this,
            &TransmitWidget::transmissionFailed);
    connect(m_sensorPage, &SensorTransmitWidget::sensorWaitingStarted, this,
            &TransmitWidget::sensorWaitStarted);
    connect(m_sensorPage, &SensorTransmitWidget::cancelTriggered, this,
            &TransmitWidget::cancelTriggered);
    connect(m_filePage, &FileTransmitWidget::sdCardSaveSucceeded, this,
            &TransmitWidget::sdCardSaveSucceeded);
}

void TransmitWidget::setTransmitType(TransmitWidget::TransmitType type,
                                     SafetyData::SafetySensorSettings *settings,
                                     AreaTableModel *areaModel)
{
    setCurrentIndex(type);
    if (type == SensorTransmit)
        m_sensorPage->prepareTransmission(settings, areaModel);
    else if (type == FileTransmit)
        m_filePage->setTransmitData(settings, areaModel);
}

void TransmitWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensorPage->setSensor(sensor);
    m_filePage->setSensor(sensor);
}

void TransmitWidget::clearFileInputs()
{
    m_filePage->clearInputs();
}

void TransmitWidget::updateSettingsModel(const QJsonObject &model)
{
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
    m_sensorPage->completeWriteStartProcess();
}

void TransmitWidget::completeParametersWrite()
{
    m_sensorPage->completeParametersWrite();
}

void TransmitWidget::completeReferenceAreaWrite()
{
    m_sensorPage->completeReferenceAreaWrite();
}

void TransmitWidget::completeProtectAreaWrite()
{
    m_sensorPage->completeProtectAreaWrite();
}

void TransmitWidget::completeWarningAreaWrite()
{
    m_sensorPage->completeWarningAreaWrite();
}

void TransmitWidget::completeMutingAreaWrite()
{
    m_sensorPage->completeMutingAreaWrite();
}

void TransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    m_sensorPage->completeWriteEndProcess(status);
}

void TransmitWidget::failWriteStartProcess()
{
    m_sensorPage->failWriteStartProcess();
}

void TransmitWidget::failParametersWrite()
{
    m_sensorPage->failParametersWrite();
}

void TransmitWidget::failReferenceAreaWrite()
{
    m_sensorPage->failReferenceAreaWrite();
}

void TransmitWidget::failProtectAreaWrite()
{
    m_sensorPage->failProtectAreaWrite();
}

void TransmitWidget::failWarningAreaWrite()
{
    m_sensorPage->failWarningAreaWrite();
}

void TransmitWidget::failMutingAreaWrite()
{
    m_sensorPage->failMutingAreaWrite();
}

void TransmitWidget::failWriteEndProcess()
{
    m_sensorPage->failWriteEndProcess();
}

void TransmitWidget::updateParametersProgress(int max, int value)
{
    m_sensorPage->updateParametersProgress(max, value);
}

void TransmitWidget::updateReferenceAreasProgress(int count)
{
    m_sensorPage->updateReferenceAreasProgress(count);
}

void TransmitWidget::updateProtectionAreasProgress(int count)
{
    m_sensorPage->updateProtectionAreasProgress(count);
}

void TransmitWidget::updateWarningAreasProgress(int count)
{
    m_sensorPage->updateWarningAreasProgress(count);
}

void TransmitWidget::updateMutingAreasProgress(int count)
{
    m_sensorPage->updateMutingAreasProgress(count);
}

void TransmitWidget::setSDCardInfo(SDCardSettings settings)
{
    m_filePage->setSDCardSerialNumber(settings);
}
