#ifndef MONITORPAGELINK_H
#define MONITORPAGELINK_H

#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/sensorreadmachine.h"
#include "simsensorlink.h"
#include "waituntil.h"

#include <QSignalSpy>

// The monitor page linked (over TCP loopback unless told otherwise) to a simulated VN 2.4 sensor
// in setting mode, as the main window leaves it when Monitor mode is entered.
struct MonitorPageLink
{
    explicit MonitorPageLink(const SimFixture &fixture = SimFixture::withDefaults(),
                             SimLink::Kind kind = SimLink::Tcp)
        : link(kind, fixture, 7, SensorTypeInformation::VN)
    { }
    bool open()
    {
        if (!link.open())
            return false;
        link.sim()->setSettingMode(true);
        if (SensorReadMachine *read = link.sensor()->currentReadMachine())
            read->setReadIntervalWaitTime(0);
        page.setSensor(link.sensor());
        return true;
    }
    // Runs the machine to an end; false when it does not end.
    bool run(bool fromConfiguration, bool skipRead)
    {
        QSignalSpy finished(page.machine(), &SensorMonitorMachine::finished);
        page.startMonitoring(fromConfiguration, skipRead);
        return waitUntil([&] { return !finished.isEmpty(); });
    }
    // Requests the simulated sensor received that start with this text, from the given one on.
    int requests(const QByteArray &head, int from = 0) const
    {
        const QList<QByteArray> all = link.sim()->requests();
        int count = 0;
        for (int i = from; i < all.size(); ++i)
            count += all.at(i).startsWith(head) ? 1 : 0;
        return count;
    }
    int requestCount() const { return link.sim()->requests().size(); }

    SimSensorLink link;
    SensorMonitorWidget page;
};

#endif // MONITORPAGELINK_H
