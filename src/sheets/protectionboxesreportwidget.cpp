/*
 * Keeps one inner box with a table for each entry and fits them to the entry count at each refill.
 * Subclasses supply the titles, the count and the rows, and updateValues() does nothing until
 * groupBox() has built the outer box. The lists of boxes and tables run in parallel: index i in
 * both belongs to entry i.
 */
#include "protectionboxesreportwidget.h"

#include "reportvariabletableview.h"

#include <QGroupBox>
#include <QVBoxLayout>

ProtectionBoxesReportWidget::ProtectionBoxesReportWidget(QWidget *parent)
    : AbstractReportSettingWidget(parent)
{ }

ProtectionBoxesReportWidget::~ProtectionBoxesReportWidget()
{
    for (const QPointer<ReportVariableTableView> &table : qAsConst(m_tables))
        delete table.data();
    for (const QPointer<QGroupBox> &box : qAsConst(m_entryBoxes))
        delete box.data();
    delete m_layout.data();
    delete m_groupBox.data();
}

QGroupBox *ProtectionBoxesReportWidget::groupBox(QWidget *parent)
{
    if (m_groupBox)
        return m_groupBox;
    m_groupBox = createGroupBox(parent, sectionKey(), sectionTitle());
    m_layout = qobject_cast<QVBoxLayout *>(m_groupBox->layout());
    // When a destroyed outer box is rebuilt, the old entries must go, or updateValues() would
    // count them as existing boxes.
    m_entryBoxes.clear();
    m_tables.clear();
    return m_groupBox;
}

QList<QGroupBox *> ProtectionBoxesReportWidget::entryBoxes() const
{
    QList<QGroupBox *> boxes;
    for (const QPointer<QGroupBox> &box : m_entryBoxes)
        boxes << box.data();
    return boxes;
}

void ProtectionBoxesReportWidget::addEntryBox(int index)
{
    auto *box = new QGroupBox(m_groupBox);
    box->setObjectName(entryKey().arg(index));
    box->setStyleSheet(groupBoxStyleSheet() + QStringLiteral("font:normal;"));
    box->setTitle(protectionText(index));
    m_layout->addWidget(box);
    new QVBoxLayout(box);
    m_entryBoxes << box;
    m_tables << addTable(box);
}

void ProtectionBoxesReportWidget::updateValues()
{
    if (!m_groupBox || !m_layout || !sensorSettings())
        return;
    const bool shown = isSheetShown();
    m_groupBox->setVisible(shown);
    if (!shown)
        return;
    m_groupBox->setTitle(sectionTitle());
    const int count = entryCount();
    for (int i = 0; i < count; ++i) {
        // Adds at most one box per pass, so its index is i: with 1 box and a count of 3, boxes 1
        // and 2 are added.
        if (m_entryBoxes.size() <= i)
            addEntryBox(i);
        QGroupBox *box = m_entryBoxes.at(i);
        ReportVariableTableView *table = m_tables.at(i);
        // The slot of a deleted widget stays in the list, so later indexes still match their
        // entries.
        if (!box || !table)
            continue;
        box->setVisible(true);
        box->setTitle(protectionText(i));
        table->setReportVariableArgs(entryRows(i));
    }
    for (int i = count; i < m_entryBoxes.size(); ++i) {
        if (m_entryBoxes.at(i))
            m_entryBoxes.at(i)->setVisible(false);
    }
}
