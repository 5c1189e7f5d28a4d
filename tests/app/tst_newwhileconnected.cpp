#include "monitorsession.h"
#include "simethercatconfiguration.h"
#include "testregistry.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "platform/userinifile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString NewQuestion = QStringLiteral("The application is initializing settings.");

// The areas of the configuration page that hold a zone or a comment, by row.
QList<int> areasHoldingSomething(SensorEditionWidget *page)
{
    QList<int> rows;
    AreaTableModel *table = page->areaTableModel();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        if (area && !area->isEmptyArea())
            rows << row;
    }
    return rows;
}
} // namespace

// File > New in setting mode, after the sensor's configuration was read into the configuration
// page: the new project holds none of the sensor's zones or comments, in any area, and asks
// first about what the user edited.
class TestNewWhileConnected : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void newProjectHoldsNothingRead_data();
    void newProjectHoldsNothingRead();

private:
    QTemporaryDir m_settings;
};

void TestNewWhileConnected::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("NewWhileConnected"));
    PluginsManager::setDefaultPluginsFolder(QString());
    QFile::remove(UserIniFile::path());
}

void TestNewWhileConnected::newProjectHoldsNothingRead_data()
{
    QTest::addColumn<bool>("rtvq"); // an RTVQ with zones and comments in its areas, or a VN 2.4
    QTest::addColumn<bool>("edited"); // a comment typed into area 1 before New
    for (const bool edited : { false, true }) {
        const char *edit = edited ? "area comment edited" : "nothing edited";
        QTest::addRow("VN 2.4, %s", edit) << false << edited;
        QTest::addRow("RTVQ, %s", edit) << true << edited;
    }
}

void TestNewWhileConnected::newProjectHoldsNothingRead()
{
    QFETCH(bool, rtvq);
    QFETCH(bool, edited);
    MonitorSession run(rtvq ? SimEtherCatConfiguration::fixture(false)
                            : SimFixture::withDefaults());
    QVERIFY(run.connect());
    QVERIFY(run.enterSettingMode(QMessageBox::Yes));
    SensorEditionWidget *page = pagesOf(run.window)->edition();
    QVERIFY(waitUntil([&] { return !page->isEditionMachineRunning(); }, SensorWaitMs));
    QVERIFY2(areasHoldingSomething(page).contains(1), "the read put nothing into area 1");
    if (edited) {
        const QSharedPointer<AreaObject> area = page->areaTableModel()->localArea(1);
        area->setComment(QStringLiteral("Edited"));
        page->markEdited();
    }

    // The question, when there is one, is answered as a user who drops the edits.
    const int asked = run.prompter.asked().size();
    run.prompter.answerBy([](const ScriptedPrompter::Asked &question) {
        return question.text.startsWith(NewQuestion) ? QMessageBox::No : QMessageBox::NoButton;
    });
    WindowForm ui(run.window);
    QVERIFY(ui->action_New->isEnabled());
    ui->action_New->trigger();
    QStringList questions;
    for (const ScriptedPrompter::Asked &question : run.prompter.asked().mid(asked))
        questions << question.text.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(questions, edited ? QStringList { NewQuestion } : QStringList());

    QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
    QCOMPARE(areasHoldingSomething(page), QList<int>());
    QVERIFY(!page->isProjectChanged());
    QVERIFY(sessionOf(run.window)->sensor()->isConnected());
}

VAROLAN_TEST(TestNewWhileConnected)
#include "tst_newwhileconnected.moc"
