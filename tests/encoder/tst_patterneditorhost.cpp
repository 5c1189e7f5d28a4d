/*
 * Tests how a PatternEditorHost chooses, prepares and feeds its pattern editors. The host is built
 * for a model, load() gives it the input's settings and area count, and select() then picks an
 * editor by the pattern's use type and hands it the pattern. The other tests go through the
 * editors by index and compare their starting values and the values load() passes on.
 */
#include "encoder/encoderpattern2encodertablewidget.h"
#include "encoder/encoderpatternnonewidget.h"
#include "patterneditorhost.h"
#include "patterntesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QLabel>
#include <QtTest>

using namespace PatternTesting;

class TestPatternEditorHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editorFollowsUseTypeAndModel_data();
    void editorFollowsUseTypeAndModel();
    void editorsStartWithTheirDefaults();
    void loadingHandsTheConfigurationOn();
};

void TestPatternEditorHost::editorFollowsUseTypeAndModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("encoder34Used");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    // Being unused outranks the rest: model 3 with encoders 3 and 4 in use still gives NoneKind.
    QTest::newRow("unused") << 3 << true << int(NotUsed) << int(PatternEditorHost::NoneKind);
    QTest::newRow("static, RTVQ") << 3 << false << int(StaticInput)
                                  << int(PatternEditorHost::StaticFsoeKind);
    // On model 2 a static pattern gets the two-input editor even with encoders 3 and 4 in use.
    QTest::newRow("static, VNQ") << 2 << true << int(StaticInput)
                                 << int(PatternEditorHost::Static2Kind);
    QTest::newRow("encoder, four encoders")
        << 0 << true << int(EncoderInput) << int(PatternEditorHost::Table4Kind);
    QTest::newRow("encoder, two encoders")
        << 3 << false << int(EncoderInput) << int(PatternEditorHost::Table2Kind);
}

void TestPatternEditorHost::editorFollowsUseTypeAndModel()
{
    QFETCH(int, model);
    QFETCH(bool, encoder34Used);
    QFETCH(int, type);
    QFETCH(int, kind);
    PatternEditorHost host(model);
    EncoderInputSetting input(SensorTypeInformation::VN);
    configure(input, 50, 50, encoder34Used, true);
    // Must come before select(), which is given only the pattern and relies on the loaded input
    // for the use of encoders 3 and 4.
    host.load(input, 4);
    QCOMPARE(host.select(pattern(UseType(type))), kind);
    QCOMPARE(host.shown(), host.editor(kind));
    QCOMPARE(host.editor(kind)->pattern()->type(), UseType(type));
}

void TestPatternEditorHost::editorsStartWithTheirDefaults()
{
    PatternEditorHost host(3);
    for (int kind = 0; kind < 6; ++kind) {
        AbstractEncoderPatternSettingWidget *editor = host.editor(kind);
        QCOMPARE(editor->speedLimit12(), 2000);
        QCOMPARE(editor->speedLimit34(), 2000);
        QCOMPARE(editor->areaCount(), 1);
        QCOMPARE(editor->baseLine(), 100);
        QVERIFY(!editor->isHardwareInputUsed());
        QVERIFY(editor->isZebInputVisible());
        // The argument is a number, not a bool: 2 leaves the input shown, 0 hides it.
        editor->setZebInputVisible(2);
        QVERIFY(editor->isZebInputVisible());
        editor->setZebInputVisible(0);
        QVERIFY(!editor->isZebInputVisible());
    }
    QCOMPARE(host.editor(0)->findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Not Used"));
    QCOMPARE(AbstractEncoderPatternSettingWidget::encoderNumberLabel(1),
             QStringLiteral("Encoder1"));
}

void TestPatternEditorHost::loadingHandsTheConfigurationOn()
{
    PatternEditorHost host(3);
    EncoderInputSetting input(SensorTypeInformation::VN);
    // The limit is 100000 divided by the pulse value: 80 gives 1250 for encoders 1 and 2, 100
    // gives 1000 for encoders 3 and 4. Unequal values reveal a swapped pair.
    configure(input, 80, 100, true, true, 1);
    input.setBaseLine(120);
    input.setRightSide(2);
    host.load(input, 5);
    // No pattern has been selected, so load() has to reach editors that are not on show as well.
    for (int kind = 0; kind < 6; ++kind) {
        AbstractEncoderPatternSettingWidget *editor = host.editor(kind);
        QCOMPARE(editor->speedLimit12(), 1250);
        QCOMPARE(editor->speedLimit34(), 1000);
        QCOMPARE(editor->areaCount(), 5);
        QCOMPARE(editor->baseLine(), 120);
        QCOMPARE(editor->encoderInputMode(), 1);
        QCOMPARE(editor->rightSideEncoder(), 2);
        QVERIFY(editor->isEncoder34Used());
        QVERIFY(editor->isHardwareInputUsed());
    }
    host.setMinMaxSpeedEditEnabled(true);
    QVERIFY(host.editor(PatternEditorHost::Table2Kind)->isMinMaxSpeedEditEnabled());
}

VAROLAN_TEST(TestPatternEditorHost)
#include "tst_patterneditorhost.moc"
