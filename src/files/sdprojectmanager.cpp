/*
 * Loads an SD-card dump by replaying its stored requests. `load` analyses the file, builds the
 * protocol and judge for the firmware found, then reads the bytes and hands them to `replay`.
 * There each frame is parsed, turned into a read-back reply and judged, which fills the settings
 * and areas; the firmware rules are checked before the signals go out.
 */
#include "sdprojectmanager.h"

#include "projectfilesuffixes.h"
#include "sdcardfileanalyzer.h"

#include "link/safetyprotocolformat.h"
#include "platform/inputfile.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorprotocoltable.h"
#include "settings/safetysensorsettings.h"

#include <QFile>

namespace {
using SensorTypes = SensorTypeInformation;
} // namespace

// `m_format` keeps the address of `m_crc16`, so the calculator must stay declared before it in the
// class.
SdProjectManager::SdProjectManager(QWidget *parent)
    : ProjectManager(parent), m_format(std::make_unique<SafetyProtocolFormat>(&m_crc16))
{
    SDCardSettings::registerMetaType();
}

SdProjectManager::~SdProjectManager()
{
    // The protocol holds a plain pointer to the judge, so it goes first.
    m_protocol.reset();
    m_judge.reset();
}

QString SdProjectManager::description() const
{
    return tr("Project File");
}

QString SdProjectManager::extension() const
{
    return QStringLiteral("zeb");
}

void SdProjectManager::setFileFinding(int model, int versionType)
{
    m_fileModel = model;
    m_fileVersionType = versionType;
}

void SdProjectManager::analyzeFile(const QString &fileName)
{
    // The result of `analyze` is not needed here: a failed analysis shows as a negative model,
    // which `createDecoder` tests.
    SdCardFileAnalyzer analyzer;
    analyzer.analyze(fileName);
    setFileFinding(analyzer.sensorModel(), analyzer.versionType());
}

void SdProjectManager::setDecoder(int versionType, SensorTypes::SensorModel model)
{
    // The old pair is dropped before anything is created, so a failure leaves no decoder from the
    // previous file behind.
    m_protocol.reset();
    m_judge.reset();
    std::unique_ptr<SafetyProtocol> protocol(
        SensorProtocolTable::standard().create(versionType, model, nullptr));
    std::unique_ptr<SafetyProtocolCommand> judge(
        SafetyProtocolCommandFactory::create(versionType, model));
    if (!protocol || !judge)
        return;
    m_judge = std::move(judge);
    m_protocol = std::move(protocol);
    // The judge must be wired in before the command generator is created.
    m_protocol->setProtocolCommand(m_judge.get());
    m_protocol->createCommandGenerator();
}

void SdProjectManager::createDecoder()
{
    // A file whose firmware is not known is not decoded with a guessed one.
    if (m_fileModel < 0) {
        setDecoder(-1, SensorTypes::UnknownModel);
        return;
    }
    if (m_fileModel == SensorTypes::VN) {
        // Version types 0 to 5 are used as found, others become 7: a finding of 3 stays 3, while 6
        // gives 7.
        const bool listed = m_fileVersionType >= 0 && m_fileVersionType <= 5;
        setDecoder(listed ? m_fileVersionType : 7, SensorTypes::VN);
    } else {
        // Other non-negative models count as VNQ, where 1 to 4 are kept and the rest become 5.
        const bool listed = m_fileVersionType >= 1 && m_fileVersionType <= 4;
        setDecoder(listed ? m_fileVersionType : 5, SensorTypes::VNQ);
    }
}

int SdProjectManager::load(const QString &fileName, int *unsupportedFlags)
{
    analyzeFile(fileName);
    createDecoder();
    QFile file;
    switch (InputFile::open(file, fileName, largestFileOfSuffix(extension()))) {
    case InputFile::Opened:
        break;
    case InputFile::Missing:
        return FileNotFoundError;
    default:
        return FileAccessError;
    }
    QByteArray bytes;
    const bool whole = InputFile::readAll(&file, largestFileOfSuffix(extension()), &bytes);
    file.close();
    if (!whole)
        return FileAccessError;
    // Tested only after reading, so a missing or unreadable file gets its own error rather than an
    // import error.
    if (!m_protocol || !m_judge)
        return ImportFailError;
    return replay(bytes, unsupportedFlags);
}

int SdProjectManager::replay(const QByteArray &bytes, int *unsupportedFlags)
{
    const SDCardSettings dump = m_protocol->applySdCardSettings(bytes);
    // A dump for a sensor names at least one device.
    if (!dump.valid || dump.records.isEmpty())
        return ImportFailError;
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    // The targets are set before the first frame is judged, and only once the dump is accepted; a
    // rejected one returns earlier and emits nothing.
    m_protocol->setAreaModel(areaModel());
    m_protocol->setCatalogue(catalogue());
    m_protocol->setSensorSettings(settings);
    for (const QByteArray &frame : dump.frames) {
        // Without its start and end byte; a damaged frame is reported by the format and gives
        // an empty reply, which the judge passes over.
        const ReceivedEventArgs request = m_format->parseFrame(frame.mid(1, frame.size() - 2));
        m_judge->judgeReply(m_judge->readBackRequest(request));
    }
    Areas areas = m_protocol->allAreas(2);
    checkFirmwareRules(settings, areas, unsupportedFlags);
    // Receivers get areas and settings in the order `areasFirst` asks for; the dump information
    // follows both.
    if (areasFirst()) {
        emit allAreasChanged(areas);
        emit sensorSettingsChanged(settings);
    } else {
        emit sensorSettingsChanged(settings);
        emit allAreasChanged(areas);
    }
    emit readSdCardInfoChanged(dump);
    return NoError;
}
