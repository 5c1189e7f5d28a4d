#ifndef TABWIDGETV2_H
#define TABWIDGETV2_H

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTabWidget>

// A tab widget whose tabs can be hidden and shown again in their place. It keeps its own list of
// tabs; indexes given to it count every tab of that list, hidden ones included.
class TabWidgetV2 : public QTabWidget
{
    Q_OBJECT

public:
    struct TabEntry
    {
        bool visible = true;
        QPointer<QWidget> page; // not owned
        QString label;
        QIcon icon;
    };

    explicit TabWidgetV2(QWidget *parent = nullptr);

    // The index is clamped into the list.
    void insertTab(int index, QWidget *widget, const QIcon &icon, const QString &label);
    void addTab(QWidget *widget, const QString &label);
    // An index outside the list is ignored.
    virtual void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;
    // Renames an entry, shown or hidden, so that a rebuild keeps the new text.
    void setEntryLabel(int index, const QString &label);
    int entryCount() const { return m_entries.size(); }

public slots:
    void updateTabs();

private:
    QList<TabEntry> m_entries;
};

#endif // TABWIDGETV2_H
