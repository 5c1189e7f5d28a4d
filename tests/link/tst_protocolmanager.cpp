/*
 * Feeds a protocol manager bytes through a fake connection and checks which frames it announces
 * and what stays in its buffer. Safety frames run from STX to ETX and sharp frames from '#' to
 * line feed, and both are announced without those markers. Results are compared right after a
 * delivery with no event loop between, so the cutting has to happen inside the delivery call.
 * Further tests cover a change of connection, a buffer that meets no footer and a manager deleted
 * by its own listener.
 */
#include "fakeconnection.h"
#include "testregistry.h"

#include "link/protocolmanager.h"

#include <QtTest>

namespace {
// The length 000E is 14 and counts STX, four length digits, the payload FS00, four CRC digits and
// ETX.
const QByteArray FsFrame = '\x02' + QByteArray("000EFS00ADEF") + '\x03';
const QByteArray InFrame("#IN00D65B\n");
} // namespace

class TestProtocolManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cutsFramesInArrivalOrder_data();
    void cutsFramesInArrivalOrder();
    void bytesWithoutFooterWaitUntilCleared();
    void boundsBufferWithoutFooter();
    void receiverMayDeleteItsManager();
};

void TestProtocolManager::cutsFramesInArrivalOrder_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QStringList>("frames"); // "S:" safety, "#:" sharp

    QTest::newRow("three pieces") << QList<QByteArray>{FsFrame.left(3), FsFrame.mid(3, 6), FsFrame.mid(9)}
                                  << QStringList{"S:000EFS00ADEF"};
    QTest::newRow("# then safety in one piece") << QList<QByteArray>{InFrame + FsFrame}
                                                << QStringList{"#:IN00D65B", "S:000EFS00ADEF"};
    QTest::newRow("safety then #") << QList<QByteArray>{FsFrame + InFrame}
                                   << QStringList{"S:000EFS00ADEF", "#:IN00D65B"};
    QTest::newRow("stray line feed before a frame") << QList<QByteArray>{"\n" + FsFrame}
                                                    << QStringList{"S:000EFS00ADEF"};
    QTest::newRow("two safety frames") << QList<QByteArray>{FsFrame + FsFrame}
                                       << QStringList{"S:000EFS00ADEF", "S:000EFS00ADEF"};
    // The manager cuts by markers alone: the torn 00 is announced as a frame although it has no
    // full length field and no CRC.
    QTest::newRow("noise and a torn frame first")
        << QList<QByteArray>{"zz\x02" "00", "\x03" + FsFrame} << QStringList{"S:00", "S:000EFS00ADEF"};
    QTest::newRow("# reply split around a safety frame")
        << QList<QByteArray>{InFrame.left(4), InFrame.mid(4) + FsFrame.left(5), FsFrame.mid(5)}
        << QStringList{"#:IN00D65B", "S:000EFS00ADEF"};
    // Each byte alone: the bytes searched already are not searched again, the new ones are.
    QList<QByteArray> bytes;
    for (const char byte : FsFrame + InFrame + FsFrame)
        bytes << QByteArray(1, byte);
    QTest::newRow("byte by byte") << bytes
                                  << QStringList{"S:000EFS00ADEF", "#:IN00D65B", "S:000EFS00ADEF"};
}

void TestProtocolManager::cutsFramesInArrivalOrder()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, frames);
    FakeConnection connection;
    ProtocolManager manager;
    manager.setConnection(&connection);
    QStringList seen;
    connect(&manager, &ProtocolManager::onSafetyDataReceived,
            [&](const QByteArray &bytes) { seen << QStringLiteral("S:") + QString::fromLatin1(bytes); });
    connect(&manager, &ProtocolManager::onSharpDataReceived,
            [&](const QByteArray &bytes) { seen << QStringLiteral("#:") + QString::fromLatin1(bytes); });
    for (int i = 0; i < pieces.size(); ++i) {
        connection.deliver(pieces.at(i));
        // Only the row "three pieces" has three pieces and a single frame, so the early check
        // applies to it alone.
        if (i < pieces.size() - 1 && pieces.size() == 3 && frames.size() == 1)
            QVERIFY(seen.isEmpty()); // not before the last piece
    }
    QCOMPARE(seen, frames);
    QVERIFY(manager.buffer().isEmpty());
}

void TestProtocolManager::bytesWithoutFooterWaitUntilCleared()
{
    FakeConnection connection;
    ProtocolManager manager;
    manager.setConnection(&connection);
    connection.deliver(FsFrame.left(6));
    QCOMPARE(manager.buffer(), FsFrame.left(6));
    manager.clearBuffer();
    QVERIFY(manager.buffer().isEmpty());
    // The buffer is filled again so that the change of connection, not clearBuffer, has to empty
    // it. Half a frame from one connection must not join the bytes of the next.
    connection.deliver(FsFrame.left(6));
    FakeConnection other;
    manager.setConnection(&other);
    QVERIFY(manager.buffer().isEmpty());
    // The old connection no longer feeds it.
    QSignalSpy frames(&manager, &ProtocolManager::onSafetyDataReceived);
    connection.deliver(FsFrame);
    QCOMPARE(frames.count(), 0);
    other.deliver(FsFrame);
    QCOMPARE(frames.count(), 1);
}

void TestProtocolManager::boundsBufferWithoutFooter()
{
    FakeConnection connection;
    ProtocolManager manager;
    manager.setConnection(&connection);
    // Six quarters make one and a half times the limit, so the bound is really reached. The frame
    // sent afterwards must still be found behind whatever noise was kept.
    const QByteArray noise(ProtocolManager::MaxBufferSize / 4, 'x');
    for (int i = 0; i < 6; ++i)
        connection.deliver(noise);
    QVERIFY(manager.buffer().size() <= ProtocolManager::MaxBufferSize);
    QSignalSpy frames(&manager, &ProtocolManager::onSafetyDataReceived);
    connection.deliver(FsFrame);
    QCOMPARE(frames.count(), 1);
}

void TestProtocolManager::receiverMayDeleteItsManager()
{
    FakeConnection connection;
    auto *manager = new ProtocolManager;
    manager->setConnection(&connection);
    int received = 0;
    connect(manager, &ProtocolManager::onSafetyDataReceived, [&] {
        ++received;
        delete manager;
    });
    // Two frames arrive in one piece, so the manager is deleted while it still has a frame to
    // announce. A count of 1 shows that it stops there.
    connection.deliver(FsFrame + FsFrame);
    QCOMPARE(received, 1);
}

VAROLAN_TEST(TestProtocolManager)
#include "tst_protocolmanager.moc"
