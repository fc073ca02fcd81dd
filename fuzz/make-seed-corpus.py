#!/usr/bin/env python3
"""Writes the small seed corpora in fuzz/corpus/<target>/. The fuzzers grow
their own corpora from these; run again only to change the seeds."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def pad(b):
    b += b"\0"
    while len(b) % 4:
        b += b"\0"
    return b


def msg(address, tags="", *args):
    out = pad(address.encode()) + pad(("," + tags).encode())
    for t, a in zip(tags, args):
        if t == "i":
            out += struct.pack(">i", a)
        elif t == "f":
            out += struct.pack(">f", a)
        elif t == "s":
            out += pad(a.encode())
        elif t == "b":
            out += struct.pack(">i", len(a)) + a + b"\0" * ((4 - len(a) % 4) % 4)
    return out


def meter_blob(count):
    return struct.pack("<i", count) + b"".join(struct.pack("<h", -256 * (i % 90)) for i in range(count))


def write(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


datagrams = {
    "fader": msg("/ch/01/mix/fader", "f", 0.75),
    "on": msg("/ch/05/mix/on", "i", 1),
    "name": msg("/ch/01/config/name", "s", "Kick"),
    "node-args": msg("/ch/01/mix", "iffi", 1, 0.5, 0.0, 0),
    "node-text": msg("node", "s", "/ch/01/mix ON -10.0 ON +0 OFF -oo\n"),
    "xinfo": msg("/xinfo", "ssss", "10.0.0.2", "ORVA-MX", "MX18", "1.17"),
    "status": msg("/status", "sss", "active", "10.0.0.2", "ORVA-MX"),
    "bundle": b"#bundle\0" + struct.pack(">ii", 0, 1)
              + struct.pack(">i", len(msg("/bus/1/mix/fader", "f", 0.5))) + msg("/bus/1/mix/fader", "f", 0.5),
    "meters": msg("meters/1", "b", meter_blob(40)),
    "fx-par": msg("/fx/1/par/01", "f", 0.25),
}
for name, data in datagrams.items():
    write("fuzz_datagram", name, data)

for slot, count in ((0, 70), (1, 96), (2, 49), (5, 36), (6, 20)):
    write("fuzz_meters", "slot%d" % slot, msg("meters/%d" % slot, "b", meter_blob(count)))
write("fuzz_meters", "slot10", msg("meters/10", "b", meter_blob(8)))

texts = {
    "channel": "/ch/01/config \"Vocal\" 1 RD 1\n/ch/01/mix ON -3.5 ON +0 OFF -oo\n",
    "relative": "/ch/02/mix\nfader -10\non OFF\n",
    "quoted": "/ch/03/config \"with \\\"quotes\\\" and spaces\" 2 GN 3\n",
    "fx": "/fx/1 HALL\n/fx/1/par 40 1.57 0 5k74 25 0 83 7k0 0.95 50 +0 OFF\n",
    "routing": "/config/routing/IN 1-8 9-16 AUX\n/outputs/main/01 4 POST\n",
}
for name, text in texts.items():
    write("fuzz_text", name, text)

scene = "#2.1# \"Show\" \"\" %000000000 1\n" + texts["channel"] + texts["fx"]
files = {
    "scene": b"\0" + scene.encode(),
    "routing": b"\1" + texts["routing"].encode(),
    "channel-preset": b"\2" + b"#2.1# \"Vox\" %111111111 1\nconfig \"Vox\" 1 RD 1\nmix ON -3 ON +0\n",
    "effect-preset": b"\3" + b"#2.1# \"Hall\"\n HALL\npar 40 1.57 0 5k74 25 0 83 7k0 0.95 50 +0 OFF\n",
    "init": b"\4" + b"ch/01/mix ON -oo ON +0 OFF -oo\nch/01/config \"\" 1 OFF 1\n",
}
for name, data in files.items():
    write("fuzz_files", name, data)

# Firmware replies: a length byte (high bit: no reply in time), then the reply.
accept = b"\x01Y"
firmware = {
    "refused-at-start": b"\x01N",
    "accepted-then-silent": accept,
    "all-pieces": accept * 12,
    "whole-update": accept * 14,
    "piece-answered-late": accept + b"\x80" * 2 + accept * 12,
    "piece-never-answered": accept + b"\x80" * 3,
    "long-replies": b"\x07YYYYYYY" + b"\x04Y\0\0\0" + b"\x00",
}
for name, data in firmware.items():
    write("fuzz_firmware", name, data)

# Keys files as KeysFile::save writes them (differences from the default
# shortcuts), and one cut off in the middle of an element.
def keys_file(*lines):
    body = "".join("  %s\r\n" % line for line in lines)
    head = '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n'
    if not lines:
        return head + '<KEYMAPPINGS basedOnDefaults="1"/>\r\n'
    return head + '<KEYMAPPINGS basedOnDefaults="1">\r\n' + body + "</KEYMAPPINGS>\r\n"


play_to_f5 = keys_file('<MAPPING commandId="2044" description="Select \'PLAY\'" key="F5"/>',
                       '<UNMAPPING commandId="2044" description="Select \'PLAY\'" key="shift + spacebar"/>')
keys = {
    "defaults": keys_file(),
    "mapping": keys_file('<MAPPING commandId="2010" description="Toggle SETUP window" key="F5"/>'),
    "unmapping": keys_file('<UNMAPPING commandId="1001" description="Quits the application" key="ctrl + Q"/>'),
    "mapping-and-unmapping": play_to_f5,
    "cut-off": play_to_f5[:play_to_f5.index("F5")],
}
for name, text in keys.items():
    write("fuzz_keys", name, text)
