#ifndef SAFETYPROJECTFILE05_H
#define SAFETYPROJECTFILE05_H

#include "catalogue/firmwareprofile.h"
#include "isafetyprojectfile.h"
#include "projectlinecodec.h"
#include "sectionfield.h"

#include <memory>
#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QStringList>

class EncoderInputSetting;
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
    bool isScrambled() const { return m_codec.isScrambled(); }
    bool isVerified() const { return m_verified; }
    QString productName() const { return m_productName; }
    void setProductName(const QString &name) { m_productName = name; }
    // The key lines are scrambled with; the setting of lineScramblerKey() unless set here.
    void setLineKey(const QByteArray &key) { m_lineKey = key; }

    // The header line of a section key ("general" gives "[General]"), and the text of a key
    // in the file ("interlock" gives "INTERLOCK"); empty for an unknown key.
    static QString sectionHeader(const QString &key);
    static QString keyText(const QString &key);

    QByteArray encodeLine(const QString &text) const { return m_codec.encode(text); }
    QString decodeLine(const QByteArray &line) const { return m_codec.decode(line); }

    // Area table the reader fills and areas the writer keeps (numbers counted from 0 for area 1;
    // the enabled reference area is always kept). They keep their values between files.
    void setAreaTableModel(AreaTableModel *model);
    void setAreaFilter(const QVector<int> &areaNumbers) { m_areaFilter = areaNumbers; }
    // Kept for the scan-log reader; a partial and a whole read follow the same rule.
    void setPartialAreas(bool partial) { m_partialAreas = partial; }
    bool partialAreas() const { return m_partialAreas; }

    // Writes the "[MadeByNewApp]" first line of a kzcsx file.
    void writeNewAppMarker();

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
    // Line access for the section readers and writers (and the legacy layout's readers).
    void writeLine(const QString &text);
    void writeSection(const QString &header, const QStringList &lines);
    // The next line without its line end, decoded; empty at the end of the file.
    QString nextLine();
    QByteArray nextRawLine();
    bool atEnd() const;
    // Moves to the line after the first header that matches; false when there is none.
    bool seekSection(const QString &header);
    // The body of the first section with the header: its lines up to an empty line, the next
    // header or the end of the file. False when the section is missing.
    bool readSection(const QString &header, QStringList *body);

    SafetyData::SafetySensorSettings *settings() const;
    AreaTableModel *areaTableModel() const;
    void reportError(int code);

    // A section of one setting group written from, or read into, its table of fields. Reading
    // resets the group first when asked; a missing section leaves it so.
    template<class S>
    void writeFields(const QString &sectionKey, const QVector<SectionField<S>> &fields,
                     const S *setting)
    {
        if (setting)
            writeSection(sectionHeader(sectionKey), SectionFields::lines(fields, *setting));
    }
    template<class S>
    void readFields(const QString &sectionKey, const QVector<SectionField<S>> &fields, S *setting,
                    bool resetFirst)
    {
        if (!setting)
            return;
        if (resetFirst)
            setting->init();
        QStringList body;
        if (readSection(sectionHeader(sectionKey), &body))
            SectionFields::apply(body, fields, *setting);
    }

    // The sections of the settings, each read or written on its own.
    void writeGeneralSection();
    void writeFramSection();
    void writeSensingSection();
    void writeAddressSection();
    void writeNanoSegDisplaySection();
    void writeUdpSection();
    void writeAuxiliarySection();
    void writeLaserOffModeSection();
    void writeEdmSection();
    void writeInterlockSection();
    void writeMutingSection();
    void writeReferenceMonitorSection();
    void writeMasterSlaveSection();
    void writeAreaSequenceSection();
    void writeEncoderInputSection();
    bool writeAreasSection(const Areas &areas);

    void readGeneralSection(SafetyData::SafetySensorSettings *settings);
    void readSensingSection(SafetyData::SafetySensorSettings *settings);
    void readAddressSection(SafetyData::SafetySensorSettings *settings);
    void readUdpSection(SafetyData::SafetySensorSettings *settings);
    void readNanoSegDisplaySection(SafetyData::SafetySensorSettings *settings);
    void readLaserOffModeSection(SafetyData::SafetySensorSettings *settings);
    void readAuxiliarySection(SafetyData::SafetySensorSettings *settings);
    void readEdmSection(SafetyData::SafetySensorSettings *settings);
    void readInterlockSection(SafetyData::SafetySensorSettings *settings);
    void readMutingSection(SafetyData::SafetySensorSettings *settings);
    void readReferenceMonitorSection(SafetyData::SafetySensorSettings *settings);
    void readMasterSlaveSection(SafetyData::SafetySensorSettings *settings);
    // The configuration's encoder input setting back at its defaults (null when it has none),
    // and whether the file holds the encoder section, whose lines go to body.
    EncoderInputSetting *startEncoderInput(QStringList *body, bool *found);
    // Hands the file's master/slave configuration to the area table for the areas it lays out.
    void passMasterSlave(const SafetyData::SafetySensorSettings *settings);

private:
    bool openForReading(const QString &fileName);
    void closeReadFile();
    bool openForWriting(const QString &fileName);
    // The acceptance test of the suffix; reports code 3 for a missing or wrong trailer.
    bool checkFile();
    bool verifyCrc(const QByteArray &lineFeedText, const QByteArray &digits);
    // Drops a file being written: the old file, if any, stays as it was.
    void discardWrite();
    bool writeAllSections();
    void readAllSections(SafetyData::SafetySensorSettings *settings);

    int m_mode;
    FirmwareProfile m_profile;
    QString m_suffix;
    ProjectLineCodec m_codec;
    QByteArray m_lineKey;
    bool m_verified = false;
    QString m_productName;

    // Reading. A project file is read whole when it is checked, and its lines are taken from
    // that text (LF line ends); a scan log, which may be large, is read line by line.
    QFile m_readFile;
    QByteArray m_text;
    int m_position = 0;
    bool m_inMemory = false;
    // Writing: the text with LF line ends for the trailer, and whether a write failed.
    QIODevice *writeDevice() const;
    std::unique_ptr<ReplacingFileWriter> m_replacingFile;
    std::unique_ptr<QFile> m_inPlaceFile;
    QString m_writeFileName;
    QByteArray m_writtenText;
    bool m_writeFailed = false;

    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;

    QPointer<AreaTableModel> m_areaTableModel;
    QVector<int> m_areaFilter;
    bool m_partialAreas = false;
};

#endif // SAFETYPROJECTFILE05_H
