/*
 * Fills a two-column table with the type and name of the RTV's 55 output process data rows. The
 * settings are handed to the base class but do not influence the rows, so each rebuild gives the
 * same content, also for null settings. Names are collected in m_rowNames and written to the table
 * in the last filling step.
 */
#include "outputbitassign_rtv.h"

#include <QTableWidget>

namespace {
// Two blocks of 16 bits, 2 INT rows, 5 USINT rows and 16 bits: 32 + 2 + 5 + 16 = 55.
constexpr int RtvOutputRows = 55;
}

OutputBitAssign_RTV::OutputBitAssign_RTV(QTableWidget *table, QObject *parent)
    : AbstractPinAassignTableModel(table, parent)
{ }

QStringList OutputBitAssign_RTV::headerLabels() const
{
    return { tr("Type"), tr("Name") };
}

void OutputBitAssign_RTV::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    m_table->clear();
    initTable();
    m_table->setRowCount(RtvOutputRows);
    fillTypeColumn();
    setDefaultNames();
    applyNames();
    fitTable();
}

void OutputBitAssign_RTV::fillTypeColumn()
{
    fillBitRows(0, 16);
    fillBitRows(16, 16);
    setCell(0, 32, QStringLiteral("INT"), Centred);
    setCell(0, 33, QStringLiteral("INT"), Centred);
    for (int row = 34; row <= 38; ++row)
        setCell(0, row, QStringLiteral("USINT"), Centred);
    fillBitRows(39, 16);
}

void OutputBitAssign_RTV::nameNumbered(int firstRow, int count, const QString &label,
                                       const QString &word)
{
    for (int index = 0; index < count; ++index) {
        // Row firstRow gets number 1: with first row 8 and label "Warning", row 8 reads "Warning1
        // Detection" and row 11 "Warning4 Detection".
        const QString numbered = QStringLiteral("%1%2").arg(label).arg(index + 1);
        m_rowNames.set(firstRow + index, firstRow + index,
                       QStringLiteral("%1 %2").arg(numbered, word));
    }
}

void OutputBitAssign_RTV::setDefaultNames()
{
    m_rowNames.clear();
    // Everything starts as reserved, so the calls below name just the rows in use, and gaps such
    // as rows 5 to 7 or row 40 need no call of their own. This line must stay ahead of them.
    m_rowNames.set(0, RtvOutputRows - 1, tr("Reserved"));
    const QString protection = tr("Protection");
    nameNumbered(0, 5, protection, tr("Detection"));
    nameNumbered(8, 4, tr("Warning"), tr("Detection"));
    nameNumbered(16, 5, protection, tr("Muting_Override"));
    nameNumbered(24, 5, protection, tr("Reset Request"));
    // QT_TR_NOOP only marks the texts for translation; the tr() call in the loop looks them up at
    // run time.
    const char *const single[] = {
        QT_TR_NOOP("Encoder A Speed"),
        QT_TR_NOOP("Encoder B Speed"),
        QT_TR_NOOP("Encoder Pattern Number"),
        QT_TR_NOOP("Inverted Encoder Pattern Number"),
        QT_TR_NOOP("Operation Area Number"),
        QT_TR_NOOP("Inverted Operation Area Number"),
        QT_TR_NOOP("Error Code"),
        QT_TR_NOOP("Error State"),
    };
    // Rows 32 to 39: the first seven are the number rows, while "Error State" is already the first
    // bit of the last block.
    for (int index = 0; index < 8; ++index)
        m_rowNames.set(32 + index, 32 + index, tr(single[index]));
    m_rowNames.set(41, 41, tr("Laser Off Mode"));
    m_rowNames.set(42, 42, tr("Operation Mode"));
    m_rowNames.set(43, 43, tr("Contamination Warning"));
    m_rowNames.set(44, 44, tr("Contamination Error"));
    m_rowNames.set(45, 45, tr("Reference Status"));
}

void OutputBitAssign_RTV::applyNames()
{
    writeNames(m_rowNames, 1, RtvOutputRows);
}
