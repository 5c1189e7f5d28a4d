#ifndef DEVICELISTTEXT_H
#define DEVICELISTTEXT_H

#include <QString>
#include <QVector>

// The device list of the settings-file output as text: what the fields of a row may hold, and
// the list pasted from or copied to the clipboard (one device a line, serial number and
// password separated by a comma, a semicolon or a tab).
class DeviceListText
{
public:
    enum Field { Serial, PlusSerial, Password };
    enum { MaxDevices = 100, SerialLength = 7, PlusSerialLength = 16, PasswordLength = 8 };

    struct Device
    {
        QString serial;
        QString password;
        bool operator==(const Device &other) const
        {
            return serial == other.serial && password == other.password;
        }
    };

    struct Paste
    {
        // Non-empty lines of the text: the rows the table gets.
        int lineCount = 0;
        // The devices of the lines with exactly two fields, in line order.
        QVector<Device> devices;
        bool exceedsList() const { return lineCount > MaxDevices; }
    };

    // The characters the field may hold, in their order: digits, or for the plus type also
    // ASCII letters.
    static QString filtered(const QString &text, Field field);
    static int fieldWidth(Field field);
    // A pasted list, each field trimmed, filtered and cut to its width; a list longer than
    // the table can hold gives no devices.
    static Paste parse(const QString &text, bool plusType);
    // The text a paste reads back: serial, tab, password, and a line end after each device.
    static QString copyText(const QVector<Device> &devices);
};

#endif // DEVICELISTTEXT_H
