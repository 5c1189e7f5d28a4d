// SafetyProjectFile05: opening with the acceptance test, the CRC trailer, closing, and the
// order in which the sections are written and read.
#include "safetyprojectfile05.h"

#include "areas/areatablemodel.h"
#include "platform/inputfile.h"
#include "platform/privatefile.h"
#include "platform/replacingfilewriter.h"
#include "projectareassection.h"
#include "projectencodersection.h"
#include "projectfileparsing.h"
#include "projectfilesuffixes.h"
#include "projectfunctionsections.h"
#include "projectgeneralsections.h"
#include "projectheldarearecordssection.h"
#include "projecttextreader.h"
#include "settings/safetysensorsettings.h"

#include <QFileInfo>

#include <utility>

using SafetyData::SafetySensorSettings;
namespace Parsing = ProjectFileParsing;

// The object's own configuration is created here with this object as its parent, and m_settings
// starts out pointing at it. m_ownSettings is declared before m_settings in the class and so has
// its value by then; swapping the two declarations would break this. No file is touched until
// open().
SafetyProjectFile05::SafetyProjectFile05(int mode, QObject *parent, const FirmwareProfile &profile)
    : ISafetyProjectFile(parent),
      m_mode(mode),
      m_profile(profile),
      m_ownSettings(new SafetySensorSettings(this, profile)),
      m_settings(m_ownSettings)
{ }

// The section writers and readers are built with m_profile each time they are needed, so the new
// pair counts from the next read or write on. A configuration handed to writeSettings() is not
// changed here, only the object's own.
void SafetyProjectFile05::setProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    if (EncoderInputSetting *encoder = m_ownSettings->encoderInputSetting())
        encoder->setModel(profile.model());
}

// No trailer is written and nothing is committed here: a save takes effect only through close().
SafetyProjectFile05::~SafetyProjectFile05()
{
    // A save that was never closed is incomplete: the old file stays as it was. A scan log
    // keeps what was recorded.
    if (m_replacingFile)
        discardWrite();
    else if (m_inPlaceFile)
        m_inPlaceFile->close();
}

// The device being written, or null when there is none, which callers use as the test for a write
// in progress. It belongs to this object and is gone after close() or discardWrite().
QIODevice *SafetyProjectFile05::writeDevice() const
{
    if (m_replacingFile)
        return m_replacingFile->device();
    return m_inPlaceFile.get();
}

SafetySensorSettings *SafetyProjectFile05::settings() const
{
    // m_settings turns null by itself when the configuration handed to writeSettings() is
    // destroyed; the object's own one then takes over. While that configuration lives, later reads
    // fill it too.
    return m_settings ? m_settings.data() : m_ownSettings;
}

AreaTableModel *SafetyProjectFile05::areaTableModel() const
{
    return m_areaTableModel;
}

void SafetyProjectFile05::reportError(int code)
{
    // A directly connected slot runs before this returns. For a file refused by checkFile() that
    // means while the file is still open.
    emit onErrorDetected(FileErrorResponse(QString(), code));
}

void SafetyProjectFile05::setAreaTableModel(AreaTableModel *model)
{
    m_areaTableModel = model;
}

// Opening and closing

bool SafetyProjectFile05::open(const QString &fileName, bool scrambled)
{
    m_problem.clear();
    if (m_mode == ReadMode && !QFileInfo::exists(fileName)) {
        reportError(FileErrorResponse::FileNotFound);
        return false;
    }
    // A second open is refused and the file already open goes on as before. That is why
    // m_verified, the suffix and the codec are set only after this test.
    if (isOpen()) {
        reportError(FileErrorResponse::FileNotAccessible);
        return false;
    }
    m_verified = false;
    // The suffix is what follows the last dot, in lower case: "Plan.v2.KZX" gives "kzx". It
    // decides the size bound, the acceptance test, the trailer and how the file is written.
    m_suffix = QFileInfo(fileName).suffix().toLower();
    // The codec comes before either open, since isScrambled() is answered from it. A key set with
    // setLineKey() after this line counts only from the next open.
    m_lines.setCodec(ProjectLineCodec(scrambled, m_lineKey));
    if (m_mode == WriteMode)
        return openForWriting(fileName);
    if (m_mode == ReadMode)
        return openForReading(fileName);
    // In any other mode open() succeeds without opening a file; openDevice() then has no device to
    // give and returns null.
    return true;
}

QIODevice *SafetyProjectFile05::openDevice(const QString &fileName, bool scrambled)
{
    if (!open(fileName, scrambled))
        return nullptr;
    if (QIODevice *device = writeDevice())
        return device;
    return m_lines.readFile().isOpen() ? &m_lines.readFile() : nullptr;
}

bool SafetyProjectFile05::isOpen() const
{
    return m_lines.readFile().isOpen() || (writeDevice() && writeDevice()->isOpen());
}

bool SafetyProjectFile05::openForWriting(const QString &fileName)
{
    // A scrambled file holds the sensor password: its owner alone may read it.
    const bool ownerOnly = isScrambled();
    // Kept for discardWrite(), which removes a log written in place by its name.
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
        // A writer that did not open is dropped at once, so that writeDevice() is null and the
        // test below serves both kinds of file.
        if (!m_replacingFile->open())
            m_replacingFile.reset();
    }
    if (!writeDevice()) {
        reportError(FileErrorResponse::FileNotAccessible);
        return false;
    }
    m_lines.startWriting(writeDevice(), suffixHasCrcTrailer(m_suffix));
    return true;
}

bool SafetyProjectFile05::openForReading(const QString &fileName)
{
    // Only a regular file within the bound of its kind: a pipe or device named as a project
    // would block or never end.
    switch (InputFile::open(m_lines.readFile(), fileName, largestFileOfSuffix(m_suffix),
                            QIODevice::NotOpen, &m_problem, fileKindsOfSuffix(m_suffix))) {
    case InputFile::Opened:
        break;
    case InputFile::TooLarge:
        reportError(FileErrorResponse::ReadError);
        return false;
    default:
        reportError(FileErrorResponse::FileNotReadable);
        return false;
    }
    // An accepted file stays open until close(), because readSettings() and readAreas() ask
    // isOpen() although the lines are already held.
    if (checkFile())
        return true;
    // A refused file is not left open: the next open of this object must not fail for it.
    closeReadFile();
    return false;
}

void SafetyProjectFile05::closeReadFile()
{
    m_lines.closeReading();
}

// Decides by suffix. A scan log is accepted unread, kzx and tpl need a trailer that verifies, and
// ksx, kzcsx and kzcx may also come without one if their application version allows it. Any other
// suffix is refused. m_verified is set only on acceptance, and the read methods do nothing without
// it.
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
    // Read whole, within the bound the file was opened with (it may have grown since).
    QByteArray digits;
    QByteArray coveredCrc;
    if (!holdReadText(largestFileOfSuffix(m_suffix), &digits, &coveredCrc)) {
        reportError(FileErrorResponse::ReadError);
        return false;
    }
    if (!digits.isEmpty()) {
        if (coveredCrc == digits) {
            m_verified = true;
            return true;
        }
        // Digits that do not verify are as bad as a missing trailer.
        reportError(FileErrorResponse::CrcError);
        return false;
    }
    // A missing trailer is signalled for both groups, even when the version rule below goes on to
    // accept the file. The return value, not the signal, tells whether the file was opened.
    reportError(FileErrorResponse::CrcError);
    if (trailerRequired)
        return false;
    // Files saved before the trailer existed: their application version decides.
    SafetySensorSettings *target = settings();
    // Initialised first, so that a version left from an earlier file cannot decide about this one.
    if (target->generalSetting())
        target->generalSetting()->init();
    ProjectGeneralSections(m_lines, settings(), m_profile).readGeneralSection(target);
    const QString appVersion
        = target->generalSetting() ? target->generalSetting()->appVersion() : QString();
    // A version that writes a trailer should have left one, so its absence means the file is not
    // whole.
    if (Parsing::isVersionWithCrc(appVersion))
        return false;
    m_verified = true;
    return true;
}

// Both branches leave the same three things behind: the lines held for the section readers, the
// trailer's digits and the CRC to compare them with. On false the outputs are not to be used.
bool SafetyProjectFile05::holdReadText(qint64 bound, QByteArray *digits, QByteArray *coveredCrc)
{
    QFile &file = m_lines.readFile();
    if (m_lines.codec().isScrambled()) {
        // Taken in pieces: the lines are held decoded, without the file's digits.
        ProjectTextReader reader(m_lines.codec());
        reader.expect(file.size());
        if (!InputFile::readPieces(
                &file, bound, [&reader](const char *data, qint64 size) { reader.add(data, size); }))
            return false;
        // Must come before any question to the reader: a CR held back at the end of the last piece
        // and a last line without a line end are settled only here.
        reader.finish();
        // No project has a line that long: the file is damaged, and is not parsed.
        if (reader.holdsOverlongLine())
            return false;
        // This moves the decoded lines out of the reader, so they can be taken only once.
        m_lines.holdDecodedLines(reader.takeDecodedLines());
        *digits = reader.trailerDigits();
        *coveredCrc = reader.coveredCrc();
        return true;
    }
    QByteArray bytes;
    if (!InputFile::readAll(&file, bound, &bytes))
        return false;
    // The CRC covers LF line ends, so the text is converted before it is held and summed: "a\r\nb"
    // counts as the three bytes "a\nb".
    m_lines.holdText(Parsing::toLineFeeds(std::move(bytes)));
    const QByteArray &text = m_lines.heldText();
    if (ProjectFileLines::holdsOverlongLine(text))
        return false;
    *digits = Parsing::crcTrailerDigits(text, m_lines.codec());
    *coveredCrc = Parsing::coveredCrc(text);
    return true;
}

// Ends a read or completes a save. With nothing open it returns true, so a second call does no
// harm. After a save that was discarded it also returns true, as the failure was signalled when it
// happened.
bool SafetyProjectFile05::close()
{
    if (m_lines.readFile().isOpen()) {
        closeReadFile();
        return true;
    }
    QIODevice *device = writeDevice();
    if (!device)
        return true;
    // The trailer comes last, after settings and areas, because its CRC covers the text before it.
    if (m_mode == WriteMode && suffixHasCrcTrailer(m_suffix) && device->isOpen())
        m_lines.writeCrcTrailer(ProjectFileKeys::sectionHeader(QStringLiteral("crc")));
    // Asked after the trailer, so that a failure in writing the trailer counts too. Single line
    // writes are not checked when they are made; this is where their failure comes out.
    bool done = !m_lines.writeFailed() && device->isOpen();
    // After a failed write commit() is not called at all, so the incomplete file never replaces
    // the old one.
    if (m_replacingFile)
        done = done && m_replacingFile->commit();
    else
        m_inPlaceFile->close();
    m_replacingFile.reset();
    m_inPlaceFile.reset();
    m_lines.stopWriting();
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
        // Closed before it is removed, since Windows does not delete a file that is still open.
        m_inPlaceFile->close();
        QFile::remove(m_writeFileName);
    }
    m_replacingFile.reset();
    m_inPlaceFile.reset();
    m_lines.stopWriting();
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
    // This has to be called before writeSettings() for the marker to be the first line.
    m_lines.writeLine(ProjectFileKeys::sectionHeader(QStringLiteral("newSDTag")));
}

void SafetyProjectFile05::writeSettings(SafetySensorSettings *settings)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    // Null keeps the configuration already in use. The one given is not owned, only pointed at.
    if (settings)
        m_settings = settings;
    if (!writeAllSections()) {
        discardWrite();
        reportError(FileErrorResponse::WriteError);
    }
}

// The calls below set the order of the sections in the file. Areas are written separately by
// writeAreas(), and the trailer waits for close(). False means only that no file was open.
bool SafetyProjectFile05::writeAllSections()
{
    if (!isOpen())
        return false;
    ProjectGeneralSections general(m_lines, settings(), m_profile);
    ProjectFunctionSections functions(m_lines, settings());
    general.writeGeneralSection();
    functions.writeEdmSection();
    general.writeSensingSection();
    general.writeAddressSection();
    general.writeNanoSegDisplaySection();
    general.writeUdpSection();
    functions.writeInterlockSection();
    functions.writeMutingSection();
    functions.writeReferenceMonitorSection();
    general.writeAuxiliarySection();
    general.writeLaserOffModeSection();
    ProjectEncoderSection(m_lines, settings()).writeEncoderInputSection();
    functions.writeAreaSequenceSection();
    general.writeFramSection();
    functions.writeMasterSlaveSection();
    general.writeHeldAreaCommentsSection();
    if (const GeneralSetting *held = settings()->generalSetting())
        ProjectHeldAreaRecordsSection(m_lines).write(*held);
    return true;
}

SafetySensorSettings *SafetyProjectFile05::readSettings()
{
    // All three are needed: m_verified may still be true from a file that has since been closed,
    // which isOpen() catches.
    if (m_mode != ReadMode || !m_verified || !isOpen()) {
        emit onNotValidMode();
        return nullptr;
    }
    readAllSections(settings());
    return settings();
}

void SafetyProjectFile05::readAllSections(SafetySensorSettings *target)
{
    // The same configuration serves one file after another, so it is reset before any section is
    // read into it.
    target->init();
    m_passedBy.clear();
    m_slaveAuxiliaryOutputsHeld = false;
    ProjectGeneralSections general(m_lines, settings(), m_profile);
    ProjectFunctionSections functions(m_lines, settings());
    // Interlock and muting come after sensing: their hardware-input lines are the ones kept.
    general.readGeneralSection(target);
    ProjectHeldAreaRecordsSection(m_lines).read(target->generalSetting(), &m_passedBy);
    functions.readEdmSection(target);
    general.readSensingSection(target);
    general.readUdpSection(target);
    general.readAddressSection(target);
    general.readNanoSegDisplaySection(target);
    functions.readInterlockSection(target);
    functions.readMutingSection(target);
    m_slaveAuxiliaryOutputsHeld = functions.readMasterSlaveSection(target);
    functions.readReferenceMonitorSection(target);
    // This and the area sequence go through virtual methods, so that a derived class for the
    // legacy layout can put in its own reading.
    parseEncoderInput(target);
    general.readAuxiliarySection(target);
    general.readLaserOffModeSection(target);
    parseAreaSequence(target);
}

ISafetyProjectFile::Areas SafetyProjectFile05::readAreas()
{
    if (m_mode != ReadMode || !m_verified || !isOpen()) {
        emit onNotValidMode();
        return Areas();
    }
    // parseAreas() makes no test of mode or verification itself, so outside callers should come
    // through here. It draws on the current configuration, so readSettings() belongs before it.
    return parseAreas();
}

// Areas, area sequence and encoder input, which the legacy layout reads in its own way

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
    // A null model gives an empty list, which still goes through writeAreas().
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
    // The filter counts from 0: a filter of 0 and 2 keeps areas 1 and 3, plus the reference area
    // if it is enabled. An empty filter keeps every area.
    ProjectAreasSection(m_lines, m_areaTableModel).writeAreasSection(areas, m_areaFilter);
    return true;
}

ISafetyProjectFile::Areas SafetyProjectFile05::parseAreas()
{
    return ProjectAreasSection(m_lines, m_areaTableModel).readAreasSection(settings());
}

void SafetyProjectFile05::parseAreaSequence(SafetySensorSettings *target)
{
    ProjectFunctionSections(m_lines, settings()).readAreaSequenceSection(target, &m_passedBy);
}

void SafetyProjectFile05::parseEncoderInput(SafetySensorSettings *target)
{
    ProjectEncoderSection(m_lines, settings()).readEncoderInputSection(target, &m_passedBy);
}
