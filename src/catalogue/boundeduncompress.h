#ifndef BOUNDEDUNCOMPRESS_H
#define BOUNDEDUNCOMPRESS_H

#include <QByteArray>

// Reads a Qt compressed block (4-byte big-endian size, then a zlib stream) like qUncompress,
// but never produces more than maximumSize bytes: a block that claims or inflates to more is
// refused (empty result, *tooLarge set when given). The claimed size is not trusted: the output
// grows only as the stream delivers it.
QByteArray boundedUncompress(const QByteArray &block, int maximumSize, bool *tooLarge = nullptr);

#endif // BOUNDEDUNCOMPRESS_H
