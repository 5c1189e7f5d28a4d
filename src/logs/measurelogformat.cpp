/*
 * Converts measurement records to tagged text lines and back. A tag line is followed by its value
 * lines, and a table built in the constructor maps each key to its tag text. Writing gathers a
 * record's lines in a list for the caller; reading pulls lines from the shared MeasureLines until
 * the end tag, sending each to the parser of its tag. Output states are collected on the side and
 * put into the status at the end. The output counts, detection steps, model tags and end tag have
 * to be set before reading, and to match the log, because they decide how many lines are consumed.
 */
#include "measurelogformat.h"

#include "measurelines.h"

#include <functional>

namespace {

// Keys whose tag is the key itself in brackets. The constructor adds the numbered tags and those
// whose text differs from their key.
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
// These limits set the size of the arrays in RecordOutputs, the numbered tags registered by the
// constructor and the clamp in setOutputCounts. Because all three agree, an index found for a
// numbered tag fits its array.
constexpr int RecordOutputTags = 8;
constexpr int RecordWarningTags = 7;

// The index k-1 of the first tag "<prefix>k<suffix>" with k from 1 to count that starts the
// line; -1 when none does.
int numberedTagIndex(const QString &line, const QString &prefix, const QString &suffix, int count)
{
    // The suffix is part of the comparison, so 1 does not match a tag numbered 10. For
    // "[warning3Status]" a count of 7 gives index 2, while a count of 2 gives -1 and the line is
    // ignored.
    for (int k = 1; k <= count; ++k) {
        if (line.startsWith(prefix + QString::number(k) + suffix))
            return k - 1;
    }
    return -1;
}

} // namespace

// The output states of one record while its lines are being read. The status takes whole lists,
// but the file gives one output at a time, so they are gathered here first. An output without a
// line stays false.
struct MeasureLogFormat::RecordOutputs
{
    QVector<bool> ossd = QVector<bool>(RecordOutputTags, false);
    QVector<bool> warning = QVector<bool>(RecordWarningTags, false);
    QVector<bool> muting = QVector<bool>(RecordOutputTags, false);
    QVector<bool> reset = QVector<bool>(RecordOutputTags, false);
};

// Keeps the pointer without taking ownership, so the lines object has to outlive this one.
MeasureLogFormat::MeasureLogFormat(MeasureLines *lines) : m_lines(lines)
{
    for (const char *key : MeasureFileTagKeys)
        m_tags.insert(QLatin1String(key), QLatin1Char('[') + QLatin1String(key) + QLatin1Char(']'));
    for (int k = 1; k <= RecordOutputTags; ++k) {
        for (const QString &key :
             { QStringLiteral("ossd%1Status"), QStringLiteral("mutingStateOssd%1"),
               QStringLiteral("resetRequest%1") }) {
            const QString name = key.arg(k);
            m_tags.insert(name, QLatin1Char('[') + name + QLatin1Char(']'));
        }
    }
    for (int k = 1; k <= RecordWarningTags; ++k) {
        const QString name = QStringLiteral("warning%1Status").arg(k);
        m_tags.insert(name, QLatin1Char('[') + name + QLatin1Char(']'));
    }
    // Here the text in the file differs from the key the code uses, even if just by a capital
    // letter. The comparison with a line is case sensitive, so these spellings have to stay as
    // they are.
    m_tags.insert(QStringLiteral("version"), QStringLiteral("[versionType]"));
    m_tags.insert(QStringLiteral("versionName"), QStringLiteral("[versionTypeName]"));
    m_tags.insert(QStringLiteral("detectArea"), QStringLiteral("[detectAreaOnly]"));
    m_tags.insert(QStringLiteral("contaminationStatus"), QStringLiteral("[ContaminationStatus]"));
}

void MeasureLogFormat::setOutputCounts(int protection, int warning)
{
    // parseOutputLine indexes the warning, muting and reset arrays without a size check of its own
    // and relies on this clamp. A protection count of 10 becomes 8, and -1 becomes 0.
    m_protectionCount = qBound(0, protection, RecordOutputTags);
    m_warningCount = qBound(0, warning, RecordWarningTags);
}

void MeasureLogFormat::setModelTags(const QVector<MeasureModelTag> &tags)
{
    // Replaces the list that reading and writing go through. Texts of earlier model tags stay in
    // the table, and a model tag with the key of an existing entry overrides its text.
    m_modelTags = tags;
    for (const MeasureModelTag &tag : tags)
        m_tags.insert(tag.key, QLatin1Char('[') + tag.key + QLatin1Char(']'));
}

void MeasureLogFormat::parseModelTags(const QString &line, Status *status, bool *failed)
{
    for (const MeasureModelTag &tag : qAsConst(m_modelTags)) {
        if (!line.startsWith(tagText(tag.key)))
            continue;
        // A fixed count of value lines, whatever they hold. A line over the bound fails the
        // record and leaves the device at the next record, whose lines are not this tag's.
        QList<int> values;
        for (int i = 0; i < tag.count; ++i) {
            const QString text = m_lines->readTextLine(failed);
            if (*failed)
                return;
            values.append(MeasureLines::numberValue(text));
        }
        // Applied once all values are read, so a tag that fails half way leaves the status as it
        // was. One line carries one tag, hence the return after the first match.
        tag.applyValues(values, status);
        return;
    }
}

// Writing a record

void MeasureLogFormat::statusLines(const Status &status, QStringList &lines) const
{
    const auto tag = [this](const char *key) { return tagText(QLatin1String(key)); };
    lines << tag("operationMode") << QString::number(status.operationMode());
    lines << tag("areaNumber") << QString::number(status.areaNumber());
    lines << tag("errorStatus") << MeasureLines::flagText(status.errorStatus());
    lines << tag("lastErrorNumber") << QString::number(status.lastErrorNumber());
    lines << tag("lockoutStatus") << MeasureLines::flagText(status.lockoutStatus());
    lines << tag("encoderSpeed") << QString::number(status.encoderSpeed());
    lines << tag("encoderAngleVelocity") << QString::number(status.encoderAngularSpeed());
    lines << tag("patternNumber") << QString::number(status.patternNumber());
    lines << tag("laserOff") << MeasureLines::flagText(status.laserOffStatus());
    lines << tag("contaminationStatus")
          << MeasureLines::flagText(status.contaminationWarningStatus());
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
    // The number of outputs written follows the lists in the status, not the counts from
    // setOutputCounts. Numbering starts at 1: two OSSD items give "[ossd1Status]" and
    // "[ossd2Status]", each followed by its flag line.
    for (const auto &output : outputs) {
        for (int i = 0; i < qMin(output.items.size(), output.limit); ++i)
            lines << QString::fromLatin1(output.pattern).arg(i + 1)
                  << MeasureLines::flagText(output.items.at(i));
    }
}

void MeasureLogFormat::detectionStepLines(const Status &status, QStringList &lines) const
{
    lines.append(tagText(QStringLiteral("detectionStep")));
    const QList<Status::StepPair> protection = status.protectionDetectionStepDetail();
    const QList<Status::StepPair> warning = status.warningDetectionStepDetail();
    // Fills in for a missing pair, so that the number of lines depends on the counts alone. With 2
    // protection and 2 warning outputs, 2 * (2 + 2) = 8 value lines follow the tag.
    // readDetectionSteps takes the same number without looking at them, so a reader with other
    // counts would take tag lines for values or leave values behind.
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

void MeasureLogFormat::modelTagLines(const Status &status, QStringList &lines) const
{
    for (const MeasureModelTag &tag : m_modelTags) {
        lines.append(tagText(tag.key));
        // parseModelTags reads exactly tag.count value lines, so a tag has to append that many
        // here.
        tag.appendValueLines(status, lines);
    }
}

QStringList MeasureLogFormat::recordLines(const MeasurementRecord &record) const
{
    QStringList lines;
    lines << tagText(QStringLiteral("timestamp")) << QString::number(record.timestamp);
    lines << tagText(QStringLiteral("logtime")) << record.logTime;
    // Just the first scan of the record is written; value(0) gives an empty list when there is
    // none.
    const QVector<int> distances = record.distances.value(0);
    const QVector<int> seconds = record.secondValues.value(0);
    QStringList items;
    items.reserve(distances.size());
    // Distances 100, 200, 300 with second values 7, 8 become "100|7;200|8;300". Second values
    // beyond the last distance are left out.
    for (int i = 0; i < distances.size(); ++i) {
        // A step without a second value is written as a distance only.
        items.append(i < seconds.size() ? QString::number(distances.at(i)) + QLatin1Char('|')
                             + QString::number(seconds.at(i))
                                        : QString::number(distances.at(i)));
    }
    lines << tagText(QStringLiteral("scan")) << items.join(QLatin1Char(';'));
    statusLines(record.status, lines);
    if (m_detectionStepsEnabled)
        detectionStepLines(record.status, lines);
    if (!m_modelTags.isEmpty())
        modelTagLines(record.status, lines);
    // Unlike the other tags written here this one has no value line, which readRecord takes into
    // account.
    lines << tagText(QStringLiteral("endScanTag"));
    return lines;
}

// Reading a record

void MeasureLogFormat::readDetectionSteps(Status *status, bool *failed)
{
    // Pairs of value lines; after a line over the bound the device stands at the next record,
    // so nothing more is read for this one.
    const auto readPairs = [this, failed](int count) {
        QList<Status::StepPair> pairs;
        for (int k = 0; k < count && !*failed; ++k) {
            const int start = MeasureLines::numberValue(m_lines->readTextLine(failed));
            if (*failed)
                break;
            const int end = MeasureLines::numberValue(m_lines->readTextLine(failed));
            if (*failed)
                break;
            pairs.append(Status::StepPair(start, end));
        }
        return pairs;
    };
    // Protection pairs come before warning pairs, as detectionStepLines writes them. If the first
    // call fails, the second reads nothing, and the status keeps its former steps.
    const QList<Status::StepPair> protection = readPairs(m_protectionCount);
    const QList<Status::StepPair> warning = readPairs(m_warningCount);
    if (*failed)
        return;
    status->setProtectionDetectionStepDetail(protection);
    status->setWarningDetectionStepDetail(warning);
}

// One non-empty line of a record. Returns false when the record ends failed.
bool MeasureLogFormat::parseRecordLine(const QString &line, MeasurementRecord *record,
                                       Status *status, RecordOutputs *outputs, bool *valueRead,
                                       bool *failed)
{
    // The closing bracket belongs to the tag, so "[scanMsec]" is not taken for "[scan]". A key
    // used here has to be in the table: an unknown one gives an empty text, with which any line
    // starts.
    const auto starts
        = [this, &line](const char *key) { return line.startsWith(tagText(QLatin1String(key))); };
    *valueRead = false;
    // Fetches the line after the tag and notes that it did. readRecord needs the note to know
    // whether the value line of the end tag is still waiting on the device.
    const auto value = [this, failed, valueRead]() {
        *valueRead = true;
        return m_lines->readTextLine(failed).trimmed();
    };
    if (starts("timestamp")) {
        const QString text = value();
        // An empty value, whether from an empty line, the end of the file or an overlong line,
        // ends the record as incomplete.
        if (text.isEmpty())
            return false;
        record->timestamp = text.toLongLong();
    } else if (starts("logtime")) {
        const QString text = value();
        if (text.isEmpty())
            return false;
        record->logTime = text;
    } else if (starts("scan")) {
        const QString text = value();
        if (text.isEmpty())
            return false;
        QVector<int> distances;
        QVector<int> seconds;
        // "100|7;200|8;300" gives distances 100, 200, 300 and second values 7, 8. The two lists
        // are matched by index, which holds while steps without a second value come last, as
        // recordLines writes them. A part such as "5|" splits into a single piece and is dropped
        // from both lists.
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
        // Appended, not assigned: a further scan line in the record adds another list, and a
        // record that already holds scans keeps them. The caller therefore passes a fresh record.
        if (!distances.isEmpty())
            record->distances.append(distances);
        if (!seconds.isEmpty())
            record->secondValues.append(seconds);
    } else if (starts("operationMode")) {
        status->setOperationMode(MeasureLines::numberValue(value()));
    } else if (starts("areaNumber")) {
        status->setAreaNumber(MeasureLines::numberValue(value()));
    } else if (starts("lastErrorNumber")) {
        status->setLastErrorNumber(MeasureLines::numberValue(value()));
    } else if (starts("patternNumber")) {
        status->setPatternNumber(MeasureLines::numberValue(value()));
    } else if (starts("errorStatus")) {
        status->setErrorStatus(value() == QLatin1String("1"));
    } else if (starts("lockoutStatus")) {
        status->setLockoutStatus(value() == QLatin1String("1"));
    } else if (starts("laserOff") || starts("standbyStatus")) {
        // Two tags feed one state. Writing uses laserOff, while reading also accepts
        // standbyStatus; if a record has both, the later line wins.
        status->setLaserOffStatus(value() == QLatin1String("1"));
    } else if (starts("contaminationStatus")) {
        status->setContaminationWarningStatus(value() == QLatin1String("1"));
    } else if (starts("encoderSpeed")) {
        status->setEncoderSpeed(MeasureLines::numberValue(value()));
    } else if (starts("encoderAngleVelocity")) {
        status->setEncoderAngularSpeed(MeasureLines::numberValue(value()));
    } else {
        // An unknown tag ends up here too and consumes nothing. Its value line then comes round as
        // a line of its own, and plain text such as "0" matches no tag.
        parseOutputLine(line, outputs, value);
    }
    // Checked after the whole chain, because value() may have failed in a branch. The setter has
    // then already received 0 or false, so the status of a failed record is not complete.
    if (*failed)
        return false;
    // The detectionStep line passes through the chain above without a match, so its value lines
    // are still unread at this point.
    if (m_detectionStepsEnabled && starts("detectionStep"))
        readDetectionSteps(status, failed);
    if (!*failed && !m_modelTags.isEmpty())
        parseModelTags(line, status, failed);
    return !*failed;
}

// An output's line: OSSD, warning, muting or reset request k, each bounded by the counts.
void MeasureLogFormat::parseOutputLine(const QString &line, RecordOutputs *outputs,
                                       const std::function<QString()> &value) const
{
    const auto starts
        = [this, &line](const char *key) { return line.startsWith(tagText(QLatin1String(key))); };
    if (line.startsWith(QLatin1String("[ossd"))) {
        // The two-part tags describe one output in two lines, so both parts map to the same index.
        // They are not limited by the protection count; finishRecord later cuts the list to it.
        int index = -1;
        if (starts("ossd1_1Status") || starts("ossd1_2Status"))
            index = 0;
        else if (starts("ossd2_1Status") || starts("ossd2_2Status"))
            index = 1;
        else
            index = numberedTagIndex(line, QStringLiteral("[ossd"), QStringLiteral("Status]"),
                                     m_protectionCount);
        // Either part being "1" turns the output on: 0 then 1 gives true. Once it is on, the ||
        // skips value() and the value line stays unread. readRecord then meets it as a line
        // without a tag, or fetches it itself if this was the end tag.
        if (index >= 0 && index < outputs->ossd.size())
            outputs->ossd[index] = outputs->ossd.at(index) || value() == QLatin1String("1");
    } else if (line.startsWith(QLatin1String("[warning"))) {
        const int index = numberedTagIndex(line, QStringLiteral("[warning"),
                                           QStringLiteral("Status]"), m_warningCount);
        if (index >= 0)
            outputs->warning[index] = outputs->warning.at(index) || value() == QLatin1String("1");
    } else if (line.startsWith(QLatin1String("[mutingStateOssd"))) {
        // Muting and reset states are assigned, not combined as above, so their value line is
        // consumed whenever the index is valid, and a repeated tag overwrites the earlier state.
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
}

// Starts wherever the device stands and does not search for a record start. Three things stop it:
// the end tag, two empty lines in a row, or a line that fails to parse; only the first can return
// true.
bool MeasureLogFormat::readRecord(MeasurementRecord *record, Status *status)
{
    RecordOutputs outputs;
    // The end key has to be a known one. An unknown key gives an empty text, and the first line
    // read would already end the record.
    const QString endTag = tagText(m_recordEndTag);
    const bool endTagHasValue = m_recordEndTag != QLatin1String("endScanTag");
    bool complete = false;
    bool failed = false;
    bool previousEmpty = false;
    while (!failed) {
        const QString line = m_lines->readTextLine(&failed);
        if (failed)
            break;
        if (line.isEmpty()) {
            // Two empty lines in a row, which is also what the end of the file gives.
            if (previousEmpty)
                break;
            // A single empty line is skipped; the next line with text resets the flag.
            previousEmpty = true;
            continue;
        }
        previousEmpty = false;
        bool valueRead = false;
        // Parsed before the end tag is tested, because the end tag can carry a value of its own,
        // such as "[resetRequest2]", which has to be stored first.
        if (!parseRecordLine(line, record, status, &outputs, &valueRead, &failed))
            break;
        if (line.startsWith(endTag)) {
            // With a protection count of 1, "[resetRequest2]" has no valid index and its value is
            // not read. Without this step the leftover line would be the first line of the next
            // record.
            if (endTagHasValue && !valueRead)
                m_lines->readTextLine(&failed);
            complete = !failed;
            break;
        }
    }
    // Runs for incomplete records as well, so the status gets its output lists and time stamp
    // either way, and the caller has to go by the return value.
    finishRecord(*record, outputs, status);
    return complete;
}

void MeasureLogFormat::finishRecord(const MeasurementRecord &record, const RecordOutputs &outputs,
                                    Status *status) const
{
    // The arrays have a fixed size, but the status gets as many items as the log variant has
    // outputs: with a protection count of 2, the first 2 of 8 OSSD states.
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
    // Taken from the record, so without a timestamp line the status gets the value the record came
    // in with.
    status->setTimestamp(record.timestamp);
}
