#include "encoder/encoderangularspeedtable.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatterncontext.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderstaticpatternpage.h"
#include "encoder/selectareacombobox.h"
#include "settings/encoderinputsetting.h"
#include "signalcounter.h"
#include "testregistry.h"
#include "widgetface.h"

#include <QJsonObject>
#include <QtTest>

#include <functional>

namespace {
using Pattern = QSharedPointer<EncoderPatternSetting>;
using Stack = EncoderPatternStackedWidget;
// What the holder does to the stack, given the pattern it shows.
using StackSteps = std::function<void(Stack &, const Pattern &)>;

Pattern staticPattern()
{
    auto pattern = Pattern::create();
    pattern->setType(StaticInput);
    pattern->setStaticArea(3);
    pattern->setCheckSpeed(true);
    pattern->setCheckIndepend(true);
    pattern->setIndepend1_or_Static12_FromSpeed_2Input(-200);
    pattern->setIndepend1_or_Static12_ToSpeed_2Input(250);
    pattern->setStatic1234_FromSpeed_4Input(-1400);
    pattern->setStatic1234_ToSpeed_4Input(1400);
    pattern->setIndepend3_FromSpeed_4Input(-300);
    pattern->setIndepend3_ToSpeed_4Input(900);
    return pattern;
}

Pattern gridPattern()
{
    auto pattern = Pattern::create();
    pattern->setType(EncoderInput);
    pattern->setRowDivisorCount(2);
    pattern->setColumnDivisorCount(2);
    pattern->setSpeeds4Input({ EncoderSpeedArgs(1500, -11, 0), EncoderSpeedArgs(-12, -1500, 0) });
    pattern->setAngularSpeeds4Input(
        { EncoderSpeedArgs(-90, 11, 255), EncoderSpeedArgs(12, 90, 255) });
    pattern->setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 4) },
        { EncoderSpeedArgs(0, 0, 5), EncoderSpeedArgs(0, 0, 255) } });
    return pattern;
}
} // namespace

Q_DECLARE_METATYPE(StackSteps)

// The static and four-encoder editors of the encoder input page are made when first shown or
// asked for. Made late, each shows what one made with the stack shows after the same steps, and
// the pattern holds the same; making it writes nothing and tells the holder nothing.
class TestLatePatternEditors : public QObject
{
    Q_OBJECT
private slots:
    void lateEditorsEqualEarlyOnes_data();
    void lateEditorsEqualEarlyOnes();
};

void TestLatePatternEditors::lateEditorsEqualEarlyOnes_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<StackSteps>("steps");
    const StackSteps page = [](Stack &stack, const Pattern &pattern) {
        stack.selectAreaCountChanged(6);
        stack.setAreaComments({ "dock", "aisle", "", "gate", "ramp", "lift" });
        stack.setCalculatorBaseLine(140);
        stack.setEncoderRightSideText(1);
        stack.setPattern(pattern);
        stack.updateEncoderLimitAbsoluteSpeed(1200, 1000);
    };
    QTest::newRow("static, two encoders") << staticPattern() << page;
    QTest::newRow("static, four encoders, independent check offered")
        << staticPattern() << StackSteps([page](Stack &stack, const Pattern &pattern) {
               page(stack, pattern);
               stack.useEncoderInput34Checked(true);
               stack.applyIndependentCheckDefinition({ { "visible", true } });
           });
    // A static area no longer offered becomes the first one.
    QTest::newRow("static, fewer areas")
        << staticPattern() << StackSteps([page](Stack &stack, const Pattern &pattern) {
               page(stack, pattern);
               stack.selectAreaCountChanged(2);
           });
    QTest::newRow("nothing but the pattern")
        << staticPattern()
        << StackSteps([](Stack &stack, const Pattern &pattern) { stack.setPattern(pattern); });
    // The bands are chained into the limits and grid cells past the count move to the first
    // area, whether the grid's editor is there or not.
    QTest::newRow("grid, limits and fewer areas")
        << gridPattern() << StackSteps([page](Stack &stack, const Pattern &pattern) {
               page(stack, pattern);
               stack.useEncoderInput34Checked(true);
               stack.setCurrentIndex(Stack::FourEncoderPage);
               stack.setDivisorMaximum(3);
               stack.updateEncoderLimitAbsoluteSpeed(900, 1000);
               stack.selectAreaCountChanged(4);
           });
}

void TestLatePatternEditors::lateEditorsEqualEarlyOnes()
{
    QFETCH(Pattern, pattern);
    QFETCH(StackSteps, steps);
    Stack early;
    early.selectArea();
    early.angularSpeedTable();
    Stack late;
    const Pattern earlyPattern = Pattern::create(*pattern);
    const Pattern latePattern = Pattern::create(*pattern);
    steps(early, earlyPattern);
    steps(late, latePattern);
    QVERIFY(!late.isPageBuilt(Stack::StaticPage));
    QVERIFY(!late.isPageBuilt(Stack::FourEncoderPage));

    const EncoderPatternSetting before = *latePattern;
    SignalCounter heard(&late);
    late.selectArea();
    late.angularSpeedTable();
    QCOMPARE(heard.count, 0);
    QVERIFY(*latePattern == before);
    QVERIFY(*latePattern == *earlyPattern);

    auto face = [](Stack &stack) {
        return widgetFace(stack.widget(Stack::StaticPage))
            + widgetFace(stack.widget(Stack::FourEncoderPage));
    };
    QCOMPARE(face(late), face(early));
    // The calculator, made on first use, reads the same settings.
    auto calculatorFace = [](Stack &stack) {
        AngularVelocityCalculator *calculator
            = stack.findChild<EncoderPattern4EncoderTableWidget *>()->calculator();
        return QStringList { QString::number(calculator->rightEncoder()),
                             QString::number(calculator->baseLine()),
                             QString::number(calculator->areaCount()) }
        + widgetFace(calculator);
    };
    QCOMPARE(calculatorFace(late), calculatorFace(early));
    QCOMPARE(calculatorFace(late).at(1), QString::number(late.context()->baseLine()));
}

VAROLAN_TEST(TestLatePatternEditors)
#include "tst_latepatterneditors.moc"
