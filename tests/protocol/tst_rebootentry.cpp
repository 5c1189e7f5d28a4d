/*
 * Compares two sources on whether a sensor can be rebooted: the catalogue's main window model and
 * the command generator made for the same pair. The table holds one row for each pair from
 * sixteenPairs(), and the check runs per row, so a failure names the model and version that
 * disagree. A pair passes when both say yes or both say no.
 */
#include "sensortables.h"
#include "testregistry.h"

#include "catalogue/firmwareprofile.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(SensorTypeInformation::SensorModel)

// The shipped catalogue offers Sensor Reboot exactly for the pairs whose sensors take a reboot
// request: every version of the VNQ and the RTVQ, no VN and no RTV.
class TestRebootEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownWhereTheSensorTakesTheRequest_data();
    void shownWhereTheSensorTakesTheRequest();
};

void TestRebootEntry::shownWhereTheSensorTakesTheRequest_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<SensorTypeInformation::SensorModel>("model");
    for (const auto &pair : sixteenPairs())
        QTest::addRow("model %d version %d", int(pair.second), pair.first)
            << pair.first << pair.second;
}

void TestRebootEntry::shownWhereTheSensorTakesTheRequest()
{
    QFETCH(int, version);
    QFETCH(SensorTypeInformation::SensorModel, model);
    const std::unique_ptr<SafetyCommandGenerator> builder(
        SafetyCommandGeneratorFactory().create(version, model));
    QVERIFY(builder);
    // Stays false when the window model has no rebootAction entry, so an absent entry and a hidden
    // one count the same.
    bool shown = false;
    for (const QJsonValue &entry : FirmwareProfile::of(version, model).mainWindowModel()) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("widget_name")).toString() == QLatin1String("rebootAction"))
            shown = object.value(QStringLiteral("isVisible")).toBool(false);
    }
    QCOMPARE(shown, !builder->rebootCommand().isEmpty());
}

VAROLAN_TEST(TestRebootEntry)
#include "tst_rebootentry.moc"
