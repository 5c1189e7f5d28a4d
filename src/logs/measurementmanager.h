#ifndef MEASUREMENTMANAGER_H
#define MEASUREMENTMANAGER_H

#include "catalogue/firmwareprofile.h"
#include "files/fileerrorresponse.h"
#include "protocol/converter.h"

#include <atomic>
#include <QEventLoop>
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
// record per scan) and opens one for replay (header, settings, areas, a background count of
// the records), then reads its records one by one or from a chosen index. The file class is
// chosen from the model and firmware version of the profile the manager was made for.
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
    // Opens a log for reading and waits for its record count in a nested event loop; false
    // when the file cannot be opened, the count was aborted, or another open is waiting.
    bool open(const QString &path, bool scrambled);
    // Ends a running count: the waiting open returns false.
    void abort();
    bool isCounting() const { return m_counting; }
    int readNext(MeasurementResponse *response, SafetyData::SafetyOperatingStatus *status);
    int setPosition(qint64 index);
    bool isOpen(int role) const;
    void close(int role);

    Converter converter() const { return m_converter; }
    int totalRecords() const { return m_totalRecords; }
    int position() const { return m_position; }
    int writtenCount() const { return int(m_writtenCount); }
    QString errorString() const { return m_errorString; }
    QVector<int> usedAreaNumbers() const { return m_usedAreaNumbers; }

    // The application version written into new logs.
    static QString applicationVersionText();

Q_SIGNALS:
    void loadProgress(int progress, qlonglong left);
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
    void onCountReady(qlonglong count);

    QPointer<ISafetyMeasureFile> m_readFile;
    QPointer<ISafetyMeasureFile> m_writeFile;
    int m_totalRecords = 0;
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
    QEventLoop m_countLoop;
    // The record count, -1 for a file of too many records.
    qint64 m_receivedCount = 0;
    bool m_countReceived = false;
    bool m_counting = false;
    int m_fileGeneration = 0;
    bool m_countAborted = false;
    Converter m_converter;
    AreaTableModel *m_areaModel = nullptr;
    QVector<int> m_usedAreaNumbers;
    Areas m_allAreas;
};

#endif // MEASUREMENTMANAGER_H
