/*
 * Decides the VN substrate number, either at once from the version strings or by sweeping a DA
 * value and judging the last channel 1 average. The versions are tried first; when they decide,
 * the machine goes straight to its end state. Otherwise it loops through setting mode, channel,
 * DA, normal mode and averaging until the DA value reaches its end, and then selects. The states
 * share m_da, m_ave and m_substrateNumber, and move on by the signals they or the base class emit.
 */
#include "owr_vnsubstratecheckmachine.h"

#include "owr_adjustparameters.h"
#include "owr_logsmanager.h"

namespace {
const int OwrVersionFpga = 0x211A;
const int OwrSweepThreshold = 400;
} // namespace

OWR_VNSubstrateCheckMachine::OWR_VNSubstrateCheckMachine(QObject *parent)
    : OWR_AbstractSubstrateCheckMachine(parent)
{
    // Inside a constructor the virtual call resolves to this class's createStates, so a subclass's
    // override would not run here.
    createStates();
}

void OWR_VNSubstrateCheckMachine::createStates()
{
    using M = OWR_VNSubstrateCheckMachine;
    // These three are created ahead of the chain because two of them get an extra transition below
    // and settingMode is the target of one.
    QState *checkFpga = addEntryState(&M::entryCheckFpgaVersionState);
    QState *settingMode = addEntryState(&M::entryChangeSettingModeState);
    QState *check = addEntryState(&M::entryCheckState);
    QFinalState *end = addFinalEntryState(&M::entryEndState);
    QFinalState *error = addFinalEntryState(&M::entryErrorState);
    // entryCalcAverageState is entered twice per pass. It clears m_ave on entry, so the second
    // reading replaces the first.
    const QList<QState *> chain = {
        addEntryState(&M::entryStartState),
        checkFpga,
        settingMode,
        addEntryState(&M::entrySetChannelState),
        addEntryState(&M::entrySetDaState),
        addEntryState(&M::entryChangeNormalModeState),
        addEntryState(&M::entryCalcAverageState),
        addEntryState(&M::entryCalcAverageState),
        check,
        addEntryState(&M::entrySelectState),
    };
    chainStates(chain, end, error);
    checkFpga->addTransition(this, &M::fpgaConfirmSignal, end);
    // The loop returns to setting mode, not to the DA state, because the pass has just asked for
    // normal mode.
    check->addTransition(this, &OWR_AbstractMachine::returnStateSignal, settingMode);
}

OWR_AbstractSubstrateCheckMachine::SubstrateNumber
OWR_VNSubstrateCheckMachine::substrateOfVersions(const QString &fpgaVersion,
                                                 const QString &firmwareVersion)
{
    bool ok = false;
    // The first four characters are read as hexadecimal: "211A" gives 8474 and passes, "2119"
    // gives 8473 and leaves the decision to the sweep. Empty or non-hexadecimal text clears ok and
    // does the same.
    const int fpga = fpgaVersion.left(4).toInt(&ok, 16);
    if (!ok || fpga < OwrVersionFpga)
        return NoSelect;
    return firmwareVersion == QLatin1String("02.04.00") ? No3__VN240FPGA211A_RTV : No3;
}

OWR_AbstractSubstrateCheckMachine::SubstrateNumber
OWR_VNSubstrateCheckMachine::substrateOfSweep(int channel1Average)
{
    // The limit itself still counts as low: 400 gives No1, 401 gives No2.
    return channel1Average > OwrSweepThreshold ? No2 : No1;
}

void OWR_VNSubstrateCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryStartState"));
    // Both are reset so that a second run sweeps from the start and carries over no earlier
    // result.
    m_da = m_daStart;
    m_substrateNumber = NoSelect;
}

void OWR_VNSubstrateCheckMachine::entryCheckFpgaVersionState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryCheckFpgaVersionState"));
    const OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    OWR_LogsManager::instance()->writeValue(QStringLiteral("firmware_version"),
                                            parameters->firmwareVersion());
    OWR_LogsManager::instance()->writeValue(QStringLiteral("fpga_version"),
                                            parameters->fpgaVersion());
    const SubstrateNumber decided
        = substrateOfVersions(parameters->fpgaVersion(), parameters->firmwareVersion());
    // NoSelect is no failure here; it sends the machine into the sweep.
    if (decided == NoSelect) {
        emit nextStateSignal();
        return;
    }
    // Stored before the signal, which leads past entrySelectState to the end state.
    m_substrateNumber = decided;
    emit fpgaConfirmSignal();
}

void OWR_VNSubstrateCheckMachine::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_VNSubstrateCheckMachine::entrySetChannelState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entrySetChannelState"));
    emit setContamiChSignal(1);
}

void OWR_VNSubstrateCheckMachine::entrySetDaState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entrySetDaState"));
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_da"), m_da);
    emit setContamiDaSignal(m_da);
}

void OWR_VNSubstrateCheckMachine::entryChangeNormalModeState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryChangeNormalModeState"));
    emit changeNormalModeSignal();
}

void OWR_VNSubstrateCheckMachine::entryCalcAverageState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryCalcAverageState"));
    m_ave.clear();
    emit getContamiDataSignal(OWR_ContamiDataMachine::FixedType_Ch1);
}

void OWR_VNSubstrateCheckMachine::entryCheckState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryCheckState"));
    // Tested before the step is added, so the end value is measured too: 1000, 1100 and so on up
    // to 3000 makes 21 passes.
    if (m_da >= m_daEnd) {
        emit nextStateSignal();
        return;
    }
    m_da += m_daPitch;
    emit returnStateSignal();
}

void OWR_VNSubstrateCheckMachine::entrySelectState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entrySelectState"));
    // With nothing stored, value(0) yields 0, which selects No1.
    const int average = m_ave.value(0);
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_ave[0]"), average);
    OWR_LogsManager::instance()->writeValue(QStringLiteral("m_threshold"), m_threshold);
    m_substrateNumber = substrateOfSweep(average);
    emit nextStateSignal();
}

void OWR_VNSubstrateCheckMachine::entryEndState()
{
    endWithSubstrate(QStringLiteral("OWR_VNSubstrateCheckMachine"));
}

void OWR_VNSubstrateCheckMachine::entryErrorState()
{
    log(QStringLiteral("OWR_VNSubstrateCheckMachine::entryErrorState"));
    emit failureSignal();
}
