#ifndef CURRENTFOLDER_H
#define CURRENTFOLDER_H

#include <QString>

// The folder the program's file and folder dialogs start in, and beside which they propose a
// new file: the program's own state, restored and saved with its preferences. The process's
// working folder is never changed, so that a relative name given on the command line, or by
// any later caller, means what it meant where the program was started.
class CurrentFolder
{
public:
    // The working folder at start until a folder is set.
    static QString path();
    static void set(const QString &folder);
    // The folder that holds the file (or folder) the user just chose becomes the current one.
    static void follow(const QString &chosen);
    // A file of the given name in the current folder, as a dialog proposes it.
    static QString proposal(const QString &fileName);
};

#endif // CURRENTFOLDER_H
