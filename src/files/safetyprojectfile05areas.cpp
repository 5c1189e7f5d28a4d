// SafetyProjectFile05: the areas section, one entry per area, read into the sensor versions of
// the rows of an area table.
#include "safetyprojectfile05.h"

#include "areas/areatablemodel.h"
#include "settings/safetysensorsettings.h"

#include <QMap>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

namespace {

// Area numbers beyond the largest table are not read: a damaged number must not make the
// table grow to it.
constexpr int LargestAreaNumber = 176;

} // namespace

void SafetyProjectFile05::writeAreas(const Areas &areas)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    if (!writeAreasSection(areas)) {
        discardWrite();
        reportError(FileErrorResponse::WriteError);
    }
}

void SafetyProjectFile05::writeAreas(AreaTableModel *model, bool remote)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    m_areaTableModel = model;
    Areas areas;
    for (int row = 0; model && row < model->rowCount(); ++row)
        areas.append(remote ? model->remoteArea(row) : model->localArea(row));
    writeAreas(areas);
}

bool SafetyProjectFile05::writeAreasSection(const Areas &areas)
{
    if (!isOpen()) {
        reportError(FileErrorResponse::WriteError);
        return false;
    }
    writeLine(sectionHeader(QStringLiteral("areas")));
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        const bool kept = m_areaFilter.isEmpty() || m_areaFilter.contains(area->id() - 1)
            || (area->isReferenceArea() && area->isEnabled());
        if (!kept)
            continue;
        const QString text = area->content();
        if (isScrambled()) {
            writeLine(text);
        } else {
            // A plain entry is its area line and one line per zone; an empty line would end
            // the section, and the area reads its lines without the empty ones anyway.
            for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                writeLine(line);
        }
    }
    return true;
}

void SafetyProjectFile05::passMasterSlave(const SafetySensorSettings *source)
{
    const MasterSlaveSetting *masterSlave = source->masterSlaveSetting();
    if (!masterSlave)
        return;
    // New and changed areas take their zone layout and parameters from this configuration,
    // which the table holds for its rows.
    m_areaTableModel->setMasterSlaveEnabled(masterSlave->enabled());
    m_areaTableModel->setMasterSlaveCurrentDevice(masterSlave->currentDevice());
    m_areaTableModel->setMasterSlave_SlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    m_areaTableModel->setMasterSlave_VNCompatibleModeEnabled(
        masterSlave->vnCompatibleModeEnabled());
}

ISafetyProjectFile::Areas SafetyProjectFile05::parseAreas()
{
    if (!m_areaTableModel || !seekSection(sectionHeader(QStringLiteral("areas"))))
        return Areas();
    const SafetySensorSettings *source = settings();
    passMasterSlave(source);

    // Texts by area number. A plain file spreads an area over its area line and the lines of
    // its zones, so a line that is not an area line belongs to the area before it; a scrambled
    // file holds each area on one line.
    QMap<int, QString> texts;
    bool ownWidths = false;
    int current = -1;
    while (!atEnd()) {
        const QString line = nextLine();
        if (Parsing::endsSectionBody(line))
            break;
        const int number = Parsing::areaLineNumber(line);
        if (number < 0 && line.startsWith(QLatin1String("Area=")))
            current = -1;
        else if (number >= 0)
            current = number <= LargestAreaNumber ? number : -1;
        else if (isScrambled())
            continue;
        if (current < 0)
            continue;
        QString &text = texts[current];
        text += line;
        text += QLatin1Char('\n');
        ownWidths = ownWidths || line.indexOf(QLatin1String("MinDetectionWidth"), 1) > 0;
    }

    // Areas whose zones carry no detection width of their own take the file's.
    if (!ownWidths && source->sensingSetting())
        m_areaTableModel->setMinDetectionWidth(source->sensingSetting()->minimumDetectionWidth());

    const int rows = texts.isEmpty() ? 0 : texts.lastKey() + 1;
    m_areaTableModel->setItemCount(rows);
    Areas areas;
    areas.reserve(m_areaTableModel->rowCount());
    for (int row = 0; row < m_areaTableModel->rowCount(); ++row) {
        // A row the file does not hold gets an empty area, never the one it had.
        const auto text = texts.constFind(row);
        if (text != texts.constEnd())
            m_areaTableModel->setRemoteContent(row, *text);
        else
            m_areaTableModel->deleteRemoteArea(row);
        areas.append(m_areaTableModel->remoteArea(row));
    }
    return areas;
}
