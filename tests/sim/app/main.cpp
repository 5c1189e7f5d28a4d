// zebsim: one simulated sensor over TCP (127.0.0.1) and a pseudo-terminal.
//
//   zebsim [--fixture FILE|first-vn|rtv|rtvq|rtv-176|rtvq-176|vn24|room] [--tcp PORT] [--pty]
//          [--fault FAULT]... [--draw MODEL:VERSION:SEED]
//
// --draw serves a configuration drawn field by field for the pair (model 0 VN, 1 RTV, 2 VNQ,
// 3 RTVQ; version as the catalogue numbers the generations) and prints each drawn field as
// "drawn REQUEST@OFFSET=TEXT (what)" before "ready".
//
// Without --tcp or --pty both are served, TCP on port 10940 (0 takes any free port). The
// fixture's product and firmware choose the generation whose records the sensor has. Once
// ready it prints "generation NAME", "tcp 127.0.0.1:PORT" and "pty DEVICE" lines, then
// "ready". Lines on
// standard input: "fault FAULT" adds a fault (answered "ok" or "refused"), "clear" removes
// all, "close pty" closes the pseudo-terminal as an unplugged device goes (answered "pty
// closed"), "record REQUEST" prints the stored record a read request gets ("record REQUEST
// TEXT"), "set REQUEST AT TEXT" puts TEXT into that record from character AT (answered "ok"
// or "refused"), "requests" prints how many requests were answered so far ("requests N"),
// "quit" ends.
#include "simconfigurationdraw.h"
#include "simethercatconfiguration.h"
#include "simfault.h"
#include "simfirstvnconfiguration.h"
#include "siminformation.h"
#include "simpty.h"
#include "simrecordsfile.h"
#include "simroomscan.h"
#include "simsensor.h"
#include "simserver.h"
#include "simtcpserver.h"
#include "simwiredconfiguration.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

bool addFault(SimSensor *sensor, const QString &text)
{
    SimFault fault;
    QString problem;
    if (!SimFault::parse(text, fault, &problem)) {
        std::fprintf(stderr, "zebsim: %s\n", qPrintable(problem));
        return false;
    }
    sensor->addFault(fault);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zebsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated ZEB sensor"));
    parser.addHelpOption();
    const QCommandLineOption fixtureOption(QStringLiteral("fixture"),
                                           QStringLiteral("Sensor fixture (JSON, or sensor "
                                                          "records in a .fix file), or first-vn, "
                                                          "rtv, rtvq, rtv-176, rtvq-176 (all "
                                                          "areas), vn24 or vnq for a built-in "
                                                          "configuration of that sensor; room "
                                                          "for scans of a rectangular room."),
                                           QStringLiteral("file"));
    const QCommandLineOption tcpOption(QStringLiteral("tcp"), QStringLiteral("Serve TCP."),
                                       QStringLiteral("port"));
    const QCommandLineOption ptyOption(QStringLiteral("pty"),
                                       QStringLiteral("Serve a pseudo-terminal."));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Inject a fault (repeatable)."),
                                         QStringLiteral("fault"));
    const QCommandLineOption scansOption(QStringLiteral("scans"),
                                         QStringLiteral("Scan script (JSON: periodMs, scans) "
                                                        "played over the fixture's scans; "
                                                        "information replies keep its pace."),
                                         QStringLiteral("file"));
    const QCommandLineOption drawOption(QStringLiteral("draw"),
                                        QStringLiteral("A configuration drawn for the pair "
                                                       "by the seed."),
                                        QStringLiteral("model:version:seed"));
    parser.addOptions(
        { fixtureOption, tcpOption, ptyOption, faultOption, scansOption, drawOption });
    parser.process(app);

    SimFixture fixture = SimFixture::withDefaults();
    if (parser.value(fixtureOption) == QLatin1String("first-vn")) {
        fixture = SimFirstVnConfiguration::fixture();
    } else if (parser.value(fixtureOption) == QLatin1String("rtv")
               || parser.value(fixtureOption) == QLatin1String("rtvq")) {
        fixture = SimEtherCatConfiguration::fixture(parser.value(fixtureOption) == "rtv");
    } else if (parser.value(fixtureOption) == QLatin1String("rtv-176")
               || parser.value(fixtureOption) == QLatin1String("rtvq-176")) {
        fixture = SimEtherCatConfiguration::fixture(parser.value(fixtureOption) == "rtv-176", 176);
    } else if (parser.value(fixtureOption) == QLatin1String("vn24")) {
        fixture = SimWiredConfiguration::vn(7);
        fixture.product = "ZEB-05VN";
        fixture.firmware = "02.04.03";
    } else if (parser.value(fixtureOption) == QLatin1String("vnq")) {
        fixture = SimWiredConfiguration::vnq(3);
        fixture.informationScript = SimInformation::demoScript();
    } else if (parser.value(fixtureOption) == QLatin1String("room")) {
        fixture = SimRoomScan::fixture();
    } else if (parser.isSet(fixtureOption)) {
        QString problem;
        const QString path = parser.value(fixtureOption);
        const bool loaded = path.endsWith(QLatin1String(".fix"))
            ? SimRecordsFile::load(path, fixture, &problem)
            : SimFixture::load(path, fixture, &problem);
        if (!loaded) {
            std::fprintf(stderr, "zebsim: %s\n", qPrintable(problem));
            return 2;
        }
    }

    if (parser.isSet(drawOption)) {
        const QStringList parts = parser.value(drawOption).split(QLatin1Char(':'));
        bool modelOk = false;
        bool versionOk = false;
        bool seedOk = false;
        const int model = parts.value(0).toInt(&modelOk);
        const int version = parts.value(1).toInt(&versionOk);
        const quint32 seed = parts.value(2).toUInt(&seedOk);
        const bool known = modelOk && versionOk && seedOk && parts.size() == 3 && model >= 0
            && model <= 3
            && (model == 0 ? version >= 0 && version <= 8
                           : model == 2 ? version >= 1 && version <= 5 : version == 1);
        if (!known) {
            std::fprintf(stderr, "zebsim: --draw takes MODEL:VERSION:SEED of a known pair\n");
            return 2;
        }
        const SimConfigurationDraw draw(model, version);
        const SimDrawnFields fields = draw.draw(seed);
        fixture = draw.fixture(fields);
        for (const SimDrawnField &field : fields)
            say(QStringLiteral("drawn ") + field.toString());
    }

    if (parser.isSet(scansOption)) {
        QFile file(parser.value(scansOption));
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll())
            : QJsonDocument();
        if (!document.isObject()) {
            std::fprintf(stderr, "zebsim: %s is no scan script\n",
                         qPrintable(parser.value(scansOption)));
            return 2;
        }
        fixture.scanScript = SimScanScript::fromJson(document.object());
    }

    SimServer server(fixture);
    say(QStringLiteral("generation %1").arg(server.sensor()->generation().name));
    for (const QString &text : parser.values(faultOption)) {
        if (!addFault(server.sensor(), text))
            return 2;
    }

    const bool both = !parser.isSet(tcpOption) && !parser.isSet(ptyOption);
    if (both || parser.isSet(tcpOption)) {
        bool ok = true;
        const uint port = parser.isSet(tcpOption) ? parser.value(tcpOption).toUInt(&ok)
                                                  : SimTcpServer::DefaultPort;
        if (!ok || port > 0xFFFF || !server.listenTcp(quint16(port))) {
            std::fprintf(stderr, "zebsim: cannot listen on port %s: %s\n",
                         qPrintable(parser.value(tcpOption)),
                         qPrintable(server.tcp()->errorString()));
            return 1;
        }
        say(QStringLiteral("tcp 127.0.0.1:%1").arg(server.tcpPort()));
    }
    if (both || parser.isSet(ptyOption)) {
        if (!server.openPty()) {
            std::fprintf(stderr, "zebsim: cannot open a pseudo-terminal: %s\n",
                         qPrintable(server.pty()->errorString()));
            return 1;
        }
        say(QStringLiteral("pty %1").arg(server.ptyPath()));
        QObject::connect(server.pty(), &SimPty::reopened,
                         [](const QString &path) { say(QStringLiteral("pty %1").arg(path)); });
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pendingInput;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[1024];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false); // end of input: keep serving until killed
            return;
        }
        pendingInput.append(chunk, int(n));
        int end;
        while ((end = pendingInput.indexOf('\n')) >= 0) {
            const QString command = QString::fromLocal8Bit(pendingInput.left(end)).trimmed();
            pendingInput.remove(0, end + 1);
            if (command == QLatin1String("quit"))
                app.quit();
            else if (command == QLatin1String("clear"))
                server.sensor()->clearFaults();
            else if (command == QLatin1String("close pty")) {
                server.pty()->unplug();
                say(QStringLiteral("pty closed"));
            } else if (command.startsWith(QLatin1String("record "))) {
                // What a read request would get, to compare a configuration before and after.
                const QByteArray request = command.mid(7).toLatin1();
                say(QStringLiteral("record %1 %2")
                        .arg(QString::fromLatin1(request),
                             QString::fromLatin1(server.sensor()->record(request))));
            } else if (command.startsWith(QLatin1String("set "))) {
                // "set SR09 36 05": the text put into a record from a character on, as a
                // sensor configured by other means holds it.
                const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                bool ok = false;
                const int at = words.value(2).toInt(&ok);
                const QByteArray request = words.value(1).toLatin1();
                QByteArray data = server.sensor()->record(request);
                const QByteArray text = words.value(3).toLatin1();
                ok = ok && words.size() == 4 && at >= 0 && at + text.size() <= data.size();
                if (ok)
                    server.sensor()->setRecord(request, data.replace(at, text.size(), text));
                say(ok ? QStringLiteral("ok") : QStringLiteral("refused"));
            } else if (command == QLatin1String("requests")) {
                // For measurements of how fast a client asks.
                say(QStringLiteral("requests %1").arg(server.sensor()->requests().size()));
            } else if (command.startsWith(QLatin1String("fault ")))
                say(addFault(server.sensor(), command.mid(6)) ? QStringLiteral("ok")
                                                              : QStringLiteral("refused"));
            else if (!command.isEmpty())
                std::fprintf(stderr, "zebsim: unknown command \"%s\"\n", qPrintable(command));
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
