// SafetyMeasureFile05: the project section through the project-file objects, the header, the
// records and the background record count.
#include "safetymeasurefile05.h"

#include "files/linescrambler.h"
#include "files/old_safetyprojectfile05.h"
#include "files/projectfilesuffixes.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThreadPool>

using SafetyData::SafetyOperatingStatus;

namespace {

const char *const MeasureFileTagKeys[] = { "appVersion",
                                           "model",
                                           "modelName",
                                           "serialNumber",
                                           "startStep",
                                           "endStep",
                                           "frontStep",
                                           "minDistance",
                                           "maxDistance",
                                           "totalSteps",
                                           "scanMsec",
                                           "captureMode",
                                           "motorSpeed",
                                           "grouping",
                                           "timestamp",
                                           "logtime",
                                           "scan",
                                           "operationMode",
                                           "areaNumber",
                                           "errorStatus",
                                           "lastErrorNumber",
                                           "lockoutStatus",
                                           "encoderSpeed",
                                           "encoderAngleVelocity",
                                           "patternNumber",
                                           "standbyStatus",
                                           "laserOff",
                                           "ossd1_1Status",
                                           "ossd1_2Status",
                                           "ossd2_1Status",
                                           "ossd2_2Status",
                                           "warning2_1Status",
                                           "warning2_2Status",
                                           "detectionStep",
                                           "endScanTag" };
constexpr int MeasureFileOssdTags = 8;
constexpr int MeasureFileWarningTags = 7;

} // namespace

SafetyMeasureFile05::SafetyMeasureFile05(int mode, QObject *parent, const FirmwareProfile &profile)
    : ISafetyMeasureFile(parent), m_mode(mode), m_lineKey(lineScramblerKey())
{
    auto current = QSharedPointer<SafetyProjectFile05>::create(mode, nullptr, profile);
    m_projectFiles.insert(dsxSuffix().toUpper(), current);
    m_projectFiles.insert(dslxSuffix().toUpper(),
                          QSharedPointer<old_SafetyProjectFile05>::create(mode, nullptr, profile));
    m_projectFile = current;

    for (const char *key : MeasureFileTagKeys)
        m_tags.insert(QLatin1String(key), QLatin1Char('[') + QLatin1String(key) + QLatin1Char(']'));
    for (int k = 1; k <= MeasureFileOssdTags; ++k) {
        for (const QString &key :
             { QStringLiteral("ossd%1Status"), QStringLiteral("mutingStateOssd%1"),
               QStringLiteral("resetRequest%1") }) {
            const QString name = key.arg(k);
            m_tags.insert(name, QLatin1Char('[') + name + QLatin1Char(']'));
        }
    }
    for (int k = 1; k <= MeasureFileWarningTags; ++k) {
        const QString name = QStringLiteral("warning%1Status").arg(k);
        m_tags.insert(name, QLatin1Char('[') + name + QLatin1Char(']'));
    }
    m_tags.insert(QStringLiteral("version"), QStringLiteral("[versionType]"));
    m_tags.insert(QStringLiteral("versionName"), QStringLiteral("[versionTypeName]"));
    m_tags.insert(QStringLiteral("detectArea"), QStringLiteral("[detectAreaOnly]"));
    m_tags.insert(QStringLiteral("contaminationStatus"), QStringLiteral("[ContaminationStatus]"));
}

SafetyMeasureFile05::~SafetyMeasureFile05()
{
    // The count job reads through this object: it must have ended before the object goes.
    abortCount();
    waitForCount();
    for (const auto &file : qAsConst(m_projectFiles))
        file->close();
}

void SafetyMeasureFile05::setOutputCounts(int protection, int warning)
{
    m_protectionCount = qBound(0, protection, MeasureFileOssdTags);
    m_warningCount = qBound(0, warning, MeasureFileWarningTags);
}

void SafetyMeasureFile05::setModelTags(const QVector<ModelTag> &tags)
{
    m_modelTags = tags;
    for (const ModelTag &tag : tags)
        m_tags.insert(tag.key, QLatin1Char('[') + tag.key + QLatin1Char(']'));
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
    if (isOpen()) {
        m_scrambled = scrambled;
        return true;
    }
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
    m_device = m_projectFile->openDevice(fileName, scrambled);
    m_scrambled = scrambled;
    return m_device;
}

bool SafetyMeasureFile05::isOpen() const
{
    return m_device && m_device->isOpen();
}

bool SafetyMeasureFile05::close()
{
    abortCount();
    waitForCount();
    const bool closed = m_projectFile->close();
    m_device = nullptr;
    return closed;
}

// Lines

qint64 SafetyMeasureFile05::readRawLine(QIODevice *device, QByteArray *line, qint64 keep)
{
    line->clear();
    if (!device || device->atEnd())
        return -1;
    // Read in small pieces: a line costs memory as long as it is, up to `keep`, however long
    // the line turns out to be.
    char piece[16 * 1024];
    qint64 length = 0;
    bool ended = false;
    while (!ended) {
        const qint64 count = device->readLine(piece, qint64(sizeof piece));
        if (count <= 0)
            break;
        ended = piece[count - 1] == '\n';
        const qint64 content = ended ? count - 1 : count;
        if (length < keep)
            line->append(piece, int(qMin(content, keep - length)));
        length += content;
    }
    // The CR of a CR LF line end; a line cut at `keep` has not reached its end.
    if (length <= keep && line->endsWith('\r')) {
        line->chop(1);
        --length;
    }
    return length;
}

QString SafetyMeasureFile05::readTextLine(bool *failed)
{
    QByteArray line;
    const qint64 length = readRawLine(m_device, &line, MaxLineLength + 1);
    if (length > MaxLineLength) {
        // No line of a log is this long: the device stands after it, and what is read next
        // starts at the next record.
        skipToNextRecord();
        if (failed)
            *failed = true;
        return QString();
    }
    if (m_scrambled && !line.isEmpty())
        line = unscrambleLine(m_lineKey, line);
    return QString::fromLatin1(line);
}

bool SafetyMeasureFile05::startsRecord(const QByteArray &lineStart) const
{
    const QByteArray tag = tagText(QStringLiteral("timestamp")).toLatin1();
    const QByteArray start = m_scrambled ? unscrambleLine(m_lineKey, lineStart) : lineStart;
    return start.startsWith(tag);
}

int SafetyMeasureFile05::recordStartLength() const
{
    // A scrambled line is two digits a byte.
    const int tagLength = tagText(QStringLiteral("timestamp")).size();
    return m_scrambled ? 2 * tagLength : tagLength;
}

void SafetyMeasureFile05::skipToNextRecord()
{
    if (!m_device)
        return;
    const int keep = recordStartLength();
    QByteArray start;
    for (;;) {
        const qint64 position = m_device->pos();
        if (readRawLine(m_device, &start, keep) < 0)
            return;
        if (startsRecord(start)) {
            m_device->seek(position);
            return;
        }
    }
}

QString SafetyMeasureFile05::readValue(bool *failed)
{
    return readTextLine(failed);
}

bool SafetyMeasureFile05::writeLines(const QStringList &lines)
{
    if (!m_device || !m_device->isOpen())
        return false;
    for (const QString &text : lines) {
        QByteArray line = text.toLatin1();
        if (m_scrambled && !line.isEmpty())
            line = scrambleLine(m_lineKey, line);
        line += "\r\n";
        if (m_device->write(line) != line.size())
            return false;
    }
    return true;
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
    if (!m_device || !m_device->seek(0))
        return;
    // One pass over the file: the first line equal to a tag (trimmed, without regard to case)
    // is that tag's, the line after it its value, which may itself be another tag's line.
    QHash<QString, QString> wanted;
    for (const QString &key : keys)
        wanted.insert(tagText(key).toLower(), key);
    QStringList pending;
    QByteArray raw;
    while (!wanted.isEmpty() || !pending.isEmpty()) {
        const qint64 length = readRawLine(m_device, &raw, MaxLineLength + 1);
        if (length < 0)
            break;
        const bool tooLong = length > MaxLineLength;
        if (m_scrambled && !tooLong && !raw.isEmpty())
            raw = unscrambleLine(m_lineKey, raw);
        const QString line = tooLong ? QString() : QString::fromLatin1(raw);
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
    return text.isEmpty() ? current : numberValue(text);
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
        m_recordEndTag = QStringLiteral("endScanTag");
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
    if (m_device)
        m_device->seek(0);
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
        tagText(QStringLiteral("detectArea")),   boolText(header.detectArea),
    };
    if (!writeLines(lines))
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementInfo"), FileErrorResponse::WriteError));
}
