/*
 * Reads and writes a scan log on one device: the project section goes through the project file
 * chosen by the name's suffix, the header and the records through the lines that share its device.
 * openDevice() picks that project file and drops what was known of the last log. Reading the
 * header or the project first makes sure the scan pass has run, and recordCount(), seek() and
 * problem() go by its result. Call header() before nextRecord(): it sets the end tag and the
 * application age that record reading depends on.
 */
#include "safetymeasurefile05.h"

#include "files/linescrambler.h"
#include "files/old_safetyprojectfile05.h"
#include "files/projectfilelines.h"
#include "files/projectfilesuffixes.h"
#include "platform/inputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutexLocker>

// m_format and m_scan are given a pointer to m_lines, so m_lines must stay declared before them in
// the class.
SafetyMeasureFile05::SafetyMeasureFile05(int mode, QObject *parent, const FirmwareProfile &profile)
    : ISafetyMeasureFile(parent),
      m_mode(mode),
      m_lines(lineScramblerKey(), QStringLiteral("[timestamp]")),
      m_format(&m_lines),
      m_scan(&m_lines)
{
    // One project file per suffix, keyed in upper case as open() looks them up. The current layout
    // is preset as m_projectFile, so the pointer is usable before a file is opened.
    auto current = QSharedPointer<SafetyProjectFile05>::create(mode, nullptr, profile);
    m_projectFiles.insert(dsxSuffix().toUpper(), current);
    m_projectFiles.insert(dslxSuffix().toUpper(),
                          QSharedPointer<old_SafetyProjectFile05>::create(mode, nullptr, profile));
    m_projectFile = current;
    QHash<QString, QString> headerTags;
    for (const QString &key : headerKeys())
        headerTags.insert(key, tagText(key));
    m_scan.setTags(headerTags, tagText(QStringLiteral("endScanTag")));
    // The count reports from its job's thread, as the log's own signals.
    connect(&m_scan, &MeasureLogScan::progressChanged, this, &ISafetyMeasureFile::initProgress,
            Qt::DirectConnection);
    connect(&m_scan, &MeasureLogScan::countReady, this,
            &ISafetyMeasureFile::onTotalRecordsCountReady, Qt::DirectConnection);
}

SafetyMeasureFile05::~SafetyMeasureFile05()
{
    // The count job reads through this object: it must have ended before the object goes.
    abortCount();
    waitForCount();
    for (const auto &file : qAsConst(m_projectFiles))
        file->close();
}

// The project section

void SafetyMeasureFile05::writeSettings(SafetyData::SafetySensorSettings *settings)
{
    // Only the project file whose device is open writes, so the section takes the layout of the
    // suffix the log was opened with.
    for (const auto &file : qAsConst(m_projectFiles)) {
        if (file->isOpen())
            file->writeSettings(settings);
    }
}

void SafetyMeasureFile05::writeAreas(const Areas &areas)
{
    for (const auto &file : qAsConst(m_projectFiles)) {
        if (file->isOpen())
            file->writeAreas(areas);
    }
}

void SafetyMeasureFile05::writeAreas(AreaTableModel *model, bool remote)
{
    for (const auto &file : qAsConst(m_projectFiles)) {
        if (file->isOpen())
            file->writeAreas(model, remote);
    }
}

// Callable before each project read: it acts once per opened log, in read mode only, and
// openDevice() clears m_projectHeld for the next one.
void SafetyMeasureFile05::holdScannedProject()
{
    if (m_mode != ReadMode || !isOpen() || m_projectHeld)
        return;
    m_scan.ensure();
    m_projectFile->holdProjectText(m_scan.projectText());
    m_projectHeld = true;
}

SafetyData::SafetySensorSettings *SafetyMeasureFile05::readSettings()
{
    holdScannedProject();
    return m_projectFile->readSettings();
}

ISafetyProjectFile::Areas SafetyMeasureFile05::readAreas()
{
    holdScannedProject();
    return m_projectFile->readAreas();
}

ISafetyProjectFile::Areas SafetyMeasureFile05::parseAreas()
{
    holdScannedProject();
    return m_projectFile->parseAreas();
}

void SafetyMeasureFile05::parseAreaSequence(SafetyData::SafetySensorSettings *settings)
{
    holdScannedProject();
    m_projectFile->parseAreaSequence(settings);
}

void SafetyMeasureFile05::parseEncoderInput(SafetyData::SafetySensorSettings *settings)
{
    holdScannedProject();
    m_projectFile->parseEncoderInput(settings);
}

void SafetyMeasureFile05::setAreaModel(AreaTableModel *model)
{
    // Set on both kinds, since the suffix that decides which is used may come later.
    for (const auto &file : qAsConst(m_projectFiles))
        file->setAreaTableModel(model);
}

void SafetyMeasureFile05::setDetectAreaOnly(bool detectAreaOnly)
{
    // The project reader keeps every area of a log; the flag only travels in the header.
    Q_UNUSED(detectAreaOnly)
}

void SafetyMeasureFile05::setAreaFilter(const QVector<int> &areaNumbers)
{
    for (const auto &file : qAsConst(m_projectFiles))
        file->setAreaFilter(areaNumbers);
}

// Opening and closing

bool SafetyMeasureFile05::open(const QString &fileName, bool scrambled)
{
    // An unknown suffix returns false without a signal; a file that cannot be opened also sends
    // FileNotReadable.
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (!m_projectFiles.contains(suffix))
        return false;
    openDevice(fileName, scrambled);
    m_currentIndex = 0;
    if (isOpen())
        return true;
    emit onErrorDetected(FileErrorResponse(QString(), FileErrorResponse::FileNotReadable));
    return false;
}

QIODevice *SafetyMeasureFile05::openDevice(const QString &fileName, bool scrambled)
{
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (!m_projectFiles.contains(suffix))
        return nullptr;
    m_projectFile = m_projectFiles.value(suffix);
    m_projectFile->setMode(m_mode);
    // The scan result and the held project belong to the previous log. Kept, they would give the
    // new file the old header, offsets and areas.
    m_scan.reset();
    m_projectHeld = false;
    m_fileName = fileName;
    QIODevice *device = m_projectFile->openDevice(fileName, scrambled);
    m_lines.setDevice(device, scrambled);
    return device;
}

bool SafetyMeasureFile05::isOpen() const
{
    return m_lines.device() && m_lines.device()->isOpen();
}

bool SafetyMeasureFile05::close()
{
    // abortCount() only asks the job to stop. The device may close once waitForCount() has
    // returned, as the job reads from it until then.
    abortCount();
    waitForCount();
    const bool closed = m_projectFile->close();
    m_lines.setDevice(nullptr, m_lines.isScrambled());
    return closed;
}

// Header

bool SafetyMeasureFile05::isOldApplicationVersion(const QString &appVersion)
{
    // "Ver_3.9.1:Rev_100" is cut to "Ver_3.9.1", then "3.9.1", then "3", which gives true;
    // "Ver_4.0" gives false. The colon part goes first, so that an underscore in it does not
    // count. Text without a number there is not taken as old.
    const QString version = appVersion.section(QLatin1Char(':'), 0, 0);
    if (!version.contains(QLatin1Char('_')))
        return false;
    const QString major = version.section(QLatin1Char('_'), 1, 1).section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    const int number = major.toInt(&ok);
    return ok && number <= 3;
}

// Looks a value up in the pass's result. A missing tag clears *ok only if required, a value that
// was too long clears it in either case. *lastValue holds the last value found by the calls
// before, to show in the error how far reading got.
QString SafetyMeasureFile05::headerText(const QString &key, bool required, bool *ok,
                                        QString *lastValue)
{
    const QHash<QString, MeasureLogScan::HeaderValue> &values = m_scan.headerValues();
    const auto found = values.constFind(key);
    if (found == values.constEnd()) {
        if (required) {
            *ok = false;
            // If the model tag is missing after the version "Ver_4.0", the text is the model tag,
            // a colon and Ver_4.0. A later failure overwrites it.
            m_errorText = tagText(key) + QLatin1Char(':') + *lastValue;
        }
        return QString();
    }
    if (found->tooLong) {
        *ok = false;
        m_errorText = tagText(key) + QLatin1Char(':');
        return QString();
    }
    *lastValue = found->text;
    return found->text;
}

// An empty or missing value gives back current, so an absent tag does not set a header field to 0.
int SafetyMeasureFile05::headerNumber(const QString &key, bool required, bool *ok,
                                      QString *lastValue, int current)
{
    const QString text = headerText(key, required, ok, lastValue);
    return text.isEmpty() ? current : MeasureLines::numberValue(text);
}

// A key that readHeader() asks for must be in this list: the constructor builds the pass's tags
// from it, and a key left out would count as missing.
const QStringList &SafetyMeasureFile05::headerKeys()
{
    static const QStringList keys = {
        QStringLiteral("appVersion"),  QStringLiteral("model"),
        QStringLiteral("modelName"),   QStringLiteral("serialNumber"),
        QStringLiteral("startStep"),   QStringLiteral("endStep"),
        QStringLiteral("frontStep"),   QStringLiteral("minDistance"),
        QStringLiteral("maxDistance"), QStringLiteral("totalSteps"),
        QStringLiteral("scanMsec"),    QStringLiteral("captureMode"),
        QStringLiteral("motorSpeed"),  QStringLiteral("grouping"),
        QStringLiteral("version"),     QStringLiteral("versionName"),
        QStringLiteral("detectArea"),
    };
    return keys;
}

// Takes all values it can find: a failed one clears ok but does not stop the others, and its field
// keeps the value m_header had before.
bool SafetyMeasureFile05::readHeader()
{
    m_scan.ensure();
    bool ok = true;
    QString last;
    MeasurementFileHeader &h = m_header;
    const QString appVersion = headerText(QStringLiteral("appVersion"), true, &ok, &last);
    if (!appVersion.isEmpty())
        h.appVersion = appVersion;
    h.model = headerNumber(QStringLiteral("model"), true, &ok, &last, h.model);
    const QString modelName = headerText(QStringLiteral("modelName"), true, &ok, &last);
    if (!modelName.isEmpty())
        h.modelName = modelName;
    // Without the tag in the file, the end tag m_format already has stays in force.
    if (m_scan.holdsEndTag())
        m_format.setRecordEndTag(QStringLiteral("endScanTag"));
    // Needed before the first record, as fillMonitorErrorNumber() goes by it.
    m_writtenByOldApplication = isOldApplicationVersion(h.appVersion);
    const QString serial = headerText(QStringLiteral("serialNumber"), true, &ok, &last);
    if (!serial.isEmpty())
        h.serialNumber = serial;
    struct NumberField
    {
        const char *key;
        int MeasurementFileHeader::*field;
    };
    static const NumberField geometry[] = {
        { "startStep", &MeasurementFileHeader::startStep },
        { "endStep", &MeasurementFileHeader::endStep },
        { "frontStep", &MeasurementFileHeader::frontStep },
        { "minDistance", &MeasurementFileHeader::minDistance },
        { "maxDistance", &MeasurementFileHeader::maxDistance },
        { "totalSteps", &MeasurementFileHeader::totalSteps },
        { "scanMsec", &MeasurementFileHeader::scanMsec },
    };
    for (const NumberField &field : geometry)
        h.*field.field = headerNumber(QLatin1String(field.key), true, &ok, &last, h.*field.field);
    const QString capture = headerText(QStringLiteral("captureMode"), true, &ok, &last);
    if (!capture.isEmpty())
        h.captureMode = capture;
    h.motorSpeed = headerNumber(QStringLiteral("motorSpeed"), true, &ok, &last, h.motorSpeed);
    h.grouping = headerNumber(QStringLiteral("grouping"), false, &ok, &last, h.grouping);
    h.version = headerNumber(QStringLiteral("version"), false, &ok, &last, h.version);
    const QString versionName = headerText(QStringLiteral("versionName"), false, &ok, &last);
    if (!versionName.isEmpty())
        h.versionName = versionName;
    const QString detect = headerText(QStringLiteral("detectArea"), false, &ok, &last);
    // Only 1 means true; 0, 2 or text give false.
    if (!detect.isEmpty())
        h.detectArea = detect.trimmed().toInt() == 1;
    // Puts the device back at the start, wherever the pass has left it.
    if (m_lines.device())
        m_lines.device()->seek(0);
    return ok;
}

MeasurementFileHeader SafetyMeasureFile05::header()
{
    if (m_mode != ReadMode) {
        emit onNotValidMode();
        return MeasurementFileHeader();
    }
    // The error is only reported: the header is returned with the values that were found.
    if (!readHeader())
        emit onErrorDetected(FileErrorResponse(m_errorText, FileErrorResponse::ReadError));
    return m_header;
}

void SafetyMeasureFile05::writeHeader(const MeasurementFileHeader &header)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    m_header = header;
    const auto number = [](int value) { return QString::number(value); };
    // Each tag line is followed by its value line, in the order of headerKeys(). All go out in one
    // call, so one result covers the header.
    const QStringList lines = {
        tagText(QStringLiteral("appVersion")),   header.appVersion,
        tagText(QStringLiteral("model")),        number(header.model),
        tagText(QStringLiteral("modelName")),    header.modelName,
        tagText(QStringLiteral("serialNumber")), header.serialNumber,
        tagText(QStringLiteral("startStep")),    number(header.startStep),
        tagText(QStringLiteral("endStep")),      number(header.endStep),
        tagText(QStringLiteral("frontStep")),    number(header.frontStep),
        tagText(QStringLiteral("minDistance")),  number(header.minDistance),
        tagText(QStringLiteral("maxDistance")),  number(header.maxDistance),
        tagText(QStringLiteral("totalSteps")),   number(header.totalSteps),
        tagText(QStringLiteral("scanMsec")),     number(header.scanMsec),
        tagText(QStringLiteral("captureMode")),  header.captureMode,
        tagText(QStringLiteral("motorSpeed")),   number(header.motorSpeed),
        tagText(QStringLiteral("grouping")),     number(header.grouping),
        tagText(QStringLiteral("version")),      number(header.version),
        tagText(QStringLiteral("versionName")),  header.versionName,
        tagText(QStringLiteral("detectArea")),   MeasureLines::flagText(header.detectArea),
    };
    if (!m_lines.writeLines(lines))
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementInfo"), FileErrorResponse::WriteError));
}

// Records

void SafetyMeasureFile05::writeRecord(const MeasurementRecord &record)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    m_currentRecord = record;
    if (!m_lines.writeLines(m_format.recordLines(record)))
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementData"), FileErrorResponse::WriteError));
}

// Fills m_currentRecord from where the device stands. m_mutex keeps seek() from moving the device
// in the middle of a record.
bool SafetyMeasureFile05::parseRecord()
{
    QMutexLocker locker(&m_mutex);
    m_currentRecord = MeasurementRecord();
    Status status;
    const bool complete = m_format.readRecord(&m_currentRecord, &status);
    // These derive from values just read, so they come after readRecord() and before the status is
    // copied into the record. They also run for an incomplete record.
    fillMonitorLamps(&status);
    fillMonitorAreaNumber(&status);
    fillMonitorPatternNumber(&status);
    fillMonitorErrorNumber(&status);
    m_currentRecord.status = status;
    return complete;
}

MeasurementRecord SafetyMeasureFile05::nextRecord()
{
    if (m_mode != ReadMode) {
        emit onNotValidMode();
        return MeasurementRecord();
    }
    if (!parseRecord())
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementData"), FileErrorResponse::ReadError));
    return m_currentRecord;
}

// Monitor values

QList<int> SafetyMeasureFile05::lampValues(const QList<bool> &states, int onValue)
{
    QList<int> items;
    // With onValue 1 the states on, off give 1, 0; with onValue 0 they give 0, 1.
    for (bool on : states)
        items.append(on ? onValue : 1 - onValue);
    return items;
}

void SafetyMeasureFile05::fillMonitorLamps(Status *status) const
{
    status->setMonitorProtectionLamp(lampValues(status->ossdStatus(), 1));
    status->setMonitorWarningLamp(lampValues(status->warningStatus(), 1));
}

void SafetyMeasureFile05::fillMonitorAreaNumber(Status *status) const
{
    status->setMonitorAreaNumber(status->areaNumber() + 1);
}

void SafetyMeasureFile05::fillMonitorPatternNumber(Status *status) const
{
    status->setMonitorEncoderPatternNumber(status->patternNumber());
}

void SafetyMeasureFile05::fillMonitorErrorNumber(Status *status) const
{
    // An error number 3 stays 3 in a log of an old application and becomes 67 in others.
    // readHeader() sets the flag; before it, a log counts as new.
    status->setMonitorErrorNumber(m_writtenByOldApplication ? status->lastErrorNumber()
                                                            : status->lastErrorNumber() + 64);
}

// Counting and positioning

void SafetyMeasureFile05::startCount()
{
    m_scan.start();
}

void SafetyMeasureFile05::abortCount()
{
    m_scan.abort();
}

void SafetyMeasureFile05::waitForCount()
{
    m_scan.wait();
}

qint64 SafetyMeasureFile05::recordCount() const
{
    // -1 stands for no usable count, which callers must tell from 0, a log without records.
    return m_scan.outcome() == MeasureLogScan::Scanned ? m_scan.count() : -1;
}

QString SafetyMeasureFile05::problem() const
{
    const QString file = QDir::toNativeSeparators(m_fileName);
    switch (m_scan.outcome()) {
    case MeasureLogScan::TooManyRecords:
        return tr("%1 was not opened: it holds more than %2 scans, more than any scan log holds.")
            .arg(file, QLocale().toString(MeasureLogScan::MaxRecords));
    case MeasureLogScan::ProjectTooLarge:
        return tr("%1 was not opened: the sensor settings and areas at its start take more than "
                  "%2, more than any scan log holds, so the file is damaged.")
            .arg(file, InputFile::sizeText(largestFileOfSuffix(kzxSuffix())));
    case MeasureLogScan::LongProjectLine:
        return InputFile::overlongLineText(m_fileName, ProjectFileLines::LargestLine);
    default:
        return m_projectFile->problem();
    }
}

bool SafetyMeasureFile05::lastRecordComplete()
{
    // Nothing to check without a count or records, which is reported as complete.
    const qint64 count = recordCount();
    if (count <= 0)
        return true;
    // seek() releases m_mutex before parseRecord() locks it. Afterwards the device stands behind
    // the last record and m_currentRecord holds it, so seek again before reading on.
    seek(count - 1);
    return parseRecord();
}

void SafetyMeasureFile05::seek(qint64 index)
{
    QMutexLocker locker(&m_mutex);
    QIODevice *device = m_lines.device();
    if (!device)
        return;
    // An index out of range leaves device and index as they are and is answered with -1. The
    // signal goes out with m_mutex held, so a directly connected receiver must not call seek() or
    // nextRecord().
    if (index >= 0 && index < m_scan.count()) {
        m_currentIndex = index;
        device->reset();
        device->seek(m_scan.position(int(index)));
        emit onStartPositionChanged(index);
    } else {
        emit onStartPositionChanged(-1);
    }
}
