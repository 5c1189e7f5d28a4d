/*
 * Holds what the report sheets share: the settings pointer, translated labels, two cell colours
 * and the builders for boxes, tables and rows. setSensorSettings drives a sheet by storing the
 * pointer and calling the subclass's updateValues. createGroupBox has to come before addTable,
 * which relies on the layout that the box got there.
 */
#include "abstractreportsettingwidget.h"

#include "reportvariabletableview.h"

#include <QGroupBox>
#include <QVBoxLayout>

AbstractReportSettingWidget::AbstractReportSettingWidget(QWidget *parent)
    : QWidget(parent),
      m_labelColor(QStringLiteral("#eeeeee")),
      m_valueColor(QStringLiteral("#ffffff"))
{ }

void AbstractReportSettingWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Stored before the refill, because updateValues may read it through sensorSettings. Null only
    // replaces the pointer: the rows keep their last texts.
    m_settings = settings;
    if (m_settings)
        updateValues();
}

void AbstractReportSettingWidget::setProtectionCount(const int &count)
{
    // No refill follows here, so a new count shows at the next updateValues, unless a subclass
    // overrides this.
    m_protectionCount = count;
}

QString AbstractReportSettingWidget::statusText()
{
    return tr("Status");
}

QString AbstractReportSettingWidget::enabledText(bool enabled)
{
    return enabled ? tr("Enabled") : tr("Disabled");
}

QString AbstractReportSettingWidget::protectionText(int index)
{
    // index counts from 0 and the text from 1: index 0 gives "Protection1".
    return QStringLiteral("%1%2").arg(tr("Protection")).arg(index + 1);
}

QString AbstractReportSettingWidget::onDelayLabel()
{
    return tr("On delay");
}

QString AbstractReportSettingWidget::offDelayLabel()
{
    return tr("Off delay");
}

QString AbstractReportSettingWidget::groupBoxStyleSheet()
{
    return QStringLiteral("background-color: rgb(226, 226, 226);");
}

QString AbstractReportSettingWidget::tableStyleSheet()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);");
}

ReportVariableTableRow AbstractReportSettingWidget::makeRow(const QString &label,
                                                            const QString &value) const
{
    const int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    return { ReportVariableTableArgs(QStringLiteral(" %1").arg(label), m_labelColor, leftCentred),
             ReportVariableTableArgs(QStringLiteral(" %1").arg(value), m_valueColor, leftCentred) };
}

QGroupBox *AbstractReportSettingWidget::createGroupBox(QWidget *parent, const QString &key,
                                                       const QString &title)
{
    QFont bold;
    bold.setWeight(75);
    auto *box = new QGroupBox(parent);
    box->setObjectName(key);
    box->setStyleSheet(groupBoxStyleSheet());
    box->setFont(bold);
    box->setTitle(title);
    // A layout made with a widget as its parent installs itself there and belongs to it, so the
    // pointer need not be kept.
    new QVBoxLayout(box);
    return box;
}

ReportVariableTableView *AbstractReportSettingWidget::addTable(QGroupBox *box)
{
    auto *table = new ReportVariableTableView(box);
    table->setStyleSheet(tableStyleSheet());
    table->setFrameShape(QFrame::NoFrame);
    table->setLastColumnStretched(true);
    table->setMinimumColumnWidth(-1);
    box->layout()->addWidget(table);
    return table;
}

QString millimetreText(int value)
{
    return QStringLiteral("%1 [mm]").arg(value);
}
