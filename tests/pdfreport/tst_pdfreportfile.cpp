#include "reporttesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include "catalogue/pluginsmanager.h"
#include "pdfreport/createpdf.h"
#include "pdfreport/pdfgenerator.h"
#include "pdfreport/pdfprojectmanager.h"
#include "pdfreport/reportbuildertable.h"
#include "pdfreport/reportsaveprogress.h"
#include "pdfreport/safetyprojectreport.h"
#include "pdfreport/urlbasedrenderer.h"

#include "files/fileareamanager.h"
#include "settings/generalsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "widgets/operationprogress.h"

#include <QApplication>
#include <QNetworkReply>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTesting;
using SafetyData::SafetySensorSettings;

namespace {
// A reply that never delivers anything.
class EndlessReply : public QNetworkReply
{
public:
    EndlessReply(QObject *parent, const QNetworkRequest &request) : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly);
    }
    void abort() override { }

protected:
    qint64 readData(char *, qint64) override { return 0; }
};

class EndlessRenderer : public UrlBasedRenderer
{
protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        return new EndlessReply(this, request);
    }
};

QPixmap areaPicture()
{
    QPixmap picture(500, 500);
    picture.fill(QColor(200, 230, 255));
    return picture;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file registry with the report kind registered, fed one configuration of a pair.
struct ReportRegistry
{
    ReportRegistry(int model, int version) : areas(model, version)
    {
        PdfProjectManager::registerWithFileRegistry(PluginsManager::instance());
        registry.reset(new FileAreaManager);
        registry->setVersionType(version, SensorTypeInformation::SensorModel(model));
        registry->setSensorSettings(&settings);
        areas.add(true, QStringLiteral("dock"));
        registry->setAllAreas(areas.areas);
        registry->setAreaImages({ areaPicture() });
    }
    ~ReportRegistry()
    {
        registry.reset();
        FileAreaManager::setReportManagerFactory(FileAreaManager::ReportManagerFactory());
    }
    PdfProjectManager *manager() const
    {
        for (ProjectManager *manager : registry->managers()) {
            if (auto *pdf = qobject_cast<PdfProjectManager *>(manager))
                return pdf;
        }
        return nullptr;
    }
    // The page breaks of the same report, counted in its document.
    int pageBreaks(int model, int version) const
    {
        QScopedPointer<SafetyProjectReport> report(
            ReportBuilderTable::create(model, version, nullptr));
        report->setSensorSettings(const_cast<SafetySensorSettings *>(&settings));
        report->setAllAreas(areas.areas);
        report->setAreaImages({ areaPicture() });
        CreatePDF document(QStringLiteral("unused.pdf"));
        report->buildDocument(document);
        return document.body().count(QStringLiteral("class=\"printLayout\""));
    }

    // Four areas whose pictures are drawn while the report loads, as the pages hand them in.
    void useAreaPictures()
    {
        QVector<AreaPicture> pictures;
        for (int i = 0; i < 4; ++i)
            pictures << AreaPicture::of(*areas.add(true, QStringLiteral("zone %1").arg(i)));
        registry->setAllAreas(areas.areas);
        registry->setAreaPictures(pictures);
    }

    SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
    ReportAreas areas;
    QScopedPointer<FileAreaManager> registry;
};

// Saves the registry's report behind the panel, with the pictures of the registry's areas, and
// waits for the end: whether it was saved.
bool savedThrough(ReportSaveProgress &run, ReportRegistry &report, const QString &path)
{
    QSignalSpy done(&run, &ReportSaveProgress::saveDone);
    run.start(report.registry.data(), path, report.areas.areas, false);
    return (!done.isEmpty() || done.wait(ReportEndWaitMs)) && done.first().first().toBool();
}
} // namespace

// Saving a ".pdf" file through the file registry prints the report; nothing else is touched.
class TestPdfReportFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void savedReportIsA4WithItsSections();
    void everyModelPrintsItsSections_data();
    void everyModelPrintsItsSections();
    void referencePictureComesFirst();
    void legendShowsEachZoneAtSixtyPercent();
    void pairsWithoutReportWriteNothing_data();
    void pairsWithoutReportWriteNothing();
    void unwritableTargetKeepsWhatIsThere();
    void dataPrintsLiterallyAndFetchesNothing();
    void pageThatNeverLoadsFailsAtTheTimeOut();
    void progressRisesToCompletion();
    void panelComesBeforeTheWebView();
    void pagesAreMadeWithoutAWidget();
    void cancelKeepsTheEarlierFile_data();
    void cancelKeepsTheEarlierFile();
    void registryGoneWhilePrintingKeepsTheEarlierFile();

private:
    QTemporaryDir m_dir;
};

void TestPdfReportFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!popplerFound())
        QFAIL("pdftotext, pdfinfo and pdftoppm (poppler-utils) are needed");
}

void TestPdfReportFile::savedReportIsA4WithItsSections()
{
    ReportRegistry vn(0, 0);
    const QString path = m_dir.filePath(QStringLiteral("report.PDF"));
    // A report takes turns of the event loop: the save in one step writes nothing and says so.
    QVERIFY(!vn.registry->saveFile(path, false));
    QVERIFY(!QFile::exists(path));
    vn.registry->setAreaImages({ areaPicture() });
    QVERIFY(savedReport(*vn.registry, path));
    QVERIFY(contentOf(path).startsWith("%PDF-"));
    // The pictures were handed in for this report; no manager holds them afterwards.
    for (ProjectManager *manager : vn.registry->managers())
        QVERIFY(manager->areaPictures().isEmpty());
    const QMap<QString, QString> info = pdfInfo(path);
    QVERIFY2(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("595")),
             qPrintable(info.value("Page size")));
    QVERIFY(info.value(QStringLiteral("Page size")).contains(QStringLiteral("842"))
            || info.value(QStringLiteral("Page size")).contains(QStringLiteral("841.89")));
    QCOMPARE(info.value(QStringLiteral("Pages")).toInt(), vn.pageBreaks(0, 0) + 1);
    const QString text = pdfText(path);
    QVERIFY2(inOrder(text,
                     { "Sensor Report", "1. Application Information", "2. General settings",
                       "3. Function settings", "4. Areas", "Area1", "dock", "5. Error logs",
                       "6. Detection logs", "No detection logs" }),
             qPrintable(text));
    // No temporary file stays beside the report.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "report.PDF" });
}

void TestPdfReportFile::everyModelPrintsItsSections_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("VN 2.4") << 0 << 7
                            << QStringList { "Ethernet information", "7 segment display",
                                             "Auxiliary output1" };
    QTest::newRow("RTV") << 1 << 1 << QStringList { "FSoE address", "LCD", "UDP settings" };
    QTest::newRow("VNQ 2") << 2 << 2
                           << QStringList { "TCP Retransmission time out", "Area Input Mode",
                                            "Contamination warning" };
    QTest::newRow("RTVQ") << 3 << 1 << QStringList { "FSoE address", "LCD", "UDP settings" };
}

void TestPdfReportFile::everyModelPrintsItsSections()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QStringList, texts);
    ReportRegistry registry(model, version);
    const QString path = m_dir.filePath(QStringLiteral("model%1.pdf").arg(model));
    QVERIFY(savedReport(*registry.registry, path));
    const QMap<QString, QString> info = pdfInfo(path);
    QVERIFY(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("595")));
    QCOMPARE(info.value(QStringLiteral("Pages")).toInt(), registry.pageBreaks(model, version) + 1);
    const QString text = pdfText(path);
    QVERIFY2(inOrder(text,
                     { "1. Application Information", "2. General settings", "3. Function settings",
                       "4. Areas", "Area1", "5. Error logs", "6. Detection logs" }),
             qPrintable(text));
    for (const QString &part : texts)
        QVERIFY2(text.contains(part), qPrintable(part));
}

void TestPdfReportFile::referencePictureComesFirst()
{
    ReportRegistry vn(0, 3);
    vn.settings.referenceMonitorSetting()->setEnabled(true);
    vn.settings.referenceMonitorSetting()->setTolerance(120);
    vn.registry->setAreaImages({ areaPicture(), areaPicture() });
    const QString path = m_dir.filePath(QStringLiteral("reference.pdf"));
    QVERIFY(savedReport(*vn.registry, path));
    const QString text = pdfText(path);
    // The first picture is the reference area's, so one area section follows it.
    QVERIFY2(inOrder(text,
                     { "4. Areas", "Reference monitor settings", "Tolerance", "120 [mm]", "Area1",
                       "dock", "5. Error logs" }),
             qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Area comment")), 1);
    QCOMPARE(text.count(QStringLiteral("4. Areas")), 1);
}

// The legend's swatches show each zone's colour at 60 % over the white page, on the printed
// page as in the document.
void TestPdfReportFile::legendShowsEachZoneAtSixtyPercent()
{
    ReportRegistry vn(0, 0);
    const QString path = m_dir.filePath(QStringLiteral("legend.pdf"));
    QVERIFY(savedReport(*vn.registry, path));
    const QVector<QImage> pages = pdfPageImages(path, 100);
    QVERIFY(!pages.isEmpty());
    const struct
    {
        const char *zone;
        QRgb shown;
    } swatches[] = { { "protection", qRgb(255, 102, 102) }, { "warning 1", qRgb(255, 204, 102) } };
    for (const auto &swatch : swatches) {
        int pixels = 0;
        for (const QImage &page : pages) {
            const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < rgb.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
                for (int x = 0; x < rgb.width(); ++x) {
                    pixels += qAbs(qRed(line[x]) - qRed(swatch.shown)) <= 4
                        && qAbs(qGreen(line[x]) - qGreen(swatch.shown)) <= 4
                        && qAbs(qBlue(line[x]) - qBlue(swatch.shown)) <= 4;
                }
            }
        }
        // A swatch is about 40 x 10 pixels at 100 dpi.
        QVERIFY2(pixels >= 200,
                 qPrintable(QStringLiteral("%1: %2 pixels").arg(swatch.zone).arg(pixels)));
    }
}

void TestPdfReportFile::pairsWithoutReportWriteNothing_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::newRow("VN 9") << 0 << 9;
    QTest::newRow("VN -1") << 0 << -1;
    QTest::newRow("model 4") << 4 << 1;
}

void TestPdfReportFile::pairsWithoutReportWriteNothing()
{
    QFETCH(int, model);
    QFETCH(int, version);
    ReportRegistry registry(0, 0);
    registry.registry->setVersionType(version, SensorTypeInformation::SensorModel(model));
    const QString path = m_dir.filePath(QStringLiteral("none.pdf"));
    QSignalSpy done(registry.manager(), &ProjectManager::saveDone);
    QVERIFY(!savedReport(*registry.registry, path));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), int(ProjectManager::FileAccessError));
    QVERIFY(!QFile::exists(path));
}

void TestPdfReportFile::unwritableTargetKeepsWhatIsThere()
{
    ReportRegistry vn(0, 0);
    // A folder in the report's place cannot be replaced by a file (permissions alone do not
    // stop a test that runs as root).
    const QString path = m_dir.filePath(QStringLiteral("taken.pdf"));
    QVERIFY(QDir().mkpath(path));
    QVERIFY(putFile(path + QStringLiteral("/kept.txt"), "old"));
    QSignalSpy done(vn.manager(), &ProjectManager::saveDone);
    QVERIFY(!savedReport(*vn.registry, path));
    QCOMPARE(done.first().first().toInt(), int(ProjectManager::ExtensionNotSupportedError));
    QCOMPARE(contentOf(path + QStringLiteral("/kept.txt")), QByteArray("old"));
    QVERIFY(!savedReport(*vn.registry, m_dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
    QCOMPARE(
        QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("taken")),
        QStringList());
}

void TestPdfReportFile::dataPrintsLiterallyAndFetchesNothing()
{
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QString markerPath = m_dir.filePath(QStringLiteral("marker.html"));
    QVERIFY(putFile(markerPath, "<html><body>MARKERTEXT</body></html>"));

    ReportRegistry vn(0, 0);
    vn.settings.generalSetting()->setUserName(
        QStringLiteral("<iframe src=\"file://%1\"></iframe>").arg(markerPath));
    vn.areas.areas.at(1)->setComment(
        QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">").arg(listener.serverPort()));
    const QString path = m_dir.filePath(QStringLiteral("hostile.pdf"));
    QVERIFY(savedReport(*vn.registry, path));
    const QString text = pdfText(path);
    QVERIFY(!text.contains(QStringLiteral("MARKERTEXT")));
    QVERIFY2(text.contains(QStringLiteral("<iframe src=")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<img src=\"http://127.0.0.1:")));
    QCoreApplication::processEvents();
    QVERIFY(!listener.hasPendingConnections());
}

void TestPdfReportFile::pageThatNeverLoadsFailsAtTheTimeOut()
{
    const QString path = m_dir.filePath(QStringLiteral("older.pdf"));
    QVERIFY(putFile(path, "%PDF-older"));

    PDFGenerator generator(nullptr, new EndlessRenderer);
    generator.setLoadTimeout(300);
    QSignalSpy names(&generator, &PDFGenerator::filenameChanged);
    generator.setFilename(path);
    generator.setFilename(path);
    QCOMPARE(names.count(), 1);
    QVERIFY(!printed(generator,
                     QStringLiteral("<html><body><img src=\"sensor://logo.png\"></body></html>")));
    QCOMPARE(contentOf(path), QByteArray("%PDF-older"));

    // The same page with its picture served prints.
    PDFGenerator served;
    served.setImages(
        { { QStringLiteral("sensor://logo.png"), QImage(10, 10, QImage::Format_RGB32) } });
    served.setFilename(path);
    QVERIFY(printed(
        served,
        QStringLiteral("<html><body><p>printed</p><img src=\"sensor://logo.png\"></body></html>")));
    QVERIFY(pdfText(path).contains(QStringLiteral("printed")));
}

// The registry reports a report's progress as it is made: from 0, rising, with steps while the
// pictures arrive and while the pages are printed, to 100 once the file is written; the pages'
// panel follows it.
void TestPdfReportFile::progressRisesToCompletion()
{
    ReportRegistry vn(0, 7);
    vn.useAreaPictures();
    QSignalSpy progress(vn.registry.data(), &FileAreaManager::saveProgressChanged);
    ReportSaveProgress run;
    bool panelShown = false;
    connect(&run, &ReportSaveProgress::progressChanged, this,
            [&] { panelShown = panelShown || run.panel()->isVisible(); });
    const QString path = m_dir.filePath(QStringLiteral("progress.pdf"));
    QVERIFY(savedThrough(run, vn, path));
    QVERIFY(!run.wasCanceled());
    QVector<int> percents;
    for (const QList<QVariant> &signal : progress)
        percents << signal.first().toInt();
    QVERIFY2(percents.size() >= 4, qPrintable(QString::number(percents.size())));
    QCOMPARE(percents.first(), 0);
    QCOMPARE(percents.last(), 100);
    QVERIFY(std::adjacent_find(percents.begin(), percents.end(), std::greater_equal<int>())
            == percents.end());
    QVERIFY(std::any_of(percents.begin(), percents.end(),
                        [](int p) { return p > 0 && p < PDFGenerator::PicturesDone; }));
    // The printed pages carry it on.
    QVERIFY(std::any_of(percents.begin(), percents.end(),
                        [](int p) { return p > PDFGenerator::PicturesDone && p < 100; }));
    QVERIFY(panelShown);
    QVERIFY(!run.panel()->isVisible());
    QCOMPARE(run.panel()->percent(), 100);
    QVERIFY(contentOf(path).startsWith("%PDF-"));
}

// The panel shows, and the event loop turns, before the report's first heavy step: at the first
// turn no web view exists yet. Cancelled then, the report is not begun.
void TestPdfReportFile::panelComesBeforeTheWebView()
{
    ReportRegistry vn(0, 7);
    vn.useAreaPictures();
    ReportSaveProgress run;
    bool turned = false;
    bool panelShown = false;
    bool webViewMade = true;
    QTimer::singleShot(0, this, [&] {
        turned = true;
        panelShown = run.panel() && run.panel()->isVisible();
        const QWidgetList widgets = QApplication::allWidgets();
        webViewMade = std::any_of(widgets.begin(), widgets.end(),
                                  [](QWidget *widget) { return widget->inherits("QWebView"); });
    });
    const QString path = m_dir.filePath(QStringLiteral("panel first.pdf"));
    QVERIFY(savedThrough(run, vn, path));
    QVERIFY(turned);
    QVERIFY(panelShown);
    QVERIFY(!webViewMade);
    QVERIFY(contentOf(path).startsWith("%PDF-"));

    const QString canceled = m_dir.filePath(QStringLiteral("canceled first.pdf"));
    QSignalSpy begun(vn.registry.data(), &FileAreaManager::saveDone);
    QTimer::singleShot(0, this, [&] {
        run.panel()->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
    });
    QVERIFY(!savedThrough(run, vn, canceled));
    QVERIFY(run.wasCanceled());
    QCOMPARE(begun.count(), 0);
    QVERIFY(!QFile::exists(canceled));
}

// The report's page is laid out and printed without a widget of its own: a widget would ask the
// display where the mouse is at the end of each part's load, holding the window each time. At
// every step of the report, every widget made since it began belongs to the panel.
void TestPdfReportFile::pagesAreMadeWithoutAWidget()
{
    ReportRegistry vn(0, 7);
    vn.useAreaPictures();
    ReportSaveProgress run;
    const QWidgetList before = QApplication::allWidgets();
    int steps = 0;
    QStringList others;
    connect(&run, &ReportSaveProgress::progressChanged, this, [&] {
        ++steps;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->window() != run.panel() && !before.contains(widget))
                others << QString::fromLatin1(widget->metaObject()->className());
        }
    });
    const QString path = m_dir.filePath(QStringLiteral("no widget.pdf"));
    QVERIFY(savedThrough(run, vn, path));
    QVERIFY(steps >= 4);
    others.removeDuplicates();
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char(' '))));
    QVERIFY(contentOf(path).startsWith("%PDF-"));
}

void TestPdfReportFile::cancelKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("fromPanel");
    QTest::addColumn<bool>("whilePrinting");
    QTest::newRow("registry") << false << false;
    QTest::newRow("panel's Cancel") << true << false;
    QTest::newRow("panel's Cancel while printing") << true << true;
}

// Cancelled while the pictures arrive, or from the event loop while the pages are printed, the
// report writes nothing: an earlier file of that name stays byte for byte, and no temporary file
// is left beside it.
void TestPdfReportFile::cancelKeepsTheEarlierFile()
{
    QFETCH(bool, fromPanel);
    QFETCH(bool, whilePrinting);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(putFile(path, "%PDF-earlier report"));

    ReportRegistry vn(0, 7);
    vn.useAreaPictures();
    ReportSaveProgress run;
    QVector<int> percents;
    bool clickQueued = false;
    connect(&run, &ReportSaveProgress::progressChanged, this, [&](int percent) {
        percents << percent;
        QPushButton *cancel = run.panel()->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
        if (whilePrinting) {
            // The click waits for the event loop, which turns between the printed parts.
            if (percent > PDFGenerator::PicturesDone && !clickQueued)
                QTimer::singleShot(0, cancel, &QPushButton::click);
            clickQueued = clickQueued || percent > PDFGenerator::PicturesDone;
            return;
        }
        if (percent == 0 || percent >= PDFGenerator::PicturesDone || percents.size() > 2)
            return;
        if (fromPanel)
            cancel->click();
        else
            vn.registry->cancelSave();
    });
    QVERIFY(!savedThrough(run, vn, path));
    QCOMPARE(run.wasCanceled(), fromPanel);
    QVERIFY(!percents.isEmpty() && percents.last() < 100);
    QCOMPARE(percents.last() > PDFGenerator::PicturesDone, whilePrinting);
    QCOMPARE(contentOf(path), QByteArray("%PDF-earlier report"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "report.pdf" });
    QVERIFY(!run.panel()->isVisible());

    // The next report is made as if nothing had happened.
    QVERIFY(savedReport(*vn.registry, path));
    QVERIFY(contentOf(path) != QByteArray("%PDF-earlier report"));
}

// The registry goes while the report prints (the program ends meanwhile): the report ends with
// it, the earlier file stays byte for byte and nothing the report wrote is left beside it.
void TestPdfReportFile::registryGoneWhilePrintingKeepsTheEarlierFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(putFile(path, "%PDF-earlier report"));
    ReportRegistry vn(0, 7);
    vn.useAreaPictures();
    bool printing = false;
    connect(vn.registry.data(), &FileAreaManager::saveProgressChanged, this,
            [&](int percent) { printing = printing || percent > PDFGenerator::PicturesDone; });
    vn.registry->startSave(path, false);
    QVERIFY(waitUntil([&] { return printing; }, ReportEndWaitMs));
    vn.registry.reset();
    // The report has ended with it, its web view too: nothing of it runs on.
    const QWidgetList widgets = QApplication::allWidgets();
    QVERIFY(std::none_of(widgets.begin(), widgets.end(),
                         [](QWidget *widget) { return widget->inherits("QWebView"); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(contentOf(path), QByteArray("%PDF-earlier report"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "report.pdf" });
}

VAROLAN_TEST(TestPdfReportFile)
#include "tst_pdfreportfile.moc"
