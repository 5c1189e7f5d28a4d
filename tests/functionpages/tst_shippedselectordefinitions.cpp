/*
 * Condenses what the catalogue says about one pair into a line of five words and compares it with
 * the table. Two words come from check boxes of a FunctionSelector that was given the profile, and
 * three from the combination flags parsed from the same profile's definition. The profile is
 * fetched directly, without changing the catalogue's selected pair.
 */
#include "catalogue/pluginsmanager.h"
#include "functionpages/functioncombinationrules.h"
#include "functionpages/functionselector.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QtTest>

// What the shipped catalogue tells the function page for each of its 16 pairs: which functions
// it offers and the combination flags that differ between firmware generations.
class TestShippedSelectorDefinitions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void everyPairOffersItsFunctions_data();
    void everyPairOffersItsFunctions();
};

void TestShippedSelectorDefinitions::everyPairOffersItsFunctions_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    // EDM and master slave offered; dual protection with master slave, dual protection with
    // the encoder; a slave without its own outputs loses the auxiliary outputs.
    QTest::addColumn<QString>("expected");
    // Version 0 gives "EDM MS - - aux", versions 1 to 6 give "EDM MS DP+MS - aux", and from 7 on
    // DP+ENC joins as well.
    for (int version = 0; version <= 8; ++version)
        QTest::addRow("VN %d", version) << 0 << version
                                        << QStringLiteral("EDM MS %1 %2 aux")
                                               .arg(version == 0 ? "-" : "DP+MS")
                                               .arg(version <= 6 ? "-" : "DP+ENC");
    for (int version = 1; version <= 5; ++version)
        QTest::addRow("VNQ %d", version)
            << 2 << version
            << (version == 1 ? QStringLiteral("EDM MS DP+MS DP+ENC aux")
                             : QStringLiteral("EDM MS DP+MS DP+ENC -"));
    // The dual protection flag for master slave is set although the master slave box is not
    // offered: flags and boxes are read independently.
    QTest::newRow("RTV") << 1 << 1 << "- - DP+MS DP+ENC aux";
    QTest::newRow("RTVQ") << 3 << 1 << "- - DP+MS DP+ENC -";
}

void TestShippedSelectorDefinitions::everyPairOffersItsFunctions()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, expected);
    // The version comes first here, while setModelAndVersion takes the model first. Both are plain
    // integers, so the two checks below catch a swap.
    const FirmwareProfile profile = PluginsManager::instance()->profile(version, model);
    QCOMPARE(profile.model(), model);
    QCOMPARE(profile.version(), version);
    FunctionSelector selector;
    selector.applyProfile(profile);
    const auto offered = [&selector](const char *box) {
        return !selector.findChild<QCheckBox *>(QLatin1String(box))->isHidden();
    };
    const FunctionCombinationRules::Flags flags = FunctionCombinationRules::Flags::fromDefinition(
        profile.settingEditionModel().value(QLatin1String("function_selector")).toObject());
    // The order has to match the table's text. A dash holds the place of a missing feature, so
    // there are always five words.
    const QStringList found = {
        offered("edmCheck") ? QStringLiteral("EDM") : QStringLiteral("-"),
        offered("masterSlaveCheck") ? QStringLiteral("MS") : QStringLiteral("-"),
        flags.dualProtectionMasterSlave ? QStringLiteral("DP+MS") : QStringLiteral("-"),
        flags.dualProtectionEncoder ? QStringLiteral("DP+ENC") : QStringLiteral("-"),
        flags.slaveOutputDisablesAuxiliaryOutputs ? QStringLiteral("aux") : QStringLiteral("-"),
    };
    QCOMPARE(found.join(QLatin1Char(' ')), expected);
}

VAROLAN_TEST(TestShippedSelectorDefinitions)
#include "tst_shippedselectordefinitions.moc"
