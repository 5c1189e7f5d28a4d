/*
 * Fills a combo box with one checkable row per area under a disabled title row, and reads the
 * ticks back as area numbers. The model holds the ticks: a change of its data comes back through
 * itemDataChanged, which first applies the limit on ticks and then tells listeners. A refill puts
 * the title back at row 0, so area rows start at 1, and the closed box returns to the title when
 * another row becomes current.
 */
#include "kcheckcombobox.h"

#include "checkboxdelegate.h"

#include <QStandardItemModel>

namespace {
const int AreaRole = Qt::UserRole;
} // namespace

KCheckComboBox::KCheckComboBox(QWidget *parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setItemDelegate(new CheckBoxDelegate(this));
    setModel(m_model);
    m_model->clear();
    appendTitleItem();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KCheckComboBox::currentItemChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &KCheckComboBox::itemDataChanged);
}

void KCheckComboBox::appendTitleItem()
{
    auto *title = new QStandardItem(tr("--Select area--"));
    title->setTextAlignment(Qt::AlignLeft);
    title->setFlags(title->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    // The number -1 marks the title as no area; checkedDestinations and MaxAssignCheck act only on
    // numbers from 0 up.
    title->setData(-1, AreaRole);
    m_model->appendRow(title);
}

void KCheckComboBox::setAreaNumbers(const QVector<int> &areas)
{
    m_model->clear();
    appendTitleItem();
    for (int area : areas) {
        // Stored numbers count from 0 and labels from 1: area 0 reads "Area 1".
        auto *item = new QStandardItem(tr("Area %1").arg(area + 1));
        // Not selectable, so that a tick does not close the list.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setData(area, AreaRole);
        m_model->appendRow(item);
    }
}

void KCheckComboBox::setDestinationArgs(const QVector<int> &args)
{
    for (int row = 1; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (args.contains(item->data(AreaRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
}

void KCheckComboBox::setMaxSequenceCheck(bool active, int max)
{
    m_checkActive = active;
    m_maxSequenceCount = qMax(1, max);
}

QList<int> KCheckComboBox::checkedAreas() const
{
    QList<int> areas;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (item->checkState() == Qt::Checked)
            areas << item->data(AreaRole).toInt();
    }
    return areas;
}

QList<int> KCheckComboBox::checkedDestinations(int excluded) const
{
    QList<int> areas;
    for (int area : checkedAreas()) {
        if (area >= 0 && area != excluded)
            areas << area;
    }
    return areas;
}

void KCheckComboBox::MaxAssignCheck()
{
    if (!m_checkActive)
        return;
    const QList<int> checked = checkedAreas();
    const int candidates = m_model->rowCount() - 1;
    // With a limit of 2 among 4 areas, the second tick disables the two unticked rows, and taking
    // one tick away enables them again. That needs a pass at one below the limit; further below,
    // the rows are already enabled.
    if (m_maxSequenceCount >= candidates || checked.size() < m_maxSequenceCount - 1)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        const int area = item->data(AreaRole).toInt();
        // A changed flag emits dataChanged and enters this method again; a pass that changes no
        // flag emits nothing, which ends the recursion.
        if (area >= 0)
            item->setEnabled(checked.size() < m_maxSequenceCount || checked.contains(area));
    }
}

void KCheckComboBox::currentItemChanged(int)
{
    setCurrentText(tr("--Select area--"));
}

void KCheckComboBox::itemDataChanged()
{
    MaxAssignCheck();
    emit currentCheckStatesChanged();
}
