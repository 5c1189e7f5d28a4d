#ifndef EDITIONTRANSMISSION_H
#define EDITIONTRANSMISSION_H

#include "areas/areaobject.h"
#include "edition/statetype.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class SafetySensor;
class SensorEditionWidget;
class TransmitWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The Confirm and Transmit steps of the configuration page: the confirmed configuration,
// the sensor or file transmission, and the routing of the sensor's write events to the
// transmission page while the Transmit step is checked. A part of the page it is made for.
class EditionTransmission : public QObject
{
    Q_OBJECT
public:
    explicit EditionTransmission(SensorEditionWidget *page);

    // The date the Confirm and Transmit steps stamp a configuration with: today, "yyyy/MM/dd".
    static QString stampDate();
    // What a failed write step tells the user, before "Please restart the sensor.".
    static QString transmissionFailureText(StateType type);

    void transitionToConfirmMode(bool value);
    void transitionToTransmitMode(bool value);
    // The sensor's write events reach the transmission page only while Transmit is checked.
    void routeSensorWrite(SafetySensor *sensor);
    // See SensorEditionWidget::tellTransmissionInterrupted.
    bool tellTransmissionInterrupted();

private:
    // The configuration for the Transmit step: collected again, dated today, with the
    // identifiers the Confirm step stamped.
    SafetyData::SafetySensorSettings *confirmedConfiguration();
    void startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                 SafetyData::SafetySensorSettings *settings);
    void showFileTransmission(SafetyData::SafetySensorSettings *settings);
    // Back to the Confirm step, which runs again; Transmit closed.
    void returnToConfirmStep();
    void forwardWhileTransmitting(void (SafetySensor::*event)(), void (TransmitWidget::*handler)());
    void transmissionIsReady();
    void failTransmission(StateType type);
    void failWriteEndProcess();

    SensorEditionWidget &m_page;
};

#endif // EDITIONTRANSMISSION_H
