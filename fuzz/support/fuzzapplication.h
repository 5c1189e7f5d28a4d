#ifndef FUZZAPPLICATION_H
#define FUZZAPPLICATION_H

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>

// What every fuzz target needs before its first input: a widget application (the project
// managers are widgets) on the offscreen platform, the built catalogue (unless
// VAROLAN_PLUGINS_DIR names another), and Qt's warnings kept quiet (malformed input makes
// many, and printing them slows a run).
namespace FuzzApplication {

void ensure(int *argc, char ***argv);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Writes the bytes to a file of that name in the run's own folder and gives its path; empty
// when it cannot be written. Readers that take a file name are fed this way.
QString writeInput(const QString &name, const QByteArray &bytes);

} // namespace FuzzApplication

#endif // FUZZAPPLICATION_H
