/*
 * Reads the function selector's JSON rules into flags and decides from them which functions may be
 * combined. Each predicate looks at the other controls in the state, not at the one it decides
 * about, and returns true when that control may be offered. Nothing is kept between calls, so a
 * caller has to ask again after a control changes. Where a flag governs a pair of functions, such
 * as muting and the encoder, the predicates of both read it, so the pair is refused from either
 * side.
 */
#include "functioncombinationrules.h"

#include "catalogue/jsonvalues.h"

namespace FunctionCombinationRules {

Flags Flags::fromDefinition(const QJsonObject &functionSelector)
{
    const QJsonObject rules = jsonObjectValue(
        functionSelector, QStringLiteral("isCheckInvalidCombinationSetting"), QJsonObject());
    // The keys have to match the definition letter for letter; one spelled differently there reads
    // as missing.
    const auto flag
        = [&rules](const char *key) { return jsonBoolValue(rules, QLatin1String(key), false); };
    Flags flags;
    flags.mutingMasterSlave = flag("muting_MasterSlave");
    flags.mutingEncoder = flag("muting_Encoder");
    flags.mutingInterlock = flag("muting_Inerlock");
    flags.interlockSlaveOutputNotUsed = flag("interlock_MasterSlave_SlaveOutputNotUse");
    flags.dualProtectionEncoder = flag("dualProtection_Encoder");
    flags.dualProtectionMasterSlave = flag("dualProtection_MasterSlave");
    flags.encoderInputEWithEdm = flag("encoderEEnable_EDM");
    flags.encoderAndSlaveOutputWithEdm = flag("encoderAndSlaveOutputEnable_EDM");
    flags.encoderResetWithInterlock = flag("encoderResetEnable_Interlock");
    flags.encoderAndSlaveOutputWithInterlock = flag("encoderAndSlaveOutputEnable_Interlock");
    flags.slaveOutputDisabledEdm = flag("slaveOutputDisable_EDM");
    flags.slaveOutputDisabledInterlock = flag("slaveOutputDisable_Interlock");
    flags.slaveOutputDisablesAuxiliaryOutputs = flag("slaveOutputDisable_AuxiliaryOutoput");
    return flags;
}

namespace {
// A master is not caught here, even with ownOutputs false.
bool slaveWithoutOwnOutputs(const State &state)
{
    return state.slave && !state.ownOutputs;
}
} // namespace

bool mutingAllowed(const Flags &flags, const State &state)
{
    return !((state.masterSlave && !flags.mutingMasterSlave)
             || (state.encoder && !flags.mutingEncoder)
             || (state.interlock && !flags.mutingInterlock));
}

// Example: with encoder and combinationInput2 set and encoderResetWithInterlock false, the
// function returns before muting is looked at.
bool interlockAllowed(const Flags &flags, const State &state)
{
    // The encoder's claim on the reset inputs decides alone, with its slave exception.
    if (state.encoder && state.combinationInput2 && !flags.encoderResetWithInterlock)
        return flags.encoderAndSlaveOutputWithInterlock && state.ownOutputs && state.slave;
    if (state.muting && !flags.mutingInterlock)
        return false;
    // Both flags are needed to lift this: with only interlockSlaveOutputNotUsed set, the interlock
    // is still refused.
    if (slaveWithoutOwnOutputs(state)
        && (!flags.interlockSlaveOutputNotUsed || !flags.slaveOutputDisabledInterlock))
        return false;
    return true;
}

bool masterSlaveAllowed(const Flags &flags, const State &state)
{
    return !((state.muting && !flags.mutingMasterSlave)
             || (state.dualProtection && !flags.dualProtectionMasterSlave));
}

// No flag lifts these limits. encoder34 counts only together with the encoder, while fixed input
// mode blocks on its own.
bool vnCompatibleModeAllowed(const State &state)
{
    return !((state.encoder && state.encoder34) || state.fixedInputMode);
}

bool dualProtectionAllowed(const Flags &flags, const State &state)
{
    return !((state.encoder && !flags.dualProtectionEncoder)
             || (state.masterSlave && !flags.dualProtectionMasterSlave));
}

bool fixedInputModeAllowed(const State &state)
{
    return !(state.encoder || (state.masterSlave && state.vnCompatibleMode));
}

bool encoderAllowed(const Flags &flags, const State &state)
{
    return !((state.muting && !flags.mutingEncoder)
             || (state.dualProtection && !flags.dualProtectionEncoder) || state.fixedInputMode);
}

// Built like interlockAllowed: an encoder that uses input E decides first, and the slave check is
// reached only without that claim or when encoderInputEWithEdm lifts it.
bool edmAllowed(const Flags &flags, const State &state)
{
    if (state.encoder && state.inputE && !flags.encoderInputEWithEdm)
        return flags.encoderAndSlaveOutputWithEdm && state.ownOutputs && state.slave;
    return !(slaveWithoutOwnOutputs(state) && !flags.slaveOutputDisabledEdm);
}

bool auxiliaryOutputsAllowed(const Flags &flags, const State &state)
{
    return !(flags.slaveOutputDisablesAuxiliaryOutputs && slaveWithoutOwnOutputs(state));
}

} // namespace FunctionCombinationRules
