#include "simgeneration.h"

namespace {
constexpr int Steps = 1081;

void setRange(QMap<QByteArray, int> &records, int first, int last, int length)
{
    for (int sub = first; sub <= last; ++sub)
        records.insert(QByteArray::number(sub, 16).toUpper().rightJustified(2, '0'), length);
}

// The two sensor models; the firmware lines below differ from these in a few records.
SimGeneration vnModel()
{
    SimGeneration g;
    g.product = "ZEB-05VN";
    g.informationProduct = "ZEB-05VN";
    g.sensorType = "0";
    // Sensing, project texts (35 x 128), area sequence (flag + 32 x 32 flags), EDM,
    // interlock, reference monitoring, muting, master/slave, encoder input (4 patterns),
    // IP address.
    g.settings = { { "00", 8 }, { "01", 4480 }, { "02", 2050 }, { "03", 12 },   { "04", 12 },
                   { "05", 6 }, { "06", 32 },   { "07", 8 },    { "08", 1060 }, { "09", 36 } };
    g.responseTimes = { { "00", 256 } }; // 4 blocks of 32 areas
    g.values = { { "s_reserved_02", "H", 2, "00" }, { "reserved_1", "H", 4, "0000" },
                 { "reserved_2", "H", 4, "0000" },  { "reserved_3", "H", 2, "00" },
                 { "reserved_4", "H", 2, "00" },    { "reserved_5", "H", 4, "0000" },
                 { "developer_mode", "H", 2, "00" } };
    return g;
}

// VN 2.4 and the VNQ sensors: 128 areas, large groups split into blocks of 32 areas.
void setBlockRecords(SimGeneration &g)
{
    g.settings.remove("02");
    g.settings.remove("08");
    g.settings.remove("0A");
    g.settings.remove("0B");
    g.settings.insert("04", 20); // two interlocks with their communication-error records
    g.settings.insert("0C", 4); // auxiliary outputs
    setRange(g.settings, 0x0D, 0x0F, 4096); // texts of areas 33 to 128
    setRange(g.settings, 0x10, 0x13, 4098); // area sequence, 32 rows of 128 flags each
    g.settings.insert("18", 16); // configuration ID
    g.responseTimes = { { "01", 1024 } };
    g.areas = 128;
    g.errorLog = "02";
}

SimGeneration vnLine(const char *name, int major, int minor)
{
    SimGeneration g = vnModel();
    g.name = QString::fromLatin1(name);
    g.major = major;
    g.minor = minor;
    if (major == 0 || (major == 1 && minor == 0))
        return g; // the first lines: exactly 00 to 09
    g.settings.insert("0A", 84); // 7-segment display, laser off, scan skip counts
    if (minor == 3) {
        g.errorLog = "02";
        if (major == 2) { // eight encoder patterns replace the four
            g.settings.remove("08");
            g.settings.insert("0B", 2110);
        }
    }
    if (minor == 4) {
        setBlockRecords(g);
        g.settings.insert("14", 262); // scan skip counts of 128 areas, reference response time
        g.settings.insert("15", 142); // eight-pattern encoder settings
        setRange(g.settings, 0x16, 0x17, 4096); // lower and upper speeds, 8 x 128
        g.zones = SimGeneration::ResolutionZones;
    }
    return g;
}

SimGeneration vnqLine(int minor)
{
    SimGeneration g = vnModel();
    g.name = QStringLiteral("VNQ 1.%1").arg(minor);
    g.product = "ZEB-05VNQ";
    g.informationProduct = "ZEB-05VNQ-W482";
    g.sensorType = "2";
    g.major = 1;
    g.minor = minor;
    setBlockRecords(g);
    g.settings.insert("05", 8); // reference monitoring with its response time
    g.settings.insert("07", 10); // master/slave with the VNQ flags
    g.settings.insert("09", minor >= 1 ? 38 : 36); // TCP retransmission time from 1.1
    g.settings.insert("14", 260); // without the reference response time
    g.settings.insert("19", 1024); // pattern comments, 8 x 128
    g.settings.insert("1A", 462); // general four-encoder settings
    setRange(g.settings, 0x1B, 0x1E, 2560); // two-input tables, two patterns each
    setRange(g.settings, 0x1F, 0x22, 4984); // four-input tables, one pattern each
    g.zones = SimGeneration::DelayZones;
    g.scanData = 4395;
    g.pdData = minor >= 3 ? 4456 : 0;
    g.collectionTables = { "14", "15" };
    g.sensorInformation = 91;
    g.contaminationVersion = 4;
    g.reboot = true;
    g.values = { { "contami_calibration_incomplete", "H", 2, "00" },
                 { "contami_error_value", "H", 4, "0000" },
                 { "contami_channel_select", "H", 2, "00" },
                 { "contami_da_select", "H", 4, "0000" },
                 { "contami_average_count", "H", 2, "00" },
                 { "developer_mode", "H", 2, "00" } };
    return g;
}

// The EtherCAT models: 176 areas whose zones are numbered per kind over all areas, 32 encoder
// patterns, zone counts, UDP output and an FSoE slave address.
SimGeneration etherCatModel(const char *name, const QByteArray &product,
                            const QByteArray &sensorType)
{
    SimGeneration g;
    g.name = QString::fromLatin1(name);
    g.product = product;
    g.informationProduct = product;
    g.sensorType = sensorType;
    g.major = 1;
    g.minor = 0;
    // Zone counts (3 x 176 areas), slave address, project texts (3 x 128), area comments (32
    // areas each, the last request 16 and a filler), area sequence (flag + 176 x 10
    // destinations), configuration ID.
    g.settings = { { "01", 1056 }, { "03", 4 }, { "07", 384 }, { "10", 3522 }, { "18", 16 } };
    setRange(g.settings, 0x08, 0x0D, 4096);
    g.responseTimes.clear();
    g.areas = 176;
    g.errorLog = "02";
    return g;
}

SimGeneration rtvLine()
{
    SimGeneration g = etherCatModel("RTV 1.0", "ZEB-05RTV", "1");
    g.settings.insert("00", 22); // sensing
    g.settings.insert("02", 45); // UDP output with gateway
    g.settings.insert("04", 64); // eight interlock channels
    g.settings.insert("06", 128); // eight muting channels
    g.settings.insert("19", 528); // encoder basics of 32 patterns
    setRange(g.settings, 0x1A, 0x29, 2816); // lower, then upper speed limits: 4 patterns x 176
    g.zones = SimGeneration::FramedIndexZones;
    g.zoneValues = 8; // totals of protection and warning zones, off and on delay
    g.referenceCenterFields = 6; // tolerance and response time
    g.scanData = 4383;
    g.detectionLog = 2280;
    return g;
}

SimGeneration rtvqLine()
{
    SimGeneration g = etherCatModel("RTVQ 1.0", "ZEB-05RTVQ", "3");
    g.informationProduct = "ZEB-05RTVQ-W482";
    g.settings.insert("00", 14); // sensing
    g.settings.insert("02", 33); // UDP output without gateway
    g.settings.insert("04", 40); // five interlock channels
    g.settings.insert("05", 8); // reference monitoring with response time
    g.settings.insert("06", 80); // five muting channels
    g.settings.insert("19", 4096); // pattern comments, 32 x 128
    g.settings.insert("1A", 3971); // general encoder input: header and 32 pattern records
    setRange(g.settings, 0x1B, 0x22, 5632); // lower, then upper velocities: 8 patterns x 176
    g.settings.insert("23", 3840); // angular velocities, 2 x 32 patterns x 15
    setRange(g.settings, 0x24, 0x25, 5632); // two-input areas, 16 patterns x 176
    setRange(g.settings, 0x26, 0x45, 5280); // four-input area grid of one pattern, 176 x 15
    g.zones = SimGeneration::IndexZones;
    g.zoneValues = 10; // totals, on and off delay, minimum detection width
    g.scanData = 4443;
    g.pdData = 4538;
    g.pdLockout = 69; // after inputs, encoders, FSoE velocities, outputs, area, mode, laser off
    g.detectionLog = 1560;
    g.collectionTables = { "14", "15" };
    g.contaminationVersion = 4;
    g.reboot = true;
    return g;
}

bool isHex(const QByteArray &text)
{
    bool ok = false;
    text.toUInt(&ok, 16);
    return ok && !text.contains(' ') && !text.startsWith('+') && !text.startsWith('-');
}

int resolutionSteps(char digit)
{
    return digit == '0' ? Steps : digit == '1' ? 541 : digit == '2' ? 271 : -1;
}
} // namespace

const QList<SimGeneration> &SimGeneration::all()
{
    static const QList<SimGeneration> list = {
        vnLine("VN 0.9", 0, 9),
        vnLine("VN 1.0", 1, 0),
        vnLine("VN 2.0", 2, 0),
        vnLine("VN 2.1", 2, 1),
        vnLine("VN 2.2", 2, 2),
        vnLine("VN 2.3", 2, 3),
        vnLine("VN 12.3", 12, 3),
        vnLine("VN 2.4", 2, 4),
        vnLine("VN 12.4", 12, 4),
        vnqLine(0),
        vnqLine(1),
        vnqLine(2),
        vnqLine(3),
        vnqLine(4),
        rtvLine(),
        rtvqLine(),
    };
    return list;
}

const SimGeneration &SimGeneration::unknown()
{
    static const SimGeneration generation = [] {
        SimGeneration g;
        g.name = QStringLiteral("unknown");
        g.scanData = 0;
        g.errorLog.clear();
        g.collectionTables.clear();
        return g;
    }();
    return generation;
}

const SimGeneration &SimGeneration::identify(const QByteArray &product, const QByteArray &firmware)
{
    const QList<QByteArray> parts = firmware.split('.');
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts.value(0).toInt(&majorOk);
    const int minor = parts.value(1).toInt(&minorOk);
    for (const SimGeneration &generation : all()) {
        if (majorOk && minorOk && generation.major == major && generation.minor == minor
            && generation.product.compare(product.trimmed(), Qt::CaseInsensitive) == 0)
            return generation;
    }
    return unknown();
}

int SimGeneration::headerLength(const QByteArray &writeLetters) const
{
    const bool zone = writeLetters == "PW" || writeLetters == "WW" || writeLetters == "MW";
    if (!zone)
        return 2;
    switch (zones) {
    case FramedIndexZones:
        return 4;
    case IndexZones:
        return 2;
    case PlainZones:
        return 3;
    case ResolutionZones:
    case DelayZones:
        // Muting zones keep zone and area only.
        return writeLetters == "MW" ? 3 : 4;
    }
    return 2;
}

bool SimGeneration::knowsCommand(const QByteArray &letters) const
{
    if (letters == "SB")
        return reboot;
    return name != QLatin1String("unknown") || letters == "VR";
}

int SimGeneration::recordLength(const QByteArray &request) const
{
    const QByteArray letters = request.left(2);
    const QByteArray header = request.mid(2);
    if (letters == "SR")
        return settings.value(header, -1);
    if (letters == "OR")
        return responseTimes.value(header, -1);
    if (letters == "RR") {
        if (header == "00")
            return referenceCenterFields + Steps * 4;
        return header == "01" || header == "02" ? Steps * 4 : -1;
    }
    const bool zone = letters == "PR" || letters == "WR" || letters == "MR";
    if (zone && (zones == FramedIndexZones || zones == IndexZones)) {
        // Any running index of two hexadecimal digits.
        const bool framed = zones == FramedIndexZones;
        const QByteArray index = framed ? header.mid(1, 2) : header;
        const bool frameOk
            = !framed || (header.size() == 4 && header.startsWith('0') && header.endsWith('0'));
        return frameOk && index.size() == 2 && isHex(index) ? zoneValues + Steps * 4 : -1;
    }
    if (zone) {
        const char zone = header.isEmpty() ? 0 : header.at(0);
        const bool zoneOk
            = letters == "WR" ? zone == '1' || zone == '2' : zone == '0' || zone == '1';
        const QByteArray area = header.mid(1, 2);
        if (!zoneOk || area.size() != 2 || !isHex(area) || area.toInt(nullptr, 16) >= areas)
            return -1;
        if (letters == "MR" || zones == PlainZones)
            return header.size() == 3 ? Steps * 4 : -1;
        if (header.size() != 4)
            return -1;
        if (zones == DelayZones)
            return header.at(3) == '0' ? 7 + Steps * 4 : -1;
        return resolutionSteps(header.at(3)) * 4;
    }
    if (letters == "ER")
        return header == errorLog ? (errorLog == "01" ? 512 : 1024) : -1;
    if (letters == "CR")
        return collectionTables.contains(header) ? 4096 : -1;
    if (header != "00")
        return -1;
    if (letters == "AR")
        return scanData > 0 ? scanData : -1;
    if (letters == "PD")
        return pdData > 0 ? pdData : -1;
    if (letters == "DL")
        return name == QLatin1String("unknown") ? -1 : detectionLog;
    if (letters == "SI")
        return sensorInformation > 0 ? sensorInformation : -1;
    if (letters == "CV")
        return contaminationVersion > 0 ? contaminationVersion : -1;
    return -1;
}

QByteArrayList SimGeneration::sampleReadRequests() const
{
    QByteArrayList requests;
    for (auto it = settings.begin(); it != settings.end(); ++it)
        requests.append("SR" + it.key());
    for (auto it = responseTimes.begin(); it != responseTimes.end(); ++it)
        requests.append("OR" + it.key());
    for (const char *request : { "AR00", "PD00", "DL00", "SI00", "CV00" }) {
        if (recordLength(request) >= 0)
            requests.append(request);
    }
    if (!errorLog.isEmpty())
        requests.append("ER" + errorLog);
    for (const QByteArray &table : collectionTables)
        requests.append("CR" + table);
    const QByteArray area = QByteArray::number(areas - 1, 16).toUpper();
    switch (zones) {
    case PlainZones:
        requests << "PR1" + area << "WR2" + area;
        break;
    case ResolutionZones:
        for (const char *digit : { "0", "1", "2" })
            requests << "PR1" + area + digit << "WR2" + area + digit;
        break;
    case DelayZones:
        requests << "PR1" + area + "0"
                 << "WR2" + area + "0";
        break;
    case FramedIndexZones:
        return requests << "PR0000"
                        << "WR0FF0"
                        << "MR02A0"
                        << "RR00"
                        << "RR02";
    case IndexZones:
        return requests << "PR00"
                        << "WRFF"
                        << "MR2A"
                        << "RR00"
                        << "RR02";
    }
    requests << "MR1" + area << "RR02";
    return requests;
}
