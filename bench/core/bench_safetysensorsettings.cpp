#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

// Every protocol, machine and page keeps a configuration of its own, and the pages compare
// pattern vectors on each edit: both should stay cheap with the largest pattern count.
class BenchSafetySensorSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTV, -1);
    }
    void cleanupTestCase() { PluginsManager::deleteInstance(); }

    void construct()
    {
        QBENCHMARK
        {
            SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::RTV);
        }
    }

    void comparePatterns()
    {
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::RTV);
        EncoderInputSetting *encoder = settings.encoderInputSetting();
        const QVector<EncoderPatternSetting> equal(encoder->patterns().size());
        QBENCHMARK
        {
            encoder->setPatterns(equal);
        }
    }
};

VAROLAN_TEST(BenchSafetySensorSettings)
#include "bench_safetysensorsettings.moc"
