/*
 * Saves a settings report as a PDF through the page's button and reads its text back with the
 * pdftotext program, which must be installed for the test to pass. The page first gets a version,
 * the settings and three areas, and the scripted prompter is given a file name before each click,
 * as the save asks for one. A second save with another version must emit an error and leave no
 * file.
 */
#include "scriptedprompter.h"
#include "testregistry.h"

#include "reportwidget.h"

#include "areas/abstractregionfactory.h"
#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"

#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Until the report page is built, its stand-in writes the settings report of the configuration
// the window hands it, through the prompt seam.
class TestReportStandIn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesTheSettingsReport();
};

void TestReportStandIn::savesTheSettingsReport()
{
    PluginsManager::instance()->setModelAndVersion(0, 7);
    // Declared before the areas, which are built with its raw pointer, so it is destroyed after
    // them.
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 3; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory.data()));
        area->setId(id);
        area->setRegionCount(1);
        // Only area 2 is enabled, so "comment 2" must be printed and "comment 1" must not.
        area->setEnabled(id == 2);
        area->setComment(QStringLiteral("comment %1").arg(id));
        areas << area;
    }
    SafetyData::SafetySensorSettings settings;
    ReportWidget page;
    page.setVersionType(7, SensorTypeInformation::VN);
    page.setSensorSettings(&settings);
    page.setAllAreas(areas);

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    const QString path = dir.filePath(QStringLiteral("settings.pdf"));
    prompter.answerFile(path);
    QSignalSpy errors(&page, &ReportWidget::error);
    auto *save = page.findChild<QPushButton *>(QStringLiteral("saveSettingsReport"));
    QVERIFY(save);
    save->click();
    // Checked straight after the click, so the save has to finish, or fail, inside it.
    QCOMPARE(errors.count(), 0);
    QProcess text;
    // The "-" makes pdftotext write to standard output, where the test reads it.
    text.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Settings Report")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Area2")));
    QVERIFY(printed.contains(QStringLiteral("comment 2")));
    QVERIFY(!printed.contains(QStringLiteral("comment 1")));
    QVERIFY(!printed.contains(QStringLiteral("Error logs")));

    // A pair without a report is said, not silently skipped.
    page.setVersionType(9, SensorTypeInformation::VN);
    prompter.answerFile(dir.filePath(QStringLiteral("none.pdf")));
    save->click();
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().at(1).toString().startsWith(
        QStringLiteral("Report file could not be saved.")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
}

VAROLAN_TEST(TestReportStandIn)
#include "tst_reportstandin.moc"
