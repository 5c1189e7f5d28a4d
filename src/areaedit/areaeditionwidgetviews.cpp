/*
 * Keeps the views of the page in step with the selected area and turns error bits into messages. A
 * new selection gives its area to the region view, refreshes the drawing state and refills the
 * input pattern table, whose column order follows the input mode. Scans go to the measurement plot
 * and then to the region view, and mouse moves become readout texts on the plot. Imported areas
 * replace the table's rows all together or not at all.
 */
#include "areaeditionwidget.h"

#include "areaeditgeometry.h"
#include "areainputpattern.h"
#include "areaview.h"
#include "fixedinputtabledata.h"
#include "plotareaform.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "link/kconnection.h"
#include "platform/prompts.h"
#include "protocol/safetysensor.h"
#include "settings/settingtexts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineF>
#include <QTableWidget>

// The area page: the selected area, its input pattern, live scans, the mouse readout and the
// reports of the XML menu.

namespace {

// Has to equal the number of texts in both lists of areaInputHeaderTexts(), since the header is
// filled with at(), which does not allow an index past the end.
constexpr int AreaInputTableColumns = 10;

// The pair mode numbers the areas on A to E with the inverted lines after them; the fixed
// mode takes each line as an input of its own.
QStringList areaInputHeaderTexts(bool fixedMode)
{
    if (fixedMode)
        return { AreaEditionWidget::tr("A"), AreaEditionWidget::tr("A(Inv)"),
                 AreaEditionWidget::tr("B"), AreaEditionWidget::tr("B(Inv)"),
                 AreaEditionWidget::tr("C"), AreaEditionWidget::tr("C(Inv)"),
                 AreaEditionWidget::tr("D"), AreaEditionWidget::tr("D(Inv)"),
                 AreaEditionWidget::tr("E"), AreaEditionWidget::tr("E(Inv)") };
    return { AreaEditionWidget::tr("A"),      AreaEditionWidget::tr("B"),
             AreaEditionWidget::tr("C"),      AreaEditionWidget::tr("D"),
             AreaEditionWidget::tr("E"),      AreaEditionWidget::tr("A(Inv)"),
             AreaEditionWidget::tr("B(Inv)"), AreaEditionWidget::tr("C(Inv)"),
             AreaEditionWidget::tr("D(Inv)"), AreaEditionWidget::tr("E(Inv)") };
}

QTableWidgetItem *centredAreaInputItem(const QString &text)
{
    // The item has no owner until it is set into a table, which then deletes it when it is
    // replaced.
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Selection and the area input pattern

void AreaEditionWidget::areaSelectionChanged(int index)
{
    // Rows count from 0, so with 4 rows index 4 is already refused and the views keep showing the
    // previous area.
    if (index >= m_model->rowCount())
        return;
    m_areaView->setArea(m_model->localArea(index));
    m_areaView->resetSelection();
    updateDrawingEnabled();
    showAreaInputPattern(index);
}

void AreaEditionWidget::buildAreaInputHeader()
{
    // Input mode 1 is the fixed mode; every other value gets the pair order.
    const QStringList texts = areaInputHeaderTexts(m_inputModeType == 1);
    m_areaInputTable->setColumnCount(AreaInputTableColumns);
    for (int column = 0; column < AreaInputTableColumns; ++column)
        m_areaInputTable->setHorizontalHeaderItem(column, centredAreaInputItem(texts.at(column)));
}

void AreaEditionWidget::showAreaInputPattern(int area)
{
    // Remembers which area the table shows. The header is rebuilt each time as well, so a changed
    // input mode shows with the next call.
    m_inputTableArea = area;
    buildAreaInputHeader();
    // The row count includes the reference row, so one is taken off to get the number of areas.
    const QStringList cells = areaInputPatternCells(
        m_inputModeType == 1, m_model->rowCount() - 1, area, m_model->isMutingEnabled(),
        m_model->isDualProtectionEnabled(), *m_fixedInputTables);
    // value() gives an empty text when the list is shorter than the table, so every cell gets a
    // fresh item and none keeps the pattern of the area shown before.
    for (int column = 0; column < AreaInputTableColumns; ++column)
        m_areaInputTable->setItem(0, column, centredAreaInputItem(cells.value(column)));
    m_areaInputTable->resizeColumnsToContents();
    m_areaInputTable->horizontalHeader()->setStretchLastSection(true);
    // The last column is left out because it stretches. The others get their width from the
    // header's length: 40 for "A", 60 for "A(Inv)". This must follow resizeColumnsToContents(),
    // which would otherwise undo it.
    for (int column = 0; column < AreaInputTableColumns - 1; ++column) {
        const QString header = m_areaInputTable->horizontalHeaderItem(column)->text();
        m_areaInputTable->setColumnWidth(column, header.size() < 2 ? 40 : 60);
    }
}

// Live scans and the mouse readout

void AreaEditionWidget::measurementReady(const SafetyLogData &log)
{
    // The sensor gave the scan its converter.
    m_measurementPlot.PlotMeasurementResponse(log.response);
    m_areaView->measurementReady(log.response);
}

void AreaEditionWidget::clearMeasurementPlot()
{
    m_measurementPlot.clear();
}

void AreaEditionWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    if (!m_plot)
        return;
    const QPointF position = plotToSensorXY(rawPos);
    const QPair<double, double> polar = plotToPolar(rawPos, true);
    // Stays -1 when there is no sensor or its converter is not valid yet, and the readout then
    // shows that number.
    int step = -1;
    if (m_sensor && m_sensor->converter().isValid())
        step = m_sensor->converter().degreeToStep(360.0 - QLineF(QPointF(), fixPos).angle());
    m_plot->setMouseXText(tr("X : %1[mm]").arg(numberText(position.x(), 7, 0)));
    m_plot->setMouseYText(tr("Y : %1[mm]").arg(numberText(position.y(), 7, 0)));
    m_plot->setMouseRadiusText(tr("Radius : %1[mm]").arg(numberText(polar.first, 7, 0)));
    m_plot->setMouseAngleText(
        tr("Angle : %1[deg]").arg(numberText(roundToStep(polar.second, 0.25), 7, 2)));
    m_plot->setMouseStepText(tr("Step : %1").arg(numberText(step, 4, 0)));
}

void AreaEditionWidget::onPlotViewSelected(QPointF point)
{
    Q_UNUSED(point)
}

// Reports

void AreaEditionWidget::showMessage(int kind, const QString &text)
{
    // The kind arrives as a plain int, so callers must pass a value of IPrompter::Kind. There is
    // only an Ok button, so the answer is not looked at.
    Prompts::instance()->message(IPrompter::Kind(kind), this, QCoreApplication::applicationName(),
                                 text, QMessageBox::Ok, QMessageBox::Ok);
}

void AreaEditionWidget::reportImportErrors(ImportFailErrors errors)
{
    // The errors are bits and can come together. An unsupported format hides the rest: 5, which is
    // 4 and 1, shows only the format message, while 9, which is 8 and 1, lists two lines in one
    // warning.
    if (errors & 4) {
        showMessage(IPrompter::Critical, tr("XML file format is not supported."));
        return;
    }
    QStringList lines;
    if (errors & 1)
        lines.append(QStringLiteral("  - ") + tr("Active area count is insufficient."));
    if (errors & 2)
        lines.append(QStringLiteral("  - ") + tr("Area configuration is invalid."));
    if (errors & 8)
        lines.append(QStringLiteral("  - ") + tr("Total zones exceeds the maximum."));
    if (errors == 0)
        return;
    showMessage(IPrompter::Warning,
                tr("XML file could not be imported.") + QLatin1Char('\n')
                    + tr("Please check the content of the file.") + QLatin1Char('\n')
                    + lines.join(QLatin1Char('\n')));
}

void AreaEditionWidget::reportUnsupportedAreas(AreaUnsupportErrors errors)
{
    if (errors == 0)
        return;
    QStringList lines;
    // The order of this list, not the value of the bits, sets the order of the lines: 5 shows the
    // comment correction (4) before the scan skip one (1).
    const QPair<int, QString> corrections[] = {
        { 4, tr("Unsupported characters from the area comment is removed.") },
        { 1, tr("Scan skip count function is disabled.") },
        { 8, tr("Unsupported scan skip count is reset to default.") },
        { 2, tr("Unsupported response time is reset to the nearest value.") },
        { 16, tr("Minimum detection width is modified to 70mm.") },
    };
    for (const auto &correction : corrections) {
        if (errors & correction.first)
            lines.append(QStringLiteral("  - ") + correction.second);
    }
    showMessage(IPrompter::Warning,
                tr("The connected sensor does not support the current setting.") + QLatin1Char('\n')
                    + tr("Refer to user's manual for detail.") + QLatin1Char('\n')
                    + lines.join(QLatin1Char('\n')));
}

void AreaEditionWidget::loadImportedAreas(const QVector<QSharedPointer<AreaObject>> &allAreas)
{
    // A file of fewer areas than the table has rows would leave some rows of the old set.
    if (allAreas.size() < m_model->rowCount()) {
        // Checked before any row is written, so a refused file leaves the table as it was and
        // sends neither signal.
        showMessage(IPrompter::Critical, tr("XML file could not be imported."));
        return;
    }
    // Entry and row share the same index, with the reference area at 0. Entries beyond the table's
    // rows are not read: with 5 rows and 8 entries, the last 3 are ignored.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto &area = allAreas.at(row);
        // A null entry still writes to its row, with empty content, instead of leaving the old
        // area in place.
        m_model->setLocalContent(row, area ? area->content() : QString());
    }
    // Both signals wait until all rows are written, so listeners do not meet a mix of old and
    // imported areas.
    emit areaSettingsChanged();
    emit areasEdited();
}
