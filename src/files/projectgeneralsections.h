#ifndef PROJECTGENERALSECTIONS_H
#define PROJECTGENERALSECTIONS_H

#include "catalogue/firmwareprofile.h"
#include "projectfilelines.h"

namespace SafetyData {
class SafetySensorSettings;
}

// The general, password, sensing, network, display, laser-off and auxiliary sections of a
// project file: written from the configuration given, read into a target configuration. The
// general section names the pair of the profile.
class ProjectGeneralSections
{
public:
    ProjectGeneralSections(ProjectFileLines &lines,
                           const SafetyData::SafetySensorSettings *settings,
                           const FirmwareProfile &profile);

    void writeGeneralSection();
    // The password is kept only where the line is scrambled, never in clear.
    void writeFramSection();
    void writeSensingSection();
    void writeAddressSection();
    void writeNanoSegDisplaySection();
    void writeUdpSection();
    void writeAuxiliarySection();
    void writeLaserOffModeSection();
    // The comments a sensor keeps for areas the configuration does not use, "Area<n>=<text>" a
    // line, in a section earlier versions pass by.
    void writeHeldAreaCommentsSection();

    // With the held area comments.
    void readGeneralSection(SafetyData::SafetySensorSettings *target);
    void readSensingSection(SafetyData::SafetySensorSettings *target);
    void readAddressSection(SafetyData::SafetySensorSettings *target);
    void readUdpSection(SafetyData::SafetySensorSettings *target);
    void readNanoSegDisplaySection(SafetyData::SafetySensorSettings *target);
    void readLaserOffModeSection(SafetyData::SafetySensorSettings *target);
    void readAuxiliarySection(SafetyData::SafetySensorSettings *target);

private:
    ProjectFileLines &m_lines;
    const SafetyData::SafetySensorSettings *m_settings;
    FirmwareProfile m_profile;
};

#endif // PROJECTGENERALSECTIONS_H
