#include "testregistry.h"
#include "widgets/operationprogress.h"

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

class TestOperationProgress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void percentOfTheTotal_data();
    void percentOfTheTotal();
    void barMovesByTenths();
    void remainingTimeEstimate_data();
    void remainingTimeEstimate();
    void longEstimatesWaitForTheirSamples();
    void estimateIsSharedByEveryPanel();
    void picturesFollowPeerAndDirection();
    void sensorPictureComesFromTheSource();
    void animationRunsOnlyWhileShown();
    void busyBarRepaintsOnlyAsItSteps();
    void busyBarStepsWithTheAnimation();
    void cancelIsTheOwnersChoice();
    void sitsOverItsOwnersWindow();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
};

void TestOperationProgress::init()
{
    // The estimate is shared by the whole program: every test starts from a fresh one.
    OperationProgress().setRemainingTime(0);
}

void TestOperationProgress::percentOfTheTotal_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("done");
    QTest::addColumn<int>("percent");
    QTest::newRow("total 0 counts as 1") << quint64(0) << quint64(1) << 100;
    QTest::newRow("one of three steps") << quint64(3) << quint64(1) << 33;
    QTest::newRow("two of three steps") << quint64(3) << quint64(2) << 67;
    QTest::newRow("halves round up") << quint64(200) << quint64(21) << 11;
    QTest::newRow("within the first tenth the bar waits") << quint64(200) << quint64(18) << 0;
    QTest::newRow("one short of all rounds to all") << quint64(1000) << quint64(999) << 100;
    QTest::newRow("all done") << quint64(3) << quint64(3) << 100;
    QTest::newRow("beyond the total") << quint64(3) << quint64(7) << 100;
    QTest::newRow("totals past 32 bits") << quint64(8000000000ULL) << quint64(4000000000ULL) << 50;
}

void TestOperationProgress::percentOfTheTotal()
{
    QFETCH(quint64, total);
    QFETCH(quint64, done);
    OperationProgress panel;
    panel.setIndeterminate();
    panel.setTotal(total);
    QVERIFY(!panel.isIndeterminate());
    QCOMPARE(panel.percent(), 0);
    panel.setValue(done);
    QTEST(panel.percent(), "percent");
}

// An operation that reports each of a thousand steps repaints the bar about ten times, not a
// thousand, and ends full.
void TestOperationProgress::barMovesByTenths()
{
    OperationProgress panel;
    panel.setTotal(1000);
    auto *bar = panel.findChild<QProgressBar *>();
    QVERIFY(bar);
    QSignalSpy moved(bar, &QProgressBar::valueChanged);
    for (quint64 done = 1; done <= 1000; ++done)
        panel.setValue(done);
    QVERIFY2(moved.count() <= 11, qPrintable(QString::number(moved.count())));
    QCOMPARE(panel.percent(), 100);
}

void TestOperationProgress::remainingTimeEstimate_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("message");
    QTest::newRow("59 s at once") << qint64(59000) << "Time remaining: About 59 sec";
    QTest::newRow("a minute at once") << qint64(60000) << "Time remaining: About 1 min 0 sec";
    QTest::newRow("under a second") << qint64(999) << QString();
    QTest::newRow("nothing left") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-5) << QString();
}

void TestOperationProgress::remainingTimeEstimate()
{
    QFETCH(qint64, ms);
    OperationProgress panel;
    panel.setMessage(QStringLiteral("stale"));
    panel.setRemainingTime(ms);
    QTEST(panel.message(), "message");
}

void TestOperationProgress::longEstimatesWaitForTheirSamples()
{
    OperationProgress panel;
    for (int call = 0; call < 10000; ++call) {
        panel.setRemainingTime(90000);
        if (panel.message() != QLatin1String("Time remaining: Calculating..."))
            QFAIL(qPrintable(QStringLiteral("call %1: %2").arg(call).arg(panel.message())));
    }
    panel.setRemainingTime(90000);
    QCOMPARE(panel.message(), QStringLiteral("Time remaining: About 1 min 30 sec"));

    // An hour, two minutes and five seconds, given until the samples are in.
    panel.setRemainingTime(0);
    const qint64 long_ = (3600 + 2 * 60 + 5) * 1000;
    for (int call = 0; call <= 10000; ++call)
        panel.setRemainingTime(long_);
    QCOMPARE(panel.message(), QStringLiteral("Time remaining: About 1 hour 2 min 5 sec"));
}

void TestOperationProgress::estimateIsSharedByEveryPanel()
{
    OperationProgress first;
    OperationProgress second;
    first.setRemainingTime(40000);
    first.setRemainingTime(40000);
    // The second panel's sample moves the one average: (40000 + (10000 - 40000) / 1).
    second.setRemainingTime(10000);
    QCOMPARE(second.message(), QStringLiteral("Time remaining: About 10 sec"));
    second.setRemainingTime(0); // resets it for both
    first.setRemainingTime(20000);
    QCOMPARE(first.message(), QStringLiteral("Time remaining: About 20 sec"));
}

void TestOperationProgress::picturesFollowPeerAndDirection()
{
    OperationProgress panel;
    auto *peer = panel.findChild<QLabel *>(QStringLiteral("sensorIcon"));
    auto *operation = panel.findChild<QLabel *>(QStringLiteral("operation"));
    QVERIFY(peer && operation);
    QVERIFY(!peer->pixmap()->isNull());
    QVERIFY(operation->movie() && operation->movie()->isValid());
    const QMovie *sending = operation->movie();

    panel.setPeerType(OperationProgress::StoragePeer);
    const qint64 storage = peer->pixmap()->cacheKey();
    panel.setPeerType(2); // anything but storage is the sensor
    QVERIFY(!peer->pixmap()->isNull());
    QVERIFY(peer->pixmap()->cacheKey() != storage);

    panel.setDirection(OperationProgress::Receiving);
    QVERIFY(operation->movie() != sending && operation->movie()->isValid());
    panel.setDirection(5);
    QVERIFY(operation->movie() != sending);
    panel.setDirection(OperationProgress::Sending);
    QCOMPARE(operation->movie(), sending);
}

// The sensor picture is the one of the path the application's source names at the time of the
// update; no source, or an empty path, shows the unknown sensor.
void TestOperationProgress::sensorPictureComesFromTheSource()
{
    OperationProgress panel;
    auto *peer = panel.findChild<QLabel *>(QStringLiteral("sensorIcon"));
    const auto shows = [&](const QString &resource) {
        panel.updateSensorImage();
        panel.setPeerType(OperationProgress::SensorPeer);
        return peer->pixmap()->toImage() == QPixmap(resource).toImage();
    };
    QString path = QStringLiteral(":/icons/storage");
    OperationProgress::setSensorImageSource([&path] { return path; });
    QVERIFY(shows(QStringLiteral(":/icons/storage")));
    path.clear();
    QVERIFY(shows(QStringLiteral(":/sensors/unknown")));
    path = QStringLiteral(":/icons/storage");
    OperationProgress::setSensorImageSource(nullptr);
    QVERIFY(shows(QStringLiteral(":/sensors/unknown")));
}

// A movie left running behind a hidden panel would wake the program at every frame.
void TestOperationProgress::animationRunsOnlyWhileShown()
{
    OperationProgress panel;
    auto *operation = panel.findChild<QLabel *>(QStringLiteral("operation"));
    QMovie *sending = operation->movie();
    for (const QMovie *movie : panel.findChildren<QMovie *>())
        QCOMPARE(movie->state(), QMovie::NotRunning);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(sending->state(), QMovie::Running);
    // Only the animation of the direction shown runs.
    panel.setDirection(OperationProgress::Receiving);
    QCOMPARE(operation->movie()->state(), QMovie::Running);
    QCOMPARE(sending->state(), QMovie::NotRunning);
    panel.hide();
    for (const QMovie *movie : panel.findChildren<QMovie *>())
        QCOMPARE(movie->state(), QMovie::NotRunning);
}

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// While a slow sensor is waited for, the busy bar is all that moves: it is painted when it steps
// and not in between (an animated bar would be painted at every frame of the display), and the
// panel's movie decodes each frame once.
void TestOperationProgress::busyBarRepaintsOnlyAsItSteps()
{
    OperationProgress panel;
    panel.setIndeterminate();
    QVERIFY(panel.isIndeterminate());
    QCOMPARE(panel.percent(), 0);
    auto *bar = panel.findChild<QProgressBar *>(QStringLiteral("progress"));
    QVERIFY(bar);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(bar->value() > 0);
    PaintCounter counter;
    bar->installEventFilter(&counter);
    QSignalSpy steps(bar, &QProgressBar::valueChanged);
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 3, 60000);
    QVERIFY2(counter.paints <= steps.count() + 1,
             qPrintable(QStringLiteral("%1 paints for %2 steps")
                            .arg(counter.paints)
                            .arg(steps.count())));
    // A percentage again: the bar stops stepping.
    panel.setTotal(4);
    QVERIFY(!panel.isIndeterminate());
    panel.setValue(2);
    QCOMPARE(panel.percent(), 50);
}

// The bar steps as the animation shows a frame, never on a wake-up of its own: one repaint serves
// both, at most twice a second. A paused animation holds the bar; frames shown by hand step it
// once for each half second they stand, whichever direction is shown.
void TestOperationProgress::busyBarStepsWithTheAnimation()
{
    OperationProgress panel;
    auto *operation = panel.findChild<QLabel *>(QStringLiteral("operation"));
    auto *bar = panel.findChild<QProgressBar *>(QStringLiteral("progress"));
    QVERIFY(operation && bar);
    panel.setIndeterminate();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    for (const int direction : { OperationProgress::Sending, OperationProgress::Receiving }) {
        panel.setDirection(direction);
        QMovie *movie = operation->movie();
        QCOMPARE(movie->state(), QMovie::Running);
        // A panel standing for minutes wakes the program at most twice a second.
        QVERIFY2(movie->nextFrameDelay() >= 500,
                 qPrintable(QStringLiteral("a frame every %1 ms").arg(movie->nextFrameDelay())));
        movie->setPaused(true);
        panel.setIndeterminate();
        QCOMPARE(bar->value(), 0);
        int stood = 0;
        for (int frames = 0; bar->value() == 0 && frames < 100; ++frames) {
            movie->jumpToNextFrame();
            stood += movie->nextFrameDelay();
        }
        QCOMPARE(bar->value(), 1);
        QVERIFY2(stood >= 500 && stood - movie->nextFrameDelay() < 500,
                 qPrintable(QStringLiteral("a step after %1 ms of frames").arg(stood)));
        movie->setPaused(false);
    }
    // What moves is all that is painted: the frame around it and the panel stay as drawn.
    // The layout and paints the direction changes asked for come first.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    PaintCounter barPaints;
    PaintCounter around;
    bar->installEventFilter(&barPaints);
    operation->installEventFilter(&barPaints);
    auto *frame = panel.findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(frame);
    frame->installEventFilter(&around);
    panel.installEventFilter(&around);
    QMovie *shown = operation->movie();
    shown->setPaused(true);
    for (int frames = 0; frames < 4; ++frames)
        shown->jumpToNextFrame();
    QTRY_VERIFY(barPaints.paints >= 2);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(around.paints, 0);
    // A percentage again: frames leave the bar as it is.
    panel.setTotal(4);
    panel.setValue(2);
    QMovie *movie = operation->movie();
    movie->setPaused(true);
    for (int frame = 0; frame < 10; ++frame)
        movie->jumpToNextFrame();
    QCOMPARE(panel.percent(), 50);
    QCOMPARE(bar->value(), 50);
}

void TestOperationProgress::cancelIsTheOwnersChoice()
{
    OperationProgress panel;
    auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    QVERIFY(cancel && cancel->isHidden());
    panel.setCancelable(true);
    panel.setTitle(QStringLiteral("Reading"));
    panel.setTotal(4);
    panel.setValue(2);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.close()); // the window system cannot close it
    QSignalSpy cancelled(&panel, &OperationProgress::operationCanceled);
    cancel->click();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(panel.isVisible());

    panel.cancelButtonClicked();
    QVERIFY(!panel.isVisible());
    QCOMPARE(panel.percent(), 0);
    QCOMPARE(panel.title(), QString());
}

void TestOperationProgress::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("ja") << "ja" << QStringLiteral("実行中") << QStringLiteral("キャンセル");
    QTest::newRow("zh") << "zh" << QStringLiteral("运行中") << QStringLiteral("取消");
    QTest::newRow("de") << "de" << QStringLiteral("Läuft") << QStringLiteral("Abbrechen");
}

// A panel made before a language switch and hidden at it (as every owner keeps its panel)
// speaks the new language when next shown: its window title as well as its form, and the
// source texts again once the catalogue goes.
void TestOperationProgress::textsFollowTheLanguage()
{
    QFETCH(QString, code);
    Q_INIT_RESOURCE(translations);
    OperationProgress panel;
    auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Running"));
    QTranslator catalogue;
    QVERIFY(catalogue.load(code, QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&catalogue);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTEST(panel.windowTitle(), "title");
    QTEST(cancel->text(), "cancel");
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(panel.windowTitle(), QStringLiteral("Running"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

// Each time it shows, the panel is centred over the window of the widget it belongs to, also
// after that window moved, and that window is its transient parent (window systems that ignore
// the position place it by that); a panel of a hidden window stays where it was and belongs to
// no window.
void TestOperationProgress::sitsOverItsOwnersWindow()
{
    QWidget window;
    window.setGeometry(100, 80, 900, 700);
    auto *owner = new QLabel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    OperationProgress panel;
    panel.setOwner(owner);
    const auto offCentre = [&] {
        return (panel.frameGeometry().center() - window.frameGeometry().center()).manhattanLength();
    };
    const auto transientParent
        = [&] { return panel.windowHandle() ? panel.windowHandle()->transientParent() : nullptr; };
    panel.show();
    QVERIFY(offCentre() <= 1);
    QCOMPARE(transientParent(), window.windowHandle());
    panel.hide();
    window.move(400, 300);
    panel.show();
    QVERIFY(offCentre() <= 1);
    panel.hide();

    QWidget other;
    other.setGeometry(200, 100, 500, 400);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    panel.setOwner(&other);
    panel.show();
    QCOMPARE(transientParent(), other.windowHandle());
    panel.hide();
    panel.setOwner(owner);

    const QPoint placed = panel.pos();
    window.hide();
    panel.show();
    QCOMPARE(panel.pos(), placed);
    QCOMPARE(transientParent(), static_cast<QWindow *>(nullptr));
}

VAROLAN_TEST(TestOperationProgress)
#include "tst_operationprogress.moc"
