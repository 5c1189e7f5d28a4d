/*
 * Checks overlays on a window's icon by sampling pixels, and that clearing an overlay brings the
 * window's own icon back. Plain-coloured pixmaps make it clear which picture a pixel came from.
 * The null indicator is held to the opposite: it leaves the icon alone and only remembers the
 * description.
 */
#include "platform/linuxtaskbarindicator.h"
#include "platform/nulltaskbarindicator.h"
#include "testregistry.h"

#include <QWidget>
#include <QtTest>

namespace {
QPixmap filled(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return pixmap;
}

QColor pixelOf(const QIcon &icon, int size, int x, int y)
{
    return icon.pixmap(size, size).toImage().pixelColor(x, y);
}
} // namespace

class TestTaskbarIndicator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void overlayIsDrawnIntoTheWindowIcon();
    void iconSetWhileOverlaidIsKept();
    void nullIndicatorKeepsOnlyTheDescription();
};

void TestTaskbarIndicator::overlayIsDrawnIntoTheWindowIcon()
{
    QWidget window;
    const QIcon own(filled(Qt::blue));
    window.setWindowIcon(own);
    LinuxTaskbarIndicator indicator(&window);
    indicator.setOverlayIcon(filled(Qt::green), QStringLiteral("Sensor connected"));
    QCOMPARE(indicator.overlayDescription(), QStringLiteral("Sensor connected"));
    // In the 32 by 32 icon, (4, 4) lies near the top left and still shows the window's own
    // picture, while (28, 28) lies in the bottom right corner that the overlay covers.
    QCOMPARE(pixelOf(window.windowIcon(), 32, 4, 4), QColor(Qt::blue));
    QCOMPARE(pixelOf(window.windowIcon(), 32, 28, 28), QColor(Qt::green));

    // A new overlay replaces the old one over the window's own icon.
    indicator.setOverlayIcon(filled(Qt::red), QStringLiteral("Sensor disconnected"));
    QCOMPARE(pixelOf(window.windowIcon(), 32, 4, 4), QColor(Qt::blue));
    QCOMPARE(pixelOf(window.windowIcon(), 32, 28, 28), QColor(Qt::red));

    indicator.clearOverlayIcon();
    // Equal cache keys mean that the very same icon was put back, not a copy painted to look like
    // it.
    QCOMPARE(window.windowIcon().cacheKey(), own.cacheKey());
    QCOMPARE(indicator.overlayDescription(), QString());
}

void TestTaskbarIndicator::iconSetWhileOverlaidIsKept()
{
    QWidget window;
    window.setWindowIcon(QIcon(filled(Qt::blue)));
    LinuxTaskbarIndicator indicator(&window);
    indicator.setOverlayIcon(filled(Qt::green), QString());
    const QIcon replaced(filled(Qt::yellow));
    // The window's icon is changed behind the indicator's back. The next overlay must be drawn
    // over yellow, and clearing must restore this icon and not the blue one seen first.
    window.setWindowIcon(replaced);
    indicator.setOverlayIcon(filled(Qt::red), QString());
    QCOMPARE(pixelOf(window.windowIcon(), 32, 4, 4), QColor(Qt::yellow));
    indicator.clearOverlayIcon();
    QCOMPARE(window.windowIcon().cacheKey(), replaced.cacheKey());
}

void TestTaskbarIndicator::nullIndicatorKeepsOnlyTheDescription()
{
    QWidget window;
    const qint64 own = window.windowIcon().cacheKey();
    NullTaskbarIndicator indicator(&window);
    indicator.setOverlayIcon(filled(Qt::green), QStringLiteral("Sensor connected"));
    QCOMPARE(window.windowIcon().cacheKey(), own);
    QCOMPARE(indicator.overlayDescription(), QStringLiteral("Sensor connected"));
}

VAROLAN_TEST(TestTaskbarIndicator)
#include "tst_taskbarindicator.moc"
