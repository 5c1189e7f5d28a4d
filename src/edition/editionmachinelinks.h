#ifndef EDITIONMACHINELINKS_H
#define EDITIONMACHINELINKS_H

#include "areas/areaobject.h"
#include "edition/editionpages.h"
#include "protocol/ksensor.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class SensorDefaultMachine;
class SensorEditionMachine;
class SensorRebootMachine;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page's reactions to its sensor machines: their ends and requests become
// signals the page passes on, and a configuration the edition machine read is handed over in
// the order the pair's area limits need. Its prompts open over the page.
class EditionMachineLinks : public QObject
{
    Q_OBJECT
public:
    EditionMachineLinks(SensorEditionMachine *edition, SensorDefaultMachine *defaults,
                        SensorRebootMachine *reboot, const EditionPages &pages,
                        const EditionState &state, QWidget *page);

Q_SIGNALS:
    void sensorPasswordWanted();
    void settingModeReady(KSensor::ActionMode mode, bool flashIncomplete);
    void defaultsWritten(bool ok);
    void sensorRestarted(bool ok);
    // A read configuration: its areas and the settings they were read with, the areas first
    // where the model's area limits follow the areas (RTV lines), else the settings.
    void configurationRead(const QVector<QSharedPointer<AreaObject>> &areas,
                           SafetyData::SafetySensorSettings *settings, bool areasFirst);
    void readLoaded();
    void sessionEnded(bool isReading, bool isMonitor);

private:
    void finishEditionModeMachine();
    void completePasswordChange();

    SensorEditionMachine *m_editionMachine;
    EditionPages m_pages;
    const EditionState &m_state;
    QWidget *m_page;
};

#endif // EDITIONMACHINELINKS_H
