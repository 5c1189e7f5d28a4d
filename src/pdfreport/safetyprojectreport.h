#ifndef SAFETYPROJECTREPORT_H
#define SAFETYPROJECTREPORT_H

#include "isafetyprojectreport.h"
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

class AreaObject;
class CreatePDF;
class PDFGenerator;
namespace SafetyData {
class SafetySensorSettings;
}

// The base of every report builder: what a report is made of (configuration, pictures, logs)
// and the fixed order of its sections. The model- and firmware-specific contents come from
// the subclasses as row lists, which the HTML document turns into tables.
class SafetyProjectReport : public ISafetyProjectReport
{
    Q_OBJECT
public:
    using Areas = QVector<QSharedPointer<AreaObject>>;

    explicit SafetyProjectReport(QObject *parent = nullptr);
    ~SafetyProjectReport() override;

    virtual int versionType() const { return -1; }
    virtual int sensorModel() const { return -1; }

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

    // Writes the report to the file; false when no complete PDF was written or it was
    // cancelled (the file is then as it was). Progress is reported while the page loads.
    virtual bool generate(const QString &fileName);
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
    virtual ReportRows detectionLogRows(int index) const = 0;
    virtual ReportRows ramErrorLogRows() const;
    ReportRows flashErrorLogRows() const;
    ReportRows noDetectionLogRows() const;
    virtual QString errorLogUpdateTimeText() const;
    virtual QString detectionLogUpdateTimeText() const;
    virtual ReportRows applicationInformationRows() const = 0;
    virtual ReportRows generalSettingRows() const = 0;
    virtual ReportRows functionSettingRows() const = 0;
    virtual QList<ReportRows> interlockTables() const = 0;
    virtual QList<ReportRows> mutingTables() const = 0;
    virtual ReportRows areaSequenceRows() const = 0;
    // The tables of area picture i.
    virtual QList<ReportTable> areaTables(int pictureIndex) const = 0;
    virtual ReportRows masterSlaveRows() const = 0;
    virtual ReportRows encoderInputRows() const = 0;
    virtual ReportRows patternListRows() const = 0;
    // The tables of pattern p's page; none for a pattern that is not used.
    virtual QList<ReportTable> patternTables(int pattern) const = 0;
    virtual ReportRows referenceMonitorRows() const;
    virtual ReportRows edmRows() const = 0;

    virtual bool isEncoderSupported() const { return true; }
    virtual bool isMasterSlaveSupported() const { return true; }
    virtual bool isEdmSupported() const { return true; }
    virtual bool isEdmUsed() const;
    virtual bool isInterlockUsed() const;
    virtual bool isReferenceMonitorUsed() const;
    virtual bool isMutingUsed() const;
    virtual bool isAreaSequenceUsed() const;
    virtual bool isMasterSlaveUsed() const;
    virtual bool isEncoderUsed() const;

    // The number of pattern pages: the pattern count, bounded by the patterns the setting holds.
    int patternPageCount() const;

    static void addRow(const QString &text, ReportRows &rows, int kind, int groupMark = 0);
    static void addRow(const QString &label, const QString &value, ReportRows &rows, int kind,
                       int groupMark = 0);
    static void addRow(const QStringList &texts, ReportRows &rows, int kind, int groupMark = 0);
    static QString enabledText(bool enabled);
    static QString statusLabel();
    static QString functionSettingsLabel();
    static QString protectionLabel(int n);
    static QString distanceText(int value, bool undefined);
    static QString bitText(const int &value, const int &mask, const bool &inverted);

public Q_SLOTS:
    // Stops the report being generated; generate() returns false and writes nothing.
    void cancel();

Q_SIGNALS:
    // 0 to 100, rising, while generate() runs.
    void progressChanged(int percent);

protected:
    virtual void addAreaSection(CreatePDF *document, int pictureIndex) const;
    virtual void addPatternSection(CreatePDF *document, int pattern) const;

    SafetyData::SafetySensorSettings *settings() const;
    bool dualProtection() const;
    QString responseTimeText(int code) const { return m_responseTimeTexts.value(code); }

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

private:
    ReportRows errorLogRows(const SafetyErrorData &data) const;
    static QString updateTimeText(const QDateTime &time);

    SafetyData::SafetySensorSettings *m_ownSettings;
    int m_loadTimeout = 60000;
    bool m_canceled = false;
    QPointer<PDFGenerator> m_printer;
};

#endif // SAFETYPROJECTREPORT_H
