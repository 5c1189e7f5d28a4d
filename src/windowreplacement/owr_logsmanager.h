#ifndef OWR_LOGSMANAGER_H
#define OWR_LOGSMANAGER_H

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

// The two files of one window replacement run, in the folder the user chose: the detail log,
// a timestamped trace of the procedure, and the restoration file, the sensor's contamination
// table as it was before the run. Both are scrambled with the line scrambler's key, each byte
// as a pair (0x00, byte XOR key letter).
class OWR_LogsManager : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    static OWR_LogsManager *instance();
    static void deleteInstance();

    explicit OWR_LogsManager(QObject *parent = nullptr);
    ~OWR_LogsManager() override;

    // Tests give a fixed clock; the default is the local time.
    void setClock(const Clock &clock) { m_clock = clock; }
    void setKey(const QByteArray &key) { m_key = key; }
    QByteArray key() const { return m_key; }

    void setSaveFolder(const QString &folder) { m_saveFolder = folder; }
    QString saveFolder() const { return m_saveFolder; }
    // Tries a uniquely named file in the folder; the user's own files are never touched.
    static bool isFolderWritable(const QString &folder);
    // False, and nothing changed, without a save folder or for a serial that gives no safe
    // file name.
    bool createFileNames(const QString &serial);
    // The serial as it appears in file names: characters outside [A-Za-z0-9._-] become '_';
    // empty for a serial that cannot name a file ("", ".", "..").
    static QString fileNameSafeSerial(const QString &serial);
    QString detailLogPath() const { return m_detailLogPath; }
    QString restorationPath() const { return m_restorationPath; }
    QString serialNumber() const { return m_serial; }

    // Creates the detail log, or empties the regular file of that name; a symbolic link or
    // another kind of file at the name is refused (problem() says which file and why).
    bool openLog();
    bool isLogOpen() const { return m_log.isOpen(); }
    bool writeLog(const QString &text);
    bool writeValue(const QString &name, bool value);
    bool writeValue(const QString &name, int value);
    bool writeValue(const QString &name, const QString &value);
    bool writeValue(const QString &name, const char *value);
    bool writeValue(const QString &name, const QByteArray &value);
    bool writeValue(const QString &name, const QVector<int> &values);
    bool writeValue(const QString &name, const QList<int> &values);
    bool closeLog();

    bool restorationFileExists() const;
    bool isRecoveryFileCreated() const { return m_isRecoveryFileCreated; }
    QString createdFilesText() const;
    // Never overwrites a restoration file of an earlier run: that one is what a recovery
    // reads back.
    bool recoveryFileSave(const QVector<int> &table);
    // Why the last openLog or recoveryFileSave failed, or why the restoration file was refused
    // (not a file, larger than one), naming the file; empty after success.
    QString problem() const { return m_problem; }
    // Empty when the file is missing, unreadable, refused or holds an item that is not a number.
    QVector<int> getContamiRecoveryTableValue();

    // The byte-pair form; index runs on over the key and is left after the last byte.
    static QByteArray scramble(const QByteArray &plain, const QByteArray &key, int *index);
    static QByteArray unscramble(const QByteArray &scrambled, const QByteArray &key);

private:
    QDateTime now() const;

    Clock m_clock;
    QByteArray m_key;
    QString m_serial;
    QString m_detailLogPath;
    QString m_restorationPath;
    QString m_saveFolder;
    QFile m_log;
    QString m_problem;
    int m_keyIndex = 0;
    bool m_isRecoveryFileCreated = false;
};

#endif // OWR_LOGSMANAGER_H
