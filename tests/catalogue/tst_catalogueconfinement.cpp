/*
 * Builds a small catalogue in a temporary folder, changes it with other files or symbolic links,
 * and asks PluginsManager one question about it. Files within the plugins folder answer "inside"
 * and those beside it "outside", so the returned string shows which file was read. A refused read
 * must give an empty string together with a warning that names the path. The last test takes the
 * folder from an environment variable instead. PluginsManager is a shared instance, so cleanup()
 * drops it after each run.
 */
#include "catalogue/pluginsmanager.h"
#include "cataloguefilewriter.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {
using Files = QMap<QString, QByteArray>;
using Links = QMap<QString, QString>; // link -> target, both below the test folder

// Selects the getter that answer() calls. In the test data the four answers sit in
// ProductInformation.set, the version file, the skip count file and WireConnection.set.
enum Probe { Information, Monitor, ResponseTime, Wiring };

// Read from outside the catalogue folder, every answer would hold "outside".
const QByteArray Outside = R"({"information": ["outside"], "MonitorModel": {"panels": ["outside"]},
                               "Data": ["outside"], "wiring": "outside"})";

// Keys are paths below the test folder, so "plugins/" is the catalogue and the outside entries are
// its neighbours. The names chain from file to file: SensorList.set gives "Prod", its
// VersionList.set gives "Ver", and Ver.set gives "rt", the last two without the .set ending. The
// outside files are complete and readable, so an empty answer cannot come from a missing target.
Files insideCatalogue()
{
    return {
        { "plugins/SensorList.set", R"({"sensor_models": [{"value": 0, "product": "Prod"}]})" },
        { "plugins/Prod/VersionList.set",
          R"({"version_settings": {"versions": [{"value": 0, "versionFile": "Ver"}]}})" },
        { "plugins/Prod/ProductInformation.set", R"({"information": ["inside"]})" },
        { "plugins/Prod/Ver.set", R"({"MonitorModel": {"panels": ["inside"]},
            "ResponseTime": {"Times": [{"ResponseType": 0,
                                        "Files": [{"skipCount": 0, "skipCountFile": "rt"}]}]}})" },
        { "plugins/Prod/rt.set", R"({"Data": ["inside"]})" },
        { "plugins/Prod/WireConnection.set", R"({"wiring": "inside"})" },
        { "outside.set", Outside },
        { "outsideProduct/ProductInformation.set", Outside },
        { "outsideProduct/VersionList.set",
          R"({"version_settings": {"versions": [{"value": 0, "versionFile": "Ver"}]}})" },
        { "outsideProduct/Ver.set", Outside },
        { "outsideProduct/WireConnection.set", Outside },
    };
}

// Where nothing was read, the Monitor case still ends well: a missing "panels" becomes an empty
// array, and at(0) of that converts to an empty string, which is what the refused rows expect.
QString answer(Probe probe)
{
    PluginsManager *catalogue = PluginsManager::instance();
    switch (probe) {
    case Information:
        return catalogue->productInformation().at(0).toString();
    case Monitor:
        return catalogue->monitorModel().value("panels").toArray().at(0).toString();
    case ResponseTime:
        return catalogue->responseTimeData(0).at(0).toString();
    case Wiring:
        return catalogue->wireConnection(0).value("wiring").toString();
    }
    return QString();
}
} // namespace

// QTest columns need registered metatypes, declared at global scope. The aliases also keep the
// comma of QMap<QString, QString> out of the macro argument, where it would split it in two.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(Links)
Q_DECLARE_METATYPE(Probe)

// Whatever names the catalogue's content or its folder tree give, no file outside the
// catalogue folder is read, and the refusal names the file.
class TestCatalogueConfinement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void readsStayInsideTheFolder_data();
    void readsStayInsideTheFolder();
    void environmentFolderIsTakenAsItsBytes();
};

// QtTest calls this after each data row, failed ones included. Without it the next row could meet
// an instance set up for a temporary folder that is already gone.
void TestCatalogueConfinement::cleanup()
{
    PluginsManager::deleteInstance();
    PluginsManager::setDefaultPluginsFolder(QString());
}

void TestCatalogueConfinement::readsStayInsideTheFolder_data()
{
    QTest::addColumn<Files>("changes");
    QTest::addColumn<Links>("links");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QString>("refused"); // the end of the refused path; empty: read

    // sensorList("Linked") gives {"sensor_models": [{"value": 0, "product": "Linked"}]}. The name
    // goes in unescaped, so it must not hold a quote or backslash.
    const auto sensorList = [](const char *product) {
        return QByteArray(R"({"sensor_models": [{"value": 0, "product": ")") + product + "\"}]}";
    };
    // The included name has no ".." in it; only following the link shows that
    // plugins/Prod/shared.set leads to outside.set.
    QTest::newRow("include through a symbolic link")
        << Files { { "plugins/Prod/Ver.set", "include(shared)" } }
        << Links { { "plugins/Prod/shared.set", "outside.set" } } << Monitor << "Prod/shared.set";
    QTest::newRow("product folder a symbolic link")
        << Files { { "plugins/SensorList.set", sensorList("Linked") } }
        << Links { { "plugins/Linked", "outsideProduct" } } << Information
        << "Linked/ProductInformation.set";
    QTest::newRow("product ../x") << Files {
        { "plugins/SensorList.set", sensorList("../outsideProduct") }
    } << Links() << Information << "../outsideProduct/ProductInformation.set";
    // Two steps up are needed here: plugins/Prod/../../outside.set is the outside.set of the test
    // folder, while a single step would end in plugins/ and prove nothing.
    QTest::newRow("versionFile ../x") << Files {
        { "plugins/Prod/VersionList.set",
          R"({"version_settings": {"versions": [{"value": 0, "versionFile": "../../outside"}]}})" }
    } << Links() << Monitor << "Prod/../../outside.set";
    QTest::newRow("skipCountFile ../x")
        << Files { { "plugins/Prod/Ver.set", R"({"ResponseTime": {"Times": [{"ResponseType": 0,
                  "Files": [{"skipCount": 0, "skipCountFile": "../../outside"}]}]}})" } }
        << Links() << ResponseTime << "Prod/../../outside.set";
    // Same product name as in the "product ../x" row, but asked through wireConnection(), so that
    // this way to a file is covered too.
    QTest::newRow("wiring of a product ../x")
        << Files { { "plugins/SensorList.set", sensorList("../outsideProduct") } } << Links()
        << Wiring << "../outsideProduct/WireConnection.set";
    // A link that stays inside the folder is followed.
    QTest::newRow("symbolic link inside")
        << Files { { "plugins/SensorList.set", sensorList("Alias") } }
        << Links { { "plugins/Alias", "plugins/Prod" } } << Information << QString();
}

void TestCatalogueConfinement::readsStayInsideTheFolder()
{
    QFETCH(Files, changes);
    QFETCH(Links, links);
    QFETCH(Probe, probe);
    QFETCH(QString, refused);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    Files files = insideCatalogue();
    // insert() replaces the content of a key that exists, so a row lists just the files that
    // differ from insideCatalogue().
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        files.insert(it.key(), it.value());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(CatalogueFileWriter::write(root.filePath(it.key()), it.value()));
    // Links come after the files because the folder that holds the link must exist by then. The
    // map value is the target, the key the link itself.
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        QVERIFY(QFile::link(root.filePath(it.value()), root.filePath(it.key())));

    // Has to be set up before the read. An expected message that never arrives fails the test, so
    // this also proves that the refusal was reported; escape() keeps the dots of "../" literal.
    if (!refused.isEmpty()) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("^Catalogue file \".*" + QRegularExpression::escape(refused)
                               + "\" refused: it lies outside the catalogue folder"));
    }
    PluginsManager::setDefaultPluginsFolder(root.filePath("plugins"));
    const QString read = answer(probe);
    QCOMPARE(read, refused.isEmpty() ? QStringLiteral("inside") : QString());
}

// Fixes the locale codec to UTF-8, so that the byte FF is invalid whatever machine runs the test,
// then expects no product name.
void TestCatalogueConfinement::environmentFolderIsTakenAsItsBytes()
{
    // A folder name that is not UTF-8 would decode to U+FFFD, which names another folder.
    QTextCodec *previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QTemporaryDir root;
    // EF BF BD is U+FFFD in UTF-8. A lossy decoding of the variable below would lead to this
    // folder, and the product name would come back as "LookAlike".
    const QString lookAlike = root.filePath(QString::fromUtf8("plug\xEF\xBF\xBD"));
    QVERIFY(
        CatalogueFileWriter::write(lookAlike + "/SensorList.set",
                                   R"({"sensor_models": [{"value": 0, "product": "LookAlike"}]})"));
    const QByteArray variable = qgetenv("VAROLAN_PLUGINS_DIR");
    // The byte FF is appended to the encoded path, as a QString could not carry it unchanged.
    qputenv("VAROLAN_PLUGINS_DIR", QFile::encodeName(root.path()) + "/plug\xFF");
    QTest::ignoreMessage(QtWarningMsg,
                         "VAROLAN_PLUGINS_DIR refused: the folder name is not valid "
                         "in the local 8-bit encoding.");
    const QString product = PluginsManager::instance()->productName(0);
    // The restoring comes before the comparison, because a failing QCOMPARE leaves the function at
    // once and later tests would run with the changed variable and codec.
    qputenv("VAROLAN_PLUGINS_DIR", variable);
    QTextCodec::setCodecForLocale(previous);
    QCOMPARE(product, QString());
}

VAROLAN_TEST(TestCatalogueConfinement)
#include "tst_catalogueconfinement.moc"
