#ifndef ABSTRACTFILEANALYZER_H
#define ABSTRACTFILEANALYZER_H

#include <QFile>
#include <QObject>
#include <QString>

// A quick look at a file, without loading it, for the sensor model and firmware version type
// it was made for, so that the catalogue can be switched to them first.
class AbstractFileAnalyzer : public QObject
{
    Q_OBJECT

public:
    enum FileType { ProjectFile = 1, MeasurementFile = 2 };

    explicit AbstractFileAnalyzer(QObject *parent = nullptr);
    ~AbstractFileAnalyzer() override;

    // The lower-case suffix served.
    virtual QString suffix() const = 0;
    // True when the finding could be made; model and version type hold it.
    virtual bool analyze(const QString &fileName) = 0;
    virtual int fileType() const = 0;
    virtual void clear();
    // Opens the file read-only as text, closing any file opened before. Only a regular file
    // within the bound of its kind, and not empty, is opened; problem() tells why another was
    // refused.
    virtual bool openFile(const QString &fileName);

    int sensorModel() const { return m_model; }
    int versionType() const { return m_versionType; }
    // Why the last file could not be analysed, naming it, when the reason is the file's own
    // (missing, unreadable, not a regular file, too large, damaged); empty otherwise.
    QString problem() const { return m_problem; }

protected:
    QFile &file() { return m_file; }
    // Closes any file opened before, keeps the name and opens the file in the mode.
    bool openWithMode(const QString &fileName, QIODevice::OpenMode mode);
    QString fileName() const { return m_fileName; }
    void setFinding(int model, int versionType);
    void setProblem(const QString &problem) { m_problem = problem; }
    void setSensorModel(int model) { m_model = model; }
    void setVersionType(int versionType) { m_versionType = versionType; }

private:
    QString m_fileName;
    QFile m_file;
    QString m_problem;
    int m_model = -1;
    int m_versionType = -1;
};

#endif // ABSTRACTFILEANALYZER_H
