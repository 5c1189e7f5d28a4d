/*
 * Turns the sensor settings, area pictures and logs into a PDF report. The row and table methods
 * make a section writer for the call and return its result; the add methods put those rows into a
 * CreatePDF in reading order: leading sections, areas, logs. A DocumentBuild carries the running
 * section number and the areas heading flag through these stages, so their order must not change.
 * generate() spreads the stages over turns and then prints, while buildDocument() runs them in one
 * go without printing. Both a finished print and a cancelled build end in endGeneration().
 */
#include "safetyprojectreport.h"

#include "createpdf.h"
#include "pdfgenerator.h"
#include "reportareasections.h"
#include "reportencodersections.h"
#include "reportfunctionsections.h"
#include "reportgeneralsections.h"
#include "reportlogsections.h"

#include "turnpacer.h"

#include "settings/safetysensorsettings.h"

using SafetyData::SafetySensorSettings;

SafetyProjectReport::SafetyProjectReport(QObject *parent, const ReportForms &forms)
    : ISafetyProjectReport(parent),
      m_forms(forms),
      m_ownSettings(new SafetySensorSettings(this, forms.sensorModel))
{
    // The report starts on its own settings, so the row methods have something to read before
    // setSensorSettings() is called.
    m_sensorSettings = m_ownSettings;
}

SafetyProjectReport::~SafetyProjectReport() = default;

SafetySensorSettings *SafetyProjectReport::settings() const
{
    // The own settings stand in whenever m_sensorSettings is null, so section writers get a usable
    // pointer.
    return m_sensorSettings ? m_sensorSettings.data() : m_ownSettings;
}

void SafetyProjectReport::setSensorSettings(SafetySensorSettings *settings)
{
    // Null is a valid argument and switches the report back to its own settings.
    m_sensorSettings = settings ? settings : m_ownSettings;
}

// The section writers are made anew at each call from settings() and the current members, so a
// change of settings or protection count shows in the next rows asked for.
ReportFunctionSections SafetyProjectReport::functionSections() const
{
    return ReportFunctionSections(settings(), m_forms, m_protectionCount);
}

ReportAreaSections SafetyProjectReport::areaSections() const
{
    return ReportAreaSections(settings(), m_forms, m_allAreas, m_responseTimeTexts);
}

ReportLogSections SafetyProjectReport::logSections() const
{
    return ReportLogSections(settings(), m_forms, m_protectionCount);
}

ReportEncoderSections SafetyProjectReport::encoderSections() const
{
    return ReportEncoderSections(settings(), m_forms, m_protectionCount);
}

ReportRows SafetyProjectReport::applicationInformationRows() const
{
    return ReportGeneralSections::applicationInformationRows(m_connectionType, m_projectDataOnly);
}

ReportRows SafetyProjectReport::generalSettingRows() const
{
    return ReportGeneralSections(settings(), m_forms, m_protectionCount).generalSettingRows();
}

ReportRows SafetyProjectReport::functionSettingRows() const
{
    return ReportGeneralSections(settings(), m_forms, m_protectionCount).functionSettingRows();
}

ReportRows SafetyProjectReport::edmRows() const
{
    return functionSections().edmRows();
}

QList<ReportRows> SafetyProjectReport::interlockTables() const
{
    return functionSections().interlockTables();
}

QList<ReportRows> SafetyProjectReport::mutingTables() const
{
    return functionSections().mutingTables();
}

ReportRows SafetyProjectReport::areaSequenceRows() const
{
    return functionSections().areaSequenceRows();
}

ReportRows SafetyProjectReport::masterSlaveRows() const
{
    return functionSections().masterSlaveRows();
}

ReportRows SafetyProjectReport::encoderInputRows() const
{
    return encoderSections().encoderInputRows();
}

ReportRows SafetyProjectReport::patternListRows() const
{
    return encoderSections().patternListRows();
}

QList<ReportTable> SafetyProjectReport::patternTables(int pattern) const
{
    return encoderSections().patternTables(pattern);
}

int SafetyProjectReport::patternPageCount() const
{
    // Bounds the pattern loop in addLeadingSections(), which passes pattern indexes from 0 up to
    // before this count.
    return encoderSections().usedPatternCount();
}

ReportRows SafetyProjectReport::referenceMonitorRows() const
{
    return areaSections().referenceMonitorRows();
}

QList<ReportTable> SafetyProjectReport::areaTables(int pictureIndex) const
{
    return areaSections().areaTables(pictureIndex);
}

ReportRows SafetyProjectReport::ramErrorLogRows() const
{
    // The RAM log rows need a writer that has the settings and the protection count; the flash log
    // rows below are made from their data alone.
    return logSections().ramErrorLogRows(m_ramErrorData);
}

ReportRows SafetyProjectReport::flashErrorLogRows() const
{
    return ReportLogSections::flashErrorLogRows(m_flashErrorData);
}

ReportRows SafetyProjectReport::noDetectionLogRows() const
{
    return ReportLogSections::noDetectionLogRows();
}

ReportRows SafetyProjectReport::detectionLogRows(int index) const
{
    // An index outside the list gives no rows instead of reaching past its end.
    if (index < 0 || index >= m_detectionLogs.size())
        return {};
    return logSections().detectionLogRows(m_detectionLogs.at(index), index);
}

QString SafetyProjectReport::errorLogUpdateTimeText() const
{
    return ReportLogSections::updateTimeText(m_errorLogUpdateTime);
}

QString SafetyProjectReport::detectionLogUpdateTimeText() const
{
    return ReportLogSections::updateTimeText(m_detectionLogUpdateTime);
}

bool SafetyProjectReport::isEdmUsed() const
{
    return functionSections().edmUsed();
}

bool SafetyProjectReport::isInterlockUsed() const
{
    return functionSections().interlockUsed();
}

bool SafetyProjectReport::isMutingUsed() const
{
    return functionSections().mutingUsed();
}

bool SafetyProjectReport::isReferenceMonitorUsed() const
{
    return functionSections().referenceMonitorUsed();
}

bool SafetyProjectReport::isAreaSequenceUsed() const
{
    return functionSections().areaSequenceUsed();
}

bool SafetyProjectReport::isMasterSlaveUsed() const
{
    return functionSections().masterSlaveUsed();
}

bool SafetyProjectReport::isEncoderUsed() const
{
    return functionSections().encoderUsed();
}

void SafetyProjectReport::addAreaSection(CreatePDF *document, int pictureIndex) const
{
    for (const ReportTable &table : areaTables(pictureIndex))
        document->addTable(table);
}

void SafetyProjectReport::addPatternSection(CreatePDF *document, int pattern) const
{
    const QList<ReportTable> tables = patternTables(pattern);
    // This check comes before the page break, so a pattern without tables leaves no break behind.
    if (tables.isEmpty())
        return;
    document->addPageBreak();
    for (const ReportTable &table : tables)
        document->addTable(table);
}

void SafetyProjectReport::setReferenceImage(const QPixmap &image)
{
    m_referencePicture = AreaPicture(image.toImage());
}

void SafetyProjectReport::setAreaImages(const QVector<QPixmap> &images)
{
    // The new list replaces the old one. Its size decides how many area sections the report gets,
    // and a picture's position is the index handed to areaTables(), so the pictures must be in
    // area order.
    m_areaPictures.clear();
    for (const QPixmap &image : images)
        m_areaPictures.append(AreaPicture(image.toImage()));
}

// The document is written over a few turns of the event loop (the sections of many areas take
// long), then printed; a Cancel meanwhile ends the report without printing.
void SafetyProjectReport::generate(const QString &fileName)
{
    // A call while a document is still being made is ignored, and it emits no signal of its own.
    if (m_document)
        return;
    m_document = std::make_unique<CreatePDF>(fileName);
    m_document->setLoadTimeout(m_loadTimeout);
    m_printer = m_document->printer();
    connect(m_printer, &PDFGenerator::progressChanged, this, &SafetyProjectReport::progressChanged);
    connect(m_printer, &PDFGenerator::printDone, this, &SafetyProjectReport::endGeneration);
    // A fresh build restarts the section numbers and clears the heading flag, which a previous
    // report may have changed.
    m_build = DocumentBuild();
    m_steps = std::make_unique<TurnPacer>(1);
    m_steps->add([this] {
        // The flag is read when the step runs, not when it is queued, so a cancel between two
        // turns still takes effect.
        if (!m_canceled)
            addLeadingSections(m_document.get(), &m_build);
    });
    // One step for each batch of pictures. If AreasBetweenTurns were 4, ten pictures would give
    // steps starting at 0, 4 and 8. The start is captured by value because the loop is over by the
    // time the steps run.
    for (int from = 0; from < m_areaPictures.size(); from += AreasBetweenTurns) {
        m_steps->add([this, from] {
            if (!m_canceled)
                addAreaSections(m_document.get(), &m_build, from, from + AreasBetweenTurns);
        });
    }
    m_steps->add([this] {
        // Printing has not started here, so no printDone can be expected; the cancelled report has
        // to announce its end itself.
        if (m_canceled) {
            endGeneration(false);
            return;
        }
        addLogSections(m_document.get(), &m_build);
        // Starts the printing; its result comes back through printDone.
        m_document->generate();
    });
}

void SafetyProjectReport::endGeneration(bool written)
{
    // The document, and with it the printer, goes at the next turn: this may be the printer's
    // own signal.
    m_document.reset();
    // Emitted after the reset, so the check at the top of generate() already passes when listeners
    // are told.
    emit generateDone(written);
}

void SafetyProjectReport::cancel()
{
    // The flag covers the steps that are still waiting to write the document; the call to the
    // printer covers the printing.
    m_canceled = true;
    if (m_printer)
        m_printer->cancel();
}

void SafetyProjectReport::buildDocument(CreatePDF &document) const
{
    // The same stages as in generate(), with all pictures as a single range and no look at the
    // cancel flag.
    DocumentBuild build;
    addLeadingSections(&document, &build);
    addAreaSections(&document, &build, 0, m_areaPictures.size());
    addLogSections(&document, &build);
}

// The title page and every section before the areas' own, the reference area's included.
void SafetyProjectReport::addLeadingSections(CreatePDF *document, DocumentBuild *build) const
{
    document->setProductName(m_productName);
    document->setLogo(m_logo);
    document->setModel(sensorModel());
    document->addTitlePage(m_projectDataOnly);

    // A reference to the build's counter: the numbers used up here carry on into the area and log
    // sections, which may be written in later turns.
    int &n = build->section;
    document->addApplicationAndGeneralSections(applicationInformationRows(), generalSettingRows(),
                                               &n);
    document->addFunctionSettingsSection(functionSettingRows(), &n);

    // s is a constant and does not follow n, so it has to be kept in step by hand if sections are
    // added before this point. m counts only the function sections really written: with EDM
    // unused, interlock takes 1 and muting 2.
    const int s = 3;
    int m = 1;
    if (isEdmSupported() && isEdmUsed()) {
        document->addEdmSection(edmRows(), s, m);
        ++m;
    }
    // The first table goes in with the section's heading through the given member function, the
    // others as continuations. Three tables thus make one heading and two continuations, and m
    // rises once. An empty list writes nothing and uses no number.
    const auto addTables = [&](const QList<ReportRows> &tables,
                               void (CreatePDF::*addFirst)(const ReportRows &, int, int)) {
        if (tables.isEmpty())
            return;
        (document->*addFirst)(tables.first(), s, m);
        ++m;
        for (int i = 1; i < tables.size(); ++i)
            document->addContinuationTable(tables.at(i));
    };
    if (isInterlockUsed())
        addTables(interlockTables(), &CreatePDF::addInterlockSection);
    if (isMutingUsed())
        addTables(mutingTables(), &CreatePDF::addMutingSection);
    if (isAreaSequenceUsed()) {
        document->addAreaSequenceSection(areaSequenceRows(), s, m);
        ++m;
    }
    if (isMasterSlaveSupported() && isMasterSlaveUsed()) {
        document->addMasterSlaveSection(masterSlaveRows(), s, m);
        ++m;
    }
    if (isEncoderSupported() && isEncoderUsed()) {
        document->addEncoderHeading(s, m);
        ++m;
        document->addTable(encoderInputRows(), 2);
        document->addTable(patternListRows(), 3);
        // The pattern pages belong to the encoder section and leave m alone.
        for (int pattern = 0; pattern < patternPageCount(); ++pattern)
            addPatternSection(document, pattern);
    }

    if (isReferenceMonitorUsed()) {
        document->addPicturePage(m_referencePicture, false);
        // The reference area comes first under the areas heading, so the heading is written here
        // and the flag keeps addAreaSections() from writing it again.
        addAreasHeading(document, build);
        document->addTable(referenceMonitorRows(), 2);
        document->addAreaPicture(false);
    }
}

void SafetyProjectReport::addAreasHeading(CreatePDF *document, DocumentBuild *build) const
{
    // The title takes the number before it is raised: at 5 the heading is numbered 5 and the next
    // section gets 6.
    document->addHeading(QStringLiteral("areas"),
                         CreatePDF::numberedTitle(build->section++, QObject::tr("Areas")));
    build->areasHeading = true;
}

// The sections of the area pictures from `from` up to before `to`.
void SafetyProjectReport::addAreaSections(CreatePDF *document, DocumentBuild *build, int from,
                                          int to) const
{
    // The last batch may ask for more than there is: a range of 8 to 12 with ten pictures stops
    // after index 9.
    for (int i = from; i < qMin(to, int(m_areaPictures.size())); ++i) {
        document->addPicturePage(m_areaPictures.at(i), true);
        // Only the first picture can bring the heading, and only if the reference area has not.
        // With neither a reference area nor pictures, there is no heading and no number is used.
        if (i == 0 && !build->areasHeading)
            addAreasHeading(document, build);
        addAreaSection(document, i);
        document->addAreaPicture(true);
    }
}

void SafetyProjectReport::addLogSections(CreatePDF *document, DocumentBuild *build) const
{
    // A report of project data only ends after the areas, without any log section.
    if (m_projectDataOnly)
        return;
    int &n = build->section;
    document->addErrorLogSection(ramErrorLogRows(), flashErrorLogRows(), errorLogUpdateTimeText(),
                                 &n);
    // An empty list still gets a section of its own with the rows for no detection; otherwise each
    // log adds an entry, and n is passed along to every one.
    if (m_detectionLogs.isEmpty()) {
        document->addNoDetectionLogSection(noDetectionLogRows(), detectionLogUpdateTimeText(), &n);
    } else {
        for (int i = 0; i < m_detectionLogs.size(); ++i)
            document->addDetectionLogEntry(i, detectionLogRows(i), detectionLogUpdateTimeText(),
                                           &n);
    }
}
