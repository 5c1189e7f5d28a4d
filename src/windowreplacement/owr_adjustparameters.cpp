/*
 * Holds the facts of one window replacement run in a single shared object. Device answers are
 * parsed into it, later steps read them back, and a table to be recovered waits here together with
 * its reboot type. Because the object outlives a run, initialize() has to come before the first
 * answer of a new one.
 */
#include "owr_adjustparameters.h"

namespace {
struct OwrProductName
{
    const char *name;
    int type;
};
// Product names in lower case. No name gives RTV: such a sensor is not supported.
const OwrProductName OwrProductNames[] = {
    { "zeb-05vn", OWR_AdjustParameters::VN },
    { "zeb-05vnq-w482", OWR_AdjustParameters::VNQ },
    { "zeb-05rtvq-w482", OWR_AdjustParameters::RTVQ },
};
} // namespace

OWR_AdjustParameters *OWR_AdjustParameters::instance()
{
    // Created on the first call and not deleted here, so pointers to it stay valid between runs.
    static OWR_AdjustParameters *parameters = new OWR_AdjustParameters;
    return parameters;
}

OWR_AdjustParameters::OWR_AdjustParameters(QObject *parent) : QObject(parent)
{ }

// Returns each field to its declared default. This also drops a pending recovery table, so a
// caller that still needs one must take it first.
void OWR_AdjustParameters::initialize()
{
    m_productType = NotSupported;
    m_serialNumber.clear();
    m_firmwareVersion.clear();
    m_fpgaVersion.clear();
    m_contamiIncompleteFlag = false;
    m_tableEntryCount = 0;
    m_msSettingSupported = false;
    m_deviceState = 0;
    clearRecoveryTable();
    m_cpuContamiVersion.clear();
    m_fpgaContamiVersion.clear();
    m_readLowThreshold = -1;
    m_readHighThreshold = -1;
}

int OWR_AdjustParameters::productTypeOf(const QString &productName)
{
    const QString lower = productName.toLower();
    for (const OwrProductName &entry : OwrProductNames) {
        // Only the input is lowered, so table entries must be lower case to match. "ZEB-05VN"
        // gives VN, while "zeb-05vn-x" gives NotSupported.
        if (lower == QLatin1String(entry.name))
            return entry.type;
    }
    return NotSupported;
}

void OWR_AdjustParameters::setInformation(const QVector<SharpGeneralData> &infos)
{
    for (const SharpGeneralData &info : infos) {
        if (info.name == QLatin1String("product_name")) {
            m_productType = productTypeOf(info.value);
        } else if (info.name == QLatin1String("serial_number")) {
            m_serialNumber = info.value;
        } else if (info.name == QLatin1String("firmware_version")) {
            m_firmwareVersion = info.value;
        } else if (info.name == QLatin1String("fpga_version")) {
            m_fpgaVersion = info.value;
        } else if (info.name == QLatin1String("device_state")) {
            bool ok = false;
            const int state = info.value.toInt(&ok, 10);
            // Text that is not a decimal number leaves the former state in place instead of
            // turning it into 0.
            if (ok)
                m_deviceState = state;
        }
    }
}

void OWR_AdjustParameters::setContamiVersion(const QByteArray &data)
{
    if (data.size() < 4)
        return;
    // Two Latin-1 characters each, CPU first: "0123" gives "01" and "23". Bytes after the fourth
    // are ignored.
    m_cpuContamiVersion = QString::fromLatin1(data.mid(0, 2));
    m_fpgaContamiVersion = QString::fromLatin1(data.mid(2, 2));
}

void OWR_AdjustParameters::setRecoveryTable(const QVector<int> &table, int rebootType)
{
    // The flag is separate from the table, so even an empty table counts as pending until
    // clearRecoveryTable().
    m_recoveryPending = true;
    m_recoveryTable = table;
    m_recoveryRebootType = rebootType;
}

void OWR_AdjustParameters::clearRecoveryTable()
{
    m_recoveryPending = false;
    m_recoveryTable.clear();
    m_recoveryRebootType = 0;
}
