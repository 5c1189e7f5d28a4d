/*
 * Drives the EDM page from outside and reads it back through the titles and ticks of its two group
 * boxes, its delay getters and its signals. The page takes the state of the function and the
 * request for dual protection separately, and what each group shows follows from both. Spies and
 * logs are connected after the setup wherever only the tested step may count.
 */
#include "functionpages/edmsettingwidget.h"
#include "functionpagesfixture.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QtTest>

class TestEDMSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newPageShowsOneOutput();
    void lastTickedGroupTicksTheOther_data();
    void lastTickedGroupTicksTheOther();
    void dualProtectionFollowsTheFunction();
    void languageChangeKeepsDelays();
};

void TestEDMSettingWidget::newPageShowsOneOutput()
{
    EDMSettingWidget page;
    auto *group1 = page.findChild<QGroupBox *>(QStringLiteral("groupEDM1"));
    QCOMPARE(group1->title(), QStringLiteral("EDM settings (Enabled)"));
    QVERIFY(!group1->isCheckable());
    QVERIFY(page.findChild<QGroupBox *>(QStringLiteral("groupEDM2"))->isHidden());
    for (int index : { 0, 1 }) {
        QCOMPARE(page.onDelayIndex(index), 0);
        QCOMPARE(page.offDelayIndex(index), 0);
    }
    // Neither 2 nor -1 is one of the two groups. The on delay then answers 2, unlike the 0 of an
    // untouched group, and the off delay answers 0.
    QCOMPARE(page.onDelayIndex(2), 2);
    QCOMPARE(page.offDelayIndex(-1), 0);
}

void TestEDMSettingWidget::lastTickedGroupTicksTheOther_data()
{
    QTest::addColumn<bool>("functionOn");
    QTest::addColumn<QStringList>("emitted");
    // The list is compared in order: group 2 must announce its tick before group 1 announces that
    // it is off. With the function off only the second entry may come.
    QTest::newRow("function on") << true << QStringList({ "edm2(true)", "edm1(false)" });
    QTest::newRow("function off") << false << QStringList({ "edm1(false)" });
}

void TestEDMSettingWidget::lastTickedGroupTicksTheOther()
{
    QFETCH(bool, functionOn);
    QFETCH(QStringList, emitted);
    EDMSettingWidget page;
    page.setActualEdmChecked(functionOn);
    page.requestDualProtection(true);
    auto *group1 = page.findChild<QGroupBox *>(QStringLiteral("groupEDM1"));
    auto *group2 = page.findChild<QGroupBox *>(QStringLiteral("groupEDM2"));
    group1->setChecked(true);
    // Leaves group 1 as the only ticked one, whatever the two rows started from.
    group2->setChecked(false);
    QVERIFY(group1->isChecked());

    EmissionLog log;
    log.watch(&page, &EDMSettingWidget::actualEdm1Enabled, QStringLiteral("edm1"));
    log.watch(&page, &EDMSettingWidget::actualEdm2Enabled, QStringLiteral("edm2"));
    group1->setChecked(false);
    QCOMPARE(log.entries, emitted);
    QVERIFY(group2->isChecked());
    QVERIFY(page.isEdm2GroupChecked());
    QVERIFY(!page.isEdm1GroupChecked());
    QCOMPARE(group2->title(), QStringLiteral("Protection 2 - EDM settings (Enabled)"));
    QCOMPARE(group1->title(), QStringLiteral("Protection 1 - EDM settings (Disabled)"));
}

void TestEDMSettingWidget::dualProtectionFollowsTheFunction()
{
    EDMSettingWidget page;
    auto *group1 = page.findChild<QGroupBox *>(QStringLiteral("groupEDM1"));
    auto *group2 = page.findChild<QGroupBox *>(QStringLiteral("groupEDM2"));
    QSignalSpy edm1(&page, &EDMSettingWidget::actualEdm1Enabled);
    page.requestDualProtection(true);
    QVERIFY(!group2->isHidden());
    QVERIFY(!group1->isChecked() && !group2->isChecked());
    QCOMPARE(group2->title(), QStringLiteral("Protection 2 - EDM settings (Disabled)"));
    page.setActualEdmChecked(true);
    QVERIFY(group1->isChecked() && group2->isChecked());
    // The spy has listened since before the dual protection request, so neither setter call may
    // emit this signal, even though group 1 became ticked.
    QCOMPARE(edm1.count(), 0);

    page.requestDualProtection(false);
    QVERIFY(group2->isHidden());
    QVERIFY(!group1->isCheckable());
    // The title keeps its number after dual protection ends, whereas a new page shows none.
    QCOMPARE(group1->title(), QStringLiteral("Protection 1 - EDM settings (Enabled)"));
}

void TestEDMSettingWidget::languageChangeKeepsDelays()
{
    EDMSettingWidget page;
    page.setActualEdmChecked(true);
    page.requestDualProtection(true);
    page.setOnDelay1(2);
    page.setOffDelay2(1);
    page.setEdmChecked(1, false);
    QSignalSpy on1(&page, &EDMSettingWidget::actualEdm1OnDelayChanged);
    QSignalSpy off1(&page, &EDMSettingWidget::actualEdm1OffDelayChanged);
    QSignalSpy off2(&page, &EDMSettingWidget::actualEdm2OffDelayChanged);
    MarkingPageTranslator translator;
    installPageTranslator(&translator);
    QCOMPARE(page.onDelayIndex(0), 2);
    QCOMPARE(page.offDelayIndex(1), 1);
    // The language change announces the non-zero indexes once more, 2 and 1 here, while group 1's
    // off delay at 0 stays silent.
    QCOMPARE(on1.count(), 1);
    QCOMPARE(on1.first().first().toInt(), 2);
    QCOMPARE(off2.count(), 1);
    QCOMPARE(off1.count(), 0);
    // Two texts are translated apart and joined, hence two pairs of brackets.
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("groupEDM2"))->title(),
             QStringLiteral("[Protection 2 - EDM settings][ (Disabled)]"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

VAROLAN_TEST(TestEDMSettingWidget)
#include "tst_edmsettingwidget.moc"
