/*
 * Builds the widgets of the report page's three tabs and gives them their texts. setupUi makes the
 * tabs in a fixed order and then calls retranslateUi, which can be called again alone when the
 * language changes. The widgets are owned by their Qt parents; the form keeps plain pointers
 * through which ReportWidget connects and changes them. The sheets and the detection log's report
 * are not made here: their places are left empty for ReportWidget to fill.
 */
#include "reportwidgetform.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString reportFormText(const char *text)
{
    // The context must be the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation and returns the English source text.
    return QCoreApplication::translate("ReportWidget", text);
}

// Works for widget types that can be built from a parent alone. The parent owns the child, so the
// returned pointer must not be deleted by the form. The object name lets findChild and style
// sheets reach the widget.
template<typename T> T *reportFormChild(QWidget *parent, const char *name)
{
    auto *child = new T(parent);
    child->setObjectName(QLatin1String(name));
    return child;
}

QToolButton *reportSheetButton(QWidget *parent, const char *name)
{
    auto *button = reportFormChild<QToolButton>(parent, name);
    button->setMinimumWidth(100);
    button->setCheckable(true);
    // No sheet button starts checked. ReportWidget checks General after connecting its slots, so
    // that the toggled signal reaches them.
    button->setChecked(false);
    button->setAutoRaise(false);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

// Red while it applies, grey when disabled.
QLabel *reportClearMessage(QWidget *parent, const char *name)
{
    auto *label = reportFormChild<QLabel>(parent, name);
    QPalette palette = label->palette();
    // Both groups are set so that the text stays red when the window loses the focus.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setBrush(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    label->setPalette(palette);
    return label;
}

// Returns a changed copy and leaves the widget's own font alone. It is needed because the page's
// bold font is inherited by its children.
QFont reportNormalFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Normal);
    return font;
}

// Clear, Refresh, a spacer and Output PDF in one row.
QHBoxLayout *reportLogButtonRow(QWidget *parent, QPushButton **clear, const char *clearName,
                                QPushButton **refresh, const char *refreshName,
                                QPushButton **output, const char *outputName)
{
    // The row has no parent yet; the layout it is added to takes it over. The buttons belong to
    // `parent` and are handed back through the three pointers, which the callers aim at the form's
    // own members.
    auto *row = new QHBoxLayout;
    *clear = reportFormChild<QPushButton>(parent, clearName);
    *refresh = reportFormChild<QPushButton>(parent, refreshName);
    *output = reportFormChild<QPushButton>(parent, outputName);
    row->addWidget(*clear);
    row->addWidget(*refresh);
    // The spacer takes up the free width, which keeps Output PDF at the far end, away from Clear
    // and Refresh.
    row->addItem(new QSpacerItem(298, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(*output);
    return row;
}
} // namespace

void ReportWidgetForm::setupUi(QTabWidget *page)
{
    page->setObjectName(QStringLiteral("ReportWidget"));
    page->resize(509, 357);
    QFont bold = page->font();
    bold.setBold(true);
    bold.setWeight(QFont::Bold);
    // Child widgets inherit this bold font. Parts that should be normal set their weight back, as
    // the sheet stack does below and ReportWidget does for the error tables.
    page->setFont(bold);
    page->setTabShape(QTabWidget::Rounded);
    page->setElideMode(Qt::ElideNone);
    page->setDocumentMode(false);
    page->setTabsClosable(false);
    // Tabs must keep their places: ReportWidget knows them by index, and a tab dragged elsewhere
    // would be taken for another.
    page->setMovable(false);
    // The order of these calls gives the tabs the indexes 0, 1 and 2, which must match ProjectTab,
    // ErrorTab and DetectionTab in ReportWidget.
    setupSheetTab(page);
    setupErrorTab(page);
    setupDetectionTab(page);
    // Comes after all three tabs are built, since it sets texts on widgets from each of them.
    retranslateUi(page);
    page->setCurrentIndex(0);
}

void ReportWidgetForm::setupSheetTab(QTabWidget *page)
{
    tab1 = reportFormChild<QWidget>(page, "tab1");
    auto *tabLayout = new QVBoxLayout(tab1);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    auto *sheetRow = new QHBoxLayout;
    sheetRow->setSpacing(0);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    general = reportSheetButton(tab1, "general");
    function = reportSheetButton(tab1, "function");
    areaConfig = reportSheetButton(tab1, "areaConfig");
    buttons->addWidget(general);
    buttons->addWidget(function);
    buttons->addWidget(areaConfig);
    // The stretch takes the spare height, so the three buttons stay together at the top.
    buttons->addStretch();
    sheetRow->addLayout(buttons);
    auto *sheets = new QVBoxLayout;
    // The stack is left empty. ReportWidget adds the three sheets, in the order of the buttons
    // beside it.
    stackedWidget = reportFormChild<QStackedWidget>(tab1, "stackedWidget");
    stackedWidget->setFrameShape(QFrame::Panel);
    stackedWidget->setFrameShadow(QFrame::Sunken);
    // Set on the stack so that the sheets put into it inherit the normal weight and not the page's
    // bold.
    stackedWidget->setFont(reportNormalFont(stackedWidget));
    sheets->addWidget(stackedWidget);
    sheetRow->addLayout(sheets);
    tabLayout->addLayout(sheetRow);
    widget_2 = reportFormChild<QWidget>(tab1, "widget_2");
    widget_2->setMinimumHeight(25);
    auto *outputRow = new QHBoxLayout(widget_2);
    outputRow->setSpacing(0);
    outputRow->setContentsMargins(0, 0, 0, 0);
    outputRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outputPDF = reportFormChild<QPushButton>(widget_2, "outputPDF");
    outputRow->addWidget(outputPDF);
    tabLayout->addWidget(widget_2);
    // The title is empty until retranslateUi sets it; the other two tabs are added in the same
    // way.
    page->addTab(tab1, QString());
}

void ReportWidgetForm::setupErrorTab(QTabWidget *page)
{
    tab2 = reportFormChild<QWidget>(page, "tab2");
    auto *tabLayout = new QVBoxLayout(tab2);
    tabLayout->setSpacing(5);
    recentErrorNote = reportFormChild<QLabel>(tab2, "recentErrorNote");
    tabLayout->addWidget(recentErrorNote);
    groupBox = reportFormChild<QGroupBox>(tab2, "groupBox");
    auto *ramLayout = new QVBoxLayout(groupBox);
    ramLayout->setSpacing(0);
    // The label gets no text in this form. ReportWidget writes the time into it when an error log
    // arrives or is cleared.
    updateTimeLabel = reportFormChild<QLabel>(groupBox, "updateTimeLabel");
    ramErrorTable = reportFormChild<QTableView>(groupBox, "ramErrorTable");
    ramLayout->addWidget(updateTimeLabel);
    ramLayout->addWidget(ramErrorTable);
    tabLayout->addWidget(groupBox);
    groupBox_2 = reportFormChild<QGroupBox>(tab2, "groupBox_2");
    auto *flashLayout = new QVBoxLayout(groupBox_2);
    flashLayout->setSpacing(0);
    // The left margin stays as the style gives it, while the others are fixed at 5 above, 0 at the
    // right and 5 below.
    const QMargins margins = flashLayout->contentsMargins();
    flashLayout->setContentsMargins(margins.left(), 5, 0, 5);
    flashErrorTable = reportFormChild<QTableView>(groupBox_2, "flashErrorTable");
    flashLayout->addWidget(flashErrorTable);
    tabLayout->addWidget(groupBox_2);
    widget_1 = reportFormChild<QWidget>(tab2, "widget_1");
    widget_1->setMinimumHeight(50);
    auto *bottom = new QVBoxLayout(widget_1);
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    // ReportWidget hides the message after the setup and decides at each entry to the tab whether
    // it shows.
    errorClearDisabledMessage = reportClearMessage(widget_1, "errorClearDisabledMessage");
    bottom->addWidget(errorClearDisabledMessage);
    bottom->addLayout(reportLogButtonRow(widget_1, &clearErrorLog, "clearErrorLog",
                                         &refreshErrorLog, "refreshErrorLog", &outputErrorPDF,
                                         "outputErrorPDF"));
    tabLayout->addWidget(widget_1);
    page->addTab(tab2, QString());
}

void ReportWidgetForm::setupDetectionTab(QTabWidget *page)
{
    tab3 = reportFormChild<QWidget>(page, "tab3");
    auto *tabLayout = new QVBoxLayout(tab3);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    // An empty holder: ReportWidget gives it a layout and puts the late made report inside.
    detectionLogReport = reportFormChild<QWidget>(tab3, "detectionLogReport");
    // With a stretch of 1 against 0 for the strip below, the report takes all spare height when
    // the page grows.
    tabLayout->addWidget(detectionLogReport, 1);
    widget_3 = reportFormChild<QWidget>(tab3, "widget_3");
    widget_3->setMinimumHeight(50);
    auto *bottom = new QVBoxLayout(widget_3);
    detectionClearDisabledMessage = reportClearMessage(widget_3, "detectionClearDisabledMessage");
    bottom->addWidget(detectionClearDisabledMessage);
    bottom->addLayout(reportLogButtonRow(widget_3, &clearDetectionLog, "clearDetectionLog",
                                         &refreshDetectionLog, "refreshDetectionLog",
                                         &outputDetectionPDF, "outputDetectionPDF"));
    tabLayout->addWidget(widget_3);
    page->addTab(tab3, QString());
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is; the
// translation is looked up in reportFormText when this runs. Texts set elsewhere would keep the
// old language after a change.
void ReportWidgetForm::retranslateUi(QTabWidget *page)
{
    page->setWindowTitle(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "TabWidget")));
    general->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "General")));
    function->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Function")));
    areaConfig->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Area")));
    for (QPushButton *output : { outputPDF, outputErrorPDF, outputDetectionPDF })
        output->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Output PDF")));
    // The tab is found through its widget, so the titles do not depend on the tabs' numbers.
    page->setTabText(page->indexOf(tab1),
                     reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Project report")));
    recentErrorNote->setText(reportFormText(
        QT_TRANSLATE_NOOP("ReportWidget", "Recent error is shown at the end of the list.")));
    groupBox->setTitle(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Errors from power on")));
    groupBox_2->setTitle(
        reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Errors before power on")));
    errorClearDisabledMessage->setText(reportFormText(QT_TRANSLATE_NOOP(
        "ReportWidget", "Detection/Error log is not available via Ethernet communication")));
    for (QPushButton *clear : { clearErrorLog, clearDetectionLog })
        clear->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Clear")));
    for (QPushButton *refresh : { refreshErrorLog, refreshDetectionLog })
        refresh->setText(reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Refresh")));
    page->setTabText(page->indexOf(tab2),
                     reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Error report")));
    detectionClearDisabledMessage->setText(reportFormText(QT_TRANSLATE_NOOP(
        "ReportWidget", "Log deletion is not available for Ethernet communication")));
    page->setTabText(page->indexOf(tab3),
                     reportFormText(QT_TRANSLATE_NOOP("ReportWidget", "Detection log report")));
}
