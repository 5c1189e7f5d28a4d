/*
 * Tests the access manager and the replies through which the report page loads its HTML, pictures
 * and stylesheet. Pictures, or functions that make them, are registered with the renderer first; a
 * request is then sent and its reply read while or after the event loop runs. Some tests look at
 * the answer itself: error, content type and bytes. Two others watch the turns of the event loop
 * with a flag that a zero timer sets again, to show that the work is spread over turns and does
 * not block the GUI thread in one go.
 */
#include "testregistry.h"
#include "waituntil.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/documentreply.h"
#include "pdfreport/urlbasedrenderer.h"
#include "pdfreport/urlbasedreply.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkReply>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {
// RGB32 has no alpha channel and the fill is a single colour, so the picture can be compared pixel
// for pixel after being served and decoded.
QImage logoPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 80, 200));
    return image;
}

struct Served
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString contentType;
    QByteArray data;
};

// What the access manager answers to one request, once the reply has finished.
Served serve(QNetworkAccessManager &manager, const QString &url, bool post = false)
{
    const QNetworkRequest request { QUrl(url) };
    // A post needs some body; what it holds does not matter to the test.
    QNetworkReply *reply = post ? manager.post(request, QByteArray("x")) : manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The spy starts after the request was sent and would miss an earlier signal, so isFinished()
    // is asked first. A reply that does not come within 5 seconds is told as TimeoutError, which
    // lets callers tell a refusal from silence.
    if (!reply->isFinished() && !finished.wait(5000))
        return { QNetworkReply::TimeoutError, QString(), QByteArray() };
    // Everything is copied out of the reply before it is given up for deletion below.
    Served served { reply->error(), reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                    reply->readAll() };
    reply->deleteLater();
    return served;
}

// The format is found from the bytes themselves; data that cannot be decoded gives a null image.
QImage decoded(const QByteArray &data)
{
    return QImage::fromData(data);
}
} // namespace

// The report page's access manager serves the page, the registered pictures and the stylesheet
// only.
class TestReportImageServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void servesRegisteredPicturesAsBitmaps();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void areaPicturesAreServedAtHalfSize();
    void replyReadsLikeAFile();
    void servesThePageInPieces();
    void picturesMadeMeanwhileGoInOneATurn();
};

// A picture is served as it is, uncompressed: nothing inflates it on the GUI thread only to
// compress it into the PDF again.
void TestReportImageServer::servesRegisteredPicturesAsBitmaps()
{
    UrlBasedRenderer renderer;
    renderer.setImages({ { QStringLiteral("sensor://logo.png"), logoPicture() } });
    const Served logo = serve(renderer, QStringLiteral("sensor://logo.png"));
    QCOMPARE(logo.error, QNetworkReply::NoError);
    QCOMPARE(logo.contentType, QStringLiteral("image/bmp"));
    // BMP files begin with these two letters, so the content type is checked against the real
    // data.
    QVERIFY(logo.data.startsWith("BM"));
    // QImage counts images of different formats as unequal, and the decoder picks its own, hence
    // the conversion before comparing.
    QCOMPARE(decoded(logo.data).convertToFormat(QImage::Format_RGB32), logoPicture());

    // The stylesheet is served although it was not among the images set above.
    const Served stylesheet = serve(renderer, QStringLiteral("qrc:/pdf/main.css"));
    QCOMPARE(stylesheet.error, QNetworkReply::NoError);
    QVERIFY(stylesheet.data.contains(".printLayout { page-break-before: always;"));
}

void TestReportImageServer::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("post");
    // The same address succeeds with get, so the method alone must be the reason for the refusal.
    QTest::newRow("post to a registered picture") << "sensor://logo.png" << true;
    QTest::newRow("unregistered picture") << "area://area9.png" << false;
    QTest::newRow("local file") << "file:///etc/hostname" << false;
    QTest::newRow("other resource") << "qrc:/logos/kemora_logo" << false;
    // The place marker is filled with the listener's port when the test runs.
    QTest::newRow("web") << "http://127.0.0.1:%1/picture.png" << false;
}

void TestReportImageServer::refusesEverythingElse()
{
    QFETCH(QString, url);
    QFETCH(bool, post);
    // A real server on the loopback address: a request that slipped out to the network would leave
    // a connection waiting here.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    // The other addresses have no place marker, and arg() would print a warning for them.
    if (url.contains(QLatin1String("%1")))
        url = url.arg(listener.serverPort());
    UrlBasedRenderer renderer;
    renderer.setImages({ { QStringLiteral("sensor://logo.png"), logoPicture() } });
    const Served served = serve(renderer, url, post);
    QVERIFY(served.error != QNetworkReply::NoError);
    // A refusal has to be an answer. A request left hanging would also carry an error, but the one
    // serve() makes up.
    QVERIFY(served.error != QNetworkReply::TimeoutError);
    QVERIFY(served.data.isEmpty());
    // Lets the listener notice a connection that may have arrived before it is asked for one.
    QCoreApplication::processEvents();
    QVERIFY(!listener.hasPendingConnections());
}

void TestReportImageServer::areaPicturesAreServedAtHalfSize()
{
    QPixmap picture(500, 500);
    picture.fill(Qt::green);
    CreatePDF document(QStringLiteral("unused.pdf"));
    document.addPicturePage(picture, true);
    document.addAreaPicture(true);
    UrlBasedRenderer renderer;
    renderer.setImageSources(document.imageMap());
    const Served area = serve(renderer, QStringLiteral("area://area1.png"));
    QCOMPARE(area.error, QNetworkReply::NoError);
    QCOMPARE(decoded(area.data).size(), QSize(250, 250));
    // The reference picture is registered empty when there is none; it is still served.
    QCOMPARE(serve(renderer, QStringLiteral("area://reference.png")).error, QNetworkReply::NoError);
}

// The reply is made directly, without a renderer, to test its reading and seeking alone.
void TestReportImageServer::replyReadsLikeAFile()
{
    UrlBasedReply reply(nullptr, QNetworkRequest(QUrl(QStringLiteral("sensor://logo.png"))),
                        logoPicture());
    QSignalSpy finished(&reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(HangGuardMs));
    const qint64 size = reply.size();
    QVERIFY(size > 8);
    // Seeking to the very end is refused too, so the accepted positions run from 0 to size - 1.
    QVERIFY(!reply.seek(size));
    QVERIFY(!reply.seek(-1));
    char buffer[4096];
    // 40 by 20 pixels at up to 4 bytes are 3200 bytes plus small headers, so one read of 4096
    // takes the whole picture. The next read gives 0, not -1.
    QCOMPARE(reply.read(buffer, sizeof buffer), size);
    QCOMPARE(reply.read(buffer, sizeof buffer), qint64(0));
    QVERIFY(reply.seek(0));
    QCOMPARE(reply.read(buffer, 2), qint64(2));
    QCOMPARE(QByteArray(buffer, 2), QByteArray("BM"));
    QCOMPARE(reply.bytesAvailable(), size - 2);
}

// The page comes a piece at a time, the event loop turning between two pieces (the web engine
// parses each piece as it arrives), whole and as UTF-8 HTML in the end.
void TestReportImageServer::servesThePageInPieces()
{
    QByteArray page = "<html><body>";
    // Each paragraph is 12 bytes and holds characters of 2 and 3 bytes, so a piece may end inside
    // a character. The closing tags push the page past three full pieces.
    while (page.size() < 3 * DocumentReply::PieceSize)
        page += "<p>\xc3\xa4\xe6\x97\xa5</p>";
    page += "</body></html>";
    UrlBasedRenderer renderer;
    renderer.setDocument(page);
    QNetworkReply *reply = renderer.get(QNetworkRequest(QUrl(UrlBasedRenderer::documentUrl())));
    QByteArray read;
    int pieces = 0;
    int turnsBetween = 0;
    // Starts true so that the first piece passes. A second piece in the same turn would find it
    // false, as the zero timer runs only when control is back in the event loop.
    bool turned = true;
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        QVERIFY(turned);
        turned = false;
        ++pieces;
        read += reply->readAll();
        QTimer::singleShot(0, this, [&] {
            turned = true;
            ++turnsBetween;
        });
    });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(HangGuardMs));
    // Takes what may be left after the last readyRead.
    read += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
             QStringLiteral("text/html; charset=utf-8"));
    QCOMPARE(read, page);
    // Division rounded up. With pieces of 1000 bytes the page would be 3014 bytes long, and (3014
    // + 999) / 1000 gives 4.
    QCOMPARE(pieces, (page.size() + DocumentReply::PieceSize - 1) / DocumentReply::PieceSize);
    // The timer of the last piece may still be waiting when finished arrives, hence one less.
    QVERIFY(turnsBetween >= pieces - 1);
    delete reply;

    // Stopped on the way, it says so and gives nothing more.
    reply = renderer.get(QNetworkRequest(QUrl(UrlBasedRenderer::documentUrl())));
    // Waiting for the first piece makes sure that the abort hits a reply already under way.
    QSignalSpy first(reply, &QNetworkReply::readyRead);
    QVERIFY(first.wait(HangGuardMs));
    reply->abort();
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // Cleared so that the count below holds just what comes after the abort.
    first.clear();
    QCoreApplication::processEvents();
    QCOMPARE(first.count(), 0);
    delete reply;
}

// Pictures the pool made while the GUI thread was busy reach the page one at each turn of the
// event loop, not all in the turn that follows.
void TestReportImageServer::picturesMadeMeanwhileGoInOneATurn()
{
    constexpr int Pictures = 5;
    // Declared before the renderer and so destroyed after it, since the registered functions keep
    // a reference to it.
    QSemaphore made;
    QHash<QString, UrlBasedRenderer::ImageSource> sources;
    for (int k = 0; k < Pictures; ++k)
        sources.insert(QStringLiteral("area://area%1.png").arg(k), [&made] {
            made.release();
            return logoPicture();
        });
    UrlBasedRenderer renderer;
    renderer.setImageSources(sources);
    QList<QNetworkReply *> replies;
    int finished = 0;
    bool turned = true;
    for (int k = 0; k < Pictures; ++k) {
        replies << renderer.get(QNetworkRequest(QUrl(QStringLiteral("area://area%1.png").arg(k))));
        connect(replies.last(), &QNetworkReply::finished, this, [&] {
            // Two pictures finishing in one turn would find the flag still false and fail the
            // test.
            QVERIFY(turned);
            turned = false;
            ++finished;
            QTimer::singleShot(0, this, [&] { turned = true; });
        });
    }
    // Every picture is made before the event loop turns again.
    made.acquire(Pictures);
    // Turns the event loop until all five are in, or gives up after the guard time.
    QTRY_COMPARE_WITH_TIMEOUT(finished, Pictures, HangGuardMs);
    for (QNetworkReply *reply : replies) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(decoded(reply->readAll()).convertToFormat(QImage::Format_RGB32), logoPicture());
    }
    qDeleteAll(replies);
}

VAROLAN_TEST(TestReportImageServer)
#include "tst_reportimageserver.moc"
