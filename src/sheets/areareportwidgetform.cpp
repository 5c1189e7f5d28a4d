/*
 * Builds the widgets of the area page and leaves pointers to them in the form's members, for the
 * owner to fill and connect. setupUi is the entry: it stacks the navigation strip, the scrolling
 * parameters and the zone legend in a left column, and puts the plot to its right. Each column
 * helper returns its container for setupUi to place, while setupPlot only sets its member. No text
 * is set here, so the muting note and the legend labels start empty.
 */
#include "areareportwidgetform.h"

#include "areaedit/plotareaform.h"
#include "areas/areatableview.h"
#include "reportvariabletableview.h"
#include "settings/zonecolors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *areaLegendSwatch(const QColor &color, QWidget *parent)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    auto *swatch = new QLabel(parent);
    swatch->setFrameShape(QFrame::Box);
    swatch->setLineWidth(1);
    swatch->setPixmap(pixmap);
    // The cap equals the pixmap's size, so the frame line covers the colour's edge instead of
    // enlarging the swatch: about 18 by 18 pixels of colour stay visible.
    swatch->setMaximumSize(20, 20);
    return swatch;
}

// Repeats while held, as the user steps through many areas.
void setupAreaArrowButton(QToolButton *button, const char *name, Qt::ArrowType arrow,
                          int maximumHeight)
{
    button->setObjectName(QLatin1String(name));
    button->setAutoRepeat(true);
    button->setAutoRaise(true);
    button->setArrowType(arrow);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setMinimumSize(56, 100);
    button->setAutoRepeatDelay(300);
    // Held for one second, a button repeats at 300, 400 and so on up to 1000 ms: eight steps, plus
    // the click on release.
    button->setAutoRepeatInterval(100);
    button->setMaximumHeight(maximumHeight);
}

QVBoxLayout *areaSheetColumnLayout(QWidget *widget)
{
    // The constructor installs the layout on the widget, which then owns it, so the widget must
    // not have a layout yet.
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The model and the delegate are only passed on to the strip, so the caller keeps them alive while
// the strip uses them.
void AreaReportWidgetForm::setupUi(QWidget *sheet, QAbstractItemModel *stripModel,
                                   QAbstractItemDelegate *delegate)
{
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    areaColumn = new QWidget(sheet);
    areaColumn->setObjectName(QStringLiteral("areaColumn"));
    QVBoxLayout *columnLayout = areaSheetColumnLayout(areaColumn);
    layout->addWidget(areaColumn);
    // Must run before the column's width is fixed below, as it creates the back button measured
    // there. With a button 100 wide, the column gets 289 + 2 * 99 = 487 pixels.
    columnLayout->addWidget(setupNavigation(areaColumn, stripModel, delegate));
    columnLayout->addWidget(setupParameters(areaColumn), 1);
    columnLayout->addWidget(setupLegend(areaColumn));
    setupPlot(sheet);
    layout->addWidget(plot);
    // Room for the strip's cells between the two buttons at their first width, in every
    // language: a column as narrow as its texts (shorter in some languages) would scroll the
    // strip.
    areaColumn->setFixedWidth(289 + 2 * (backButton->width() - 1));
}

QWidget *AreaReportWidgetForm::setupNavigation(QWidget *column, QAbstractItemModel *stripModel,
                                               QAbstractItemDelegate *delegate)
{
    auto *navigation = new QWidget(column);
    navigation->setObjectName(QStringLiteral("areaNavigation"));
    auto *layout = new QHBoxLayout(navigation);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    backButton = new QToolButton(navigation);
    areaStrip = new AreaTableView(navigation);
    areaStrip->setObjectName(QStringLiteral("areaStrip"));
    areaStrip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    areaStrip->setItemDelegate(delegate);
    areaStrip->setModel(stripModel);
    nextButton = new QToolButton(navigation);
    layout->addWidget(backButton);
    // Only the strip has a stretch factor, so it takes the spare width although the buttons expand
    // too.
    layout->addWidget(areaStrip, 1);
    layout->addWidget(nextButton);
    // The buttons are set up after the strip exists, because its maximum height caps theirs.
    setupAreaArrowButton(backButton, "backButton", Qt::LeftArrow, areaStrip->maximumHeight());
    setupAreaArrowButton(nextButton, "nextButton", Qt::RightArrow, areaStrip->maximumHeight());
    return navigation;
}

QWidget *AreaReportWidgetForm::setupParameters(QWidget *column)
{
    auto *scroll = new QScrollArea(column);
    scroll->setObjectName(QStringLiteral("areaParameters"));
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("areaParametersContent"));
    QVBoxLayout *layout = areaSheetColumnLayout(content);
    mutingNote = new QLabel(content);
    mutingNote->setObjectName(QStringLiteral("mutingNote"));
    mutingNote->setMargin(5);
    mutingNote->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    mutingNote->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Hidden explicitly, so showing the sheet does not reveal it; it needs its own show call.
    mutingNote->hide();
    areaTable = new ReportVariableTableView(content);
    areaTable->setObjectName(QStringLiteral("areaTable"));
    zoneTable = new ReportVariableTableView(content);
    zoneTable->setObjectName(QStringLiteral("zoneTable"));
    for (ReportVariableTableView *table : { areaTable, zoneTable }) {
        table->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        table->setFrameShape(QFrame::NoFrame);
        table->setLastColumnStretched(true);
        table->setMinimumColumnWidth(-1);
    }
    layout->addWidget(mutingNote);
    layout->addWidget(areaTable);
    layout->addWidget(zoneTable);
    // Takes the spare height, which keeps the note and the tables at the top.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    // Comes after the content has its layout, as QScrollArea requires; the scroll area then owns
    // the content.
    scroll->setWidget(content);
    return scroll;
}

QWidget *AreaReportWidgetForm::setupLegend(QWidget *column)
{
    zoneLegend = new QStackedWidget(column);
    zoneLegend->setObjectName(QStringLiteral("zoneLegend"));
    const auto addPage = [this](const char *name, const QVector<QColor> &colors) {
        auto *page = new QFrame(zoneLegend);
        page->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
        for (const QColor &color : colors) {
            layout->addWidget(areaLegendSwatch(color, page));
            auto *text = new QLabel(page);
            text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(text);
            // Both pages append to one list, so a label's index depends on the order of pages and
            // colours: 0 to 3 are the first page, 4 to 8 the second. Whoever sets the texts must
            // follow a change here.
            legendTexts << text;
        }
        zoneLegend->addWidget(page);
    };
    addPage("oneWarningLegend",
            { protectionZoneColor(), mutingZoneColor(), warningZoneColor(), referenceZoneColor() });
    // Page index 1, by order of adding. The colour of the single warning zone stands here after
    // the additional one, at 7 in legendTexts instead of 2.
    addPage("twoWarningsLegend",
            { protectionZoneColor(), mutingZoneColor(), warning1ZoneColor(), warningZoneColor(),
              referenceZoneColor() });
    zoneLegend->setCurrentIndex(1);
    return zoneLegend;
}

void AreaReportWidgetForm::setupPlot(QWidget *sheet)
{
    plot = new PlotAreaForm(sheet);
    plot->setObjectName(QStringLiteral("areaPlot"));
    plot->hideSensorPosturePanel();
    plot->hideMousePosGroup();
    plot->hideDrawFrame();
    plot->centerView(QPointF(0, 0));
    // Keeps the plot usable beside the fixed column.
    plot->setMinimumWidth(400);
}
