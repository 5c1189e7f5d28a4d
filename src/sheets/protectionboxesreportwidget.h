#ifndef PROTECTIONBOXESREPORTWIDGET_H
#define PROTECTIONBOXESREPORTWIDGET_H

#include "abstractreportsettingwidget.h"

#include <QList>
#include <QPointer>

class QGroupBox;
class QVBoxLayout;
class ReportVariableTableView;

// A sheet of one inner box per entry (protection zone or EDM setting), each "ProtectionN" with
// a table. Inner boxes are made on first need and only hidden when the count drops, so a later
// refill shows them again with current values.
class ProtectionBoxesReportWidget : public AbstractReportSettingWidget
{
    Q_OBJECT
public:
    explicit ProtectionBoxesReportWidget(QWidget *parent = nullptr);
    ~ProtectionBoxesReportWidget() override;

    QGroupBox *groupBox(QWidget *parent) override;
    void updateValues() override;
    QList<QGroupBox *> entryBoxes() const;

protected:
    virtual QString sectionKey() const = 0;
    virtual QString sectionTitle() const = 0;
    // The object name pattern of the inner boxes, with %1 for the index.
    virtual QString entryKey() const = 0;
    virtual bool isSheetShown() const { return true; }
    // How many entries are shown; each refill shows at most that many boxes.
    virtual int entryCount() const = 0;
    virtual ReportVariableTableRows entryRows(int index) const = 0;

private:
    void addEntryBox(int index);

    QPointer<QGroupBox> m_groupBox;
    QPointer<QVBoxLayout> m_layout;
    QList<QPointer<QGroupBox>> m_entryBoxes;
    QList<QPointer<ReportVariableTableView>> m_tables;
};

#endif // PROTECTIONBOXESREPORTWIDGET_H
