/*
 * Turns report output into plain values that tests can compare. Table rows become marked strings,
 * from which one titled section can be cut. Finished PDF files are read through the external
 * Poppler tools, each run as a blocking process whose output is parsed into page texts, images or
 * an info map. ReportAreas selects a sensor model and builds area objects for it, while the last
 * two functions start a print or a save and wait for its done signal.
 */
#include "reporttesting.h"

#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "pdfreport/pdfgenerator.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ReportTesting {

// A header row with cells A and B and group mark 2 becomes "# A | B [2]"; a mark of 0 adds
// nothing.
QStringList rowTexts(const ReportRows &rows)
{
    QStringList texts;
    for (const ReportTableRow &row : rows) {
        QString text = row.cellTexts().join(QStringLiteral(" | "));
        if (row.isHeader)
            text.prepend(QStringLiteral("# "));
        if (row.groupMark != 0)
            text += QStringLiteral(" [%1]").arg(row.groupMark);
        texts << text;
    }
    return texts;
}

// The block runs from the first text beginning with start up to the next single-cell header. A
// header with several cells contains " | " and so stays inside the block. With no match the list
// is empty.
QStringList block(const QStringList &texts, const QString &start)
{
    QStringList found;
    for (const QString &text : texts) {
        if (found.isEmpty()) {
            if (text.startsWith(start))
                found << text;
            continue;
        }
        if (text.startsWith(QStringLiteral("# ")) && !text.contains(QStringLiteral(" | ")))
            break;
        found << text;
    }
    return found;
}

ReportAreas::ReportAreas(int model, int version)
{
    // This changes the shared PluginsManager instance, and the destructor does not restore the
    // earlier model.
    PluginsManager::instance()->setModelAndVersion(model, version);
    m_factory.reset(PluginsManager::instance()->createRegionFactory(nullptr));
    areas << make(0);
    areas.first()->setRegionCount(1);
}

ReportAreas::~ReportAreas()
{
    // The areas were built with a raw pointer to the factory, so they are released before the
    // members are destroyed.
    areas.clear();
}

QSharedPointer<AreaObject> ReportAreas::make(int id)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, m_factory.data()));
    area->setId(id);
    return area;
}

QSharedPointer<AreaObject> ReportAreas::add(bool enabled, const QString &comment, int zones,
                                            int onDelay, int offDelay, int width)
{
    // The id is the list position: area 0 comes from the constructor, so the first added area gets
    // 1.
    QSharedPointer<AreaObject> area = make(areas.size());
    area->setRegionCount(zones);
    for (int i = 0; i < area->regionCount(); ++i) {
        auto *zone = qobject_cast<RegionObject *>(area->regionAt(i));
        if (!zone)
            continue;
        zone->setEnabled(true);
        zone->setOnDelay(onDelay);
        zone->setOffDelay(offDelay);
        zone->setMinDetectionWidth(width);
    }
    area->setComment(comment);
    area->setEnabled(enabled);
    areas << area;
    return area;
}

bool popplerFound()
{
    for (const char *tool : { "pdftotext", "pdfinfo", "pdftoppm" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    }
    return true;
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  { QStringLiteral("-layout"), path, QStringLiteral("-") });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPageTexts(const QString &path)
{
    // Each page ends with a form feed, so two pages split into three pieces, the last one empty.
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    // The text ends with a page's end.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QVector<QImage> pdfPageImages(const QString &path, int dpi)
{
    QTemporaryDir folder;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path,
                    folder.filePath(QStringLiteral("page")) });
    process.waitForFinished(60000);
    QVector<QImage> pages;
    const QStringList names = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        pages << QImage(folder.filePath(name));
    // The images are already loaded into memory here, before the temporary folder is deleted with
    // its files.
    return pages;
}

QMap<QString, QString> pdfInfo(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { path });
    process.waitForFinished(30000);
    QMap<QString, QString> info;
    const QStringList lines
        = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Only the first colon separates key from value, so a time such as 10:20:30 stays whole in
        // the value.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

bool inOrder(const QString &text, const QStringList &parts)
{
    int from = 0;
    for (const QString &part : parts) {
        const int at = text.indexOf(part, from);
        if (at < 0)
            return false;
        // The search resumes behind the match, so parts may not overlap: "aba" does not hold "ab"
        // then "ba".
        from = at + part.size();
    }
    return true;
}

bool printed(PDFGenerator &generator, const QString &html)
{
    QSignalSpy done(&generator, &PDFGenerator::printDone);
    generator.generate(html);
    // A signal emitted during generate() is already in the spy; wait() would only react to a
    // further one, so the spy is checked first.
    return (!done.isEmpty() || done.wait(ReportEndWaitMs)) && done.first().first().toBool();
}

bool savedReport(FileAreaManager &registry, const QString &path)
{
    QSignalSpy done(&registry, &FileAreaManager::saveDone);
    registry.startSave(path, false);
    return (!done.isEmpty() || done.wait(ReportEndWaitMs)) && done.first().first().toBool();
}

} // namespace ReportTesting
