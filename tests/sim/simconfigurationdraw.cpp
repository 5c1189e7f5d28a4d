#include "simconfigurationdraw.h"

#include "simdrawnbands.h"
#include "simdrawnzones.h"
#include "simethercatconfiguration.h"
#include "simfieldlayout.h"
#include "simfullconfiguration.h"
#include "simsensor.h"

#include <iterator>
#include <QRandomGenerator>
#include <QStringList>

namespace {
constexpr int EtherCatAreas = 176;
constexpr int EtherCatStartAreas = 32; // SimFullConfiguration's
constexpr int WiredStartAreas = 4;
constexpr int RowDestinations = 10;
// Of a hundred fields, how many are drawn, and of those how many lie outside the sensor's values.
constexpr int DrawnPercent = 50;
constexpr int OutsidePercent = 8;

QByteArray hexText(quint32 value, int width)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0').right(width);
}

// The generation of a pair, in the catalogue's order of the pairs.
const SimGeneration &generationOf(int model, int version)
{
    const QList<SimGeneration> &all = SimGeneration::all();
    switch (model) {
    case 0:
        return all.at(version);
    case 2:
        return all.at(9 + version - 1);
    case 1:
        return all.at(14);
    default:
        return all.at(15);
    }
}

QByteArray addressText(quint32 address)
{
    QByteArray text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QByteArray::number((address >> shift) & 0xFF).rightJustified(3, '0');
    return text;
}

// A part of an address that is not a number as it stands: letters among digits, a sign or a
// blank in front, a control character.
const char *const NotNumberParts[] = { "1x2", " 12", "+12",
                                       "1\x01"
                                       "2",
                                       "0A0" };

// An address, its subnet mask and a gateway (as many as the field holds): mostly a contiguous
// mask with the address and a gateway of their own in its network; sometimes one of them any
// four parts of three digits (beyond 255, all zero, a mask with holes), and, where `loose`,
// sometimes one part no number at all.
QByteArray drawAddresses(QRandomGenerator &random, int count, bool loose)
{
    const int prefix = 8 + int(random.bounded(23)); // 8 to 30
    const quint32 mask = ~quint32(0) << (32 - prefix);
    const quint32 network = random.generate() & mask;
    const quint32 hosts = ~mask;
    const quint32 host = 1 + random.bounded(hosts - 1);
    quint32 gateway = 1 + random.bounded(hosts - 1);
    if (gateway == host)
        gateway = host % (hosts - 1) + 1;
    QByteArrayList parts
        = { addressText(network | host), addressText(mask), addressText(network | gateway) };
    if (int(random.bounded(100)) < OutsidePercent) {
        QByteArray any;
        for (int part = 0; part < 4; ++part)
            any += QByteArray::number(random.bounded(1000)).rightJustified(3, '0');
        parts[int(random.bounded(quint32(count)))] = any;
        if (loose && random.bounded(2) == 0) {
            QByteArray &part = parts[int(random.bounded(quint32(count)))];
            const int at = 3 * int(random.bounded(4));
            part.replace(at, 3, NotNumberParts[random.bounded(int(std::size(NotNumberParts)))]);
        }
    }
    return parts.mid(0, count).join();
}

// A Latin-1 text, mostly short, sometimes of the whole width, filled on the left; sometimes with
// a control character the sensor keeps but no editor gives (never a frame's own bytes).
QByteArray drawText(QRandomGenerator &random, const SimFieldLayout &field)
{
    const int pick = int(random.bounded(100));
    const int length = pick < 20 ? 0
        : pick < 80              ? 1 + int(random.bounded(20))
                                 : 21 + int(random.bounded(field.width - 20));
    static const char controls[] = { '\x01', '\x07', '\x09', '\x1B', '\x7F', '\x85', '\x9F' };
    QByteArray text;
    for (int i = 0; i < length; ++i) {
        if (random.bounded(5) == 0)
            text += char(0xA0 + random.bounded(0x60));
        else
            text += char(0x20 + random.bounded(0x5F));
    }
    if (length > 0 && int(random.bounded(100)) < OutsidePercent)
        text[int(random.bounded(length))] = controls[random.bounded(int(sizeof controls))];
    return text.rightJustified(field.width, field.fill);
}

// A value of the field. Where `loose`, a value outside the sensor's may also be written with
// lower-case hexadecimal digits or, in an address, hold a part that is no number.
QByteArray drawValue(QRandomGenerator &random, const SimFieldLayout &field, bool loose = false)
{
    if (field.kind == SimFieldLayout::Address)
        return drawAddresses(random, field.width / 12, loose);
    if (field.kind == SimFieldLayout::Text)
        return drawText(random, field);
    if (!field.shaping && int(random.bounded(100)) < OutsidePercent) {
        // Fields are at most four digits wide.
        const quint32 span = quint32(1) << (4 * qMin(field.width, 4));
        const QByteArray value = hexText(random.bounded(span), field.width);
        return loose && random.bounded(2) == 0 ? value.toLower() : value;
    }
    if (!field.codes.isEmpty())
        return hexText(quint32(field.codes.at(int(random.bounded(field.codes.size())))),
                       field.width);
    const int high = qMax(field.low, field.high);
    return hexText(quint32(field.low + int(random.bounded(high - field.low + 1))), field.width);
}

// An area sequence row of an EtherCAT sensor: no destination, every area ("all assigned"),
// or up to ten areas among the active ones.
QByteArray drawRow(QRandomGenerator &random, int activeAreas, QString *what)
{
    switch (random.bounded(3)) {
    case 0:
        *what = QStringLiteral("no destination");
        return QByteArray("FF").repeated(RowDestinations);
    case 1:
        *what = QStringLiteral("all assigned");
        return QByteArray("FE").repeated(RowDestinations);
    default:
        break;
    }
    const int count = 1 + int(random.bounded(RowDestinations));
    QByteArray row;
    for (int i = 0; i < count; ++i)
        row += hexText(quint32(random.bounded(activeAreas)), 2);
    *what = QStringLiteral("%1 destinations").arg(count);
    return row + QByteArray("FF").repeated(RowDestinations - count);
}

int drawEtherCatAreas(QRandomGenerator &random)
{
    const int pick = int(random.bounded(100));
    if (pick < 50)
        return 1 + int(random.bounded(8));
    if (pick < 85)
        return 9 + int(random.bounded(EtherCatStartAreas - 8));
    return EtherCatStartAreas + 1 + int(random.bounded(EtherCatAreas - EtherCatStartAreas));
}
} // namespace

SimConfigurationDraw::SimConfigurationDraw(int model, int version)
    : m_model(model), m_version(version), m_generation(&generationOf(model, version))
{ }

SimDrawnFields SimConfigurationDraw::draw(quint32 seed, bool later) const
{
    // A stream of its own, apart from any other the seed drives.
    QRandomGenerator random(seed ^ 0x5eed0c0fu);
    SimDrawnFields drawn;
    const bool etherCat = m_model == 1 || m_model == 3;
    int activeAreas = WiredStartAreas;
    if (!etherCat && random.bounded(3) == 0) {
        // Fewer areas than the starting configuration's; what the sensor keeps of the areas
        // beyond stays as stored.
        activeAreas = 1 + int(random.bounded(WiredStartAreas - 1));
        drawn << SimDrawnField {
            "SR00", 2, hexText(quint32(activeAreas), 2), QStringLiteral("active areas"), {}
        };
    }
    if (etherCat) {
        activeAreas = drawEtherCatAreas(random);
        if (activeAreas != EtherCatStartAreas)
            drawn << SimDrawnField {
                "base", 0, hexText(quint32(activeAreas), 2), QStringLiteral("active areas"), {}
            };
        if (random.bounded(2) == 0)
            drawn << SimDrawnField { "base", 1, "1", QStringLiteral("encoder configuration"), {} };
    }
    for (const SimFieldLayout &field : SimFieldLayout::of(*m_generation, activeAreas)) {
        if (field.shaping || int(random.bounded(100)) >= DrawnPercent)
            continue;
        drawn << SimDrawnField { field.request, field.offset, drawValue(random, field), field.what,
                                 field.codes };
    }
    if (etherCat) {
        for (int area = 0; area < activeAreas; ++area) {
            if (int(random.bounded(100)) >= DrawnPercent)
                continue;
            QString what;
            const QByteArray row = drawRow(random, activeAreas, &what);
            drawn << SimDrawnField {
                "SR10",
                2 + 2 * RowDestinations * area,
                row,
                QStringLiteral("area sequence row of area %1: %2").arg(area).arg(what),
                {}
            };
        }
    }
    if (!later)
        return drawn;
    // Then, from a stream of their own, the fields drawn since: project texts, addresses and
    // master/slave, zone counts (EtherCAT) and the shapes of zones the configuration holds,
    // the encoder tables' bands.
    QRandomGenerator further(seed ^ 0x2ea1f1e1u);
    for (const SimFieldLayout &field : SimFieldLayout::furtherOf(*m_generation, activeAreas)) {
        if (int(further.bounded(100)) >= DrawnPercent)
            continue;
        drawn << SimDrawnField { field.request, field.offset, drawValue(further, field), field.what,
                                 field.codes };
    }
    const SimDrawnZones zones(*m_generation);
    SimDrawnZones::Counts counts(activeAreas);
    if (etherCat) {
        zones.drawCounts(further, SimEtherCatConfiguration::areaCounts(activeAreas), &drawn);
        counts = SimDrawnZones::countsOf(drawn, SimEtherCatConfiguration::areaCounts(activeAreas));
    }
    zones.drawShapes(further, counts, &drawn);
    SimDrawnBands(*m_generation).draw(further, activeAreas, &drawn);
    // Last, from a third stream, the counts that shape the configuration and the fields past
    // its active areas. The wired count of active areas sometimes lies outside what the
    // sensor takes: beyond the areas it holds, none, or written in lower-case digits.
    QRandomGenerator shaping(seed ^ 0x3c0a7e5du);
    if (!etherCat && int(shaping.bounded(100)) < OutsidePercent) {
        const QByteArray count = hexText(shaping.bounded(0x100), 2);
        drawn << SimDrawnField { "SR00",
                                 2,
                                 shaping.bounded(2) == 0 ? count.toLower() : count,
                                 QStringLiteral("active areas"),
                                 {} };
    }
    for (const SimFieldLayout &field : SimFieldLayout::shapingOf(*m_generation, activeAreas)) {
        if (int(shaping.bounded(100)) >= DrawnPercent)
            continue;
        drawn << SimDrawnField { field.request, field.offset, drawValue(shaping, field, true),
                                 field.what, field.codes };
    }
    return drawn;
}

SimDrawnZones::Counts SimConfigurationDraw::countsOf(const SimDrawnFields &fields) const
{
    if (m_model != 1 && m_model != 3)
        return SimDrawnZones::Counts(WiredStartAreas);
    int areas = SimFullConfiguration::EtherCatAreas;
    for (const SimDrawnField &field : fields) {
        if (field.request == "base" && field.offset == 0)
            areas = qBound(1, field.text.toInt(nullptr, 16), EtherCatAreas);
    }
    return SimDrawnZones::countsOf(fields, SimEtherCatConfiguration::areaCounts(areas));
}

SimFixture SimConfigurationDraw::fixture(const SimDrawnFields &fields) const
{
    bool encoder = false;
    for (const SimDrawnField &field : fields) {
        if (field.request == "base" && field.offset == 1)
            encoder = field.text == "1";
    }
    const bool etherCat = m_model == 1 || m_model == 3;
    const SimDrawnZones::Counts counts = countsOf(fields);
    SimFixture fixture = etherCat
        ? SimFullConfiguration::etherCatFixture(m_model == 1, encoder, counts)
        : SimFullConfiguration::fixture(m_model, m_version);
    fixture.product = m_generation->product;
    fixture.firmware = QByteArray::number(m_generation->major).rightJustified(2, '0') + '.'
        + QByteArray::number(m_generation->minor).rightJustified(2, '0') + ".01";
    const SimDrawnZones zones(*m_generation);
    zones.completeWired(WiredStartAreas, &fixture);
    zones.putShapes(fields, counts, &fixture);
    SimDrawnBands(*m_generation).put(fields, &fixture);
    for (const SimDrawnField &field : fields) {
        if (!field.request.startsWith("SR") && !field.request.startsWith("OR"))
            continue;
        const int length = m_generation->recordLength(field.request);
        if (length < 0 || field.offset + field.text.size() > length)
            continue;
        auto record = fixture.records.find(field.request);
        if (record == fixture.records.end())
            record = fixture.records.insert(field.request,
                                            SimSensor::defaultRecord(field.request, length));
        record->replace(field.offset, field.text.size(), field.text);
    }
    return fixture;
}

SimDrawnPlaces SimConfigurationDraw::places(const SimDrawnFields &fields) const
{
    return SimDrawnZones(*m_generation).places(fields, countsOf(fields))
        + SimDrawnBands(*m_generation).places(fields);
}

SimDrawnPlaces SimConfigurationDraw::zonePlaces(const SimDrawnFields &fields) const
{
    SimDrawnZones::Counts counts = countsOf(fields);
    // A wired sensor's count of active areas drawn past the starting configuration's takes in
    // the zones it kept for the areas beyond (its own stored records).
    for (const SimDrawnField &field : fields) {
        bool isNumber = false;
        const int areas = field.text.toInt(&isNumber, 16);
        if (m_model != 1 && m_model != 3 && field.request == "SR00" && field.offset == 2 && isNumber
            && areas > counts.size())
            counts = SimDrawnZones::Counts(qMin(areas, m_generation->areas));
    }
    return SimDrawnZones(*m_generation).allPlaces(counts);
}

SimDrawnPlaces SimConfigurationDraw::tablePlaces() const
{
    return SimDrawnBands(*m_generation).tablePlaces();
}

QString SimConfigurationDraw::describe(const SimDrawnFields &fields)
{
    QStringList lines;
    for (const SimDrawnField &field : fields)
        lines << field.toString();
    return lines.join(QLatin1Char('\n'));
}
