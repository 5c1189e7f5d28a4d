#include "protocolgeneration.h"

namespace {
using G = SafetyCommandGenerator;
using Groups = ProtocolGeneration::Groups;
using S = SensorTypeInformation;

// A version record from 2.3 on: the code, a low-cost digit, ten zeros.
QByteArray fileCode(const char *code, bool lowCost)
{
    return QByteArray(code) + (lowCost ? "1" : "0") + QByteArray(10, '0');
}

Groups without(Groups groups, G::SensorParamType group)
{
    groups.removeAll(group);
    return groups;
}

const Groups FirstReads = { G::Sensing,      G::ProjectInfo,      G::AreaSequence, G::EDM,
                            G::Interlock,    G::ReferenceMonitor, G::Muting,       G::MasterSlave,
                            G::EncoderInput, G::IPAddress,        G::ResponseTime };
const Groups V02Reads = FirstReads + Groups { G::ExtendedFunctions };
// Encoder input moves to the end.
const Groups V23Reads = without(V02Reads, G::EncoderInput) + Groups { G::EncoderInput };
// No encoder input and no address exchanged; the address is still verified.
const Groups V23LowCostReads = without(without(V23Reads, G::EncoderInput), G::IPAddress);
const Groups V23LowCostParameters = without(V23Reads, G::EncoderInput);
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
const Groups V24LowCostParameters
    = { G::Sensing,          G::ProjectInfo,     G::EDM,           G::Interlock,
        G::ReferenceMonitor, G::Muting,          G::MasterSlave,   G::IPAddress,
        G::ResponseTime,     G::AuxiliaryOutput, G::AreaSequence1, G::ExtendedFunctions2,
        G::ConfigurationID };
const Groups V24LowCostReads = without(V24LowCostParameters, G::IPAddress);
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
    groups.insert(groups.indexOf(G::IPAddress) + 1, G::ResponseTime);
    return groups;
}
// The image carries the two-input tables; the four-input class swaps them when in use.
Groups vnqImage()
{
    Groups groups = VnqCommon + VnqEncoders.mid(0, 6);
    return groups << G::ConfigurationID;
}

// The EtherCAT models: encoder groups and the configuration ID after the area sequence.
Groups range(G::SensorParamType first, G::SensorParamType last)
{
    Groups groups;
    for (int group = first; group <= last; ++group)
        groups.append(G::SensorParamType(group));
    return groups;
}
const Groups EtherCatFront = { G::Sensing, G::AreaCount, G::Udp, G::SlaveAddress, G::Interlock };
const Groups EtherCatTexts = Groups { G::ProjectInfo } + range(G::Comment, G::Comment6)
    + Groups { G::AreaSequence };
const Groups RtvReads = EtherCatFront + Groups { G::Muting } + EtherCatTexts
    + range(G::EncoderBasic, G::EncoderSpeedHigh8) + Groups { G::ConfigurationID };
const Groups RtvqEncoders = Groups { G::EncoderPatternComment, G::GeneralVexEncoderInput }
    + range(G::RTVQ_Encoder1234MinVelocity1, G::RTVQ_4EncoderDynamicArea32);
const Groups RtvqReads = EtherCatFront + Groups { G::ReferenceMonitor, G::Muting } + EtherCatTexts
    + RtvqEncoders + Groups { G::ConfigurationID };
// Without zone counts and configuration ID; the project information second.
Groups rtvqWrites()
{
    Groups groups = without(without(RtvqReads, G::AreaCount), G::ConfigurationID);
    groups.removeAll(G::ProjectInfo);
    groups.insert(1, G::ProjectInfo);
    return groups;
}
// The image: the project information after the muting, every encoder group (the protocol
// leaves out those of the layout not in use), the configuration ID last.
Groups rtvqImage()
{
    return without(RtvqReads, G::ConfigurationID) + Groups { G::ConfigurationID };
}

ProtocolGeneration vn(int versionType, const QByteArray &code, const QByteArray &fileCode,
                      const Groups &reads, const Groups &parameters)
{
    const Groups writes = without(reads, G::ConfigurationID);
    return { versionType, S::VN, code, fileCode, reads, writes, parameters, reads };
}

ProtocolGeneration vnq(int versionType, const char *code)
{
    return { versionType, S::VNQ,      code,     QByteArray(code) + QByteArray(11, '0'),
             VnqReads,    vnqWrites(), VnqReads, vnqImage() };
}
} // namespace

const QList<ProtocolGeneration> &ProtocolGeneration::all()
{
    static const QList<ProtocolGeneration> rows = {
        vn(0, {}, {}, FirstReads, FirstReads),
        vn(1, {}, {}, FirstReads, FirstReads),
        vn(2, {}, {}, V02Reads, V02Reads),
        vn(3, "SW0A", {}, V02Reads, V02Reads),
        vn(4, "VR22", "VR22", V02Reads, V02Reads),
        vn(5, "VX23", fileCode("VX23", false), V23Reads, V23Reads),
        vn(6, "VX23", fileCode("VX23", true), V23LowCostReads, V23LowCostParameters),
        vn(7, "VX24", fileCode("VX24", false), V24Reads, V24Reads),
        vn(8, "VX24", fileCode("VX24", true), V24LowCostReads, V24LowCostParameters),
        vnq(1, "VX30"),
        vnq(2, "VX31"),
        vnq(3, "VX32"),
        vnq(4, "VX41"),
        vnq(5, "VX42"),
        { 1, S::RTV, "VX10", QByteArray("VX10") + QByteArray(11, '0'), RtvReads,
          without(RtvReads, G::ConfigurationID), RtvReads, RtvReads },
        { 1, S::RTVQ, "VX40", QByteArray("VX40") + QByteArray(11, '0'), RtvqReads, rtvqWrites(),
          RtvqReads, rtvqImage() },
    };
    return rows;
}

const ProtocolGeneration *ProtocolGeneration::find(int versionType,
                                                   SensorTypeInformation::SensorModel model)
{
    for (const ProtocolGeneration &row : all()) {
        if (row.versionType == versionType && row.model == model)
            return &row;
    }
    return nullptr;
}
