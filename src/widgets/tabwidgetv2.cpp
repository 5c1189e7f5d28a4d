/*
 * Keeps a list of all tabs and rebuilds the visible QTabWidget tabs from it whenever an entry is
 * added, shown or hidden. Callers' indexes refer to that list, not to the positions on screen.
 */
#include "tabwidgetv2.h"

TabWidgetV2::TabWidgetV2(QWidget *parent) : QTabWidget(parent)
{ }

void TabWidgetV2::insertTab(int index, QWidget *widget, const QIcon &icon, const QString &label)
{
    TabEntry entry;
    entry.page = widget;
    entry.label = label;
    entry.icon = icon;
    // With three entries, -1 becomes 0 and 9 becomes 3, which appends.
    m_entries.insert(qBound(0, index, m_entries.size()), entry);
    updateTabs();
}

void TabWidgetV2::addTab(QWidget *widget, const QString &label)
{
    insertTab(m_entries.size(), widget, QIcon(), label);
}

void TabWidgetV2::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries[index].visible = visible;
    updateTabs();
}

bool TabWidgetV2::isTabVisible(int index) const
{
    return index >= 0 && index < m_entries.size() && m_entries.at(index).visible;
}

void TabWidgetV2::setEntryLabel(int index, const QString &label)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries[index].label = label;
    // The position on screen differs from the list index when an earlier entry is hidden: with
    // entry 1 hidden, entry 2 is tab 1.
    const int shown = indexOf(m_entries.at(index).page);
    if (m_entries.at(index).visible && shown >= 0)
        setTabText(shown, label);
}

void TabWidgetV2::updateTabs()
{
    // clear() removes the pages from the widget without deleting them, so they can be added again.
    clear();
    for (const TabEntry &entry : qAsConst(m_entries)) {
        // An entry whose page has been deleted stays in the list, keeping the other indexes
        // steady, but gets no tab.
        if (entry.visible && entry.page)
            QTabWidget::addTab(entry.page, entry.icon, entry.label);
    }
    // Every rebuild returns to the first shown tab, whichever was open before.
    if (count() > 0)
        setCurrentIndex(0);
}
