#include "projectareassection.h"

#include "areas/areatablemodel.h"
#include "areas/stepsloadmemo.h"
#include "settings/safetysensorsettings.h"

#include <QMap>

#include <cstring>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

namespace {

// Area numbers beyond the largest table are not read: a damaged number must not make the
// table grow to it.
constexpr int LargestAreaNumber = 176;

// An area's lines as the text its table row reads, each line ended, in one allocation.
QString areaText(const QList<QByteArray> &lines)
{
    int size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QByteArray &line : lines) {
        text += QLatin1String(line);
        text += QLatin1Char('\n');
    }
    return text;
}

// Parsing::areaLineNumber of the line's text, read from its head only.
int areaLineNumber(const QByteArray &line)
{
    if (!line.startsWith("Area="))
        return -1;
    return Parsing::areaLineNumber(QString::fromLatin1(line.left(line.indexOf('|'))));
}

// Whether a zone of the line carries a detection width of its own (the key after the line's
// first character). memmem, not QByteArray::indexOf's loop: a scrambled file holds a whole
// area on a line.
bool holdsWidthField(const QByteArray &line)
{
    static const char key[] = "MinDetectionWidth";
    return line.size() > 1
        && memmem(line.constData() + 1, size_t(line.size() - 1), key, sizeof key - 1) != nullptr;
}

} // namespace

ProjectAreasSection::ProjectAreasSection(ProjectFileLines &lines, AreaTableModel *table)
    : m_lines(lines), m_areaTableModel(table)
{ }

void ProjectAreasSection::writeAreasSection(const Areas &areas, const QVector<int> &areaFilter)
{
    m_lines.writeLine(ProjectFileKeys::sectionHeader(QStringLiteral("areas")));
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        const bool kept = areaFilter.isEmpty() || areaFilter.contains(area->id() - 1)
            || (area->isReferenceArea() && area->isEnabled());
        if (!kept)
            continue;
        const QString text = area->content();
        if (m_lines.codec().isScrambled()) {
            m_lines.writeLine(text);
        } else {
            // A plain entry is its area line and one line per zone; an empty line would end
            // the section, and the area reads its lines without the empty ones anyway.
            for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                m_lines.writeLine(line);
        }
    }
}

void ProjectAreasSection::passMasterSlave(AreaTableModel *table, const SafetySensorSettings *source)
{
    const MasterSlaveSetting *masterSlave = source->masterSlaveSetting();
    if (!masterSlave)
        return;
    // New and changed areas take their zone layout and parameters from this configuration,
    // which the table holds for its rows.
    table->setMasterSlaveEnabled(masterSlave->enabled());
    table->setMasterSlaveCurrentDevice(masterSlave->currentDevice());
    table->setMasterSlave_SlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    table->setMasterSlave_VNCompatibleModeEnabled(masterSlave->vnCompatibleModeEnabled());
}

ISafetyProjectFile::Areas ProjectAreasSection::readAreasSection(const SafetySensorSettings *source)
{
    if (!m_areaTableModel
        || !m_lines.seekSection(ProjectFileKeys::sectionHeader(QStringLiteral("areas"))))
        return Areas();
    passMasterSlave(m_areaTableModel, source);

    // Texts by area number. A plain file spreads an area over its area line and the lines of
    // its zones, so a line that is not an area line belongs to the area before it; a scrambled
    // file holds each area on one line.
    // The lines wait as their Latin-1 bytes, half the room of their text: all areas' lines are
    // read before the first area.
    QMap<int, QList<QByteArray>> texts;
    bool ownWidths = false;
    int current = -1;
    for (const QByteArray &line : m_lines.nextLatin1LinesOfSectionBody()) {
        if (Parsing::endsSectionBody(line))
            break;
        const int number = areaLineNumber(line);
        if (number < 0 && line.startsWith("Area="))
            current = -1;
        else if (number >= 0)
            current = number <= LargestAreaNumber ? number : -1;
        else if (m_lines.codec().isScrambled())
            continue;
        if (current < 0)
            continue;
        // Joined once per area below: growing one text line by line copies it again and again.
        texts[current].append(line);
        ownWidths = ownWidths || holdsWidthField(line);
    }

    // Areas whose zones carry no detection width of their own take the file's.
    if (!ownWidths && source->sensingSetting())
        m_areaTableModel->setMinDetectionWidth(source->sensingSetting()->minimumDetectionWidth());

    const int rows = texts.isEmpty() ? 0 : texts.lastKey() + 1;
    m_areaTableModel->setItemCount(rows);
    Areas areas;
    areas.reserve(m_areaTableModel->rowCount());
    // The zones' step lists are compared where the lines hold them, not copied.
    StepsLoadMemo::LentLines lent;
    for (int row = 0; row < m_areaTableModel->rowCount(); ++row) {
        // A row the file does not hold gets an empty area, never the one it had.
        const auto lines = texts.constFind(row);
        if (lines != texts.constEnd()) {
            lent.lend(*lines);
            m_areaTableModel->setRemoteContent(row, areaText(*lines));
        } else {
            m_areaTableModel->deleteRemoteArea(row);
        }
        areas.append(m_areaTableModel->remoteArea(row));
    }
    return areas;
}
