#ifndef CIRCLEDRAWFORM_H
#define CIRCLEDRAWFORM_H

#include "abstractdrawform.h"

namespace Ui {
class CircleDrawForm;
}

// An arc typed by centre, radius and opening angles; the angles snap to the sensor's steps.
class CircleDrawForm : public AbstractDrawForm
{
    Q_OBJECT
public:
    explicit CircleDrawForm(QWidget *parent = nullptr);
    ~CircleDrawForm() override;

    int stepsPerTurn() const { return m_stepsPerTurn; }
    void setStepsPerTurn(int steps) { m_stepsPerTurn = steps; }
    // The angle rounded to the nearest step of a turn, halves towards zero; the sign stays.
    double snapToStep(double degrees) const;

Q_SIGNALS:
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);

protected:
    void applyRange(int range) override;
    void retranslate() override;

private Q_SLOTS:
    void okButtonClicked();

private:
    Ui::CircleDrawForm *ui;
    int m_stepsPerTurn = 1440;
};

#endif // CIRCLEDRAWFORM_H
