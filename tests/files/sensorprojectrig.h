#ifndef SENSORPROJECTRIG_H
#define SENSORPROJECTRIG_H

#include "projectfiletesting.h"
#include "simsensorlink.h"

#include "simethercatconfiguration.h"
#include "simsensor.h"

#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "files/kzxprojectmanager.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/safetysensorsettings.h"

#include <QFile>
#include <QSignalSpy>
#include <QStateMachine>
#include <QTextStream>

// A simulated sensor of one pair over TCP and the program's sensor object: its configuration
// read, saved as a project file and opened as the project managers open it, and written back.
class SensorProjectRig
{
public:
    using Records = QMap<QByteArray, QByteArray>;
    static constexpr int LongWaitMs = 120000;

    SensorProjectRig(const SimFixture &fixture, int version, int model)
        : m_version(version), m_model(model)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        m_link.reset(new SimSensorLink(SimLink::Tcp, fixture, version,
                                       SensorTypeInformation::SensorModel(model)));
    }
    ~SensorProjectRig() { PluginsManager::instance()->setModelAndVersion(0, 0); }

    // The records of a fixture file (see tests/fixtures/records): the EtherCAT sensor's
    // configuration with as many areas, each record listed as the sensor holds it; empty
    // pair when the file cannot be read.
    static SimFixture recordsFixture(const QString &name, int *model, int *version)
    {
        QFile file(QStringLiteral(VAROLAN_FIXTURES_DIR "/records/") + name);
        *model = -1;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return SimFixture();
        int areas = SimEtherCatConfiguration::ActiveAreas;
        QMap<QByteArray, QByteArray> records;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            if (parts.at(0) == "pair") {
                const QList<QByteArray> pair = parts.at(1).split(':');
                *model = pair.value(0).toInt();
                *version = pair.value(1).toInt();
            } else if (parts.at(0) == "areas") {
                areas = parts.at(1).toInt();
            } else {
                records.insert("SR" + parts.at(0), parts.at(1));
            }
        }
        SimFixture fixture = SimEtherCatConfiguration::fixture(*model == 1, areas);
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            fixture.records.insert(it.key(), it.value());
        return fixture;
    }

    bool open()
    {
        if (!m_link->open())
            return false;
        AreaTableModel *areas = sensor()->areaModel();
        areas->setMaxRange(20000.0);
        areas->setRegionCount(3);
        areas->updateAreaTypes(true);
        sensor()->currentReadMachine()->setReCalculationConfigurationId(false);
        return true;
    }

    // The whole configuration read; the records the read asked for, as the sensor held them.
    bool read(Records *asked = nullptr)
    {
        const int before = sim()->requests().size();
        QSignalSpy ended(sensor(), &SafetySensor::readingEnded);
        sensor()->readConfiguration();
        if (!ended.wait(LongWaitMs) || !sensor()->currentReadMachine()->isSucceeded()) {
            const QList<QByteArray> requests = sim()->requests();
            qWarning() << "read failed after" << requests.mid(qMax(0, requests.size() - 3));
            return false;
        }
        for (const QByteArray &request : sim()->requests().mid(before)) {
            if (asked && request.startsWith("SR"))
                asked->insert(request, sim()->record(request));
        }
        return true;
    }
    SafetyData::SafetySensorSettings *readSettings() const
    {
        return sensor()->currentReadMachine()->sensorSettings();
    }

    // The read's range check, as the configuration page makes it when it takes a read: the
    // lines of the warning after the read.
    QStringList checkRead(SafetyData::SafetySensorSettings *settings) const
    {
        AbstractCheckUnSupportSettings *checker = profile().unSupportChecker();
        return checker->messages(checker->checkRanges(settings));
    }

    // The configuration saved as a project file; its lines before the trailer, decoded.
    QStringList save(SafetyData::SafetySensorSettings *settings, const QString &path)
    {
        KzxProjectManager manager;
        manager.setProfile(profile());
        manager.setAreaModel(sensor()->areaModel());
        manager.setSensorSettings(settings);
        if (manager.save(path, true) != ProjectManager::NoError)
            return {};
        m_scrambled = manager.isScrambled();
        const QStringList lines = ProjectFileTesting::decodedLines(path, m_scrambled);
        return lines.mid(0, lines.indexOf(QStringLiteral("[CRC]")));
    }

    // The lines written as a project file and opened as the main window opens one: the
    // configuration the open hands on (null when it refused the file), the warning's lines.
    SafetyData::SafetySensorSettings *open(const QStringList &lines, const QString &path,
                                           QStringList *warning)
    {
        if (!ProjectFileTesting::writeAll(path,
                                          ProjectFileTesting::projectText(lines, m_scrambled)))
            return nullptr;
        m_opener.reset(new KzxProjectManager);
        m_opener->setScrambled(m_scrambled);
        m_opener->setProfile(profile());
        m_opener->setAreaModel(sensor()->areaModel());
        SafetyData::SafetySensorSettings *opened = nullptr;
        QObject::connect(m_opener.data(), &ProjectManager::sensorSettingsChanged,
                         [&opened](SafetyData::SafetySensorSettings *s) { opened = s; });
        int flags = 0;
        const int loaded = m_opener->load(path, &flags);
        if (loaded != ProjectManager::NoError) {
            qWarning("the open ended with %d", loaded);
            return nullptr;
        }
        *warning = profile().unSupportChecker()->messages(flags);
        return opened;
    }

    // A verified write of the configuration with the areas read; the records asked, as now
    // held.
    bool write(SafetyData::SafetySensorSettings *settings, const Records &asked, Records *held)
    {
        SensorWriteMachine *machine = sensor()->currentWriteMachine();
        QSignalSpy finished(machine, &QStateMachine::finished);
        if (!sensor()->writeConfiguration(sensor()->allAreas(), settings)
            || !finished.wait(LongWaitMs) || !machine->isSucceeded())
            return false;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it)
            held->insert(it.key(), sim()->record(it.key()));
        return true;
    }

    FirmwareProfile profile() const
    {
        return PluginsManager::instance()->profile(m_version, m_model);
    }
    SafetySensor *sensor() const { return m_link->sensor(); }
    SimSensor *sim() const { return m_link->sim(); }
    QString failure() const { return m_link->failure(); }

private:
    int m_version;
    int m_model;
    QScopedPointer<SimSensorLink> m_link;
    QScopedPointer<KzxProjectManager> m_opener;
    bool m_scrambled = false;
};

#endif // SENSORPROJECTRIG_H
