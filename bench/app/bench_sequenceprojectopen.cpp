#include "../../tests/app/windowform.h"
#include "../files/filledareatable.h"
#include "importmodelselectorwidget.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"

#include "files/safetyprojectfile05.h"
#include "settings/safetysensorsettings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A project whose area sequence section holds more lines than the model has areas, opened in
// the real main window with its real configuration page, as a user opens it: the time from the
// open until the page shows the project, by the number of lines. What a file holds beyond the
// model's areas is cut at the load, so the time grows with the lines the reader passes over,
// never with their square.
class BenchSequenceProjectOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void open_data();
    void open();

private:
    QString writeProject(int model, int version, int areas, int lines);
    QTemporaryDir m_dir;
};

void BenchSequenceProjectOpen::initTestCase()
{
    initVarolanResources();
}

void BenchSequenceProjectOpen::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

QString BenchSequenceProjectOpen::writeProject(int model, int version, int areas, int lines)
{
    const QString name
        = m_dir.filePath(QStringLiteral("sequence_%1_%2_%3.kzx").arg(model).arg(areas).arg(lines));
    if (QFile::exists(name))
        return name;
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    settings.sensingSetting()->setActiveAreas(areas);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    // Line n leads from area n to the next: the lines after the model's areas name areas the
    // model does not have.
    QVector<AreaSequenceDestination> rows;
    rows.reserve(lines);
    for (int line = 0; line < lines; ++line)
        rows.append(AreaSequenceDestination(nullptr, line, { (line + 1) % areas }));
    sequence->setDestination(rows);
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    file.open(name, true);
    file.writeSettings(&settings);
    file.writeAreas(&table, false);
    file.close();
    PluginsManager::instance()->setModelAndVersion(0, 0);
    return name;
}

void BenchSequenceProjectOpen::open_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("lines");
    const int vn = int(SensorTypeInformation::VN);
    const int rtvq = int(SensorTypeInformation::RTVQ);
    // VAROLAN_BENCH_SEQUENCE_LINES (comma-separated) replaces the line counts, for example to
    // add the 20984 lines of the project that was reported.
    QList<int> counts = { 128, 1000, 2000, 4000 };
    const QString asked = qEnvironmentVariable("VAROLAN_BENCH_SEQUENCE_LINES");
    if (!asked.isEmpty()) {
        counts.clear();
        for (const QString &count : asked.split(QLatin1Char(','), Qt::SkipEmptyParts))
            counts << count.toInt();
    }
    for (const int lines : qAsConst(counts)) {
        QTest::addRow("VN 2.4.x, 32 areas, %d lines", lines) << vn << 7 << 32 << lines;
        QTest::addRow("RTVQ, 8 areas, %d lines", lines) << rtvq << 1 << 8 << lines;
    }
}

void BenchSequenceProjectOpen::open()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, areas);
    QFETCH(int, lines);
    const QString path = writeProject(model, version, areas, lines);
    ScriptedPrompter prompter;
    // The warning that names what the load cut is read and closed.
    prompter.answerBy([](const ScriptedPrompter::Asked &) { return QMessageBox::Ok; });
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool opened = false;
    QElapsedTimer clock;
    qint64 elapsed = 0;
    QBENCHMARK_ONCE
    {
        clock.start();
        window.openCommandLineFile(path);
        opened = QTest::qWaitFor(
            [&] {
                return WindowForm(window)->stackedMode->currentIndex()
                    == MainWindowUi::ConfigurationPage;
            },
            600000);
        elapsed = clock.elapsed();
    }
    QVERIFY(opened);
    qInfo("%-40s %8lld ms", QTest::currentDataTag(), elapsed);
}

VAROLAN_TEST(BenchSequenceProjectOpen)
#include "bench_sequenceprojectopen.moc"
