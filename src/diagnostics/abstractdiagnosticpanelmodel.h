#ifndef ABSTRACTDIAGNOSTICPANELMODEL_H
#define ABSTRACTDIAGNOSTICPANELMODEL_H

#include "diagnostics/diagnosticitem.h"
#include "diagnostics/diagnosticparams.h"
#include "diagnostics/diagnostictableargs.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

class AbstractDiagnosticTableModel;
class DisplayRatePacer;
class DiagnosticLampTableDelegate;
class QTabWidget;
class QWidget;
namespace SafetyData {
class SafetySensorSettings;
class SafetyOperatingStatus;
}

// The frame of the per-firmware diagnostic panels: it owns the tab pages, their views,
// table models and lamp delegates and the rows of every tab, and it runs the item table a
// concrete panel describes: which item sits in which row of which tab, how each item is
// decoded from a scan's operating status and how its value reaches the rows. Every status
// goes into the rows; the tables are given them at most once a display frame.
class AbstractDiagnosticPanelModel : public QObject
{
    Q_OBJECT
public:
    AbstractDiagnosticPanelModel(QTabWidget *tabWidget, QObject *parent = nullptr);
    ~AbstractDiagnosticPanelModel() override;

    QTabWidget *tabWidget() const { return m_tabWidget; }
    SafetyData::SafetySensorSettings *settings() const;
    // The caller's settings, not owned; the next rebuild follows them.
    void setSettings(SafetyData::SafetySensorSettings *settings);
    int historyLength() const { return m_historyLength; }

    int pageCount() const { return m_pages.size(); }
    QWidget *page(int tab) const { return m_pages.value(tab); }
    QWidget *view(int tab) const { return m_views.value(tab); }
    AbstractDiagnosticTableModel *model(int tab) const { return m_models.value(tab); }
    DiagnosticLampTableDelegate *delegate(int tab) const { return m_delegates.value(tab); }
    QVector<DiagnosticTableArgs> rows(int tab) const { return m_rows.value(tab); }
    const QVector<DiagnosticParams> &items() const { return m_items; }
    DisplayRatePacer *pacer() const { return m_pacer; }

public Q_SLOTS:
    // Empties every table and every lamp history; names and values stay, and the tables
    // fill again with the next status.
    virtual void clearValues();
    virtual void refreshRowLabels() = 0;
    virtual void updateStatus(const SafetyData::SafetyOperatingStatus &status) = 0;
    virtual void applyLanguage(const QString &language);
    virtual QString tabName(int index) const = 0;
    virtual void rebuild() = 0;

protected:
    // A page with a lamp or value table of rowCount rows as tab index.
    void addTab(int index, bool valueTable, int rowCount);
    // A page showing a view of the panel's own under tab index: no table model, no rows.
    void addViewTab(int index, QWidget *page, QWidget *view);
    // Forgets (and deletes) the tabs from index on, left over from a build with more tabs.
    void dropTabsFrom(int index);
    void setLampValue(int tab, int row, bool on);
    void setValueText(int tab, int row, const QString &text);
    void retranslateTabs();

    // The item table: entries of the table, translated in context, over tabCount tabs;
    // typeWords are the context's "Input" and "Output".
    void setItemTable(const DiagnosticItem *table, int count, const char *context,
                      const char *const typeWords[2], int tabCount);
    bool encoderInputEnabled() const;
    // Gives every listed item the next row of each tab; -1 elsewhere.
    void assignRowIndexes();
    int itemRowCount(int tab) const { return m_rowCounters.value(tab); }
    // Names the items anew and the rows after them.
    void labelItemRows();
    // Decodes the status into the items, then into the rows and the table models.
    void showItemStatus(const SafetyData::SafetyOperatingStatus &status);

private:
    void storeTab(int index, QWidget *page, QWidget *view, AbstractDiagnosticTableModel *model,
                  DiagnosticLampTableDelegate *delegate, const QVector<DiagnosticTableArgs> &rows);
    void deleteTab(int index);
    // Hands every tab's rows to its table model.
    void showRows();

    QTabWidget *m_tabWidget;
    QMap<int, QPointer<QWidget>> m_pages;
    QMap<int, QPointer<QWidget>> m_views;
    QMap<int, AbstractDiagnosticTableModel *> m_models;
    QMap<int, DiagnosticLampTableDelegate *> m_delegates;
    QMap<int, QVector<DiagnosticTableArgs>> m_rows;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    DisplayRatePacer *m_pacer;
    int m_historyLength = 100;

    const DiagnosticItem *m_itemTable = nullptr;
    const char *m_context = nullptr;
    int m_itemTabCount = 0;
    QVector<DiagnosticParams> m_items;
    // The value of each item in the last status, and whether it changed with it.
    QVector<qint64> m_itemValues;
    QVector<bool> m_itemChanged;
    bool m_itemValuesKnown = false;
    QMap<int, QString> m_dataTypeNames;
    QVector<int> m_rowCounters;
};

#endif // ABSTRACTDIAGNOSTICPANELMODEL_H
