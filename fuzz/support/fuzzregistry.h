#ifndef FUZZREGISTRY_H
#define FUZZREGISTRY_H

#include <cstddef>
#include <cstdint>
#include <QMap>
#include <QString>

// The fuzz targets built into one program, by name. Under libFuzzer each target is its own
// program and VAROLAN_FUZZ_TARGET defines LLVMFuzzerTestOneInput; otherwise the targets
// register here and the replay driver feeds them their corpus.
class FuzzRegistry
{
public:
    using Target = int (*)(const uint8_t *data, size_t size);

    static QMap<QString, Target> &targets();
    static bool add(const char *name, Target target);
};

#ifdef VAROLAN_LIBFUZZER
#define VAROLAN_FUZZ_TARGET(name)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#else
#define VAROLAN_FUZZ_TARGET(name)                                                                  \
    static int name##_fuzz(const uint8_t *data, size_t size);                                      \
    static const bool name##_registered = FuzzRegistry::add(#name, name##_fuzz);                   \
    static int name##_fuzz(const uint8_t *data, size_t size)
#endif

#endif // FUZZREGISTRY_H
