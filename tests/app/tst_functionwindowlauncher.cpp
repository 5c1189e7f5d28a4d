/*
 * Checks that the launcher follows the catalogue's model and version: it shows for one pair, opens
 * the function setting window on a click, and hides for another pair, which also destroys that
 * window.
 */
#include "app/functionwindowlauncher.h"
#include "catalogue/pluginsmanager.h"
#include "functionwindow/encodercommontabwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

// The configuration stand-in's way into the function setting window.
class TestFunctionWindowLauncher : public QObject
{
    Q_OBJECT
private slots:
    void opensTheWindowForPairsThatAskForIt()
    {
        PluginsManager *catalogue = PluginsManager::instance();
        catalogue->setModelAndVersion(SensorTypeInformation::RTVQ, 1);
        QWidget page;
        page.resize(800, 600);
        auto *launcher = new FunctionWindowLauncher(&page);
        page.show();
        QVERIFY(launcher->isVisible());
        // QRect::right() is x + width - 1, so on a page 800 wide the launcher ends at column 791,
        // leaving 8 columns free.
        QCOMPARE(launcher->geometry().right(), page.width() - 9);
        launcher->click();
        QPointer<FunctionSettingWindow> window = launcher->settingWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(qobject_cast<EncoderCommonTabWidget *>(window->tab(EncoderPage)));

        catalogue->setModelAndVersion(SensorTypeInformation::VNQ, 5);
        QVERIFY(!launcher->isVisible());
        // The QPointer turns null only when the window is deleted; merely hiding it would fail
        // here.
        QVERIFY(window.isNull());
    }
};

VAROLAN_TEST(TestFunctionWindowLauncher)
#include "tst_functionwindowlauncher.moc"
