/*
 * Checks the splash screen's progress limits, the place of its bar on the picture and the
 * hand-over to a window. The resources are initialised once, before the first splash screen is
 * built.
 */
#include "splashscreen.h"
#include "testregistry.h"
#include "varolanresources.h"

#include <QtTest>

class TestSplashScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initVarolanResources(); }
    void progressIsClamped_data();
    void progressIsClamped();
    void barSitsAtTheFootOfThePicture();
    void handsOverToAShownWindow();
};

void TestSplashScreen::progressIsClamped_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("inside") << 40 << 40;
    QTest::newRow("full") << 100 << 100;
    QTest::newRow("above") << 150 << 100;
    QTest::newRow("below") << -5 << 0;
}

void TestSplashScreen::progressIsClamped()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    SplashScreen splash;
    QCOMPARE(splash.progress(), 0);
    splash.setProgress(value);
    QCOMPARE(splash.progress(), shown);
}

void TestSplashScreen::barSitsAtTheFootOfThePicture()
{
    SplashScreen splash;
    const QPixmap picture = splash.pixmap();
    QVERIFY(!picture.isNull());
    // The bar keeps 5 px free on both sides, hence the width less 10, and starts 50 px above the
    // lower edge: a 400 x 300 picture gives QRect(5, 250, 390, 10).
    QCOMPARE(splash.progressBarRect(), QRect(5, picture.height() - 50, picture.width() - 10, 10));
    QCOMPARE(splash.message(), QStringLiteral("Loading..."));
}

void TestSplashScreen::handsOverToAShownWindow()
{
    SplashScreen splash;
    splash.show();
    QWidget window;
    // The test never shows the window itself, so the hand-over must do that as well as hide the
    // splash.
    splash.handOverTo(&window);
    QVERIFY(window.isVisible());
    QVERIFY(!splash.isVisible());
}

VAROLAN_TEST(TestSplashScreen)
#include "tst_splashscreen.moc"
