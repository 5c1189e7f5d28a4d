#ifndef LOGWIDGETTEXTS_H
#define LOGWIDGETTEXTS_H

#include <QString>

// What the three log pages share: their pictures, the message of a file error code and the
// elapsed-time text.
namespace LogWidgetTexts {

// Registers the pictures of the log pages (the library does not register them itself).
void initResources();
// The warning shown for a file error code; empty for a code without one.
QString fileErrorText(int code);
// Hours, minutes and seconds of an elapsed time, each as two digits ("01:02:05").
QString elapsedText(qint64 ms);
// The local time as the new log files are named ("yyyy_MM_dd_HH_mm_ss_zzz").
QString fileStamp();
// The local time as each recorded scan carries it ("yyyy-MM-dd hh:mm:ss.zzz").
QString logTimeStamp();

} // namespace LogWidgetTexts

#endif // LOGWIDGETTEXTS_H
