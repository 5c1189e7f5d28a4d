/*
 * Reads two typed end points when OK is clicked, converts both with the inherited toScene(), emits
 * them as one line and then closes the form.
 */
#include "linedrawform.h"

#include "ui_linedrawform.h"

LineDrawForm::LineDrawForm(QWidget *parent) : AbstractDrawForm(parent), ui(new Ui::LineDrawForm)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &LineDrawForm::okButtonClicked);
}

LineDrawForm::~LineDrawForm()
{
    delete ui;
}

void LineDrawForm::applyRange(int range)
{
    // The limits are symmetric: a range of 500 allows -500 to 500, and Qt pulls a value already
    // outside to the nearest limit.
    for (QSpinBox *field : { ui->startX, ui->startY, ui->endX, ui->endY })
        field->setRange(-range, range);
}

void LineDrawForm::retranslate()
{
    ui->retranslateUi(this);
}

void LineDrawForm::okButtonClicked()
{
    emit lineReady(toScene(QPointF(ui->startX->value(), ui->startY->value())),
                   toScene(QPointF(ui->endX->value(), ui->endY->value())));
    close();
}
