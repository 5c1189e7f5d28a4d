// Precompiled headers of the test and benchmark executables.
#pragma once
#include "varolan_pch_gui.h"
#ifdef __cplusplus
#include <QSignalSpy>
#include <QTest>
#endif
