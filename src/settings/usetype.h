#ifndef USETYPE_H
#define USETYPE_H

#include <QMetaType>

// How an encoder pattern is used: not at all, with one fixed area, or with areas by speed band.
enum UseType : int { NotUsed = 0, StaticInput = 1, EncoderInput = 2 };

Q_DECLARE_METATYPE(UseType)

#endif // USETYPE_H
