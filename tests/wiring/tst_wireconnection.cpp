/*
 * Follows wiring descriptions from JSON to the table on screen, the HTML document, the PDF and the
 * print preview. Literals in the code test how headers, rows and cells are read; the dialog tests
 * run on a fixture catalogue and answer file prompts from a script; the last tests check the
 * descriptions in the folder named by an environment variable. The plugin manager, the default
 * locale and the current folder are shared by the whole process, so the dialog tests set them
 * before each case and put them back after it.
 */
#include "catalogue/pluginsmanager.h"
#include "platform/currentfolder.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "wiring/wirecolormap.h"
#include "wiring/wireconnectiondialog.h"

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <unistd.h>

#include "settingfields/modelselectionwidget.h"

namespace {
// Text that does not parse gives an empty object, so a slip in a literal shows up as missing
// headers and rows, not as a parse error.
QJsonObject wiringJson(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Mixes regular and irregular entries. The third header is a number, the first row gives "sig"
// twice and has an empty tag and one that matches no header, the second row has a value without
// any text, and the third has no items and a colour the colour map lacks.
const char *const TwoColumnWiring = R"({
    "isHeaderColorVisible": true,
    "Header": [ { "name": { "en": "Pin", "ja": "ピン" }, "tagName": "pin", "width": 30 },
                { "name": { "en": "Signal" }, "tagName": "sig" }, 7 ],
    "TableItems": [
        { "Color": "brown",
          "Items": [ { "tagName": "pin", "value": { "en": "1", "ja": "一" } },
                     { "tagName": "sig", "value": { "en": "first" } },
                     { "tagName": "sig", "value": { "en": "later" } },
                     { "tagName": "", "value": { "en": "no tag" } },
                     { "tagName": "other", "value": { "en": "unshown" } } ] },
        { "Color": "orangeBlack",
          "Items": [ { "tagName": "pin", "value": {} } ] },
        { "Color": "mauve" }
    ]
})";
} // namespace

class TestWireConnectionTableData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsColumnsRowsAndCells();
    void answersNothingOutOfRange();
    void emptyDescriptionAndReload();
};

void TestWireConnectionTableData::loadsColumnsRowsAndCells()
{
    WireConnectionTableData data;
    data.load(wiringJson(TwoColumnWiring));
    QVERIFY(data.isHeaderColorVisible());
    // A non-object header still makes a column; rows without usable cells still count.
    QCOMPARE(data.headerCount(), 3);
    QCOMPARE(data.itemCount(), 3);
    QCOMPARE(data.headerNames("en"), QStringList({ "Pin", "Signal", "" }));
    // A text the description lacks in a language shows in English.
    QCOMPARE(data.headerNames("ja"), QStringList({ "ピン", "Signal", "" }));
    QCOMPARE(data.headerWidth(0), 30);
    // A header without a width reports 0.
    QCOMPARE(data.headerWidth(1), 0);
    QCOMPARE(data.text(0, 0, "ja"), QStringLiteral("一"));
    // Of two values with the same tag in a row, the later one wins.
    QCOMPARE(data.text(0, 1, "en"), QStringLiteral("later"));
    QCOMPARE(data.text(0, 1, "de"), QStringLiteral("later"));
    // A value without texts and, in the next check, a row without items both give an empty text.
    QCOMPARE(data.text(1, 0, "en"), QString());
    QCOMPARE(data.text(2, 1, "en"), QString());
    // The item belongs to the caller until a table takes it, so it has to be deleted here.
    QScopedPointer<QTableWidgetItem> item(data.tableItem(0, 0, "en"));
    QCOMPARE(item->text(), QStringLiteral("1"));
    QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(data.colorResource(1), QStringLiteral(":/WireConnectionDialog/orangeBlack"));
    QCOMPARE(data.colorResource(2), QString());
    // The label has no parent either, which leaves its deletion to the caller.
    QScopedPointer<QLabel> label(data.colorLabel(0));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(68, 25));
    QVERIFY(label->autoFillBackground());
    QVERIFY(!label->parent());
    QCOMPARE(WireConnectionTableData::colorSwatchSize(), QSize(68, 25));
    QCOMPARE(data.colorHeaderName(), QStringLiteral("Color"));
}

void TestWireConnectionTableData::answersNothingOutOfRange()
{
    WireConnectionTableData data;
    data.load(wiringJson(TwoColumnWiring));
    // Three headers and three rows make 0 to 2 the valid indexes, so 3 is the first one outside.
    QCOMPARE(data.headerWidth(3), 0);
    // isNull() asks for more than isEmpty(): an index out of range gives a null string.
    QVERIFY(data.text(3, 0, "en").isNull());
    QVERIFY(data.text(0, 3, "en").isNull());
    QCOMPARE(data.tableItem(3, 0, "en"), nullptr);
    QCOMPARE(data.tableItem(0, 3, "en"), nullptr);
    QCOMPARE(data.colorResource(3), QString());
    QCOMPARE(data.colorLabel(3), nullptr);
    QCOMPARE(wireColorPath(QStringLiteral("mauve")), QString());
    // The same number as the swatches listed in TestWireSwatches; a colour added to the map
    // changes this count and needs a row there.
    QCOMPARE(wireColorMap().size(), 22);
}

void TestWireConnectionTableData::emptyDescriptionAndReload()
{
    WireConnectionTableData data;
    data.load(wiringJson(TwoColumnWiring));
    // Loading again replaces the old content, including the colour flag, and does not append to
    // it.
    data.load(QJsonObject());
    QCOMPARE(data.headerCount(), 0);
    QCOMPARE(data.itemCount(), 0);
    QVERIFY(!data.isHeaderColorVisible());
    // A header that is not a list gives no columns, an empty object still counts as a row, and a
    // missing colour flag reads as false.
    data.load(wiringJson(R"({"Header": "not a list", "TableItems": [{}]})"));
    QCOMPARE(data.headerCount(), 0);
    QCOMPARE(data.itemCount(), 1);
    QVERIFY(!data.isHeaderColorVisible());
}

// The dialog on the test catalogue; prompts and the preview go through the scripted seam.
class TestWireConnectionDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void showsTheModelWithoutASignalLoop();
    void documentIsTheTableEscaped();
    void languageChangeRetranslates();
    void writesPdfWhereTheUserSays();
    void reportsAPdfThatCannotBeWritten();
    void previewIsPreparedAndPaints();

private:
    QTableWidget *table() const
    {
        return m_dialog->findChild<QTableWidget *>("wireConnectionTable");
    }
    ModelSelectionWidget *selector() const
    {
        return m_dialog->findChild<ModelSelectionWidget *>("sensorModelSelection");
    }

    std::unique_ptr<WireConnectionDialog> m_dialog;
    QString m_folder;
    QString m_currentDir;
};

// Saves the current folder and the plugins folder for cleanup() before changing anything. The
// locale is fixed before the dialog exists, because the dialog takes its texts in the language of
// the default locale.
void TestWireConnectionDialog::init()
{
    m_currentDir = CurrentFolder::path();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_folder = PluginsManager::instance()->pluginsFolder();
    PluginsManager::instance()->setPluginsFolder(
        QStringLiteral(VAROLAN_BUILD_FIXTURES_DIR "/catalogue/wiring"));
    m_dialog = std::make_unique<WireConnectionDialog>();
    // The dialog gets its catalogue first and the list of models after it; which model is shown is
    // left to each test.
    m_dialog->setCatalogue(PluginsManager::instance());
    m_dialog->updateSensorModelComboBox(PluginsManager::instance()->sensorList());
}

void TestWireConnectionDialog::cleanup()
{
    // The dialog goes first, since it still has the manager as its catalogue while the folder is
    // changed back.
    m_dialog.reset();
    PluginsManager::instance()->setPluginsFolder(m_folder);
    QLocale::setDefault(QLocale::c());
    CurrentFolder::set(m_currentDir);
}

void TestWireConnectionDialog::showsTheModelWithoutASignalLoop()
{
    // showModel() sets the selector as well, and a choice in the selector reloads the dialog. An
    // announcement here would mean that the dialog triggers itself.
    QSignalSpy announced(selector(), &ModelSelectionWidget::modelSelectionChanged);
    m_dialog->showModel(SensorTypeInformation::RTV);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(selector()->modelSelection(), 1);
    QCOMPARE(table()->rowCount(), 2);
    // Column 0 is kept for the colour swatch and hidden when the description shows no colours, so
    // the described columns start at 1: two of them make three in all.
    QCOMPARE(table()->columnCount(), 3);
    QVERIFY(table()->isColumnHidden(0));
    QCOMPARE(table()->columnWidth(1), 40);
    QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("+24V <DC>"));
    // Without a colour column no swatch is created, not even a hidden one.
    QCOMPARE(table()->cellWidget(0, 0), nullptr);

    m_dialog->showModel(SensorTypeInformation::VN);
    QVERIFY(!table()->isColumnHidden(0));
    // The swatch is a widget set on the cell, not an item, so it is read through cellWidget().
    auto *swatch = qobject_cast<QLabel *>(table()->cellWidget(0, 0));
    QVERIFY(swatch);
    QCOMPARE(swatch->pixmap(Qt::ReturnByValue).toImage().pixelColor(3, 3), QColor(Qt::red));
    QCOMPARE(m_dialog->colorPicturePath("red"), QStringLiteral(":/WireConnectionDialog/red"));
    QCOMPARE(m_dialog->colorPicturePath("mauve"), QString());

    // A model without a wiring description shows an empty table.
    m_dialog->showModel(SensorTypeInformation::VNQ);
    QCOMPARE(table()->rowCount(), 0);
    // The heading reads "None" in that case, and the header row has no cells.
    QCOMPARE(m_dialog->document(),
             QStringLiteral("<h2>None</h2><table border=3 width=\"100%\" "
                            "align=center><tr bgcolor=\"lightgray\"></tr>"));
}

// Compares the whole HTML text, so a change to the markup must be made here too. The VN table has
// the colour column, with the picture given by its resource path.
void TestWireConnectionDialog::documentIsTheTableEscaped()
{
    m_dialog->showModel(SensorTypeInformation::VN);
    QCOMPARE(m_dialog->document(),
             QStringLiteral("<h2>VN</h2><table border=3 width=\"100%\" align=center><tr "
                            "bgcolor=\"lightgray\"><th>Color</th><th>Signal</th></tr><tr><td "
                            "align=center><img src=\":/WireConnectionDialog/red\"></td><td "
                            "valign=middle>&nbsp;OSSD1</td></tr>"));
    // Choosing in the dialog's own selector reloads as well.
    selector()->setModelSelection(SensorTypeInformation::RTV);
    // The hidden colour column is left out of the document. Heading, headers and cells are all
    // escaped, "+24V <DC>" becoming "+24V &lt;DC&gt;", and a cell without text still gets its
    // space.
    QCOMPARE(m_dialog->document(),
             QStringLiteral("<h2>Connector &lt;B&gt;</h2><table border=3 width=\"100%\" "
                            "align=center><tr bgcolor=\"lightgray\"><th>Pin</th><th>Signal &amp; "
                            "use</th></tr><tr><td valign=middle>&nbsp;1</td><td "
                            "valign=middle>&nbsp;+24V &lt;DC&gt;</td></tr><tr><td "
                            "valign=middle>&nbsp;2</td><td valign=middle>&nbsp;</td></tr>"));
}

void TestWireConnectionDialog::languageChangeRetranslates()
{
    m_dialog->showModel(SensorTypeInformation::RTV);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // sendEvent() delivers at once and does not take the event over, so one object on the stack
    // serves for both changes. The locale must be switched before it is sent, since the texts are
    // chosen while the event is handled.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_dialog.get(), &change);
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("Stift"));
    QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("+24 V"));
    QVERIFY(m_dialog->document().contains(QStringLiteral("<th>Signal</th>")));
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
    QCoreApplication::sendEvent(m_dialog.get(), &change);
    // The description has no Japanese: the English texts, not empty columns.
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("Pin"));
    QCOMPARE(table()->item(0, 2)->text(), QStringLiteral("+24V <DC>"));
}

void TestWireConnectionDialog::writesPdfWhereTheUserSays()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("later"));
    // Fixes the folder that the first file prompt is expected to propose.
    CurrentFolder::set(folder.path());
    m_dialog->showModel(SensorTypeInformation::VN);
    // An existing PDF is replaced whole: a second name of the old file keeps the old contents.
    QFile old(folder.filePath("out.txt.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // link() gives the same file a second name. Writing into the existing file would change what
    // both names show, while putting a new file in its place leaves the second name on the old
    // one.
    QCOMPARE(::link(QFile::encodeName(old.fileName()).constData(),
                    QFile::encodeName(folder.filePath("second name.pdf")).constData()),
             0);
    ScriptedPrompter prompter;
    // The answers are used in order, one for each click. "out.txt" must get ".pdf" appended,
    // "x.PDF" already counts as a PDF name whatever its case, and the empty answer stands for a
    // cancelled prompt.
    prompter.answerFile(folder.filePath("out.txt"));
    prompter.answerFile(folder.filePath("later/x.PDF"));
    prompter.answerFile(QString());
    auto *button = m_dialog->findChild<QPushButton *>("printButton");
    for (int click = 0; click < 3; ++click)
        button->click();

    QCOMPARE(prompter.savesAsked().size(), 3);
    const ScriptedPrompter::FileAsked first = prompter.savesAsked().at(0);
    QCOMPARE(first.caption, QStringLiteral("Save wire connection diagram"));
    QCOMPARE(first.filter, QStringLiteral("PDF File (*.pdf)"));
    QCOMPARE(first.folder, QDir::cleanPath(folder.path()) + "/Wire connection.pdf");
    // The third prompt proposes "later", the folder of the second PDF, so a save moves the current
    // folder.
    QCOMPARE(prompter.savesAsked().at(2).folder,
             QDir::cleanPath(folder.filePath("later")) + "/Wire connection.pdf");
    // The first four bytes of a PDF file are its signature, which is enough to tell that a
    // document was written.
    for (const char *name : { "out.txt.pdf", "later/x.PDF" }) {
        QFile pdf(folder.filePath(name));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY(pdf.read(4) == "%PDF");
    }
    QVERIFY(!QFile::exists(folder.filePath("later/x.PDF.pdf")));
    // Neither the two saves nor the cancelled prompt may bring up a message.
    QVERIFY(prompter.asked().isEmpty());
    QFile second(folder.filePath("second name.pdf"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("old"));
}

void TestWireConnectionDialog::reportsAPdfThatCannotBeWritten()
{
    QTemporaryDir folder;
    // Creates an ordinary file whose name the target path then uses as a folder.
    QFile blocker(folder.filePath("plain"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedPrompter prompter;
    // A folder that is a plain file cannot take the PDF, whoever runs the test.
    const QString target = folder.filePath("plain/wires.pdf");
    prompter.answerFile(target);
    m_dialog->findChild<QPushButton *>("printButton")->click();
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(prompter.asked().first().kind, IPrompter::Warning);
    // The warning names the path with the separators of the platform, so the expected text is
    // converted the same way.
    QVERIFY(prompter.asked().first().text.contains(QDir::toNativeSeparators(target)));
}

void TestWireConnectionDialog::previewIsPreparedAndPaints()
{
    m_dialog->showModel(SensorTypeInformation::VN);
    ScriptedPrompter prompter;
    QString title, docName;
    QStringList tips;
    // Starts as true so that the check below fails if the callback does not run.
    bool contextHelp = true;
    // The callback runs during the click, while the preview dialog exists, so the results are
    // copied out and compared afterwards. A failed check in here leaves just the callback, not the
    // test.
    prompter.onPrintPreview([&](QDialog *dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
        QVERIFY(preview);
        title = preview->windowTitle();
        contextHelp = preview->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        const QList<QAction *> actions = preview->findChild<QToolBar *>()->actions();
        // The positions are those of Qt's own preview toolbar. The seven left out of the list
        // below hold separators and input fields; the count is checked first so that a different
        // layout fails here and not on an index.
        QCOMPARE(actions.size(), 22);
        for (int position : { 0, 1, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 20, 21 })
            tips << actions.at(position)->toolTip();
        // Emitting the signal by hand runs the painting on the preview's printer without waiting
        // for the window to be drawn.
        emit preview->paintRequested(preview->printer());
        docName = preview->printer()->docName();
    });
    m_dialog->findChild<QPushButton *>("printPreviewButton")->click();
    QCOMPARE(prompter.previews(), 1);
    QCOMPARE(title, QStringLiteral("Print preview"));
    QVERIFY(!contextHelp);
    QCOMPARE(
        tips,
        QStringList({ "Fit width", "Fit page", "Zoom out", "Zoom in", "Portrait", "Landscape",
                      "First page", "Previous page", "Next page", "Last page", "Show single page",
                      "Show facing pages", "Show overview of all pages", "Page setup", "Print" }));
    QCOMPARE(docName, QStringLiteral("Wire connection"));
}

// The wiring descriptions the program ships with.
class TestShippedWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyModelHasACompleteDescription();
    void textsFitTheDialogInEveryLanguage();
};

// Goes through model codes 0 to 3 and four languages. A text missing in a language falls back to
// English, so a cell fails when neither gives a text.
void TestShippedWiring::everyModelHasACompleteDescription()
{
    PluginsManager::instance()->setPluginsFolder(qEnvironmentVariable("VAROLAN_PLUGINS_DIR"));
    for (int model = 0; model < 4; ++model) {
        const QJsonObject description = PluginsManager::instance()->wireConnection(model);
        WireConnectionTableData data;
        data.load(description);
        QVERIFY2(data.itemCount() > 0 && data.headerCount() > 0,
                 qPrintable(QString::number(model)));
        for (const QString language : { "en", "ja", "zh", "de" }) {
            // A null and an empty string compare equal, so this finds an empty header name as
            // well.
            QVERIFY(!data.headerNames(language).contains(QString()));
            for (int row = 0; row < data.itemCount(); ++row) {
                // Colours matter only where the description shows the colour column; there each
                // row must name a colour that has a picture.
                if (data.isHeaderColorVisible())
                    QVERIFY2(!data.colorResource(row).isEmpty(),
                             qPrintable(QStringLiteral("model %1 row %2").arg(model).arg(row)));
                for (int column = 0; column < data.headerCount(); ++column)
                    QVERIFY2(!data.text(row, column, language).isEmpty(),
                             qPrintable(QStringLiteral("model %1 row %2 column %3 %4")
                                            .arg(model)
                                            .arg(row)
                                            .arg(column)
                                            .arg(language)));
            }
        }
    }
}

// At the dialog's own size, every header and cell of every model shows whole in each language:
// long texts wrap within their column instead of ending in "...".
void TestShippedWiring::textsFitTheDialogInEveryLanguage()
{
    PluginsManager::instance()->setPluginsFolder(qEnvironmentVariable("VAROLAN_PLUGINS_DIR"));
    WireConnectionDialog dialog;
    dialog.updateSensorModelComboBox(PluginsManager::instance()->sensorList());
    auto *table = dialog.findChild<QTableWidget *>("wireConnectionTable");
    // Qt's common style leaves this margin on either side of an item's text. It is taken off twice
    // from the column width, so a column of 100 with a margin of 3 leaves 94 for the text.
    const int margin
        = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFontMetrics metrics(table->font());
    // Gathers the texts that do not fit, so that one run reports them all.
    QStringList cut;
    for (const char *locale : { "en_US", "ja_JP", "zh_CN", "de_DE" }) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        for (int model = 0; model < 4; ++model) {
            // As the main window does: the model is chosen while the dialog is hidden.
            dialog.hide();
            dialog.showModel(SensorTypeInformation::SensorModel(model));
            dialog.show();
            // The measuring waits until the window is exposed, so that widths and row heights are
            // those of the laid-out dialog.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Column 0 holds the swatches and has no text to measure.
            for (int column = 1; column < table->columnCount(); ++column) {
                const int width = table->columnWidth(column) - 2 * margin;
                const QString header = table->horizontalHeaderItem(column)->text();
                // A header is measured as a single line, without wrapping.
                if (metrics.horizontalAdvance(header) > width)
                    cut << QStringLiteral("%1 model %2 header \"%3\"")
                               .arg(locale)
                               .arg(model)
                               .arg(header);
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QString text = table->item(row, column)->text();
                    // Lays the text out in the column's width with a height that is practically
                    // unlimited. A single word wider than the column makes the result too wide,
                    // and too many wrapped lines make it higher than the row; either counts as
                    // cut.
                    const QRect needed = metrics.boundingRect(
                        QRect(0, 0, width, 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
                    if (needed.width() > width || needed.height() > table->rowHeight(row))
                        cut << QStringLiteral("%1 model %2 row %3 \"%4\"")
                                   .arg(locale)
                                   .arg(model)
                                   .arg(row)
                                   .arg(text);
                }
            }
        }
    }
    // Put back before the final check, because a failing QVERIFY2 returns at once and would leave
    // the last locale set for the tests that follow.
    QLocale::setDefault(QLocale::c());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

VAROLAN_TEST(TestWireConnectionTableData)
VAROLAN_TEST(TestWireConnectionDialog)
VAROLAN_TEST(TestShippedWiring)
#include "tst_wireconnection.moc"
