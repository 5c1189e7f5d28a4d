#include "processfigures.h"
#include "testregistry.h"
#include "varolanresources.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "files/fileareamanager.h"
#include "mainwindowpagefactory.h"
#include "settings/sensortypeinformation.h"

#include <QtTest>

#include <memory>

// The configuration page as a project opened from the welcome page makes it: built for the
// project's model, given that model's page definitions and left on its first step. The first
// figure of each row is one build's main-thread CPU (the first of the process for the first row);
// the QBENCHMARK figure repeats the build.
class BenchEditionPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void buildForAModel_data();
    void buildForAModel();

private:
    void build(const FirmwareProfile &profile);
};

void BenchEditionPage::initTestCase()
{
    initVarolanResources();
    FileAreaManager::registerAsAreaFileRegistry();
}

void BenchEditionPage::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void BenchEditionPage::buildForAModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::newRow("RTVQ") << int(SensorTypeInformation::RTVQ) << 1;
    QTest::newRow("VN 2.4.x") << int(SensorTypeInformation::VN) << 7;
}

void BenchEditionPage::build(const FirmwareProfile &profile)
{
    MainWindowPageFactory factory;
    std::unique_ptr<SensorEditionWidget> page(factory.createEditionPage(nullptr));
    page->setVersionType(profile.version(), SensorTypeInformation::SensorModel(profile.model()));
    page->setProfile(profile);
    if (!profile.settingEditionModel().isEmpty())
        page->updateSensorSettingsModel(profile.settingEditionModel());
    if (!profile.reportModel().isEmpty())
        page->updateConfirmSettingsModel(profile.reportModel());
    page->showGeneralEdition(true);
    page->resetArrowSteps();
}

void BenchEditionPage::buildForAModel()
{
    QFETCH(int, model);
    QFETCH(int, version);
    PluginsManager::instance()->setModelAndVersion(model, version);
    const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
    // The first build of the process pays for what it keeps afterwards (fonts, styles, pictures,
    // the script engine); QBENCHMARK runs this function again, which is not a first build.
    static QSet<QString> built;
    if (!built.contains(QTest::currentDataTag())) {
        built.insert(QTest::currentDataTag());
        const double start = ProcessFigures::threadCpuMs();
        build(profile);
        qInfo("%s: build before the repeated ones %.1f ms main-thread CPU",
              QTest::currentDataTag(), ProcessFigures::threadCpuMs() - start);
    }
    QBENCHMARK
    {
        build(profile);
    }
}

VAROLAN_TEST(BenchEditionPage)
#include "bench_editionpage.moc"
