/*
 * Saves the local areas as XML and loads them back from such a file. A save sends the areas
 * through the model's writer into a replacing file, which takes effect on commit. A load runs in
 * stages, and each can end it: reading the bytes within a size bound, parsing them into details,
 * checking these against the table and asking the user about warnings. The importer runs only
 * after all of them, so a refused file never reaches it. Signals then hand out the new areas and
 * report unsupported settings.
 */
#include "xmlprojectmanager.h"

#include "abstractxmlsavemanager.h"
#include "areas/areatablemodel.h"
#include "platform/inputfile.h"
#include "platform/prompts.h"
#include "platform/replacingfilewriter.h"
#include "projectfilesuffixes.h"
#include "xmlcheckmanager.h"
#include "xmlhandler_createxmldetails.h"
#include "xmlimportmanager.h"
#include "xmlsavemanagerfactory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopedPointer>

namespace {
ProjectManager::Areas localAreas(const AreaTableModel *table)
{
    ProjectManager::Areas areas;
    // A null table gives an empty list, as the condition tests it before asking for rows.
    for (int row = 0; table && row < table->rowCount(); ++row)
        areas.append(table->localArea(row));
    return areas;
}

int xmlFileAreaCount(const XmlAreaDetails &details)
{
    // Sums over the area types: lists of 1, 0 and 2 areas give 3.
    int count = 0;
    for (const auto &ofType : details.areas)
        count += ofType.size();
    return count;
}
} // namespace

XmlProjectManager::XmlProjectManager(QWidget *parent) : ProjectManager(parent)
{
    // The bit sets travel under their own names, also through queued connections and spies.
    static const bool registered = [] {
        // Runs once per process, because the static's initialiser is evaluated for the first
        // manager only.
        qRegisterMetaType<AreaUnsupportErrors>("AreaUnsupportErrors");
        qRegisterMetaType<ImportFailErrors>("ImportFailErrors");
        return true;
    }();
    Q_UNUSED(registered)
}

QString XmlProjectManager::description() const
{
    return tr("XML File");
}

QString XmlProjectManager::extension() const
{
    return QStringLiteral("xml");
}

AbstractXmlSaveManager *XmlProjectManager::createXmlSaver() const
{
    return XmlSaveManagerFactory::create(model());
}

int XmlProjectManager::save(const QString &fileName, bool remoteAreas)
{
    Q_UNUSED(remoteAreas)
    ReplacingFileWriter file(fileName);
    if (!file.open())
        return FileAccessError;
    QScopedPointer<AbstractXmlSaveManager> saver(createXmlSaver());
    // Returning here skips commit(), so the target file is not replaced by a partial document.
    if (!saver->writeDocument(file.device(), localAreas(areaModel())))
        return FileAccessError;
    return file.commit() ? NoError : FileAccessError;
}

int XmlProjectManager::load(const QString &fileName, int *unsupportedFlags)
{
    Q_UNUSED(unsupportedFlags)
    m_loadProblem.clear();
    // Tested first so that a missing file gets its own code instead of CorruptedContentError.
    if (!QFile::exists(fileName))
        return FileNotFoundError;
    AreaTableModel *table = areaModel();
    if (!table)
        return ImportFailError;
    // A file that cannot be read is reported as one that cannot be imported: one that is no
    // regular file or larger than any area file as well, before it is read, with the reason.
    QFile file;
    QByteArray bytes;
    const qint64 largest = largestFileOfSuffix(extension());
    const QString kinds = fileKindsOfSuffix(extension());
    // The order of the operands matters: readAll() runs only on a file that opened within the
    // bound.
    const bool read
        = InputFile::open(file, fileName, largest, QIODevice::NotOpen, &m_loadProblem, kinds)
            == InputFile::Opened
        && InputFile::readAll(&file, largest, &bytes);
    // One that grew beyond the bound since it was opened.
    if (file.isOpen() && !read && file.size() > largest)
        m_loadProblem = InputFile::tooLargeText(fileName, file.size(), largest, kinds);
    // Closed only now, because the size test above asks for an open file.
    file.close();
    if (!read)
        return CorruptedContentError;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlAreaDetails details;
    const XmlHandler_CreateXmlDetails::ReadResult parsed
        = XmlHandler_CreateXmlDetails::read(&buffer, &details);
    buffer.close();
    // Frees the raw text before the checks and the import; the buffer refers to this array and is
    // therefore closed first.
    bytes.clear();
    if (parsed == XmlHandler_CreateXmlDetails::ReadResult::NestedTooDeep) {
        m_loadProblem = tr("%1 nests its elements more than %2 levels deep.")
                            .arg(QDir::toNativeSeparators(fileName))
                            .arg(XmlHandler_CreateXmlDetails::MaximumDepth);
        return CorruptedContentError;
    }
    if (parsed == XmlHandler_CreateXmlDetails::ReadResult::DeclaresDocumentType) {
        m_loadProblem = tr("%1 declares a document type, which no area file does.")
                            .arg(QDir::toNativeSeparators(fileName));
        return CorruptedContentError;
    }
    // Other parse failures return the code without a text of their own.
    if (parsed != XmlHandler_CreateXmlDetails::ReadResult::Read)
        return CorruptedContentError;
    // A document of this program that holds no area would import nothing: refused, saying so.
    if (details.complete && xmlFileAreaCount(details) == 0) {
        m_loadProblem = tr("%1 holds no area.").arg(QDir::toNativeSeparators(fileName));
        return CorruptedContentError;
    }

    XmlCheckManager checks;
    checks.check(table, details);
    // Errors end the load without asking; warnings are left to the user's decision below.
    if (checks.errors() != 0) {
        emit xmlFileImportErrors(checks.errors());
        return ImportFailError;
    }
    // This code means that the user declined, not that the file was unreadable.
    if (!confirmWarnings(checks.warnings()))
        return MinssingStepError;

    XmlImportManager importer;
    importer.import(table, details);
    // Sent after the import so that receivers get the new areas. Unsupported settings are reported
    // apart and do not turn the result into a failure.
    emit allAreasChanged(localAreas(table));
    if (importer.unsupportedFlags() != 0)
        emit currentAreasUnsupported(importer.unsupportedFlags());
    return NoError;
}

bool XmlProjectManager::confirmWarnings(int warnings)
{
    // Stops at bit 30, because bit 31 is the sign of a 32-bit int. Warnings of 5 set bits 0 and 2,
    // so the question comes twice; 0 asks nothing.
    for (int bit = 0; bit < 31; ++bit) {
        if (!(warnings & (1 << bit)))
            continue;
        const QMessageBox::StandardButton answer = Prompts::instance()->message(
            IPrompter::Warning, this, QCoreApplication::applicationName(),
            tr("Insufficient steps found in some zone data. Missing steps will be filled with "
               "0mm. Do you want to proceed?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return true;
}
