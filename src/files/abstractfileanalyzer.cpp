#include "abstractfileanalyzer.h"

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
}

bool AbstractFileAnalyzer::openFile(const QString &fileName)
{
    if (m_file.isOpen())
        m_file.close();
    m_fileName = fileName;
    m_file.setFileName(fileName);
    return m_file.open(QIODevice::ReadOnly | QIODevice::Text);
}

void AbstractFileAnalyzer::setFinding(int model, int versionType)
{
    m_model = model;
    m_versionType = versionType;
}
