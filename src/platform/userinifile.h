#ifndef USERINIFILE_H
#define USERINIFILE_H

class QString;

// "Settings.ini" in the program's own per-user configuration folder (on Linux
// ~/.config/<organisation>/<application>, not the shared ~/.config): window state, last
// connection and the other preferences kept as INI keys.
class UserIniFile
{
public:
    static QString path();
};

#endif // USERINIFILE_H
