#ifndef PROJECTMANAGER_H
#define PROJECTMANAGER_H

#include "fileerrorresponse.h"
#include "safetyerrordata.h"

#include "areas/areapicture.h"
#include "areas/iareafileregistry.h"
#include "catalogue/firmwareprofile.h"
#include "protocol/detectionlogdata.h"
#include "protocol/sdcardsettings.h"
#include "settings/sensortypeinformation.h"

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class ISafetyProjectFile;
class PluginsManager;
class SafetyProjectFile05;
namespace SafetyData {
class SafetySensorSettings;
}

// One kind of file turned into a sensor configuration (settings and areas) and back. The base
// keeps what saves and reports need, set by the file registry; each file kind is a subclass
// that knows its extension, its dialog text and its load and save steps. Never shown: a widget
// only so that it lives in the registry's widget tree.
class ProjectManager : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName WRITE setProductName)

public:
    enum OperationError {
        NoError = 0,
        ImportFailError = 1,
        FileNotFoundError = 2,
        ExtensionNotSupportedError = 3,
        CorruptedContentError = 4,
        FileAccessError = 5,
        MinssingStepError = 6
    };
    Q_ENUM(OperationError)

    using Areas = QVector<QSharedPointer<AreaObject>>;

    explicit ProjectManager(QWidget *parent = nullptr);
    ~ProjectManager() override;

    // The translated file-type text of file dialogs, and the lower-case extension without dot.
    virtual QString description() const;
    virtual QString extension() const;
    // An OperationError value. A load only ORs firmware-rule bits into *unsupportedFlags.
    virtual int load(const QString &fileName, int *unsupportedFlags);
    // Why the last load refused its file, naming it, where the result code does not tell it
    // (a file that is no regular file or too large for its kind); empty otherwise.
    virtual QString loadProblem() const { return QString(); }
    // Whether a load of the file would get past its opening (a regular file within its kind's
    // bound, its trailer verified) without reading it into anything: a file refused here is
    // refused before the caller changes anything for it. An OperationError value; a kind read
    // in one step answers NoError and tells at its load.
    virtual int check(const QString &fileName);
    // remoteAreas: the table's sensor copies, else its project copies.
    virtual int save(const QString &fileName, bool remoteAreas);
    // A save whose end saveDone tells: by default at once, through save(); a kind whose save
    // takes long (the report) tells it later, after turns of the event loop.
    virtual void startSave(const QString &fileName, bool remoteAreas);
    // Asks a save that is still running to stop and leave the file as it was; only saves that
    // take long (reports) heed it.
    virtual void cancelSave() { }
    virtual void setScrambled(bool scrambled) { m_scrambled = scrambled; }
    virtual bool isScrambled() const { return m_scrambled; }

    SafetyData::SafetySensorSettings *sensorSettings() const;
    QString productName() const { return m_productName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString serialNumber() const { return m_serialNumber; }
    int totalSteps() const { return m_totalSteps; }
    int maxRange() const { return m_maxRange; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel model() const { return m_model; }
    QVector<AreaPicture> areaPictures() const { return m_areaPictures; }
    SafetyErrorData ramErrorData() const { return m_ramErrorData; }
    SafetyErrorData flashErrorData() const { return m_flashErrorData; }
    QDateTime errorLogUpdateTime() const { return m_errorLogUpdateTime; }
    QVector<DetectionLogData> detectionLogs() const { return m_detectionLogs; }
    QDateTime detectionLogUpdateTime() const { return m_detectionLogUpdateTime; }
    AreaTableModel *areaModel() const;
    Areas allAreas() const { return m_allAreas; }
    bool isProjectDataOnly() const { return m_projectDataOnly; }
    int protectionCount() const { return m_protectionCount; }
    // The pair whose firmware rules and read order a load follows: the one given, else the
    // catalogue's current pair.
    FirmwareProfile profile() const;
    // The catalogue a settings dump tells of the master/slave state it holds; none by default.
    PluginsManager *catalogue() const { return m_catalogue; }

    // Keys 0 to 99: n * 30 ms plus 20 ms on the EtherCAT models (RTV and RTVQ), and for the
    // second table on RTV only.
    QHash<int, QString> delayTexts() const;
    QHash<int, QString> rtvOnlyDelayTexts() const;

public Q_SLOTS:
    // The caller keeps ownership of the settings it gives. What the report page hands over
    // is virtual, so that a stand-in report manager can see it arrive.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setProductName(const QString &name) { m_productName = name; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }
    void setSerialNumber(const QString &number) { m_serialNumber = number; }
    void setTotalSteps(int steps) { m_totalSteps = steps; }
    void setMaxRange(int range) { m_maxRange = range; }
    virtual void setVersionType(int type, SensorTypeInformation::SensorModel model);
    // Pictures drawn already; the report shows them as they are.
    void setAreaImages(const QVector<QPixmap> &images);
    // What the area pictures show, drawn when the report needs them.
    virtual void setAreaPictures(const QVector<AreaPicture> &pictures)
    {
        m_areaPictures = pictures;
    }
    void releaseAreaPictures() { m_areaPictures.clear(); }
    virtual void setRamErrorData(const SafetyErrorData &data) { m_ramErrorData = data; }
    virtual void setFlashErrorData(const SafetyErrorData &data) { m_flashErrorData = data; }
    virtual void setErrorLogUpdateTime(const QDateTime &time) { m_errorLogUpdateTime = time; }
    virtual void setDetectionLogs(const QVector<DetectionLogData> &logs) { m_detectionLogs = logs; }
    virtual void setDetectionLogUpdateTime(const QDateTime &time)
    {
        m_detectionLogUpdateTime = time;
    }
    void setAreaModel(AreaTableModel *model);
    void setAllAreas(const Areas &areas) { m_allAreas = areas; }
    void setProjectDataOnly(bool only) { m_projectDataOnly = only; }
    void setProtectionCount(int count) { m_protectionCount = count; }
    void setProfile(const FirmwareProfile &profile) { m_profile = profile; }
    void setCatalogue(PluginsManager *catalogue) { m_catalogue = catalogue; }

Q_SIGNALS:
    void currentAreasUnsupported(AreaUnsupportErrors errors);
    void xmlFileImportErrors(ImportFailErrors errors);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areaModel);
    // The device records and stored requests of a settings dump that was read.
    void readSdCardInfoChanged(SDCardSettings sdCardInfo);
    void projectFileErrorDetected(FileErrorResponse response);
    // 0 to 100, rising, while a long save runs (reports); 100 once its file is written.
    void saveProgressChanged(int percent);
    // The end of a save begun with startSave(): an OperationError value.
    void saveDone(int result);

protected:
    // Relays the file object's errors to projectFileErrorDetected (once per object).
    void relayErrors(ISafetyProjectFile *file);
    // The profile's firmware rules over a loaded configuration, ORed in; the areas beyond the
    // count the configuration keeps are let go from `areas`. `file`, where given, is the project
    // read: what it marks as a sensor held it passes the rule that would clear it.
    void checkFirmwareRules(SafetyData::SafetySensorSettings *settings, Areas &areas,
                            int *unsupportedFlags, const SafetyProjectFile05 *file = nullptr) const;
    // The lines the file's last read passed by, named in the warning after the open.
    void tellPassedByLines(const SafetyProjectFile05 *file, int *unsupportedFlags) const;
    // Whether the profile's model announces areas before settings (RTV, RTVQ).
    bool areasFirst() const;
    // Makes a project file object work for the pair of the area table, else the catalogue's.
    void followProfile(SafetyProjectFile05 *file) const;

    // check() for a kind whose load reads through loadProject: the load, stopped once the file
    // is open and accepted.
    int checkByLoading(const QString &fileName);
    // The steps the project-file managers share. Opening for a load gives NoError or why not:
    // a missing file, a file that cannot be opened, or one its acceptance test refuses.
    int openToRead(SafetyProjectFile05 *file, const QString &fileName, bool scrambled);
    // ExtensionNotSupportedError when the file object fails to close the file.
    static int closeFile(SafetyProjectFile05 *file);
    // Settings, then the table's areas; a kzcsx file starts with its marker line.
    int saveProject(SafetyProjectFile05 *file, const QString &fileName, bool remoteAreas,
                    bool marker);
    // Reads settings and areas of an opened project file and announces them in that order:
    // by the profile's model (areas first on RTV and RTVQ, with the settings read
    // a second time), or fixed. Legacy files count every area read but the reference area as
    // active. Returns the load's result.
    enum class Order { CatalogueModel, SettingsFirst, AreasFirst };
    int loadProject(SafetyProjectFile05 *file, const QString &fileName, int *unsupportedFlags,
                    bool scrambled, Order order, bool countActiveAreas = false);

private:
    QHash<int, QString> delayTable(int offset) const;

    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    // A load run by checkByLoading: it stops once the file is open.
    bool m_checkOnly = false;
    QString m_productName;
    QString m_firmwareVersion;
    QString m_serialNumber;
    int m_totalSteps = 0;
    int m_maxRange = 0;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_model = SensorTypeInformation::UnknownModel;
    bool m_scrambled = true;
    QVector<AreaPicture> m_areaPictures;
    SafetyErrorData m_ramErrorData;
    SafetyErrorData m_flashErrorData;
    QDateTime m_errorLogUpdateTime;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    QPointer<AreaTableModel> m_areaModel;
    Areas m_allAreas;
    bool m_projectDataOnly = false;
    int m_protectionCount = 1;
    FirmwareProfile m_profile;
    PluginsManager *m_catalogue = nullptr;
};

#endif // PROJECTMANAGER_H
