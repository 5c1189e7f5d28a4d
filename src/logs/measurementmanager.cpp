/*
 * Keeps up to three file objects: one that writes a new log, one open for replay and one being
 * opened. save() makes the files anew and writes settings, areas and header, after which
 * writeScan() appends records. startOpen() begins the count of a pending file, endScan() takes its
 * result, and finishOpen() puts that file in place of the replayed one and announces its contents.
 * readNext() and setPosition() then work on the replayed file, sharing m_position with the signal
 * that reports its position.
 */
#include "measurementmanager.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "protocol/safetylogdata.h"
#include "safetymeasurefile05.h"
#include "safetymeasurefile_rtv.h"
#include "safetymeasurefile_rtvq.h"
#include "safetymeasurefile_vnq.h"
#include "safetymeasurefile_vnq_13x.h"
#include "settings/applicationversion.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"

#include <QLoggingCategory>

using SafetyData::SafetyOperatingStatus;
using SafetyData::SafetySensorSettings;

namespace {

// Routine traces of the scan logs: off unless the logging rules ask for them.
Q_LOGGING_CATEGORY(measurementLog, "varolan.logs", QtInfoMsg)

// Replayed areas are drawn out to this range whatever their own.
constexpr double ReplayProtectionRange = 5300.0;

} // namespace

MeasurementManager::MeasurementManager(QObject *parent, const FirmwareProfile &profile)
    : QObject(parent),
      m_sensorSettings(new SafetySensorSettings(parent, profile)),
      m_profile(profile),
      m_fileModel(profile.model()),
      m_fileVersion(profile.version())
{
    SafetyOperatingStatus::registerMetaTypes();
    FileErrorResponse::registerMetaType();
    // Without a parent the settings object would have no owner, so the manager takes it; otherwise
    // it lives as long as the parent.
    if (!parent)
        m_sensorSettings->setParent(this);
    createFiles();
}

MeasurementManager::~MeasurementManager()
{
    deleteFiles();
}

// The object has no parent, so the caller has to delete it. Model 2 has a class of its own for
// version indexes 4 and 5; a model code without a case gets SafetyMeasureFile05.
ISafetyMeasureFile *MeasurementManager::createMeasureFile(int model, int versionIndex, int mode,
                                                          const FirmwareProfile &profile)
{
    switch (model) {
    case 1:
        return new SafetyMeasureFile_RTV(mode, nullptr, profile);
    case 2:
        if (versionIndex == 4 || versionIndex == 5)
            return new SafetyMeasureFile_VNQ_13X(mode, nullptr, profile);
        return new SafetyMeasureFile_VNQ(mode, nullptr, profile);
    case 3:
        return new SafetyMeasureFile_RTVQ(mode, nullptr, profile);
    default:
        return new SafetyMeasureFile05(mode, nullptr, profile);
    }
}

void MeasurementManager::setFileVariant(int model, int versionIndex)
{
    // File objects that exist already keep their class; the new pair counts from the next
    // createFiles() or createReadFile(). The profile handed to them stays the same.
    m_fileModel = model;
    m_fileVersion = versionIndex;
}

void MeasurementManager::setFileProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    // Replaces a variant set earlier by setFileVariant(), so class and profile agree again.
    setFileVariant(profile.model(), profile.version());
}

void MeasurementManager::setSensorSettings(SafetySensorSettings *settings)
{
    m_sensorSettings = settings;
}

void MeasurementManager::setVersion(int versionType, int model)
{
    m_versionType = versionType;
    m_model = model;
}

QString MeasurementManager::applicationVersionText()
{
    return ApplicationVersion::settingText();
}

void MeasurementManager::deleteFiles()
{
    // Each file is disconnected before it is deleted, so nothing it emits while closing reaches
    // the manager. The pointers are cleared for the isOpen() and readNext() checks.
    for (QPointer<ISafetyMeasureFile> *file : { &m_writeFile, &m_readFile, &m_pendingFile }) {
        if (*file) {
            (*file)->disconnect(this);
            delete file->data();
        }
        *file = nullptr;
    }
}

void MeasurementManager::createFiles()
{
    deleteFiles();
    m_readFile = createReadFile();
    m_writeFile = createMeasureFile(m_fileModel, m_fileVersion, 1, m_profile);
    connect(m_writeFile, &ISafetyProjectFile::onErrorDetected, this,
            &MeasurementManager::measFileErrorDetected);
}

ISafetyMeasureFile *MeasurementManager::createReadFile()
{
    ISafetyMeasureFile *file = createMeasureFile(m_fileModel, m_fileVersion, 0, m_profile);
    connect(file, &ISafetyProjectFile::onErrorDetected, this,
            &MeasurementManager::measFileErrorDetected);
    // The count of a file object already dropped (an aborted open) may still be queued; a new
    // object can even have the old one's address, so each read file has a number.
    const int generation = ++m_fileGeneration;
    connect(file, &ISafetyMeasureFile::onTotalRecordsCountReady, this, [this, generation] {
        // open() ends the scan itself and clears m_opening, so the report that arrives later does
        // not end it a second time.
        if (generation == m_fileGeneration && m_opening)
            endScan();
    });
    connect(file, &ISafetyMeasureFile::initProgress, this,
            [this, generation](int progress, qlonglong left) {
                // Progress the count made before a Cancel reached it is no longer news.
                if (generation == m_fileGeneration && m_opening && !m_openAborted)
                    emit loadProgress(progress, left);
            });
    // A pending file fails this test, so its seeks do not move the replay position. The same
    // connection takes effect once finishOpen() makes it the read file.
    connect(file, &ISafetyMeasureFile::onStartPositionChanged, this, [this, file](qlonglong at) {
        if (file == m_readFile)
            m_position = int(at);
    });
    return file;
}

bool MeasurementManager::save(const QString &path, bool scrambled)
{
    // createFiles() below deletes the pending file as well, which must not happen while its count
    // runs.
    if (m_opening)
        return false;
    qCDebug(measurementLog) << "MeasurementManager::save";
    qCDebug(measurementLog) << "sensorModel :" << m_fileModel;
    qCDebug(measurementLog) << "versionType :" << m_fileVersion;
    // This also drops the log open for replay, and one that was read but not yet shown. They are
    // gone even when the new log cannot be opened.
    createFiles();
    if (!m_writeFile->open(path, scrambled))
        return false;

    // Starts empty for every log; writeScan() adds the areas as they occur.
    m_usedAreaNumbers.clear();
    // A log carries no sensor password.
    GeneralSetting *general = m_sensorSettings ? m_sensorSettings->generalSetting() : nullptr;
    // The password is blanked in the live settings object, not in a copy, so it has to be put back
    // right after writeSettings(). A return between the two steps would lose it.
    const QString password = general ? general->password() : QString();
    if (general)
        general->setPassword(QString());
    m_writeFile->writeSettings(m_sensorSettings);
    if (general)
        general->setPassword(password);
    m_writeFile->setAreaFilter(m_usedAreaNumbers);
    m_writeFile->writeAreas(m_allAreas);

    MeasurementFileHeader header;
    header.appVersion = applicationVersionText();
    // Model and version in the header are those given to setVersion(), kept apart from m_fileModel
    // and m_fileVersion, which choose the file class.
    header.model = m_model;
    header.modelName = m_modelName;
    header.serialNumber = m_serialNumber;
    // The geometry is written fixed, whatever the sensor reports.
    header.startStep = 0;
    header.endStep = 1080;
    header.frontStep = 540;
    header.minDistance = 20;
    header.maxDistance = 6000;
    header.totalSteps = 1440;
    header.scanMsec = 30;
    header.grouping = 1;
    header.captureMode = QStringLiteral("GD_Capture_mode");
    header.motorSpeed = 0;
    header.version = m_versionType;
    header.versionName = m_versionTypeName;
    header.detectArea = true;
    m_writeFile->writeHeader(header);
    m_writtenCount = 0;
    // Asked again after the writes, so a log that was closed on the way is reported as not saved.
    return m_writeFile->isOpen();
}

int MeasurementManager::writeScan(const SafetyLogData &log)
{
    // Tested before the file, so an empty scan gives 0 even when no log is open.
    if (log.response.distances().isEmpty())
        return 0;
    if (!m_writeFile || !m_writeFile->isOpen())
        return -1;
    MeasurementRecord record;
    record.distances.append(log.response.distances());
    record.secondValues.append(log.response.intensities());
    record.logTime = log.response.logTime();
    record.timestamp = log.status.timestamp();
    record.status = log.status;
    const int area = log.status.areaNumber();
    // Scans in areas 2, 5 and 2 leave the list 2, 5: each number once, in order of first use.
    if (!m_usedAreaNumbers.contains(area))
        m_usedAreaNumbers.append(area);
    m_writeFile->writeRecord(record);
    // The number of records so far, this one included: the first scan after save() returns 1.
    return int(++m_writtenCount);
}

bool MeasurementManager::startOpen(const QString &path, bool scrambled)
{
    // One log at a time: the count of the file being opened runs in the background.
    if (m_opening)
        return false;
    m_problem.clear();
    qCDebug(measurementLog) << "sensorModel :" << m_fileModel;
    qCDebug(measurementLog) << "versionType :" << m_fileVersion;
    // The log open for replay stays as it is until the new one is shown.
    discardOpen();
    m_pendingFile = createReadFile();
    if (!m_pendingFile->open(path, scrambled)) {
        // Taken before discardOpen(), which deletes the file that knows the reason.
        m_problem = m_pendingFile->problem();
        discardOpen();
        return false;
    }
    // The flags are set before the count starts, because the handlers in createReadFile() ignore
    // progress and the final report unless m_opening is set.
    m_opening = true;
    m_openAborted = false;
    m_scanned = false;
    m_pendingFile->startCount();
    return true;
}

bool MeasurementManager::open(const QString &path, bool scrambled)
{
    if (!startOpen(path, scrambled))
        return false;
    // The count's own report, queued to this thread, then finds the read ended.
    return endScan() && finishOpen();
}

bool MeasurementManager::endScan()
{
    // Cleared before scanDone is emitted, so a receiver may call finishOpen() or start another
    // open from its slot.
    m_opening = false;
    if (m_pendingFile)
        m_pendingFile->waitForCount();
    // A refused file is closed with the reason; an aborted read leaves none.
    m_scanned = m_pendingFile && !m_openAborted && m_pendingFile->recordCount() >= 0;
    // An abort wins over a count that ended well in the meantime: the log is dropped and the
    // problem text stays empty, since the file is not the reason.
    if (!m_scanned) {
        m_problem = m_pendingFile && !m_openAborted ? m_pendingFile->problem() : QString();
        discardOpen();
    }
    emit scanDone(m_scanned);
    return m_scanned;
}

bool MeasurementManager::finishOpen()
{
    if (m_opening || !m_scanned || !m_pendingFile)
        return false;
    // One successful read can be shown once; a second call returns false.
    m_scanned = false;
    // Replayed areas are drawn out to a range of their own; a range set for a replay is no
    // edit of the area: it takes no undo snapshot.
    if (m_areaModel) {
        for (int row = 0; row < m_areaModel->rowCount(); ++row) {
            if (const QSharedPointer<AreaObject> area = m_areaModel->localArea(row)) {
                area->beginLoad();
                area->setProtectionRange(ReplayProtectionRange);
                area->endLoad();
            }
        }
    }
    if (m_readFile) {
        // The old log is given up only here, after the checks above, so a failed open leaves the
        // replay untouched.
        m_readFile->disconnect(this);
        delete m_readFile.data();
    }
    m_readFile = m_pendingFile;
    m_pendingFile = nullptr;
    // A receiver of the signals below may delete the file, for instance through save(). This
    // pointer then turns null, which the last line tests.
    QPointer<ISafetyMeasureFile> file = m_readFile;
    file->setAreaModel(m_areaModel);
    // The header is read first, as its detectArea flag is set on the file before settings and
    // areas are read.
    const MeasurementFileHeader header = file->header();
    file->setDetectAreaOnly(header.detectArea);
    SafetySensorSettings *settings = file->readSettings();
    const Areas areas = file->readAreas();
    // Built from the log's own geometry. A log written by save() gives front step 540, 1440 steps
    // in all and the range 0 to 1080.
    m_converter = Converter(header.frontStep, header.totalSteps, header.startStep, header.endStep);
    m_totalRecords = int(file->recordCount());
    m_endsEarly = !file->lastRecordComplete();
    // Reset before the seek, so no position of the previous log remains. The seek comes after
    // m_readFile was replaced, since the position handler accepts only that file.
    m_position = -1;
    file->seek(0);
    // Each name is the log's own, empty where its header names none: a name left from the
    // log opened before would be taken for this one's.
    const MeasurementFileHeader unnamed;
    // A header left at the default "Model_Unknown" is announced as an empty name.
    emit sensorModelNameChanged(header.modelName == unnamed.modelName ? QString()
                                                                      : header.modelName);
    emit versionTypeNameChanged(header.versionName == unnamed.versionName ? QString()
                                                                          : header.versionName);
    emit serialNumberChanged(header.serialNumber);
    emit allAreasChanged(areas);
    emit sensorSettingsChanged(settings);
    // The receivers may have closed the log meanwhile.
    return file && file->isOpen();
}

void MeasurementManager::discardOpen()
{
    m_scanned = false;
    if (!m_pendingFile)
        return;
    m_pendingFile->disconnect(this);
    delete m_pendingFile.data();
    m_pendingFile = nullptr;
}

void MeasurementManager::abort()
{
    if (!m_opening)
        return;
    // Only asks the count to stop. m_opening stays set until endScan() runs, so startOpen()
    // refuses a new log until then.
    m_openAborted = true;
    if (m_pendingFile)
        m_pendingFile->abortCount();
}

int MeasurementManager::readNext(MeasurementResponse *response, SafetyOperatingStatus *status)
{
    if (!m_readFile)
        return -1;
    // Reading moves the file on whatever m_position holds. A record without distances or second
    // values leaves those already in the response as they were.
    const MeasurementRecord record = m_readFile->nextRecord();
    if (!record.distances.isEmpty())
        response->setDistances(record.distances.first());
    if (!record.secondValues.isEmpty())
        response->setIntensities(record.secondValues.first());
    response->setTimestamp(record.timestamp);
    response->setLogTime(record.logTime);
    *status = record.status;
    const int position = m_position;
    // Returns the index of the record just read. With three records the calls give 0, 1 and 2,
    // then -1 while m_position stays at 3. The outputs are filled in either case, so the caller
    // has to check the result.
    if (position >= 0 && position < m_totalRecords) {
        m_position = position + 1;
        return position;
    }
    return -1;
}

int MeasurementManager::setPosition(qint64 index)
{
    if (m_readFile && m_readFile->isOpen()) {
        m_readFile->seek(index);
        // The value is the one the file's position signal stored, not the index asked for.
        return m_position;
    }
    m_errorString = tr("Target position is out of range.");
    return -1;
}

bool MeasurementManager::isOpen(int role) const
{
    if (role == ReadFile)
        return m_readFile && m_readFile->isOpen();
    if (role == WriteFile)
        return m_writeFile && m_writeFile->isOpen();
    return false;
}

void MeasurementManager::close(int role)
{
    // The file object remains after closing, so isOpen() turns false while the pointer stays set
    // until the files are made anew or replaced.
    if (role == ReadFile && m_readFile)
        m_readFile->close();
    else if (role == WriteFile && m_writeFile)
        m_writeFile->close();
}
