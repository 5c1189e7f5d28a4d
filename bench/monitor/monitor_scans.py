#!/usr/bin/env python3
"""Writes a zebsim scan script for the monitor measurements: 33 ms apart (30 scans a second),
every scan's ranges a little different as a real room's are, and the outputs switching about
once a second with detections in the protection and warning zones.

    monitor_scans.py vn|vnq > scans.json
"""
import json
import math
import sys

kind = sys.argv[1] if len(sys.argv) > 1 else "vn"
scans = []
for n in range(60):
    ranges = [int(2500 + 600 * math.sin(step / 40.0 + n / 9.0) + (step * 7 + n * 13) % 37)
              for step in range(1081)]
    detected = (n // 15) % 2 == 1
    scan = {"area": 0, "ranges": ranges}
    if kind == "vn":
        scan["protectionOff"] = [detected, False]
        scan["warningOff"] = [True, False]
        scan["protectionSteps"] = [[400 + n, 600 + n]] if detected else []
        scan["warningSteps"] = [[300 + n, 700 + n]]
    else:
        scan["pd"] = {"inputs": 3 if detected else 1, "outputs": 1 if detected else 3,
                      "ossd": 1 if detected else 0, "warnings": 1,
                      "contamination": [(n // 30) % 3, 0, 0, 0, 0, 0, 0, 0]}
    scans.append(scan)
json.dump({"periodMs": 33, "scans": scans}, sys.stdout)
