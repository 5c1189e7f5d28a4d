/*
 * Builds the tabs of a diagnostic panel and carries each operating status into their rows.
 * setItemTable takes the item descriptions and assignRowIndexes turns them into row numbers, which
 * size the tabs a subclass adds and tell labelItemRows and showItemStatus where to write. Both
 * write into m_rows, not into the tables; showRows copies the rows to the table models when the
 * pacer says a redraw is due. The maps of pages, views, models, delegates and rows share the tab
 * index as key, and storeTab and deleteTab keep them in step.
 */
#include "diagnostics/abstractdiagnosticpanelmodel.h"

#include "diagnostics/diagnosticitemvalues.h"
#include "diagnostics/diagnosticlamptabledelegate.h"
#include "diagnostics/diagnosticlamptablemodel.h"
#include "diagnostics/diagnosticvaluetablemodel.h"
#include "diagnostics/displayratepacer.h"
#include "settings/encoderinputsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

AbstractDiagnosticPanelModel::AbstractDiagnosticPanelModel(QTabWidget *tabWidget, QObject *parent)
    : QObject(parent),
      m_tabWidget(tabWidget),
      m_settings(new SafetyData::SafetySensorSettings(this, SensorTypeInformation::UnknownModel)),
      m_pacer(new DisplayRatePacer(this))
{
    connect(m_pacer, &DisplayRatePacer::due, this, &AbstractDiagnosticPanelModel::showRows);
    m_dataTypeNames = { { DiagnosticParams::BoolType, QStringLiteral("bool") },
                        { DiagnosticParams::StringType, QStringLiteral("string") } };
}

AbstractDiagnosticPanelModel::~AbstractDiagnosticPanelModel()
{
    // A copy of the keys, since deleteTab takes entries out of the map being walked. If the tab
    // widget went first, the guarded page and view pointers are null and only the models and
    // delegates are left to delete.
    const QList<int> tabs = m_pages.keys();
    for (int tab : tabs)
        deleteTab(tab);
}

SafetyData::SafetySensorSettings *AbstractDiagnosticPanelModel::settings() const
{
    return m_settings;
}

void AbstractDiagnosticPanelModel::setSettings(SafetyData::SafetySensorSettings *settings)
{
    // The settings made in the constructor stay a child of the panel and live as long as it does.
    // Row numbers and names are not touched here, though both depend on the encoder setting.
    m_settings = settings;
}

void AbstractDiagnosticPanelModel::clearValues()
{
    // The tables stay empty until the next status.
    m_pacer->cancel();
    for (auto it = m_models.begin(); it != m_models.end(); ++it) {
        // Tabs from addViewTab have a null model and no rows.
        if (!it.value())
            continue;
        it.value()->setDiagnosticTableArgs({});
        // Only the history is dropped from the stored rows. Their value texts must stay, because
        // showItemStatus rewrites a value row only when its value changes; an unchanged one comes
        // back from here.
        for (DiagnosticTableArgs &row : m_rows[it.key()])
            row.setHistory({});
    }
}

void AbstractDiagnosticPanelModel::applyLanguage(const QString &language)
{
    Q_UNUSED(language)
}

void AbstractDiagnosticPanelModel::addTab(int index, bool valueTable, int rowCount)
{
    auto *page = new QWidget(m_tabWidget);
    auto *view = new QTableView(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);

    // Neither gets a parent, and a view does not take ownership of its model or delegate, so
    // deleteTab has to delete both.
    AbstractDiagnosticTableModel *model = nullptr;
    DiagnosticLampTableDelegate *delegate = nullptr;
    if (valueTable) {
        model = new DiagnosticValueTableModel;
    } else {
        model = new DiagnosticLampTableModel;
        delegate = new DiagnosticLampTableDelegate;
        delegate->setHistoryLength(m_historyLength);
    }
    view->setModel(model);
    if (delegate)
        view->setItemDelegate(delegate);
    m_tabWidget->insertTab(index, page, tabName(index));
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Fitted to the contents when rows come or a name changes, not by the header on every
    // status: a header that sizes its sections to their contents measures every row's text
    // whenever a value moves. The last section, value or graph, takes the rest.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(true);
    // Stops one short of the last column, which stretches: with three columns, 0 and 1 are fitted.
    const auto fit = [view, model] {
        for (int column = 0; column + 1 < model->columnCount(); ++column)
            view->resizeColumnToContents(column);
    };
    // With the view as context the connection ends when the view is destroyed, so the captured
    // pointer is not used after that.
    connect(model, &QAbstractItemModel::modelReset, view, fit);
    connect(model, &QAbstractItemModel::dataChanged, view, [fit](const QModelIndex &from) {
        if (from.column() == AbstractDiagnosticTableModel::NameColumn)
            fit();
    });
    // A negative row count gives an empty table.
    storeTab(index, page, view, model, delegate, QVector<DiagnosticTableArgs>(qMax(0, rowCount)));
}

void AbstractDiagnosticPanelModel::addViewTab(int index, QWidget *page, QWidget *view)
{
    m_tabWidget->insertTab(index, page, tabName(index));
    storeTab(index, page, view, nullptr, nullptr, {});
}

void AbstractDiagnosticPanelModel::storeTab(int index, QWidget *page, QWidget *view,
                                            AbstractDiagnosticTableModel *model,
                                            DiagnosticLampTableDelegate *delegate,
                                            const QVector<DiagnosticTableArgs> &rows)
{
    // Clears what an earlier build left under this index; inserting over it would lose the only
    // pointers to the old model and delegate.
    deleteTab(index);
    // New rows hold no values yet: the next status writes every one.
    m_itemValuesKnown = false;
    m_pages.insert(index, page);
    m_views.insert(index, view);
    m_models.insert(index, model);
    m_delegates.insert(index, delegate);
    m_rows.insert(index, rows);
}

void AbstractDiagnosticPanelModel::deleteTab(int index)
{
    // The view goes first (the page takes it along): a view left without its delegate or
    // model while it lays itself out would ask the missing one for sizes.
    delete m_pages.take(index).data();
    // Null by now if the view was a child of the page, as the guarded pointer follows its
    // deletion; a view kept outside the page is deleted here.
    delete m_views.take(index).data();
    delete m_delegates.take(index);
    delete m_models.take(index);
    m_rows.remove(index);
}

void AbstractDiagnosticPanelModel::dropTabsFrom(int index)
{
    // Works on a copy of the keys, as deleteTab changes the map. With tabs 0 to 3, an index of 2
    // deletes 2 and 3.
    const QList<int> tabs = m_pages.keys();
    for (int tab : tabs) {
        if (tab >= index)
            deleteTab(tab);
    }
}

void AbstractDiagnosticPanelModel::setLampValue(int tab, int row, bool on)
{
    // A tab or row that does not exist is ignored, so a status may arrive before the tabs are
    // built.
    auto rows = m_rows.find(tab);
    if (rows == m_rows.end() || row < 0 || row >= rows->size())
        return;
    DiagnosticTableArgs &args = (*rows)[row];
    args.setValue(on ? QStringLiteral("1") : QStringLiteral("0"));
    // The graph draws 0 on the top edge, so an on lamp is stored as 0.
    args.appendHistory(on ? 0 : 1, m_historyLength);
}

void AbstractDiagnosticPanelModel::setValueText(int tab, int row, const QString &text)
{
    auto rows = m_rows.find(tab);
    if (rows == m_rows.end() || row < 0 || row >= rows->size())
        return;
    (*rows)[row].setValue(text);
}

void AbstractDiagnosticPanelModel::retranslateTabs()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        m_tabWidget->setTabText(i, tabName(i));
}

void AbstractDiagnosticPanelModel::setItemTable(const DiagnosticItem *table, int count,
                                                const char *context, const char *const typeWords[2],
                                                int tabCount)
{
    // Table and context are kept as pointers and read again on later calls, so both must outlive
    // their use by the panel; typeWords is read only here.
    m_itemTable = table;
    m_context = context;
    // Later loops read rows[tab] of each entry up to this count, so it may not pass MaxTabs.
    m_itemTabCount = qMin(tabCount, int(DiagnosticItem::MaxTabs));
    m_items = QVector<DiagnosticParams>(count);
    m_itemValues = QVector<qint64>(count, 0);
    m_itemChanged = QVector<bool>(count, true);
    m_itemValuesKnown = false;
    for (int i = 0; i < count; ++i) {
        DiagnosticParams &item = m_items[i];
        item.setType(QCoreApplication::translate(context, typeWords[table[i].output ? 1 : 0]));
        item.setDataType(table[i].dataType);
    }
    assignRowIndexes();
}

bool AbstractDiagnosticPanelModel::encoderInputEnabled() const
{
    // The guarded pointer turns null when the caller's settings are destroyed; the encoder then
    // counts as off.
    return m_settings && m_settings->encoderInputSetting()
        && m_settings->encoderInputSetting()->enabled();
}

void AbstractDiagnosticPanelModel::assignRowIndexes()
{
    const bool encoder = encoderInputEnabled();
    m_rowCounters = QVector<int>(m_itemTabCount, 0);
    // Items left out of a tab below keep this -1, which the label and status loops skip.
    for (DiagnosticParams &item : m_items)
        item.setIndexes(QVector<int>(m_itemTabCount, -1).toList());
    for (int tab = 0; tab < m_itemTabCount; ++tab) {
        // The tab's row list: its items in their listed order.
        QVector<int> listed;
        for (int i = 0; i < m_items.size(); ++i) {
            const DiagnosticItem &entry = m_itemTable[i];
            if (entry.rows[tab] >= 0 && (encoder || !entry.encoderOnly))
                listed.append(i);
        }
        // The numbers in the table give an order, not the final rows: with 0, 1 and 2 listed and 1
        // hidden as encoder-only, the items land in rows 0 and 1. Equal numbers keep their table
        // order.
        std::stable_sort(listed.begin(), listed.end(), [this, tab](int a, int b) {
            return m_itemTable[a].rows[tab] < m_itemTable[b].rows[tab];
        });
        // The counter ends as the tab's row count, which itemRowCount returns.
        for (int i : listed)
            m_items[i].setIndex(tab, m_rowCounters[tab]++);
    }
}

void AbstractDiagnosticPanelModel::labelItemRows()
{
    // Needs the rows to exist, so it belongs after the tabs are added. The new names wait in
    // m_rows until the next showRows.
    const bool encoder = encoderInputEnabled();
    for (int i = 0; i < m_items.size(); ++i) {
        const DiagnosticItem &entry = m_itemTable[i];
        const char *name = encoder && entry.encoderName ? entry.encoderName : entry.name;
        m_items[i].setName(QCoreApplication::translate(m_context, name));
    }
    for (int tab = 0; tab < m_itemTabCount; ++tab) {
        auto rows = m_rows.find(tab);
        if (rows == m_rows.end())
            continue;
        for (const DiagnosticParams &item : qAsConst(m_items)) {
            const int row = item.index(tab);
            if (row < 0 || row >= rows->size())
                continue;
            (*rows)[row].setName(item.name());
            const auto typeName = m_dataTypeNames.constFind(item.dataType());
            if (typeName != m_dataTypeNames.constEnd())
                (*rows)[row].setDataTypeText(*typeName);
        }
    }
}

void AbstractDiagnosticPanelModel::showItemStatus(const SafetyData::SafetyOperatingStatus &status)
{
    // Each value is read once and made a text only when it changed.
    for (int i = 0; i < m_items.size(); ++i) {
        const qint64 value = m_itemTable[i].value(status);
        // After new items or a new tab everything counts as changed. From then on, values 5, 5, 6
        // give changed, unchanged, changed.
        m_itemChanged[i] = !m_itemValuesKnown || value != m_itemValues.at(i);
        if (!m_itemChanged.at(i))
            continue;
        m_itemValues[i] = value;
        m_items[i].setValue(m_items.at(i).dataType() == DiagnosticParams::BoolType
                                ? diagnosticFlagText(value != 0)
                                : diagnosticNumberText(value));
    }
    // Set only after the loop, which tests it for every item.
    m_itemValuesKnown = true;
    for (int tab = 0; tab < m_itemTabCount; ++tab) {
        if (!m_models.value(tab))
            continue;
        for (int i = 0; i < m_items.size(); ++i) {
            const DiagnosticParams &item = m_items.at(i);
            const int row = item.index(tab);
            if (row < 0)
                continue;
            // A lamp's graph takes every status; a value row only what changed.
            if (item.dataType() == DiagnosticParams::BoolType)
                setLampValue(tab, row, m_itemValues.at(i) != 0);
            else if (m_itemChanged.at(i))
                setValueText(tab, row, item.value());
        }
    }
    // Several statuses may pass before the rows are shown: the tables then get the latest values,
    // while the lamp histories hold a point for each status.
    m_pacer->request();
}

void AbstractDiagnosticPanelModel::showRows()
{
    for (auto it = m_models.constBegin(); it != m_models.constEnd(); ++it) {
        if (it.value())
            it.value()->setDiagnosticTableArgs(m_rows.value(it.key()));
    }
}
