"""Writes a few valid inputs for each fuzz target. usage: make_seeds.py DIRECTORY"""

import base64
import binascii
import gzip
import io
import struct
import sys
import tarfile
import zipfile
import zlib
from email.message import EmailMessage
from pathlib import Path

TEXT = b"".join(b"line %d of some text\n" % (number * number) for number in range(30))
BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


class Unseekable(io.BytesIO):
    """Makes zipfile write data descriptors."""

    def seek(self, *_):
        raise OSError


def zip_archive(method, stream_type=io.BytesIO):
    stream = stream_type()
    with zipfile.ZipFile(stream, "w", method) as archive:
        archive.comment = b"comment"
        archive.writestr("directory/", b"")
        archive.writestr("directory/grün", TEXT)
        marked = zipfile.ZipInfo("marked")
        marked.create_system, marked.internal_attr = 0, 2
        marked.extra = struct.pack("<HH", 7, 20) + bytes(20)
        archive.writestr(marked, b"x")
    return stream.getvalue()


def tar_archive(tar_format):
    stream = io.BytesIO()
    with tarfile.open(fileobj=stream, mode="w", format=tar_format) as archive:
        def add(name, data=b"", **fields):
            member = tarfile.TarInfo(name)
            member.size = len(data)
            for field, value in fields.items():
                setattr(member, field, value)
            archive.addfile(member, io.BytesIO(data))

        add("d", type=tarfile.DIRTYPE)
        add("d/" + "n" * 100, b"data")
        add("d/soft", type=tarfile.SYMTYPE, linkname="../hard")
        add("hard", type=tarfile.LNKTYPE, linkname="d/" + "n" * 100)
        add("holes", b"1\n5\n2\n".ljust(512, b"\0") + b"xy",
            pax_headers={"GNU.sparse.major": "1", "GNU.sparse.realsize": "9"})
    return stream.getvalue().rstrip(b"\0") + bytes(1024)


def mime_message():
    message = EmailMessage()
    message.set_content("grün = green\n", cte="quoted-printable")
    message.add_alternative("<p></p>", subtype="html")
    message.add_attachment(b"data", "application", "zip", params={"name": "d/a"})
    message.add_attachment(b"data", "image", "png", cte="binary")
    return message.as_bytes()


def uu_file(alphabet):
    lines = b"".join(binascii.b2a_uu(TEXT[at:at + 45]) for at in (0, 45, len(TEXT))).decode()
    lines = lines.translate(str.maketrans("".join(map(chr, range(32, 96))), alphabet))
    return f"begin 644 name\n{lines}end\n".encode()


def binhex_file():
    header = b"\4name" + b"\1" * 11 + struct.pack(">II", 5, 0)
    crcs = [struct.pack(">H", binascii.crc_hqx(part, 0)) for part in (header, b"aaaaa")]
    text = base64.b64encode(header + crcs[0] + b"a\x90\5" + crcs[1]).decode().rstrip("=")
    alphabet = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr"
    text = text.translate(str.maketrans(BASE64, alphabet))
    return f"(This file must be converted with BinHex 4.0)\n:{text}:\n".encode()


def sfx_options():
    body = struct.pack("<IHH", 2128, 2, 0x555)
    for identifier, room in (1, 260), (3, 1040), (4, 260), (5, 260), (2, 260):
        body += struct.pack(f"<IH{room}sH", room + 3, identifier, b"text", 0)
    scrambled = bytes(byte ^ (place + 1) & 255 for place, byte in enumerate(body + bytes(4)))
    return struct.pack("<IHH", 0x0A09764B, 20, 20) + scrambled


def imploded(flags):
    """Trees whose codes are all equally long, so that any bits behind them decode."""
    literals = b"\x0f" + b"\xf7" * 16 if flags & 4 else b""
    return bytes([flags]) + literals + (b"\3" + b"\xf5" * 4) * 2 + TEXT


ARCHIVES = [zip_archive(zipfile.ZIP_STORED), zip_archive(zipfile.ZIP_DEFLATED, Unseekable)]
SEEDS = {
    "archive": ARCHIVES,
    "repair": ARCHIVES + [ARCHIVES[1][40:-30]],
    "sfx_options": [sfx_options()],
    "inflate": [zlib.compress(data, level)[2:-4] for data, level in ((TEXT, 0), (TEXT, 9), (b"aaaaaa", 1))],
    "explode": [imploded(flags) for flags in (0, 2, 4, 6)],
    "unshrink": [sum(code << 9 * at for at, code in enumerate((97, 98, 257, 256, 2, 259))).to_bytes(7, "little")],
    "qrb": [bytes([mode, 5]) + bytes(20) + TEXT for mode in (0, 1)],
    "round_trip": [bytes([first]) + TEXT for first in range(10)],
    "uue": [uu_file("`" + "".join(map(chr, range(33, 96))))],
    "xxe": [uu_file("+-0123456789" + BASE64[:52])],
    "hqx": [binhex_file()],
    "mim": [mime_message()],
    "tar": [tar_archive(tarfile.GNU_FORMAT), tar_archive(tarfile.PAX_FORMAT)],
    "gz": [gzip.compress(TEXT) * 2, b"\x1f\x8b\x08\x1c" + bytes(6) + b"\1\0xa\0c\0" + gzip.compress(b"a")[10:]],
}

for target, seeds in SEEDS.items():
    directory = Path(sys.argv[1], target)
    directory.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        (directory / str(number)).write_bytes(seed)
