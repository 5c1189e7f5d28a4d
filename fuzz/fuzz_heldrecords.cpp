// The held encoder records section of a project file, and the held per-area records section
// (the input's lines from a "[HeldAreaRecords]" line on), from any bytes, opened for one of the
// sixteen pairs as the project managers open it: the pair's firmware rules and field ranges,
// then every encoder and per-area record its request builder writes, with no area in use (so
// that every area's fields are taken from the records held). Each record built must hold,
// field by field, only values its layout takes: no value out of range that a file brought in
// reaches a write. The first byte chooses the pair (bits 0-3), the encoder input on (bit 4),
// encoders 3 and 4 (bit 5) and whether the input may give the sensing section (bit 6: the plain
// one follows the input's lines, so that a "[Sensing]" of the input is the one read); the second
// the active areas; the rest is the sections' lines. With the sensing section, the master/slave
// section and "[SlaveAuxiliaryOutputsHeld]" from the input, the auxiliary outputs the file keeps
// as read reach the records that carry them: each must lie in its field's range.
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/heldarearecordranges.h"
#include "catalogue/heldrecordranges.h"
#include "catalogue/settingfieldranges.h"
#include "files/projectfileparsing.h"
#include "files/projectlinecodec.h"
#include "files/safetyprojectfile05.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"
#include "settings/fieldrange.h"
#include "settings/safetysensorsettings.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct HeldFuzzPair
{
    int model;
    int version;
};

constexpr HeldFuzzPair HeldFuzzPairs[] = {
    { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 0, 7 },
    { 0, 8 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 1 },
};

// A plain project file: the active areas, the encoder input with no pattern (so that every
// pattern's fields are taken from the records held), then the section from the input. The
// sensing section comes first, or after the input's lines where the input may give its own.
QByteArray heldRecordsProject(int activeAreas, bool encoder, bool four, bool sensingLast,
                              const QByteArray &body)
{
    const ProjectLineCodec codec(false);
    const auto encoded = [&codec](const QStringList &lines) {
        QByteArray text;
        for (const QString &line : lines)
            text += codec.encode(line) + '\n';
        return text;
    };
    const QByteArray sensing = encoded(
        { QStringLiteral("[Sensing]"), QStringLiteral("ActiveAreas=%1").arg(activeAreas) });
    QByteArray text = sensingLast ? QByteArray() : sensing;
    text += encoded({
        QStringLiteral("[EncoderInput]"),
        QStringLiteral("ENCODERINPUT=%1").arg(encoder ? 1 : 0),
        QStringLiteral("Encoder34Use=%1").arg(four ? 1 : 0),
        QStringLiteral("[EncoderHeldRecords]"),
    });
    text += body;
    if (!text.endsWith('\n'))
        text += '\n';
    if (sensingLast)
        text += sensing;
    text += codec.encode(QStringLiteral("[CRC]")) + '\n';
    text += ProjectFileParsing::projectFileCrc(text);
    return text;
}

void heldRecordOutOfRange(int group, const FieldCorrection &correction)
{
    std::fprintf(stderr, "group %d: %s %s -> %s\n", group, qPrintable(correction.field),
                 qPrintable(correction.found), qPrintable(correction.now));
    std::abort();
}

// Where the records of a model carry the two auxiliary outputs, two digits each: the VN's and
// VNQ's record of their own (from 2.4 on; the builders of earlier generations give none), the
// RTV's and RTVQ's sensing record.
struct AuxiliaryOutputPlace
{
    int model;
    SafetyCommandGenerator::SensorParamType group;
    int at;
};
constexpr AuxiliaryOutputPlace AuxiliaryOutputPlaces[] = {
    { SensorTypeInformation::VN, SafetyCommandGenerator::AuxiliaryOutput, 0 },
    { SensorTypeInformation::VNQ, SafetyCommandGenerator::AuxiliaryOutput, 0 },
    { SensorTypeInformation::RTV, SafetyCommandGenerator::Sensing, 10 },
    { SensorTypeInformation::RTVQ, SafetyCommandGenerator::Sensing, 5 },
};

// The auxiliary outputs a write carries, each in its field's range as the configuration
// stands (a slave whose own outputs are unused may keep the outputs it held, never others).
void checkAuxiliaryOutputs(int model, SafetyCommandGenerator &builder,
                           SafetyData::SafetySensorSettings *settings,
                           const SettingFieldRanges &ranges, UnSupportAreaList &areas)
{
    for (const AuxiliaryOutputPlace &place : AuxiliaryOutputPlaces) {
        if (place.model != model)
            continue;
        // "SW", the sub-header, the record.
        const QByteArray record = builder.writeCommand(place.group, settings, areas, false).mid(4);
        if (record.isEmpty())
            continue;
        for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
            const QString name = QString::fromLatin1(field.name);
            if (!name.startsWith(QStringLiteral("Auxiliary output ")))
                continue;
            const int output = name.rightRef(1).toInt();
            bool ok = false;
            const int written = record.mid(place.at + 2 * (output - 1), 2).toInt(&ok, 16);
            if (!ok || !field.rangeIn(*settings).contains(written)) {
                std::fprintf(stderr, "%s written as %s\n", field.name,
                             record.mid(place.at + 2 * (output - 1), 2).constData());
                std::abort();
            }
        }
    }
}
} // namespace

VAROLAN_FUZZ_TARGET(heldrecords)
{
    if (size < 2)
        return 0;
    const uint8_t setup = data[0];
    const HeldFuzzPair &pair = HeldFuzzPairs[setup & 0x0F];
    const QByteArray text = heldRecordsProject(data[1], setup & 0x10, setup & 0x20, setup & 0x40,
                                               FuzzApplication::bytes(data + 2, size - 2));
    const QString name = FuzzApplication::writeInput(QStringLiteral("held.kzx"), text);
    if (name.isEmpty())
        return 0;

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, pair.model, false, pair.version);
    SafetyProjectFile05 project(SafetyProjectFile05::ReadMode, nullptr, table.profile());
    if (!project.open(name, false))
        return 0;
    SafetyData::SafetySensorSettings *settings = project.readSettings();
    project.close();
    AbstractCheckUnSupportSettings *checker = table.profile().unSupportChecker();
    if (!settings || !checker)
        return 0;
    UnSupportAreaList areas;
    const int told = checker->tellCorrections(project.passedByLines());
    // As the project managers check it: the outputs a file keeps as read pass the rule that
    // clears them, never the ranges.
    QVector<AbstractCheckUnSupportSettings::Rule> passed;
    if (project.slaveAuxiliaryOutputsHeld())
        passed.append(AbstractCheckUnSupportSettings::SlaveAuxiliaryOutputsRule);
    checker->messages(told | checker->check(settings, areas, nullptr, passed));

    const std::unique_ptr<SafetyCommandGenerator> builder(SafetyCommandGeneratorFactory().create(
        pair.version, SensorTypeInformation::SensorModel(pair.model)));
    if (!builder)
        return 0;
    checkAuxiliaryOutputs(pair.model, *builder, settings, checker->fieldRanges(), areas);
    const HeldRecordRanges held = HeldRecordRanges::bounded(pair.model);
    const int activeAreas = settings->sensingSetting()->activeAreas();
    for (const HeldRecordRanges::Layout &layout : held.layouts()) {
        for (int group = layout.group; group < layout.group + layout.groups; ++group) {
            const QByteArray request = builder->writeCommand(
                SafetyCommandGenerator::SensorParamType(group), settings, areas, false);
            // "SW", the sub-header, the record.
            const QByteArray record = request.mid(4);
            if (request.isEmpty() || !held.layoutOf(group, record.size()))
                continue;
            QVector<FieldCorrection> corrections;
            held.recordInRange(group, record, activeAreas, &corrections);
            if (!corrections.isEmpty())
                heldRecordOutOfRange(group, corrections.first());
        }
    }
    // The response times and the extended functions (under either group the generations
    // build them), kept under their own group.
    using G = SafetyCommandGenerator;
    const HeldAreaRecordRanges &heldAreas = checker->fieldRanges().heldAreaRecordRanges();
    for (const int group :
         { int(G::ResponseTime), int(G::ExtendedFunctions), int(G::ExtendedFunctions2) }) {
        const int keptAs = group == G::ExtendedFunctions2 ? int(G::ExtendedFunctions) : group;
        const QByteArray request
            = builder->writeCommand(G::SensorParamType(group), settings, areas, false);
        // "SW" or "OW", the sub-header, the record.
        const QByteArray record = request.mid(4);
        if (request.isEmpty() || !heldAreas.layoutOf(keptAs, record.size()))
            continue;
        QVector<FieldCorrection> corrections;
        heldAreas.recordInRange(keptAs, record, &corrections);
        if (!corrections.isEmpty())
            heldRecordOutOfRange(keptAs, corrections.first());
    }
    return 0;
}
