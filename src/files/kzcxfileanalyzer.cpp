/*
 * Reports version type 7 once open and close leave no problem.
 */
#include "kzcxfileanalyzer.h"

bool KzcxFileAnalyzer::analyze(const QString &fileName)
{
    openFile(fileName);
    closeFile();
    if (!problem().isEmpty())
        return false;
    setFinding(0, 7);
    return true;
}
