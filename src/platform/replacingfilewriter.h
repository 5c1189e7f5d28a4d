#ifndef REPLACINGFILEWRITER_H
#define REPLACINGFILEWRITER_H

#include <QString>

#include <functional>

// Writes a file through a temporary file beside the target and moves that over the target only
// once the write succeeded, so a failed write leaves an existing file as it was.
class ReplacingFileWriter
{
public:
    // `fill` writes the whole file to the temporary path it is given (ending in ".pdf") and says
    // whether it succeeded. The finished file is readable by everyone, writable by its owner.
    static bool write(const QString &target, const std::function<bool(const QString &path)> &fill);
};

#endif // REPLACINGFILEWRITER_H
