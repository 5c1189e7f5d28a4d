/*
 * Reads one version file into a shared data object and answers questions about that firmware and
 * model from it. build() fills the object in a set order: the tables, the flags, then the checker
 * with its field ranges, which are bounded by the response-time table. After that, copies of the
 * profile share the object by reference count, and the getters pick members out of the kept JSON,
 * with defaults for absent ones, or pass the question to the tables. Error catalogues and region
 * factories are made anew on each call.
 */
#include "firmwareprofile.h"

#include "abstractcheckunsupportsettings.h"
#include "abstracterrordetail.h"
#include "areas/regionfactories.h"
#include "areas/regionfactory.h"
#include "detectionstepsplugins.h"
#include "errordetailfactory.h"
#include "jsonvalues.h"
#include "pluginloader.h"
#include "pluginsmanager.h"
#include "settings/sensortypeinformation.h"
#include "unsupportsettingmanager.h"

#include <QScopedPointer>
#include <QSharedData>
#include <QSharedPointer>

// Shared by the copies of a profile through an explicitly shared pointer, which does not detach by
// itself: a write after build() would show in all of them.
class FirmwareProfileData : public QSharedData
{
public:
    // Cleared by build() even when the version file turns out empty, so null means "made for no
    // pair" and not "nothing found".
    bool null = true;
    FirmwareProfile::Sources sources;
    QJsonObject versionFile;
    int commentMode = 0;
    bool referenceSettingToArea = false;
    // The tables fill their caches when first asked; no answer ever changes.
    QSharedPointer<ResponseTimePlugin> responseTimes { new ResponseTimePlugin };
    QSharedPointer<DetectionStepsPlugins> detectionSteps { new DetectionStepsPlugins };
    QSharedPointer<AbstractCheckUnSupportSettings> checker;
};

namespace {
// The one data object of all default-constructed profiles, which therefore compare equal. The
// static pointer holds a reference, so the object outlives the last of them, and its base-class
// checker keeps unSupportChecker() from returning null.
FirmwareProfileData *emptyData()
{
    static const QExplicitlySharedDataPointer<FirmwareProfileData> empty([] {
        auto *data = new FirmwareProfileData;
        data->checker.reset(new AbstractCheckUnSupportSettings);
        return data;
    }());
    return empty.data();
}

QJsonObject objectMember(const QJsonObject &object, const char *key)
{
    return jsonObjectValue(object, QLatin1String(key), QJsonObject());
}

// The last report entry naming the area model decides, in any letter case and with blanks.
bool referenceSettingToArea(const QJsonObject &versionFile)
{
    bool flag = false;
    for (const QJsonValue &value : versionFile.value(QStringLiteral("ReportModel")).toArray()) {
        const QJsonObject report = value.toObject();
        const QString widget = report.value(QStringLiteral("widget_name")).toString();
        // An entry whose value is no bool leaves the flag as an earlier one set it: true followed
        // by the text "false" stays true.
        const QJsonValue entry = report.value(QStringLiteral("isReferenceSettingToArea"));
        if (widget.trimmed().toLower() == QLatin1String("areamodel") && entry.isBool())
            flag = entry.toBool();
    }
    return flag;
}

// The user areas the model holds, as its product information names them ("max_areas"); 0 when
// it does not.
int modelAreas(const QJsonObject &productInformation)
{
    for (const QJsonValue &value :
         productInformation.value(QStringLiteral("information")).toArray()) {
        const QJsonObject entry = value.toObject();
        // The first entry of that name decides. A negative number counts as 0, and so does a value
        // written as text, since toInt() converts no strings.
        if (entry.value(QStringLiteral("name")).toString() == QLatin1String("max_areas"))
            return qMax(0, entry.value(QStringLiteral("value")).toInt());
    }
    return 0;
}
} // namespace

FirmwareProfile::FirmwareProfile() : d(emptyData())
{ }

FirmwareProfile::FirmwareProfile(FirmwareProfileData *data) : d(data)
{ }

// Copying and destruction are defined here, where FirmwareProfileData is complete; the header only
// declares that class, and the pointer needs the full type to delete it.
FirmwareProfile::FirmwareProfile(const FirmwareProfile &other) = default;

FirmwareProfile &FirmwareProfile::operator=(const FirmwareProfile &other) = default;

FirmwareProfile::~FirmwareProfile() = default;

FirmwareProfile FirmwareProfile::build(const Sources &sources, const PluginLoader &loader,
                                       const FirmwareProfile &previous)
{
    auto *data = new FirmwareProfileData;
    data->null = false;
    data->sources = sources;
    // An unlisted version names the file ".set", which does not exist: every answer is empty.
    data->versionFile = loader.loadJson(sources.productFolder + QLatin1Char('/')
                                        + sources.versionFileName + QStringLiteral(".set"));
    const QJsonObject &file = data->versionFile;
    data->responseTimes->setRootFolder(loader.rootFolder());
    // The key alone decides: an empty object under it is still loaded, while a file without the
    // key shares the tables of `previous` by pointer. The answers then depend on the profile
    // passed in.
    if (file.contains(QStringLiteral("ResponseTime")))
        data->responseTimes->load(sources.productFolder,
                                  file.value(QStringLiteral("ResponseTime")).toObject());
    else
        data->responseTimes = previous.d->responseTimes;
    // Unlike the response times, these steps are not carried over from `previous`; an absent key
    // loads an empty object.
    data->detectionSteps->load(objectMember(file, "MinDtectionWidthToDetectedSteps"));
    data->commentMode = jsonIntValue(file, QStringLiteral("ExtendComment"), 0);
    data->referenceSettingToArea = referenceSettingToArea(file);
    data->checker.reset(
        UnSupportSettingManager::createCheckerFor(sources.model, sources.version, nullptr));
    SettingFieldRanges ranges(objectMember(file, "SettingEditionModel"),
                              modelAreas(sources.productInformation), sources.model);
    // The delays of a zone as the table of an area that skips no scan offers them.
    ranges.boundHeldAreaRecords(data->responseTimes->responseTimeData(0, MasterSlave()),
                                sources.model);
    data->checker->setFieldRanges(ranges);
    return FirmwareProfile(data);
}

// The result is a value: it keeps answering for its pair when the catalogue moves on to another
// one.
FirmwareProfile FirmwareProfile::current()
{
    return PluginsManager::instance()->currentProfile();
}

FirmwareProfile FirmwareProfile::of(int version, int model)
{
    return PluginsManager::instance()->profile(version, model);
}

bool FirmwareProfile::isNull() const
{
    return d->null;
}

int FirmwareProfile::model() const
{
    return d->sources.model;
}

int FirmwareProfile::version() const
{
    return d->sources.version;
}

QString FirmwareProfile::productName() const
{
    return d->sources.productName;
}

QJsonArray FirmwareProfile::productInformation() const
{
    return d->sources.productInformation.value(QStringLiteral("information")).toArray();
}

QJsonArray FirmwareProfile::templateProjects() const
{
    return d->sources.templateList.value(QStringLiteral("templates")).toArray();
}

QJsonObject FirmwareProfile::versionSettings() const
{
    return d->sources.versionList.value(QStringLiteral("version_settings")).toObject();
}

QString FirmwareProfile::sensorImagePath() const
{
    return jsonStringValue(d->sources.productInformation, QStringLiteral("sensorImagePath"),
                           QStringLiteral(":/sensors/unknown"));
}

QJsonObject FirmwareProfile::settingEditionModel() const
{
    return objectMember(d->versionFile, "SettingEditionModel");
}

QJsonObject FirmwareProfile::monitorModel() const
{
    return objectMember(d->versionFile, "MonitorModel");
}

QJsonArray FirmwareProfile::reportModel() const
{
    return d->versionFile.value(QStringLiteral("ReportModel")).toArray();
}

QJsonArray FirmwareProfile::mainWindowModel() const
{
    return d->versionFile.value(QStringLiteral("MainWindowModel")).toArray();
}

QJsonObject FirmwareProfile::fileTransmitModel() const
{
    return d->versionFile.value(QStringLiteral("FileTransmitModel")).toObject();
}

int FirmwareProfile::etherConnectedReadIntervalWaitTime() const
{
    return jsonIntValue(objectMember(d->versionFile, "ReadMaschineModel"),
                        QStringLiteral("EtherConnectedReadIntervalWaitTime"), 0);
}

bool FirmwareProfile::isReCalculationConfigurationId() const
{
    return jsonBoolValue(objectMember(d->versionFile, "ReadMaschineModel"),
                         QStringLiteral("ReCalculationConfigurationID"), false);
}

// Defaults to true, unlike the two read settings above with their 0 and false: a version file has
// to switch this one off explicitly.
bool FirmwareProfile::isSettingWriteEtherConnectionEnable() const
{
    return jsonBoolValue(objectMember(d->versionFile, "SensorInformation"),
                         QStringLiteral("isSettingWriteEtherConnectionEnable"), true);
}

bool FirmwareProfile::isReferenceSettingToArea() const
{
    return d->referenceSettingToArea;
}

int FirmwareProfile::extendComment() const
{
    return d->commentMode;
}

QJsonArray FirmwareProfile::responseTimeData(int skipCount, const MasterSlave &state) const
{
    return d->responseTimes->responseTimeData(skipCount, state);
}

int FirmwareProfile::detectedSteps(int minimumDetectionWidth, int areaSize) const
{
    return d->detectionSteps->detectedSteps(minimumDetectionWidth, areaSize);
}

// The profile's shared data owns the checker. A caller must not delete it, and some copy of the
// profile must exist for as long as the pointer is used.
AbstractCheckUnSupportSettings *FirmwareProfile::unSupportChecker() const
{
    return d->checker.data();
}

AbstractErrorDetail *FirmwareProfile::createErrorDetail(QObject *parent) const
{
    return ErrorDetailFactory::create(model(), parent);
}

QHash<int, QString> FirmwareProfile::errorDetails() const
{
    // The catalogue lives for this one call, while the table is returned by value and survives it.
    // Code that looks up several codes should keep the table, as each call makes a new catalogue
    // and asks it again.
    const QScopedPointer<AbstractErrorDetail> catalogue(createErrorDetail(nullptr));
    return catalogue->errorDetails();
}

AbstractRegionFactory *FirmwareProfile::createRegionFactory() const
{
    return RegionFactories::create(*this);
}
