#ifndef SINGLETABLEREPORTWIDGET_H
#define SINGLETABLEREPORTWIDGET_H

#include "abstractreportsettingwidget.h"

#include <QPointer>

class QGroupBox;
class ReportVariableTableView;

// A sheet of one table: the box is built on the first groupBox call, and each refill sets the
// title again (a language change shows) and replaces every row.
class SingleTableReportWidget : public AbstractReportSettingWidget
{
    Q_OBJECT
public:
    explicit SingleTableReportWidget(QWidget *parent = nullptr);
    ~SingleTableReportWidget() override;

    QGroupBox *groupBox(QWidget *parent) override;
    void updateValues() override;
    ReportVariableTableView *table() const;

protected:
    virtual QString sectionKey() const = 0;
    virtual QString sectionTitle() const = 0;
    // A sheet whose whole box a flag hides: hidden, it keeps its previous rows.
    virtual bool isSheetShown() const { return true; }
    // Whether the rows come from the page's configuration (refilled only while one is set).
    virtual bool readsSettings() const { return true; }
    virtual ReportVariableTableRows rows() const = 0;

private:
    QPointer<QGroupBox> m_groupBox;
    QPointer<ReportVariableTableView> m_table;
};

#endif // SINGLETABLEREPORTWIDGET_H
