#include "mainwindow.h"
#include "mainwindowui.h"
#include "recordingpages.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"
#include "settingfields/modelselectionwidget.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The recording pages, but the wiring dialog the program really builds.
class RealWiringPageFactory : public RecordingPageFactory
{
public:
    WireConnectionDialog *createWireDialog(QWidget *parent) override
    {
        return MainWindowPageFactory::createWireDialog(parent);
    }
};
} // namespace

class TestMainWindowWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void menuOpensTheWiringOfTheSelectedModel();

private:
    QTemporaryDir m_settings;
};

void TestMainWindowWiring::initTestCase()
{
    initVarolanResources();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    PluginsManager::setDefaultPluginsFolder(
        QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/wiring"));
    PluginsManager::deleteInstance();
    // The window starts with the model stored in the user's Settings.ini, which lies under the
    // application's name: the class keeps one of its own, not the one a class run before it in
    // this process left (its window stored the model of the sensor it last connected to).
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("MainWindowWiring"));
    QFile::remove(UserIniFile::path());
}

void TestMainWindowWiring::cleanupTestCase()
{
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

void TestMainWindowWiring::menuOpensTheWiringOfTheSelectedModel()
{
    RealWiringPageFactory pages;
    MainWindow window(nullptr, nullptr, &pages);
    WindowForm(window)->actionWireConnection->trigger();
    auto *dialog = window.findChild<WireConnectionDialog *>();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parent(), &window);
    QCOMPARE(dialog->findChild<ModelSelectionWidget *>()->currentText(), QStringLiteral("VN"));
    auto *table = dialog->findChild<QTableWidget *>("wireConnectionTable");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("OSSD1"));
    // Close only hides: the menu shows the same dialog again.
    dialog->close();
    WindowForm(window)->actionWireConnection->trigger();
    QCOMPARE(window.findChildren<WireConnectionDialog *>().size(), 1);
    QVERIFY(dialog->isVisible());
}

VAROLAN_TEST(TestMainWindowWiring)
#include "tst_mainwindowwiring.moc"
