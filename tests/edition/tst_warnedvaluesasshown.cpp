#include "readpage.h"
#include "recordvalues.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "translatedinterface.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "areaedit/controlstablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/settingfieldranges.h"
#include "edition/sensoreditionwidget.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/selectareacombobox.h"
#include "functionwindow/functionsettingwindow.h"
#include "functionwindow/interlocksettingoncewidget.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "settings/sensortypeinformation.h"

#include "settings/fieldchoicetexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

// The editor a page shows a field in, found in the page (or in its function setting window).
using ShownEditor = std::function<QWidget *(SensorEditionWidget &)>;

// How a page shows a field's value: a text of its list, a number in a spin box with the unit
// its label gives, an area in an area selector ("Area 3 - comment"), a switch on or off, the
// choice of a group of radio buttons, a distance of a zone with the unit the zone tables head
// their ranges with.
enum class ShownForm { ListText, NumberWithUnit, AreaName, Switch, CheckedRadio, ZoneDistance };

// A field the read brings into range: its name in the warning (a source text of the context,
// %1 the channel where there is one), the number the sensor held, how and where the page
// shows it; for a number with a unit, the label beside its editor that names the unit.
struct WarnedField
{
    const char *context;
    const char *name;
    int channel;
    qint64 found;
    ShownForm form;
    ShownEditor editor;
    ShownEditor unitLabel = {};
    // A zone's distance: the reach it is cut to.
    qint64 now = 0;
    // The numbers of a name with more than a channel (area, zone, steps).
    QList<int> numbers = {};
    // The value found where the line names it by more than a number.
    QString foundShown = {};
};

ShownEditor named(const char *name)
{
    return [name](SensorEditionWidget &page) {
        return page.findChild<QWidget *>(QLatin1String(name));
    };
}

// The first editor of a kind inside a named part of the page.
template<typename Editor> ShownEditor inside(const char *name)
{
    return [name](SensorEditionWidget &page) -> QWidget * {
        QWidget *part = page.findChild<QWidget *>(QLatin1String(name));
        return part ? part->findChild<Editor *>() : nullptr;
    };
}

// An editor of the first interlock of the function setting window.
ShownEditor firstInterlock(const char *name)
{
    return [name](SensorEditionWidget &page) -> QWidget * {
        FunctionSettingWindow *window = page.functionSettingWindow();
        const auto interlocks = window ? window->findChildren<InterlockSettingOnceWidget *>()
                                       : QList<InterlockSettingOnceWidget *>();
        return interlocks.isEmpty() ? nullptr
                                    : interlocks.first()->findChild<QWidget *>(QLatin1String(name));
    };
}

// An editor of the function setting window.
ShownEditor inFunctionWindow(const char *name)
{
    return [name](SensorEditionWidget &page) -> QWidget * {
        FunctionSettingWindow *window = page.functionSettingWindow();
        return window ? window->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    };
}

// The static area selector of the encoder page's pattern, made as the page shows it.
QWidget *staticAreaSelector(SensorEditionWidget &page)
{
    auto *patterns = page.findChild<EncoderPatternStackedWidget *>();
    return patterns ? patterns->selectArea() : nullptr;
}

// The texts the warning's line holds for the value found and the value now, as the page shows
// the value now; empty where the editor is not there.
QPair<QString, QString> shownValues(SensorEditionWidget &page, const WarnedField &field)
{
    QWidget *editor = field.editor ? field.editor(page) : nullptr;
    const QString found
        = field.foundShown.isEmpty() ? QString::number(field.found) : field.foundShown;
    switch (field.form) {
    case ShownForm::ListText: {
        auto *list = qobject_cast<QComboBox *>(editor);
        // The page shows a text of its list, not the code the configuration stores.
        if (!list || list->currentText() == QString::number(list->currentIndex()))
            return {};
        return { found, list->currentText() };
    }
    case ShownForm::NumberWithUnit: {
        auto *box = qobject_cast<QSpinBox *>(editor);
        auto *label = field.unitLabel ? qobject_cast<QLabel *>(field.unitLabel(page)) : nullptr;
        // The unit the label puts after the editor or its range.
        static const QRegularExpression unitAtEnd(QStringLiteral("(\\[[^\\]]+\\])$"));
        const QRegularExpressionMatch unit
            = label ? unitAtEnd.match(label->text()) : QRegularExpressionMatch();
        if (!box || !unit.hasMatch())
            return {};
        const QString shownUnit = QLatin1Char(' ') + unit.captured(1);
        return { found + shownUnit, QString::number(box->value()) + shownUnit };
    }
    case ShownForm::AreaName: {
        auto *list = editor ? editor->findChild<QComboBox *>() : nullptr;
        if (!list || list->currentIndex() < 0)
            return {};
        // The selector names the area and, after " - ", its comment; the area found, which it
        // does not offer, is named as the selector names its areas.
        return { FieldChoiceTexts::areaText(field.found),
                 list->currentText().section(QStringLiteral(" - "), 0, 0) };
    }
    case ShownForm::CheckedRadio: {
        const auto radios
            = editor ? editor->findChildren<QRadioButton *>() : QList<QRadioButton *>();
        for (const QRadioButton *radio : radios) {
            if (radio->isChecked())
                return { found, radio->text() };
        }
        return {};
    }
    case ShownForm::ZoneDistance: {
        // The zone tables give a range in the unit their range column's heading names.
        ControlsTableModel table;
        table.setCoordinateType(ControlsTableModel::PolarCoordinate);
        static const QRegularExpression unitAtEnd(QStringLiteral("(\\[[^\\]]+\\])$"));
        const QRegularExpressionMatch unit = unitAtEnd.match(
            table.headerData(ControlsTableModel::FirstColumn, Qt::Horizontal).toString());
        if (!unit.hasMatch())
            return {};
        const QString shownUnit = QLatin1Char(' ') + unit.captured(1);
        return { found + shownUnit, QString::number(field.now) + shownUnit };
    }
    case ShownForm::Switch: {
        auto *box = qobject_cast<QAbstractButton *>(editor);
        auto *group = qobject_cast<QGroupBox *>(editor);
        if (!box && editor)
            box = editor->findChild<QCheckBox *>();
        if (!box && !group)
            return {};
        return { found,
                 FieldChoiceTexts::switchText(group ? group->isChecked() : box->isChecked()) };
    }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QVector<WarnedField>)

// Values a sensor holds outside what the pages offer: the warning after the read names each
// value it is brought to as the page shows it (the text of a list, a number with its unit, an
// area by its name, a switch on or off), in the interface's language, and the value found as
// the page would show it where it can, else as the number the configuration held.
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
    using F = ShownForm;
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QVector<RecordValue>>("values");
    QTest::addColumn<QVector<WarnedField>>("fields");
    const char *const ranges = "SettingFieldRanges";
    const char *const patterns = "EncoderPatternRanges";
    const char *const flags = "ReadFlagFields";
    const auto zone = [](const char *name, QList<int> numbers, qint64 found, qint64 now) {
        WarnedField field { "SettingFieldRanges", name, 0, found, ShownForm::ZoneDistance, {} };
        field.now = now;
        field.numbers = numbers;
        return field;
    };
    WarnedField startRestart { flags,       "Interlock %1 start/restart",       2, 0,
                               F::ListText, inside<QComboBox>("restartWidget2") };
    startRestart.foundShown = QStringLiteral("2/1");
    for (const char *language : { "en", "ja", "zh", "de" }) {
        // The sensing lists the catalogue describes (the detection width, in millimetres);
        // the input E switch the read brings to off itself.
        QTest::addRow("VN 2.4 %s", language)
            << QString::fromLatin1(language) << QByteArray("VN 7")
            << QVector<RecordValue> { { "SR00", 0, "63" }, { "SR15", 2, "26" } }
            << QVector<WarnedField> {
                   { ranges, "Minimum detection width", 0, 99, F::ListText,
                     inside<QComboBox>("minDetectWidthWidget") },
                   { flags, "Encoder input E enabled", 0, 38, F::Switch, named("inputE") },
               };
        // The lists the page builds itself (the area input delay, EDM delays and the
        // contamination warning's levels), the encoder tolerance in percent and the static
        // area of the first pattern, made a static one.
        QTest::addRow("VNQ 1.4 %s", language)
            << QString::fromLatin1(language) << QByteArray("VNQ 5")
            << QVector<RecordValue> { { "SR00", 1, "F" },  { "SR00", 4, "63" },
                                      { "SR03", 2, "63" }, { "SR1A", 26, "63" },
                                      { "SR1A", 30, "1" }, { "SR1A", 38, "63" } }
            << QVector<WarnedField> {
                   { ranges, "Area input delay", 0, -1, F::ListText, named("areaInputDelay") },
                   { ranges, "Contamination warning", 0, 15, F::ListText,
                     inside<QComboBox>("contamiWarningGroupBox") },
                   { ranges, "EDM %1 on delay", 1, -1, F::ListText, named("edm1OnDelay") },
                   { ranges, "Encoder 1/2 tolerance", 0, 99, F::NumberWithUnit,
                     named("errorTolerance"), named("errTolelabel") },
                   { patterns, "Encoder pattern %1 static area", 1, 99, F::AreaName,
                     staticAreaSelector },
               };
        // The zones of areas past the sensor's own four, which the count of 99 active areas
        // keeps: steps beyond their reach and beyond their protection zone, in millimetres.
        QTest::addRow("VNQ 1.4 zones %s", language)
            << QString::fromLatin1(language) << QByteArray("VNQ 5")
            << QVector<RecordValue> { { "SR00", 2, "63" } }
            << QVector<WarnedField> {
                   zone("Area %1 protection zone %2 range", { 5, 1 }, 31147, 5300),
                   zone("Area %1 muting zone %2 beyond its protection zone (steps %3 to %4)",
                        { 5, 1, 1, 1074 }, 5300, 4660),
                   zone("Area %1 warning zone %2 outside its vertex marks (steps %3 to %4)",
                        { 5, 1, 0, 0 }, 22136, 0),
               };
        // The start and restart fields of a later wired interlock record, automatic start with
        // a manual restart (no mode): the page's start/restart list.
        QTest::addRow("VN 2.4 interlock %s", language)
            << QString::fromLatin1(language) << QByteArray("VN 7")
            << QVector<RecordValue> { { "SR04", 6, "0201" } }
            << QVector<WarnedField> { startRestart };
        // The UDP output mode of the function setting window's radio buttons.
        QTest::addRow("RTVQ UDP %s", language)
            << QString::fromLatin1(language) << QByteArray("RTVQ 1")
            << QVector<RecordValue> { { "SR02", 1, "7" } }
            << QVector<WarnedField> {
                   { ranges, "UDP output mode", 0, 7, F::CheckedRadio,
                     inFunctionWindow("udpGroupBox") },
               };
        // The interlock delays of the function setting window, in seconds (the read takes a
        // code its table does not hold for -1), and an interlock switch neither on nor off.
        QTest::addRow("RTVQ %s", language)
            << QString::fromLatin1(language) << QByteArray("RTVQ 1")
            << QVector<RecordValue> { { "SR04", 6, "37" }, { "SR04", 0, "05" } }
            << QVector<WarnedField> {
                   { ranges, "Interlock %1 delay", 1, -1, F::ListText,
                     firstInterlock("delayComboBox") },
                   { flags, "Interlock %1 enabled", 1, 5, F::Switch,
                     firstInterlock("interlockGroupBoxCheckBox") },
               };
    }
}

void TestWarnedValuesAsShown::warningNamesTheValuesAsThePageShowsThem()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, pair);
    QFETCH(QVector<RecordValue>, values);
    QFETCH(QVector<WarnedField>, fields);
    m_locale = QLocale();
    const TranslatedInterface interface(language);
    QVERIFY(interface.isLoaded());
    QLocale::setDefault(QLocale(language));

    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const char *tooShort = nullptr;
    const SimFixture fixture = fixtureWithValues(sensorPairInUse, values, &tooShort);
    QVERIFY2(!tooShort, tooShort);
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(), fixture);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    identifySensor(sensor, sensorPairInUse);
    QVERIFY(readSensorConfiguration(sensor));

    ReadPage target(sensor, sensorPairInUse);
    QVERIFY(target.loadSensorRead(sensor, session.sim()->password()));
    const QStringList lines = target.warnedLines();
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel()))
        target.page.openFunctionSettingWindow();

    for (const WarnedField &field : fields) {
        QString title = QCoreApplication::translate(field.context, field.name);
        if (field.channel > 0)
            title = title.arg(field.channel);
        for (int number : field.numbers)
            title = title.arg(number);
        const QPair<QString, QString> shown = shownValues(target.page, field);
        QVERIFY2(!shown.second.isEmpty(), field.name);
        const QString line
            = SettingFieldRanges::correctionText({ title, shown.first, shown.second });
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" not in:\n") + lines.join(QLatin1Char('\n'))));
        // One colon parts the field from its values, whatever the language.
        QCOMPARE(line.count(QLatin1Char(':')) + line.count(QChar(0xFF1A)), 1);
    }
    if (SensorEditionWidget::usesFunctionWindow(target.profile.settingEditionModel()))
        target.page.closeFunctionSettingWindow();
}

VAROLAN_TEST(TestWarnedValuesAsShown)
#include "tst_warnedvaluesasshown.moc"
