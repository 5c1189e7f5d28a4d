#include "drawnfieldtexts.h"
#include "randomwalk.h"
#include "sessionwindow.h"
#include "testregistry.h"

#include "catalogue/pluginsmanager.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

// Sensors of other models read into the same window before this one (or a project of another
// model opened): nothing of theirs may reach this sensor's write. The VNQ's configuration uses
// four encoder patterns, which an EtherCAT sensor's 32 must not replace, and detection widths
// that the EtherCAT sensors' width list lacks. The area sequence page, left with another
// sensor's areas, must keep the destinations of a read that lists fewer rows than it has areas.
class TestModelOrderWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void writesWhatItReadAfterOthers_data();
    void writesWhatItReadAfterOthers();

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_projects;
    QMap<int, QString> m_projectPaths;
};

void TestModelOrderWrite::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("ModelOrderWrite"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
    m_projectPaths = RandomWalk::saveProjects(m_projects.path());
    QVERIFY(m_projectPaths.contains(SensorTypeInformation::RTV));
}

void TestModelOrderWrite::writesWhatItReadAfterOthers_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("showPages");
    QTest::addColumn<bool>("rtvProjectFirst");
    // Fields the written sensor holds in place of its pair's largest configuration (as a walk
    // prints them, "SR02@136=00").
    QTest::addColumn<QStringList>("fields");
    const QStringList none;
    const QStringList rtv = { QStringLiteral("RTV 1") };
    const QStringList rtvq = { QStringLiteral("RTVQ 1") };
    QTest::newRow("VNQ 1.4 alone, pages shown")
        << none << QByteArray("VNQ 5") << true << false << none;
    QTest::newRow("RTV, VNQ 1.1") << rtv << QByteArray("VNQ 2") << false << false << none;
    QTest::newRow("RTV, VNQ 1.4, pages shown")
        << rtv << QByteArray("VNQ 5") << true << false << none;
    QTest::newRow("RTV, VNQ 1.1, VNQ 1.4")
        << QStringList { QStringLiteral("RTV 1"), QStringLiteral("VNQ 2") } << QByteArray("VNQ 5")
        << true << false << none;
    QTest::newRow("RTVQ, VNQ 1.1, pages shown")
        << rtvq << QByteArray("VNQ 2") << true << false << none;
    QTest::newRow("RTV project, VNQ 1.4") << none << QByteArray("VNQ 5") << true << true << none;
    QTest::newRow("VN 2.4, VNQ 1.4")
        << QStringList { QStringLiteral("VN 7") } << QByteArray("VNQ 5") << true << false << none;
    QTest::newRow("VNQ 1.4, RTV, pages shown")
        << QStringList { QStringLiteral("VNQ 5") } << QByteArray("RTV 1") << true << false << none;
    // The area sequence check on over four areas, area 3 leading nowhere (its row empty), so
    // the read lists three rows; the page held the VNQ's areas before. Once its rows were
    // taken from the list and started anew for the four areas, every "may follow" flag was
    // written cleared. Dual protection on and muting 1 off, as the walk that found it drew.
    const QStringList leadingNowhere = { QStringLiteral("SR00@6=01"), QStringLiteral("SR06@0=00"),
                                         QStringLiteral("SR02@136=00") };
    QTest::newRow("VNQ 1.2, VN 2.3 low-cost with an area leading nowhere")
        << QStringList { QStringLiteral("VNQ 3") } << QByteArray("VN 6") << false << false
        << leadingNowhere;
    QTest::newRow("VNQ 1.2, VN 2.3 low-cost with an area leading nowhere, pages shown")
        << QStringList { QStringLiteral("VNQ 3") } << QByteArray("VN 6") << true << false
        << leadingNowhere;
    // The VN ticks muting beside its interlock; the rules untick it, but the function page went
    // on taking muting as in use. The VNQ after it, its encoder on with encoders 1 and 2 and dual
    // protection, was then offered two areas: its patterns' areas were cut to the first and
    // every area sequence row was written empty (and a pattern's comment, where it had one).
    QTest::newRow("VN 2.1, VNQ 1.1 with its encoder on beside dual protection")
        << QStringList { QStringLiteral("VN 3") } << QByteArray("VNQ 2") << false << false
        << QStringList { QStringLiteral("SR00@6=01"), QStringLiteral("SR06@0=00"),
                         QStringLiteral("SR1A@1=0") };
}

void TestModelOrderWrite::writesWhatItReadAfterOthers()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, written);
    QFETCH(bool, showPages);
    QFETCH(bool, rtvProjectFirst);
    QFETCH(QStringList, fields);
    QList<SensorPair> others;
    for (const QString &name : before)
        others << sensorPair(qPrintable(name));
    const QMap<int, QString> project
        = { { SensorTypeInformation::RTV, m_projectPaths.value(SensorTypeInformation::RTV) } };
    // Without drawn fields: the pair's largest configuration.
    RandomWalk walk(sensorPair(written.constData()), 0, 0, project, drawnFieldsFrom(fields));
    const bool wroteAsRead = walk.runAfter(others, showPages, rtvProjectFirst);
    if (!wroteAsRead)
        qWarning("%s", qPrintable(walk.failure()));
    QVERIFY2(wroteAsRead, qPrintable(walk.failure().section(QLatin1Char('\n'), 0, 0)));
}

VAROLAN_TEST(TestModelOrderWrite)
#include "tst_modelorderwrite.moc"
