/*
 * Keeps one table that ties a sensor model and version number to its parameter group lists and to
 * the functions that make its protocol, request builder and reply judge. The lists are put
 * together from shared constants, and the helpers vn(), vnq() and etherCat() shape them into rows
 * inside all(). Lookups go through find(), which may return null, or findOrFirst(), which falls
 * back to another row. Differences between the lists of a row carry meaning:
 * ParametersCommandMachine passes over a group that is a parameter but is neither read nor
 * written.
 */
#include "protocolgeneration.h"
#include "protocol/commands/generatorshortname.h"

#include "commands/safetycatcommnadgenerator.h"
#include "commands/safetycatprotocolcommand.h"
#include "commands/safetycommandgenerator_rtvq_ver1_0_x.h"
#include "commands/safetycommandgenerator_t05_v01.h"
#include "commands/safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "commands/safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "commands/safetyprotocolcommand_rtvq_ver1_0_x.h"
#include "commands/safetyprotocolcommand_t05_v01.h"
#include "commands/safetyprotocolcommand_t05_v02.h"
#include "commands/safetyprotocolcommand_t05_ver2_4_x.h"
#include "commands/safetyvexcommandgenerator_t05_ver1_2_x.h"
#include "commands/safetyvexprotocolcommand_t05_ver1_4_x.h"
#include "safetycatprotocol.h"
#include "safetyprotocol_rtvq_ver1_0_x.h"
#include "safetyprotocol_t05_ver1_0_x.h"
#include "safetyprotocol_t05_ver2_2_x.h"
#include "safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "safetyprotocol_t05_ver2_4_x_lowcost.h"
#include "safetyvexprotocol_t05_ver1_4_x.h"

namespace {
using Groups = ProtocolGeneration::Groups;
using S = SensorTypeInformation;

// A version record from 2.3 on: the code, a low-cost digit, ten zeros.
QByteArray fileCode(const char *code, bool lowCost)
{
    // With "VX23" and the low-cost flag this gives "VX23", "1" and ten zeros, 15 characters in
    // all. The digit is what tells versions 5 and 6 apart, as both have the code "VX23".
    return QByteArray(code) + (lowCost ? "1" : "0") + QByteArray(10, '0');
}

// The list is taken by value, so the constant passed in stays as it is. A group that is not in the
// list changes nothing.
Groups without(Groups groups, G::SensorParamType group)
{
    groups.removeAll(group);
    return groups;
}

// The constants are initialised from top to bottom, so a list must stand below those it is derived
// from; placed above, it would be built from empty lists.
const Groups FirstReads = { G::Sensing,      G::ProjectInfo,      G::AreaSequence, G::EDM,
                            G::Interlock,    G::ReferenceMonitor, G::Muting,       G::MasterSlave,
                            G::EncoderInput, G::IPAddress,        G::ResponseTime };
const Groups V02Reads = FirstReads + Groups { G::ExtendedFunctions };
// Encoder input moves to the end.
const Groups V23Reads = without(V02Reads, G::EncoderInput) + Groups { G::EncoderInput };
// No encoder input and no address exchanged; the address is still verified.
const Groups V23LowCostReads = without(without(V23Reads, G::EncoderInput), G::IPAddress);
// Keeps the IP address that V23LowCostReads drops: 11 groups against 10. Taking it out here too
// would make the two lists equal and end its verification.
const Groups V23LowCostParameters = without(V23Reads, G::EncoderInput);
// 22 groups. The area sequence is split into four parts and the encoder input into three, so the
// undivided groups of the older lists do not appear.
const Groups V24Reads = { G::Sensing,
                          G::ProjectInfo,
                          G::EDM,
                          G::Interlock,
                          G::ReferenceMonitor,
                          G::Muting,
                          G::MasterSlave,
                          G::IPAddress,
                          G::ResponseTime,
                          G::AuxiliaryOutput,
                          G::ProjectInfo2,
                          G::ProjectInfo3,
                          G::ProjectInfo4,
                          G::AreaSequence1,
                          G::AreaSequence2,
                          G::AreaSequence3,
                          G::AreaSequence4,
                          G::ExtendedFunctions2,
                          G::ExtendedEncoderInput1,
                          G::ExtendedEncoderInput2,
                          G::ExtendedEncoderInput3,
                          G::ConfigurationID };
// 13 groups: of the split records only the first project information and the first area sequence
// remain, and there is no encoder input.
const Groups V24LowCostParameters
    = { G::Sensing,          G::ProjectInfo,     G::EDM,           G::Interlock,
        G::ReferenceMonitor, G::Muting,          G::MasterSlave,   G::IPAddress,
        G::ResponseTime,     G::AuxiliaryOutput, G::AreaSequence1, G::ExtendedFunctions2,
        G::ConfigurationID };
const Groups V24LowCostReads = without(V24LowCostParameters, G::IPAddress);
// Two shared groups, then four tables for each layout. ParametersCommandMachine::isSkipped()
// leaves out one set of four, chosen by the encoder setting.
const Groups VnqEncoders
    = { G::EncoderPatternComment,    G::GeneralVexEncoderInput,   G::Vex2EncoderInputSetting1,
        G::Vex2EncoderInputSetting2, G::Vex2EncoderInputSetting3, G::Vex2EncoderInputSetting4,
        G::Vex4EncoderInputSetting1, G::Vex4EncoderInputSetting2, G::Vex4EncoderInputSetting3,
        G::Vex4EncoderInputSetting4 };
const Groups VnqCommon
    = { G::Sensing,           G::ProjectInfo,   G::EDM,           G::Interlock,
        G::ReferenceMonitor,  G::Muting,        G::MasterSlave,   G::IPAddress,
        G::AuxiliaryOutput,   G::ProjectInfo2,  G::ProjectInfo3,  G::ProjectInfo4,
        G::AreaSequence1,     G::AreaSequence2, G::AreaSequence3, G::AreaSequence4,
        G::ExtendedFunctions2 };
const Groups VnqReads = VnqCommon + VnqEncoders + Groups { G::ConfigurationID };
// Response times are written, never read; both encoder layouts are written.
Groups vnqWrites()
{
    Groups groups = VnqCommon + VnqEncoders;
    // The address is at index 7, so the response times go in at 8, before the auxiliary output.
    // Inserting relative to the address keeps them next to it if groups are added in front.
    groups.insert(groups.indexOf(G::IPAddress) + 1, G::ResponseTime);
    return groups;
}
// The image lists both layouts' tables; the protocol leaves out those of the layout not in use.
Groups vnqImage()
{
    Groups groups = VnqCommon + VnqEncoders;
    // The result matches VnqReads: 17 common groups, 10 encoder groups and the configuration ID,
    // 28 in all.
    return groups << G::ConfigurationID;
}

// The EtherCAT models: encoder groups and the configuration ID after the area sequence.
Groups range(G::SensorParamType first, G::SensorParamType last)
{
    Groups groups;
    // Both ends are included, and a first value above the last gives an empty list. Every integer
    // in between is cast to a group, so the enum must number such a run without gaps or strangers.
    for (int group = first; group <= last; ++group)
        groups.append(G::SensorParamType(group));
    return groups;
}
const Groups EtherCatFront = { G::Sensing, G::AreaCount, G::Udp, G::SlaveAddress, G::Interlock };
const Groups EtherCatTexts
    = Groups { G::ProjectInfo } + range(G::Comment, G::Comment6) + Groups { G::AreaSequence };
// The order of the sums is the order of the groups. This list differs from the RTVQ one in having
// no reference monitor before the muting and in its own encoder range.
const Groups RtvReads = EtherCatFront + Groups { G::Muting } + EtherCatTexts
    + range(G::EncoderBasic, G::EncoderSpeedHigh8) + Groups { G::ConfigurationID };
// The range has the same two ends that isSkipped() uses for a disabled encoder input, so both
// places must change together when tables are added.
const Groups RtvqEncoders = Groups { G::EncoderPatternComment, G::GeneralVexEncoderInput }
    + range(G::RTVQ_Encoder1234MinVelocity1, G::RTVQ_4EncoderDynamicArea32);
const Groups RtvqReads = EtherCatFront + Groups { G::ReferenceMonitor, G::Muting } + EtherCatTexts
    + RtvqEncoders + Groups { G::ConfigurationID };
// Without zone counts and configuration ID; the project information second.
Groups rtvqWrites()
{
    Groups groups = without(without(RtvqReads, G::AreaCount), G::ConfigurationID);
    // Removed before it is inserted again, so that it occurs once. The list then begins with the
    // sensing group, the project information and the UDP group.
    groups.removeAll(G::ProjectInfo);
    groups.insert(1, G::ProjectInfo);
    return groups;
}
// The image: the project information after the muting, every encoder group (the protocol
// leaves out those the configuration does not use), the configuration ID last.
Groups rtvqImage()
{
    // Taking the ID out before appending it leaves exactly one, at the end, wherever the read list
    // has it.
    return without(RtvqReads, G::ConfigurationID) + Groups { G::ConfigurationID };
}

// The protocol class, request builder and reply judge of a pair.
struct PairClasses
{
    ProtocolGeneration::ProtocolMaker protocol;
    ProtocolGeneration::BuilderMaker builder;
    ProtocolGeneration::JudgeMaker judge;
};

// Gives every class the same function signature, returning the base pointer, so that a row can
// store it as a plain function. A class that does not derive from the base fails to compile here.
template<typename Made, typename Base> Base *newPairObject(QObject *parent)
{
    return new Made(parent);
}

template<typename Protocol, typename Builder, typename Judge> PairClasses classes()
{
    return { newPairObject<Protocol, SafetyProtocol>,
             newPairObject<Builder, SafetyCommandGenerator>,
             newPairObject<Judge, SafetyProtocolCommand> };
}

ProtocolGeneration withClasses(ProtocolGeneration row, const PairClasses &made)
{
    row.makeProtocol = made.protocol;
    row.makeBuilder = made.builder;
    row.makeJudge = made.judge;
    // The areas machine gets the ordinary request builder unless withAreaBuilder() replaces it.
    // That call must therefore wrap the finished row, as this assignment would overwrite an
    // earlier choice.
    row.makeAreaBuilder = made.builder;
    return row;
}

ProtocolGeneration withAreaBuilder(ProtocolGeneration row, ProtocolGeneration::BuilderMaker make)
{
    row.makeAreaBuilder = make;
    return row;
}

ProtocolGeneration vn(int versionType, const QByteArray &code, const QByteArray &fileCode,
                      const Groups &reads, const Groups &parameters, const PairClasses &made)
{
    // The write list follows from the reads, not from the parameters. A group found only in the
    // parameters, such as the IP address of versions 6 and 8, thus stays out of both.
    const Groups writes = without(reads, G::ConfigurationID);
    // The values are matched to the fields by position, so a new field in the struct needs its
    // place here and in the two helpers below. The four nulls are the makers, which withClasses()
    // fills in.
    return withClasses({ versionType, S::VN, code, fileCode, reads, writes, parameters, reads,
                         nullptr, nullptr, nullptr, nullptr },
                       made);
}

ProtocolGeneration vnq(int versionType, const char *code, const PairClasses &made)
{
    // Four characters of code and eleven zeros, as in "VX30" followed by the zeros, give the same
    // 15 characters as fileCode() without the low-cost digit.
    return withClasses({ versionType, S::VNQ, code, QByteArray(code) + QByteArray(11, '0'),
                         VnqReads, vnqWrites(), VnqReads, vnqImage(), nullptr, nullptr, nullptr,
                         nullptr },
                       made);
}

ProtocolGeneration etherCat(S::SensorModel model, const char *code, const Groups &reads,
                            const Groups &writes, const Groups &image, const PairClasses &made)
{
    // Both EtherCAT models have version 1, a number that VN and VNQ rows use too, so the version
    // alone does not identify a row.
    return withClasses({ 1, model, code, QByteArray(code) + QByteArray(11, '0'), reads, writes,
                         reads, image, nullptr, nullptr, nullptr, nullptr },
                       made);
}
} // namespace

// The list is built on the first call and then stays unchanged, so pointers and references to its
// rows remain valid while the program runs. The first call must come after the constants above are
// initialised, hence not from another file's static initialiser.
const QList<ProtocolGeneration> &ProtocolGeneration::all()
{
    // Several firmware lines share one builder or one judge. The first two VN rows differ on
    // purpose: version 1 builds its requests as version 2 does but judges its replies, and its
    // areas machine writes its zones, as version 0 does.
    // clang-format off
    static const QList<ProtocolGeneration> rows = {
        vn(0, {}, {}, FirstReads, FirstReads,
           classes<SafetyProtocol_t05_v01, SafetyCommandGenerator_t05_v01,
                   SafetyProtocolCommand_t05_v01>()),
        withAreaBuilder(vn(1, {}, {}, FirstReads, FirstReads,
                           classes<SafetyProtocol_t05_Ver1_0_X, SafetyCommandGenerator_t05_v02,
                                   SafetyProtocolCommand_t05_v01>()),
                        newPairObject<SafetyCommandGenerator_t05_v01, SafetyCommandGenerator>),
        vn(2, {}, {}, V02Reads, V02Reads,
           classes<SafetyProtocol_t05_v02, SafetyCommandGenerator_t05_v02,
                   SafetyProtocolCommand_t05_v02>()),
        vn(3, "SW0A", {}, V02Reads, V02Reads,
           classes<SafetyProtocol_t05_Ver2_1_X, SafetyCommandGenerator_t05_Ver2_1_X,
                   SafetyProtocolCommand_t05_Ver2_3_X>()),
        vn(4, "VR22", "VR22", V02Reads, V02Reads,
           classes<SafetyProtocol_t05_Ver2_2_X, SafetyCommandGenerator_t05_Ver2_1_X,
                   SafetyProtocolCommand_t05_Ver2_3_X>()),
        vn(5, "VX23", fileCode("VX23", false), V23Reads, V23Reads,
           classes<SafetyProtocol_t05_Ver2_3_X, SafetyCommandGenerator_t05_Ver2_3_X,
                   SafetyProtocolCommand_t05_Ver2_3_X>()),
        vn(6, "VX23", fileCode("VX23", true), V23LowCostReads, V23LowCostParameters,
           classes<SafetyProtocol_t05_Ver2_3_X_Lowcost, SafetyCommandGenerator_t05_Ver2_3_X_Lowcost,
                   SafetyProtocolCommand_t05_Ver2_3_X>()),
        vn(7, "VX24", fileCode("VX24", false), V24Reads, V24Reads,
           classes<SafetyProtocol_t05_Ver2_4_X, SafetyCommandGenerator_t05_Ver2_4_X,
                   SafetyProtocolCommand_t05_Ver2_4_X>()),
        vn(8, "VX24", fileCode("VX24", true), V24LowCostReads, V24LowCostParameters,
           classes<SafetyProtocol_t05_Ver2_4_X_Lowcost, SafetyCommandGenerator_t05_Ver2_4_X_Lowcost,
                   SafetyProtocolCommand_t05_Ver2_4_X>()),
        etherCat(S::RTV, "VX10", RtvReads, without(RtvReads, G::ConfigurationID), RtvReads,
                 classes<SafetyCatProtocol, SafetyCatCommnadGenerator, SafetyCatProtocolCommand>()),
        vnq(1, "VX30",
            classes<SafetyVexProtocol_t05_Ver1_0_X, SafetyVexCommandGenerator_t05_Ver1_0_X,
                    SafetyVexProtocolCommand_t05_Ver1_0_X>()),
        vnq(2, "VX31",
            classes<SafetyVexProtocol_t05_Ver1_1_X, SafetyVexCommandGenerator_t05_Ver1_1_X,
                    SafetyVexProtocolCommand_t05_Ver1_1_X>()),
        etherCat(S::RTVQ, "VX40", RtvqReads, rtvqWrites(), rtvqImage(),
                 classes<SafetyProtocol_RTVQ_Ver1_0_X, SafetyCommandGenerator_RTVQ_Ver1_0_X,
                         SafetyProtocolCommand_RTVQ_Ver1_0_X>()),
        vnq(3, "VX32",
            classes<SafetyVexProtocol_t05_Ver1_2_X, SafetyVexCommandGenerator_t05_Ver1_2_X,
                    SafetyVexProtocolCommand_t05_Ver1_2_X>()),
        vnq(4, "VX41",
            classes<SafetyVexProtocol_t05_Ver1_3_X, SafetyVexCommandGenerator_t05_Ver1_2_X,
                    SafetyVexProtocolCommand_t05_Ver1_3_X>()),
        vnq(5, "VX42",
            classes<SafetyVexProtocol_t05_Ver1_4_X, SafetyVexCommandGenerator_t05_Ver1_2_X,
                    SafetyVexProtocolCommand_t05_Ver1_4_X>()),
    };
    // clang-format on
    return rows;
}

const ProtocolGeneration *ProtocolGeneration::find(int versionType,
                                                   SensorTypeInformation::SensorModel model)
{
    // The loop variable has to be a reference: the address returned is that of the row in the
    // list, where a copy would be gone on return.
    for (const ProtocolGeneration &row : all()) {
        if (row.versionType == versionType && row.model == model)
            return &row;
    }
    return nullptr;
}

// An unknown version gets the first row of its model: version 9 of VN gives the row for version 0,
// and version 0 of VNQ the one for "VX30". A model without rows gets the first row of the table.
// The order of the rows therefore decides the fallback, and a new row belongs after the first one
// of its model.
const ProtocolGeneration &ProtocolGeneration::findOrFirst(int versionType,
                                                          SensorTypeInformation::SensorModel model)
{
    if (const ProtocolGeneration *row = find(versionType, model))
        return *row;
    for (const ProtocolGeneration &row : all()) {
        if (row.model == model)
            return row;
    }
    return all().first();
}
