/*
 * Tests a dialog that turns left and right wheel speeds into a velocity and an angular velocity,
 * and back again. Wheel speeds are typed into the dialog's spin boxes, and the results are read
 * from its velocities method, its display boxes and its arrow picture. The opposite direction, the
 * assignment of the result to an area and the encoder captions have tests of their own. Each test
 * makes a new dialog, so the later ones also depend on its defaults.
 */
#include "encoder/angularvelocitycalculator.h"
#include "testregistry.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
// Looks a widget up by type and object name. findChild gives null when either differs, so a widget
// renamed in the dialog must be renamed here too.
template<typename T> T *child(const AngularVelocityCalculator &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

// The cast cuts decimals towards zero, so a displayed 57.29 compares as 57 and -28.6 as -28.
int shown(const AngularVelocityCalculator &dialog, const char *name)
{
    return int(child<QDoubleSpinBox>(dialog, name)->value());
}

QImage picture(const QString &name)
{
    return QPixmap(QStringLiteral(":/agv/") + name).toImage();
}
} // namespace

class TestAngularVelocityCalculator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wheelSpeedsGiveTheMotion_data();
    void wheelSpeedsGiveTheMotion();
    void velocitiesGiveWheelSpeeds();
    void areaIsAssigned();
    void encoderCaptions();
};

// Velocity is the mean of the wheel speeds; angular velocity is left minus right over the width,
// turned from radians to degrees and cut to a whole number. For 100, 0 and width 100 that is 50
// and 1 rad, or 57 degrees. Positive values turn right.
void TestAngularVelocityCalculator::wheelSpeedsGiveTheMotion_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("angularVelocity");
    QTest::addColumn<QString>("arrow");
    QTest::newRow("straight") << 100 << 100 << 100 << 100 << 0 << "forward";
    QTest::newRow("curve right") << 100 << 0 << 100 << 50 << 57 << "forward_right";
    QTest::newRow("turn left") << -50 << 50 << 100 << 0 << -57 << "left";
    QTest::newRow("turn right") << 50 << -50 << 100 << 0 << 57 << "right";
    // Here (-100 + 50) / 100 is -0.5 rad, or -28 degrees. The arrow does not follow that sign
    // alone: a negative value goes with forward_left when driving forward but with backward_right
    // in reverse.
    QTest::newRow("back, left faster") << -100 << -50 << 100 << -75 << -28 << "backward_right";
    QTest::newRow("back, right faster") << -50 << -100 << 100 << -75 << 28 << "backward_left";
    QTest::newRow("curve left") << 0 << 100 << 100 << 50 << -57 << "forward_left";
    QTest::newRow("reverse") << -30 << -30 << 100 << -30 << 0 << "backward";
    // A width of 0 must give angular velocity 0 instead of a division by zero, while the arrow
    // still follows the wheel speeds.
    QTest::newRow("no width") << 100 << 0 << 0 << 50 << 0 << "forward_right";
    QTest::newRow("standing") << 0 << 0 << 100 << 0 << 0 << "";
}

void TestAngularVelocityCalculator::wheelSpeedsGiveTheMotion()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, width);
    QFETCH(QString, arrow);
    AngularVelocityCalculator dialog;
    QSignalSpy updated(&dialog, &AngularVelocityCalculator::updateVelocity);
    dialog.setBaseLine(width);
    child<QSpinBox>(dialog, "LeftSpeed")->setValue(left);
    child<QSpinBox>(dialog, "RightSpeed")->setValue(right);
    int velocity = 0;
    int angularVelocity = 0;
    dialog.velocities(&velocity, &angularVelocity);
    QTEST(velocity, "velocity");
    QTEST(angularVelocity, "angularVelocity");
    QTEST(shown(dialog, "Velocity"), "velocity");
    QTEST(shown(dialog, "AngularVelocity"), "angularVelocity");
    QCOMPARE(child<QLabel>(dialog, "BaseLineLabel")->text(), QString::number(width));
    // The width and both speeds are set one after another, so the number of updates depends on
    // which of them change something. Only a silent dialog fails.
    QVERIFY(updated.count() >= 1);

    const QPixmap expected = AngularVelocityCalculator::directionPixmap(left, right);
    QCOMPARE(expected.isNull(), arrow.isEmpty());
    if (!arrow.isEmpty()) {
        // Checked apart, so that a missing resource is not reported as a wrong picture.
        QVERIFY(!picture(arrow).isNull());
        QCOMPARE(expected.toImage(), picture(arrow));
    }
    // This stands outside the branch: the label must hold a picture of this size even when
    // directionPixmap gives none.
    const QPixmap icon = child<QLabel>(dialog, "AGVicon")->pixmap(Qt::ReturnByValue);
    QCOMPARE(icon.size(), QSize(121, 162));
}

void TestAngularVelocityCalculator::velocitiesGiveWheelSpeeds()
{
    AngularVelocityCalculator dialog;
    QSignalSpy parameter(&dialog, &AngularVelocityCalculator::parameterChanged);
    QSignalSpy updated(&dialog, &AngularVelocityCalculator::updateVelocity);
    // The expected speeds fit a width of 100, which the test leaves to the dialog's default. 57
    // degrees is 0.995 rad, times half the width 49.7, so the wheels get 99.7 and 0.3, rounded
    // away from zero to 100 and 1.
    dialog.setVelocities(50, 57);
    QCOMPARE(child<QSpinBox>(dialog, "RightSpeed")->value(), 1);
    QCOMPARE(child<QSpinBox>(dialog, "LeftSpeed")->value(), 100);
    QCOMPARE(shown(dialog, "Velocity"), 50);
    QCOMPARE(shown(dialog, "AngularVelocity"), 57);
    QCOMPARE(parameter.count() + updated.count(), 0);

    // The next change works from the rounded speeds.
    child<QSpinBox>(dialog, "RightSpeed")->setValue(0);
    // The box already holds 1, and setting an equal value sends no change, hence the detour over
    // 0. Speeds 100 and 1 then give 50.5, cut to 50, and 0.99 rad, cut to 56 degrees instead of
    // the 57 put in.
    child<QSpinBox>(dialog, "RightSpeed")->setValue(1);
    int velocity = 0;
    int angularVelocity = 0;
    dialog.velocities(&velocity, &angularVelocity);
    QCOMPARE(velocity, 50);
    QCOMPARE(angularVelocity, 56);

    QCOMPARE(AngularVelocityCalculator::roundAwayFromZero(2.3), 3);
    QCOMPARE(AngularVelocityCalculator::roundAwayFromZero(-2.3), -3);
    QCOMPARE(AngularVelocityCalculator::roundAwayFromZero(2.0), 2);
    dialog.setVelocities(0, 0);
    QCOMPARE(child<QSpinBox>(dialog, "LeftSpeed")->value(), 0);
    QCOMPARE(child<QSpinBox>(dialog, "RightSpeed")->value(), 0);
}

void TestAngularVelocityCalculator::areaIsAssigned()
{
    AngularVelocityCalculator dialog;
    QCOMPARE(child<QComboBox>(dialog, "selectAreaComboBox")->count(), 0);
    dialog.setAreaCount(3);
    auto *areas = child<QComboBox>(dialog, "selectAreaComboBox");
    QCOMPARE(areas->itemText(2), QStringLiteral("Area 3"));
    areas->setCurrentIndex(1);
    dialog.setVelocities(-20, 5);
    QSignalSpy set(&dialog, &AngularVelocityCalculator::setSelectArea);
    child<QPushButton>(dialog, "selectAreaButton")->click();
    QCOMPARE(set.count(), 1);
    // The area travels as the zero-based list index, so 1 means the item "Area 2".
    QCOMPARE(set.first(), (QList<QVariant> { -20, 5, 1 }));
}

void TestAngularVelocityCalculator::encoderCaptions()
{
    AngularVelocityCalculator dialog;
    QCOMPARE(dialog.rightEncoder(), 0);
    QCOMPARE(child<QLabel>(dialog, "rightEncoderText")->text(),
             QStringLiteral("Encoder 1, 2 Velocity"));
    // Moving encoders 3 and 4 to the right side puts encoders 1 and 2 on the left, so both
    // captions have to change.
    dialog.setRightEncoder(AngularVelocityCalculator::RightEncoder34);
    QCOMPARE(child<QLabel>(dialog, "rightEncoderText")->text(),
             QStringLiteral("Encoder 3, 4 Velocity"));
    QCOMPARE(child<QLabel>(dialog, "leftEncoderText")->text(),
             QStringLiteral("Encoder 1, 2 Velocity"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

VAROLAN_TEST(TestAngularVelocityCalculator)
#include "tst_angularvelocitycalculator.moc"
