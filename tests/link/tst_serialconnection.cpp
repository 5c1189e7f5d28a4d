#include "simlink.h"
#include "testregistry.h"
#include "testsafetyprotocol.h"
#include "waituntil.h"

#include "simpty.h"
#include "simserver.h"

#include "link/kserialconnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestSerialConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedOpenLeavesItClosed();
    void closeOnClosedPortAnnouncesNoDisconnect();
    void closeAfterTheDeviceWentIsNoFailure_data();
    void closeAfterTheDeviceWentIsNoFailure();
    void sendToAGoneDeviceFailsAfterTheSend();
    void sentRequestIsToldWrittenBeforeTheSendReturns();
    void openDropsWhatCameBefore();
    void openEndsWhileTheSensorKeepsSending();
    void capturesHoldNoPassword();
    void captureRefusesAHardLinkedName();
    void linkWithoutItsCaptureSaysWhy();
};

void TestSerialConnection::failedOpenLeavesItClosed()
{
    KSerialConnection connection;
    QSignalSpy connected(&connection, &KConnection::connected);
    QVERIFY(!connection.reopen());
    QCOMPARE(connection.deviceName(), QString());
    QCOMPARE(connection.deviceExtra(), 15200L);
    QVERIFY(!connection.open(QStringLiteral("/dev/no-such-port"), 115200));
    QVERIFY(!connection.isConnected());
    QVERIFY(!connection.errorString().isEmpty());
    QCOMPARE(connection.deviceExtra(), 115200L);
    QCOMPARE(connection.send("NM00"), -1LL);
    QCOMPARE(connected.count(), 0);
}

void TestSerialConnection::closeOnClosedPortAnnouncesNoDisconnect()
{
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    QSignalSpy infos(&connection, &KConnection::info);
    QSignalSpy disconnected(&connection, &KConnection::disconnected);
    connection.close();
    QCOMPARE(infos.count(), 1);
    QCOMPARE(infos.first(), (QList<QVariant> { QStringLiteral("close"), QString() }));
    QCOMPARE(disconnected.count(), 0);

    QVERIFY2(connection.open(server.ptyPath(), 115200), qPrintable(connection.errorString()));
    QVERIFY(connection.setBaudRate(921600));
    QCOMPARE(connection.deviceExtra(), 921600L);
    connection.close();
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(connection.reopen());
    QCOMPARE(connection.deviceExtra(), 921600L);
}

void TestSerialConnection::closeAfterTheDeviceWentIsNoFailure_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("restarting sensor") << false;
    QTest::newRow("unplugged sensor") << true;
}

// The device goes while the program still handles what came before (a sensor that restarts
// right after it confirmed a write, a cable pulled): the program's own close then finds a
// dead port. That close is a close, never the failure that reads as an unplugged sensor.
void TestSerialConnection::closeAfterTheDeviceWentIsNoFailure()
{
    QFETCH(bool, unplugged);
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    QVERIFY2(connection.open(server.ptyPath(), 115200), qPrintable(connection.errorString()));
    QSignalSpy failed(&connection, &KConnection::connectionFailed);
    QSignalSpy disconnected(&connection, &KConnection::disconnected);
    if (unplugged)
        server.pty()->unplug();
    else
        server.pty()->hangUp();
    connection.close();
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 0);
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!connection.isConnected());
    // Reopened on a live terminal, a drop is a failure again.
    QVERIFY(server.openPty());
    QVERIFY(connection.open(server.ptyPath(), 115200));
    server.pty()->unplug();
    QVERIFY(failed.wait(HangGuardMs));
    QCOMPARE(disconnected.count(), 1);
}

// A request is written while it is sent. A device found gone by that write fails the link
// once the send has returned: the sender is in the middle of its own work, which the listeners
// of the failure would otherwise change under it.
void TestSerialConnection::sendToAGoneDeviceFailsAfterTheSend()
{
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    QVERIFY2(connection.open(server.ptyPath(), 115200), qPrintable(connection.errorString()));
    bool sending = false;
    int failedInSend = 0;
    QSignalSpy failed(&connection, &KConnection::connectionFailed);
    connect(&connection, &KConnection::connectionFailed, this, [&] { failedInSend += sending; });
    server.pty()->unplug();
    sending = true;
    connection.send("\x02"
                    "000EPD002C44\x03");
    sending = false;
    QCOMPARE(failedInSend, 0);
    QVERIFY(failed.count() == 1 || failed.wait(HangGuardMs));
    QCOMPARE(failed.count(), 1);
    QVERIFY(!connection.isConnected());
}

// A request's write ends inside the send: a write left open to the event loop costs a slow
// sensor's wait two more passes of it per request.
void TestSerialConnection::sentRequestIsToldWrittenBeforeTheSendReturns()
{
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    QVERIFY2(connection.open(server.ptyPath(), 115200), qPrintable(connection.errorString()));
    QSignalSpy written(&connection, &KConnection::dataSentCount);
    const QByteArray request("\x02"
                             "000EPD002C44\x03");
    QCOMPARE(connection.send(request), qlonglong(request.size()));
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.first().first().toLongLong(), qlonglong(request.size()));
}

void TestSerialConnection::openDropsWhatCameBefore()
{
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(20);
    QSignalSpy received(&connection, &KConnection::dataReceived);
    server.pty()->writeBytes("left over from before");
    QVERIFY(server.pty()->waitForDelivery(3000));
    QVERIFY2(connection.open(server.ptyPath(), 921600), qPrintable(connection.errorString()));
    QCOMPARE(received.count(), 0);
    // Anything left over would come before the fresh bytes, or with them.
    server.pty()->writeBytes("fresh");
    QVERIFY(received.wait(HangGuardMs));
    QCOMPARE(received.first().first().toByteArray(), QByteArray("fresh"));
}

void TestSerialConnection::openEndsWhileTheSensorKeepsSending()
{
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(50);
    connection.setDrainLimit(100);
    // A sensor that never pauses: written from another thread, since the open blocks this one.
    // It stops on its own only after thousands of messages, far beyond the drain limit, so that
    // an open that would never end fails here instead of hanging.
    constexpr int Messages = 5000;
    std::atomic<bool> running { true };
    std::atomic<bool> stoppedOnItsOwn { false };
    QThread *talker = QThread::create([&] {
        for (int sent = 0; running; ++sent) {
            if (sent == Messages) {
                stoppedOnItsOwn = true;
                return;
            }
            server.pty()->writeNow("AR00");
            QThread::msleep(2);
        }
    });
    talker->start();
    const bool opened = connection.open(server.ptyPath(), 921600);
    running = false;
    talker->wait();
    delete talker;
    QVERIFY2(opened, qPrintable(connection.errorString()));
    QVERIFY(!stoppedOnItsOwn);
}

void TestSerialConnection::capturesHoldNoPassword()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    connection.setCaptureEnabled(true);
    connection.setCaptureFolder(folder.path());
    QVERIFY2(connection.open(server.ptyPath(), 921600), qPrintable(connection.errorString()));
    TestSafetyProtocol protocol;
    protocol.setConnection(&connection);
    protocol.setReplyTimeout(2000);
    QSignalSpy done(&protocol, &AbstractProtocol::allCommandsReceived);
    protocol.appendCommands({ "SM12345678", "VR00", "UW0011112222" });
    QVERIFY(done.wait(HangGuardMs));
    const KCaptureFiles &files = connection.captureFiles();
    QVERIFY(QFileInfo(files.sendFileName()).fileName().startsWith(QStringLiteral("usb_send_")));
    QVERIFY(
        QFileInfo(files.receiveFileName()).fileName().startsWith(QStringLiteral("usb_recieve_")));
    connection.close();

    QMap<QString, QByteArray> contents;
    for (const QString &name :
         { files.sendFileName(), files.receiveFileName(), files.debugFileName() }) {
        // Readable by their owner only.
        const QFileDevice::Permissions user
            = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(name) & ~user,
                 QFileDevice::Permissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QFile file(name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        contents.insert(QFileInfo(name).fileName().section('_', 0, 1), file.readAll());
    }
    for (const QByteArray &content : contents) {
        QVERIFY2(!content.contains("12345678"), content.constData());
        QVERIFY2(!content.contains("11112222"), content.constData());
    }
    QVERIFY(contents.value("usb_send").contains("SM********"));
    QVERIFY(contents.value("usb_send").contains("UW00********"));
    // The version reply hides all after its second ',', the password first.
    QVERIFY(contents.value("usb_recieve").contains("02.04.05            ," + QByteArray(20, '*')));
    QVERIFY(contents.value("debug_message").contains("SafetyProtocol::SendCommand\n"));
}

// A capture name that is another name of a file of the user's is refused: that file stays as it
// was, and the refusal names the capture file.
void TestSerialConnection::captureRefusesAHardLinkedName()
{
    QTemporaryDir folder;
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 8));
    KCaptureFiles files;
    QVERIFY(files.open(folder.path(), time));
    files.close();
    const QString received = files.receiveFileName();
    for (const QString &name : { files.sendFileName(), received, files.debugFileName() })
        QVERIFY(QFile::remove(name));
    const QString target = folder.filePath("notes.txt");
    {
        QFile notes(target);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my notes");
    }
    QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(received).constData()),
             0);

    QVERIFY(!files.open(folder.path(), time));
    QVERIFY(!files.isOpen());
    QVERIFY2(files.errorString().contains(received), qPrintable(files.errorString()));
    QFile notes(target);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("my notes"));
}

void TestSerialConnection::linkWithoutItsCaptureSaysWhy()
{
    QTemporaryDir folder;
    SimServer server;
    QVERIFY(server.openPty());
    KSerialConnection connection;
    connection.setDrainQuietTime(5);
    connection.setCaptureEnabled(true);
    connection.setCaptureFolder(folder.filePath("missing"));
    QSignalSpy errors(&connection, &KConnection::error);
    QVERIFY2(connection.open(server.ptyPath(), 921600), qPrintable(connection.errorString()));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Capture"));
    QVERIFY(errors.first().at(1).toString().contains(folder.filePath("missing/usb_send_")));
    QVERIFY(!connection.captureFiles().isOpen());
}

VAROLAN_TEST(TestSerialConnection)
#include "tst_serialconnection.moc"
