#include "catalogue/pluginsmanager.h"
#include "encoder/encoderinputsettingwidget.h"
#include "functionpages/functionselector.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QtTest>

// One tick of Muting or Encoder input on the function page: the combination rules cascade
// through the other boxes and every step rebuilds the wire table. The count of rebuilds is
// printed with the timing; compare the time with a display frame (16 ms).
class BenchFunctionSelector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void functionTick_data();
    void functionTick();
    void wireTableRebuild();
    void stepBuild();
    void encoderPageBuild();
};

void BenchFunctionSelector::functionTick_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Muting") << QStringLiteral("mutingCheck");
    QTest::newRow("Encoder input") << QStringLiteral("encoderInputCheck");
}

void BenchFunctionSelector::functionTick()
{
    QFETCH(QString, box);
    FunctionSelector selector;
    selector.applyProfile(PluginsManager::instance()->profile(5, 2));
    selector.setDefinedArea(16);
    auto *check = selector.findChild<QCheckBox *>(box);
    QVERIFY(check && check->isEnabled());
    int rebuilds = 0;
    connect(&selector, &FunctionSelector::pinAssignChanged, this, [&rebuilds] { ++rebuilds; });
    check->click();
    const int onRebuilds = rebuilds;
    check->click();
    static QStringList reported;
    if (!reported.contains(box)) {
        reported << box;
        qInfo("%s on: %d wire table rebuilds, off: %d", qPrintable(box), onRebuilds,
              rebuilds - onRebuilds);
    }
    QVERIFY(onRebuilds > 0);
    QBENCHMARK
    {
        check->click();
        check->click();
    }
}

// One rebuild of the wire table alone, with muting and sixteen areas in fixed mode.
void BenchFunctionSelector::wireTableRebuild()
{
    FunctionSelector selector;
    selector.applyProfile(PluginsManager::instance()->profile(5, 2));
    selector.setAreaSwitchingInputModeType(SensingSetting::FixedInputMode);
    selector.setDefinedArea(16);
    selector.findChild<QCheckBox *>(QStringLiteral("mutingCheck"))->click();
    QBENCHMARK
    {
        selector.pinAssignTableChanged();
    }
}

// The Function step as the configuration page builds it when a project opens.
void BenchFunctionSelector::stepBuild()
{
    const FirmwareProfile profile = PluginsManager::instance()->profile(5, 2);
    QBENCHMARK
    {
        FunctionSelector selector;
        selector.applyProfile(profile);
    }
}

// The encoder input page alone, which a user sees only once he turns the encoder function on.
void BenchFunctionSelector::encoderPageBuild()
{
    QBENCHMARK
    {
        EncoderInputSettingWidget page;
    }
}

VAROLAN_TEST(BenchFunctionSelector)
#include "bench_functionselector.moc"
