/*
 * Keeps the record of a run in two scrambled files and reads one of them back. The calls belong in
 * the order setSaveFolder, createFileNames, openLog, then the writing, then closeLog, which
 * forgets folder, serial and paths so that the next run has to set them anew. The writeValue
 * overloads turn their value into text and end in writeLog, which scrambles line by line with one
 * running key index. The restoration file is written and read whole, with the key from its
 * beginning. m_problem keeps the reason of a failure for problem().
 */
#include "owr_logsmanager.h"

#include "files/linescrambler.h"
#include "platform/inputfile.h"
#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {
OWR_LogsManager *s_logsManager = nullptr;

// A restoration file holds one table of sixteen values of at most four digits, two bytes for
// every plain one: a few hundred bytes. Anything much larger is not one.
const qint64 LargestRestorationFile = 4 * 1024;

// The separator follows each value, the last one too: 5 and 12 give "5, 12, ".
template<typename List> QString owrLogListText(const List &values)
{
    QString text;
    for (const int value : values)
        text += QString::number(value) + QStringLiteral(", ");
    return text;
}
} // namespace

OWR_LogsManager *OWR_LogsManager::instance()
{
    if (!s_logsManager)
        s_logsManager = new OWR_LogsManager;
    return s_logsManager;
}

void OWR_LogsManager::deleteInstance()
{
    delete s_logsManager;
    s_logsManager = nullptr;
}

OWR_LogsManager::OWR_LogsManager(QObject *parent) : QObject(parent), m_key(lineScramblerKey())
{ }

OWR_LogsManager::~OWR_LogsManager()
{
    // Only the shared manager clears the pointer; the end of one constructed directly must not cut
    // off instance().
    if (s_logsManager == this)
        s_logsManager = nullptr;
}

QDateTime OWR_LogsManager::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool OWR_LogsManager::isFolderWritable(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // A file is really created, as permission flags alone do not tell whether that works; the
    // probe removes it when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("owr_write_test_XXXXXX")));
    return probe.open();
}

QString OWR_LogsManager::fileNameSafeSerial(const QString &serial)
{
    QString safe = serial;
    // Example: "AB/12 3" becomes "AB_12_3", so a serial cannot lead into another folder. Dots pass
    // the pattern, which is why "." and ".." need the test below.
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return QString();
    return safe;
}

bool OWR_LogsManager::createFileNames(const QString &serial)
{
    const QString safe = fileNameSafeSerial(serial);
    if (m_saveFolder.isEmpty() || safe.isEmpty())
        return false;
    const QDir folder(m_saveFolder);
    // The log name carries the second of the run, the restoration name only the serial, so a later
    // run with the same serial and folder finds the earlier table.
    const QString stamp = now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    m_serial = serial;
    m_detailLogPath = folder.filePath(safe + '_' + stamp + QStringLiteral("_detail.log"));
    m_restorationPath = folder.filePath(safe + QStringLiteral(".csv"));
    return true;
}

bool OWR_LogsManager::openLog()
{
    // A new log has to begin with the first key letter, because unscramble counts from there.
    m_keyIndex = 0;
    m_problem.clear();
    if (m_log.isOpen())
        m_log.close();
    if (m_detailLogPath.isEmpty())
        return false;
    // The name is predictable: a symbolic link, or any file but a regular one of that one name,
    // put there beforehand is refused, not followed. A log of a run in the same second is
    // emptied.
    if (!PrivateFile::openForWriting(m_log, m_detailLogPath, &m_problem))
        return false;
    writeValue(QStringLiteral("LogStart"), QString());
    writeValue(QStringLiteral("AppVersion"), QCoreApplication::applicationVersion());
    writeValue(QStringLiteral("SerialNumber"), m_serial);
    return true;
}

bool OWR_LogsManager::writeLog(const QString &text)
{
    if (!m_log.isOpen())
        return false;
    // Milliseconds without leading zeros, whatever the Qt version's "z" gives.
    const QDateTime stamp = now();
    const QString line = '[' + stamp.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss."))
        + QString::number(stamp.time().msec()) + "] " + text + '\n';
    // m_keyIndex runs on from line to line, so the log can only be unscrambled from its first
    // byte. The flush hands each line to the system at once, which keeps the trace complete up to
    // the last step if the program ends abruptly.
    m_log.write(scramble(line.toUtf8(), m_key, &m_keyIndex));
    m_log.flush();
    return true;
}

bool OWR_LogsManager::writeValue(const QString &name, bool value)
{
    return writeValue(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool OWR_LogsManager::writeValue(const QString &name, int value)
{
    return writeValue(name, QString::number(value));
}

bool OWR_LogsManager::writeValue(const QString &name, const QString &value)
{
    return writeLog('[' + name + ']' + value);
}

// Without this overload a string literal would go to the bool one, since a pointer converts to
// bool before a QString is constructed, and would be logged as "true".
bool OWR_LogsManager::writeValue(const QString &name, const char *value)
{
    return writeValue(name, QString::fromLatin1(value));
}

bool OWR_LogsManager::writeValue(const QString &name, const QByteArray &value)
{
    return writeValue(name, QString::fromLatin1(value));
}

bool OWR_LogsManager::writeValue(const QString &name, const QVector<int> &values)
{
    return writeValue(name, owrLogListText(values));
}

bool OWR_LogsManager::writeValue(const QString &name, const QList<int> &values)
{
    return writeValue(name, owrLogListText(values));
}

bool OWR_LogsManager::closeLog()
{
    // With no open log nothing is cleared, the paths included. After a real close
    // createdFilesText() is empty, so its text has to be fetched before.
    if (!m_log.isOpen())
        return false;
    m_log.close();
    m_serial.clear();
    m_saveFolder.clear();
    m_detailLogPath.clear();
    m_restorationPath.clear();
    m_isRecoveryFileCreated = false;
    return true;
}

bool OWR_LogsManager::restorationFileExists() const
{
    return !m_restorationPath.isEmpty() && QFileInfo::exists(m_restorationPath);
}

QString OWR_LogsManager::createdFilesText() const
{
    const bool restoration = m_isRecoveryFileCreated && restorationFileExists();
    const bool log = !m_detailLogPath.isEmpty() && QFileInfo::exists(m_detailLogPath);
    if (!restorationFileExists() && !log)
        return QString();
    QString text = tr("Created files");
    if (restoration)
        text += QStringLiteral("\n - ") + QFileInfo(m_restorationPath).fileName();
    if (log)
        text += QStringLiteral("\n - ") + QFileInfo(m_detailLogPath).fileName();
    return text;
}

bool OWR_LogsManager::recoveryFileSave(const QVector<int> &table)
{
    writeLog(QStringLiteral("OWR_LogsManager::recoveryFileSave"));
    writeValue(QStringLiteral("RecoveryContamiTableValue"), table);
    m_problem.clear();
    if (table.isEmpty() || m_restorationPath.isEmpty())
        return false;
    // Created, never opened: a file of an earlier run stays as it is, and a symbolic link at
    // the name (dangling or not) is refused rather than followed.
    QFile file;
    bool exists = false;
    const bool opened = PrivateFile::createForWriting(file, m_restorationPath, &m_problem, &exists);
    writeValue(QStringLiteral("fi.exists()"), exists);
    // Counts as success although nothing is written. m_isRecoveryFileCreated is not set, so
    // createdFilesText() does not list the file as one of this run.
    if (exists) {
        m_problem.clear();
        writeLog(QStringLiteral("RecoveryFile Exists No Save / OK"));
        return true;
    }
    writeValue(QStringLiteral("fi.open(QIODevice::WriteOnly)"), opened);
    if (!opened) {
        writeLog(m_problem);
        writeLog(QStringLiteral("File Open Error / NG"));
        return false;
    }
    // The values 5 and 12 become "5","12", with a comma at the end. Sixteen values of four digits
    // make 16 * 7 = 112 bytes, 224 after scrambling, far below LargestRestorationFile.
    QByteArray plain;
    for (const int value : table)
        plain += '"' + QByteArray::number(value) + "\",";
    // An index of its own and not m_keyIndex, which the log lines move on: reading back starts at
    // the first key letter.
    int index = 0;
    const QByteArray bytes = scramble(plain, m_key, &index);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    if (!written) {
        // A partial file must not stay, as the next save would take its mere existence for a kept
        // table.
        QFile::remove(m_restorationPath);
        m_problem = QStringLiteral("The file %1 cannot be written.").arg(m_restorationPath);
        writeLog(QStringLiteral("File Open Error / NG"));
        return false;
    }
    m_isRecoveryFileCreated = true;
    writeLog(QStringLiteral("File Saved / OK"));
    return true;
}

QVector<int> OWR_LogsManager::getContamiRecoveryTableValue()
{
    writeLog(QStringLiteral("OWR_LogsManager::getContamiRecoveryTableValue"));
    m_problem.clear();
    QVector<int> result;
    if (m_restorationPath.isEmpty())
        return result;
    // Another program may have put anything at the name: a pipe or a device is refused at
    // once, and no more is read than a restoration file holds.
    QFile file;
    const InputFile::Result opened = InputFile::open(
        file, m_restorationPath, LargestRestorationFile, QIODevice::NotOpen, &m_problem);
    writeValue(QStringLiteral("file.exists()"), opened != InputFile::Missing);
    // No restoration file is no fault: nothing was kept to restore.
    if (opened == InputFile::Missing) {
        m_problem.clear();
        return result;
    }
    writeValue(QStringLiteral("file.open(QIODevice::ReadOnly)"), opened == InputFile::Opened);
    QByteArray bytes;
    if (opened == InputFile::Opened && !InputFile::readAll(&file, LargestRestorationFile, &bytes))
        m_problem = InputFile::tooLargeText(m_restorationPath, file.size(), LargestRestorationFile);
    if (!m_problem.isEmpty())
        writeLog(m_problem);
    if (opened != InputFile::Opened || !m_problem.isEmpty())
        return result;
    const QString text = QString::fromUtf8(unscramble(bytes, m_key));
    file.close();
    bool ok = true;
    // The comma at the end of the file gives an empty last part, which is skipped. The first item
    // that is not a number stops the loop, and the result is emptied below so that no shortened
    // table reaches the caller.
    for (QString part : text.split(QLatin1Char(','))) {
        part.remove(QLatin1Char('"'));
        if (part.isEmpty())
            continue;
        const int value = part.toInt(&ok);
        if (!ok)
            break;
        result.append(value);
    }
    writeValue(QStringLiteral("result"), ok);
    if (!ok)
        result.clear();
    return result;
}

// With a key, *index must lie inside it on entry; it wraps to 0 after the last letter. Example:
// "ab" with the key "AB" gives 00 20 00 20, as 0x61 ^ 0x41 and 0x62 ^ 0x42 are both 0x20. An empty
// key leaves the bytes as they are and the index untouched.
QByteArray OWR_LogsManager::scramble(const QByteArray &plain, const QByteArray &key, int *index)
{
    QByteArray out;
    out.reserve(plain.size() * 2);
    for (const char byte : plain) {
        out.append('\0');
        out.append(key.isEmpty() ? byte : char(byte ^ key.at(*index)));
        if (!key.isEmpty() && ++*index >= key.size())
            *index = 0;
    }
    return out;
}

QByteArray OWR_LogsManager::unscramble(const QByteArray &scrambled, const QByteArray &key)
{
    QByteArray out;
    // An odd byte at the end is dropped. The position k % key.size() matches scramble only for
    // data that was begun with index 0.
    const int pairs = scrambled.size() / 2;
    out.reserve(pairs);
    for (int k = 0; k < pairs; ++k) {
        const char byte = scrambled.at(2 * k + 1);
        out.append(key.isEmpty() ? byte : char(byte ^ key.at(k % key.size())));
    }
    return out;
}
