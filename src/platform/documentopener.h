#ifndef DOCUMENTOPENER_H
#define DOCUMENTOPENER_H

#include <QString>

// Opens a document beside the program (a manual, the XML format description) with the
// desktop's viewer for its type.
class DocumentOpener
{
public:
    // True when the viewer was started. A file that does not exist is not handed on: the
    // desktop's opener would report success for it and then fail out of sight.
    static bool open(const QString &path);
};

#endif // DOCUMENTOPENER_H
