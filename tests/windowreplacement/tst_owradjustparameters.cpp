/*
 * Checks how product names become type numbers and how the sensor's answers fill the shared run
 * parameters. Both answer tests work on the single instance, so each calls initialize() before its
 * checks and again at the end, leaving nothing behind for the next test.
 */
#include "testregistry.h"

#include "windowreplacement/owr_adjustparameters.h"

#include <QtTest>

// What a run learns of the sensor from its information and contamination-version answers.
class TestOwrAdjustParameters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productTypes_data();
    void productTypes();
    void informationAnswerFillsTheRun();
    void contaminationVersionNeedsFourCharacters();
};

void TestOwrAdjustParameters::productTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("VN") << "ZEB-05VN" << 0;
    QTest::newRow("VNQ lower case") << "zeb-05vnq-w482" << 1;
    QTest::newRow("RTVQ") << "zeb-05rtvq-w482" << 3;
    // The whole name has to match, ignoring case, so a known name with a suffix gives 5, the
    // result for an unrecognised name.
    QTest::newRow("longer name") << "zeb-05vn-extra" << 5;
    QTest::newRow("RTV has no name") << "ZEB-05RTV" << 5;
    QTest::newRow("empty") << "" << 5;
}

void TestOwrAdjustParameters::productTypes()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QCOMPARE(OWR_AdjustParameters::productTypeOf(name), type);
}

void TestOwrAdjustParameters::informationAnswerFillsTheRun()
{
    OWR_AdjustParameters *p = OWR_AdjustParameters::instance();
    // Stores a table first so that initialize() has something to clear; otherwise the two checks
    // after it could pass on a fresh instance.
    p->setRecoveryTable({ 1, 2 }, 1);
    p->initialize();
    QVERIFY(!p->hasRecoveryTable());
    QVERIFY(p->recoveryTable().isEmpty());
    QCOMPARE(p->productType(), 5);

    const auto item = [](const char *name, const char *value) {
        return SharpGeneralData(name, value, "S", QString());
    };
    p->setInformation({ item("product_name", "ZEB-05VNQ-W482"), item("serial_number", "SN9"),
                        item("firmware_version", "01.04"), item("fpga_version", "2.11"),
                        item("device_state", "4"), item("other", "x") });
    QCOMPARE(p->productType(), 1);
    QCOMPARE(p->serialNumber(), QStringLiteral("SN9"));
    QCOMPARE(p->firmwareVersion(), QStringLiteral("01.04"));
    QCOMPARE(p->fpgaVersion(), QStringLiteral("2.11"));
    QCOMPARE(p->deviceState(), 4);

    // A state that is not a number keeps the earlier 4, and the type stays 1 because this answer
    // has no product name.
    p->setInformation({ item("device_state", "ready"), item("serial_number", "SN10") });
    QCOMPARE(p->deviceState(), 4);
    QCOMPARE(p->serialNumber(), QStringLiteral("SN10"));
    QCOMPARE(p->productType(), 1);
    p->initialize();
}

void TestOwrAdjustParameters::contaminationVersionNeedsFourCharacters()
{
    OWR_AdjustParameters *p = OWR_AdjustParameters::instance();
    p->initialize();
    p->setContamiVersion("010");
    QVERIFY(p->cpuContamiVersion().isEmpty());
    // Characters one and two become the CPU part, three and four the FPGA part, and the fifth is
    // ignored.
    p->setContamiVersion("01029");
    QCOMPARE(p->cpuContamiVersion(), QStringLiteral("01"));
    QCOMPARE(p->fpgaContamiVersion(), QStringLiteral("02"));
    p->initialize();
}

VAROLAN_TEST(TestOwrAdjustParameters)
#include "tst_owradjustparameters.moc"
