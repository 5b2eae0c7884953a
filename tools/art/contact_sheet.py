#!/usr/bin/env python3
"""Writes an HTML contact sheet of data/art for a visual check.

usage: contact_sheet.py OUT.html [NAME-PREFIX ...]
Every picture is shown on grey with its name and file size; white pictures are
also shown tinted through a mask, the way the app paints them.
"""
import os
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'art')
TINTS = ['#E8474F', '#FF9A2E', '#FFD23F', '#9BD645', '#3DBE6E',
         '#1FB8B0', '#8FD8F5', '#3383E0', '#7B5CD6', '#FF7EB3']
WHITE_PREFIXES = ('wheel_seg_', 'icon_')


def main():
    out = sys.argv[1]
    prefixes = tuple(sys.argv[2:])
    art = os.path.abspath(ART)
    names = sorted(f[:-4] for f in os.listdir(art) if f.endswith('.svg'))
    if prefixes:
        names = [n for n in names if n.startswith(prefixes)]
    cells = []
    for i, name in enumerate(names):
        url = f'file://{art}/{name}.svg'
        size = os.path.getsize(os.path.join(art, name + '.svg'))
        pic = f'<img src="{url}">'
        if name.startswith(WHITE_PREFIXES):
            tint = TINTS[i % len(TINTS)]
            pic += (f'<div class="tint" style="background:{tint};-webkit-mask-image:url({url});'
                    f'mask-image:url({url})"></div>')
        cells.append(f'<figure>{pic}<figcaption>{name} · {size} B</figcaption></figure>')
    wheel = ''.join(
        f'<div class="seg" style="background:{TINTS[k]};-webkit-mask-image:url(file://{art}/wheel_seg_{k}.svg);'
        f'mask-image:url(file://{art}/wheel_seg_{k}.svg)"></div>' for k in range(10))
    wheel += f'<img class="seg" src="file://{art}/wheel_center.svg">'
    html = f'''<!doctype html><meta charset="utf-8"><style>
body{{background:#7d8590;font:14px sans-serif;color:#fff;margin:16px}}
figure{{display:inline-block;vertical-align:top;margin:8px;background:#6b727c;padding:8px;border-radius:8px}}
figure img,.tint{{display:inline-block;max-width:300px;max-height:240px;width:auto;height:auto;vertical-align:top}}
.tint{{width:120px;height:120px;-webkit-mask-size:contain;mask-size:contain;-webkit-mask-repeat:no-repeat;margin-left:6px}}
figcaption{{margin-top:4px}}
.wheel{{position:relative;width:400px;height:400px;display:inline-block;margin:8px}}
.seg{{position:absolute;left:0;top:0;width:400px;height:400px;-webkit-mask-size:100% 100%;mask-size:100% 100%}}
</style><div class="wheel">{wheel}</div>{''.join(cells)}'''
    with open(out, 'w') as f:
        f.write(html)


main()
