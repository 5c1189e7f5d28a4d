/*
 * Shows one row for each wire of the cable, with a colour picture and a signal text. The
 * constructor creates the header items, labels them and then fills the rows, which start with the
 * signals from the cable's own wire table. Afterwards texts and setTexts read and replace the
 * signals by row index, so a list passed in has to be in wire order. The pictures are not touched
 * again.
 */
#include "functionpintable.h"

#include "functionpintexts.h"
#include "platform/resourceicon.h"
#include "wiring/hardwiredcable.h"
#include "wiring/pinassign_vn.h"
#include "wiring/wirecolormap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>

namespace {
// Row 0 is pin 3, so row 17 is pin 20.
constexpr int PinTableFirstPin = 3;
constexpr int PinTableSignalColumn = 1;
} // namespace

FunctionPinTable::FunctionPinTable(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("pinAssignTable"));
    setMinimumWidth(270);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFrameShadow(QFrame::Plain);
    setColumnCount(2);
    setRowCount(HardwiredCable::WireCount);
    // retranslate writes to these items without a null check, so they have to exist before it
    // runs.
    setHorizontalHeaderItem(0, new QTableWidgetItem);
    setHorizontalHeaderItem(PinTableSignalColumn, new QTableWidgetItem);
    // The vertical header is hidden below, but its items still carry the pin number of each row.
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + PinTableFirstPin)));
    horizontalHeader()->setDefaultSectionSize(100);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    retranslate();
    buildRows();
}

FunctionPinTable::~FunctionPinTable() = default;

// Each wire's colour picture, and its signal as the cable carries it before any edit.
void FunctionPinTable::buildRows()
{
    // The width of the red wire's picture sets the column for all rows, in place of the default
    // section size.
    setColumnWidth(0, resourcePixmap(wireColorPath(QStringLiteral("red"))).width());
    for (int row = 0; row < HardwiredCable::WireCount; ++row) {
        const HardwiredCable::Wire &wire = HardwiredCable::Wires[row];
        // A wire without a signal key is an inverted input, named by its pair. The second
        // constructor argument is the item's type value, so type() returns the row.
        auto *item = new QTableWidgetItem(
            wire.signalKey ? HardwiredCable::signalText(QLatin1String(wire.signalKey))
                           : FunctionPinTexts::invertedText(wire.invertedPair),
            row);
        // Enabled alone leaves the item neither selectable nor editable.
        item->setFlags(Qt::ItemIsEnabled);
        setCellWidget(row, 0,
                      PinAssign_VN::createColorLabel(wireColorPath(QLatin1String(wire.colour))));
        setItem(row, PinTableSignalColumn, item);
    }
}

QStringList FunctionPinTable::texts() const
{
    QStringList texts;
    // Relies on buildRows having put an item in each row.
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        texts << item(row, PinTableSignalColumn)->text();
    return texts;
}

void FunctionPinTable::setTexts(const QStringList &texts)
{
    // A short list leaves the remaining rows as they are, and surplus entries are ignored: five
    // texts change rows 0 to 4.
    const int rows = qMin(texts.size(), int(HardwiredCable::WireCount));
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem *signalItem = item(row, PinTableSignalColumn);
        signalItem->setText(texts.at(row));
        signalItem->setFlags(Qt::ItemIsEnabled);
    }
}

void FunctionPinTable::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FunctionPinTable::retranslate()
{
    // Uses the FunctionSelector context, since tr() would look under this class's name.
    horizontalHeaderItem(0)->setText(QCoreApplication::translate("FunctionSelector", "Color"));
    horizontalHeaderItem(PinTableSignalColumn)
        ->setText(QCoreApplication::translate("FunctionSelector", "Pin assignment"));
}
