#include "sensorprotocoltable.h"

#include "safetycatprotocol.h"
#include "safetyprotocol_rtvq_ver1_0_x.h"
#include "safetyprotocol_t05_ver1_0_x.h"
#include "safetyprotocol_t05_ver2_2_x.h"
#include "safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "safetyprotocol_t05_ver2_4_x_lowcost.h"
#include "safetyvexprotocol_t05_ver1_4_x.h"

namespace {
using S = SensorTypeInformation;
}

SensorProtocolTable &SensorProtocolTable::add(int versionType, SensorModel model, const Maker &make)
{
    m_rows.append({ versionType, model, make });
    return *this;
}

const SensorProtocolTable::Row *SensorProtocolTable::find(int versionType, SensorModel model) const
{
    for (const Row &row : m_rows) {
        if (row.versionType == versionType && row.model == model)
            return &row;
    }
    return nullptr;
}

bool SensorProtocolTable::contains(int versionType, SensorModel model) const
{
    return find(versionType, model) != nullptr;
}

SafetyProtocol *SensorProtocolTable::create(int versionType, SensorModel model,
                                            QObject *parent) const
{
    const Row *row = find(versionType, model);
    return row && row->make ? row->make(parent) : nullptr;
}

SensorProtocolTable SensorProtocolTable::standard()
{
    SensorProtocolTable table;
    // One line per protocol class, in this order; the version read uses the (0, VN) row.
    table.add<SafetyProtocol_t05_v01>(0, S::VN);
    table.add<SafetyProtocol_t05_Ver1_0_X>(1, S::VN);
    table.add<SafetyProtocol_t05_v02>(2, S::VN);
    table.add<SafetyProtocol_t05_Ver2_1_X>(3, S::VN);
    table.add<SafetyProtocol_t05_Ver2_2_X>(4, S::VN);
    table.add<SafetyProtocol_t05_Ver2_3_X>(5, S::VN);
    table.add<SafetyProtocol_t05_Ver2_3_X_Lowcost>(6, S::VN);
    table.add<SafetyProtocol_t05_Ver2_4_X>(7, S::VN);
    table.add<SafetyProtocol_t05_Ver2_4_X_Lowcost>(8, S::VN);
    table.add<SafetyCatProtocol>(1, S::RTV);
    table.add<SafetyVexProtocol_t05_Ver1_0_X>(1, S::VNQ);
    table.add<SafetyVexProtocol_t05_Ver1_1_X>(2, S::VNQ);
    table.add<SafetyProtocol_RTVQ_Ver1_0_X>(1, S::RTVQ);
    table.add<SafetyVexProtocol_t05_Ver1_2_X>(3, S::VNQ);
    table.add<SafetyVexProtocol_t05_Ver1_3_X>(4, S::VNQ);
    table.add<SafetyVexProtocol_t05_Ver1_4_X>(5, S::VNQ);
    return table;
}
