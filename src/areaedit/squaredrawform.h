#ifndef SQUAREDRAWFORM_H
#define SQUAREDRAWFORM_H

#include "abstractdrawform.h"

#include <QVector>

namespace Ui {
class SquareDrawForm;
}

// A rectangle typed by its centre, width (along X) and height (along Y).
class SquareDrawForm : public AbstractDrawForm
{
    Q_OBJECT
public:
    explicit SquareDrawForm(QWidget *parent = nullptr);
    ~SquareDrawForm() override;

Q_SIGNALS:
    // The closed outline: five points, the last equal to the first.
    void squareReady(QVector<QPointF> points);

protected:
    void applyRange(int range) override;
    void retranslate() override;

private Q_SLOTS:
    void okButtonClicked();

private:
    Ui::SquareDrawForm *ui;
};

#endif // SQUAREDRAWFORM_H
