/*
 * Checks how the from and to spin boxes of one speed window act on each other. An ordinary write
 * to one speed moves the bound of the other box, colours the box if the value lies in the dead
 * band, and emits a signal; a silent write does none of this. The tests find the boxes by object
 * name and read bounds, values and style sheets directly.
 */
#include "encoder/encoderfromtoinputwidget.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
QSpinBox *box(const EncoderFromToInputWidget &widget, const char *name)
{
    return widget.findChild<QSpinBox *>(QString::fromLatin1(name));
}

// Matches the word anywhere in the style sheet, so it holds only while the widget spells the
// warning colour as "red".
bool isRed(const QSpinBox *spinBox)
{
    return spinBox->styleSheet().contains(QStringLiteral("red"));
}
} // namespace

class TestEncoderFromToInputWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromRaisesTheToFloor();
    void deadBandIsRed_data();
    void deadBandIsRed();
    void silentSetIsInvisible();
    void checkBoxSwitchesTheWindow();
};

void TestEncoderFromToInputWidget::fromRaisesTheToFloor()
{
    EncoderFromToInputWidget widget;
    widget.setToSpeed(100, true);
    QSignalSpy to(&widget, &EncoderFromToInputWidget::toSpeedChanged);
    QSignalSpy from(&widget, &EncoderFromToInputWidget::fromSpeedChanged);
    // Raising From to 500 lifts To's minimum above its value of 100. The spin box then clamps To
    // to 500, which is why toSpeedChanged fires although only From was set.
    widget.setFromSpeed(500);
    QCOMPARE(box(widget, "ToSpinBox")->minimum(), 500);
    QCOMPARE(box(widget, "ToSpinBox")->value(), 500);
    QCOMPARE(from.count(), 1);
    QCOMPARE(to.count(), 1);
    QCOMPARE(to.first().first().toInt(), 500);
    QCOMPARE(box(widget, "FromSpinBox")->maximum(), 500);

    // The outer range leaves the coupled bounds alone.
    widget.setSpeedRange(-1500, 1500);
    QCOMPARE(box(widget, "FromSpinBox")->minimum(), -1500);
    QCOMPARE(box(widget, "FromSpinBox")->maximum(), 500);
    QCOMPARE(box(widget, "ToSpinBox")->minimum(), 500);
    QCOMPARE(box(widget, "ToSpinBox")->maximum(), 1500);
}

void TestEncoderFromToInputWidget::deadBandIsRed_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("red");
    QTest::newRow("-11") << -11 << false;
    QTest::newRow("-10") << -10 << true;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("10") << 10 << false;
}

void TestEncoderFromToInputWidget::deadBandIsRed()
{
    QFETCH(int, value);
    QFETCH(bool, red);
    EncoderFromToInputWidget widget;
    widget.setDeadBand(true, -10, 9);
    // To goes to the top first, because From can't exceed To and would otherwise be clamped.
    widget.setToSpeed(2000);
    widget.setFromSpeed(-2000); // away from every value here, so the next write changes it
    widget.setFromSpeed(value);
    QCOMPARE(isRed(box(widget, "FromSpinBox")), red);
    // From now equals the value and is To's minimum, so To lands exactly on its floor without
    // being clamped.
    widget.setToSpeed(value);
    QCOMPARE(isRed(box(widget, "ToSpinBox")), red);
}

void TestEncoderFromToInputWidget::silentSetIsInvisible()
{
    EncoderFromToInputWidget widget;
    widget.setDeadBand(true, -10, 9);
    widget.setToSpeed(100);
    QSignalSpy from(&widget, &EncoderFromToInputWidget::fromSpeedChanged);
    QSignalSpy to(&widget, &EncoderFromToInputWidget::toSpeedChanged);
    // 5 and 7 both lie in the dead band, yet the silent form leaves the colour, the other box's
    // bound and the signals untouched.
    widget.setFromSpeed(5, true);
    widget.setToSpeed(7, true);
    QCOMPARE(box(widget, "FromSpinBox")->value(), 5);
    QCOMPARE(box(widget, "ToSpinBox")->minimum(), -2000);
    QVERIFY(!isRed(box(widget, "FromSpinBox")));
    QCOMPARE(from.count() + to.count(), 0);
}

void TestEncoderFromToInputWidget::checkBoxSwitchesTheWindow()
{
    EncoderFromToInputWidget widget;
    QWidget *fromColumn = widget.findChild<QWidget *>(QStringLiteral("FromWidget"));
    QWidget *toColumn = widget.findChild<QWidget *>(QStringLiteral("ToWidget"));
    QSignalSpy checks(&widget, &EncoderFromToInputWidget::contentCheckChanged);

    // The second argument is the first check state. Setting it already emits once, so the later
    // setContentChecked(true) makes the count 2.
    widget.setContentCheckable(true, false);
    QVERIFY(!fromColumn->isEnabled() && !toColumn->isEnabled());
    QVERIFY(!widget.isContentChecked());
    widget.setContentChecked(true);
    QVERIFY(fromColumn->isEnabled() && toColumn->isEnabled());
    QVERIFY(widget.isContentChecked());
    QCOMPARE(checks.count(), 2);
    QCOMPARE(checks.last().first().toBool(), true);

    // As a plain caption the window is always on and never reads as ticked.
    widget.setContentCheckable(false, true);
    QVERIFY(fromColumn->isEnabled());
    QVERIFY(!widget.isContentChecked());
    QCOMPARE(checks.last().first().toBool(), false);
}

VAROLAN_TEST(TestEncoderFromToInputWidget)
#include "tst_encoderfromtoinputwidget.moc"
