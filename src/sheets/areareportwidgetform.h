#ifndef AREAREPORTWIDGETFORM_H
#define AREAREPORTWIDGETFORM_H

#include <QVector>

class AreaTableView;
class PlotAreaForm;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;
class ReportVariableTableView;

// The area sheet's form: on the left the navigation row (arrow buttons around the strip of
// area cells), the scrolled parameters (red note, area table, zone table) and the zone colour
// legend; on the right the plot. The legend's texts are set by the sheet.
class AreaReportWidgetForm
{
public:
    // The strip shows the model through the delegate; its height, which follows the model,
    // bounds the arrow buttons'.
    void setupUi(QWidget *sheet, QAbstractItemModel *stripModel, QAbstractItemDelegate *delegate);

    QWidget *areaColumn = nullptr;
    QToolButton *backButton = nullptr;
    AreaTableView *areaStrip = nullptr;
    QToolButton *nextButton = nullptr;
    QLabel *mutingNote = nullptr;
    ReportVariableTableView *areaTable = nullptr;
    ReportVariableTableView *zoneTable = nullptr;
    // Page 0 for one warning zone, page 1 for two.
    QStackedWidget *zoneLegend = nullptr;
    QVector<QLabel *> legendTexts;
    PlotAreaForm *plot = nullptr;

private:
    QWidget *setupNavigation(QWidget *column, QAbstractItemModel *stripModel,
                             QAbstractItemDelegate *delegate);
    QWidget *setupParameters(QWidget *column);
    QWidget *setupLegend(QWidget *column);
    void setupPlot(QWidget *sheet);
};

#endif // AREAREPORTWIDGETFORM_H
