/*
 * Shows the vertices of one region and ties together the model that presents them and the delegate
 * that edits them. setRegion passes the region to the model and its range limits to the delegate;
 * the coordinate type goes to both, while rotation, flip and minimum range go to the model alone.
 * The model answers many changes with a reset, so the table saves the current row before a reset
 * and selects it again afterwards. Clipboard text is written here but parsed by the model.
 */
#include "controlstable.h"

#include "areas/regionobject.h"
#include "spinboxdelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

ControlsTable::ControlsTable(QWidget *parent)
    : QTableView(parent),
      m_delegate(new SpinBoxDelegate(this)),
      m_model(new ControlsTableModel(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(m_delegate);
    setModel(m_model);
    // The selected row keeps its colour while another widget has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    setPalette(colours);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The label column fits a sample of the rows: measuring the text of every one of a full
    // zone's thousand rows after each change was most of a vertex drag's release (a table not
    // on screen, in the other tab, measured them all).
    horizontalHeader()->setResizeContentsPrecision(20);

    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_savedRow = currentIndex().row(); });
    // Connected after setModel, so this runs once the view has handled the reset itself and lost
    // its current index; earlier, the restored row would be dropped again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        for (int section = 1; section < horizontalHeader()->count(); ++section)
            horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
        // A saved row of -1, or one past the new end, gives an invalid index and leaves no row
        // current. A restored row reaches currentChanged and so emits cellActivated with column 0.
        setCurrentIndex(m_model->index(m_savedRow, 0));
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { emit rowsInserted(first, last); });
}

void ControlsTable::setRegion(RegionObject *region)
{
    if (region != m_region) {
        if (m_region)
            disconnect(m_region, nullptr, this, nullptr);
        m_region = region;
        if (m_region) {
            connect(m_region, &AbstractRegionObject::minRangeChanged, m_delegate.data(),
                    &SpinBoxDelegate::setMinRange);
            connect(m_region, &AbstractRegionObject::maxRangeChanged, m_delegate.data(),
                    &SpinBoxDelegate::setMaxRange);
            connect(m_region, &QObject::destroyed, this, &ControlsTable::regionWasDestroyed,
                    Qt::UniqueConnection);
        }
        m_model->setRegion(region);
    }
    if (m_delegate && m_region) {
        // Set directly on each call, as the signals connected above report only later changes.
        m_delegate->setMinRange(m_region->minRange());
        m_delegate->setMaxRange(m_region->maxRange());
    }
}

void ControlsTable::regionWasDestroyed()
{
    // Only the pointer is dropped here; the model hears of the destruction itself and empties its
    // rows.
    m_region = nullptr;
}

void ControlsTable::setCoordinateType(ControlsTableModel::CoordinateType type)
{
    m_model->setCoordinateType(type);
    m_delegate->setCoordinateType(type);
}

void ControlsTable::setRotation(double value)
{
    m_model->setRotation(value);
}

void ControlsTable::setFlipped(bool state)
{
    m_model->setFlipped(state);
}

void ControlsTable::setMinSensorRange(double value)
{
    m_model->setMinSensorRange(value);
}

// The edit values are unrounded, so copied text keeps fractions that the cells do not show. The
// add row becomes a line of two zeros, which replaceRowsWithText skips when reading; without a
// region the text is a lone line break.
QString ControlsTable::tableText() const
{
    QStringList lines;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        lines.append(
            m_model->index(row, ControlsTableModel::FirstColumn).data(Qt::EditRole).toString()
            + QLatin1Char('\t')
            + m_model->index(row, ControlsTableModel::SecondColumn).data(Qt::EditRole).toString());
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ControlsTable::copyRowsToClipboard()
{
    QApplication::clipboard()->setText(tableText());
}

bool ControlsTable::pasteRowsFromClipboard()
{
    return replaceRowsWithText(QApplication::clipboard()->text());
}

// False means that some field was not a number; the vertices have been replaced all the same.
bool ControlsTable::replaceRowsWithText(const QString &text)
{
    return m_model->replaceWithText(text);
}

void ControlsTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Without a current cell both numbers are -1.
    emit cellActivated(current.row(), current.column());
}

void ControlsTable::keyPressEvent(QKeyEvent *event)
{
    // The base class handles the key first, so a listener sees the table after its effect.
    QTableView::keyPressEvent(event);
    emit keyPressed(Qt::Key(event->key()));
}
