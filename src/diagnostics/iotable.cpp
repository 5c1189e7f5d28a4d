/*
 * Keeps one row per wired signal and feeds it from sensor records or from operating statuses. Both
 * inputs end in updateStates(), which appends a state to every row's history and asks the pacer
 * for an update. The pacer's due signal hands the rows to the model, which tells the view what
 * changed. New signal names also go into the rows first, so they wait for the next hand-over.
 */
#include "diagnostics/iotable.h"

#include "diagnostics/displayratepacer.h"
#include "diagnostics/iotabledelegate.h"
#include "diagnostics/iotablemodel.h"
#include "diagnostics/iotablesignalnames.h"

#include "protocol/sensorinformationdata.h"
#include "settings/safetyoperatingstatus.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QHeaderView>
#include <QPixmap>

namespace {
// Record flags count from 1 and the state accessors are called with one less: RESET1, an input
// with flag 1, reads inputState(0).
bool ioTableRecordFlag(const SensorInformationData &information, const IOTableSignal &row)
{
    return row.isOutput ? information.outputState(row.recordFlag - 1)
                        : information.inputState(row.recordFlag - 1);
}
} // namespace

IOTable::IOTable(QWidget *parent)
    : QTableView(parent),
      m_model(new IOTableModel(this)),
      m_delegate(new IOTableDelegate(this)),
      m_pacer(new DisplayRatePacer(this))
{
    qRegisterMetaType<QQueue<bool>>("QQueue<bool>");
    setModel(m_model);
    setItemDelegate(m_delegate);
    // The delegate spreads this many positions over the graph cell, so it has to match the length
    // to which updateStates() trims the histories.
    m_delegate->setHistoryLength(m_historyLength);
    setColumnWidth(IOTableModel::ColorColumn,
                   QPixmap(QStringLiteral(":/WireConnectionDialog/red")).width());
    verticalHeader()->hide();
    // Fitted when a text changes, not on every record: a header that sizes its sections to
    // their contents measures every row's text whenever a graph cell moves.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    connect(m_model, &QAbstractItemModel::modelReset, this, &IOTable::fitColumns);
    // Looking at the first index is enough because the model announces single cells. State and
    // graph changes are left out, as they do not affect the width of the text columns.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from) {
        if (from.column() < IOTableModel::StateColumn)
            fitColumns();
    });
    connect(m_pacer, &DisplayRatePacer::due, this, [this] { m_model->setRows(m_rows); });
    for (const IOTableSignal &entry : ioTableSignals()) {
        IOTableRow row;
        row.key = QLatin1String(entry.key);
        // Until settings are handed over, a row is labelled with its key.
        row.signalName = row.key;
        row.isOutput = entry.isOutput;
        m_rows.append(row);
    }
    // The connections have to exist by now: going from no rows to eighteen resets the model, and
    // that reset fits the columns for the first time.
    m_model->setRows(m_rows);
}

void IOTable::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    updateSignalNames();
}

void IOTable::setSensorInformation(const SensorInformationData &information)
{
    updateStates(information);
}

// Rewrites the status as a record so that both inputs share updateStates(). The status is read by
// bit and the record by flag: OSSD1 is taken from bit 5 and stored in the first output field.
void IOTable::setOperatingStatus(const SafetyData::SafetyOperatingStatus &status)
{
    const SafetyData::SafetyOperatingStatus::Flags outputs = status.outputSignalFlags();
    const SafetyData::SafetyOperatingStatus::Flags inputs = status.inputSignalFlags();
    SensorInformationData information;
    for (const IOTableSignal &row : ioTableSignals()) {
        const int first
            = row.isOutput ? SensorInformationData::FirstOutput : SensorInformationData::FirstInput;
        const bool on = (row.isOutput ? outputs : inputs).at(row.bit);
        information.setField(first + row.recordFlag - 1, on ? 1 : 0);
    }
    updateStates(information);
}

void IOTable::clearRows()
{
    m_rows.clear();
    m_model->setRows(m_rows);
}

void IOTable::updateSignalNames()
{
    // Without settings the present names stay as they are.
    if (!m_settings)
        return;
    const QHash<QString, QString> names = ioTableSignalNames(*m_settings);
    for (const IOTableSignal &row : ioTableSignals()) {
        const QString key = QLatin1String(row.key);
        // A key that is missing from the names gets an empty label, not its key.
        setSignalName(key, names.value(key));
    }
}

void IOTable::setSignalName(const QString &key, const QString &name)
{
    for (IOTableRow &row : m_rows) {
        if (row.key == key)
            row.signalName = name;
    }
}

void IOTable::updateStates(const SensorInformationData &information)
{
    // The rows are built in the signal table's order (or cleared to none): row i is entry i.
    const QVector<IOTableSignal> &table = ioTableSignals();
    for (int i = 0; i < m_rows.size(); ++i) {
        IOTableRow &row = m_rows[i];
        row.state = ioTableRecordFlag(information, table.at(i));
        // The newest state is at the back; with a length of 100, the 101st state pushes out the
        // oldest.
        row.history.enqueue(row.state);
        while (row.history.size() > m_historyLength)
            row.history.dequeue();
    }
    m_pacer->request();
}

void IOTable::fitColumns()
{
    // The graph, last, takes the rest of the width.
    for (int column = 0; column < IOTableModel::GraphColumn; ++column)
        resizeColumnToContents(column);
}

void IOTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The names are worked out again for the new language.
        updateSignalNames();
        // Needed here because the model translates the type texts and headers on request and
        // announces no change for them.
        fitColumns();
    }
}
