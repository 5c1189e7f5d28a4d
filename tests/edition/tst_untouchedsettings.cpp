#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include "edition/untouchedsettings.h"
#include "settings/safetysensorsettings.h"

#include <QtTest>

#include <functional>

using SafetyData::SafetySensorSettings;

namespace {
// One field of a configuration: how a test puts a value into it and reads it back as text.
struct Field
{
    std::function<void(SafetySensorSettings &, int)> put;
    std::function<QString(const SafetySensorSettings &)> text;
};

// A property of a part, a container property whose lists are built apart (equal values in
// separate data), and values the parts keep without a property.
QMap<QString, Field> fields()
{
    return {
        { QStringLiteral("tolerance"),
          { [](SafetySensorSettings &s, int v) { s.referenceMonitorSetting()->setTolerance(v); },
            [](const SafetySensorSettings &s) {
                return QString::number(s.referenceMonitorSetting()->tolerance());
            } } },
        { QStringLiteral("muting entry 1"),
          { [](SafetySensorSettings &s, int v) { s.mutingSetting(0)->setEnabled(v); },
            [](const SafetySensorSettings &s) {
                return QString::number(s.mutingSetting(0)->enabled());
            } } },
        { QStringLiteral("interlock inputs"),
          { [](SafetySensorSettings &s, int v) {
               s.sensingSetting()->setInterlockHardwareInputUsed({ bool(v & 1), bool(v & 2) });
           },
            [](const SafetySensorSettings &s) {
                QString text;
                for (bool used : s.sensingSetting()->interlockHardwareInputUsed())
                    text += used ? QLatin1Char('1') : QLatin1Char('0');
                return text;
            } } },
        { QStringLiteral("compatible mode"),
          { [](SafetySensorSettings &s, int v) {
               s.masterSlaveSetting()->setVNCompatibleModeEnabled(v);
           },
            [](const SafetySensorSettings &s) {
                return QString::number(s.masterSlaveSetting()->vnCompatibleModeEnabled());
            } } },
        { QStringLiteral("contamination"),
          { [](SafetySensorSettings &s, int v) { s.sensingSetting()->setContamiWarningValue(v); },
            [](const SafetySensorSettings &s) {
                return QString::number(s.sensingSetting()->contamiWarning());
            } } },
    };
}
} // namespace

// What the editors gave back right after a load marks the fields the user has not touched
// since: those are written as loaded, every other one as edited.
class TestUntouchedSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void untouchedFieldsKeepTheLoadedValue_data();
    void untouchedFieldsKeepTheLoadedValue();
};

void TestUntouchedSettings::untouchedFieldsKeepTheLoadedValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("written");
    for (const QString &field : fields().keys()) {
        const QByteArray name = field.toLatin1();
        // The editors could not show the loaded value, the user left it alone.
        QTest::newRow(name + ", not shown, untouched") << field << 1 << 0 << 0 << 1;
        // The user changed it: the edit is written, whatever the load held.
        QTest::newRow(name + ", not shown, edited") << field << 1 << 0 << 2 << 2;
        QTest::newRow(name + ", shown, edited") << field << 1 << 1 << 0 << 0;
        QTest::newRow(name + ", shown, untouched") << field << 1 << 1 << 1 << 1;
    }
}

void TestUntouchedSettings::untouchedFieldsKeepTheLoadedValue()
{
    QFETCH(QString, field);
    QFETCH(int, loaded);
    QFETCH(int, shown);
    QFETCH(int, edited);
    QFETCH(int, written);
    const Field f = fields().value(field);
    SafetySensorSettings loadedSettings(nullptr, SensorTypeInformation::VN);
    SafetySensorSettings shownSettings(nullptr, SensorTypeInformation::VN);
    SafetySensorSettings editedSettings(nullptr, SensorTypeInformation::VN);
    SafetySensorSettings expected(nullptr, SensorTypeInformation::VN);
    f.put(loadedSettings, loaded);
    f.put(shownSettings, shown);
    f.put(editedSettings, edited);
    f.put(expected, written);
    const UntouchedSettings untouched(shownSettings, loadedSettings);
    // Only what the editors could not show is held apart from the load.
    QCOMPARE(untouched.size(), shown == loaded ? 0 : 1);
    // And what the editors showed is had again from the load.
    SafetySensorSettings showedAgain(nullptr, SensorTypeInformation::VN);
    f.put(showedAgain, loaded);
    untouched.showIn(&showedAgain);
    QCOMPARE(f.text(showedAgain), f.text(shownSettings));
    untouched.keepLoaded(&editedSettings, loadedSettings);
    QCOMPARE(f.text(editedSettings), f.text(expected));
}

VAROLAN_TEST(TestUntouchedSettings)
#include "tst_untouchedsettings.moc"
