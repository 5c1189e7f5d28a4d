/*
 * Hands the base selector the two description keys for versions.
 */
#include "versionselectionwidget.h"

VersionSelectionWidget::VersionSelectionWidget(QWidget *parent)
    : CatalogueSelectorWidget(QStringLiteral("versions"), QStringLiteral("default_version"), parent)
{ }
