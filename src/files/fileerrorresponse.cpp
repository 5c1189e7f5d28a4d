/*
 * Builds an error value with a normalised message and makes the type known to Qt's meta-type
 * system.
 */
#include "fileerrorresponse.h"

FileErrorResponse::FileErrorResponse(const QString &message, int code)
    : m_message(message.trimmed().isEmpty() ? QString() : message), m_code(code)
{ }

void FileErrorResponse::registerMetaType()
{
    // The static's initialiser runs once, so later calls do nothing.
    static const int id = qRegisterMetaType<FileErrorResponse>("FileErrorResponse");
    Q_UNUSED(id)
}
