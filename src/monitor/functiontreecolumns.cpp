#include "monitor/functiontreecolumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

FunctionTreeColumns::FunctionTreeColumns(QTreeView *view) : QObject(view), m_view(view)
{
    QHeaderView *header = view->header();
    // Both sections sized here: the view's own stretch of the last one measures another width
    // than the rows get, and leaves a scroll bar.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    m_fitDue.setSingleShot(true);
    m_fitDue.setInterval(0);
    connect(&m_fitDue, &QTimer::timeout, this, &FunctionTreeColumns::fit);
    view->viewport()->installEventFilter(this);
    connect(view, &QTreeView::expanded, &m_fitDue, qOverload<>(&QTimer::start));
    connect(view, &QTreeView::collapsed, &m_fitDue, qOverload<>(&QTimer::start));
}

void FunctionTreeColumns::fit()
{
    if (!m_view || !m_view->model() || m_view->model()->columnCount() < 2)
        return;
    // The tree's own measure (the names with their indentation), public through its base.
    const QAbstractItemView *view = m_view;
    const int available = m_view->viewport()->width();
    const int names = view->sizeHintForColumn(0);
    const int values = view->sizeHintForColumn(1);
    int width = names;
    if (names + values > available)
        width = qMax(available - values, available / 2);
    QHeaderView *header = m_view->header();
    width = qMax(width, header->minimumSectionSize());
    header->resizeSection(0, width);
    header->resizeSection(1, qMax(available - width, header->minimumSectionSize()));
}

bool FunctionTreeColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_view && watched == m_view->viewport())
        m_fitDue.start();
    return QObject::eventFilter(watched, event);
}
