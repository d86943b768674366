#!/usr/bin/env python3
"""Prints whether two PNG files (8-bit RGB or RGBA, not interlaced) hold the same pixels.

The browser build writes its PNG files uncompressed and libpng compresses them, so the files
differ as bytes; their image headers and decoded rows must not.
Usage: png_pixels.py A.png B.png; exit code 0 when the pixels are equal, 1 when not.
"""
import struct
import sys
import zlib


def rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, header, idat = 8, None, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace")
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * channels
    previous, out = bytearray(stride), []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append(bytes(line))
        previous = line
    return (width, height, channels), out


def main():
    (shape_a, rows_a), (shape_b, rows_b) = rows(sys.argv[1]), rows(sys.argv[2])
    if shape_a != shape_b:
        print(f"different shapes: {shape_a} and {shape_b}")
        return 1
    for y, (a, b) in enumerate(zip(rows_a, rows_b)):
        if a != b:
            x = next(i for i in range(len(a)) if a[i] != b[i]) // shape_a[2]
            print(f"first different pixel at ({x}, {y})")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
