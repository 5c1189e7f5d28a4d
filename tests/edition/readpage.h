#ifndef READPAGE_H
#define READPAGE_H

#include "scriptedprompter.h"
#include "sensorpairs.h"

#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "protocol/safetysensor.h"

#include <QStringList>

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
