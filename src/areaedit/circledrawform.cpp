/*
 * Takes an arc from input fields and emits it in scene terms. On OK both angles are snapped to
 * whole steps, checked for order, converted to the scene and sent out with arcReady; then the form
 * closes.
 */
#include "circledrawform.h"

#include "ui_circledrawform.h"

#include <cmath>

CircleDrawForm::CircleDrawForm(QWidget *parent)
    : AbstractDrawForm(parent), ui(new Ui::CircleDrawForm)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &CircleDrawForm::okButtonClicked);
}

CircleDrawForm::~CircleDrawForm()
{
    delete ui;
}

double CircleDrawForm::snapToStep(double degrees) const
{
    const double step = 360.0 / m_stepsPerTurn;
    const double size = std::abs(degrees);
    const double rest = std::fmod(size, step);
    // With 1440 steps a step is 0.25: 10.125 leaves 0.125 and goes down to 10, 10.13 goes up to
    // 10.25, and -10.13 becomes -10.25.
    const double snapped = rest <= step / 2 ? size - rest : size + (step - rest);
    return std::copysign(snapped, degrees);
}

void CircleDrawForm::applyRange(int range)
{
    ui->startX->setRange(-range, range);
    ui->startY->setRange(-range, range);
    ui->radius->setMaximum(range);
}

void CircleDrawForm::retranslate()
{
    ui->retranslateUi(this);
}

void CircleDrawForm::okButtonClicked()
{
    const double start = snapToStep(ui->startDeg->value());
    const double end = snapToStep(ui->endDeg->value());
    // Compared after snapping: 10 and 10.1 both become 10, so nothing is sent and the form stays
    // open.
    if (end <= start)
        return;
    // Widened a little so that the receiver takes the end steps in.
    emit arcReady(toScene(QPointF(ui->startX->value(), ui->startY->value())), ui->radius->value(),
                  toSceneAngle(start) - 0.001, toSceneAngle(end) + 0.001);
    close();
}
