// SafetyMeasureFile05: writing and reading records, the model tags, the derived monitor
// values, the background count and positioning.
#include "safetymeasurefile05.h"

#include "files/linescrambler.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThreadPool>

using SafetyData::SafetyOperatingStatus;

namespace {

// Sizes of the arrays in RecordOutputs. m_protectionCount and m_warningCount must not exceed them,
// as a tag index found below those counts is used as an array index.
constexpr int RecordOutputTags = 8;
constexpr int RecordWarningTags = 7;

// The index k-1 of the first tag "<prefix>k<suffix>" with k from 1 to count that starts the
// line; -1 when none does.
int numberedTagIndex(const QString &line, const QString &prefix, const QString &suffix, int count)
{
    // The suffix is part of the comparison, so "[ossd1" does not also take "[ossd12Status]".
    // "[warning3Status]" gives 2 with a count of 4 and -1 with a count of 2.
    for (int k = 1; k <= count; ++k) {
        if (line.startsWith(prefix + QString::number(k) + suffix))
            return k - 1;
    }
    return -1;
}

} // namespace

// Gathers the output states while a record is read: each comes on its own line, but the status
// takes whole lists. An output whose tag is missing stays off, and finishRecord() cuts the arrays
// to the model's counts.
struct SafetyMeasureFile05::RecordOutputs
{
    QVector<bool> ossd = QVector<bool>(RecordOutputTags, false);
    QVector<bool> warning = QVector<bool>(RecordWarningTags, false);
    QVector<bool> muting = QVector<bool>(RecordOutputTags, false);
    QVector<bool> reset = QVector<bool>(RecordOutputTags, false);
};

// Model tag rows

SafetyMeasureFile05::ModelTag
SafetyMeasureFile05::boolListTag(const QString &key, int count, QList<bool> (Status::*get)() const,
                                 void (Status::*set)(const QList<bool> &))
{
    ModelTag tag;
    tag.key = key;
    tag.kind = ModelTag::BoolList;
    // The writer puts out this many lines and the reader takes as many. Changing it shifts what is
    // read after the tag in logs already written.
    tag.count = count;
    tag.boolList = get;
    tag.setBoolList = set;
    return tag;
}

SafetyMeasureFile05::ModelTag
SafetyMeasureFile05::intListTag(const QString &key, int count, QList<int> (Status::*get)() const,
                                void (Status::*set)(const QList<int> &))
{
    ModelTag tag;
    tag.key = key;
    tag.kind = ModelTag::IntList;
    tag.count = count;
    tag.intList = get;
    tag.setIntList = set;
    return tag;
}

// A row for values with a getter and setter each instead of a list. Both vectors need the same
// length and order: count comes from get, and the reader hands value i to setter i.
SafetyMeasureFile05::ModelTag
SafetyMeasureFile05::intValuesTag(const QString &key, QVector<int (Status::*)() const> get,
                                  QVector<void (Status::*)(int)> set)
{
    ModelTag tag;
    tag.key = key;
    tag.kind = ModelTag::IntValues;
    tag.count = get.size();
    tag.ints = get;
    tag.setInts = set;
    return tag;
}

// Four lines under one tag, encoder 1 first. The order of the getters is the file's order, so
// getters and setters must be changed together.
SafetyMeasureFile05::ModelTag SafetyMeasureFile05::encoderDirectionTag()
{
    using S = Status;
    return intValuesTag(
        QStringLiteral("EncoderDirectionHardwareInput"),
        { &S::encoder1DirectionHardwareInput, &S::encoder2DirectionHardwareInput,
          &S::encoder3DirectionHardwareInput, &S::encoder4DirectionHardwareInput },
        { &S::setEncoder1DirectionHardwareInput, &S::setEncoder2DirectionHardwareInput,
          &S::setEncoder3DirectionHardwareInput, &S::setEncoder4DirectionHardwareInput });
}

SafetyMeasureFile05::ModelTag SafetyMeasureFile05::encoderPulseCountTag()
{
    using S = Status;
    return intValuesTag(
        QStringLiteral("EncoderPulsecountHardwareInput"),
        { &S::encoder1PulseCountHardwareInput, &S::encoder2PulseCountHardwareInput,
          &S::encoder3PulseCountHardwareInput, &S::encoder4PulseCountHardwareInput },
        { &S::setEncoder1PulseCountHardwareInput, &S::setEncoder2PulseCountHardwareInput,
          &S::setEncoder3PulseCountHardwareInput, &S::setEncoder4PulseCountHardwareInput });
}

SafetyMeasureFile05::ModelTag SafetyMeasureFile05::boolValueTag(const QString &key,
                                                                bool (Status::*get)() const,
                                                                void (Status::*set)(bool))
{
    ModelTag tag;
    tag.key = key;
    tag.kind = ModelTag::BoolValue;
    tag.count = 1;
    tag.boolValue = get;
    tag.setBoolValue = set;
    return tag;
}

// Writes the rows from m_currentRecord, not from an argument, so writeRecord() has to store the
// record before the call.
void SafetyMeasureFile05::writeModelTags(QStringList &lines) const
{
    for (const ModelTag &tag : m_modelTags) {
        lines.append(tagText(tag.key));
        switch (tag.kind) {
        case ModelTag::BoolList: {
            const QList<bool> items = (m_currentRecord.status.*tag.boolList)();
            // A list of true, false under a count of 4 is written as true, false, false, false;
            // items past count are left out.
            for (int i = 0; i < tag.count; ++i)
                lines.append(boolText(i < items.size() && items.at(i)));
            break;
        }
        case ModelTag::IntList: {
            const QList<int> items = (m_currentRecord.status.*tag.intList)();
            for (int i = 0; i < tag.count; ++i)
                lines.append(QString::number(i < items.size() ? items.at(i) : 0));
            break;
        }
        case ModelTag::IntValues:
            for (const auto get : tag.ints)
                lines.append(QString::number((m_currentRecord.status.*get)()));
            break;
        case ModelTag::BoolValue:
            lines.append(boolText((m_currentRecord.status.*tag.boolValue)()));
            break;
        }
    }
}

// Handles the line if it starts one of the model's tags, and takes that tag's value lines off the
// device. The first row that fits ends the search.
void SafetyMeasureFile05::parseModelTags(const QString &line, Status *status)
{
    for (const ModelTag &tag : qAsConst(m_modelTags)) {
        if (!line.startsWith(tagText(tag.key)))
            continue;
        // A fixed count of value lines, whatever they hold.
        QList<int> values;
        // Text that is no number gives 0 but still fills its place, so values holds exactly
        // tag.count items. The access by index further down relies on that.
        for (int i = 0; i < tag.count; ++i)
            values.append(numberValue(readValue(nullptr)));
        switch (tag.kind) {
        case ModelTag::BoolList: {
            QList<bool> items;
            for (int value : qAsConst(values))
                items.append(value == 1);
            (status->*tag.setBoolList)(items);
            break;
        }
        case ModelTag::IntList:
            (status->*tag.setIntList)(values);
            break;
        case ModelTag::IntValues:
            for (int i = 0; i < tag.setInts.size(); ++i)
                (status->*tag.setInts.at(i))(values.at(i));
            break;
        case ModelTag::BoolValue:
            (status->*tag.setBoolValue)(values.value(0) == 1);
            break;
        }
        return;
    }
}

// Writing a record

void SafetyMeasureFile05::statusLines(const Status &status, QStringList &lines) const
{
    const auto tag = [this](const char *key) { return tagText(QLatin1String(key)); };
    // Each value takes two lines, its tag and then its text, which is what parseRecordLine()
    // expects after a tag.
    lines << tag("operationMode") << QString::number(status.operationMode());
    lines << tag("areaNumber") << QString::number(status.areaNumber());
    lines << tag("errorStatus") << boolText(status.errorStatus());
    lines << tag("lastErrorNumber") << QString::number(status.lastErrorNumber());
    lines << tag("lockoutStatus") << boolText(status.lockoutStatus());
    lines << tag("encoderSpeed") << QString::number(status.encoderSpeed());
    lines << tag("encoderAngleVelocity") << QString::number(status.encoderAngularSpeed());
    lines << tag("patternNumber") << QString::number(status.patternNumber());
    lines << tag("laserOff") << boolText(status.laserOffStatus());
    lines << tag("contaminationStatus") << boolText(status.contaminationWarningStatus());
    // Tags exist for 8 OSSD and 7 warning outputs; no model reports more.
    const struct
    {
        QList<bool> items;
        const char *pattern;
        int limit;
    } outputs[] = {
        { status.ossdStatus(), "[ossd%1Status]", RecordOutputTags },
        { status.warningStatus(), "[warning%1Status]", RecordWarningTags },
        { status.mutingStatus(), "[mutingStateOssd%1]", RecordOutputTags },
        { status.resetRequest(), "[resetRequest%1]", RecordOutputTags },
    };
    for (const auto &output : outputs) {
        // Only outputs the status lists get a tag: 2 OSSD states give [ossd1Status] and
        // [ossd2Status], and the reader leaves the rest off.
        for (int i = 0; i < qMin(output.items.size(), output.limit); ++i)
            lines << QString::fromLatin1(output.pattern).arg(i + 1) << boolText(output.items.at(i));
    }
}

// The step lines have no tags of their own, so their number and order must match
// readDetectionSteps(): a start and an end per output, protection before warning. With 2
// protection and 1 warning outputs, 6 lines follow the tag.
void SafetyMeasureFile05::writeDetectionStepLines(QStringList &lines) const
{
    const Status &status = m_currentRecord.status;
    lines.append(tagText(QStringLiteral("detectionStep")));
    const QList<Status::StepPair> protection = status.protectionDetectionStepDetail();
    const QList<Status::StepPair> warning = status.warningDetectionStepDetail();
    const Status::StepPair none(Status::NoDetectionStep, Status::NoDetectionStep);
    for (int k = 0; k < m_protectionCount; ++k) {
        const Status::StepPair pair = protection.value(k, none);
        lines << QString::number(pair.first) << QString::number(pair.second);
    }
    for (int k = 0; k < m_warningCount; ++k) {
        const Status::StepPair pair = warning.value(k, none);
        lines << QString::number(pair.first) << QString::number(pair.second);
    }
}

// Builds the whole record as lines and writes them in one call. Only the first scan series is
// written; a record without one gets an empty scan value.
void SafetyMeasureFile05::writeRecord(const MeasurementRecord &record)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return;
    }
    // Stored first: writeDetectionStepLines() and writeModelTags() read it from here.
    m_currentRecord = record;
    QStringList lines;
    lines << tagText(QStringLiteral("timestamp")) << QString::number(record.timestamp);
    lines << tagText(QStringLiteral("logtime")) << record.logTime;
    const QVector<int> distances = record.distances.value(0);
    const QVector<int> seconds = record.secondValues.value(0);
    QStringList items;
    items.reserve(distances.size());
    // Distances 500, 620 with the one second value 80 become "500|80;620".
    for (int i = 0; i < distances.size(); ++i) {
        // A step without a second value is written as a distance only.
        items.append(i < seconds.size() ? QString::number(distances.at(i)) + QLatin1Char('|')
                             + QString::number(seconds.at(i))
                                        : QString::number(distances.at(i)));
    }
    lines << tagText(QStringLiteral("scan")) << items.join(QLatin1Char(';'));
    statusLines(record.status, lines);
    if (m_detectionStepsEnabled)
        writeDetectionStepLines(lines);
    if (!m_modelTags.isEmpty())
        writeModelTags(lines);
    lines << tagText(QStringLiteral("endScanTag"));
    if (!writeLines(lines))
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementData"), FileErrorResponse::WriteError));
}

// Reading a record

void SafetyMeasureFile05::readDetectionSteps(Status *status, bool *failed)
{
    const auto readPairs = [this, failed](int count) {
        QList<Status::StepPair> pairs;
        for (int k = 0; k < count; ++k) {
            // Start and end are read in separate statements because C++ does not fix the order in
            // which the arguments of a call are evaluated.
            const int start = numberValue(readValue(failed));
            const int end = numberValue(readValue(failed));
            pairs.append(Status::StepPair(start, end));
        }
        return pairs;
    };
    status->setProtectionDetectionStepDetail(readPairs(m_protectionCount));
    status->setWarningDetectionStepDetail(readPairs(m_warningCount));
}

// One non-empty line of a record. Returns false when the record ends failed.
bool SafetyMeasureFile05::parseRecordLine(const QString &line, Status *status,
                                          RecordOutputs *outputs, bool *valueRead, bool *failed)
{
    const auto starts
        = [this, &line](const char *key) { return line.startsWith(tagText(QLatin1String(key))); };
    *valueRead = false;
    // Reads the line after the tag. valueRead tells parseRecord() that an end tag's value has been
    // taken and must not be read again.
    const auto value = [this, failed, valueRead]() {
        *valueRead = true;
        return readValue(failed).trimmed();
    };
    if (starts("timestamp")) {
        // A record needs its time stamp, log time and scan if their tags are there: an empty value
        // ends it as incomplete. Empty values of the number tags below just read as 0.
        const QString text = value();
        if (text.isEmpty())
            return false;
        m_currentRecord.timestamp = text.toLongLong();
    } else if (starts("logtime")) {
        const QString text = value();
        if (text.isEmpty())
            return false;
        m_currentRecord.logTime = text;
    } else if (starts("scan")) {
        const QString text = value();
        if (text.isEmpty())
            return false;
        QVector<int> distances;
        QVector<int> seconds;
        // "500|80;620" gives the distances 500 and 620 and the second value 80. An item such as
        // "|90", with only one side, is dropped whole.
        for (const QStringRef &part : text.splitRef(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (part.contains(QLatin1Char('|'))) {
                const QVector<QStringRef> pair = part.split(QLatin1Char('|'), Qt::SkipEmptyParts);
                if (pair.size() < 2)
                    continue;
                distances.append(pair.at(0).toInt());
                seconds.append(pair.at(1).toInt());
            } else {
                distances.append(part.toInt());
            }
        }
        if (!distances.isEmpty())
            m_currentRecord.distances.append(distances);
        if (!seconds.isEmpty())
            m_currentRecord.secondValues.append(seconds);
    } else if (starts("operationMode")) {
        status->setOperationMode(numberValue(value()));
    } else if (starts("areaNumber")) {
        status->setAreaNumber(numberValue(value()));
    } else if (starts("lastErrorNumber")) {
        status->setLastErrorNumber(numberValue(value()));
    } else if (starts("patternNumber")) {
        status->setPatternNumber(numberValue(value()));
    } else if (starts("errorStatus")) {
        // Only the text 1 is true, here and for the other flags.
        status->setErrorStatus(value() == QLatin1String("1"));
    } else if (starts("lockoutStatus")) {
        status->setLockoutStatus(value() == QLatin1String("1"));
    } else if (starts("laserOff") || starts("standbyStatus")) {
        // Two tag names feed the same flag; the last one read decides.
        status->setLaserOffStatus(value() == QLatin1String("1"));
    } else if (starts("contaminationStatus")) {
        status->setContaminationWarningStatus(value() == QLatin1String("1"));
    } else if (starts("encoderSpeed")) {
        status->setEncoderSpeed(numberValue(value()));
    } else if (starts("encoderAngleVelocity")) {
        status->setEncoderAngularSpeed(numberValue(value()));
    } else if (line.startsWith(QLatin1String("[ossd"))) {
        int index = -1;
        if (starts("ossd1_1Status") || starts("ossd1_2Status"))
            index = 0;
        else if (starts("ossd2_1Status") || starts("ossd2_2Status"))
            index = 1;
        else
            index = numberedTagIndex(line, QStringLiteral("[ossd"), QStringLiteral("Status]"),
                                     m_protectionCount);
        // Joined with or, since two tags can share an output: a 0 from ossd1_1Status and a 1 from
        // ossd1_2Status leave it on.
        if (index >= 0 && index < outputs->ossd.size())
            outputs->ossd[index] = outputs->ossd.at(index) || value() == QLatin1String("1");
    } else if (line.startsWith(QLatin1String("[warning"))) {
        const int index = numberedTagIndex(line, QStringLiteral("[warning"),
                                           QStringLiteral("Status]"), m_warningCount);
        if (index >= 0)
            outputs->warning[index] = outputs->warning.at(index) || value() == QLatin1String("1");
    } else if (line.startsWith(QLatin1String("[mutingStateOssd"))) {
        const int index = numberedTagIndex(line, QStringLiteral("[mutingStateOssd"),
                                           QStringLiteral("]"), m_protectionCount);
        if (index >= 0)
            outputs->muting[index] = value() == QLatin1String("1");
    } else if (line.startsWith(QLatin1String("[resetRequest"))) {
        const int index = numberedTagIndex(line, QStringLiteral("[resetRequest"),
                                           QStringLiteral("]"), m_protectionCount);
        if (index >= 0)
            outputs->reset[index] = value() == QLatin1String("1");
    }
    if (*failed)
        return false;
    if (m_detectionStepsEnabled && starts("detectionStep"))
        readDetectionSteps(status, failed);
    // Tried on each line that gets here, also one handled above. A model tag must therefore not
    // begin like another tag, or further lines would be taken as its values.
    if (!m_modelTags.isEmpty())
        parseModelTags(line, status);
    return !*failed;
}

// Reads lines from the device's position until the end tag, two empty lines or a failure, and
// returns true only for the end tag. What was read until then stays in m_currentRecord.
bool SafetyMeasureFile05::parseRecord()
{
    QMutexLocker locker(&m_mutex);
    m_currentRecord = MeasurementRecord();
    Status status;
    RecordOutputs outputs;
    const QString endTag = tagText(m_recordEndTag);
    // A log can end its records with endScanTag, which stands alone, or with an ordinary tag,
    // which has a value line behind it.
    const bool endTagHasValue = m_recordEndTag != QLatin1String("endScanTag");
    bool complete = false;
    bool failed = false;
    bool previousEmpty = false;
    while (!failed) {
        const QString line = readTextLine(&failed);
        if (failed)
            break;
        if (line.isEmpty()) {
            // Two empty lines in a row, which is also what the end of the file gives.
            if (previousEmpty)
                break;
            previousEmpty = true;
            continue;
        }
        previousEmpty = false;
        bool valueRead = false;
        // Comes before the end tag is checked, because the end tag may itself carry a value of the
        // record.
        if (!parseRecordLine(line, &status, &outputs, &valueRead, &failed))
            break;
        if (line.startsWith(endTag)) {
            // The value line must be taken off here, or the next call would start on it instead of
            // on the next record.
            if (endTagHasValue && !valueRead)
                readValue(&failed);
            complete = !failed;
            break;
        }
    }
    // Runs for a broken record too, so that its lists have the model's lengths.
    finishRecord(&status, outputs);
    m_currentRecord.status = status;
    return complete;
}

// Moves the gathered states into the status and derives the monitor values. The order matters:
// fillMonitorLamps() reads back the lists set here.
void SafetyMeasureFile05::finishRecord(Status *status, const RecordOutputs &outputs) const
{
    const auto firstItems = [](const QVector<bool> &states, int count) {
        QList<bool> items;
        for (int i = 0; i < count; ++i)
            items.append(states.value(i, false));
        return items;
    };
    status->setOssdStatus(firstItems(outputs.ossd, m_protectionCount));
    status->setWarningStatus(firstItems(outputs.warning, m_warningCount));
    status->setMutingStatus(firstItems(outputs.muting, m_protectionCount));
    status->setResetRequest(firstItems(outputs.reset, m_protectionCount));
    status->setTimestamp(m_currentRecord.timestamp);
    fillMonitorLamps(status);
    fillMonitorAreaNumber(status);
    fillMonitorPatternNumber(status);
    fillMonitorErrorNumber(status);
}

MeasurementRecord SafetyMeasureFile05::nextRecord()
{
    if (m_mode != ReadMode) {
        emit onNotValidMode();
        return MeasurementRecord();
    }
    // An incomplete record is still returned; only the signal tells it from a complete one.
    if (!parseRecord())
        emit onErrorDetected(
            FileErrorResponse(QStringLiteral("MeasurementData"), FileErrorResponse::ReadError));
    return m_currentRecord;
}

// Monitor values

int SafetyMeasureFile05::numberValue(const QString &text)
{
    bool ok = false;
    // " 12 " gives 12; an empty text, "abc" and a number too large for int give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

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
    // Area number 0 becomes 1 on the monitor.
    status->setMonitorAreaNumber(status->areaNumber() + 1);
}

void SafetyMeasureFile05::fillMonitorPatternNumber(Status *status) const
{
    status->setMonitorEncoderPatternNumber(status->patternNumber());
}

void SafetyMeasureFile05::fillMonitorErrorNumber(Status *status) const
{
    // Error 3 stays 3 for a log of an old application and becomes 67 otherwise.
    status->setMonitorErrorNumber(m_writtenByOldApplication ? status->lastErrorNumber()
                                                            : status->lastErrorNumber() + 64);
}

// Counting and positioning

void SafetyMeasureFile05::startCount()
{
    if (!m_device)
        return;
    {
        // Test and set happen under one lock, so that two calls cannot both start a job on the
        // device.
        QMutexLocker locker(&m_countMutex);
        if (m_countRunning)
            return;
        // Set here and not in the job, so that waitForCount() also waits for a job still in the
        // queue.
        m_countRunning = true;
    }
    m_countAborted = false;
    QThreadPool::globalInstance()->start([this]() {
        countRecords();
        QMutexLocker locker(&m_countMutex);
        m_countRunning = false;
        // Woken with the lock held: a waiter goes on when the job has let go of m_countMutex, its
        // last use of this object.
        m_countDone.wakeAll();
    });
}

void SafetyMeasureFile05::abortCount()
{
    // Only a request: the loop looks at the flag before each line. Follow with waitForCount()
    // before touching the device.
    m_countAborted = true;
}

void SafetyMeasureFile05::waitForCount()
{
    QMutexLocker locker(&m_countMutex);
    while (m_countRunning)
        m_countDone.wait(&m_countMutex);
}

void SafetyMeasureFile05::countRecords()
{
    const qint64 size = m_device->size();
    QElapsedTimer timer;
    timer.start();
    m_device->reset();
    m_device->seek(0);
    m_recordPositions.clear();
    // Room for an estimated number of records, one per 10400 bytes: a 104 MB file reserves 10000.
    // The limit of 1 << 24 holds the reserve to 128 MiB, not the count.
    m_recordPositions.reserve(int(qMin<qint64>(size / 10400, 1 << 24)));
    // Only the start of each line is kept and decoded.
    const int keep = recordStartLength();
    int lastProgress = -1;
    QByteArray start;
    while (!m_device->atEnd() && !m_countAborted) {
        // Taken before the line is read, as seek() must land on the line that starts the record.
        const qint64 position = m_device->pos();
        if (readRawLine(m_device, &start, keep) < 0)
            break;
        if (!startsRecord(start))
            continue;
        m_recordPositions.append(position);
        if (size <= 0)
            continue;
        // Position 50 of 200 bytes gives 26. The added 1 keeps the first report from being 0.
        const int progress = int(double(position) / double(size) * 100.0) + 1;
        // Once per percent: the receivers are on the GUI thread.
        if (progress == lastProgress)
            continue;
        lastProgress = progress;
        const qint64 elapsed = timer.elapsed();
        // After 5000 ms at 25 percent: 5000 / 25 * 75 = 15000 ms left.
        emit initProgress(progress, progress > 0 ? elapsed / progress * (100 - progress) : elapsed);
    }
    // Sent after an abort as well, with -1 in place of a time left.
    emit initProgress(100, -1);
    m_device->reset();
    m_device->seek(0);
    emit onTotalRecordsCountReady(m_recordPositions.size());
}

void SafetyMeasureFile05::seek(qint64 index)
{
    QMutexLocker locker(&m_mutex);
    if (!m_device)
        return;
    // An index past the last record found changes nothing and is answered with -1.
    if (index >= 0 && index < m_recordPositions.size()) {
        m_currentIndex = index;
        m_device->reset();
        m_device->seek(m_recordPositions.at(int(index)));
        emit onStartPositionChanged(index);
    } else {
        emit onStartPositionChanged(-1);
    }
}
