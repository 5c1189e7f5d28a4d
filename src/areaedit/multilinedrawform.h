#ifndef MULTILINEDRAWFORM_H
#define MULTILINEDRAWFORM_H

#include "abstractdrawform.h"

namespace Ui {
class MultiLineDrawForm;
}
class MultiLineTableModel;

// A chain of lines typed as a table of points; the table starts empty at every opening.
class MultiLineDrawForm : public AbstractDrawForm
{
    Q_OBJECT
public:
    explicit MultiLineDrawForm(QWidget *parent = nullptr);
    ~MultiLineDrawForm() override;

    MultiLineTableModel *model() const { return m_model; }

Q_SIGNALS:
    // Once per segment, in order.
    void lineReady(QPointF start, QPointF end);

protected:
    void applyRange(int range) override;
    void retranslate() override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void okButtonClicked();

private:
    Ui::MultiLineDrawForm *ui;
    MultiLineTableModel *m_model;
};

#endif // MULTILINEDRAWFORM_H
