#ifndef USERINIFILE_H
#define USERINIFILE_H

class QString;

// "Settings.ini" in the per-user configuration folder: window state, last connection and the
// other preferences kept as INI keys.
class UserIniFile
{
public:
    static QString path();
};

#endif // USERINIFILE_H
