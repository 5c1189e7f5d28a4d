#ifndef FILEANALYZERMANAGER_H
#define FILEANALYZERMANAGER_H

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class AbstractFileAnalyzer;

// One analyser per file suffix; the one that analysed the last file successfully answers.
class FileAnalyzerManager : public QObject
{
    Q_OBJECT

public:
    explicit FileAnalyzerManager(QObject *parent = nullptr);
    ~FileAnalyzerManager() override;

    // Runs the analysers of the file's suffix (any case) in turn until one succeeds.
    bool analyze(const QString &fileName);
    // -1, -1 and 0 while no analysis succeeded.
    int sensorModel() const;
    int versionType() const;
    int fileType() const;
    // Why the last file was refused, naming it, when the file itself is the reason (not a
    // regular file, too large, damaged); empty after a success or another failure.
    QString problem() const { return m_problem; }
    void clear();

private:
    QVector<QSharedPointer<AbstractFileAnalyzer>> m_analyzers;
    QSharedPointer<AbstractFileAnalyzer> m_current;
    QString m_problem;
};

#endif // FILEANALYZERMANAGER_H
