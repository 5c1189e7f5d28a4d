#ifndef SAFETYPROJECTFILE05_H
#define SAFETYPROJECTFILE05_H

#include "catalogue/firmwareprofile.h"
#include "isafetyprojectfile.h"
#include "projectfilelines.h"
#include "settings/fieldrange.h"

#include <memory>
#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QStringList>

class ReplacingFileWriter;

// The project file: sections of "Key=Value" lines under "[Header]" lines, each line optionally
// scrambled, closed by a "[CRC]" trailer for the kinds that carry one. Lines end in CR LF on
// disk; the trailer's CRC covers the text with LF line ends.
//
// A save is written to a temporary file that replaces the old one only when it is complete
// (ReplacingFileWriter); scan logs, which are recorded over time, are written in place. Reading
// opens the file, checks it (trailer or version rule) and closes it at once when it is refused.
//
// A file object works for one firmware profile: it writes that pair as the file's model and
// version, and reads into a configuration of that pair.
class SafetyProjectFile05 : public ISafetyProjectFile
{
    Q_OBJECT

public:
    explicit SafetyProjectFile05(int mode = NoMode, QObject *parent = nullptr,
                                 const FirmwareProfile &profile = FirmwareProfile::current());
    ~SafetyProjectFile05() override;

    const FirmwareProfile &profile() const { return m_profile; }
    // Another pair for the files to come; the object's own configuration follows it.
    void setProfile(const FirmwareProfile &profile);

    int mode() const { return m_mode; }
    bool isScrambled() const { return m_lines.codec().isScrambled(); }
    bool isVerified() const { return m_verified; }
    QString productName() const { return m_productName; }
    void setProductName(const QString &name) { m_productName = name; }
    // The key lines are scrambled with; the setting of lineScramblerKey() unless set here.
    void setLineKey(const QByteArray &key) { m_lineKey = key; }

    QByteArray encodeLine(const QString &text) const { return m_lines.codec().encode(text); }
    QString decodeLine(const QByteArray &line) const { return m_lines.codec().decode(line); }

    // Area table the reader fills and areas the writer keeps (numbers counted from 0 for area 1;
    // the enabled reference area is always kept). They keep their values between files.
    void setAreaTableModel(AreaTableModel *model);
    void setAreaFilter(const QVector<int> &areaNumbers) { m_areaFilter = areaNumbers; }
    // Kept for the scan-log reader; a partial and a whole read follow the same rule.
    void setPartialAreas(bool partial) { m_partialAreas = partial; }
    bool partialAreas() const { return m_partialAreas; }

    // Writes the "[MadeByNewApp]" first line of a kzcsx file.
    void writeNewAppMarker();

    // Why the last open for reading refused the file, naming it, when the file itself is the
    // reason (no regular file, too large for its kind); empty otherwise.
    QString problem() const { return m_problem; }
    // The project part of an open scan log, read by the log (LF line ends, lines as stored):
    // the sections are read from it from now on, not from the file.
    void holdProjectText(const QByteArray &lineFeedText) { m_lines.holdText(lineFeedText); }
    // The lines the last readSettings() passed by, each named as the warning after the open
    // names a value brought into range.
    QVector<FieldCorrection> passedByLines() const { return m_passedBy; }
    // Whether the last readSettings() found the auxiliary outputs of a slave without outputs
    // of its own marked as a sensor held them: the open keeps them as the read did.
    bool slaveAuxiliaryOutputsHeld() const { return m_slaveAuxiliaryOutputsHeld; }

public Q_SLOTS:
    void setMode(int mode) override { m_mode = mode; }
    void writeSettings(SafetyData::SafetySensorSettings *settings) override;
    void writeAreas(const Areas &areas) override;
    void writeAreas(AreaTableModel *model, bool remote) override;
    SafetyData::SafetySensorSettings *readSettings() override;
    Areas readAreas() override;
    bool open(const QString &fileName, bool scrambled) override;
    QIODevice *openDevice(const QString &fileName, bool scrambled) override;
    bool isOpen() const override;
    bool close() override;
    Areas parseAreas() override;
    void parseAreaSequence(SafetyData::SafetySensorSettings *settings) override;
    void parseEncoderInput(SafetyData::SafetySensorSettings *settings) override;

protected:
    // The open file's lines, for the readers of the legacy layout.
    ProjectFileLines &projectLines() { return m_lines; }
    SafetyData::SafetySensorSettings *settings() const;
    AreaTableModel *areaTableModel() const;
    void reportError(int code);

private:
    bool openForReading(const QString &fileName);
    void closeReadFile();
    bool openForWriting(const QString &fileName);
    // The acceptance test of the suffix; reports code 3 for a missing or wrong trailer.
    bool checkFile();
    // Reads the open file whole and holds its lines; false when the read fails, the file grew
    // beyond the bound or a line is overlong. The trailer's digits (empty without a trailer)
    // and the CRC of what they cover come with it.
    bool holdReadText(qint64 bound, QByteArray *digits, QByteArray *coveredCrc);
    // Drops a file being written: the old file, if any, stays as it was.
    void discardWrite();
    bool writeAllSections();
    void readAllSections(SafetyData::SafetySensorSettings *settings);
    bool writeAreasSection(const Areas &areas);

    int m_mode;
    FirmwareProfile m_profile;
    QString m_suffix;
    ProjectFileLines m_lines;
    QByteArray m_lineKey;
    bool m_verified = false;
    QString m_productName;
    QString m_problem;
    QVector<FieldCorrection> m_passedBy;
    bool m_slaveAuxiliaryOutputsHeld = false;

    // Writing: a save replaces the old file when it is complete, a scan log is written in place.
    QIODevice *writeDevice() const;
    std::unique_ptr<ReplacingFileWriter> m_replacingFile;
    std::unique_ptr<QFile> m_inPlaceFile;
    QString m_writeFileName;

    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;

    QPointer<AreaTableModel> m_areaTableModel;
    QVector<int> m_areaFilter;
    bool m_partialAreas = false;
};

#endif // SAFETYPROJECTFILE05_H
