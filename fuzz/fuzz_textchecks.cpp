// The checks of typed-in and received texts. The first byte chooses the check: 0 an IPv4
// address, 1 address, mask and gateway (one a line), 2 the comment filter in both modes,
// 3 the hexadecimal fields of the sensor payloads.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "link/hexfields.h"
#include "settings/commentfilter.h"
#include "settings/ipv4text.h"
#include "settings/subnetcheck.h"

namespace {

// The text is checked once, and what it became is then parsed and checked again. A text refused at
// the first check ends the function, as there is no normal form to compare.
void checkAddress(const QString &text)
{
    // The check gets a copy that it may rewrite; from here on normal stands for the address.
    QString normal = text;
    QVector<int> parts;
    if (!checkIpv4Text(normal))
        return;
    // The normal form reads as itself.
    QString again = normal;
    if (!parseIpv4Text(normal, &parts) || !checkIpv4Text(again) || again != normal)
        qFatal("a checked address does not read back as itself");
}

void checkComment(const QString &text)
{
    // Each mode starts from the unfiltered text, and the result is judged by the rules of the same
    // mode that filtered it.
    for (int mode : { 0, int(ExtendedCommentMode) }) {
        QString filtered = text;
        filterText(mode, filtered);
        if (filtered.size() > MaximumCommentLength)
            qFatal("a filtered comment is too long");
        for (const QChar c : qAsConst(filtered)) {
            if (!isAllowedTextChar(mode, c))
                qFatal("a filtered comment keeps a refused character");
        }
    }
}

void checkHexFields(const QByteArray &input)
{
    // The first byte gives a field length of 0 to 11, and an odd length also sets the flag of
    // hexFieldToInt: 31 % 12 = 7, so seven digits with the flag on. An empty input has no byte to
    // read and counts as 0.
    const int count = input.isEmpty() ? 0 : quint8(input.at(0)) % 12;
    const QByteArray text = input.mid(1);
    const int number = hexFieldToInt(text, count, count % 2);
    hexToLong(text);
    hexToLongLong(text);
    hexToInt16(text);
    // A length of 0 is raised to 1 for the writers. The fixed form must match the width exactly,
    // while the padded one may run over it.
    const int width = qMax(count, 1);
    if (toFixedHex(number, width).size() != width)
        qFatal("a fixed-width field has another width");
    if (toPaddedHex(number, width).size() < width)
        qFatal("a padded field is too short");
    // takeLeft works on a copy, so text is still whole for the loop below.
    QByteArray rest = text;
    takeLeft(count, rest);
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and pass
    // for a control byte.
    for (const char c : toSensorText(QString::fromUtf8(text))) {
        if (quint8(c) < 0x20 || c == 0x7F)
            qFatal("a sensor text keeps a control byte");
    }
}

} // namespace

VAROLAN_FUZZ_TARGET(textchecks)
{
    if (size < 1)
        return 0;
    const QByteArray input = FuzzApplication::bytes(data + 1, size - 1);
    const QString text = QString::fromUtf8(input);
    switch (data[0] % 4) {
    case 0:
        checkAddress(text);
        break;
    case 1: {
        // value() gives an empty string for a line that is not there, so fewer than three lines
        // are an input too. The answer is dropped; the call just has to return.
        const QStringList lines = text.split(QLatin1Char('\n'));
        isSameSubnet(lines.value(0), lines.value(1), lines.value(2));
        break;
    }
    case 2:
        checkComment(text);
        break;
    default:
        checkHexFields(input);
        break;
    }
    return 0;
}
