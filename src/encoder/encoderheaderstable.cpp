/*
 * Shows one speed band as a small table edited in place and relays its model's dataChanged as
 * speedChanged. The orientation picks the model; values, editable flags and warnings go to that
 * model, while limits go to the delegate that builds the spin boxes. The constructor fixes the
 * widget's size from its section sizes, so model and sections have to be set up first.
 */
#include "encoderheaderstable.h"

#include "encoderheaderstabledelegate.h"
#include "horizontalencoderheadersmodel.h"
#include "verticalencoderheadersmodel.h"

#include <QHeaderView>
#include <QSignalBlocker>

EncoderHeadersTable::EncoderHeadersTable(int orientation, int descending, QWidget *parent)
    : QTableView(parent), m_orientation(orientation)
{
    if (orientation == Qt::Horizontal)
        m_model = new HorizontalEncoderHeadersModel(descending, this);
    else
        m_model = new VerticalEncoderHeadersModel(descending, this);
    m_delegate = new EncoderHeadersTableDelegate(descending, this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &EncoderHeadersTable::speedChanged);

    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The separator's narrow section is below the style's usual minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Both calls can stand without a test of the orientation, as QHeaderView ignores a resize of a
    // section it does not have. They need the model in place, since the sections come from it.
    setRowHeight(1, 15);
    setColumnWidth(1, 15);
    if (orientation == Qt::Horizontal) {
        setColumnWidth(0, 75);
    } else {
        setColumnWidth(0, 60);
        setColumnWidth(2, 60);
    }
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has to follow the section sizes above: a row layout, for example, becomes 60 + 15 + 60 = 135
    // pixels wide.
    setFixedHeight(verticalHeader()->length());
    setFixedWidth(horizontalHeader()->length());
    // A change of the current cell opens an editor, so the current index is cleared after editing;
    // otherwise a click on the same cell would be no change.
    connect(m_delegate, &EncoderHeadersTableDelegate::editingFinished, this,
            [this] { setCurrentIndex(QModelIndex()); });
}

EncoderSpeedArgs EncoderHeadersTable::speedArgs() const
{
    if (!m_model)
        return EncoderSpeedArgs();
    const EncoderSpeedArgs args = m_model->speedArgs();
    // The third argument is 0, whatever the model's own args carry there.
    return EncoderSpeedArgs(args.fromSpeed(), args.toSpeed(), 0);
}

int EncoderHeadersTable::fromSpeed() const
{
    return m_model ? m_model->fromSpeed() : 0;
}

int EncoderHeadersTable::toSpeed() const
{
    return m_model ? m_model->toSpeed() : 0;
}

void EncoderHeadersTable::setFromSpeed(int speed, bool silent)
{
    if (!m_model)
        return;
    // Blocks the table and not the model, so the model's signals still reach the view; a null
    // pointer makes the blocker do nothing.
    const QSignalBlocker blocker(silent ? this : nullptr);
    m_model->setFromSpeed(speed);
}

void EncoderHeadersTable::setToSpeed(int speed, bool silent)
{
    if (!m_model)
        return;
    const QSignalBlocker blocker(silent ? this : nullptr);
    m_model->setToSpeed(speed);
}

void EncoderHeadersTable::setFromEditable(bool editable)
{
    if (m_model)
        m_model->setFromEditable(editable);
}

void EncoderHeadersTable::setToEditable(bool editable)
{
    if (m_model)
        m_model->setToEditable(editable);
}

void EncoderHeadersTable::setFromWarning(bool warning)
{
    if (m_model)
        m_model->setFromWarning(warning);
}

void EncoderHeadersTable::setToWarning(bool warning)
{
    if (m_model)
        m_model->setToWarning(warning);
}

void EncoderHeadersTable::setFromSpeedMin(int min)
{
    // The delegate reads its limits when it creates a spin box, so an editor already open keeps
    // its old range.
    if (m_delegate)
        m_delegate->setFromSpeedMin(min);
}

void EncoderHeadersTable::setFromSpeedMax(int max)
{
    if (m_delegate)
        m_delegate->setFromSpeedMax(max);
}

void EncoderHeadersTable::setToSpeedMin(int min)
{
    if (m_delegate)
        m_delegate->setToSpeedMin(min);
}

void EncoderHeadersTable::setToSpeedMax(int max)
{
    if (m_delegate)
        m_delegate->setToSpeedMax(max);
}

AbstractEncoderHeadersTableModel *EncoderHeadersTable::headersModel() const
{
    return m_model;
}

EncoderHeadersTableDelegate *EncoderHeadersTable::headersDelegate() const
{
    return m_delegate;
}
