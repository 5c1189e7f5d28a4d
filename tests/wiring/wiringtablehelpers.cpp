/*
 * Builds inputs and readable outputs for tests on wiring tables. One helper supplies a settings
 * object in a known state, and the others turn a QTableWidget into plain strings that can be
 * compared line by line. The dump walks the header and then the rows, reading a cell's widget
 * where there is one and its item text otherwise.
 */
#include "wiringtablehelpers.h"

#include <QImage>
#include <QLabel>
#include <QTableWidget>

std::unique_ptr<SafetyData::SafetySensorSettings> plainConfiguration()
{
    auto settings = std::make_unique<SafetyData::SafetySensorSettings>(nullptr, FirmwareProfile());
    settings->sensingSetting()->setActiveAreas(1);
    settings->sensingSetting()->setAuxOutput1(0);
    settings->sensingSetting()->setAuxOutput2(0);
    return settings;
}

QString cellText(const QTableWidget &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

namespace {
QString swatchText(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return QStringLiteral("<widget>");
    // A label without a pixmap yields a null image here, so the check below must come before
    // pixelColor reads any coordinate.
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
    if (image.isNull())
        return QStringLiteral("<no picture>");
    // Two pixels of the left column stand for the whole picture: red above blue reads
    // "#ff0000/#0000ff", plain red just "#ff0000".
    const QString top = image.pixelColor(0, 0).name();
    const QString bottom = image.pixelColor(0, image.height() - 1).name();
    return top == bottom ? top : top + QLatin1Char('/') + bottom;
}
} // namespace

QStringList dumpTable(const QTableWidget &table)
{
    QStringList lines;
    QStringList header { QStringLiteral("header") };
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem *item = table.horizontalHeaderItem(column);
        header << (item ? item->text() : QString());
    }
    lines << header.join(QLatin1Char('|'));
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells { QString::number(row) };
        for (int column = 0; column < table.columnCount(); ++column) {
            // A cell widget wins over an item in the same cell.
            if (const QWidget *widget = table.cellWidget(row, column))
                cells << swatchText(widget);
            else
                cells << cellText(table, row, column);
        }
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}
