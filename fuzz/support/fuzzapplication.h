#ifndef FUZZAPPLICATION_H
#define FUZZAPPLICATION_H

#include <cstddef>
#include <cstdint>
#include <QByteArray>

// What every fuzz target needs before its first input: a GUI application on the offscreen
// platform, the built catalogue (unless VAROLAN_PLUGINS_DIR names another), and Qt's
// warnings kept quiet (malformed input makes many, and printing them slows a run).
namespace FuzzApplication {

void ensure(int *argc, char ***argv);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace FuzzApplication

#endif // FUZZAPPLICATION_H
