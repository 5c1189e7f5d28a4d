/*
 * Maps a sensor pair to a new protocol object and to its reply judge. The model picks the branch;
 * for VN and VNQ the version then picks an entry from a list of factory functions, so the order of
 * each list is part of the mapping.
 */
#include "generationprotocols.h"

#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/safetycatprotocol.h"
#include "protocol/safetyprotocol_rtvq_ver1_0_x.h"
#include "protocol/safetyprotocol_t05_ver1_0_x.h"
#include "protocol/safetyprotocol_t05_ver2_2_x.h"
#include "protocol/safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "protocol/safetyprotocol_t05_ver2_4_x_lowcost.h"
#include "protocol/safetyvexprotocol_t05_ver1_4_x.h"

#include <functional>

namespace {
// Gives every class a factory with the same signature, returning the base pointer, so that they
// fit into one list.
template<typename Protocol> std::unique_ptr<SafetyProtocol_t05> create()
{
    return std::make_unique<Protocol>();
}
} // namespace

namespace GenerationProtocols {

// A VN version is the list index itself, 0 to 8, while VNQ versions start at 1: version 1 takes
// index 0 and version 5 index 4. Outside these ranges value() yields an empty function, and
// calling it throws std::bad_function_call. RTV and RTVQ ignore the version, and any other model
// returns null.
std::unique_ptr<SafetyProtocol_t05> make(const SensorPair &pair, bool withBuilder)
{
    using Maker = std::function<std::unique_ptr<SafetyProtocol_t05>()>;
    static const QList<Maker> vn = {
        create<SafetyProtocol_t05_v01>,
        create<SafetyProtocol_t05_Ver1_0_X>,
        create<SafetyProtocol_t05_v02>,
        create<SafetyProtocol_t05_Ver2_1_X>,
        create<SafetyProtocol_t05_Ver2_2_X>,
        create<SafetyProtocol_t05_Ver2_3_X>,
        create<SafetyProtocol_t05_Ver2_3_X_Lowcost>,
        create<SafetyProtocol_t05_Ver2_4_X>,
        create<SafetyProtocol_t05_Ver2_4_X_Lowcost>,
    };
    static const QList<Maker> vnq = {
        create<SafetyVexProtocol_t05_Ver1_0_X>, create<SafetyVexProtocol_t05_Ver1_1_X>,
        create<SafetyVexProtocol_t05_Ver1_2_X>, create<SafetyVexProtocol_t05_Ver1_3_X>,
        create<SafetyVexProtocol_t05_Ver1_4_X>,
    };
    std::unique_ptr<SafetyProtocol_t05> protocol;
    if (pair.model == SensorTypeInformation::VN)
        protocol = vn.value(pair.version)();
    else if (pair.model == SensorTypeInformation::VNQ)
        protocol = vnq.value(pair.version - 1)();
    else if (pair.model == SensorTypeInformation::RTV)
        protocol = create<SafetyCatProtocol>();
    else if (pair.model == SensorTypeInformation::RTVQ)
        protocol = create<SafetyProtocol_RTVQ_Ver1_0_X>();
    if (protocol && withBuilder)
        protocol->createCommandGenerator();
    return protocol;
}

SafetyProtocolCommand *makeJudge(const SensorPair &pair, QObject *parent)
{
    return SafetyProtocolCommandFactory::create(pair.version, pair.model, parent);
}

} // namespace GenerationProtocols
