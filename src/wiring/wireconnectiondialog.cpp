/*
 * Loads one sensor model's wiring from the catalogue into m_tableData and renders it twice: as the
 * table on screen and as an HTML string. showModel and a language change both end in refreshTable,
 * which reads the title, builds the HTML and then fills the table, so the two agree. Preview and
 * PDF export share printDocument, which lays out the stored HTML rather than the widget. Whatever
 * alters m_tableData therefore has to be followed by refreshTable.
 */
#include "wireconnectiondialog.h"
#include "ui_wireconnectiondialog.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/pluginsmanager.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/replacingfilewriter.h"
#include "wirecolormap.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>

namespace {
// The highest position in the tooltip list is 21, so at() needs at least 22 actions.
constexpr int PrintPreviewToolBarEntries = 22;
} // namespace

WireConnectionDialog::WireConnectionDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::WireConnectionDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_colorPictures = wireColorMap();
    // Long texts (the function of a wire, in some languages) wrap within their column rather
    // than end in "...": the rows keep the height of their contents whatever the widths.
    QTableWidget *table = ui->wireConnectionTable;
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Gives print and preview a document even before a model has been shown.
    refreshTable();
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->printButton, &QPushButton::clicked, this,
            &WireConnectionDialog::onPrintButtonClicked);
    connect(ui->printPreviewButton, &QPushButton::clicked, this,
            &WireConnectionDialog::onPrintPreviewButtonClicked);
    connect(ui->sensorModelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
            &WireConnectionDialog::showModel);
}

WireConnectionDialog::~WireConnectionDialog()
{
    delete ui;
}

QString WireConnectionDialog::colorPicturePath(const QString &colour) const
{
    return m_colorPictures.value(colour);
}

void WireConnectionDialog::updateSensorModelComboBox(const QJsonObject &model)
{
    ui->sensorModelSelection->setModel(model);
}

// Called from outside and by the selector's own signal. In the second case the selector already
// holds the model and is left as it is; only the data and the table are renewed.
void WireConnectionDialog::showModel(SensorTypeInformation::SensorModel model)
{
    // Selecting the model in our own selector must not come back here.
    if (ui->sensorModelSelection->modelSelection() != int(model)) {
        const QSignalBlocker blocker(ui->sensorModelSelection);
        ui->sensorModelSelection->setModelSelection(model);
    }
    m_tableData.load(m_catalogue ? m_catalogue->wireConnection(int(model)) : QJsonObject());
    // Comes after the selector was set, because the title is taken from the selector's current
    // text.
    refreshTable();
}

void WireConnectionDialog::refreshTable()
{
    m_title = ui->sensorModelSelection->currentText();
    const QString language = currentLanguageCode();
    // buildDocument reads m_title, so the title has to be stored before this call.
    m_document = buildDocument(language);

    QTableWidget *table = ui->wireConnectionTable;
    // clear() drops the items and header labels but keeps the dimensions. The counts are set next,
    // and the labels only after them, since labels beyond the column count would be ignored.
    table->clear();
    const int rows = m_tableData.itemCount();
    const int columns = m_tableData.headerCount();
    table->setRowCount(rows);
    // Column 0 holds the swatch, so data column n sits in table column n + 1: three data columns
    // make four table columns, the last one at index 3.
    table->setColumnCount(columns + 1);
    table->setHorizontalHeaderLabels(QStringList { m_tableData.colorHeaderName() }
                                     + m_tableData.headerNames(language));
    table->setColumnWidth(0, WireConnectionTableData::colorSwatchSize().width());
    for (int column = 0; column < columns; ++column)
        table->setColumnWidth(column + 1, m_tableData.headerWidth(column));
    const bool colours = m_tableData.isHeaderColorVisible();
    // The swatch column is hidden rather than left out, so the offset of one holds with and
    // without colours.
    table->setColumnHidden(0, !colours);
    for (int row = 0; row < rows; ++row) {
        // The table takes ownership of the swatch labels and items and deletes them at the next
        // clear().
        if (colours)
            table->setCellWidget(row, 0, m_tableData.colorLabel(row));
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column + 1, m_tableData.tableItem(row, column, language));
    }
}

QString WireConnectionDialog::buildDocument(const QString &language) const
{
    // Texts are escaped, so that print and PDF show what the screen shows.
    const bool colours = m_tableData.isHeaderColorVisible();
    QString html = QStringLiteral("<h2>") + m_title.toHtmlEscaped() + QStringLiteral("</h2>");
    html
        += QStringLiteral("<table border=3 width=\"100%\" align=center><tr bgcolor=\"lightgray\">");
    // Unlike the table on screen, the HTML omits the colour column altogether. Header and rows
    // test the same flag, so their cells stay aligned.
    if (colours)
        html += QStringLiteral("<th>") + m_tableData.colorHeaderName().toHtmlEscaped()
            + QStringLiteral("</th>");
    for (const QString &name : m_tableData.headerNames(language))
        html += QStringLiteral("<th>") + name.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int row = 0; row < m_tableData.itemCount(); ++row) {
        html += QStringLiteral("<tr>");
        if (colours)
            html += QStringLiteral("<td align=center><img src=\"")
                + m_tableData.colorResource(row).toHtmlEscaped() + QStringLiteral("\"></td>");
        for (int column = 0; column < m_tableData.headerCount(); ++column)
            html += QStringLiteral("<td valign=middle>&nbsp;")
                + m_tableData.text(row, column, language).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html;
}

void WireConnectionDialog::printDocument(QPrinter *printer) const
{
    QTextDocument document;
    document.setHtml(m_document);
    QFont font = QApplication::font();
    // The markup names no font, so this default decides the typeface and the base size from which
    // the heading is scaled.
    font.setPointSize(14);
    document.setDefaultFont(font);
    document.print(printer);
}

// The preview asks for its pages again whenever they must be redrawn, for instance after a change
// of orientation, so each request lays out m_document afresh.
void WireConnectionDialog::onPaintReady(QPrinter *printer)
{
    printer->setDocName(tr("Wire connection"));
    printDocument(printer);
}

void WireConnectionDialog::onPrintPreviewButtonClicked()
{
    // Declared before the preview, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the printer outlives the dialog.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            &WireConnectionDialog::onPaintReady);
    preview.setWindowFlags(preview.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    preview.setWindowTitle(tr("Print preview"));
    // The preview dialog offers no accessor for its toolbar, so it is looked up among the child
    // widgets.
    const QList<QToolBar *> toolBars = preview.findChildren<QToolBar *>();
    if (!toolBars.isEmpty()) {
        const QList<QAction *> actions = toolBars.first()->actions();
        // By position in the toolkit's toolbar; separators and the zoom and page fields keep
        // theirs.
        const QList<QPair<int, QString>> tips = {
            { 0, tr("Fit width") },
            { 1, tr("Fit page") },
            { 4, tr("Zoom out") },
            { 5, tr("Zoom in") },
            { 7, tr("Portrait") },
            { 8, tr("Landscape") },
            { 10, tr("First page") },
            { 11, tr("Previous page") },
            { 13, tr("Next page") },
            { 14, tr("Last page") },
            { 16, tr("Show single page") },
            { 17, tr("Show facing pages") },
            { 18, tr("Show overview of all pages") },
            { 20, tr("Page setup") },
            { 21, tr("Print") },
        };
        // With fewer entries no tooltip is changed at all, and the toolkit's own stay in place.
        if (actions.size() >= PrintPreviewToolBarEntries) {
            for (const auto &tip : tips)
                actions.at(tip.first)->setToolTip(tip.second);
        }
    }
    Prompts::printPreview(&preview);
}

void WireConnectionDialog::onPrintButtonClicked()
{
    const QString proposal = CurrentFolder::proposal(QStringLiteral("Wire connection.pdf"));
    QString fileName = Prompts::instance()->saveFileName(this, tr("Save wire connection diagram"),
                                                         proposal, tr("PDF File (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // The check ignores case: "plan.PDF" is kept, while "plan" becomes "plan.pdf" and "plan.txt"
    // becomes "plan.txt.pdf".
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
        fileName += QStringLiteral(".pdf");
    CurrentFolder::follow(fileName);

    // The PDF replaces an existing file only once it is whole. The printer reports nothing when
    // it cannot write: the fresh file must have grown. A file the user made read-only is left
    // alone.
    const QFileInfo before(fileName);
    // For an existing read-only file the condition fails before the writer is called, so nothing
    // is printed and the warning below appears.
    const bool written = !(before.exists() && !before.isWritable())
        && ReplacingFileWriter::write(fileName, [this](const QString &path) {
               // The output goes to the path handed to the callback, not to fileName. Printing is
               // finished when printDocument returns, so the size checked afterwards is that of
               // the complete output.
               QPrinter printer(QPrinter::ScreenResolution);
               printer.setOutputFileName(path);
               printDocument(&printer);
               return printer.printerState() != QPrinter::Error && QFileInfo(path).size() > 0;
           });
    if (!written)
        Prompts::warning(
            this, tr("Wire connection"),
            tr("The PDF file could not be written:\n%1").arg(QDir::toNativeSeparators(fileName)));
}

void WireConnectionDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The catalogue is not read again: m_tableData is asked for its texts by language, so
    // refilling the table and the HTML is enough.
    refreshTable();
}
