#ifndef PROJECTENCODERSECTION_H
#define PROJECTENCODERSECTION_H

#include "projectfilelines.h"

#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QVector>

class EncoderInputSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The encoder input section of a project file: its setting lines and one line per pattern,
// then, for a configuration read from a sensor, the encoder records as the sensor held them
// in a section of their own. It is read into the encoder input of the configuration given and
// handed to the target.
class ProjectEncoderSection
{
    Q_DECLARE_TR_FUNCTIONS(ProjectEncoderSection)

public:
    ProjectEncoderSection(ProjectFileLines &lines, SafetyData::SafetySensorSettings *settings);

    void writeEncoderInputSection();
    // The configuration's encoder input setting back at its defaults (null when it has none),
    // and whether the file holds the encoder section, whose lines go to body.
    EncoderInputSetting *startEncoderInput(QStringList *body, bool *found);
    // The lines of the held records that the section could not take go to passedBy, named.
    void readEncoderInputSection(SafetyData::SafetySensorSettings *target,
                                 QVector<FieldCorrection> *passedBy = nullptr);

private:
    void writeHeldRecordsSection(const EncoderInputSetting &encoder);
    void readHeldRecordsSection(EncoderInputSetting *encoder, QVector<FieldCorrection> *passedBy);

    ProjectFileLines &m_lines;
    SafetyData::SafetySensorSettings *m_settings;
};

#endif // PROJECTENCODERSECTION_H
