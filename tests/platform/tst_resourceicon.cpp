#include "platform/resourceicon.h"
#include "testregistry.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The pictures of the resources are shared once decoded; a file elsewhere is read each time, so
// a picture that changed on disk shows as it is now.
class TestResourceIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resourcePicturesAreSharedFilesAreReadAgain();
};

void TestResourceIcon::resourcePicturesAreSharedFilesAreReadAgain()
{
    // A picture of Qt's own resources, small as an icon.
    const QString resource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png");
    const QPixmap first = resourcePixmap(resource);
    QVERIFY(!first.isNull());
    QCOMPARE(resourcePixmap(resource).cacheKey(), first.cacheKey());
    QVERIFY(resourcePixmap(QStringLiteral(":/no/such/picture")).isNull());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // No suffix, as the program's pictures have none: read by content.
    const QString path = folder.filePath(QStringLiteral("swatch"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path, "PNG"));
    QCOMPARE(resourcePixmap(path).size(), QSize(4, 4));
    // Another size: Qt's own pixmap cache tells files apart by time in seconds and by size.
    QImage larger(6, 6, QImage::Format_RGB32);
    larger.fill(Qt::blue);
    QVERIFY(larger.save(path, "PNG"));
    const QPixmap again = resourcePixmap(path);
    QCOMPARE(again.size(), QSize(6, 6));
    QCOMPARE(again.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

VAROLAN_TEST(TestResourceIcon)
#include "tst_resourceicon.moc"
