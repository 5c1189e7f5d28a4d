/*
 * Opens a file for analysis within the limits of its suffix, and keeps the model, version type and
 * problem text that result. A derived class supplies suffix(), which selects the size bound and
 * the file kinds accepted.
 */
#include "abstractfileanalyzer.h"

#include "projectfilesuffixes.h"

#include "platform/inputfile.h"

#include <QDir>

AbstractFileAnalyzer::AbstractFileAnalyzer(QObject *parent) : QObject(parent)
{ }

AbstractFileAnalyzer::~AbstractFileAnalyzer()
{
    if (m_file.isOpen())
        m_file.close();
}

void AbstractFileAnalyzer::clear()
{
    // -1 stands for nothing found; the file and its name are left alone.
    setFinding(-1, -1);
    m_problem.clear();
}

bool AbstractFileAnalyzer::openFile(const QString &fileName)
{
    return openWithMode(fileName, QIODevice::ReadOnly | QIODevice::Text);
}

bool AbstractFileAnalyzer::openWithMode(const QString &fileName, QIODevice::OpenMode mode)
{
    if (m_file.isOpen())
        m_file.close();
    // Kept even if opening fails, so fileName() names the last file tried.
    m_fileName = fileName;
    if (InputFile::open(m_file, fileName, largestFileOfSuffix(suffix()), mode, &m_problem,
                        fileKindsOfSuffix(suffix()))
        != InputFile::Opened)
        return false;
    // No file this program reads is empty: said at once, rather than found to hold no project.
    if (m_file.size() == 0) {
        // Closed again, so that a refused file is not left open.
        m_file.close();
        m_problem = tr("%1 was not opened: it is empty.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

void AbstractFileAnalyzer::setFinding(int model, int versionType)
{
    m_model = model;
    m_versionType = versionType;
}
