#!/usr/bin/env python3
"""Writes the short documents shipped beside the program as one-page PDF files.

Run from this folder after changing a text: python3 makepdf.py
"""

MODELS = ["ZEB-05VN", "ZEB-05RTV", "ZEB-05VNQ", "ZEB-05RTVQ"]

MANUAL = [
    "{model} user manual",
    "",
    "This short manual comes with the configuration program.",
    "1. Connect the sensor over USB or Ethernet from the welcome page.",
    "2. Read the configuration, edit the settings and the areas.",
    "3. Confirm every page, then transmit the configuration to the sensor.",
    "4. Check the protection zones in the monitor mode before operation.",
    "",
    "The sensor's safety functions must be validated on the machine",
    "by a qualified person after every change of its configuration.",
]

XML_FORMAT = [
    "XML area file format",
    "",
    "An area file is an XML document with one element per area.",
    "Each area holds its zones; each zone lists one range in millimetres",
    "for every scan step of 0.25 degrees, 1081 steps in all.",
    "The file also records the sensor model and the number of steps,",
    "which the program checks before it imports the areas.",
]


def escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def pdf(lines):
    stream = ["BT", "/F1 12 Tf", "14 TL", "56 780 Td"]
    for line in lines:
        stream.append("(%s) Tj T*" % escape(line))
    stream.append("ET")
    content = "\n".join(stream).encode("latin-1")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)
    return bytes(out)


def main():
    for model in MODELS:
        lines = [line.format(model=model) for line in MANUAL]
        with open("manual/%s_UserManual_en_1.pdf" % model, "wb") as f:
            f.write(pdf(lines))
    with open("format/XMLFileFormat_en.pdf", "wb") as f:
        f.write(pdf(XML_FORMAT))


if __name__ == "__main__":
    main()
