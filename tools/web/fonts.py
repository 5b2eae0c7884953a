#!/usr/bin/python3
"""Writes the web app's fonts: each source font cut down to the characters the
app can show, as WOFF2. The characters are printable ASCII and every other
character that appears in the app's sources and data (its texts in both
languages live there), so a new text brings its characters with it.

usage: fonts.py OUT_DIR TEXT_DIR [TEXT_DIR...] -- SOURCE=NAME [SOURCE=NAME...]

Fonts already written for the same characters and sources are kept.

Needs Debian's python3-fonttools and python3-brotli (run with /usr/bin/python3).
"""
import logging
import os
import sys

from fontTools import subset

# fontTools notes every table it drops; the drops are expected.
logging.getLogger("fontTools").setLevel(logging.ERROR)

TEXT_SUFFIXES = (".cpp", ".h", ".json", ".txt", ".html", ".mjs")


def characters(dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.add("\u00A0")
    for top in dirs:
        for root, _, files in os.walk(top):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        chars.update(c for c in f.read() if ord(c) > 0x7E)
    return chars


def main(argv):
    if "--" not in argv or argv.index("--") < 2:
        sys.exit(__doc__)
    split = argv.index("--")
    out_dir, text_dirs, fonts = argv[0], argv[1:split], argv[split + 1:]
    text = "".join(sorted(characters(text_dirs)))
    os.makedirs(out_dir, exist_ok=True)
    stamp_path = os.path.join(out_dir, ".subset")
    stamp = "\n".join([text] + [f"{p} {os.path.getmtime(p.partition('=')[0])}" for p in fonts])
    names = [p.partition("=")[2] for p in fonts]
    if all(os.path.exists(os.path.join(out_dir, n)) for n in names) and os.path.exists(stamp_path):
        with open(stamp_path, encoding="utf-8") as f:
            if f.read() == stamp:
                return
    for pair in fonts:
        source, _, name = pair.partition("=")
        options = subset.Options()
        options.flavor = "woff2"
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        path = os.path.join(out_dir, name)
        subset.save_font(font, path + ".tmp", options)
        os.replace(path + ".tmp", path)
    with open(stamp_path, "w", encoding="utf-8") as f:
        f.write(stamp)


if __name__ == "__main__":
    main(sys.argv[1:])
