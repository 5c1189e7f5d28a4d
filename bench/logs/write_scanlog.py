#!/usr/bin/env python3
"""Writes a scan log as a sensor's recording would leave it, from the scan log layout alone
(project section, header of 17 tags, one record per scan; every non-empty line scrambled with
the line key, CR LF line ends). It shares nothing with the program's own writer, so that a
reader is measured on a file the program did not make.

    write_scanlog.py PATH [--records N] [--model 0|1|2|3] [--version V] [--areas K]
                     [--second-values SHARE] [--legacy] [--plain] [--project-bytes B]

By default two scans in three carry second values, as an hour's log of some 1.75 GB does.
--legacy writes a log as an earlier application left it (for a .dslx name): the project in
the legacy layout, a header without the optional tags, records without the end tag (each ends
with its last status tag); --project-bytes pads the
[Areas] section with further areas until the project part holds at least B bytes.
Prints the path, the records and the size in bytes.
"""
import argparse
import random
import sys

KEY = b"Wulfo"
HEX = [b"%02x" % b for b in range(256)]
# One table per key position: the scrambled digits of each plain byte.
SCRAMBLED = [[HEX[b ^ KEY[k]] for b in range(256)] for k in range(len(KEY))]

# Outputs per model: protection, warning; whether records carry detection steps; model tags
# with their value lines (b: flags, i: integers).
MODELS = {
    0: (2, 2, False, []),
    1: (8, 7, False, []),
    2: (2, 2, True, []),
    3: (5, 4, True, [("InputSignalStateAsSeenFromUser", "b", 8),
                     ("EncoderDirectionHardwareInput", "i", 4),
                     ("EncoderPulsecountHardwareInput", "i", 4),
                     ("OutputSignalStateAsSeenFromUser", "b", 2),
                     ("FSoE_AreaInput", "i", 1),
                     ("FSoE_ResetInput", "b", 5),
                     ("FSoE_Muting", "b", 15),
                     ("FSoE_OtherInput", "b", 2),
                     ("EncoderFSoEchannelVelocity", "i", 6),
                     ("referenceErrorStatus", "b", 1),
                     ("contaminationErrorStatus", "b", 1),
                     ("EncoderVelocityHardwareInput", "i", 6),
                     ("EncoderVelocityMainDeviceInput", "i", 2),
                     ("contaminationLevelStatus", "i", 8)]),
}
MODEL_NAMES = {0: "ZEB-05VN", 1: "ZEB-05RTV", 2: "ZEB-05VNQ", 3: "ZEB-05RTVQ"}
STEPS = 1081


def scramble(text):
    data = text.encode("latin-1")
    if not data:
        return b""
    return b"".join(SCRAMBLED[i % 5][b] for i, b in enumerate(data))


class Writer:
    def __init__(self, out, plain):
        self.out = out
        self.plain = plain
        self.size = 0

    def encoded(self, text):
        line = text.encode("latin-1") if self.plain else scramble(text)
        return line + b"\r\n"

    def raw(self, data):
        self.out.write(data)
        self.size += len(data)

    def line(self, text):
        self.raw(self.encoded(text))


def region_points(rng, ranges):
    return "Points=" + "".join("|%d,%d" % (1 if i % 90 == 0 else 0, r) for i, r in enumerate(ranges))


def area_text(number, legacy, rng):
    protection = [1500 + (i * 7 + number * 13) % 900 for i in range(STEPS)]
    warning = [p + 600 for p in protection]
    if legacy:
        head = ("Area=%d|Type=2|Comment=|OnDelay=0|OffDelay=0|ScanSkipCount=0|Enabled=1|"
                "TotalSteps=1440|StepsCount=1081|StepsFactor=1|" % number)
        regions = []
        for ztype, ranges in ((0, protection), (1, warning)):
            regions.append("RType=0:ZType=%d:Id=1:Enabled=1:OnDelay=0:OffDelay=0:TotalSteps=1440:"
                           "StepCount=1081:StepsFactor=1:MinRange=0:MaxRange=5300:%s"
                           % (ztype, region_points(rng, ranges)))
        return head + "\n" + "\n".join(regions)
    head = ("Area=%d|Type=2|Enabled=1|Comment=|ScanSkipCount=0|Muting=0|TotalSteps=1440|"
            "StepsCount=1081|StepsFactor=1|MinRange=0|MaxRange=5300|ProtectionCount=1|"
            "WarningCount=1|DualProtection=0|" % number)
    regions = []
    for rtype, ranges in ((3, protection), (4, warning)):
        regions.append("Type=%d:Id=0:Enabled=1:OnDelay=-1:OffDelay=-1:Tolerance=100:TotalSteps=1440:"
                       "StepCount=1081:StepsFactor=1:MinRange=0:MaxRange=5300:ResponseTime=0:"
                       "RainFilter=0:MinDetectionWidth=2:%s" % (rtype, region_points(rng, ranges)))
    return head + "\n" + "\n".join(regions)


def write_project(w, args, rng):
    sections = [
        ("[General]", ["Sensor Name=%s" % MODEL_NAMES[args.model], "Sensor Model=%d" % args.model,
                       "Sensor Version=%d" % args.version, "User Name=Hour of scans",
                       "Application Version=Ver_4.2.0:Rev_3787", "ProductID=Undefined",
                       "Date=2026/01/05", "FsoeSlaveAddress=1", "ConfigurationId=",
                       "ConfigurationIdNotFull="]),
        ("[EDM]", ["EDM0=0", "EDM0 On Delay=2", "EDM0 Off Delay=0"]),
        ("[Sensing]", ["DetectionObjectMinWidth=2", "ActiveAreas=%d" % args.areas,
                       "AreaSwitchDelay=0", "Nfilter=0", "AuxiliaryOutput1=0",
                       "AuxiliaryOutput2=0", "ContamiWarning=0", "AreaSwitchingInputModeType=0"]),
        ("[Auxiliary]", ["DualProtectionEnable=0", "Warning1Enable=1", "Warning2Enable=0",
                         "ErrorEnable=0", "MutingEnable=0"]),
        ("[LaserOffMode]", ["LaserOffModeEnable=0", "LaserOffModeAreaNumber=0"]),
    ]
    for header, lines in sections:
        w.line(header)
        for line in lines:
            w.line(line)
    w.line("[Areas]")
    number = 1
    while number <= args.areas or w.size < args.project_bytes:
        text = area_text(number, args.legacy, rng)
        if args.plain:
            for part in text.split("\n"):
                w.line(part)
        else:
            w.line(text)
        number += 1


def write_header(w, args):
    values = [("appVersion", "Ver_4.2.0:Rev_3787"), ("model", str(args.model)),
              ("modelName", MODEL_NAMES[args.model]), ("serialNumber", "IND0000042"),
              ("startStep", "0"), ("endStep", "1080"), ("frontStep", "540"),
              ("minDistance", "20"), ("maxDistance", "6000"), ("totalSteps", "1440"),
              ("scanMsec", "30"), ("captureMode", "GD_Capture_mode"), ("motorSpeed", "0"),
              ("grouping", "1"), ("versionType", str(args.version)),
              ("versionTypeName", "1.0.x"), ("detectAreaOnly", "1")]
    if args.legacy:
        values = values[:13]
    for tag, value in values:
        w.line("[%s]" % tag)
        w.line(value)


def scan_lines(w, args, rng, count):
    """A few scans, each encoded once: a record's scan line is one of them."""
    lines = []
    for k in range(count):
        items = []
        for step in range(STEPS):
            distance = 1800 + (step * 3 + k * 11) % 3700 + rng.randrange(40)
            if k < args.second_values * count:
                items.append("%d|%d" % (distance, rng.randrange(10)))
            else:
                items.append(str(distance))
        lines.append(w.encoded(";".join(items)))
    return lines


def status_lines(w, args):
    protection, warning, steps, tags = MODELS[args.model]
    fixed = [("operationMode", "0"), ("areaNumber", "0"), ("errorStatus", "0"),
             ("lastErrorNumber", "0"), ("lockoutStatus", "0"), ("encoderSpeed", "0"),
             ("encoderAngleVelocity", "0"), ("patternNumber", "1"), ("laserOff", "0"),
             ("ContaminationStatus", "0")]
    lines = []
    for tag, value in fixed:
        lines += ["[%s]" % tag, value]
    for prefix, count in (("ossd%dStatus", protection), ("warning%dStatus", warning),
                          ("mutingStateOssd%d", protection), ("resetRequest%d", protection)):
        for k in range(1, count + 1):
            lines += ["[" + prefix % k + "]", "1" if prefix.startswith("ossd") else "0"]
    if steps:
        lines.append("[detectionStep]")
        lines += ["65535"] * (2 * (protection + warning))
    for tag, kind, count in tags:
        lines.append("[%s]" % tag)
        lines += ["0"] * count
    if not args.legacy:
        lines.append("[endScanTag]")
    return b"".join(w.encoded(line) for line in lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("path")
    parser.add_argument("--records", type=int, default=108000)
    parser.add_argument("--model", type=int, default=3, choices=sorted(MODELS))
    parser.add_argument("--version", type=int, default=1)
    parser.add_argument("--areas", type=int, default=4)
    parser.add_argument("--second-values", type=float, default=0.67,
                        help="share of the scans that carry second values")
    parser.add_argument("--legacy", action="store_true")
    parser.add_argument("--plain", action="store_true")
    parser.add_argument("--project-bytes", type=int, default=0)
    args = parser.parse_args()
    rng = random.Random(42)
    with open(args.path, "wb", buffering=4 * 1024 * 1024) as out:
        w = Writer(out, args.plain)
        write_project(w, args, rng)
        write_header(w, args)
        scans = scan_lines(w, args, rng, 64)
        status = status_lines(w, args)
        scan_tag = w.encoded("[scan]")
        for record in range(args.records):
            # 30 ms apart from 10:00:00.000.
            ms = record * 30
            w.raw(w.encoded("[timestamp]") + w.encoded(str(ms)) + w.encoded("[logtime]")
                  + w.encoded("2026-01-05 %02d:%02d:%02d.%03d" % (10 + ms // 3600000,
                                                                  ms // 60000 % 60,
                                                                  ms // 1000 % 60, ms % 1000))
                  + scan_tag + scans[record % len(scans)] + status)
    print("%s records=%d bytes=%d" % (args.path, args.records, w.size))


if __name__ == "__main__":
    sys.exit(main())
