#include "mainwindow.h"
#include "splashscreen.h"
#include "startupconfiguration.h"
#include "testregistry.h"
#include "varolanresources.h"

#include "catalogue/pluginsmanager.h"

#include <QApplication>
#include <QtTest>

// Start-up as the program runs it: identity, splash, the main window built with the shipped
// catalogue (read afresh each time), shown, the splash finished, and the window exposed.
class BenchStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startupToShownWindow();
};

void BenchStartup::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    setupApplication();
}

void BenchStartup::startupToShownWindow()
{
    QBENCHMARK
    {
        SplashScreen splash;
        splash.show();
        MainWindow window(nullptr, &splash);
        splash.handOverTo(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        // The window's destructor drops the catalogue, so every round reads it again.
    }
}

VAROLAN_TEST(BenchStartup)
#include "bench_startup.moc"
