// A drop of area rows on the area table: the input is the payload of the drag format. The
// first byte chooses the model (bits 0-1) and the drop row (bits 2-3; 3 drops at the end).
#include "areafuzzing.h"
#include "areas/areatablemodel.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QScopedPointer>

VAROLAN_FUZZ_TARGET(areatable_drop)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const int row = (setup >> 2) & 0x03;

    AreaTableModel table;
    AreaFuzzing::setUpTable(table, setup & 0x03, false);
    // The table's own drag, with its payload replaced by the input.
    QScopedPointer<QMimeData> mime(table.mimeData({ table.index(1, 0) }));
    mime->setData(QString::fromLatin1(AbstractAreaTableModel::MimeType),
                  FuzzApplication::bytes(data + 1, size - 1));
    if (table.dropMimeData(mime.data(), Qt::MoveAction, row == AreaFuzzing::TableRows ? -1 : row, 0,
                           QModelIndex())) {
        // As the view does after a move: the dragged row goes, then the sensor versions return.
        table.removeRows(1, 1);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return 0;
}
