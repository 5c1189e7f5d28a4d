#ifndef SDCARDFILEANALYZER_H
#define SDCARDFILEANALYZER_H

#include "abstractprojectfileanalyzer.h"

#include "settings/sensortypeinformation.h"

#include <memory>
#include <vector>

class SafetyProtocol_t05;

// SD-card settings files ("zeb"): the firmware a dump was made for, found by the version
// record among its stored requests. Candidates are asked in order; a dump without a version
// record was made by the oldest generation of the list.
class SdCardFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    struct Pair
    {
        int versionType;
        SensorTypeInformation::SensorModel model;
    };

    explicit SdCardFileAnalyzer(QObject *parent = nullptr);
    ~SdCardFileAnalyzer() override;

    QString suffix() const override { return QStringLiteral("zeb"); }
    bool analyze(const QString &fileName) override;
    int fileType() const override { return ProjectFile; }
    // Dumps are binary: no line-end translation.
    bool openFile(const QString &fileName) override;
    // Makes the candidate protocols anew.
    virtual void protocolVersions();

protected:
    SdCardFileAnalyzer(QObject *parent, const QVector<Pair> &candidates);

private:
    QVector<Pair> m_pairs;
    std::vector<std::unique_ptr<SafetyProtocol_t05>> m_candidates;
};

#endif // SDCARDFILEANALYZER_H
