/*
 * Presents the detection log in a table and turns the row the user moves to into a prepared entry
 * for other widgets. A change of the current row runs through showEntry(), which highlights the
 * row in the model, adapts a copy of its entry and emits it. The setters only pass values on to
 * the model in use. A model swap copies nothing from the old one, so callers have to hand logs and
 * options over again after updateDetectionLogModel().
 */
#include "detectionlogview.h"

#include "detectionlogmodel_rtv.h"
#include "detectionlogmodel_vn.h"

#include <QHeaderView>
#include <QScrollBar>

DetectionLogView::DetectionLogView(QWidget *parent)
    : QTableView(parent), m_model(new DetectionLogModel_VN(this))
{
    // Registration lets the entry type travel through queued signal connections.
    qRegisterMetaType<DetectionLogData>();
    setModel(m_model);
    followModel();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void DetectionLogView::updateDetectionLogModel(int modelCode)
{
    // The old model stays alive until the view has let go of it in setModel(); deleting it also
    // ends the connections made for it in followModel().
    AbstractDetectionLogModel *previous = m_model;
    if (modelCode == 1 || modelCode == 3)
        m_model = new DetectionLogModel_RTV(this);
    else
        m_model = new DetectionLogModel_VN(this);
    setModel(m_model);
    followModel();
    delete previous;
}

void DetectionLogView::followModel()
{
    // New entries bring new texts, and with them new column widths.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &QWidget::updateGeometry);
    updateGeometry();
}

int DetectionLogView::columnsWidth() const
{
    // Room for the vertical scroll bar is counted even while it is hidden, so its appearance does
    // not narrow the columns.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->sizeHint().width();
    // What the header's fitting gives each column, whatever the view's width now.
    for (int column = 0; column < m_model->columnCount(); ++column)
        width += qMax(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
    return width;
}

QSize DetectionLogView::minimumSizeHint() const
{
    QSize size = QTableView::minimumSizeHint();
    size.setWidth(qMax(size.width(), columnsWidth()));
    return size;
}

QSize DetectionLogView::sizeHint() const
{
    QSize size = QTableView::sizeHint();
    size.setWidth(qMax(size.width(), columnsWidth()));
    return size;
}

void DetectionLogView::setSlaveIOVisible(bool visible)
{
    m_model->setSlaveIOVisible(visible);
}

void DetectionLogView::setProtectionCount(int count)
{
    m_model->setProtectionCount(count);
}

void DetectionLogView::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    m_model->setDetectionDataLogs(logs);
}

void DetectionLogView::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    m_model->setMasterSlaveSettings(masterSlave);
}

void DetectionLogView::setDualProtectEnabled(bool value)
{
    m_model->setDualProtectEnabled(value);
}

void DetectionLogView::setReferenceMonitorEnabled(bool value)
{
    m_model->setReferenceMonitorEnabled(value);
}

void DetectionLogView::clear()
{
    m_model->clear();
}

void DetectionLogView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // With no current item the row is -1, and it is passed on to the model unchanged.
    showEntry(current.row());
}

void DetectionLogView::showEntry(int row)
{
    m_model->setHighlightedRow(row);
    DetectionLogData entry = m_model->detectionLogAt(row);
    // Both flags come from the model's present options and replace whatever the logged entry
    // carried.
    entry.dualProtectEnabled = m_model->dualProtectEnabled();
    entry.referenceMonitorEnabled = m_model->referenceMonitorEnabled();
    const int limit = m_model->limit();
    for (int i = 0; i < 5; ++i) {
        // With a limit of 5000, a distance of 5001 goes out as 0, while 5000 stays unless its
        // output state is true. Only the local copy changes, so the table keeps showing the logged
        // values.
        if (entry.detail.minimumDistances.value(i) > limit || entry.detail.outputStates.value(i))
            entry.detail.minimumDistances.insert(i, 0);
    }
    emit currentLogChanged(entry);
}

void DetectionLogView::fitLastColumn()
{
    const int columns = m_model->columnCount();
    if (columns < 5)
        return;
    int others = 0;
    for (int c = 0; c < columns - 1; ++c)
        others += columnWidth(c);
    // In a view 800 wide with 600 taken by the others, a last column of 300 does not fit and
    // becomes 800 - 600 - 2 = 198. With 700 taken, 98 would remain, so it gets 150 and the table
    // scrolls.
    if (others + columnWidth(columns - 1) <= width())
        return;
    setColumnWidth(columns - 1, qMax(150, width() - others - 2));
}
