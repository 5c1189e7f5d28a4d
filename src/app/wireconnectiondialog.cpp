/*
 * Creates an empty dialog that only passes its parent on.
 */
#include "wireconnectiondialog.h"

WireConnectionDialog::WireConnectionDialog(QWidget *parent) : QDialog(parent)
{ }
