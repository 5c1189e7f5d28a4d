#ifndef READPAGE_H
#define READPAGE_H

#include "scriptedprompter.h"
#include "sensorpairs.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"

#include <QSignalSpy>
#include <QStringList>

// The sensor of the pair made known as identification makes it known: the catalogue set to the
// pair, the sensor's identity filled from it.
inline void identifySensor(SafetySensor &sensor, const SensorPair &pair)
{
    PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
}

// The sensor's configuration read; false when the read does not end.
inline bool readSensorConfiguration(SafetySensor &sensor)
{
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    return ended.wait(HangGuardMs);
}

// The configuration page of the pair on the sensor, as the main window sets it up, with the
// prompts it shows answered by script.
struct ReadPage
{
    ReadPage(SafetySensor &sensor, const SensorPair &pair)
    {
        PluginsManager *catalogue = PluginsManager::instance();
        catalogue->setModelAndVersion(pair.model, pair.version);
        profile = catalogue->currentProfile();
        page.setSensor(&sensor);
        page.setProfile(profile);
        page.setVersionType(pair.version, pair.model);
        page.updateSensorSettingsModel(profile.settingEditionModel());
        page.initSensorSettings();
    }

    // The page given what the sensor read, as the main window hands a read over, the password
    // it asks for given; false when the page's read does not end.
    bool loadSensorRead(SafetySensor &sensor, const QByteArray &password)
    {
        QObject::connect(
            &page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&sensor, password] { sensor.shiftToSettingMode(QString::fromLatin1(password)); });
        QSignalSpy loaded(&page, &SensorEditionWidget::editionReadSettingFinished);
        page.startEditionMachine(sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(),
                                 nullptr, true, false);
        return loaded.wait(HangGuardMs);
    }

    // The lines of the one warning shown, without their indent; none without a warning, a line
    // that says how many warnings there were when there were more.
    QStringList warnedLines() const
    {
        if (prompter.askedTexts().isEmpty())
            return {};
        if (prompter.askedTexts().size() != 1)
            return { QStringLiteral("warnings: %1").arg(prompter.askedTexts().size()) };
        QStringList lines;
        for (const QString &line : prompter.askedTexts().first().split(QLatin1Char('\n')).mid(1))
            lines << line.mid(4);
        return lines;
    }

    FirmwareProfile profile;
    ScriptedPrompter prompter;
    SensorEditionWidget page;
};

#endif // READPAGE_H
