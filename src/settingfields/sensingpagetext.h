#pragma once

#include <QCoreApplication>

// The sensing forms are hosted by the function page and by the function setting window and show
// their texts alike in both, in the function page's translation context. Calls of this tr() are
// seen by the catalogue refresh, unlike a helper that passes its text on.
struct SensingPageText
{
    Q_DECLARE_TR_FUNCTIONS(SensingSettingWidget)
};
