#include "safetymeasurefile05.h"

#include "files/linescrambler.h"
#include "files/old_safetyprojectfile05.h"
#include "files/projectfilesuffixes.h"

#include <QFileInfo>
#include <QMutexLocker>

SafetyMeasureFile05::SafetyMeasureFile05(int mode, QObject *parent, const FirmwareProfile &profile)
    : ISafetyMeasureFile(parent),
      m_mode(mode),
      m_lines(lineScramblerKey(), QStringLiteral("[timestamp]")),
      m_format(&m_lines),
      m_index(&m_lines)
{
    auto current = QSharedPointer<SafetyProjectFile05>::create(mode, nullptr, profile);
    m_projectFiles.insert(dsxSuffix().toUpper(), current);
    m_projectFiles.insert(dslxSuffix().toUpper(),
                          QSharedPointer<old_SafetyProjectFile05>::create(mode, nullptr, profile));
    m_projectFile = current;
    // The count reports from its job's thread, as the log's own signals.
    connect(&m_index, &MeasureRecordIndex::progressChanged, this, &ISafetyMeasureFile::initProgress,
            Qt::DirectConnection);
    connect(&m_index, &MeasureRecordIndex::countReady, this,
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

SafetyData::SafetySensorSettings *SafetyMeasureFile05::readSettings()
{
    return m_projectFile->readSettings();
}

ISafetyProjectFile::Areas SafetyMeasureFile05::readAreas()
{
    return m_projectFile->readAreas();
}

ISafetyProjectFile::Areas SafetyMeasureFile05::parseAreas()
{
    return m_projectFile->parseAreas();
}

void SafetyMeasureFile05::parseAreaSequence(SafetyData::SafetySensorSettings *settings)
{
    m_projectFile->parseAreaSequence(settings);
}

void SafetyMeasureFile05::parseEncoderInput(SafetyData::SafetySensorSettings *settings)
{
    m_projectFile->parseEncoderInput(settings);
}

void SafetyMeasureFile05::setAreaModel(AreaTableModel *model)
{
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
    abortCount();
    waitForCount();
    const bool closed = m_projectFile->close();
    m_lines.setDevice(nullptr, m_lines.isScrambled());
    return closed;
}

// Header

bool SafetyMeasureFile05::isOldApplicationVersion(const QString &appVersion)
{
    const QString version = appVersion.section(QLatin1Char(':'), 0, 0);
    if (!version.contains(QLatin1Char('_')))
        return false;
    const QString major = version.section(QLatin1Char('_'), 1, 1).section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    const int number = major.toInt(&ok);
    return ok && number <= 3;
}

void SafetyMeasureFile05::scanHeaderTags(const QStringList &keys)
{
    m_headerValues.clear();
    QIODevice *device = m_lines.device();
    if (!device || !device->seek(0))
        return;
    // One pass over the file: the first line equal to a tag (trimmed, without regard to case)
    // is that tag's, the line after it its value, which may itself be another tag's line.
    QHash<QString, QString> wanted;
    for (const QString &key : keys)
        wanted.insert(tagText(key).toLower(), key);
    QStringList pending;
    QByteArray raw;
    while (!wanted.isEmpty() || !pending.isEmpty()) {
        const qint64 length = MeasureLines::readRawLine(device, &raw, MaxLineLength + 1);
        if (length < 0)
            break;
        const bool tooLong = length > MaxLineLength;
        const QString line = tooLong ? QString() : m_lines.decoded(raw);
        for (const QString &key : qAsConst(pending))
            m_headerValues.insert(
                key, tooLong ? HeaderValue { QString(), true } : HeaderValue { line, false });
        pending.clear();
        if (tooLong)
            continue;
        const QString key = wanted.take(line.trimmed().toLower());
        if (!key.isEmpty())
            pending.append(key);
    }
    // A tag on the last line has an empty value, as a read at the end of the file gives.
    for (const QString &key : qAsConst(pending))
        m_headerValues.insert(key, HeaderValue { QString(), false });
}

bool SafetyMeasureFile05::fileHoldsTag(const QString &key) const
{
    return m_headerValues.contains(key);
}

QString SafetyMeasureFile05::headerText(const QString &key, bool required, bool *ok,
                                        QString *lastValue)
{
    const auto found = m_headerValues.constFind(key);
    if (found == m_headerValues.constEnd()) {
        if (required) {
            *ok = false;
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

int SafetyMeasureFile05::headerNumber(const QString &key, bool required, bool *ok,
                                      QString *lastValue, int current)
{
    const QString text = headerText(key, required, ok, lastValue);
    return text.isEmpty() ? current : MeasureLines::numberValue(text);
}

bool SafetyMeasureFile05::readHeader()
{
    static const QStringList headerKeys = {
        QStringLiteral("appVersion"),   QStringLiteral("model"),
        QStringLiteral("modelName"),    QStringLiteral("endScanTag"),
        QStringLiteral("serialNumber"), QStringLiteral("startStep"),
        QStringLiteral("endStep"),      QStringLiteral("frontStep"),
        QStringLiteral("minDistance"),  QStringLiteral("maxDistance"),
        QStringLiteral("totalSteps"),   QStringLiteral("scanMsec"),
        QStringLiteral("captureMode"),  QStringLiteral("motorSpeed"),
        QStringLiteral("grouping"),     QStringLiteral("version"),
        QStringLiteral("versionName"),  QStringLiteral("detectArea"),
    };
    scanHeaderTags(headerKeys);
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
    if (fileHoldsTag(QStringLiteral("endScanTag")))
        m_format.setRecordEndTag(QStringLiteral("endScanTag"));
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
    if (!detect.isEmpty())
        h.detectArea = detect.trimmed().toInt() == 1;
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

bool SafetyMeasureFile05::parseRecord()
{
    QMutexLocker locker(&m_mutex);
    m_currentRecord = MeasurementRecord();
    Status status;
    const bool complete = m_format.readRecord(&m_currentRecord, &status);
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
    status->setMonitorErrorNumber(m_writtenByOldApplication ? status->lastErrorNumber()
                                                            : status->lastErrorNumber() + 64);
}

// Counting and positioning

void SafetyMeasureFile05::startCount()
{
    m_index.start();
}

void SafetyMeasureFile05::abortCount()
{
    m_index.abort();
}

void SafetyMeasureFile05::waitForCount()
{
    m_index.wait();
}

void SafetyMeasureFile05::seek(qint64 index)
{
    QMutexLocker locker(&m_mutex);
    QIODevice *device = m_lines.device();
    if (!device)
        return;
    if (index >= 0 && index < m_index.count()) {
        m_currentIndex = index;
        device->reset();
        device->seek(m_index.position(int(index)));
        emit onStartPositionChanged(index);
    } else {
        emit onStartPositionChanged(-1);
    }
}
