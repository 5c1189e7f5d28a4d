#include "abstractfileanalyzer.h"

#include "projectfilesuffixes.h"

#include "platform/inputfile.h"

AbstractFileAnalyzer::AbstractFileAnalyzer(QObject *parent) : QObject(parent)
{ }

AbstractFileAnalyzer::~AbstractFileAnalyzer()
{
    if (m_file.isOpen())
        m_file.close();
}

void AbstractFileAnalyzer::clear()
{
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
    m_fileName = fileName;
    return InputFile::open(m_file, fileName, largestFileOfSuffix(suffix()), mode, &m_problem,
                           fileKindsOfSuffix(suffix()))
        == InputFile::Opened;
}

void AbstractFileAnalyzer::setFinding(int model, int versionType)
{
    m_model = model;
    m_versionType = versionType;
}
