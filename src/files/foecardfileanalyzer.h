#ifndef FOECARDFILEANALYZER_H
#define FOECARDFILEANALYZER_H

#include "sdcardfileanalyzer.h"

// EtherCAT settings files ("foe"): RTVQ by its version record, RTV without one.
class FoECardFileAnalyzer : public SdCardFileAnalyzer
{
    Q_OBJECT

public:
    explicit FoECardFileAnalyzer(QObject *parent = nullptr);

    QString suffix() const override { return QStringLiteral("foe"); }
};

#endif // FOECARDFILEANALYZER_H
