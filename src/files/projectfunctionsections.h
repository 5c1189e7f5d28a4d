#ifndef PROJECTFUNCTIONSECTIONS_H
#define PROJECTFUNCTIONSECTIONS_H

#include "projectfilelines.h"

#include "settings/areasequencedestination.h"
#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QList>
#include <QVector>

class InterlockSetting;

namespace SafetyData {
class SafetySensorSettings;
}

// The safety-function sections of a project file (EDM, interlock, muting, reference monitor,
// master/slave, area sequence with its rows "all assigned"): written from the configuration given,
// read into a target configuration.
class ProjectFunctionSections
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFunctionSections)

public:
    ProjectFunctionSections(ProjectFileLines &lines,
                            const SafetyData::SafetySensorSettings *settings);

    void writeEdmSection();
    void writeInterlockSection();
    void writeMutingSection();
    void writeReferenceMonitorSection();
    void writeMasterSlaveSection();
    void writeAreaSequenceSection();

    void readEdmSection(SafetyData::SafetySensorSettings *target);
    void readInterlockSection(SafetyData::SafetySensorSettings *target);
    void readMutingSection(SafetyData::SafetySensorSettings *target);
    void readReferenceMonitorSection(SafetyData::SafetySensorSettings *target);
    // Also whether the file marks the auxiliary outputs of a slave without outputs of its own
    // as a sensor held them.
    bool readMasterSlaveSection(SafetyData::SafetySensorSettings *target);
    // A line of the rows "all assigned" that names no area goes to passedBy, named.
    void readAreaSequenceSection(SafetyData::SafetySensorSettings *target,
                                 QVector<FieldCorrection> *passedBy);

private:
    void markAllAssigned(QVector<AreaSequenceDestination> *rows,
                         QVector<FieldCorrection> *passedBy);
    // The manual start and restart flags a read kept as held, where the file has them.
    void readHeldInterlockFlags(const QList<InterlockSetting *> &interlocks);

    ProjectFileLines &m_lines;
    const SafetyData::SafetySensorSettings *m_settings;
};

#endif // PROJECTFUNCTIONSECTIONS_H
