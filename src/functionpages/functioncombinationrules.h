#ifndef FUNCTIONCOMBINATIONRULES_H
#define FUNCTIONCOMBINATIONRULES_H

#include <QJsonObject>

// Which safety functions the function page lets the user combine. With every flag false the
// rules are at their strictest; a flag lifts one restriction, except the last, which disables
// the auxiliary outputs on a slave that does not drive its own outputs.
namespace FunctionCombinationRules {

struct Flags
{
    bool mutingMasterSlave = false;
    bool mutingEncoder = false;
    bool mutingInterlock = false;
    bool interlockSlaveOutputNotUsed = false;
    bool dualProtectionEncoder = false;
    bool dualProtectionMasterSlave = false;
    bool encoderInputEWithEdm = false;
    bool encoderAndSlaveOutputWithEdm = false;
    bool encoderResetWithInterlock = false;
    bool encoderAndSlaveOutputWithInterlock = false;
    bool slaveOutputDisabledEdm = false;
    bool slaveOutputDisabledInterlock = false;
    bool slaveOutputDisablesAuxiliaryOutputs = false;

    // From the "function_selector" object's "isCheckInvalidCombinationSetting"; missing keys
    // and values of another type are false.
    static Flags fromDefinition(const QJsonObject &functionSelector);
};

// The controls the rules look at.
struct State
{
    bool masterSlave = false;
    bool encoder = false;
    bool interlock = false;
    bool muting = false;
    bool dualProtection = false;
    bool slave = false;
    bool ownOutputs = true;
    bool fixedInputMode = false;
    bool vnCompatibleMode = false;
    bool encoder34 = false;
    bool combinationInput2 = false;
    bool inputE = false;
};

bool mutingAllowed(const Flags &flags, const State &state);
bool interlockAllowed(const Flags &flags, const State &state);
bool masterSlaveAllowed(const Flags &flags, const State &state);
bool vnCompatibleModeAllowed(const State &state);
bool dualProtectionAllowed(const Flags &flags, const State &state);
bool fixedInputModeAllowed(const State &state);
bool encoderAllowed(const Flags &flags, const State &state);
bool edmAllowed(const Flags &flags, const State &state);
bool auxiliaryOutputsAllowed(const Flags &flags, const State &state);

} // namespace FunctionCombinationRules

#endif // FUNCTIONCOMBINATIONRULES_H
