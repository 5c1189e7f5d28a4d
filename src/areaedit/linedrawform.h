/*
 * Declares a form that hands a typed line out through a signal and leaves its use to the receiver.
 */
#ifndef LINEDRAWFORM_H
#define LINEDRAWFORM_H

#include "abstractdrawform.h"

namespace Ui {
class LineDrawForm;
}

// A line typed by its two end points.
class LineDrawForm : public AbstractDrawForm
{
    Q_OBJECT
public:
    explicit LineDrawForm(QWidget *parent = nullptr);
    ~LineDrawForm() override;

Q_SIGNALS:
    // Both points have already been through toScene().
    void lineReady(QPointF start, QPointF end);

protected:
    void applyRange(int range) override;
    void retranslate() override;

private Q_SLOTS:
    void okButtonClicked();

private:
    Ui::LineDrawForm *ui;
};

#endif // LINEDRAWFORM_H
