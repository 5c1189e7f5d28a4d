#ifndef FILEERRORRESPONSE_H
#define FILEERRORRESPONSE_H

#include <QMetaType>
#include <QString>

// What went wrong with a file: a code the main window words, and an optional message.
class FileErrorResponse
{
public:
    enum Code {
        NoError = 0,
        WriteError = 1,
        ReadError = 2,
        CrcError = 3,
        FileNotFound = 4,
        FileNotAccessible = 5,
        FileNotReadable = 6
    };

    // A message that is blank after trimming is dropped.
    explicit FileErrorResponse(const QString &message = QString(), int code = NoError);

    QString message() const { return m_message; }
    int code() const { return m_code; }

    // Registers the type for queued signals; safe to call more than once.
    static void registerMetaType();

private:
    QString m_message;
    int m_code;
};

Q_DECLARE_METATYPE(FileErrorResponse)

#endif // FILEERRORRESPONSE_H
