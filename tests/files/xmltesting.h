#ifndef XMLTESTING_H
#define XMLTESTING_H

#include "areas/areatablemodel.h"
#include "files/abstractxmlsavemanager.h"
#include "files/xmlsavemanagerfactory.h"
#include "files/xmlcheckmanager.h"
#include "files/xmlhandler_createxmldetails.h"
#include "files/xmlimportmanager.h"

#include <QBuffer>
#include <QFile>
#include <QScopedPointer>
#include <QStringList>

// Helpers of the XML area exchange tests: documents built from pieces, read as the import
// reads them.
namespace XmlTesting {

inline QString fixture(const QString &name)
{
    return QStringLiteral(VAROLAN_FIXTURES_DIR "/xml/") + name;
}

inline QByteArray document(const QString &areas)
{
    return (QStringLiteral("<?xml version=\"1.0\"?>\n<Varolan><Areas>") + areas
            + QStringLiteral("</Areas></Varolan>\n"))
        .toUtf8();
}

// A "NormalArea" with the given zones (each "Type" then its inner elements).
inline QString normalArea(int id, const QStringList &zones, const QString &inner = QString())
{
    QString text
        = QStringLiteral("<Area Type=\"NormalArea\" Id=\"%1\">%2<Regions>").arg(id).arg(inner);
    for (const QString &zone : zones) {
        const QString type = zone.section(QLatin1Char(' '), 0, 0);
        text += QStringLiteral("<Region Type=\"%1\">%2</Region>")
                    .arg(type, zone.section(QLatin1Char(' '), 1));
    }
    return text + QStringLiteral("</Regions></Area>");
}

// The "Points" of `count` steps at `range` mm, the first and last step vertices (a zone
// reaches from its first to its last vertex).
inline QString points(int count, int range, const QString &vertices = QString())
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values.append(QString::number(range));
    return QStringLiteral("<Points>%1</Points><Vertices>%2</Vertices>")
        .arg(values.join(QLatin1Char(',')),
             vertices.isEmpty() ? QStringLiteral("0,%1").arg(count - 1) : vertices);
}

inline XmlAreaDetails read(const QByteArray &text, bool *parsed = nullptr)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    XmlAreaDetails details;
    const bool ok = XmlHandler_CreateXmlDetails::read(&buffer, &details)
        == XmlHandler_CreateXmlDetails::ReadResult::Read;
    if (parsed)
        *parsed = ok;
    return details;
}

inline XmlAreaDetails readFile(const QString &path, bool *parsed = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (parsed)
            *parsed = false;
        return {};
    }
    return read(file.readAll(), parsed);
}

// A firmware version of each model code that the shipped catalogue lists.
inline int versionOf(int model)
{
    return model == 0 ? 7 : 1;
}

inline QVector<QSharedPointer<AreaObject>> localAreas(const AreaTableModel &table)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < table.rowCount(); ++row)
        areas.append(table.localArea(row));
    return areas;
}

// The local areas of the table as the export of that model writes them.
inline QByteArray exportXml(const AreaTableModel &table, int model)
{
    QScopedPointer<AbstractXmlSaveManager> saver(XmlSaveManagerFactory::create(model));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    saver->writeDocument(&buffer, localAreas(table));
    return buffer.data();
}

struct ImportResult
{
    int errors = 0;
    int warnings = 0;
    int corrections = 0;
};

// Checks the text against the table and, when no check failed, imports it whatever the
// warnings (as when the user accepted them).
inline ImportResult importXml(AreaTableModel &table, const QByteArray &text)
{
    const XmlAreaDetails details = read(text);
    XmlCheckManager checks;
    checks.check(&table, details);
    ImportResult result { checks.errors(), checks.warnings(), 0 };
    if (result.errors == 0) {
        XmlImportManager importer;
        importer.import(&table, details);
        result.corrections = importer.unsupportedFlags();
    }
    return result;
}

} // namespace XmlTesting

#endif // XMLTESTING_H
