#ifndef SAFETYPROJECTREPORT_H
#define SAFETYPROJECTREPORT_H

#include "isafetyprojectreport.h"
#include "reportforms.h"
#include "reportsectionwriter.h"
#include "reporttablerow.h"

#include "areas/areapicture.h"
#include "files/safetyerrordata.h"
#include "protocol/detectionlogdata.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <memory>

class AreaObject;
class CreatePDF;
class PDFGenerator;
class ReportAreaSections;
class ReportEncoderSections;
class ReportFunctionSections;
class ReportLogSections;
class TurnPacer;
namespace SafetyData {
class SafetySensorSettings;
}

// The base of every report builder: what a report is made of (configuration, pictures, logs)
// and the fixed order of its sections. Each section is written by a section writer in the form
// the builder's ReportForms choose (the builders of the models and generations hand in their
// forms); the HTML document turns the rows into tables.
class SafetyProjectReport : public ISafetyProjectReport
{
    Q_OBJECT
public:
    using Areas = QVector<QSharedPointer<AreaObject>>;

    ~SafetyProjectReport() override;

    const ReportForms &forms() const { return m_forms; }
    int versionType() const { return m_forms.versionType; }
    int sensorModel() const { return m_forms.sensorModel; }

    virtual void setLogo(const QPixmap &logo) { m_logo = logo; }
    // The caller keeps ownership.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // Pictures drawn already, or what the pictures show (drawn when the report is printed).
    virtual void setReferenceImage(const QPixmap &image);
    virtual void setAreaImages(const QVector<QPixmap> &images);
    void setReferencePicture(const AreaPicture &picture) { m_referencePicture = picture; }
    void setAreaPictures(const QVector<AreaPicture> &pictures) { m_areaPictures = pictures; }
    virtual void setRamErrorData(const SafetyErrorData &data) { m_ramErrorData = data; }
    virtual void setFlashErrorData(const SafetyErrorData &data) { m_flashErrorData = data; }
    virtual void setDetectionLogs(const QVector<DetectionLogData> &logs) { m_detectionLogs = logs; }

    // Starts to write the report to the file, over turns of the event loop: `generateDone`
    // tells the end. Ignored while a report runs.
    void generate(const QString &fileName);
    // The whole report written into a document, without printing it.
    void buildDocument(CreatePDF &document) const;

    virtual void setResponseTimeTexts(const QHash<int, QString> &texts)
    {
        m_responseTimeTexts = texts;
    }
    virtual void setSecondResponseTimeTexts(const QHash<int, QString> &texts)
    {
        m_secondResponseTimeTexts = texts;
    }
    virtual void setProjectDataOnly(bool only) { m_projectDataOnly = only; }
    // The catalogue's product name of the model, on the title page.
    void setProductName(const QString &name) { m_productName = name; }
    // How the sensor is connected (1 serial, 2 Ethernet, else none), for a sensor report.
    void setConnectionType(int type) { m_connectionType = type; }
    virtual void setAllAreas(const Areas &areas) { m_allAreas = areas; }
    virtual void setProtectionCount(int count) { m_protectionCount = count; }
    virtual void setErrorLogUpdateTime(const QDateTime &time) { m_errorLogUpdateTime = time; }
    virtual void setDetectionLogUpdateTime(const QDateTime &time)
    {
        m_detectionLogUpdateTime = time;
    }
    // How long the report page may take to load before the save fails (default 60 s).
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }

    // Section contents, public so that they can be read without printing.
    ReportRows applicationInformationRows() const;
    ReportRows generalSettingRows() const;
    ReportRows functionSettingRows() const;
    ReportRows edmRows() const;
    QList<ReportRows> interlockTables() const;
    QList<ReportRows> mutingTables() const;
    ReportRows areaSequenceRows() const;
    ReportRows masterSlaveRows() const;
    ReportRows encoderInputRows() const;
    ReportRows patternListRows() const;
    // The tables of pattern p's page; none for a pattern that is not used.
    QList<ReportTable> patternTables(int pattern) const;
    ReportRows referenceMonitorRows() const;
    // The tables of area picture i.
    QList<ReportTable> areaTables(int pictureIndex) const;
    ReportRows ramErrorLogRows() const;
    ReportRows flashErrorLogRows() const;
    ReportRows noDetectionLogRows() const;
    ReportRows detectionLogRows(int index) const;
    QString errorLogUpdateTimeText() const;
    QString detectionLogUpdateTimeText() const;

    bool isEncoderSupported() const { return m_forms.encoderSupported; }
    bool isMasterSlaveSupported() const { return m_forms.masterSlaveSupported; }
    bool isEdmSupported() const { return m_forms.edmSupported; }
    bool isEdmUsed() const;
    bool isInterlockUsed() const;
    bool isReferenceMonitorUsed() const;
    bool isMutingUsed() const;
    bool isAreaSequenceUsed() const;
    bool isMasterSlaveUsed() const;
    bool isEncoderUsed() const;

    // The number of pattern pages: the pattern count, bounded by the patterns the setting holds.
    int patternPageCount() const;

    // The row helpers every section uses, under the report's name.
    static void addRow(const QString &text, ReportRows &rows, int kind, int groupMark = 0)
    {
        ReportSectionWriter::addRow(text, rows, kind, groupMark);
    }
    static void addRow(const QString &label, const QString &value, ReportRows &rows, int kind,
                       int groupMark = 0)
    {
        ReportSectionWriter::addRow(label, value, rows, kind, groupMark);
    }
    static void addRow(const QStringList &texts, ReportRows &rows, int kind, int groupMark = 0)
    {
        ReportSectionWriter::addRow(texts, rows, kind, groupMark);
    }
    static QString enabledText(bool enabled) { return ReportSectionWriter::enabledText(enabled); }
    static QString statusLabel() { return ReportSectionWriter::statusLabel(); }
    static QString functionSettingsLabel() { return ReportSectionWriter::functionSettingsLabel(); }
    static QString protectionLabel(int n) { return ReportSectionWriter::protectionLabel(n); }
    static QString distanceText(int value, bool undefined)
    {
        return ReportSectionWriter::distanceText(value, undefined);
    }
    static QString bitText(const int &value, const int &mask, const bool &inverted)
    {
        return ReportSectionWriter::bitText(value, mask, inverted);
    }

public Q_SLOTS:
    // Stops the report being generated: it writes nothing.
    void cancel();

Q_SIGNALS:
    // 0 to 100, rising, while a report runs.
    void progressChanged(int percent);
    // The report has ended: `written` once the file is complete; false, with the file as it
    // was, when no complete PDF came out or the report was cancelled.
    void generateDone(bool written);

protected:
    SafetyProjectReport(QObject *parent, const ReportForms &forms);

private:
    SafetyData::SafetySensorSettings *settings() const;
    ReportFunctionSections functionSections() const;
    ReportAreaSections areaSections() const;
    ReportLogSections logSections() const;
    ReportEncoderSections encoderSections() const;
    void addAreaSection(CreatePDF *document, int pictureIndex) const;
    void addPatternSection(CreatePDF *document, int pattern) const;

    // Where the writing of a document has come: the next section's number and whether the
    // areas' heading is written.
    struct DocumentBuild
    {
        int section = 1;
        bool areasHeading = false;
    };
    void addLeadingSections(CreatePDF *document, DocumentBuild *build) const;
    void addAreasHeading(CreatePDF *document, DocumentBuild *build) const;
    void addAreaSections(CreatePDF *document, DocumentBuild *build, int from, int to) const;
    void addLogSections(CreatePDF *document, DocumentBuild *build) const;
    void endGeneration(bool written);

    // The areas whose sections are written at one turn of the event loop.
    static constexpr int AreasBetweenTurns = 8;

    ReportForms m_forms;
    SafetyErrorData m_ramErrorData;
    SafetyErrorData m_flashErrorData;
    QDateTime m_errorLogUpdateTime;
    QVector<DetectionLogData> m_detectionLogs;
    QDateTime m_detectionLogUpdateTime;
    QPointer<SafetyData::SafetySensorSettings> m_sensorSettings;
    QVector<AreaPicture> m_areaPictures;
    QPixmap m_logo;
    AreaPicture m_referencePicture;
    QHash<int, QString> m_responseTimeTexts;
    QHash<int, QString> m_secondResponseTimeTexts;
    bool m_projectDataOnly = false;
    QString m_productName;
    int m_connectionType = 0;
    Areas m_allAreas;
    int m_protectionCount = 1;

    SafetyData::SafetySensorSettings *m_ownSettings;
    int m_loadTimeout = 60000;
    bool m_canceled = false;
    // One report: its document, how far it is written, and the steps that write the rest.
    std::unique_ptr<CreatePDF> m_document;
    DocumentBuild m_build;
    std::unique_ptr<TurnPacer> m_steps;
    QPointer<PDFGenerator> m_printer;
};

#endif // SAFETYPROJECTREPORT_H
