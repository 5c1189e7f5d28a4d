#ifndef EDITIONTRANSMISSION_H
#define EDITIONTRANSMISSION_H

#include "areas/areaobject.h"
#include "edition/editionpages.h"
#include "edition/statetype.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class EditionCollector;
class EditionStepGuard;
class QWidget;
class SafetySensor;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// The Confirm and Transmit steps of the configuration page: the confirmed configuration,
// the sensor or file transmission, and the routing of the sensor's write events to the
// transmission page while the Transmit step is checked. Its prompts open over the page.
class EditionTransmission : public QObject
{
    Q_OBJECT
public:
    using Settings = SafetyData::SafetySensorSettings;

    // The configuration the steps confirm and transmit is the collector's collection.
    EditionTransmission(const EditionPages &pages, EditionState &state, EditionStepGuard &guard,
                        EditionCollector &collector, QWidget *page);
    ~EditionTransmission() override;

    // The date the Confirm and Transmit steps stamp a configuration with: today, "yyyy/MM/dd".
    static QString stampDate();
    // What a failed write step tells the user, before "Please restart the sensor.".
    static QString transmissionFailureText(StateType type);

    void transitionToConfirmMode(bool value);
    void transitionToTransmitMode(bool value);
    // The write events of sensor reach the transmission page only while Transmit is checked;
    // those of the previous sensor no longer reach the page at all.
    void routeSensorWrite(SafetySensor *previous, SafetySensor *sensor);
    // The link was lost while the sensor transmission ran (shown, as the page sees it): its
    // running row fails and the user is told that the sensor may hold part of the
    // configuration. False (nothing shown) when no unconfirmed sensor transmission was under way.
    bool tellTransmissionInterrupted(bool sensorTransmissionShown);

Q_SIGNALS:
    // The Confirm or the Transmit step (an EditionStep) was entered.
    void transmissionStepEntered(int step);
    void sensorWriteStarted();
    // The user was told of a failed write.
    void sensorWriteFailureTold();
    // The write failed at its end: the page goes back to editing.
    void editingWanted();

private:
    // The configuration for the Transmit step: collected again, dated today, with the
    // identifiers the Confirm step stamped.
    std::unique_ptr<Settings> confirmedConfiguration();
    void startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                 SafetyData::SafetySensorSettings *settings);
    void showFileTransmission(SafetyData::SafetySensorSettings *settings);
    // Back to the Confirm step, which runs again; Transmit closed.
    void returnToConfirmStep();
    void forwardWhileTransmitting(SafetySensor *sensor, void (SafetySensor::*event)(),
                                  void (TransmitWidget::*handler)());
    void transmissionIsReady();
    void failTransmission(StateType type);
    void failSensorWriteEnd();

    EditionPages m_pages;
    EditionState &m_state;
    EditionStepGuard &m_guard;
    EditionCollector &m_collector;
    QWidget *m_page;
    // What the Confirm step shows, and what the Transmit step writes or saves: they keep it
    // until the step is entered again.
    std::unique_ptr<Settings> m_confirmed;
    std::unique_ptr<Settings> m_transmitted;
};

#endif // EDITIONTRANSMISSION_H
