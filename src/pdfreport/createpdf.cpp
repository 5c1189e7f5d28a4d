/*
 * Builds a report as one long HTML text and has it printed to a PDF file. The section methods
 * append to m_body in the order they are called, so the caller decides the order of the report,
 * and the running section number is passed along by pointer. Pictures stay out of the text: the
 * body only names them, and imageMap supplies a source for each name. Page breaks are counted as
 * they are written, because generate() tells the printer how many pages to expect. generate()
 * comes last and hands over the text, the pictures, the break mark and the page count together.
 */
#include "createpdf.h"

#include "pdfgenerator.h"

#include "settings/areasequencesetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/zonecolors.h"

#include <QDate>
#include <QObject>

namespace {
// Cell texts are data and may hold characters such as < or &, which would otherwise be read as
// markup.
QString escapedCell(const QString &text)
{
    return text.toHtmlEscaped();
}

// A zone's colour as the legend shows it: at 60 % over the page.
QString legendColor(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, 0.6)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}
} // namespace

CreatePDF::CreatePDF(const QString &fileName) : m_fileName(fileName)
{
    // The keys are the names addLegend passes to addLegendCell; a key missing here would leave its
    // legend cell without a colour.
    m_zoneColors.insert(QStringLiteral("protect"), legendColor(protectionZoneColor()));
    m_zoneColors.insert(QStringLiteral("muting"), legendColor(mutingZoneColor()));
    m_zoneColors.insert(QStringLiteral("warning"), legendColor(warningZoneColor()));
    m_zoneColors.insert(QStringLiteral("warning1"), legendColor(warning1ZoneColor()));
    m_zoneColors.insert(QStringLiteral("reference"), legendColor(referenceZoneColor()));
}

// A document goes when its report has ended, from the printer's own signal: the printer goes
// at the next turn of the event loop, having let go of its web view. One that still prints (the
// program ends meanwhile) goes at once, and with it what it has written beside the target.
CreatePDF::~CreatePDF()
{
    if (m_printer && m_printer->isRunning())
        delete m_printer.data();
    else if (m_printer)
        m_printer->deleteLater();
}

// Returns markup ready for addHeading, with the title already escaped. The title is appended and
// not passed to arg(), so a percent sign in it is not taken for a placeholder.
QString CreatePDF::numberedTitle(int n, const QString &title)
{
    return QStringLiteral("%1. ").arg(n) + title.toHtmlEscaped();
}

// For s = 3 and m = 2 the result is two hard spaces, "3-2. " and the escaped label. The spaces are
// entities, which is why addHeading must not escape its text again.
QString CreatePDF::subSectionTitle(int s, int m, const QString &label)
{
    return QStringLiteral("&nbsp;&nbsp;%1. ").arg(QStringLiteral("%1-%2").arg(s).arg(m))
        + label.toHtmlEscaped();
}

void CreatePDF::addLogoLines()
{
    m_body += QStringLiteral("<div align=\"right\">");
    m_body += QStringLiteral(
        "<img src=\"sensor://logo.png\" class=\"logo\" left=\"0\" width=\"200\">");
    m_body += QStringLiteral("</div>");
}

// The only place that should write the mark: generate() derives the expected pages from
// m_pageBreaks, so a mark written without counting it would put the two out of step. Each new page
// starts with the logo.
void CreatePDF::addPageBreak()
{
    m_body += pageBreakMark();
    ++m_pageBreaks;
    addLogoLines();
}

// Comes first and writes no page break, which makes it the one page that generate() adds to the
// number of breaks.
void CreatePDF::addTitlePage(bool projectDataOnly)
{
    addLogoLines();
    m_body += QStringLiteral("<div align=\"left\"><big>") + QObject::tr("Date").toHtmlEscaped()
        + QStringLiteral(" : ") + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))
        + QStringLiteral("</big></div>");
    const QString top = QStringLiteral("<div align=\"center\"><span class=\"top\">");
    const QString end = QStringLiteral("</span></div>");
    m_body += top + QStringLiteral("<br><br></br></br>") + m_productName.toHtmlEscaped() + end;
    m_body += top + QObject::tr("Safety Sensor").toHtmlEscaped() + end;
    m_body += top
        + (projectDataOnly ? QObject::tr("Settings Report") : QObject::tr("Sensor Report"))
              .toHtmlEscaped()
        + end;
}

// The text is markup: callers escape what comes from data (numberedTitle, subSectionTitle).
void CreatePDF::addHeading(const QString &anchor, const QString &text)
{
    // An empty anchor is allowed; the log sections use it for note lines that only want the
    // heading's look.
    const QString name = anchor.toHtmlEscaped();
    m_body += QStringLiteral("<h3>") + QStringLiteral("<a name=\"") + name
        + QStringLiteral("\" id=\"") + name + QStringLiteral("\">") + text + QStringLiteral("</a>")
        + QStringLiteral("<br></br>") + QStringLiteral("</h3>");
}

// Takes plain text and escapes it here, unlike addHeading. Text that is already escaped would show
// its entities in print.
void CreatePDF::addSubHeading(const QString &text)
{
    m_body += QStringLiteral("<div align=\"left\">") + QStringLiteral("<span class=\"section\">")
        + QStringLiteral("<br></br>") + QStringLiteral("&nbsp;&nbsp;") + text.toHtmlEscaped()
        + QStringLiteral("</span>") + QStringLiteral("</div>");
}

// The attributes go in as they are, so they must be valid markup. The caller writes the closing
// tag itself.
void CreatePDF::openTable(const QString &attributes)
{
    m_body += attributes.isEmpty() ? QStringLiteral("<table>")
                                   : QStringLiteral("<table ") + attributes + QStringLiteral(">");
}

// Shares the total width evenly in whole percents: three texts get 33 each. A row without texts
// has no cells, and the test only keeps the division from a zero.
void CreatePDF::addDataRow(const QStringList &texts, const QString &attributes, int total)
{
    m_body += QStringLiteral("<tr>");
    const int width = texts.isEmpty() ? total : total / texts.size();
    for (const QString &text : texts) {
        m_body += QStringLiteral("<td width=\"") + QString::number(width) + QStringLiteral("%\" ")
            + attributes + QStringLiteral(">") + escapedCell(text) + QStringLiteral("</td>");
    }
    m_body += QStringLiteral("</tr>");
}

// Ends the inner table together with the outer cell and row that hold it. It does nothing when no
// group is open, so callers need not check first.
void CreatePDF::closeGroup(bool *open)
{
    if (*open)
        m_body += QStringLiteral("</table></td></tr>");
    *open = false;
}

// Writes an outer table in which a header with mark 1 starts a group: a nested table inside one
// cell that spans all columns. The rows after it land in that inner table until the next such
// header, the end of the rows or, with groupEndsOnMark, a data row with mark 2.
void CreatePDF::addGroupedTable(const ReportRows &rows, int columns, const QString &attributes,
                                bool groupEndsOnMark)
{
    // A colspan has to be at least 1.
    columns = qMax(columns, 1);
    const QString span = QString::number(columns);
    openTable(attributes);
    bool groupOpen = false;
    for (const ReportTableRow &row : rows) {
        const QStringList texts = row.cellTexts();
        // value(0) gives an empty text for a row without cells, where at(0) would be out of range.
        const QString first = escapedCell(texts.value(0));
        // Tested before the single-cell header below, which would otherwise catch a group title
        // that has only one text. Groups do not nest, so the previous one is closed first.
        if (row.isHeader && row.groupMark == 1) {
            closeGroup(&groupOpen);
            m_body += QStringLiteral("<tr><td colspan=\"") + span + QStringLiteral("\">")
                + QStringLiteral("<table border=\"1\" class=\"main\">")
                + QStringLiteral("<tr><th colspan=\"") + span + QStringLiteral("\" bgcolor=\"")
                + m_headerColor + QStringLiteral("\">") + first + QStringLiteral("</th></tr>");
            groupOpen = true;
        } else if (row.isHeader && texts.size() < 2) {
            m_body += QStringLiteral("<tr><th width=\"100%\" colspan=\"") + span
                + QStringLiteral("\" bgcolor=\"") + m_headerColor + QStringLiteral("\">") + first
                + QStringLiteral("</th></tr>");
        } else if (row.isHeader) {
            // At least two texts get here, so the division is never by zero.
            const QString width = QString::number(100 / texts.size());
            m_body += QStringLiteral("<tr>");
            for (const QString &text : texts) {
                m_body += QStringLiteral("<td width=\"") + width + QStringLiteral("%\" bgcolor=\"")
                    + m_headerColor + QStringLiteral("\">") + escapedCell(text)
                    + QStringLiteral("</td>");
            }
            m_body += QStringLiteral("</tr>");
        } else {
            addDataRow(texts, QString(), 100);
            // Closed after the row is written, so the marked row is still part of its group and
            // the next one goes back to the outer table.
            if (groupEndsOnMark && row.groupMark == 2)
                closeGroup(&groupOpen);
        }
    }
    // The last group has no header after it to close it, and its tags must end before the outer
    // table does.
    closeGroup(&groupOpen);
    m_body += QStringLiteral("</table>");
}

// Mark 2 has no effect here: a group runs on to the next group header or the end of the rows.
void CreatePDF::addTable(const ReportRows &rows, int columns)
{
    addGroupedTable(rows, columns, QStringLiteral("border=\"1\" class=\"main\""), false);
}

void CreatePDF::addDetectionLogTable(const ReportRows &rows)
{
    addGroupedTable(rows, 2, QStringLiteral("border=\"2\" class=\"main\""), true);
}

// A flat table: group marks are ignored, and of a header only the first text is written.
void CreatePDF::addNoDetectionLogTable(const ReportRows &rows)
{
    openTable(QStringLiteral("border=\"2\" class=\"main\""));
    for (const ReportTableRow &row : rows) {
        if (row.isHeader) {
            m_body += QStringLiteral("<tr bgcolor=\"") + m_headerColor
                + QStringLiteral("\"><td align=\"center\">") + escapedCell(row.cellTexts().value(0))
                + QStringLiteral("</td></tr>");
        } else {
            addDataRow(row.cellTexts(), QStringLiteral("align=\"center\""), 100);
        }
    }
    m_body += QStringLiteral("</table>");
}

// Writes rows only, so the caller opens and closes the table around it. Data rows share the width
// evenly, and a single text is centred.
void CreatePDF::addRows(const ReportRows &rows)
{
    for (const ReportTableRow &row : rows) {
        const QStringList texts = row.cellTexts();
        if (!row.isHeader) {
            addDataRow(texts, texts.size() >= 2 ? QString() : QStringLiteral("align=\"center\""),
                       100);
            continue;
        }
        // The header layout depends on the number of texts: 10/45/45 % for three or more, 10/90 %
        // for two, one centred cell otherwise. The loop runs over the layout and not over the
        // texts, so a fourth text is not written and a header without texts gets one empty cell.
        QStringList opens;
        if (texts.size() >= 3)
            opens = QStringList { QStringLiteral("<td width=\"10%\">"),
                                  QStringLiteral("<td width=\"45%\" align=\"center\">"),
                                  QStringLiteral("<td width=\"45%\" align=\"center\">") };
        else if (texts.size() == 2)
            opens = QStringList { QStringLiteral("<td width=\"10%\">"),
                                  QStringLiteral("<td width=\"90%\" align=\"center\">") };
        else
            opens = QStringList { QStringLiteral("<td align=\"center\">") };
        m_body += QStringLiteral("<tr bgcolor=\"") + m_headerColor + QStringLiteral("\">");
        for (int i = 0; i < opens.size(); ++i)
            m_body += opens.at(i) + escapedCell(texts.value(i)) + QStringLiteral("</td>");
        m_body += QStringLiteral("</tr>");
    }
}

// Both sections depend on the general rows: without them the application rows are left out too.
// The number moves on only when a section is written, so a skipped one leaves no gap. Called with
// 1, it writes sections 1 and 2 and leaves 3.
void CreatePDF::addApplicationAndGeneralSections(const ReportRows &application,
                                                 const ReportRows &general, int *n)
{
    if (general.isEmpty())
        return;
    addPageBreak();
    addHeading(QStringLiteral("appinfo"),
               numberedTitle((*n)++, QObject::tr("Application Information")));
    addTable(application, 2);
    addHeading(QStringLiteral("general"), numberedTitle((*n)++, QObject::tr("General settings")));
    addTable(general, 2);
}

void CreatePDF::addFunctionSettingsSection(const ReportRows &rows, int *n)
{
    if (rows.isEmpty())
        return;
    addPageBreak();
    addHeading(QStringLiteral("function"), numberedTitle((*n)++, QObject::tr("Function settings")));
    addTable(rows, 2);
}

// The label serves as both the anchor and the title. Without rows nothing is written, not even a
// page break. The numbers s and m come from the caller, who must not count m for a section without
// rows if the numbering is to stay unbroken.
void CreatePDF::addFunctionSection(const QString &label, const ReportRows &rows, int s, int m)
{
    if (rows.isEmpty())
        return;
    addPageBreak();
    addHeading(label, subSectionTitle(s, m, label));
    addTable(rows, 2);
}

// Like the wrappers below, this only picks the label, which comes from the setting's own class.
void CreatePDF::addEdmSection(const ReportRows &rows, int s, int m)
{
    addFunctionSection(EDMSetting::sectionLabel(), rows, s, m);
}

void CreatePDF::addInterlockSection(const ReportRows &rows, int s, int m)
{
    addFunctionSection(InterlockSetting::sectionLabel(), rows, s, m);
}

void CreatePDF::addMutingSection(const ReportRows &rows, int s, int m)
{
    addFunctionSection(MutingSetting::sectionLabel(), rows, s, m);
}

void CreatePDF::addAreaSequenceSection(const ReportRows &rows, int s, int m)
{
    addFunctionSection(AreaSequenceSetting::sectionLabel(), rows, s, m);
}

void CreatePDF::addMasterSlaveSection(const ReportRows &rows, int s, int m)
{
    addFunctionSection(MasterSlaveSetting::sectionLabel(), rows, s, m);
}

// Continues the section before it on a new page, so it has no heading and takes no number.
void CreatePDF::addContinuationTable(const ReportRows &rows)
{
    if (rows.isEmpty())
        return;
    addPageBreak();
    addTable(rows, 2);
}

// Takes no rows, so it starts a page in any case; what stands below the heading is up to the
// caller.
void CreatePDF::addEncoderHeading(int s, int m)
{
    addPageBreak();
    const QString label = EncoderInputSetting::encoderInputSettingsLabel();
    addHeading(label, subSectionTitle(s, m, label));
}

// Stores the picture and starts its page; addAreaPicture then writes the reference to it. Area
// pictures add up, while a second reference picture replaces the first.
void CreatePDF::addPicturePage(const AreaPicture &picture, bool isArea)
{
    if (isArea)
        m_areaPictures.append(picture);
    else
        m_referencePicture = picture;
    addPageBreak();
}

// Converted to an image because a QPixmap belongs to the GUI thread, while the picture sources are
// run on a pool thread.
void CreatePDF::addPicturePage(const QPixmap &picture, bool isArea)
{
    addPicturePage(AreaPicture(picture.toImage()), isArea);
}

// Names the area picture by the current length of the list, so it refers to the one added last:
// after the second addPicturePage it writes area2.png. It has to be called before the next area
// picture is added.
void CreatePDF::addAreaPicture(bool isArea)
{
    m_body += QStringLiteral("<br><br>") + QStringLiteral("<div align=\"center\">");
    if (isArea)
        m_body += QStringLiteral("<img src=") + QLatin1Char('"') + QStringLiteral("area://area")
            + QString::number(m_areaPictures.size()) + QStringLiteral(".png")
            + QStringLiteral("\" left=\"625\" width=\"450\">");
    else
        m_body += QStringLiteral("<img src=\"area://reference.png\" left=\"625\" width=\"450\">");
    m_body += QStringLiteral("</div>");
    addLegend();
}

// A colour cell of 5 % and a label cell of 20 %, so four of these pairs fill a row.
void CreatePDF::addLegendCell(const QString &zone, const QString &label)
{
    m_body += QStringLiteral("<td width=\"5%\"><div style=\"background-color: ")
        + m_zoneColors.value(zone) + QStringLiteral(";\" width=\"50\" height=\"10\"></div></td>")
        + QStringLiteral("<td width=\"20%\" align=\"center\">") + label.toHtmlEscaped()
        + QStringLiteral("</td>");
}

void CreatePDF::addLegend()
{
    m_body += QStringLiteral("<br></br>");
    openTable(QStringLiteral("border=1 class=\"legend\""));
    m_body += QStringLiteral("<tr>");
    const QString warning = QObject::tr("Warning");
    // Models 1 and 3 get one warning entry in a single row; the others get two. There "warning" is
    // the colour of the second warning zone and "warning1" that of the first.
    if (m_model == 1 || m_model == 3) {
        addLegendCell(QStringLiteral("protect"), QObject::tr("Protection"));
        addLegendCell(QStringLiteral("muting"), QObject::tr("Muting"));
        addLegendCell(QStringLiteral("warning"), warning);
        addLegendCell(QStringLiteral("reference"), QObject::tr("Reference area"));
    } else {
        addLegendCell(QStringLiteral("protect"), QObject::tr("Protection"));
        addLegendCell(QStringLiteral("muting"), QObject::tr("Muting"));
        // Two pairs make four cells; this empty one spans two more, to match the six cells of the
        // row below.
        m_body += QStringLiteral("<td colspan=\"2\"></td>");
        m_body += QStringLiteral("</tr>") + QStringLiteral("<tr>");
        addLegendCell(QStringLiteral("warning1"), QStringLiteral("%1 %2").arg(warning).arg(1));
        addLegendCell(QStringLiteral("warning"), QStringLiteral("%1 %2").arg(warning).arg(2));
        addLegendCell(QStringLiteral("reference"), QObject::tr("Reference area"));
    }
    m_body += QStringLiteral("</tr>") + QStringLiteral("</table>");
}

// Unlike the other log sections, this one is written even without rows, with empty tables. The
// number is read once because the heading and both subheadings use it: with 4 they read "4. ",
// "4-1. " and "4-2. ", and the caller gets 5 back.
void CreatePDF::addErrorLogSection(const ReportRows &ramRows, const ReportRows &flashRows,
                                   const QString &updateText, int *n)
{
    const int number = *n;
    addPageBreak();
    addHeading(QStringLiteral("error"), numberedTitle(number, QObject::tr("Error logs")));
    addHeading(QString(),
               QObject::tr("Recent error is shown at the end of the list.").toHtmlEscaped());
    addSubHeading(QStringLiteral("%1-1. ").arg(number) + QObject::tr("Errors from power on"));
    if (!updateText.isEmpty())
        addHeading(QString(), updateText.toHtmlEscaped());
    openTable(QStringLiteral("border=\"2\" class=\"main\""));
    addRows(ramRows);
    m_body += QStringLiteral("</table>");
    addSubHeading(QStringLiteral("%1-2. ").arg(number) + QObject::tr("Errors before power on"));
    openTable(QStringLiteral("border=\"2\" class=\"main\""));
    addRows(flashRows);
    m_body += QStringLiteral("</table>");
    *n = number + 1;
}

// Called once for each entry, each on a page of its own. Only index 0 writes the heading and the
// update text and takes a section number; later entries go on under it.
void CreatePDF::addDetectionLogEntry(int index, const ReportRows &rows, const QString &updateText,
                                     int *n)
{
    if (rows.isEmpty())
        return;
    addPageBreak();
    if (index == 0) {
        addHeading(QStringLiteral("detection"),
                   numberedTitle((*n)++, QObject::tr("Detection logs")));
        if (!updateText.isEmpty())
            addHeading(QString(), updateText.toHtmlEscaped());
    }
    addDetectionLogTable(rows);
}

// Uses the same anchor and title as addDetectionLogEntry, so a report should hold one of the two,
// or the anchor would occur twice.
void CreatePDF::addNoDetectionLogSection(const ReportRows &rows, const QString &updateText, int *n)
{
    if (rows.isEmpty())
        return;
    addPageBreak();
    addHeading(QStringLiteral("detection"), numberedTitle((*n)++, QObject::tr("Detection logs")));
    if (!updateText.isEmpty())
        addHeading(QString(), updateText.toHtmlEscaped());
    addNoDetectionLogTable(rows);
}

// The body is a few megabytes: it is copied once, not once for every piece put around it.
QString CreatePDF::page() const
{
    const QString head = QStringLiteral("<html><head><title></title>"
                                        "<link href=\"qrc:/pdf/main.css\" rel=\"stylesheet\" "
                                        "type=\"text/css\" /><body>");
    const QString tail = QStringLiteral("</body></html>");
    QString page;
    page.reserve(head.size() + m_body.size() + tail.size());
    page += head;
    page += m_body;
    page += tail;
    return page;
}

// The keys must match the picture names in the body character for character, as the printer finds
// a picture only by its name.
QHash<QString, UrlBasedRenderer::ImageSource> CreatePDF::imageMap() const
{
    // Each source holds its own copy of what it draws: it runs on a pool thread.
    QHash<QString, UrlBasedRenderer::ImageSource> images;
    // Converted here, in the caller's thread, so that the source does not touch the QPixmap.
    const QImage logo = m_logo.toImage();
    images.insert(QStringLiteral("sensor://logo.png"), [logo] { return logo; });
    // The drawing is put off until the source is called; here the picture is only copied into it.
    const auto printed = [](const AreaPicture &picture) {
        return [picture] { return picture.draw(AreaPictureScale); };
    };
    images.insert(QStringLiteral("area://reference.png"), printed(m_referencePicture));
    // Numbered from 1 like the names written by addAreaPicture, hence the k - 1 for the list.
    for (int k = 1; k <= m_areaPictures.size(); ++k)
        images.insert(QStringLiteral("area://area%1.png").arg(k),
                      printed(m_areaPictures.at(k - 1)));
    return images;
}

// Made on first use and then returned again, so settings made on it earlier still hold in
// generate(). The destructor decides when it goes.
PDFGenerator *CreatePDF::printer()
{
    if (!m_printer)
        m_printer = new PDFGenerator;
    return m_printer;
}

// Everything the printer needs is set before its own generate() is called. The body and the break
// count are not reset, so an object stands for one report.
void CreatePDF::generate()
{
    PDFGenerator *generator = printer();
    generator->setLoadTimeout(m_loadTimeout);
    generator->setFilename(m_fileName);
    generator->setImageSources(imageMap());
    // Each break starts one more page after the title page: 11 breaks make 12 pages.
    generator->setExpectedPages(m_pageBreaks + 1);
    // Has to be the same mark that addPageBreak wrote into the body.
    generator->setPageBreak(pageBreakMark());
    // The sources hold their own copies by now, so the list can go before the printing starts. It
    // must not be cleared before imageMap() has run.
    m_areaPictures.clear();
    generator->generate(page());
}
