#ifndef TRANSMITWIDGET_H
#define TRANSMITWIDGET_H

#include "statetype.h"

#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/sdcardsettings.h"

#include <QJsonObject>
#include <QStackedWidget>

class AreaTableModel;
class FileTransmitWidget;
class LatePage;
class SafetySensor;
class SensorTransmitWidget;
class TransmitContext;
namespace SafetyData {
class SafetySensorSettings;
}

// The page of the Transmit step: the sensor transmission view when a sensor is connected, the
// settings-file output without one. The configuration page reaches both only through it. Each
// is made when first shown or asked for and reads the sensor and the file description from
// this page's context, then and at every change.
class TransmitWidget : public QStackedWidget
{
    Q_OBJECT
public:
    enum TransmitType { SensorTransmit = 0, FileTransmit = 1 };
    Q_ENUM(TransmitType)

    explicit TransmitWidget(QWidget *parent = nullptr);

    SensorTransmitWidget *sensorPage();
    FileTransmitWidget *filePage();
    bool isPageBuilt(TransmitType type) const;

    // Shows the page of the type; the sensor page rebuilds its rows for the write about to
    // start, the file page takes the configuration for its next save.
    void setTransmitType(TransmitWidget::TransmitType type,
                         SafetyData::SafetySensorSettings *settings, AreaTableModel *areaModel);
    // A null sensor leaves both pages with the one they had.
    void setSensor(SafetySensor *sensor);
    void clearFileInputs();
    // The edition model's "transmit" object.
    void updateSettingsModel(const QJsonObject &model);
    // Routes every write event of the sensor object to the slots below, for a host that shows
    // this page for the whole write.
    void followSensorWrite(SafetySensor *sensor);

public Q_SLOTS:
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();
    void updateParametersProgress(int max, int value);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);
    void setSDCardInfo(SDCardSettings settings);

Q_SIGNALS:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void sensorWaitStarted();
    void cancelTriggered();
    void sdCardSaveSucceeded();

private:
    LatePage *latePage(TransmitType type) const;
    QWidget *makeSensorPage(QWidget *place);
    QWidget *makeFilePage(QWidget *place);

    TransmitContext *m_context;
};

#endif // TRANSMITWIDGET_H
