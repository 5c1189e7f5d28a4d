/*
 * Times XML export and import of areas in memory, with no disk access. setUpTable() builds the
 * tables, exported() turns one into XML text, and importAreas() feeds such text to a table of the
 * same shape whose zones are not drawn. An import pass is the whole path: parsing into details,
 * checking these against the table, then importing them.
 */
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "files/abstractxmlsavemanager.h"
#include "files/xmlsavemanagerfactory.h"
#include "files/xmlcheckmanager.h"
#include "files/xmlhandler_createxmldetails.h"
#include "files/xmlimportmanager.h"
#include "testregistry.h"

#include <QBuffer>
#include <QScopedPointer>
#include <QtTest>

// XML area export and import at the largest size a sensor takes: 176 RTVQ areas, each with one
// protection zone over all 1081 steps.
class BenchXmlExchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void exportAreas();
    void importAreas();

private:
    static constexpr int Areas = 176;
    static void setUpTable(AreaTableModel &table, bool drawn);
    static QByteArray exported(const AreaTableModel &table);
    static QVector<QSharedPointer<AreaObject>> localAreas(const AreaTableModel &table);
};

void BenchXmlExchange::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// Makes row 0 disabled and rows 1 to 176 enabled, 177 in all. With `drawn` false the zones are
// left as they are, which gives the import a target that differs from its source.
void BenchXmlExchange::setUpTable(AreaTableModel &table, bool drawn)
{
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RTVQ, 1);
    table.setVersionType(1, SensorTypeInformation::RTVQ);
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(1);
    table.setItemCount(Areas + 1);
    table.endUpdate();
    table.updateAreaTypes(false);
    table.setEnabled(0, false);
    for (int row = 1; row <= Areas; ++row) {
        table.setEnabled(row, true);
        if (drawn) {
            auto *zone = qobject_cast<RegionObject *>(table.localArea(row)->regionAt(0));
            // Each row has a radius of its own, from 1010 in row 1 to 2760 in row 176, so an area
            // that lands in the wrong row can be told from the right one. All stay below the
            // protection range of 5300.
            zone->addCircle(QPointF(), 1000 + 10 * row);
        }
    }
}

// Takes row 0 along as well, so an area's index in the vector is its row number.
QVector<QSharedPointer<AreaObject>> BenchXmlExchange::localAreas(const AreaTableModel &table)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < table.rowCount(); ++row)
        areas.append(table.localArea(row));
    return areas;
}

QByteArray BenchXmlExchange::exported(const AreaTableModel &table)
{
    QScopedPointer<AbstractXmlSaveManager> saver(
        XmlSaveManagerFactory::create(SensorTypeInformation::RTVQ));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    saver->writeDocument(&buffer, localAreas(table));
    return buffer.data();
}

void BenchXmlExchange::exportAreas()
{
    AreaTableModel table;
    setUpTable(table, true);
    QByteArray text;
    QBENCHMARK
    {
        text = exported(table);
    }
    // The saver is given 177 areas, but the disabled row 0 must add no points.
    QCOMPARE(text.count("<Points>"), Areas);
}

void BenchXmlExchange::importAreas()
{
    AreaTableModel source;
    setUpTable(source, true);
    const QByteArray text = exported(source);
    AreaTableModel table;
    setUpTable(table, false);
    // Starts at a value the check below refuses, so that 0 can only come from the checker.
    int errors = -1;
    QBENCHMARK
    {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        XmlAreaDetails details;
        XmlHandler_CreateXmlDetails::read(&buffer, &details);
        XmlCheckManager checks;
        checks.check(&table, details);
        errors = checks.errors();
        XmlImportManager importer;
        importer.import(&table, details);
    }
    QCOMPARE(errors, 0);
    // The first pass fills the table and later ones import over it; the last area must still equal
    // its source.
    QCOMPARE(table.localContent(Areas), source.localContent(Areas));
}

VAROLAN_TEST(BenchXmlExchange)
#include "bench_xmlexchange.moc"
