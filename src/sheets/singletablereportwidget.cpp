/*
 * Shows one table in a titled box; groupBox() must run first, since updateValues() does nothing
 * until box and table exist.
 */
#include "singletablereportwidget.h"

#include "reportvariabletableview.h"

#include <QGroupBox>

SingleTableReportWidget::SingleTableReportWidget(QWidget *parent)
    : AbstractReportSettingWidget(parent)
{ }

SingleTableReportWidget::~SingleTableReportWidget()
{
    // Both are QPointers: a widget already destroyed with its parent reads as null here, and
    // deleting null does nothing.
    delete m_table.data();
    delete m_groupBox.data();
}

QGroupBox *SingleTableReportWidget::groupBox(QWidget *parent)
{
    if (m_groupBox)
        return m_groupBox;
    m_groupBox = createGroupBox(parent, sectionKey(), sectionTitle());
    m_table = addTable(m_groupBox);
    return m_groupBox;
}

void SingleTableReportWidget::updateValues()
{
    if (!m_table || !m_groupBox)
        return;
    if (readsSettings() && !sensorSettings())
        return;
    const bool shown = isSheetShown();
    m_groupBox->setVisible(shown);
    if (!shown)
        return;
    m_groupBox->setTitle(sectionTitle());
    m_table->setReportVariableArgs(rows());
}

ReportVariableTableView *SingleTableReportWidget::table() const
{
    return m_table;
}
