// Precompiled headers of the widget layers and widget tests.
#pragma once
#include "varolan_pch_core.h"
#ifdef __cplusplus
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QAbstractItemModel>
#include <QGraphicsItem>
#include <QGraphicsScene>
#endif
