/*
 * Finds out which sensor a settings file belongs to by trying the analysers that share its suffix.
 * analyze() keeps the one that succeeded in m_current, and the getters read their answers from it
 * until the next analyze() or clear(). After a failed run there is no current analyser, so the
 * getters return their fallback values.
 */
#include "fileanalyzermanager.h"

#include "dslxfileanalyzer.h"
#include "dsxfileanalyzer.h"
#include "foecardfileanalyzer.h"
#include "kzcxfileanalyzer.h"
#include "kzxfileanalyzer.h"
#include "sdcardfileanalyzer.h"

#include <QFileInfo>

FileAnalyzerManager::FileAnalyzerManager(QObject *parent) : QObject(parent)
{
    m_analyzers = {
        QSharedPointer<AbstractFileAnalyzer>(new KzxFileAnalyzer),
        QSharedPointer<AbstractFileAnalyzer>(new KzcxFileAnalyzer),
        QSharedPointer<AbstractFileAnalyzer>(new DsxFileAnalyzer),
        QSharedPointer<AbstractFileAnalyzer>(new DslxFileAnalyzer),
        QSharedPointer<AbstractFileAnalyzer>(new SdCardFileAnalyzer),
        QSharedPointer<AbstractFileAnalyzer>(new FoECardFileAnalyzer),
    };
}

FileAnalyzerManager::~FileAnalyzerManager() = default;

bool FileAnalyzerManager::analyze(const QString &fileName)
{
    // Dropped before the empty-name check, so a failed call cannot leave the answers of an earlier
    // file behind.
    m_current.reset();
    m_problem.clear();
    if (fileName.isEmpty())
        return false;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const QSharedPointer<AbstractFileAnalyzer> &analyzer : qAsConst(m_analyzers)) {
        if (analyzer->suffix().toLower() != suffix)
            continue;
        // The same analyser objects serve every call, so each is cleared before it reads another
        // file.
        analyzer->clear();
        if (analyzer->analyze(fileName)) {
            m_current = analyzer;
            m_problem.clear();
            break;
        }
        // The file itself is refused: no other analyser of the suffix reads it either.
        m_problem = analyzer->problem();
        // An empty problem means only that this analyser did not succeed, so the next one of the
        // suffix gets its turn.
        if (!m_problem.isEmpty())
            break;
    }
    return !m_current.isNull();
}

int FileAnalyzerManager::sensorModel() const
{
    return m_current ? m_current->sensorModel() : -1;
}

int FileAnalyzerManager::versionType() const
{
    return m_current ? m_current->versionType() : -1;
}

int FileAnalyzerManager::fileType() const
{
    return m_current ? m_current->fileType() : 0;
}

void FileAnalyzerManager::clear()
{
    m_current.reset();
    m_problem.clear();
}
