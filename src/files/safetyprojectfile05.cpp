// SafetyProjectFile05: opening with the acceptance test, the CRC trailer, line access, closing,
// and the order in which the sections are written and read.
#include "safetyprojectfile05.h"

#include "areas/areatablemodel.h"
#include "platform/privatefile.h"
#include "platform/replacingfilewriter.h"
#include "projectfileparsing.h"
#include "projectfilesuffixes.h"
#include "settings/safetysensorsettings.h"

#include <QFileInfo>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

namespace {

// A project of the largest sensor, every zone full, takes about 10 MB: a file far beyond that
// is no project and is not read into memory.
constexpr qint64 LargestProjectFile = 64 * 1024 * 1024;

} // namespace

SafetyProjectFile05::SafetyProjectFile05(int mode, QObject *parent, const FirmwareProfile &profile)
    : ISafetyProjectFile(parent),
      m_mode(mode),
      m_profile(profile),
      m_ownSettings(new SafetySensorSettings(this, profile)),
      m_settings(m_ownSettings)
{ }

void SafetyProjectFile05::setProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    if (EncoderInputSetting *encoder = m_ownSettings->encoderInputSetting())
        encoder->setModel(profile.model());
}

SafetyProjectFile05::~SafetyProjectFile05()
{
    // A save that was never closed is incomplete: the old file stays as it was. A scan log
    // keeps what was recorded.
    if (m_replacingFile)
        discardWrite();
    else if (m_inPlaceFile)
        m_inPlaceFile->close();
}

QIODevice *SafetyProjectFile05::writeDevice() const
{
    if (m_replacingFile)
        return m_replacingFile->device();
    return m_inPlaceFile.get();
}

SafetySensorSettings *SafetyProjectFile05::settings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

AreaTableModel *SafetyProjectFile05::areaTableModel() const
{
    return m_areaTableModel;
}

void SafetyProjectFile05::reportError(int code)
{
    emit onErrorDetected(FileErrorResponse(QString(), code));
}

void SafetyProjectFile05::setAreaTableModel(AreaTableModel *model)
{
    m_areaTableModel = model;
}

// Opening and closing

bool SafetyProjectFile05::open(const QString &fileName, bool scrambled)
{
    if (m_mode == ReadMode && !QFileInfo::exists(fileName)) {
        reportError(FileErrorResponse::FileNotFound);
        return false;
    }
    if (isOpen()) {
        reportError(FileErrorResponse::FileNotAccessible);
        return false;
    }
    m_verified = false;
    m_suffix = QFileInfo(fileName).suffix().toLower();
    m_codec = ProjectLineCodec(scrambled, m_lineKey);
    if (m_mode == WriteMode)
        return openForWriting(fileName);
    if (m_mode == ReadMode)
        return openForReading(fileName);
    return true;
}

QIODevice *SafetyProjectFile05::openDevice(const QString &fileName, bool scrambled)
{
    if (!open(fileName, scrambled))
        return nullptr;
    if (QIODevice *device = writeDevice())
        return device;
    return m_readFile.isOpen() ? &m_readFile : nullptr;
}

bool SafetyProjectFile05::isOpen() const
{
    return m_readFile.isOpen() || (writeDevice() && writeDevice()->isOpen());
}

bool SafetyProjectFile05::openForWriting(const QString &fileName)
{
    // A scrambled file holds the sensor password: its owner alone may read it.
    const bool ownerOnly = m_codec.isScrambled();
    m_writeFileName = fileName;
    if (suffixIsScanLog(m_suffix)) {
        // A scan log is recorded over time: what was recorded must survive a crash.
        auto file = std::make_unique<QFile>(fileName);
        const bool opened = ownerOnly ? PrivateFile::openForWriting(*file, fileName)
                                      : file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (opened)
            m_inPlaceFile = std::move(file);
    } else {
        // The replacing file has its mode from the first byte on.
        m_replacingFile = std::make_unique<ReplacingFileWriter>(
            fileName, ownerOnly ? ReplacingFileWriter::OwnerOnly : ReplacingFileWriter::Shared);
        if (!m_replacingFile->open())
            m_replacingFile.reset();
    }
    if (!writeDevice()) {
        reportError(FileErrorResponse::FileNotAccessible);
        return false;
    }
    m_writtenText.clear();
    m_writeFailed = false;
    return true;
}

bool SafetyProjectFile05::openForReading(const QString &fileName)
{
    m_readFile.setFileName(fileName);
    if (!m_readFile.open(QIODevice::ReadOnly)) {
        reportError(FileErrorResponse::FileNotReadable);
        return false;
    }
    if (checkFile())
        return true;
    // A refused file is not left open: the next open of this object must not fail for it.
    closeReadFile();
    return false;
}

void SafetyProjectFile05::closeReadFile()
{
    m_readFile.close();
    m_text.clear();
    m_position = 0;
    m_inMemory = false;
}

bool SafetyProjectFile05::checkFile()
{
    if (suffixIsScanLog(m_suffix)) {
        m_verified = true;
        return true;
    }
    const bool trailerRequired = m_suffix == kzxSuffix() || m_suffix == tplSuffix();
    const bool trailerOptional
        = m_suffix == ksxSuffix() || m_suffix == kzcsxSuffix() || m_suffix == kzcxSuffix();
    if (!trailerRequired && !trailerOptional)
        return false;
    if (m_readFile.size() > LargestProjectFile) {
        reportError(FileErrorResponse::ReadError);
        return false;
    }

    m_text = Parsing::toLineFeeds(m_readFile.readAll());
    m_position = 0;
    m_inMemory = true;
    const QByteArray digits = Parsing::crcTrailerDigits(m_text, m_codec);
    if (!digits.isEmpty()) {
        if (verifyCrc(m_text, digits))
            return true;
        // Digits that do not verify are as bad as a missing trailer.
        reportError(FileErrorResponse::CrcError);
        return false;
    }
    reportError(FileErrorResponse::CrcError);
    if (trailerRequired)
        return false;
    // Files saved before the trailer existed: their application version decides.
    SafetySensorSettings *target = settings();
    if (target->generalSetting())
        target->generalSetting()->init();
    readGeneralSection(target);
    const QString appVersion
        = target->generalSetting() ? target->generalSetting()->appVersion() : QString();
    if (Parsing::isVersionWithCrc(appVersion))
        return false;
    m_verified = true;
    return true;
}

bool SafetyProjectFile05::verifyCrc(const QByteArray &lineFeedText, const QByteArray &digits)
{
    if (Parsing::projectFileCrc(lineFeedText.left(lineFeedText.size() - 4)) != digits)
        return false;
    m_verified = true;
    return true;
}

bool SafetyProjectFile05::close()
{
    if (m_readFile.isOpen()) {
        closeReadFile();
        return true;
    }
    QIODevice *device = writeDevice();
    if (!device)
        return true;
    if (m_mode == WriteMode && suffixHasCrcTrailer(m_suffix) && device->isOpen()) {
        writeLine(sectionHeader(QStringLiteral("crc")));
        const QByteArray digits = Parsing::projectFileCrc(m_writtenText);
        if (device->write(digits) != digits.size())
            m_writeFailed = true;
    }
    bool done = !m_writeFailed && device->isOpen();
    if (m_replacingFile)
        done = done && m_replacingFile->commit();
    else
        m_inPlaceFile->close();
    m_replacingFile.reset();
    m_inPlaceFile.reset();
    m_writtenText.clear();
    if (!done) {
        reportError(FileErrorResponse::WriteError);
        return false;
    }
    return true;
}

void SafetyProjectFile05::discardWrite()
{
    // A replacing file dropped without commit removes its temporary file; a log written in
    // place is removed whole.
    if (m_inPlaceFile) {
        m_inPlaceFile->close();
        QFile::remove(m_writeFileName);
    }
    m_replacingFile.reset();
    m_inPlaceFile.reset();
    m_writtenText.clear();
}

// Lines

void SafetyProjectFile05::writeLine(const QString &text)
{
    QIODevice *device = writeDevice();
    if (!device || !device->isOpen()) {
        m_writeFailed = true;
        return;
    }
    const QByteArray line = m_codec.encode(text);
    if (suffixHasCrcTrailer(m_suffix)) {
        m_writtenText += line;
        m_writtenText += '\n';
    }
    // CR LF on disk, also where a plain text holds a line feed of its own.
    QByteArray onDisk = line;
    if (onDisk.contains('\n'))
        onDisk.replace("\n", "\r\n");
    if (device->write(onDisk) != onDisk.size() || device->write("\r\n", 2) != 2)
        m_writeFailed = true;
}

void SafetyProjectFile05::writeSection(const QString &header, const QStringList &lines)
{
    writeLine(header);
    for (const QString &line : lines)
        writeLine(line);
}

QByteArray SafetyProjectFile05::nextRawLine()
{
    if (!m_inMemory)
        return Parsing::withoutLineEnd(m_readFile.readLine());
    int end = m_text.indexOf('\n', m_position);
    if (end < 0)
        end = m_text.size();
    int length = end - m_position;
    if (length > 0 && m_text.at(end - 1) == '\r')
        --length;
    const QByteArray line = QByteArray::fromRawData(m_text.constData() + m_position, length);
    m_position = qMin(end + 1, m_text.size());
    return line;
}

QString SafetyProjectFile05::nextLine()
{
    return atEnd() ? QString() : m_codec.decode(nextRawLine());
}

bool SafetyProjectFile05::atEnd() const
{
    if (m_inMemory)
        return m_position >= m_text.size();
    return !m_readFile.isOpen() || m_readFile.atEnd();
}

bool SafetyProjectFile05::seekSection(const QString &header)
{
    if (!m_readFile.isOpen())
        return false;
    if (m_inMemory)
        m_position = 0;
    else if (!m_readFile.seek(0))
        return false;
    while (!atEnd()) {
        // Most lines show by their first character that they are no header: the long area
        // lines are not decoded whole.
        const QByteArray line = nextRawLine();
        const QString start = m_codec.decode(line.left(32)).trimmed();
        if (!start.isEmpty() && !start.startsWith(QLatin1Char('[')))
            continue;
        if (Parsing::isSectionHeader(m_codec.decode(line), header))
            return true;
    }
    return false;
}

bool SafetyProjectFile05::readSection(const QString &header, QStringList *body)
{
    body->clear();
    if (!seekSection(header))
        return false;
    while (!atEnd()) {
        const QString line = nextLine();
        if (Parsing::endsSectionBody(line))
            break;
        body->append(line);
    }
    return true;
}

// Section order

void SafetyProjectFile05::writeNewAppMarker()
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    if (!isOpen()) {
        discardWrite();
        reportError(FileErrorResponse::WriteError);
        return;
    }
    writeLine(sectionHeader(QStringLiteral("newSDTag")));
}

void SafetyProjectFile05::writeSettings(SafetySensorSettings *settings)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    if (settings)
        m_settings = settings;
    if (!writeAllSections()) {
        discardWrite();
        reportError(FileErrorResponse::WriteError);
    }
}

bool SafetyProjectFile05::writeAllSections()
{
    if (!isOpen())
        return false;
    writeGeneralSection();
    writeEdmSection();
    writeSensingSection();
    writeAddressSection();
    writeNanoSegDisplaySection();
    writeUdpSection();
    writeInterlockSection();
    writeMutingSection();
    writeReferenceMonitorSection();
    writeAuxiliarySection();
    writeLaserOffModeSection();
    writeEncoderInputSection();
    writeAreaSequenceSection();
    writeFramSection();
    writeMasterSlaveSection();
    return true;
}

SafetySensorSettings *SafetyProjectFile05::readSettings()
{
    if (m_mode != ReadMode || !m_verified || !isOpen()) {
        emit onNotValidMode();
        return nullptr;
    }
    readAllSections(settings());
    return settings();
}

void SafetyProjectFile05::readAllSections(SafetySensorSettings *target)
{
    target->init();
    // Interlock and muting come after sensing: their hardware-input lines are the ones kept.
    readGeneralSection(target);
    readEdmSection(target);
    readSensingSection(target);
    readUdpSection(target);
    readAddressSection(target);
    readNanoSegDisplaySection(target);
    readInterlockSection(target);
    readMutingSection(target);
    readMasterSlaveSection(target);
    readReferenceMonitorSection(target);
    parseEncoderInput(target);
    readAuxiliarySection(target);
    readLaserOffModeSection(target);
    parseAreaSequence(target);
}

ISafetyProjectFile::Areas SafetyProjectFile05::readAreas()
{
    if (m_mode != ReadMode || !m_verified || !isOpen()) {
        emit onNotValidMode();
        return Areas();
    }
    return parseAreas();
}
