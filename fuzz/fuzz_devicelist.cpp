// The device list pasted into the settings-file output. The first byte chooses the serial
// type (odd: plus type); the rest is the clipboard text as UTF-8.
#include "edition/devicelisttext.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"

namespace {

void checkDeviceField(const QString &text, DeviceListText::Field field)
{
    if (text.size() > DeviceListText::fieldWidth(field))
        qFatal("a pasted field is longer than its column");
    if (DeviceListText::filtered(text, field) != text)
        qFatal("a pasted field keeps a refused character");
}

} // namespace

VAROLAN_FUZZ_TARGET(devicelist)
{
    if (size < 1)
        return 0;
    const bool plusType = data[0] & 1;
    const QString text = QString::fromUtf8(FuzzApplication::bytes(data + 1, size - 1));
    const DeviceListText::Paste paste = DeviceListText::parse(text, plusType);
    if (paste.exceedsList() && !paste.devices.isEmpty())
        qFatal("a refused list fills rows");
    if (paste.devices.size() > paste.lineCount)
        qFatal("more devices than rows");
    const DeviceListText::Field serialField
        = plusType ? DeviceListText::PlusSerial : DeviceListText::Serial;
    QVector<DeviceListText::Device> whole;
    for (const DeviceListText::Device &device : paste.devices) {
        checkDeviceField(device.serial, serialField);
        checkDeviceField(device.password, DeviceListText::Password);
        if (!device.serial.isEmpty() && !device.password.isEmpty())
            whole.append(device);
    }
    // A copied list pastes back as itself.
    const DeviceListText::Paste again
        = DeviceListText::parse(DeviceListText::copyText(whole), plusType);
    if (again.devices != whole || again.lineCount != whole.size())
        qFatal("a copied list does not paste back as itself");
    return 0;
}
