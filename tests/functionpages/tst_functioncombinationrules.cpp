/*
 * Checks which controls the combination rules allow, without building a page. A row gives the
 * flags, written as the JSON they are read from, and the state of the controls; the nine rule
 * functions are asked one by one and their answers folded into a nine-letter word that is compared
 * whole. One wrong letter in a failure thus names the rule.
 */
#include "functionpages/functioncombinationrules.h"
#include "testregistry.h"

#include <QJsonDocument>
#include <QtTest>

namespace Rules = FunctionCombinationRules;
Q_DECLARE_METATYPE(Rules::State)
Q_DECLARE_METATYPE(Rules::Flags)

namespace {
// One letter a control, upper case when allowed: Muting, Interlock, master/Slave, Vn compatible
// mode, Dual protection, Fixed input mode, Encoder input, edM, Auxiliary outputs.
QString combinationVerdict(const Rules::Flags &f, const Rules::State &s)
{
    // The order must match the letters below. Compatibility mode and fixed input mode take the
    // state alone, so no flag can lift their restrictions.
    const bool allowed[] = { Rules::mutingAllowed(f, s),          Rules::interlockAllowed(f, s),
                             Rules::masterSlaveAllowed(f, s),     Rules::vnCompatibleModeAllowed(s),
                             Rules::dualProtectionAllowed(f, s),  Rules::fixedInputModeAllowed(s),
                             Rules::encoderAllowed(f, s),         Rules::edmAllowed(f, s),
                             Rules::auxiliaryOutputsAllowed(f, s) };
    const char letters[] = "misvdfema";
    QString verdict;
    // Nine is written out because the letters array also holds a closing zero as its tenth
    // element.
    for (int i = 0; i < 9; ++i)
        verdict += allowed[i] ? QChar(letters[i]).toUpper() : QChar(letters[i]);
    return verdict;
}

Rules::Flags combinationFlags(const char *json)
{
    // The argument must be a complete JSON object. Text that does not parse leaves an empty
    // object, with no flags in it.
    return Rules::Flags::fromDefinition(
        QJsonDocument::fromJson(QByteArray(R"({"isCheckInvalidCombinationSetting": )") + json + "}")
            .object());
}
} // namespace

class TestFunctionCombinationRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rulesFromFlagsAndControls_data();
    void rulesFromFlagsAndControls();
};

void TestFunctionCombinationRules::rulesFromFlagsAndControls_data()
{
    QTest::addColumn<Rules::Flags>("flags");
    QTest::addColumn<Rules::State>("state");
    QTest::addColumn<QString>("verdict");
    const Rules::Flags none = combinationFlags("{}");
    Rules::State s;
    QTest::newRow("nothing ticked") << none << s << "MISVDFEMA";
    // A row copies the state when it is added, so s can go on changing. Settings pile up until s
    // is assigned afresh.
    s.masterSlave = true;
    QTest::newRow("master slave: no muting, no dual") << none << s << "mISVdFEMA";
    s.vnCompatibleMode = true;
    QTest::newRow("master slave with compatibility: no fixed mode") << none << s << "mISVdfEMA";
    s = Rules::State();
    s.muting = true;
    QTest::newRow("muting") << none << s << "MisVDFeMA";
    s = Rules::State();
    s.interlock = true;
    QTest::newRow("interlock: no muting") << none << s << "mISVDFEMA";
    s = Rules::State();
    s.encoder = true;
    s.encoder34 = true;
    QTest::newRow("encoder with 3/4") << none << s << "mISvdfEMA";
    // Encoders 3 and 4 stay set from the row above; the two inputs cost interlock and EDM as well
    // (i and m).
    s.inputE = true;
    s.combinationInput2 = true;
    QTest::newRow("encoder on input E and the reset inputs") << none << s << "miSvdfEmA";
    QTest::newRow("same, both lifted")
        << combinationFlags(R"({"encoderEEnable_EDM": true, "encoderResetEnable_Interlock": true,
                               "muting_Encoder": true, "dualProtection_Encoder": true})")
        << s << "MISvDfEMA";
    // Other flags bring interlock and EDM back for a slave; muting and dual protection stay
    // refused, as their own flags are not given.
    s.slave = true;
    QTest::newRow("same on a slave with own outputs, exceptions")
        << combinationFlags(R"({"encoderAndSlaveOutputEnable_EDM": true,
                               "encoderAndSlaveOutputEnable_Interlock": true})")
        << s << "mISvdfEMA";
    s = Rules::State();
    s.dualProtection = true;
    s.fixedInputMode = true;
    QTest::newRow("dual protection and fixed mode") << none << s << "MIsvDFeMA";
    QTest::newRow("dual protection with master slave allowed")
        << combinationFlags(R"({"dualProtection_MasterSlave": true, "muting_Inerlock": 1})") << s
        << "MISvDFeMA";
    s = Rules::State();
    s.slave = true;
    // masterSlave itself stays false: being a slave without own outputs is enough to refuse
    // interlock and EDM.
    s.ownOutputs = false;
    QTest::newRow("slave without own outputs") << none << s << "MiSVDFEmA";
    QTest::newRow("slave without own outputs, auxiliary rule")
        << combinationFlags(R"({"slaveOutputDisable_AuxiliaryOutoput": true})") << s << "MiSVDFEma";
    QTest::newRow("slave without own outputs, one interlock flag is not enough")
        << combinationFlags(R"({"interlock_MasterSlave_SlaveOutputNotUse": true,
                               "slaveOutputDisable_EDM": true})")
        << s << "MiSVDFEMA";
    // Interlock needs both flags; EDM drops back to m because its own flag is no longer given.
    QTest::newRow("slave without own outputs, both interlock flags")
        << combinationFlags(R"({"interlock_MasterSlave_SlaveOutputNotUse": true,
                               "slaveOutputDisable_Interlock": true})")
        << s << "MISVDFEmA";
}

void TestFunctionCombinationRules::rulesFromFlagsAndControls()
{
    QFETCH(Rules::Flags, flags);
    QFETCH(Rules::State, state);
    QFETCH(QString, verdict);
    QCOMPARE(combinationVerdict(flags, state), verdict);
}

VAROLAN_TEST(TestFunctionCombinationRules)
#include "tst_functioncombinationrules.moc"
