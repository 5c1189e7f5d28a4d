#include "projectencodersection.h"

#include "encoderpatternline.h"
#include "heldrecordkeys.h"
#include "passedbylineruns.h"
#include "settings/safetysensorsettings.h"

using SafetyData::SafetySensorSettings;
namespace Fields = SectionFields;
namespace Parsing = ProjectFileParsing;

namespace {

using E = EncoderInputSetting;

QString encoderKey(const char *name)
{
    return ProjectFileKeys::keyText(QLatin1String(name));
}

// The setting lines in the order they are written. The lines of encoders 3 and 4 come also
// while they are off: a sensor keeps their tolerance and inputs then. Readers take each line
// by its key whatever the flag, earlier versions too, and files of those versions that lack
// the lines keep the defaults.
QVector<SectionField<E>> encoderFields()
{
    const SectionField<E> pulses
        = { encoderKey("encoderPulse"),
            [](const E &e) {
                QStringList counts;
                for (const int count : e.encoderPulse())
                    counts.append(QString::number(count));
                return counts.join(QLatin1Char(','));
            },
            [](E &e, const QString &value) {
                QList<int> counts;
                for (const QString &text : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    counts.append(Parsing::toInt(text));
                e.setEncoderPulse(counts);
            } };
    // More than four patterns need input E, whatever the flag says.
    const SectionField<E> inputE
        = { encoderKey("inputEEnabled"),
            [](const E &e) {
                const bool used = e.inputEEnabled() || (e.enabled() && e.patterns().size() > 4);
                return used ? QStringLiteral("1") : QStringLiteral("0");
            },
            [](E &e, const QString &value) { e.setInputEEnabled(Parsing::toBool(value)); } };
    const SectionField<E> encoder34
        = { encoderKey("encoder34Use"),
            [](const E &e) { return e.encoder34Use() ? QStringLiteral("1") : QStringLiteral("0"); },
            [](E &e, const QString &value) { e.setEncoder34Use(Parsing::toInt(value) != 0); } };
    return {
        Fields::flag(encoderKey("encoderInput"), &E::enabled, &E::setEnabled),
        Fields::flag(encoderKey("encoderHW1"), &E::hardwareInputUsed, &E::setHardwareInputUsed),
        pulses,
        Fields::number(encoderKey("errorTolerance"), &E::errorTolerance, &E::setErrorTolerance),
        inputE,
        Fields::number(encoderKey("inputPattern"), &E::patternCount, &E::setInputPattern),
        encoder34,
        Fields::number(encoderKey("errorTolerance34"), &E::errorTolerance34,
                       &E::setErrorTolerance34),
        Fields::number(encoderKey("rightSide"), &E::rightSide, &E::setRightSide),
        Fields::number(encoderKey("encoder3Tarminal"), &E::encoder3Tarminal,
                       &E::setEncoder3Tarminal),
        Fields::number(encoderKey("encoder4Tarminal"), &E::encoder4Tarminal,
                       &E::setEncoder4Tarminal),
        Fields::number(encoderKey("baseLine"), &E::baseLine, &E::setBaseLine),
        Fields::number(encoderKey("areaSwitchType"), &E::areaSwitchType, &E::setAreaSwitchType),
        Fields::number(encoderKey("fsoeerrorTolerance12"), &E::fsoeErrorTolerance12,
                       &E::setFSoEErrorTolerance12),
        Fields::number(encoderKey("fsoeerrorTolerance34"), &E::fsoeErrorTolerance34,
                       &E::setFSoEErrorTolerance34),
    };
}

} // namespace

ProjectEncoderSection::ProjectEncoderSection(ProjectFileLines &lines,
                                             SafetySensorSettings *settings)
    : m_lines(lines), m_settings(settings)
{ }

void ProjectEncoderSection::writeEncoderInputSection()
{
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    if (!encoder)
        return;
    QStringList lines = Fields::lines(encoderFields(), *encoder);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int i = 0; i < patterns.size(); ++i)
        lines.append(EncoderPatternLine::write(patterns.at(i), i, encoder->encoder34Use()));
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("encoderInput")), lines);
    writeHeldRecordsSection(*encoder);
}

// "<key>=<record>" a line, the keys from the format's own table. Earlier versions seek their
// sections by header and pass this one by; a file without it gives a configuration that holds
// no record, as before.
void ProjectEncoderSection::writeHeldRecordsSection(const EncoderInputSetting &encoder)
{
    const EncoderInputSetting::HeldRecords held = encoder.heldRecords();
    QStringList lines;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        const QString key = HeldRecordKeys::keyOf(it.key());
        if (!key.isEmpty() && !it.value().isEmpty())
            lines.append(key + QLatin1Char('=') + QString::fromLatin1(it.value()));
    }
    if (lines.isEmpty())
        return;
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("encoderHeldRecords")),
                         lines);
}

// Each record is taken as the file holds it: the range rule of the pair checks its length,
// its characters and its values when the file is opened, as it checks a record read from a
// sensor. A line this section cannot hold (no key of the format, no record, a second line of
// a group) is passed by and named.
void ProjectEncoderSection::readHeldRecordsSection(EncoderInputSetting *encoder,
                                                   QVector<FieldCorrection> *passedBy)
{
    QStringList body;
    if (!m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("encoderHeldRecords")),
                             &body))
        return;
    PassedByLineRuns passed;
    for (int index = 0; index < body.size(); ++index) {
        const QString &line = body.at(index);
        const int equals = line.indexOf(QLatin1Char('='));
        const int group = equals > 0 ? HeldRecordKeys::groupOf(line.left(equals)) : -1;
        const QString record = equals > 0 ? line.mid(equals + 1) : QString();
        const bool taken = group >= 0 && !record.isEmpty() && encoder->heldRecord(group).isEmpty();
        if (taken) {
            encoder->setHeldRecord(group, record.toLatin1());
            continue;
        }
        passed.add(index, line);
    }
    for (const PassedByLineRuns::Run &run : passed.named()) {
        if (!passedBy)
            break;
        const QString shown = Parsing::shownLine(run.firstLine);
        if (run.first == run.last)
            passedBy->append(
                { tr("Kept encoder records, line %1").arg(run.first), shown, tr("nothing") });
        else
            //: Consecutive lines of the encoder records kept in a project file that the open
            //: passed by: their places in the section (the first line is shown).
            passedBy->append(
                { tr("Kept encoder records, lines %1 to %2").arg(run.first).arg(run.last), shown,
                  tr("nothing") });
    }
}

EncoderInputSetting *ProjectEncoderSection::startEncoderInput(QStringList *body, bool *found)
{
    EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    *found = false;
    if (!encoder)
        return nullptr;
    encoder->init();
    *found
        = m_lines.readSection(ProjectFileKeys::sectionHeader(QStringLiteral("encoderInput")), body);
    return encoder;
}

void ProjectEncoderSection::readEncoderInputSection(SafetySensorSettings *target,
                                                    QVector<FieldCorrection> *passedBy)
{
    QStringList body;
    bool found = false;
    EncoderInputSetting *encoder = startEncoderInput(&body, &found);
    if (!encoder)
        return;
    QVector<EncoderPatternSetting> patterns;
    if (found) {
        const QString patternKey = encoderKey("patternId");
        const QVector<SectionField<E>> fields = encoderFields();
        for (const QString &line : qAsConst(body)) {
            // Lines are told apart by how they begin; no encoderKey begins another.
            if (line.startsWith(patternKey)) {
                patterns.append(EncoderPatternLine::read(line));
                continue;
            }
            for (const SectionField<E> &field : fields) {
                if (!line.startsWith(field.key))
                    continue;
                const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
                if (parts.size() >= 2)
                    field.read(*encoder, parts.at(1));
                break;
            }
        }
    }
    // The file's patterns replace the model's default list, also when it has none.
    encoder->setPatterns(patterns);
    readHeldRecordsSection(encoder, passedBy);
    if (target)
        target->setEncoderInputSetting(encoder);
}
