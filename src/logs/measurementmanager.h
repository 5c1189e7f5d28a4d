#ifndef MEASUREMENTMANAGER_H
#define MEASUREMENTMANAGER_H

#include "catalogue/firmwareprofile.h"
#include "files/fileerrorresponse.h"
#include "protocol/converter.h"

#include <atomic>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class AreaTableModel;
class ISafetyMeasureFile;
class MeasurementResponse;
struct SafetyLogData;
namespace SafetyData {
class SafetyOperatingStatus;
class SafetySensorSettings;
}

// The file layer of the log widgets: writes a new scan log (settings, areas, header, then one
// record per scan) and opens one for replay, then reads its records one by one or from a chosen
// index. Opening checks the file at once (its kind, its size within the bound of a scan log) and
// reads it once on a worker thread (project part, header, where each record begins; the count)
// while the caller's thread goes on. The log open before stays open until the caller shows the
// new one (finishOpen), which then announces its settings, areas and names on the caller's
// thread; a cancelled, refused or discarded open leaves it as it was. The file class is chosen
// from the model and firmware version of the profile the manager was made for, or the variant
// set since.
class MeasurementManager : public QObject
{
    Q_OBJECT

public:
    enum FileRole { ReadFile = 3, WriteFile = 4 };
    using Areas = QVector<QSharedPointer<AreaObject>>;

    explicit MeasurementManager(QObject *parent = nullptr,
                                const FirmwareProfile &profile = FirmwareProfile::current());
    ~MeasurementManager() override;

    // The file variant of a model code and firmware version index, in read (0) or write (1)
    // mode, without parent.
    static ISafetyMeasureFile *createMeasureFile(int model, int versionIndex, int mode,
                                                 const FirmwareProfile &profile);
    // Another (model, version index) for the files to come than the profile's.
    void setFileVariant(int model, int versionIndex);
    // The files to come are of this profile's model and firmware, and read with it.
    void setFileProfile(const FirmwareProfile &profile);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaModel(AreaTableModel *model) { m_areaModel = model; }
    void setVersion(int versionType, int model);
    void setVersionTypeName(const QString &name) { m_versionTypeName = name; }
    void setModelName(const QString &name) { m_modelName = name; }
    void setSerialNumber(const QString &serial) { m_serialNumber = serial; }
    void setAllAreas(const Areas &areas) { m_allAreas = areas; }

    bool save(const QString &path, bool scrambled);
    // Appends one record; 0 for a scan without distances, -1 without an open log. Called from
    // the recorders' writer threads.
    int writeScan(const SafetyLogData &log);
    // Starts reading a log for replay: false at once, with problem() naming the file and the
    // reason where the file is the reason, when it cannot be opened or another open runs;
    // otherwise the count runs on a worker thread and scanDone follows, on this thread.
    bool startOpen(const QString &path, bool scrambled);
    // The same and finishOpen, waiting for the count on this thread (tools and tests).
    bool open(const QString &path, bool scrambled);
    // Ends a running read: scanDone(false) follows.
    void abort();
    // The log read last becomes the one open for replay, at its first record, and is announced;
    // false when no read ended well since, or the receivers closed the log.
    bool finishOpen();
    // Forgets the log read last without showing it.
    void discardOpen();
    bool isOpening() const { return m_opening; }
    // Why the last open failed, naming the file, where the file is the reason (not a regular
    // file, too large, too many records, a damaged project part); empty otherwise.
    QString problem() const { return m_problem; }
    int readNext(MeasurementResponse *response, SafetyData::SafetyOperatingStatus *status);
    int setPosition(qint64 index);
    bool isOpen(int role) const;
    void close(int role);

    Converter converter() const { return m_converter; }
    int totalRecords() const { return m_totalRecords; }
    // Whether the log opened last ends within its last record (the file was cut short).
    bool endsEarly() const { return m_endsEarly; }
    int position() const { return m_position; }
    int writtenCount() const { return int(m_writtenCount); }
    QString errorString() const { return m_errorString; }
    QVector<int> usedAreaNumbers() const { return m_usedAreaNumbers; }

    // The application version written into new logs.
    static QString applicationVersionText();

Q_SIGNALS:
    void loadProgress(int progress, qlonglong left);
    // The end of the read started by startOpen: whether the log can be shown (finishOpen).
    void scanDone(bool scanned);
    void measFileErrorDetected(FileErrorResponse response);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void sensorModelNameChanged(QString model);
    void versionTypeNameChanged(QString type);
    void serialNumberChanged(QString num);
    void recordProgress(int value);
    void recordElapseTime(int value);
    void recordScanCount(int value);
    void measSensorDataReady(QString contents);
    void versionTypeChanged(int type);

private:
    void createFiles();
    void deleteFiles();
    // A file object in read mode, whose count and position reach this manager.
    ISafetyMeasureFile *createReadFile();
    // The read ended: keeps the log read for finishOpen, or drops a refused or aborted one;
    // emits scanDone with the result.
    bool endScan();

    QPointer<ISafetyMeasureFile> m_readFile;
    QPointer<ISafetyMeasureFile> m_writeFile;
    // The log being read, or read and not yet shown.
    QPointer<ISafetyMeasureFile> m_pendingFile;
    int m_totalRecords = 0;
    bool m_endsEarly = false;
    std::atomic<int> m_position { -1 };
    std::atomic<qint64> m_writtenCount { 0 };
    QString m_errorString;
    SafetyData::SafetySensorSettings *m_sensorSettings;
    FirmwareProfile m_profile;
    int m_fileModel;
    int m_fileVersion;
    int m_versionType = -1;
    QString m_versionTypeName;
    int m_model = -1;
    QString m_modelName;
    QString m_serialNumber;
    QString m_problem;
    bool m_opening = false;
    bool m_openAborted = false;
    bool m_scanned = false;
    int m_fileGeneration = 0;
    Converter m_converter;
    AreaTableModel *m_areaModel = nullptr;
    QVector<int> m_usedAreaNumbers;
    Areas m_allAreas;
};

#endif // MEASUREMENTMANAGER_H
