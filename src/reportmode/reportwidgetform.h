#ifndef REPORTWIDGETFORM_H
#define REPORTWIDGETFORM_H

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// The report page's form: three tabs (the setting sheets with their buttons, the two error
// tables, the detection log report) by the object names the page and its users rely on.
// Texts are translated in the context "ReportWidget".
class ReportWidgetForm
{
public:
    void setupUi(QTabWidget *page);
    void retranslateUi(QTabWidget *page);

    QWidget *tab1 = nullptr;
    QToolButton *general = nullptr;
    QToolButton *function = nullptr;
    QToolButton *areaConfig = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widget_2 = nullptr;
    QPushButton *outputPDF = nullptr;

    QWidget *tab2 = nullptr;
    QLabel *recentErrorNote = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *updateTimeLabel = nullptr;
    QTableView *ramErrorTable = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QTableView *flashErrorTable = nullptr;
    QWidget *widget_1 = nullptr;
    QLabel *errorClearDisabledMessage = nullptr;
    QPushButton *clearErrorLog = nullptr;
    QPushButton *refreshErrorLog = nullptr;
    QPushButton *outputErrorPDF = nullptr;

    QWidget *tab3 = nullptr;
    QWidget *detectionLogReport = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *detectionClearDisabledMessage = nullptr;
    QPushButton *clearDetectionLog = nullptr;
    QPushButton *refreshDetectionLog = nullptr;
    QPushButton *outputDetectionPDF = nullptr;

private:
    void setupSheetTab(QTabWidget *page);
    void setupErrorTab(QTabWidget *page);
    void setupDetectionTab(QTabWidget *page);
};

#endif // REPORTWIDGETFORM_H
