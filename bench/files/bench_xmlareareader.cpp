#include "files/xmlhandler_createxmldetails.h"
#include "testregistry.h"

#include <QBuffer>
#include <QtTest>

// Reading an XML area file whose zone indexes the reader must not number up to: a zone index
// of two thousand million among ordinary ones is left out without a zone being laid out for
// every number below it.
class BenchXmlAreaReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hugeZoneIndex();
};

void BenchXmlAreaReader::hugeZoneIndex()
{
    const QByteArray text = QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<Varolan><Areas><Area Type=\"NormalArea\" Id=\"1\"><Regions>"
        "<Region Type=\"Protection2000000000\"><Points>1</Points></Region>"
        "<Region Type=\"Protection177\"><Points>1</Points></Region>"
        "<Region Type=\"Warning2\"><Points>1</Points></Region>"
        "</Regions></Area></Areas></Varolan>\n");
    int warnings = -1;
    QBENCHMARK
    {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        XmlAreaDetails details;
        XmlHandler_CreateXmlDetails::read(&buffer, &details);
        warnings = details.area(XmlAreaDetail::NormalType, 1).zoneCount(XmlZoneDetail::WarningKind);
    }
    QCOMPARE(warnings, 2);
}

VAROLAN_TEST(BenchXmlAreaReader)
#include "bench_xmlareareader.moc"
