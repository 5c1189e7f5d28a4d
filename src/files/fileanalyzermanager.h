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
    void clear();

private:
    QVector<QSharedPointer<AbstractFileAnalyzer>> m_analyzers;
    QSharedPointer<AbstractFileAnalyzer> m_current;
};

#endif // FILEANALYZERMANAGER_H
