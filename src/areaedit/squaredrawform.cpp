/*
 * Turns a typed centre, width and height into a closed rectangle in scene coordinates, announces
 * it through squareReady and closes the form.
 */
#include "squaredrawform.h"

#include "ui_squaredrawform.h"

SquareDrawForm::SquareDrawForm(QWidget *parent)
    : AbstractDrawForm(parent), ui(new Ui::SquareDrawForm)
{
    ui->setupUi(this);
    connect(ui->okButton, &QPushButton::clicked, this, &SquareDrawForm::okButtonClicked);
}

SquareDrawForm::~SquareDrawForm()
{
    delete ui;
}

void SquareDrawForm::applyRange(int range)
{
    ui->startX->setRange(-range, range);
    ui->startY->setRange(-range, range);
    // A side may span the whole range, from -range to range.
    ui->width->setMaximum(2 * range);
    ui->height->setMaximum(2 * range);
}

void SquareDrawForm::retranslate()
{
    ui->retranslateUi(this);
}

void SquareDrawForm::okButtonClicked()
{
    const QPointF centre = toScene(QPointF(ui->startX->value(), ui->startY->value()));
    // The typed height runs along the scene's x, which is up the screen.
    const double height = ui->height->value();
    const double width = ui->width->value();
    const double x0 = centre.x() - height / 2;
    const double y0 = centre.y() - width / 2;
    // Centre (1000, 0), height 400 and width 200 give x from 800 to 1200 and y from -100 to 100.
    // The first corner is repeated to close the outline.
    emit squareReady({ { x0, y0 },
                       { x0 + height, y0 },
                       { x0 + height, y0 + width },
                       { x0, y0 + width },
                       { x0, y0 } });
    close();
}
