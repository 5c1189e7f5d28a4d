/*
 * Checks the encoder input page from its pattern model and list up to the page stack, the
 * selection table, the incomplete setting texts and the firmware profile. Settings go in through
 * the page's setters or through the shared pattern objects, and are read back from the patterns,
 * the widgets and the signals. PluginsManager is one instance shared by all pages, so the page
 * tests set its model before each test function. The last class compares the pattern group of the
 * page with the one in the function window's tab.
 */
#include "catalogue/pluginsmanager.h"
#include "encoder/encoderangularspeedtable.h"
#include "encoder/encoderfromtoinputwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternpanel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "encoder/encoderspeedtable.h"
#include "encoder/encoderstaticpatternpage.h"
#include "encoder/selectareacombobox.h"
#include "functionwindow/encoderpatternsettingwidget.h"
#include "scriptedprompter.h"
#include "settingfields/functionexecutionsupport.h"
#include "settingfields/widgetmanager.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {
using Pattern = QSharedPointer<EncoderPatternSetting>;
using Table = EncoderPatternSetting::SpeedTable;
using Grid = EncoderPatternSetting::AreaGrid;

// Each row is from, to and, if present, the area. A missing area becomes 0, but from and to must
// be there because at() doesn't accept an index past the end.
Table bandsOf(const QVector<QVector<int>> &rows)
{
    Table table;
    for (const QVector<int> &row : rows)
        table.append(EncoderSpeedArgs(row.at(0), row.at(1), row.value(2, 0)));
    return table;
}

// Only the areas carry meaning here; from and to stay 0 in each cell. The outer list holds the
// rows of the grid, so gridOf({ { 1 }, { 3 } }) has two rows of one cell.
Grid gridOf(const QVector<QVector<int>> &areas)
{
    Grid grid;
    for (const QVector<int> &row : areas) {
        QVector<EncoderSpeedArgs> cells;
        for (int area : row)
            cells.append(EncoderSpeedArgs(0, 0, area));
        grid.append(cells);
    }
    return grid;
}

// Bands as one flat list (from, to, area, ...), which a failed comparison prints.
QList<long> flat(const Table &table)
{
    QList<long> values;
    for (const EncoderSpeedArgs &band : table)
        values << band.fromSpeed() << band.toSpeed() << band.area();
    return values;
}

// Text that doesn't parse gives an empty object instead of an error, which the page would take for
// an empty profile. A typing mistake in a test's JSON therefore shows up as missing controls.
QJsonObject jsonObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Encoder 3 and 4 inputs: id 0 without interlock, 1 with interlock only, 2 with both.
const char *const combinationProfile = R"({
    "use_encoder_input_34": true, "slave_can_always_use_inputs": true,
    "input_combination": {
        "widget_type": "ComboBox", "title": "Input", "default_value": "1",
        "condition": "function(interlock, edm) { return interlock ? (edm ? 2 : 1) : 0; }",
        "values": [
            { "id": 0, "model": [ { "value": 0, "title": "B" }, { "value": 1, "title": "E" },
                                  { "value": 2, "title": "Reset" } ] },
            { "id": 1, "model": [ { "value": 1, "title": "E" }, { "value": 2, "title": "Reset" } ] },
            { "id": 2, "model": [ { "value": 2, "title": "Reset" } ] }
        ]
    }
})";

// Reads the stored values, not the titles. The manager's widget must be a combo box, as the cast
// gives null for anything else.
QList<QVariant> comboValues(WidgetManager *manager)
{
    auto *combo = qobject_cast<QComboBox *>(manager->widget());
    QList<QVariant> values;
    for (int item = 0; item < combo->count(); ++item)
        values.append(combo->itemData(item, Qt::UserRole));
    return values;
}

QStringList visibleInputHeaders(const QTableWidget *table)
{
    QStringList headers;
    // Leaves out the last column, which holds the pattern type and isn't an input.
    for (int column = 0; column < table->columnCount() - 1; ++column) {
        if (!table->isColumnHidden(column))
            headers << table->horizontalHeaderItem(column)->text();
    }
    return headers;
}
} // namespace

// The pattern list: model rows, texts, use types and the view's selection.
class TestEncoderPatternList : public QObject
{
    Q_OBJECT
private slots:
    void rowsKeepTheirPatterns()
    {
        EncoderPatternModel model;
        model.setPatternCount(4);
        QCOMPARE(model.index(3).data().toString(), QStringLiteral("Pattern 4\nNot Used"));
        const Pattern second = model.patternAt(1);
        second->setStaticArea(7);
        // Shrinking to 2 and growing back to 4 must keep the very same object in row 1, since
        // others may hold the shared pointer. The rows added again hold default patterns: area 0
        // and one band from -2000 to 2000.
        model.setPatternCount(2);
        model.setPatternCount(4);
        QCOMPARE(model.patternAt(1), second);
        QCOMPARE(model.patternAt(3)->staticArea(), 0);
        QCOMPARE(model.patternAt(3)->speeds(), bandsOf({ { -2000, 2000, 0 } }));
        QVERIFY(model.patternAt(4).isNull());
        QVERIFY(model.patternAt(-1).isNull());
        // Rows 3 and 4 are asked for but only row 3 exists. The whole request is refused rather
        // than cut to the rows that exist.
        QVERIFY(!model.removeRows(3, 2));
        QCOMPARE(model.rowCount(), 4);
    }

    void useTypeChangesTheRowText()
    {
        EncoderPatternModel model;
        model.setPatternCount(4);
        QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy types(model.patternAt(1).data(), &EncoderPatternSetting::typeChanged);
        // Four calls, of which the second repeats the first and the last two name rows outside 0
        // to 3. Only the first changes a type, so typeChanged fires once, and the calls for rows
        // -1 and 4 have no effect.
        model.setUseType(1, EncoderInput);
        model.setUseType(1, EncoderInput);
        model.setUseType(-1, StaticInput);
        model.setUseType(4, StaticInput);
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("Pattern 2\nEncoder input"));
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(types.count(), 1);
        // A value outside the known use types leaves the second line of the text empty; the line
        // break stays.
        model.patternAt(2)->setType(UseType(7));
        QCOMPARE(model.index(2).data().toString(), QStringLiteral("Pattern 3\n"));
    }

    void tableReportsTheSelectedRow()
    {
        EncoderPatternModel model;
        model.setPatternCount(4);
        EncoderPatternTable table;
        table.setModel(&model);
        QSignalSpy selected(&table, &EncoderPatternTable::currentSelectionChanged);
        // Row 4 is one past the end. The call hands the index back but selects nothing, so its
        // return value doesn't tell whether a row was selected.
        QCOMPARE(table.setCurrentSelectedIndex(4), 4);
        QCOMPARE(selected.count(), 0);
        table.setCurrentSelectedIndex(0);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 0);
    }

    // A language whose use type texts are longer than the English ones: after the language
    // change the list's column and the list itself hold the longest line whole.
    void tableHoldsItsLongestRowAfterALanguageChange()
    {
        class LongTexts : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *,
                              int) const override
            {
                // Lengthens just the model's texts. The null string for other contexts makes Qt
                // look further and end at the source text.
                return qstrcmp(context, "EncoderPatternModel") == 0
                    ? QString::fromUtf8(source) + QStringLiteral(" in a much longer language")
                    : QString();
            }
            // A translator that has loaded no file counts as empty, and installTranslator()
            // announces no language change for an empty one. This one makes its texts in code, so
            // it must say that it isn't empty.
            bool isEmpty() const override { return false; }
        };
        EncoderPatternModel model;
        model.setPatternCount(2);
        EncoderPatternTable table;
        table.setModel(&model);
        LongTexts translator;
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&table, &change);
        // Measured while the translator is still installed, because the model's text follows the
        // current language. Only the part after the line break is taken, which is the lengthened
        // use type.
        const int longest = table.fontMetrics().horizontalAdvance(
            model.index(0).data().toString().section(QLatin1Char('\n'), 1));
        // Removed before the checks, because a failing QVERIFY2 returns from the function at once
        // and would skip any line after it.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(table.columnWidth(0) >= longest,
                 qPrintable(QStringLiteral("%1 < %2").arg(table.columnWidth(0)).arg(longest)));
        QVERIFY(table.width() > table.columnWidth(0));
    }
};

// The encoder input page of the function selector: pattern set, speed limits, selection
// table, area count, the checks, and the page stack it holds.
class TestEncoderInputPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function. The model lives in the shared
    // PluginsManager, so a test that switches it would otherwise affect the next one.
    void init() { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, 5); }

    void patternsReadBackWithEveryField()
    {
        EncoderInputSettingWidget page;
        page.setPatternCount(4);
        // The four patterns cover a static input, bands for two encoders, an untouched default and
        // a grid for four encoders. Their list sizes agree with their counts, such as three bands
        // with divisor count 3 and two grid rows with row divisor count 2, so that loading has
        // nothing to adjust.
        EncoderPatternSetting fixed;
        fixed.setType(StaticInput);
        fixed.setStaticArea(2);
        fixed.setCheckIndepend(true);
        fixed.setIndepend2_FromSpeed_2Input(-700);
        EncoderPatternSetting banded;
        banded.setType(EncoderInput);
        banded.setSpeeds(bandsOf({ { -2000, -100, 0 }, { -99, 500, 1 }, { 501, 2000, 2 } }));
        banded.setDivisorCount(3);
        banded.setPatternComment(QStringLiteral("dock"));
        EncoderPatternSetting unused;
        EncoderPatternSetting four;
        four.setType(EncoderInput);
        four.setSpeeds4Input(bandsOf({ { 2000, 100, 0 }, { 99, -2000, 0 } }));
        four.setRowDivisorCount(2);
        four.setSelectAreas4InputList(gridOf({ { 1 }, { 3 } }));
        four.setStatic1234_FromSpeed_4Input(-300);
        four.setFSoEIndependMonitoringCheck(true);
        four.setFSoEIndepend_Encoder3_To(800);
        four.setFSoEAngularVelocityMonitoring_MainDevice_From(-90);
        const QVector<EncoderPatternSetting> stored { fixed, banded, unused, four };

        page.setEncoderPatternSetting(stored);
        const QVector<EncoderPatternSetting> back = page.encoderPatternSettings();
        QCOMPARE(back.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(back.at(i) == stored.at(i), qPrintable(QString::number(i)));
        QCOMPARE(page.currentPatternIndex(), 0);
    }

    // A load shows the first pattern once, whichever row was current before.
    void loadShowsTheFirstPatternOnce()
    {
        EncoderInputSettingWidget page;
        page.setPatternCount(4);
        EncoderPatternSetting fixed;
        fixed.setType(StaticInput);
        fixed.setStaticArea(1);
        EncoderPatternSetting banded;
        banded.setType(EncoderInput);
        banded.setSpeeds(bandsOf({ { -2000, 0, 0 }, { 1, 2000, 1 } }));
        banded.setDivisorCount(2);
        int shown = 0;
        connect(page.findChild<EncoderPatternPanel *>(), &EncoderPatternPanel::patternSelected,
                this, [&shown] { ++shown; });

        // The first round starts on row 2, so the load has to move the selection. The second
        // starts on row 0, where the selection doesn't move and the first pattern must still be
        // shown again. The two lists begin with different types, so a page left over from the
        // round before would be noticed.
        for (int before : { 2, 0 }) {
            page.patternList()->setCurrentSelectedIndex(before);
            // The selection just made may itself report a pattern, so counting starts after it.
            shown = 0;
            const QVector<EncoderPatternSetting> stored = before == 2
                ? QVector<EncoderPatternSetting> { fixed, banded, banded, fixed }
                : QVector<EncoderPatternSetting> { banded, fixed, fixed, banded };
            page.setEncoderPatternSetting(stored);
            QCOMPARE(shown, 1);
            QCOMPARE(page.currentPatternIndex(), 0);
            QCOMPARE(page.patternStack()->pattern(), page.patternModel()->patternAt(0));
            QCOMPARE(page.patternStack()->currentIndex(),
                     int(before == 2 ? EncoderPatternStackedWidget::StaticPage
                                     : EncoderPatternStackedWidget::TwoEncoderPage));
            const QVector<EncoderPatternSetting> back = page.encoderPatternSettings();
            for (int i = 0; i < 4; ++i)
                QVERIFY2(back.at(i) == stored.at(i), qPrintable(QString::number(i)));
        }
    }

    void pulseCountsSetTheSpeedLimits()
    {
        EncoderInputSettingWidget page;
        page.setEncoderPatternSetting({ EncoderPatternSetting(), EncoderPatternSetting() });
        // Row 0 is the selected pattern and row 1 isn't, which shows that the limits reach
        // patterns that aren't on display too.
        for (int row : { 0, 1 }) {
            page.patternModel()->patternAt(row)->setSpeeds(
                bandsOf({ { -2000, 0, 0 }, { 1, 2000, 1 } }));
            page.patternModel()->patternAt(row)->setDivisorCount(2);
        }
        auto *minimum = page.findChild<QLabel *>(QStringLiteral("minSpeedValue"));
        auto *maximum = page.findChild<QLabel *>(QStringLiteral("maxSpeedValue"));
        QSignalSpy pulse2(&page, &EncoderInputSettingWidget::actualPulse2Changed);

        page.setEncoderPulses({ 50, 50 });
        QCOMPARE(minimum->text(), QStringLiteral("-2000"));
        QCOMPARE(maximum->text(), QStringLiteral("2000"));
        // The larger count rises twentyfold, from 50 to 1000, and the limit drops to a twentieth,
        // from 2000 to 100. Only the outer ends of the bands are pulled in; the inner bounds 0 and
        // 1 already fit.
        page.setEncoderPulses({ 50, 1000 });
        QCOMPARE(minimum->text(), QStringLiteral("-100"));
        QCOMPARE(maximum->text(), QStringLiteral("100"));
        QCOMPARE(pulse2.count(), 1);
        for (int row : { 0, 1 })
            QCOMPARE(flat(page.patternModel()->patternAt(row)->speeds()),
                     QList<long>({ -100, 0, 0, 1, 100, 1 }));
        // A list with a single count isn't taken over: neither 70 nor the earlier 1000 remains,
        // and all four counts read 50.
        page.setEncoderPulses({ 70 });
        QCOMPARE(page.encoderPulses(), QList<int>({ 50, 50, 50, 50 }));
    }

    void selectionTableShowsTheInputLevels_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("inputs");
        const QStringList a { "A", "A(Inv)" };
        const QStringList ab { "A", "B", "A(Inv)", "B(Inv)" };
        const QStringList abe { "A", "B", "E", "A(Inv)", "B(Inv)", "E(Inv)" };
        // Each input doubles the number of patterns that can be told apart: none for one pattern,
        // A for two, A and B for up to four, and E as well for up to eight. Five patterns
        // therefore need the same inputs as eight. Without a loaded profile the table stays at
        // input A, whatever the count.
        QTest::newRow("one pattern") << true << 1 << QStringList();
        QTest::newRow("two") << true << 2 << a;
        QTest::newRow("four") << true << 4 << ab;
        QTest::newRow("five") << true << 5 << abe;
        QTest::newRow("eight") << true << 8 << abe;
        QTest::newRow("no profile yet") << false << 8 << a;
    }

    void selectionTableShowsTheInputLevels()
    {
        QFETCH(bool, profile);
        QFETCH(int, count);
        QFETCH(QStringList, inputs);
        EncoderInputSettingWidget page;
        if (profile)
            page.updateSettingsModel(QJsonObject());
        page.setPatternCount(count);
        auto *table = page.findChild<QTableWidget *>(QStringLiteral("inputTable"));
        QCOMPARE(visibleInputHeaders(table), inputs);
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("Pattern type"));
    }

    void selectedPatternReadsItsLevels()
    {
        EncoderInputSettingWidget page;
        page.updateSettingsModel(QJsonObject());
        page.setPatternCount(8);
        page.patternModel()->patternAt(5)->setType(StaticInput);
        page.patternList()->setCurrentSelectedIndex(5);
        auto *table = page.findChild<QTableWidget *>(QStringLiteral("inputTable"));
        QStringList cells;
        for (int column = 0; column < 7; ++column)
            cells << table->item(0, column)->text();
        // Row 5 is 101 in binary. The (Inv) columns show 1, 0, 1 and the plain columns the
        // opposite levels 0, 1, 0. The digits read the same from both ends, so this row says
        // nothing about their order.
        QCOMPARE(cells, QStringList({ "0", "1", "0", "1", "0", "1", "Static input" }));
        QCOMPARE(page.patternStack()->currentIndex(), int(EncoderPatternStackedWidget::StaticPage));
    }

    void areaCountCutsEveryPattern()
    {
        EncoderInputSettingWidget page;
        EncoderPatternSetting fixed;
        fixed.setType(StaticInput);
        fixed.setStaticArea(5);
        EncoderPatternSetting banded;
        banded.setType(EncoderInput);
        banded.setSpeeds(bandsOf(
            { { -2000, -10, 0 }, { -9, 0, 4 }, { 1, 10, 1 }, { 11, 20, 2 }, { 21, 2000, 3 } }));
        EncoderPatternSetting four;
        four.setType(EncoderInput);
        four.setSelectAreas4InputList(gridOf({ { 7, 1 } }));
        EncoderPatternSetting kept;
        kept.setType(StaticInput);
        kept.setStaticArea(2);
        page.setEncoderPatternSetting({ fixed, banded, four, kept });

        // With three areas the valid indices are 0 to 2. The static area 5 and the band area 4
        // fall back to 0, while the grid's 7 becomes 255, meaning none. The five bands are cut to
        // the first three, the divisor count follows, and the last band kept still ends at 10
        // instead of being stretched to 2000.
        page.setActiveAreaCount(3);
        const QVector<EncoderPatternSetting> cut = page.encoderPatternSettings();
        QCOMPARE(cut.at(0).staticArea(), 0);
        QCOMPARE(cut.at(1).speeds(), bandsOf({ { -2000, -10, 0 }, { -9, 0, 0 }, { 1, 10, 1 } }));
        QCOMPARE(cut.at(1).divisorCount(), 3);
        QCOMPARE(cut.at(2).selectAreas4Input().at(0).at(0).area(), 255);
        QCOMPARE(cut.at(2).selectAreas4Input().at(0).at(1).area(), 1);

        QSignalSpy counts(&page, &EncoderInputSettingWidget::activeAreaCountChanged);
        QSignalSpy speeds(page.patternModel()->patternAt(1).data(),
                          &EncoderPatternSetting::speedsChanged);
        // Setting the same count again must be silent, both on the page and in the patterns.
        page.setActiveAreaCount(3);
        QCOMPARE(counts.count() + speeds.count(), 0);

        // Row 3 holds area 2, which was valid with three areas and stays valid with five. The
        // selector must show it again after its choices have changed.
        page.patternList()->setCurrentSelectedIndex(3);
        page.setActiveAreaCount(5);
        QCOMPARE(page.patternModel()->patternAt(3)->staticArea(), 2);
        QCOMPARE(page.patternStack()->selectArea()->currentIndex(), 2);
    }

    void checksNameWhatIsIncomplete()
    {
        // The two velocity texts differ in their lower limit: -10 for bounds between bands and for
        // static inputs, -9 for the outer bound of a single band.
        const QString inner
            = QStringLiteral("Select velocity value outside of range from -10 to 9 [cm/sec].");
        const QString outer
            = QStringLiteral("Select velocity value outside of range from -9 to 9 [cm/sec].");
        const QString duplicate
            = QStringLiteral("Please assign area so that no area is used more than once.");
        const QString noEncoder = QStringLiteral(
            "Encoder input must be configured with at least one encoder input pattern.");
        const QString noArea
            = QStringLiteral("At least one area must be assigned to encoder input settings.");
        const Table fourBands = bandsOf({ { 2000, 100, 0 }, { 99, -2000, 0 } });
        struct Case
        {
            const char *name;
            bool fourInputs;
            std::function<void(EncoderPatternSetting &)> setUp;
            QStringList texts;
        };
        // Each of these three makers returns a function that fills one pattern. They copy what
        // they need, because the cases run later, in the loop below.
        auto banded = [](const Table &speeds) {
            return [speeds](EncoderPatternSetting &p) {
                p.setType(EncoderInput);
                p.setSpeeds(speeds);
            };
        };
        auto fixed = [](long from, long to) {
            return [from, to](EncoderPatternSetting &p) {
                p.setType(StaticInput);
                p.setIndepend1_or_Static12_FromSpeed_2Input(from);
                p.setIndepend1_or_Static12_ToSpeed_2Input(to);
            };
        };
        auto gridded = [fourBands](const QVector<QVector<int>> &areas) {
            return [fourBands, areas](EncoderPatternSetting &p) {
                p.setType(EncoderInput);
                p.setSpeeds4Input(fourBands);
                p.setSelectAreas4InputList(gridOf(areas));
            };
        };
        // The texts are compared as a whole list, so their order counts too: a static pattern from
        // -10 gives the velocity text first and then the missing encoder pattern. An area may
        // repeat in different grid rows but not within one row. A grid without areas is reported
        // only when the four encoder inputs are in use.
        const QList<Case> cases {
            { "inner to in -10..9",
              false,
              banded(bandsOf({ { -2000, -500, 0 }, { -499, 5, 1 }, { 6, 2000, 2 } })),
              { inner } },
            { "inner to 9",
              false,
              banded(bandsOf({ { -2000, 9, 0 }, { 10, 2000, 1 } })),
              { inner } },
            { "single row to 9", false, banded(bandsOf({ { -2000, 9, 0 } })), { outer } },
            { "static from -10", false, fixed(-10, 2000), { inner, noEncoder } },
            { "static from 10", false, fixed(10, 2000), { noEncoder } },
            { "area twice in the bands",
              false,
              banded(bandsOf({ { -2000, -100, 2 }, { -99, 2000, 2 } })),
              { duplicate } },
            { "area in two grid rows", true, gridded({ { 2, 1 }, { 2, 0 } }), {} },
            { "area twice in a grid row", true, gridded({ { 2, 2 } }), { duplicate } },
            { "grid without area", true, gridded({ { 255, 255 } }), { noArea } },
            { "grid without area, two encoders",
              false,
              [&](EncoderPatternSetting &p) { gridded({ { 255 } })(p); },
              {} },
            { "nothing used", false, [](EncoderPatternSetting &) {}, { noEncoder } },
        };
        for (const Case &c : cases) {
            EncoderInputSettingWidget page;
            // Free outer bounds, so that a loaded table keeps an outer bound near standstill.
            page.setMinMaxSpeedEditEnabled(true);
            page.setEncoderInput34Checked(c.fourInputs);
            // Only the first pattern is filled in; the other three stay unused and add no texts of
            // their own.
            QVector<EncoderPatternSetting> patterns(4);
            c.setUp(patterns[0]);
            page.setEncoderPatternSetting(patterns);
            QVERIFY(page.isEncoder34InputSame() == c.fourInputs);
            QVERIFY2(page.incompleteSettingTexts(true) == c.texts, c.name);
        }
    }

    void unusedPatternsSelectNoArea()
    {
        EncoderInputSettingWidget page;
        QVERIFY(!page.hasEncoderPattern());
        // Even unused patterns give an entry: one static area and one list of 176 areas each, all
        // 255. A reader can index the lists without asking for the type first.
        QCOMPARE(page.staticAreas(), QList<int>({ 255, 255, 255, 255 }));
        const QList<QList<int>> areas = page.encoderAreas();
        QCOMPARE(areas.size(), 4);
        for (const QList<int> &list : areas)
            QCOMPARE(list, QList<int>() << QVector<int>(176, 255).toList());
    }

    void stackLimitsItsVelocityInputs()
    {
        EncoderPatternStackedWidget stack;
        stack.updateEncoderLimitAbsoluteSpeed(1500, 1000);
        // One limit per velocity input, in key order. Some inputs follow the first argument and
        // some the second, while the last stays at 360 whichever speeds are passed. The array must
        // have an entry for each key below VelocityInputCount.
        const int limits[] = { 1500, 1500, 1000, 1500, 1500, 1000, 1000, 360 };
        for (int key = 0; key < EncoderStaticPatternPage::VelocityInputCount; ++key) {
            EncoderFromToInputWidget *input = stack.velocityInput(key);
            QCOMPARE(input->findChild<QSpinBox *>(QStringLiteral("FromSpinBox"))->minimum(),
                     -limits[key]);
            QCOMPARE(input->findChild<QSpinBox *>(QStringLiteral("ToSpinBox"))->maximum(),
                     limits[key]);
        }
        auto pattern = Pattern::create();
        pattern->setType(EncoderInput);
        pattern->setSpeeds4Input(bandsOf({ { 2000, 0, 0 }, { -1, -2000, 0 } }));
        pattern->setRowDivisorCount(2);
        stack.setPattern(pattern);
        // The grid's velocity bands run from 2000 to -2000 and are pulled in to the smaller of the
        // two limits, 1000. The expected values carry an L because QCOMPARE needs both sides to
        // have the same type and the speeds are long.
        stack.updateEncoderLimitAbsoluteSpeed(1500, 1000);
        QCOMPARE(stack.angularSpeedTable()->velocityArgs().first().fromSpeed(), 1000L);
        QCOMPARE(stack.angularSpeedTable()->velocityArgs().last().toSpeed(), -1000L);
    }

    void stackCapsTheBandsToTheMaximum()
    {
        EncoderPatternStackedWidget stack;
        stack.selectAreaCountChanged(4);
        EncoderSpeedTable *table = stack.speedTable();
        table->setSpeedRange(-3000, 3000);
        table->setRowCount(3);
        table->setFromSpeeds({ -3000, 1501, 1701 });
        table->setToSpeeds({ 1500, 1700, 2600 });
        // Only the last end, 2600, exceeds the new maximum and is cut to 2000. Each row's end must
        // leave at least one step for each row below it: 2000 - 2 = 1998 for row 0 and 2000 - 1 =
        // 1999 for row 1.
        stack.initMaxSpeed(2000);
        QCOMPARE(table->toSpeeds(), QList<long>({ 1500, 1700, 2000 }));
        QCOMPARE(table->getToSpeedMax(0), 1998);
        QCOMPARE(table->getToSpeedMax(1), 1999);
    }

    void stackPastesBandsWithinTheDividedCount()
    {
        ScriptedPrompter prompter;
        EncoderInputSettingWidget page;
        page.setActiveAreaCount(4);
        page.patternModel()->patternAt(0)->setType(EncoderInput);
        // Going to another row and back makes the stack take up pattern 0 after its type was set.
        page.patternList()->setCurrentSelectedIndex(1);
        page.patternList()->setCurrentSelectedIndex(0);
        EncoderPatternStackedWidget *stack = page.patternStack();
        const Pattern pattern = page.patternModel()->patternAt(0);

        QApplication::clipboard()->setText(
            QStringLiteral("-2000\t-100\t1\n-99\t100\t2\n101\t2000\t3\n"));
        // Three records fit the four areas, so the table grows to three rows and the pattern
        // follows. Areas in the text count from 1, so 1, 2 and 3 are stored as 0, 1 and 2.
        stack->pasteFromClipBoard();
        QCOMPARE(stack->speedTable()->rowCount(), 3);
        QCOMPARE(pattern->speeds(),
                 bandsOf({ { -2000, -100, 0 }, { -99, 100, 1 }, { 101, 2000, 2 } }));
        QCOMPARE(pattern->divisorCount(), 3);
        QVERIFY(prompter.asked().isEmpty());

        // A copy of the values, not of the shared pointer; comparing the pattern with itself would
        // succeed whatever the paste did.
        const EncoderPatternSetting before = *pattern;
        QApplication::clipboard()->setText(
            QStringLiteral("-2000\t-1000\t1\n-999\t-10\t1\n-9\t10\t1\n11\t100\t1\n101\t2000\t1\n"));
        // Five records exceed the area count of 4. The paste is refused as a whole with one
        // message, whose spelling must match the program's text exactly, and both the pattern and
        // the row count stay as they were.
        stack->pasteFromClipBoard();
        QCOMPARE(prompter.askedTexts(),
                 QStringList { "The clipboard has records exeeding the list capability" });
        QVERIFY(*pattern == before);
        QCOMPARE(stack->speedTable()->rowCount(), 3);
    }

    void commentLosesRefusedCharacters()
    {
        EncoderInputSettingWidget page;
        page.updateSettingsModel(jsonObject(R"({ "pattern_comment": true })"));
        QCOMPARE(PluginsManager::instance()->extendComment(), 1);
        auto *comment = page.findChild<QLineEdit *>(QStringLiteral("patternComment"));
        comment->setText(QStringLiteral("ab#:cd"));
        comment->setCursorPosition(4);
        // QLineEdit sends textEdited only for typing, not for setText(), so the test emits it by
        // hand. Both refused characters stand before the cursor at 4, which therefore moves back
        // to 2.
        emit comment->textEdited(QStringLiteral("ab#:cd"));
        QCOMPARE(comment->text(), QStringLiteral("abcd"));
        QCOMPARE(comment->cursorPosition(), 2);
        // The cleaned text reaches the pattern when editing ends.
        emit comment->editingFinished();
        QCOMPARE(page.patternModel()->patternAt(0)->patternComment(), QStringLiteral("abcd"));
    }

    void editorsBuiltLaterSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Japanese") << QStringLiteral("ja");
        QTest::newRow("Chinese") << QStringLiteral("zh");
    }

    // An editor built after a change of language shows the language it is built in, and
    // follows the next change.
    void editorsBuiltLaterSpeakTheLanguage()
    {
        QFETCH(QString, language);
        using Stack = EncoderPatternStackedWidget;
        // Created before the translator is installed, so the static page can be built after the
        // change of language.
        Stack stack;
        // Resources compiled into a static library aren't registered on their own, and load()
        // would then not find the translation.
        Q_INIT_RESOURCE(translations);
        QTranslator translator;
        QVERIFY(translator.load(language, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
        // The application passes the change on to its windows as posted events, which are
        // delivered here because no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString english = QStringLiteral("Static input setting");
        const QString translated = EncoderStaticPatternPage::tr("Static input setting");
        // Makes sure that the language really translates this title. If it didn't, the later
        // comparisons would hold even for an editor that ignores the language.
        QVERIFY(translated != english);
        QVERIFY(!stack.isPageBuilt(Stack::StaticPage));
        // Asking for the selector builds the static page, which didn't exist a line earlier. Its
        // parent is the group box that carries the title.
        auto *group = qobject_cast<QGroupBox *>(stack.selectArea()->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), translated);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(group->title(), english);
    }
};

// What the catalogue's encoder input description switches on.
class TestEncoderInputProfile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Both the execution support and the plugin manager outlive a page, so each test starts
        // with a new support object and the same model.
        FunctionExecutionSupport::resetInstance();
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, 5);
    }

    void emptyProfileOffersTheBasics()
    {
        EncoderInputSettingWidget page;
        page.show();
        page.updateSettingsModel(QJsonObject());
        // isVisibleTo() asks whether the widget would show if the page did, so the answer doesn't
        // depend on the window system having put the page on screen.
        auto shown = [&page](const char *name) {
            return page.findChild<QWidget *>(QString::fromLatin1(name))->isVisibleTo(&page);
        };
        QVERIFY(!shown("patternComment"));
        QVERIFY(!shown("EncoderWidget_2"));
        QVERIFY(!shown("PatternCountWidget_2"));
        QVERIFY(!shown("hardwareInput"));
        QVERIFY(shown("inputTable"));
        QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("errorTolerance"))->maximum(), 80);
        QVERIFY(!page.isEncoderInput34Checked());
        QVERIFY(!page.isEncoder34InputSame());
    }

    void shippedProfilesDescribeTheInputs()
    {
        EncoderInputSettingWidget vnq;
        vnq.updateSettingsModel(
            PluginsManager::instance()->settingEditionModel().value("encoder_input").toObject());
        QVERIFY(vnq.inputCombinationControl(3) && vnq.inputCombinationControl(4));
        vnq.setEncoderInput34Checked(true);
        // The profile gives encoders 3 and 4 different inputs from the start. A page without a
        // profile reports them as the same, which the four encoder cases of
        // checksNameWhatIsIncomplete() rely on.
        QVERIFY(!vnq.isEncoder34InputSame());
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VN, 7);
        EncoderInputSettingWidget vn;
        vn.updateSettingsModel(
            PluginsManager::instance()->settingEditionModel().value("encoder_input").toObject());
        QVERIFY(vn.inputEControl());
        // Input E acts as a third selection input, and three inputs tell 2 * 2 * 2 = 8 patterns
        // apart.
        vn.setInputEChecked(true);
        QCOMPARE(vn.patternCount(), 8);
    }

    void conditionPicksTheInputChoices()
    {
        EncoderInputSettingWidget page;
        page.updateSettingsModel(jsonObject(combinationProfile));
        WidgetManager *encoder3 = page.inputCombinationControl(3);
        QVERIFY(encoder3);
        // The condition's result is the id of the list to offer. Nothing has been reported yet, so
        // interlock is false and id 0 gives all three values. Interlock alone gives id 1 with 1
        // and 2, and interlock with edm gives id 2 with just 2.
        QCOMPARE(comboValues(encoder3), QList<QVariant>({ 0, 1, 2 }));
        page.updateCombinationModel(true, false, false, false);
        QCOMPARE(comboValues(encoder3), QList<QVariant>({ 1, 2 }));
        page.updateCombinationModel(true, true, false, false);
        QCOMPARE(comboValues(encoder3), QList<QVariant>({ 2 }));
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("EncoderWidget_2"))->isEnabled());
    }

    void encodersNeverShareAnInput()
    {
        EncoderInputSettingWidget page;
        page.updateSettingsModel(jsonObject(combinationProfile));
        page.setEncoderInput34Checked(true);
        // The order matters: encoder 4 takes input 1 first, and then encoder 3 asks for the same
        // one. The later request wins and encoder 4 moves to 2, so setting one encoder can change
        // the other's value.
        page.setInputCombination4(1);
        page.setInputCombination3(1);
        QCOMPARE(page.inputCombination3(), 1);
        QCOMPARE(page.inputCombination4(), 2);
        QVERIFY(!page.isEncoder34InputSame());
        QVERIFY(page.isCombinationInput2Used());
        QVERIFY(page.isInputEUsed());
    }

    void slaveRestrictionLimitsThePatternCount()
    {
        EncoderInputSettingWidget page;
        page.updateSettingsModel(jsonObject(combinationProfile));
        page.setSlaveEnabled(false);
        page.setEncoderInput34Checked(true);
        page.setInputCombination4(0);
        // With the slave off and encoder 4 on choice 0, two patterns remain. The spin box must
        // carry the same limit, or a user could enter a count that the page doesn't allow.
        QCOMPARE(page.patternCountMaximum(), 2);
        QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("PatternCountSpinBox"))->maximum(), 2);
        QSignalSpy slave(&page, &EncoderInputSettingWidget::slaveEnabledChanged);
        // Turning the slave on lifts the limit to four patterns and is reported once.
        page.setSlaveEnabled(true);
        QCOMPARE(slave.count(), 1);
        QCOMPARE(page.patternCountMaximum(), 4);
        QVERIFY(!page.isInputEUsed());
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("BaseLine"))->isEnabled());
        page.setSlaveEnabled(false);
        for (int model : { int(SensorTypeInformation::RTV), int(SensorTypeInformation::RTVQ) }) {
            // Changing the manager's model doesn't reach the open page by itself; the test hands
            // it the new profile. These models allow 32 patterns even though the slave has just
            // been turned off again.
            PluginsManager::instance()->setModelAndVersion(model, 1);
            page.setFirmwareProfile(PluginsManager::instance()->currentProfile());
            QCOMPARE(page.patternCountMaximum(), 32);
        }
    }
};

// The pattern group that the encoder input page and the function window's pattern tab share:
// each keeps its own names, texts and sizes.
class TestPatternSelectionGroups : public QObject
{
    Q_OBJECT
private slots:
    void init() { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, 5); }

    void eachHostKeepsItsForm()
    {
        EncoderInputSettingWidget page;
        EncoderPatternSettingWidget tab;
        struct Host
        {
            QWidget *widget;
            const char *title;
            const char *countRow;
            const char *stack;
            bool typeLabelNamed;
            int minimumHeight;
            int commentWidth;
        };
        // One row per host. The titles and object names are compared letter by letter, so the odd
        // spelling in the tab's title has to stay. A height or width of 0 means that no minimum is
        // set.
        const Host hosts[] = {
            { &page, "Pattern selection", "PatternCountWidget_2", "patternStacked", false, 800,
              300 },
            { &tab, "Pattarn selection", "patternCountWidget", "patternStacked_new", true, 0, 0 },
        };
        for (const Host &host : hosts) {
            auto *group = host.widget->findChild<QGroupBox *>(QStringLiteral("groupBox_2"));
            QVERIFY(group);
            QCOMPARE(group->title(), QString::fromLatin1(host.title));
            QCOMPARE(group->minimumHeight(), host.minimumHeight);
            QVERIFY(group->findChild<QWidget *>(QString::fromLatin1(host.countRow)));
            auto *stack = group->findChild<QStackedWidget *>(QString::fromLatin1(host.stack));
            QVERIFY(stack);
            QCOMPARE(stack->parentWidget()->objectName(), QStringLiteral("widget_2"));
            // Searches direct children only, so a label of the same name deeper inside the stack's
            // pages doesn't count.
            QCOMPARE(bool(stack->parentWidget()->findChild<QLabel *>(QStringLiteral("label_10"),
                                                                     Qt::FindDirectChildrenOnly)),
                     host.typeLabelNamed);
            QCOMPARE(
                group->findChild<QLineEdit *>(QStringLiteral("patternComment"))->minimumWidth(),
                host.commentWidth);
            auto *type = group->findChild<QComboBox *>(QStringLiteral("useType"));
            QCOMPARE(type->count(), 3);
            QCOMPARE(type->itemText(0), QStringLiteral("Not Used"));
        }
        QVERIFY(tab.findChild<QLabel *>(QStringLiteral("encoder4InputSettingWarningText")));
    }

    // A list without selection leaves the page without a pattern; the tab keeps its pattern.
    void onlyTheTabKeepsASelection()
    {
        EncoderInputSettingWidget page;
        // Row 3 is selected first so that clearing with -1 is a real change of selection.
        // Afterwards the page's type box shows no entry at all.
        page.patternList()->setCurrentSelectedIndex(3);
        page.patternList()->setCurrentSelectedIndex(-1);
        QCOMPARE(page.currentPatternIndex(), -1);
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("useType"))->currentIndex(), -1);
        EncoderPatternSettingWidget tab;
        tab.patternList()->setCurrentSelectedIndex(3);
        tab.patternList()->setCurrentSelectedIndex(-1);
        QCOMPARE(tab.selectedRow(), 3);
        // The tab still shows row 3, whose pattern was never given a type. The box therefore
        // stands at NotUsed, and not at -1 as on the page.
        QCOMPARE(tab.findChild<QComboBox *>(QStringLiteral("useType"))->currentIndex(),
                 int(NotUsed));
    }
};

// Classes with Q_OBJECT in a source file need the generated .moc included after their definitions.
// The single include below serves all four classes, and without it their meta objects would be
// missing at link time.
VAROLAN_TEST(TestEncoderPatternList)
VAROLAN_TEST(TestEncoderInputPage)
VAROLAN_TEST(TestEncoderInputProfile)
VAROLAN_TEST(TestPatternSelectionGroups)
#include "tst_encoderinputpage.moc"
