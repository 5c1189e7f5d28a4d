#include "projectencodersection.h"

#include "encoderpatternline.h"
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

// The setting lines in the order they are written; the wiring of encoders 3 and 4 only where
// they are used.
QVector<SectionField<E>> encoderFields(bool encoder34Lines)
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
    QVector<SectionField<E>> fields = {
        Fields::flag(encoderKey("encoderInput"), &E::enabled, &E::setEnabled),
        Fields::flag(encoderKey("encoderHW1"), &E::hardwareInputUsed, &E::setHardwareInputUsed),
        pulses,
        Fields::number(encoderKey("errorTolerance"), &E::errorTolerance, &E::setErrorTolerance),
        inputE,
        Fields::number(encoderKey("inputPattern"), &E::patternCount, &E::setInputPattern),
        encoder34,
    };
    if (encoder34Lines) {
        fields += {
            Fields::number(encoderKey("errorTolerance34"), &E::errorTolerance34,
                           &E::setErrorTolerance34),
            Fields::number(encoderKey("rightSide"), &E::rightSide, &E::setRightSide),
            Fields::number(encoderKey("encoder3Tarminal"), &E::encoder3Tarminal,
                           &E::setEncoder3Tarminal),
            Fields::number(encoderKey("encoder4Tarminal"), &E::encoder4Tarminal,
                           &E::setEncoder4Tarminal),
            Fields::number(encoderKey("baseLine"), &E::baseLine, &E::setBaseLine),
        };
    }
    fields += {
        Fields::number(encoderKey("areaSwitchType"), &E::areaSwitchType, &E::setAreaSwitchType),
        Fields::number(encoderKey("fsoeerrorTolerance12"), &E::fsoeErrorTolerance12,
                       &E::setFSoEErrorTolerance12),
        Fields::number(encoderKey("fsoeerrorTolerance34"), &E::fsoeErrorTolerance34,
                       &E::setFSoEErrorTolerance34),
    };
    return fields;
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
    QStringList lines = Fields::lines(encoderFields(encoder->encoder34Use()), *encoder);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int i = 0; i < patterns.size(); ++i)
        lines.append(EncoderPatternLine::write(patterns.at(i), i, encoder->encoder34Use()));
    m_lines.writeSection(ProjectFileKeys::sectionHeader(QStringLiteral("encoderInput")), lines);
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

void ProjectEncoderSection::readEncoderInputSection(SafetySensorSettings *target)
{
    QStringList body;
    bool found = false;
    EncoderInputSetting *encoder = startEncoderInput(&body, &found);
    if (!encoder)
        return;
    QVector<EncoderPatternSetting> patterns;
    if (found) {
        const QString patternKey = encoderKey("patternId");
        const QVector<SectionField<E>> fields = encoderFields(true);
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
    if (target)
        target->setEncoderInputSetting(encoder);
}
