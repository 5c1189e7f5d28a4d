/*
 * Times both directions of the settings image, encoding it to bytes and decoding those bytes
 * again. The setup slot fills one table and one settings object, hands both to the sensor and
 * keeps the image built from them in m_image. Both benchmarks rest on that image: one compares its
 * last result with it, the other decodes it. Qt Test runs initTestCase before the other slots, so
 * they find the image ready.
 */
#include "testregistry.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QtTest>

// The settings image of a full RTVQ configuration (176 areas laid out with their regions, 32
// four-encoder patterns with full velocity tables) built by the sensor object and read back by
// the dump reader.
class BenchSettingsImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void build();
    void readBack();

private:
    // Declared ahead of m_sensor, which is handed pointers to the table and the settings: members
    // are destroyed in reverse order, so the sensor goes first.
    AreaTableModel m_table;
    SafetyData::SafetySensorSettings m_settings { nullptr, SensorTypeInformation::RTVQ };
    SafetySensor m_sensor { nullptr, nullptr, SensorProtocolTable::standard() };
    QByteArray m_image;
};

void BenchSettingsImage::initTestCase()
{
    const int areaCount = 176;
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, 1);
    m_table.setVersionType(1, SensorTypeInformation::RTVQ);
    m_table.setItemCount(areaCount + 1);
    m_table.setMaxRange(20000.0);
    m_table.setRegionCount(3);
    m_table.updateAreaTypes(true);
    m_settings.sensingSetting()->setActiveAreas(areaCount);
    EncoderInputSetting *encoder = m_settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setEncoder34Use(true);
    encoder->setInputPattern(32);
    QVector<EncoderPatternSetting> patterns;
    for (int p = 0; p < 32; ++p) {
        EncoderPatternSetting pattern(nullptr, UseType::EncoderInput);
        pattern.setPatternComment(QStringLiteral("Pattern %1").arg(p));
        QVector<EncoderSpeedArgs> bands;
        // The shift by p gives each pattern its own sequence of areas: in pattern 31, band 150
        // spans 1500 to 1509 and gets (31 + 150) % 176 = 5.
        for (int r = 0; r < areaCount; ++r)
            bands.append(EncoderSpeedArgs(r * 10 + 9, r * 10, (p + r) % areaCount));
        pattern.setSpeeds(bands);
        pattern.setSpeeds4Input(bands);
        // The same 176 bands fifteen times over: 2640 entries per pattern, 84480 in all 32.
        pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>(15, bands));
        patterns.append(pattern);
    }
    encoder->setPatterns(patterns);

    m_sensor.setVersionType(1, SensorTypeInformation::RTVQ);
    m_sensor.setSensorSettings(&m_settings);
    m_sensor.setAreaModel(&m_table);
    m_sensor.setSdCardInfo({ QByteArray("ZEB-05RTVQ").leftJustified(16, ' ') + "12345678" });
    m_image = m_sensor.buildSettingsImage(0);
    // Decoding once here ends the run before any timing if the image cannot be read, since Qt Test
    // skips the test functions when initTestCase fails.
    const SDCardSettings dump = m_sensor.currentProtocol()->applySdCardSettings(m_image);
    QVERIFY(dump.valid);
    qInfo("Image: %d bytes, %d frames.", int(m_image.size()), int(dump.frames.size()));
}

void BenchSettingsImage::build()
{
    QByteArray image;
    QBENCHMARK
    {
        image = m_sensor.buildSettingsImage(0);
    }
    // Compared outside the timed loop, and only for the last pass. It holds only while unchanged
    // settings give the same bytes on every build.
    QCOMPARE(image, m_image);
}

void BenchSettingsImage::readBack()
{
    SafetyProtocol *protocol = m_sensor.currentProtocol();
    SDCardSettings dump;
    QBENCHMARK
    {
        dump = protocol->applySdCardSettings(m_image);
    }
    QVERIFY(dump.valid);
}

VAROLAN_TEST(BenchSettingsImage)
#include "bench_settingsimage.moc"
