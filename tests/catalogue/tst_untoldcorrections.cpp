#include "catalogue/untoldcorrections.h"
#include "testregistry.h"

#include <QtTest>

using Corrections = QVector<FieldCorrection>;
Q_DECLARE_METATYPE(Corrections)

// What a load tells, in turn, and the lines the next warning gives: each change once, in the
// order first told, a field brought into range in steps from the value found to the value kept.
class TestUntoldCorrections : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toldOnceFromFoundToKept_data();
    void toldOnceFromFoundToKept();
};

void TestUntoldCorrections::toldOnceFromFoundToKept_data()
{
    QTest::addColumn<Corrections>("told");
    QTest::addColumn<Corrections>("lines");
    const QString count = QStringLiteral("Active areas");
    const QString delay = QStringLiteral("EDM 1 off delay");
    QTest::newRow("a change told twice")
        << Corrections { { count, "40", "4" }, { count, "40", "4" } }
        << Corrections { { count, "40", "4" } };
    // The read takes no more than its message set numbers, the inputs take fewer.
    QTest::newRow("two steps of a field, with another field between")
        << Corrections { { count, "167", "32" }, { delay, "-1", "300 ms" }, { count, "32", "4" } }
        << Corrections { { count, "167", "4" }, { delay, "-1", "300 ms" } };
    // A later check passes over the same values again.
    QTest::newRow("the steps told again") << Corrections {
        { count, "167", "32" }, { count, "32", "4" }, { count, "167", "32" }, { count, "32", "4" }
    } << Corrections { { count, "167", "4" } };
    QTest::newRow("three steps") << Corrections {
        { count, "244", "128" }, { count, "128", "32" }, { count, "32", "6" }
    } << Corrections { { count, "244", "6" } };
    QTest::newRow("back to the value found")
        << Corrections { { count, "5", "4" }, { count, "4", "5" } } << Corrections {};
    // A step that does not go on from the last value told is a change of its own.
    QTest::newRow("steps that do not follow")
        << Corrections { { count, "167", "32" }, { count, "16", "4" } }
        << Corrections { { count, "167", "32" }, { count, "16", "4" } };
}

void TestUntoldCorrections::toldOnceFromFoundToKept()
{
    QFETCH(Corrections, told);
    QFETCH(Corrections, lines);
    UntoldCorrections untold;
    for (const FieldCorrection &correction : told)
        untold.tell(correction);
    QCOMPARE(untold.take(), lines);
    // Taken, they are told no more.
    QVERIFY(untold.isEmpty());
    QCOMPARE(untold.take(), Corrections());
}

VAROLAN_TEST(TestUntoldCorrections)
#include "tst_untoldcorrections.moc"
