#include "namedcorrections.h"

#include "simconfigurationdraw.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// The width of a sensor text (project texts, comments).
constexpr int DrawnTextWidth = 128;
// A zone's step: a vertex mark above the range.
constexpr int ZoneStepWidth = 4;
constexpr int ZoneVertexMark = 0x8000;
constexpr int ZoneRangeMask = 0x7FFF;

// A field of a stored record that a read's warning may name as brought into range: where it
// lies, and the words and number by which the warning names it ("Area 2 scan skip count").
// Its value is a hexadecimal number (two's complement where `isSigned`).
struct NamedField
{
    int offset;
    int width;
    QString words;
    int number;
    // A field of codes is named by a code's place among them (-1 for none).
    QVector<int> codes = {};
    bool isSigned = false;
    // Or, a field of an encoder record the sensor keeps, as the load names it whole ("Kept
    // encoder record SR08, field 81").
    QString heldName = {};
};

QVector<NamedField> namedFieldsOf(const SensorPair &pair, const QByteArray &request)
{
    constexpr int EtherCatAreas = 176;
    QVector<NamedField> fields;
    // The EtherCAT area counts: protection and warning counts, then scan skip counts.
    if (isEtherCat(pair) && request == "SR01") {
        for (int area = 1; area <= EtherCatAreas; ++area)
            fields.append(
                { 2 * (2 * EtherCatAreas + area - 1), 2, QStringLiteral("scan skip"), area });
    }
    // An interlock's manual start and manual restart flags are one mode: a pair no mode holds
    // may change the flag not drawn.
    if (isEtherCat(pair) && request == "SR04") {
        const int channels = pair.model == SensorTypeInformation::RTV ? 8 : 5;
        for (int channel = 1; channel <= channels; ++channel) {
            const int at = 8 * (channel - 1);
            fields.append({ at + 2, 2, QStringLiteral("manual start"), channel });
            fields.append({ at + 4, 2, QStringLiteral("manual restart"), channel });
        }
    }
    // The wired models' count of active areas, which a rule may bring down (dual protection
    // with muting leaves the inputs two areas to switch) and the load names.
    if (!isEtherCat(pair) && request == "SR00")
        fields.append({ 2, 2, QStringLiteral("Active areas"), -1 });
    // The base line of encoders 3 and 4 in the general encoder record, named without a number
    // (-1).
    if (request == "SR1A" && pair.model == SensorTypeInformation::VNQ)
        fields.append({ 6, 4, QStringLiteral("AGV width"), -1 });
    if (request == "SR1A" && pair.model == SensorTypeInformation::RTVQ)
        fields.append({ 7, 4, QStringLiteral("AGV width"), -1 });
    return fields;
}

// The fields of an encoder table record the sensor keeps, as a load counts them from 1 when it
// names one: runs of `count` fields `width` characters wide (a header counted as one field).
struct FieldRun
{
    int count;
    int width;
};

QVector<FieldRun> encoderTableRuns(const SensorPair &pair, const QByteArray &request)
{
    using S = SensorTypeInformation;
    const int sub = request.startsWith("SR") ? request.mid(2).toInt(nullptr, 16) : -1;
    switch (pair.model) {
    case S::VN:
        if (sub == 0x08) // four patterns: the header, flag, use and static area, the speeds
            return { { 1, 12 }, { 12, 2 }, { 256, 4 } };
        if (sub == 0x0B) // eight patterns
            return { { 1, 14 }, { 24, 2 }, { 512, 4 } };
        if (sub == 0x16 || sub == 0x17)
            return { { 1024, 4 } };
        break;
    case S::RTV:
        if (sub >= 0x1A && sub <= 0x29)
            return { { 704, 4 } };
        break;
    case S::VNQ:
        if (sub >= 0x1B && sub <= 0x1E) // two patterns: speeds, then areas, each
            return { { 256, 4 }, { 128, 2 }, { 256, 4 }, { 128, 2 } };
        if (sub >= 0x1F && sub <= 0x22) // speeds, angular speeds, the area grid
            return { { 256, 4 }, { 30, 4 }, { 1920, 2 } };
        break;
    case S::RTVQ:
        if (sub >= 0x1B && sub <= 0x23)
            return { { 1408, 4 } };
        if (sub >= 0x24)
            return { { 2816, 2 } };
        break;
    default:
        break;
    }
    return {};
}

// The number by which a load names the field of a kept encoder record at this place (0: none).
int heldFieldNumber(const SensorPair &pair, const QByteArray &request, int offset)
{
    int at = 0;
    int number = 0;
    for (const FieldRun &run : encoderTableRuns(pair, request)) {
        if (offset < at + run.count * run.width)
            return (offset - at) % run.width == 0 ? number + (offset - at) / run.width + 1 : 0;
        at += run.count * run.width;
        number += run.count;
    }
    return 0;
}

// A value of a drawn encoder band, named by its pattern ("Encoder pattern 3 speed"), or as a
// field of the record the sensor keeps.
NamedField bandFieldOf(const SensorPair &pair, const SimDrawnPlace &place)
{
    const QString words = place.kind == SimDrawnPlace::Speed
        ? QStringLiteral("Encoder pattern %1 speed")
        : place.kind == SimDrawnPlace::AngularSpeed
        ? QStringLiteral("Encoder pattern %1 angular speed")
        : QStringLiteral("Encoder pattern %1 area");
    const int held = heldFieldNumber(pair, place.request, place.offset);
    return { place.offset,
             place.width,
             words.arg(place.number),
             -1,
             {},
             place.kind != SimDrawnPlace::Area,
             held > 0 ? QStringLiteral("Kept encoder record %1, field %2")
                            .arg(QString::fromLatin1(place.request))
                            .arg(held)
                      : QString() };
}

const QRegularExpression &correctionLine()
{
    static const QRegularExpression correction(
        QStringLiteral("^(.*): (-?\\d+) is modified to (-?\\d+)\\.$"));
    return correction;
}

// Whether a line of the warning ("<field>: <found> is modified to <now>.") names the field
// brought from one value to the other. A drawn field has no words of its own: the values named
// must be its own.
bool correctionNamed(const QStringList &lines, const NamedField &field, int found, int now)
{
    const QRegularExpression number(QStringLiteral("\\b%1\\b").arg(field.number));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = correctionLine().match(line);
        const bool words = field.words.isEmpty()
            || (match.captured(1).contains(field.words, Qt::CaseInsensitive)
                && (field.number < 0 || match.captured(1).contains(number)))
            || (!field.heldName.isEmpty() && match.captured(1) == field.heldName);
        if (match.hasMatch() && words && match.captured(2).toInt() == found
            && match.captured(3).toInt() == now)
            return true;
    }
    return false;
}

int fieldValue(const QByteArray &text, const NamedField &field, bool *ok)
{
    int value = text.toInt(ok, 16);
    if (field.isSigned && value >= 1 << (4 * field.width - 1))
        value -= 1 << (4 * field.width);
    if (!field.codes.isEmpty())
        value = field.codes.indexOf(value);
    return value;
}

QVector<int> zoneStepsOf(const QByteArray &record, const SimDrawnPlace &zone)
{
    QVector<int> steps;
    for (int at = zone.offset;
         at + ZoneStepWidth <= qMin(int(record.size()), zone.offset + zone.width);
         at += ZoneStepWidth)
        steps.append(record.mid(at, ZoneStepWidth).toInt(nullptr, 16));
    return steps;
}
} // namespace

NamedCorrections::NamedCorrections(const SensorPair &pair, const SimDrawnFields &drawn)
    : m_pair(pair),
      m_drawn(drawn),
      m_places(SimConfigurationDraw(pair.model, pair.version).places(drawn))
{ }

bool NamedCorrections::add(const QString &line)
{
    if (m_lines.contains(line))
        return false;
    m_lines << line;
    return true;
}

bool NamedCorrections::inDrawnText(const QByteArray &request, int at) const
{
    return std::any_of(m_drawn.cbegin(), m_drawn.cend(), [&](const SimDrawnField &drawn) {
        return drawn.request == request && drawn.text.size() == DrawnTextWidth && at >= drawn.offset
            && at < drawn.offset + DrawnTextWidth;
    });
}

bool NamedCorrections::textChangeNamed(const SimDrawnField &drawn, const QByteArray &written) const
{
    // '<what>: "<start>..." (<n> characters) is modified to "<start>..." (<m> characters).'
    static const QRegularExpression change(QStringLiteral(
        "^.*: \".*\" \\((\\d+) characters\\) is modified to \".*\" \\((\\d+) characters\\)\\.$"));
    // The fill is the text's first character where it is filled.
    const char fill = drawn.text.at(0);
    const auto length = [fill](const QByteArray &text) {
        int start = 0;
        while (start < text.size() && text.at(start) == fill)
            ++start;
        return int(text.size()) - start;
    };
    const int found = length(drawn.text);
    const int now = length(written);
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) {
        const QRegularExpressionMatch match = change.match(line);
        return match.hasMatch() && match.captured(1).toInt() == found
            && match.captured(2).toInt() == now;
    });
}

bool NamedCorrections::zoneCutNamed(const SimDrawnPlace &zone, const QByteArray &read,
                                    const QByteArray &written) const
{
    const QString kind = zone.kind == SimDrawnPlace::ProtectionZone ? QStringLiteral("protection")
        : zone.kind == SimDrawnPlace::WarningZone                   ? QStringLiteral("warning")
                                                                    : QStringLiteral("muting");
    const QString name
        = QStringLiteral("Area %1 %2 zone %3 range").arg(zone.area).arg(kind).arg(zone.number);
    const QVector<int> found = zoneStepsOf(read, zone);
    const QVector<int> now = zoneStepsOf(written, zone);
    int farthest = 0;
    for (const int step : found)
        farthest = qMax(farthest, step & ZoneRangeMask);
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) {
        const QRegularExpressionMatch match = correctionLine().match(line);
        if (!match.hasMatch() || match.captured(1).compare(name, Qt::CaseInsensitive) != 0
            || match.captured(2).toInt() != farthest)
            return false;
        const int reach = match.captured(3).toInt();
        // Each step changed was beyond the reach and is at it now, its vertex mark kept.
        for (int step = 0; step < found.size(); ++step) {
            if (found.at(step) == now.value(step))
                continue;
            if ((found.at(step) & ZoneVertexMark) != (now.value(step) & ZoneVertexMark)
                || (found.at(step) & ZoneRangeMask) <= reach
                || (now.value(step) & ZoneRangeMask) != reach)
                return false;
        }
        return true;
    });
}

bool NamedCorrections::explain(const QByteArray &request, const QByteArray &read,
                               const QByteArray &written) const
{
    if (read.size() != written.size())
        return false;
    QVector<NamedField> fields = namedFieldsOf(m_pair, request);
    // A drawn field outside the sensor's values is brought into range and named by the values;
    // a drawn text by its lengths.
    for (const SimDrawnField &drawn : m_drawn) {
        if (drawn.request != request)
            continue;
        if (drawn.text.size() == DrawnTextWidth) {
            const QByteArray now = written.mid(drawn.offset, DrawnTextWidth);
            if (now != read.mid(drawn.offset, DrawnTextWidth) && !textChangeNamed(drawn, now))
                return false;
            continue;
        }
        fields.append({ drawn.offset, int(drawn.text.size()), QString(), 0, drawn.codes });
    }
    // A drawn zone cut to its reach as named; a value of a drawn band as named.
    QVector<const SimDrawnPlace *> cutZones;
    for (const SimDrawnPlace &place : m_places) {
        if (place.request != request)
            continue;
        if (place.kind == SimDrawnPlace::Speed || place.kind == SimDrawnPlace::AngularSpeed
            || place.kind == SimDrawnPlace::Area)
            fields.append(bandFieldOf(m_pair, place));
        else if (zoneCutNamed(place, read, written))
            cutZones.append(&place);
    }
    for (int at = 0; at < read.size(); ++at) {
        if (read.at(at) == written.at(at) || inDrawnText(request, at))
            continue;
        if (std::any_of(cutZones.cbegin(), cutZones.cend(), [at](const SimDrawnPlace *zone) {
                return at >= zone->offset && at < zone->offset + zone->width;
            }))
            continue;
        const auto field = std::find_if(fields.cbegin(), fields.cend(), [at](const NamedField &f) {
            return at >= f.offset && at < f.offset + f.width;
        });
        if (field == fields.cend())
            return false;
        bool foundRead = false;
        bool nowRead = false;
        const int found = fieldValue(read.mid(field->offset, field->width), *field, &foundRead);
        const int now = fieldValue(written.mid(field->offset, field->width), *field, &nowRead);
        if (!foundRead || !nowRead || !correctionNamed(m_lines, *field, found, now))
            return false;
        at = field->offset + field->width - 1;
    }
    return true;
}
