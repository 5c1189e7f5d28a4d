#include "../files/filledareatable.h"
#include "reportencoderpatterns.h"
#include "testregistry.h"

#include "files/safetyprojectfile05.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QDir>
#include <QtTest>

// Not a benchmark itself: writes the projects report_pdf.sh opens in the real program, one per
// model, each with 128 areas whose every zone covers every scan step, through the program's own
// project writer, into the folder named by VAROLAN_REPORT_PROJECTS (vn24.kzx, rtv.kzx, vnq.kzx,
// rtvq.kzx).
class PdfReportProjects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void write_data();
    void write();
};

void PdfReportProjects::write_data()
{
    using S = SensorTypeInformation;
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::newRow("vn24") << int(S::VN) << 7;
    QTest::newRow("rtv") << int(S::RTV) << 1;
    QTest::newRow("vnq") << int(S::VNQ) << 3;
    QTest::newRow("rtvq") << int(S::RTVQ) << 1;
}

void PdfReportProjects::write()
{
    QFETCH(int, model);
    QFETCH(int, version);
    const QString folder = qEnvironmentVariable("VAROLAN_REPORT_PROJECTS");
    if (folder.isEmpty())
        QSKIP("VAROLAN_REPORT_PROJECTS names no folder");
    QVERIFY(QDir().mkpath(folder));
    const int areas = 128;
    AreaTableModel table;
    fillAreaTable(table, model, version, areas);
    SafetyData::SafetySensorSettings settings(nullptr, table.profile());
    // Pair inputs switch between 32 areas at most; with the encoder in use, 128.
    useReportEncoderPatterns(settings.encoderInputSetting());
    settings.sensingSetting()->setActiveAreas(areas);
    SafetyProjectFile05 file(SafetyProjectFile05::WriteMode, nullptr, table.profile());
    const QString path = QDir(folder).filePath(
        QStringLiteral("%1.kzx").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY(file.open(path, true));
    file.writeSettings(&settings);
    file.writeAreas(&table, false);
    file.close();
    PluginsManager::instance()->setModelAndVersion(0, 0);
    QVERIFY(QFileInfo(path).size() > 0);
}

VAROLAN_TEST(PdfReportProjects)
#include "pdfreportprojects.moc"
