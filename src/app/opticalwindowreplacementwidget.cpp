/*
 * Constructs the dialog, modal from the start.
 */
#include "opticalwindowreplacementwidget.h"

OpticalWindowReplacementWidget::OpticalWindowReplacementWidget(QWidget *parent) : QDialog(parent)
{
    // Even show() then blocks input to the other windows.
    setModal(true);
}
