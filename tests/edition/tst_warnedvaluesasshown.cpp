#include "readpage.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "translatedinterface.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "functionwindow/interlocksettingoncewidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "settings/sensortypeinformation.h"

#include <QComboBox>
#include <QLocale>
#include <QtTest>

#include <functional>

namespace {

// A value put into a record as the sensor keeps it.
struct StoredValue
{
    const char *record;
    int at;
    QByteArray text;
};

// The list a page shows a field in, found in the page (or in its function setting window).
using ShownList = std::function<QComboBox *(SensorEditionWidget &)>;

// A field the read brings into range: its name in the range rule, the number it was read as,
// and where the page shows it.
struct WarnedField
{
    const char *name;
    int channel;
    QString found;
    ShownList list;
};

ShownList namedList(const char *name)
{
    return [name](SensorEditionWidget &page) {
        return page.findChild<QComboBox *>(QLatin1String(name));
    };
}

// The list of the detection width, which the catalogue describes and the sensing form builds.
QComboBox *detectionWidthList(SensorEditionWidget &page)
{
    QWidget *row = page.findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"));
    return row ? row->findChild<QComboBox *>() : nullptr;
}

// The delay list of the first interlock of the function setting window.
QComboBox *firstInterlockDelayList(SensorEditionWidget &page)
{
    FunctionSettingWindow *window = page.functionSettingWindow();
    if (!window)
        return nullptr;
    const auto interlocks = window->findChildren<InterlockSettingOnceWidget *>();
    return interlocks.isEmpty()
        ? nullptr
        : interlocks.first()->findChild<QComboBox *>(QStringLiteral("delayComboBox"));
}

SimFixture fixtureOf(const SensorPair &pair)
{
    using S = SensorTypeInformation;
    return pair.model == S::VNQ ? SimWiredConfiguration::vnq(pair.version - 1)
        : pair.model == S::VN   ? SimWiredConfiguration::vn(pair.version)
                                : SimEtherCatConfiguration::fixture(pair.model == S::RTV);
}

} // namespace

Q_DECLARE_METATYPE(QVector<StoredValue>)
Q_DECLARE_METATYPE(QVector<WarnedField>)

// Values a sensor holds outside what the pages list: the warning after the read names each
// value it is brought to by the text the page shows for it, in the interface's language, and
// the value found, which no list holds, as the number the configuration held.
class TestWarnedValuesAsShown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void warningNamesTheValuesAsThePageShowsThem_data();
    void warningNamesTheValuesAsThePageShowsThem();

private:
    QLocale m_locale;
};

void TestWarnedValuesAsShown::cleanup()
{
    QLocale::setDefault(m_locale);
    PluginsManager::instance()->setModelAndVersion(0, -1);
}

void TestWarnedValuesAsShown::warningNamesTheValuesAsThePageShowsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QVector<StoredValue>>("values");
    QTest::addColumn<QVector<WarnedField>>("fields");
    for (const char *language : { "en", "ja", "zh", "de" }) {
        // The sensing lists the catalogue describes (the detection width, in millimetres)
        // and those the page builds itself (the area input delay, EDM delays and the
        // contamination warning's levels).
        QTest::addRow("VN 2.4 %s", language)
            << QString::fromLatin1(language) << QByteArray("VN 7")
            << QVector<StoredValue> { { "SR00", 0, "63" } }
            << QVector<WarnedField> { { "Minimum detection width", 0, QStringLiteral("99"),
                                        detectionWidthList } };
        QTest::addRow("VNQ 1.4 %s", language)
            << QString::fromLatin1(language) << QByteArray("VNQ 5")
            << QVector<StoredValue> { { "SR00", 1, "F" }, { "SR00", 4, "63" }, { "SR03", 2, "63" } }
            << QVector<WarnedField> {
                   { "Area input delay", 0, QStringLiteral("-1"), namedList("areaInputDelay") },
                   { "Contamination warning", 0, QStringLiteral("15"),
                     [](SensorEditionWidget &page) {
                         QWidget *box
                             = page.findChild<QWidget *>(QStringLiteral("contamiWarningGroupBox"));
                         return box ? box->findChild<QComboBox *>() : nullptr;
                     } },
                   { "EDM %1 on delay", 1, QStringLiteral("-1"), namedList("edm1OnDelay") }
               };
        // The interlock delays of the function setting window, in seconds; the read takes a
        // code its table does not hold for -1.
        QTest::addRow("RTVQ %s", language)
            << QString::fromLatin1(language) << QByteArray("RTVQ 1")
            << QVector<StoredValue> { { "SR04", 6, "37" } }
            << QVector<WarnedField> { { "Interlock %1 delay", 1, QStringLiteral("-1"),
                                        firstInterlockDelayList } };
    }
}

void TestWarnedValuesAsShown::warningNamesTheValuesAsThePageShowsThem()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, pair);
    QFETCH(QVector<StoredValue>, values);
    QFETCH(QVector<WarnedField>, fields);
    m_locale = QLocale();
    const TranslatedInterface interface(language);
    QVERIFY(interface.isLoaded());
    QLocale::setDefault(QLocale(language));

    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SimFixture fixture = fixtureOf(sensorPairInUse);
    for (const StoredValue &value : values) {
        QByteArray &record = fixture.records[value.record];
        QVERIFY2(record.size() >= value.at + value.text.size(), value.record);
        record.replace(value.at, value.text.size(), value.text);
    }
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    PluginsManager::instance()->setModelAndVersion(sensorPairInUse.model, sensorPairInUse.version);
    sensor.information()->fill(PluginsManager::instance()->productName(),
                               PluginsManager::instance()->productInformation());
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));

    ReadPage target(sensor, sensorPairInUse);
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy read(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(read.wait(HangGuardMs));
    const QStringList lines = target.warnedLines();
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel()))
        target.page.openFunctionSettingWindow();

    const SettingFieldRanges &ranges = target.profile.unSupportChecker()->fieldRanges();
    for (const WarnedField &field : fields) {
        const auto number = std::find_if(
            ranges.numberFields().cbegin(), ranges.numberFields().cend(),
            [&field](const SettingFieldRanges::NumberField &ranged) {
                return qstrcmp(ranged.name, field.name) == 0 && ranged.channel == field.channel;
            });
        QVERIFY2(number != ranges.numberFields().cend(), field.name);
        QComboBox *list = field.list(target.page);
        QVERIFY2(list, field.name);
        const QString shown = list->currentText();
        // The page shows a text of its list, not the code the configuration stores.
        QVERIFY2(!shown.isEmpty() && shown != QString::number(list->currentIndex()),
                 qPrintable(shown));
        const QString line
            = SettingFieldRanges::correctionText({ number->title(), field.found, shown });
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + lines.join(QLatin1Char('\n'))));
    }
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel()))
        target.page.closeFunctionSettingWindow();
}

VAROLAN_TEST(TestWarnedValuesAsShown)
#include "tst_warnedvaluesasshown.moc"
