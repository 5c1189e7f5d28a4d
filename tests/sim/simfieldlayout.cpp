#include "simfieldlayout.h"

namespace {
using Fields = QVector<SimFieldLayout>;

// The codes the sensor stores for the delays and times its editors offer.
const QVector<int> AreaInputDelayCodes = { 1, 4, 9, 34, 67 };
const QVector<int> EdmOnDelayCodes = { 3, 4, 10 };
const QVector<int> EdmOffDelayCodes = { 10, 11, 12 };
const QVector<int> RestartDelayCodes = { 34, 67, 100, 134, 167, 200 };
const QVector<int> InputTimeDifferenceCodes = { 34, 100, 167, 334 };
const QVector<int> MutingPeriodCodes = { 2000, 12000, 24000, 0 };
const QVector<int> OverridePeriodCodes = { 2000, 12000, 24000 };
constexpr int MaxScanSkip = 3;
constexpr int EtherCatAreaFields = 176;

SimFieldLayout field(const char *request, int offset, int width, int low, int high,
                     const QString &what)
{
    SimFieldLayout f;
    f.request = request;
    f.offset = offset;
    f.width = width;
    f.low = low;
    f.high = high;
    f.what = what;
    return f;
}

SimFieldLayout coded(const char *request, int offset, int width, const QVector<int> &codes,
                     const QString &what)
{
    SimFieldLayout f = field(request, offset, width, 0, 0, what);
    f.codes = codes;
    return f;
}

SimFieldLayout flag(const char *request, int offset, int width, const QString &what)
{
    return field(request, offset, width, 0, 1, what);
}

// IPv4 addresses that belong together (address, subnet mask, gateway), each four decimal parts
// of three digits.
SimFieldLayout addresses(const char *request, int offset, int count, const QString &what)
{
    SimFieldLayout f = field(request, offset, 12 * count, 0, 255, what);
    f.kind = SimFieldLayout::Address;
    return f;
}

constexpr int TextWidth = 128;
constexpr char VnFill = ' ';
constexpr char VnqFill = 0x08;

// A text of 128 characters, filled on the left.
SimFieldLayout text(const QByteArray &request, int offset, char fill, const QString &what)
{
    SimFieldLayout f = field("", offset, TextWidth, 0, 0, what);
    f.request = request;
    f.kind = SimFieldLayout::Text;
    f.fill = fill;
    return f;
}

QByteArray subHeader(int value)
{
    return "SR" + QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// The project name and author (the date is what a write stamps), and the comments of the active
// areas and of the one after them: the first 32 after the texts of the project record, the
// others 32 a record from the first comment record on.
void addProjectTexts(Fields &fields, const QByteArray &project, int firstCommentRecord,
                     int activeAreas, int areas, char fill)
{
    fields << text(project, 0, fill, QStringLiteral("project name"))
           << text(project, 2 * TextWidth, fill, QStringLiteral("project author"));
    const bool commentsInProject = firstCommentRecord < 0;
    for (int area = 1; area <= qMin(activeAreas + 1, areas); ++area) {
        const QString what = QStringLiteral("comment of area %1").arg(area);
        if (commentsInProject && area <= 32)
            fields << text(project, TextWidth * (2 + area), fill, what);
        else if (commentsInProject)
            fields << text(subHeader(0x0D + (area - 33) / 32), TextWidth * ((area - 33) % 32), fill,
                           what);
        else
            fields << text(subHeader(firstCommentRecord + (area - 1) / 32),
                           TextWidth * ((area - 1) % 32), fill, what);
    }
}

void addPatternComments(Fields &fields, int patterns, char fill)
{
    for (int pattern = 0; pattern < patterns; ++pattern)
        fields << text("SR19", TextWidth * pattern, fill,
                       QStringLiteral("comment of encoder pattern %1").arg(pattern));
}

// A muting record of 16 characters: enabled, input sequence, input time difference, maximum
// muting period, maximum override period.
void addMuting(Fields &fields, const char *request, int at, int channel)
{
    const QString n = QString::number(channel);
    fields << flag(request, at, 2, QStringLiteral("muting %1 enabled").arg(n))
           << flag(request, at + 2, 2, QStringLiteral("muting %1 input sequence").arg(n))
           << coded(request, at + 4, 4, InputTimeDifferenceCodes,
                    QStringLiteral("muting %1 input time difference").arg(n))
           << coded(request, at + 8, 4, MutingPeriodCodes,
                    QStringLiteral("muting %1 maximum muting period").arg(n))
           << coded(request, at + 12, 4, OverridePeriodCodes,
                    QStringLiteral("muting %1 maximum override period").arg(n));
}

// The EDM records of the wired models: two of enabled, on delay and off delay.
void addEdm(Fields &fields)
{
    for (int entry = 0; entry < 2; ++entry) {
        const QString n = QString::number(entry + 1);
        fields << flag("SR03", 6 * entry, 2, QStringLiteral("EDM %1 enabled").arg(n))
               << coded("SR03", 6 * entry + 2, 2, EdmOnDelayCodes,
                        QStringLiteral("EDM %1 on delay").arg(n))
               << coded("SR03", 6 * entry + 4, 2, EdmOffDelayCodes,
                        QStringLiteral("EDM %1 off delay").arg(n));
    }
}

// The extended functions: display, laser-off mode and its area, the scan skip count of each
// area, and from 2.1 on the reference response time after the counts.
// The laser-off area lies among the active areas, or, drawn outside, anywhere in its width.
void addExtendedFunctions(Fields &fields, const char *request, int activeAreas, int responseTimeAt)
{
    fields << flag(request, 0, 1, QStringLiteral("7-segment display"))
           << flag(request, 1, 1, QStringLiteral("laser-off mode"))
           << field(request, 2, 2, 1, activeAreas, QStringLiteral("laser-off area"));
    for (int area = 1; area <= activeAreas; ++area)
        fields << field(request, 4 + 2 * (area - 1), 2, 0, MaxScanSkip,
                        QStringLiteral("scan skip count of area %1").arg(area));
    if (responseTimeAt > 0)
        fields << flag(request, responseTimeAt, 2, QStringLiteral("reference response time"));
}

// The wired models' area sequence: the check's flag, then a row of flags for each area.
void addWiredAreaSequence(Fields &fields, bool blocks, int activeAreas)
{
    const char *request = blocks ? "SR10" : "SR02";
    fields << flag(request, 0, 2, QStringLiteral("area sequence check"));
    const int width = blocks ? 1 : 2;
    const int columns = blocks ? 128 : 32;
    // An area may always follow itself: the row's own flag is kept.
    for (int row = 0; row < activeAreas; ++row) {
        for (int column = 0; column < activeAreas; ++column)
            if (column != row)
                fields << flag(request, 2 + (row * columns + column) * width, width,
                               QStringLiteral("area %1 may follow area %2").arg(column).arg(row));
    }
}

Fields vn(const SimGeneration &g, int activeAreas)
{
    Fields fields;
    const bool blocks = g.settings.contains("14");
    fields << field("SR00", 0, 2, 0, 3, QStringLiteral("minimum detection width"));
    if (g.settings.value("00") == 8 && g.name.startsWith(QLatin1String("VNQ"))) {
        fields << flag("SR00", 0, 1, QStringLiteral("input mode"))
               << field("SR00", 1, 1, 0, 2, QStringLiteral("contamination warning level"));
        fields.removeFirst();
    }
    SimFieldLayout areas = field("SR00", 2, 2, 1, activeAreas, QStringLiteral("active areas"));
    areas.shaping = true;
    fields << areas << coded("SR00", 4, 2, AreaInputDelayCodes, QStringLiteral("area input delay"))
           << flag("SR00", 6, 2, QStringLiteral("dual protection"));
    addEdm(fields);
    fields << flag("SR04", 0, 2, QStringLiteral("interlock 1 enabled"));
    fields << flag("SR05", 0, 2, QStringLiteral("reference monitoring"));
    if (g.settings.value("05") == 8)
        fields << flag("SR05", 6, 2, QStringLiteral("reference response time"));
    addMuting(fields, "SR06", 0, 1);
    addMuting(fields, "SR06", 16, 2);
    if (blocks) {
        const bool vnq = g.name.startsWith(QLatin1String("VNQ"));
        addExtendedFunctions(fields, "SR14", activeAreas, vnq ? 0 : 4 + 2 * 128);
    } else if (g.settings.contains("0A")) {
        addExtendedFunctions(fields, "SR0A", activeAreas, g.minor >= 1 ? 4 + 2 * 32 : 0);
    }
    addWiredAreaSequence(fields, blocks, activeAreas);
    if (g.settings.contains("1A")) {
        // The general four-encoder record: enabled, input E, pattern count, right side, then
        // after terminals, base line, pulses and tolerances the types, static areas and
        // speed checks of eight patterns.
        fields << flag("SR1A", 0, 1, QStringLiteral("encoder input"))
               << flag("SR1A", 1, 1, QStringLiteral("encoders 3 and 4"))
               << field("SR1A", 2, 1, 0, 8, QStringLiteral("encoder pattern count"))
               << flag("SR1A", 3, 1, QStringLiteral("encoder right side"));
        for (int pattern = 0; pattern < 8; ++pattern) {
            const QString n = QString::number(pattern);
            fields << field("SR1A", 30 + pattern, 1, 0, 2,
                            QStringLiteral("encoder pattern %1 type").arg(n))
                   << field("SR1A", 38 + 2 * pattern, 2, 0, activeAreas - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(n))
                   << flag("SR1A", 54 + pattern, 1,
                           QStringLiteral("encoder pattern %1 speed check").arg(n));
        }
    }
    return fields;
}

// The interlock and muting channels of the EtherCAT models.
void addEtherCatChannels(Fields &fields, int channels)
{
    for (int channel = 0; channel < channels; ++channel) {
        const QString n = QString::number(channel + 1);
        const int at = 8 * channel;
        fields << flag("SR04", at, 2, QStringLiteral("interlock %1 enabled").arg(n))
               << flag("SR04", at + 2, 2, QStringLiteral("interlock %1 start manual").arg(n))
               << flag("SR04", at + 4, 2, QStringLiteral("interlock %1 restart manual").arg(n))
               << coded("SR04", at + 6, 2, RestartDelayCodes,
                        QStringLiteral("interlock %1 restart delay").arg(n));
        addMuting(fields, "SR06", 16 * channel, channel + 1);
    }
}

Fields etherCat(const SimGeneration &g, int activeAreas)
{
    const bool rtv = g.name.startsWith(QLatin1String("RTV "));
    Fields fields;
    if (rtv) {
        fields << field("SR00", 0, 2, 0, 3, QStringLiteral("minimum detection width"))
               << coded("SR00", 2, 2, AreaInputDelayCodes, QStringLiteral("area input delay"))
               << flag("SR00", 4, 1, QStringLiteral("laser-off mode"))
               << flag("SR00", 5, 1, QStringLiteral("display option"))
               << flag("SR00", 8, 2, QStringLiteral("reference monitoring"))
               << field("SR00", 10, 2, 0, 8, QStringLiteral("auxiliary output 1"))
               << field("SR00", 12, 2, 0, 8, QStringLiteral("auxiliary output 2"));
        for (int input = 0; input < 2; ++input)
            fields << flag("SR00", 18 + input, 1,
                           QStringLiteral("muting input %1 wired").arg(input + 1))
                   << flag("SR00", 20 + input, 1,
                           QStringLiteral("interlock input %1 wired").arg(input + 1));
    } else {
        fields << coded("SR00", 0, 2, AreaInputDelayCodes, QStringLiteral("area input delay"))
               << flag("SR00", 2, 1, QStringLiteral("display option"))
               << field("SR00", 5, 2, 0, 8, QStringLiteral("auxiliary output 1"))
               << field("SR00", 7, 2, 0, 8, QStringLiteral("auxiliary output 2"));
        for (int input = 0; input < 2; ++input)
            fields << flag("SR00", 9 + input, 1,
                           QStringLiteral("muting input %1 wired").arg(input + 1))
                   << flag("SR00", 11 + input, 1,
                           QStringLiteral("interlock input %1 wired").arg(input + 1));
        fields << field("SR00", 13, 1, 0, 2, QStringLiteral("contamination warning level"))
               << flag("SR05", 0, 2, QStringLiteral("reference monitoring"))
               << flag("SR05", 6, 2, QStringLiteral("reference response time"));
    }
    for (int area = 1; area <= activeAreas; ++area)
        fields << field("SR01", 2 * (2 * EtherCatAreaFields + area - 1), 2, 0, MaxScanSkip,
                        QStringLiteral("scan skip count of area %1").arg(area));
    addEtherCatChannels(fields, rtv ? 8 : 5);
    fields << flag("SR10", 0, 2, QStringLiteral("area sequence check"));
    if (rtv) {
        // Basic encoder record: enabled, inputs wired, then per pattern the speed check, the
        // use type and the static area.
        fields << flag("SR19", 0, 2, QStringLiteral("encoder input"))
               << flag("SR19", 2, 2, QStringLiteral("encoder inputs wired"));
        for (int pattern = 0; pattern < 4; ++pattern) {
            const QString n = QString::number(pattern);
            fields << flag("SR19", 16 + 2 * pattern, 2,
                           QStringLiteral("encoder pattern %1 speed check").arg(n))
                   << field("SR19", 80 + 2 * pattern, 2, 0, 2,
                            QStringLiteral("encoder pattern %1 type").arg(n))
                   << field("SR19", 144 + 2 * pattern, 2, 0, activeAreas - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(n));
        }
    } else {
        // General encoder record: enabled, inputs wired, switching type, encoders 3 and 4,
        // pattern count, then 123 characters a pattern: type, static area, eight flags.
        fields << flag("SR1A", 0, 1, QStringLiteral("encoder input"))
               << flag("SR1A", 1, 1, QStringLiteral("encoder inputs wired"))
               << field("SR1A", 2, 1, 0, 2, QStringLiteral("area switching type"))
               << flag("SR1A", 3, 1, QStringLiteral("encoders 3 and 4"))
               << field("SR1A", 4, 2, 0, 32, QStringLiteral("encoder pattern count"));
        for (int pattern = 0; pattern < 4; ++pattern) {
            const QString n = QString::number(pattern);
            const int at = 35 + 123 * pattern;
            fields << field("SR1A", at, 1, 0, 2, QStringLiteral("encoder pattern %1 type").arg(n))
                   << field("SR1A", at + 1, 2, 0, activeAreas - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(n));
            for (int check = 0; check < 8; ++check)
                fields << flag("SR1A", at + 3 + check, 1,
                               QStringLiteral("encoder pattern %1 check %2").arg(n).arg(check + 1));
        }
    }
    return fields;
}
Fields vnFurther(const SimGeneration &g, int activeAreas)
{
    Fields fields;
    const bool vnq = g.name.startsWith(QLatin1String("VNQ"));
    addProjectTexts(fields, "SR01", -1, activeAreas, g.areas, vnq ? VnqFill : VnFill);
    if (g.settings.contains("19"))
        addPatternComments(fields, 8, VnqFill);
    // Master/slave: enabled, this sensor's place (0 the master), the count of slaves, the slaves'
    // own outputs; the VNQ adds the VN compatible mode from 1.1 and the slave OSSD from 1.2.
    fields << flag("SR07", 0, 2, QStringLiteral("master/slave"))
           << field("SR07", 2, 2, 0, 3, QStringLiteral("master/slave device"))
           << field("SR07", 4, 2, 1, 3, QStringLiteral("slave count"))
           << flag("SR07", 6, 2, QStringLiteral("slave outputs used"));
    if (vnq && g.minor >= 1)
        fields << flag("SR07", 8, 1, QStringLiteral("VN compatible mode"));
    if (vnq && g.minor >= 2)
        fields << flag("SR07", 9, 1, QStringLiteral("send slave OSSD"));
    // Ethernet addresses, but on the low-cost lines, which have no Ethernet; the retransmission
    // time from VNQ 1.1 on.
    if (g.major < 10) {
        fields << addresses("SR09", 0, 3, QStringLiteral("IP address, subnet mask, gateway"));
        if (g.settings.value("09") > 36)
            fields << field("SR09", 36, 2, 1, 255, QStringLiteral("TCP retransmission time"));
    }
    return fields;
}

Fields etherCatFurther(const SimGeneration &g, int activeAreas)
{
    const bool rtv = g.name.startsWith(QLatin1String("RTV "));
    Fields fields;
    const char fill = rtv ? VnFill : VnqFill;
    addProjectTexts(fields, "SR07", 0x08, activeAreas, g.areas, fill);
    if (!rtv)
        addPatternComments(fields, 32, fill);
    // UDP output: enabled, mode, data, interval, port, then the target's address, mask and (RTV)
    // gateway; the FSoE slave address.
    fields << flag("SR02", 0, 1, QStringLiteral("UDP output"))
           << flag("SR02", 1, 1, QStringLiteral("UDP mode"))
           << field("SR02", 2, 1, 0, 6, QStringLiteral("UDP data"))
           << field("SR02", 3, 2, 0, 255, QStringLiteral("UDP interval"))
           << field("SR02", 5, 4, 0, 0xFFFF, QStringLiteral("UDP port"))
           << addresses("SR02", 9, rtv ? 3 : 2,
                        QStringLiteral("UDP address, subnet mask%1").arg(rtv ? ", gateway" : ""));
    fields << field("SR03", 0, 4, 0, 0xFFFF, QStringLiteral("FSoE slave address"));
    return fields;
}
// How many areas past the active ones the fields of areas are drawn for: enough to reach those
// a count brought down leaves and the laser-off area's neighbours, few enough to keep the draw
// short.
constexpr int PastAreas = 6;
constexpr int WiredSequenceRows = 32; // the rows of the first area sequence record

// The VN line's encoder record: enabled, input E (eight patterns, where the record holds
// them), the pulse counts, the tolerance, then per pattern the speed check, the use type and
// the static area, each two characters.
void addVnEncoder(Fields &fields, const SimGeneration &g, int areas)
{
    const char *request = g.settings.contains("15") ? "SR15"
        : g.settings.contains("0B")                 ? "SR0B"
        : g.settings.contains("08")                 ? "SR08"
                                                    : nullptr;
    if (!request)
        return;
    const bool eight = QByteArray(request) != "SR08";
    const int patterns = eight ? 8 : 4;
    int at = 0;
    fields << flag(request, at, 2, QStringLiteral("encoder input"));
    at += 2;
    if (eight) {
        fields << flag(request, at, 2, QStringLiteral("encoder input E (eight patterns)"));
        at += 2;
    }
    at += 8; // the pulse counts
    // The first lines take a tolerance up to 45 %, the later ones up to 80 %.
    const int tolerance = g.major < 2 ? 45 : 80;
    fields << field(request, at, 2, 0, tolerance, QStringLiteral("encoder tolerance"));
    at += 2;
    for (int pattern = 0; pattern < patterns; ++pattern) {
        const QString n = QString::number(pattern);
        fields << flag(request, at + 2 * pattern, 2,
                       QStringLiteral("encoder pattern %1 speed check").arg(n))
               << field(request, at + 2 * (patterns + pattern), 2, 0, 2,
                        QStringLiteral("encoder pattern %1 type").arg(n))
               << field(request, at + 2 * (2 * patterns + pattern), 2, 0, areas - 1,
                        QStringLiteral("encoder pattern %1 static area").arg(n));
    }
}

Fields vnShaping(const SimGeneration &g, int activeAreas)
{
    Fields fields;
    const bool vnq = g.name.startsWith(QLatin1String("VNQ"));
    if (!vnq)
        addVnEncoder(fields, g, activeAreas);
    const int past = qMin(g.areas, activeAreas + PastAreas);
    const bool blocks = g.settings.contains("14");
    const char *extended = blocks ? "SR14" : g.settings.contains("0A") ? "SR0A" : nullptr;
    if (extended) {
        fields << field(extended, 2, 2, 1, past, QStringLiteral("laser-off area"));
        for (int area = activeAreas + 1; area <= past; ++area)
            fields << field(extended, 4 + 2 * (area - 1), 2, 0, MaxScanSkip,
                            QStringLiteral("scan skip count of area %1").arg(area));
    }
    // Rows of areas past the active ones (within the first record), each flag any area.
    const char *sequence = blocks ? "SR10" : "SR02";
    const int width = blocks ? 1 : 2;
    const int columns = blocks ? 128 : 32;
    for (int row = activeAreas; row < qMin(past, WiredSequenceRows); ++row) {
        for (int column = 0; column < qMin(past, columns); ++column)
            if (column != row)
                fields << flag(sequence, 2 + (row * columns + column) * width, width,
                               QStringLiteral("area %1 may follow area %2").arg(column).arg(row));
    }
    if (g.settings.contains("1A")) {
        for (int pattern = 0; pattern < 8; ++pattern)
            fields << field("SR1A", 38 + 2 * pattern, 2, 0, past - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(pattern));
    }
    // Comments of areas past the one after the active ones (those drawn with the texts).
    Fields texts;
    addProjectTexts(texts, "SR01", -1, past, g.areas, vnq ? VnqFill : VnFill);
    for (const SimFieldLayout &text : qAsConst(texts)) {
        const int area = text.what.section(QLatin1Char(' '), -1).toInt();
        if (area > activeAreas + 1)
            fields << text;
    }
    // The low-cost lines have no Ethernet, but their sensors keep an address record.
    if (g.major >= 10)
        fields << addresses("SR09", 0, 3, QStringLiteral("IP address, subnet mask, gateway"));
    return fields;
}

Fields etherCatShaping(const SimGeneration &g, int activeAreas)
{
    const bool rtv = g.name.startsWith(QLatin1String("RTV "));
    Fields fields;
    const int past = qMin(EtherCatAreaFields, activeAreas + PastAreas);
    if (rtv) {
        fields << field("SR19", 12, 2, 0, 80, QStringLiteral("encoder tolerance"))
               << field("SR19", 14, 2, 1, 32, QStringLiteral("encoder pattern count"));
        for (int pattern = 0; pattern < 4; ++pattern)
            fields << field("SR19", 144 + 2 * pattern, 2, 0, past - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(pattern));
    } else {
        for (int pattern = 0; pattern < 4; ++pattern)
            fields << field("SR1A", 35 + 123 * pattern + 1, 2, 0, past - 1,
                            QStringLiteral("encoder pattern %1 static area").arg(pattern));
    }
    // The zone and scan skip counts of areas past the active ones are not drawn: a write gives
    // an absent area one protection zone, no warning zone and no skip, by the record's rule.
    Fields texts;
    addProjectTexts(texts, "SR07", 0x08, past, g.areas, rtv ? VnFill : VnqFill);
    for (const SimFieldLayout &text : qAsConst(texts)) {
        const int area = text.what.section(QLatin1Char(' '), -1).toInt();
        if (area > activeAreas + 1)
            fields << text;
    }
    return fields;
}
} // namespace

QVector<SimFieldLayout> SimFieldLayout::shapingOf(const SimGeneration &generation, int activeAreas)
{
    if (generation.name.startsWith(QLatin1String("RTV")))
        return etherCatShaping(generation, activeAreas);
    if (generation.name.startsWith(QLatin1String("VN")))
        return vnShaping(generation, activeAreas);
    return {};
}

QVector<SimFieldLayout> SimFieldLayout::of(const SimGeneration &generation, int activeAreas)
{
    if (generation.name.startsWith(QLatin1String("RTV")))
        return etherCat(generation, activeAreas);
    if (generation.name.startsWith(QLatin1String("VN")))
        return vn(generation, activeAreas);
    return {};
}

QVector<SimFieldLayout> SimFieldLayout::furtherOf(const SimGeneration &generation, int activeAreas)
{
    if (generation.name.startsWith(QLatin1String("RTV")))
        return etherCatFurther(generation, activeAreas);
    if (generation.name.startsWith(QLatin1String("VN")))
        return vnFurther(generation, activeAreas);
    return {};
}
