/*
 * Breaks a row of layout items into lines that fit the width given. The height query and the real
 * placement both run through arrange(), so the height reported for a width is the one the items
 * then take. The layout owns the items in its list, and those that report themselves empty, such
 * as hidden widgets, take neither room nor spacing.
 */
#include "flowlayout.h"

#include <QVector>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
}

FlowLayout::~FlowLayout()
{
    // The items are the layout's own to delete; takeAt() returns null once the list is empty,
    // which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item: every item then has a line of its own.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// All items on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + qMax(0, shown - 1) * spacing() + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    QVector<QPair<QLayoutItem *, int>> line;
    // Where the next item of the line would start.
    int x = area.x();
    int y = area.y();
    // Lays out the items of a line that ends at lineEnd; the last one takes the rest of the
    // line when it can grow.
    const auto endLine = [&](int lineEnd) {
        if (line.isEmpty())
            return;
        QPair<QLayoutItem *, int> &last = line.last();
        // With the line ending at 80 in an area from 0 to 100, the last item gets 20 more; a line
        // already too wide adds nothing.
        if (last.first->expandingDirections() & Qt::Horizontal)
            last.second += qMax(0, area.right() + 1 - lineEnd);
        int lineHeight = 0;
        int left = area.x();
        for (const auto &placed : qAsConst(line)) {
            QLayoutItem *item = placed.first;
            // Measured after the last item has grown, since the height may depend on the final
            // width.
            const int height = item->hasHeightForWidth() ? item->heightForWidth(placed.second)
                                                         : item->sizeHint().height();
            if (place)
                item->setGeometry(QRect(left, y, placed.second, height));
            left += placed.second + spacing();
            lineHeight = qMax(lineHeight, height);
        }
        y += lineHeight + spacing();
        line.clear();
    };
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the line takes what there is, down to its minimum.
        const int width
            = qMax(qMin(item->sizeHint().width(), area.width()), item->minimumSize().width());
        // QRect::right() is the last pixel inside, hence the + 1: in a width of 100 with spacing
        // 6, items of 50 and 44 share a line, 50 and 45 do not. The first item of a line stays,
        // however wide.
        if (!line.isEmpty() && x + width > area.right() + 1) {
            endLine(x - spacing());
            x = area.x();
        }
        line.append({ item, width });
        x += width + spacing();
    }
    endLine(x - spacing());
    // y stands one spacing past the last line: two lines of 20 with spacing 6 leave it 52 down,
    // and 46 is used.
    const int used = y - area.y() - (y > area.y() ? spacing() : 0);
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}
