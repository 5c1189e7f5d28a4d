#include "safetyprojectreport.h"

#include "createpdf.h"
#include "pdfgenerator.h"

#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

using SafetyData::SafetySensorSettings;

SafetyProjectReport::SafetyProjectReport(QObject *parent)
    : ISafetyProjectReport(parent), m_ownSettings(new SafetySensorSettings(this))
{
    m_sensorSettings = m_ownSettings;
}

SafetyProjectReport::~SafetyProjectReport() = default;

SafetySensorSettings *SafetyProjectReport::settings() const
{
    return m_sensorSettings ? m_sensorSettings.data() : m_ownSettings;
}

void SafetyProjectReport::setSensorSettings(SafetySensorSettings *settings)
{
    m_sensorSettings = settings ? settings : m_ownSettings;
}

void SafetyProjectReport::addRow(const QString &text, ReportRows &rows, int kind, int groupMark)
{
    addRow(QStringList { text }, rows, kind, groupMark);
}

void SafetyProjectReport::addRow(const QString &label, const QString &value, ReportRows &rows,
                                 int kind, int groupMark)
{
    addRow(QStringList { label, value }, rows, kind, groupMark);
}

void SafetyProjectReport::addRow(const QStringList &texts, ReportRows &rows, int kind,
                                 int groupMark)
{
    ReportTableRow row;
    for (int i = 0; i < texts.size(); ++i)
        row.cells.insert(i, texts.at(i));
    row.groupMark = groupMark;
    row.isHeader = kind == 1;
    rows.append(row);
}

QString SafetyProjectReport::enabledText(bool enabled)
{
    return enabled ? QObject::tr("Enabled") : QObject::tr("Disabled");
}

QString SafetyProjectReport::statusLabel()
{
    return QObject::tr("Status");
}

QString SafetyProjectReport::functionSettingsLabel()
{
    return QObject::tr("Function settings");
}

QString SafetyProjectReport::protectionLabel(int n)
{
    return QStringLiteral("%1%2").arg(QObject::tr("Protection")).arg(n + 1);
}

QString SafetyProjectReport::distanceText(int value, bool undefined)
{
    return value > 20000 || undefined ? QStringLiteral("--") : QString::number(value);
}

QString SafetyProjectReport::bitText(const int &value, const int &mask, const bool &inverted)
{
    const bool set = (value & mask) == mask;
    return set != inverted ? QStringLiteral("1") : QStringLiteral("0");
}

bool SafetyProjectReport::dualProtection() const
{
    return settings()->auxiliarySetting()->dualProtectionEnabled();
}

ReportRows SafetyProjectReport::errorLogRows(const SafetyErrorData &data) const
{
    ReportRows rows;
    if (data.entries.isEmpty())
        return rows;
    if (data.entries.first().second.isEmpty()) {
        addRow(tr("Details"), rows, 1);
        addRow(tr("No Errors"), rows, 0);
        return rows;
    }
    addRow(QStringLiteral("No."), tr("Details"), rows, 1);
    for (const SafetyErrorData::Entry &entry : data.entries)
        addRow(entry.first, entry.second, rows, 0);
    return rows;
}

ReportRows SafetyProjectReport::ramErrorLogRows() const
{
    return errorLogRows(m_ramErrorData);
}

ReportRows SafetyProjectReport::flashErrorLogRows() const
{
    return errorLogRows(m_flashErrorData);
}

ReportRows SafetyProjectReport::noDetectionLogRows() const
{
    ReportRows rows;
    addRow(tr("Details"), rows, 1);
    addRow(tr("No detection logs"), rows, 0, 2);
    return rows;
}

QString SafetyProjectReport::updateTimeText(const QDateTime &time)
{
    return QStringLiteral("%1: %2").arg(QObject::tr("Update time"),
                                        time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

QString SafetyProjectReport::errorLogUpdateTimeText() const
{
    return updateTimeText(m_errorLogUpdateTime);
}

QString SafetyProjectReport::detectionLogUpdateTimeText() const
{
    return updateTimeText(m_detectionLogUpdateTime);
}

ReportRows SafetyProjectReport::referenceMonitorRows() const
{
    ReportRows rows;
    const ReferenceMonitorSetting *reference = settings()->referenceMonitorSetting();
    if (!reference->enabled())
        return rows;
    addRow(ReferenceMonitorSetting::sectionLabel(), rows, 1);
    addRow(ReferenceMonitorSetting::toleranceLabel(),
           QStringLiteral("%1 %2").arg(reference->tolerance()).arg(QObject::tr("[mm]")), rows, 0);
    return rows;
}

namespace {
// Protection 1, and protection 2 when dual protection is on.
template<typename Setting>
bool usedOnFirstProtections(const Setting *first, const Setting *second, bool dualProtection)
{
    return (first && first->enabled()) || (dualProtection && second && second->enabled());
}
} // namespace

bool SafetyProjectReport::isEdmUsed() const
{
    return usedOnFirstProtections(settings()->edmSetting(0), settings()->edmSetting(1),
                                  dualProtection());
}

bool SafetyProjectReport::isInterlockUsed() const
{
    return usedOnFirstProtections(settings()->interlockSetting(0), settings()->interlockSetting(1),
                                  dualProtection());
}

bool SafetyProjectReport::isMutingUsed() const
{
    return usedOnFirstProtections(settings()->mutingSetting(0), settings()->mutingSetting(1),
                                  dualProtection());
}

bool SafetyProjectReport::isReferenceMonitorUsed() const
{
    return settings()->referenceMonitorSetting()->enabled();
}

bool SafetyProjectReport::isAreaSequenceUsed() const
{
    return settings()->areaSequenceSetting()->isEnabled();
}

bool SafetyProjectReport::isMasterSlaveUsed() const
{
    return settings()->masterSlaveSetting()->enabled();
}

bool SafetyProjectReport::isEncoderUsed() const
{
    return settings()->encoderInputSetting()->enabled();
}

int SafetyProjectReport::patternPageCount() const
{
    const EncoderInputSetting *encoder = settings()->encoderInputSetting();
    return qMax(0, qMin(encoder->patternCount(), encoder->patterns().size()));
}

void SafetyProjectReport::addAreaSection(CreatePDF *document, int pictureIndex) const
{
    for (const ReportTable &table : areaTables(pictureIndex))
        document->addTable(table);
}

void SafetyProjectReport::addPatternSection(CreatePDF *document, int pattern) const
{
    const QList<ReportTable> tables = patternTables(pattern);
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
    m_areaPictures.clear();
    for (const QPixmap &image : images)
        m_areaPictures.append(AreaPicture(image.toImage()));
}

bool SafetyProjectReport::generate(const QString &fileName)
{
    if (m_canceled)
        return false;
    CreatePDF document(fileName);
    document.setLoadTimeout(m_loadTimeout);
    m_printer = document.printer();
    connect(m_printer, &PDFGenerator::progressChanged, this,
            &SafetyProjectReport::progressChanged);
    buildDocument(document);
    return document.generate();
}

void SafetyProjectReport::cancel()
{
    m_canceled = true;
    if (m_printer)
        m_printer->cancel();
}

void SafetyProjectReport::buildDocument(CreatePDF &document) const
{
    document.setProductName(m_productName);
    document.setLogo(m_logo);
    document.setModel(sensorModel());
    document.addTitlePage(m_projectDataOnly);

    int n = 1;
    document.addApplicationAndGeneralSections(applicationInformationRows(), generalSettingRows(),
                                              &n);
    document.addFunctionSettingsSection(functionSettingRows(), &n);

    const int s = 3;
    int m = 1;
    if (isEdmSupported() && isEdmUsed()) {
        document.addEdmSection(edmRows(), s, m);
        ++m;
    }
    const auto addTables = [&](const QList<ReportRows> &tables,
                               void (CreatePDF::*addFirst)(const ReportRows &, int, int)) {
        if (tables.isEmpty())
            return;
        (document.*addFirst)(tables.first(), s, m);
        ++m;
        for (int i = 1; i < tables.size(); ++i)
            document.addContinuationTable(tables.at(i));
    };
    if (isInterlockUsed())
        addTables(interlockTables(), &CreatePDF::addInterlockSection);
    if (isMutingUsed())
        addTables(mutingTables(), &CreatePDF::addMutingSection);
    if (isAreaSequenceUsed()) {
        document.addAreaSequenceSection(areaSequenceRows(), s, m);
        ++m;
    }
    if (isMasterSlaveSupported() && isMasterSlaveUsed()) {
        document.addMasterSlaveSection(masterSlaveRows(), s, m);
        ++m;
    }
    if (isEncoderSupported() && isEncoderUsed()) {
        document.addEncoderHeading(s, m);
        ++m;
        document.addTable(encoderInputRows(), 2);
        document.addTable(patternListRows(), 3);
        for (int pattern = 0; pattern < patternPageCount(); ++pattern)
            addPatternSection(&document, pattern);
    }

    bool areasHeading = false;
    const auto addAreasHeading = [&] {
        document.addHeading(QStringLiteral("areas"),
                            CreatePDF::numberedTitle(n++, QObject::tr("Areas")));
        areasHeading = true;
    };
    if (isReferenceMonitorUsed()) {
        document.addPicturePage(m_referencePicture, false);
        addAreasHeading();
        document.addTable(referenceMonitorRows(), 2);
        document.addAreaPicture(false);
    }
    for (int i = 0; i < m_areaPictures.size(); ++i) {
        document.addPicturePage(m_areaPictures.at(i), true);
        if (i == 0 && !areasHeading)
            addAreasHeading();
        addAreaSection(&document, i);
        document.addAreaPicture(true);
    }

    if (!m_projectDataOnly) {
        document.addErrorLogSection(ramErrorLogRows(), flashErrorLogRows(),
                                    errorLogUpdateTimeText(), &n);
        if (m_detectionLogs.isEmpty()) {
            document.addNoDetectionLogSection(noDetectionLogRows(), detectionLogUpdateTimeText(),
                                              &n);
        } else {
            for (int i = 0; i < m_detectionLogs.size(); ++i)
                document.addDetectionLogEntry(i, detectionLogRows(i), detectionLogUpdateTimeText(),
                                              &n);
        }
    }
}
