#!/usr/bin/env python3
"""Contact sheets of the asset set's pictures, for people to look at (not a test).

    python3 assets/generator/contact_sheet.py [PROGRAM_FOLDER] [OUT_FOLDER]

Defaults: build/app and build/contact. Writes one PNG per group of thumbnails (by the first
letters of their names, so that numbered siblings sit together) and one of the icon strips,
each picture with its name, by a screenshot of a page in headless Chromium.
"""
import html
import os
import subprocess
import sys
import tempfile

app = sys.argv[1] if len(sys.argv) > 1 else "build/app"
out = sys.argv[2] if len(sys.argv) > 2 else "build/contact"
thumbs = os.path.join(app, "mc_thumb")
os.makedirs(out, exist_ok=True)

PER_SHEET = 120
COLUMNS = 8
CELL_W, CELL_H = 130, 64


def page(title, items, width):
    cells = "".join(
        f'<div class="c"><img src="file://{html.escape(path)}"><span>{html.escape(name)}</span></div>'
        for name, path in items)
    return f"""<!doctype html><html><head><style>
body {{ margin: 8px; font: 11px sans-serif; background: #f3f3f3; width: {width}px; }}
h1 {{ font-size: 14px; margin: 0 0 6px; }}
.c {{ display: inline-block; width: {CELL_W - 8}px; margin: 2px; vertical-align: top; text-align: center; }}
.c img {{ display: block; margin: 0 auto; border: 1px solid #ccc; max-width: {width - 20}px; }}
.s .c {{ width: auto; display: block; text-align: left; }}
</style></head><body><h1>{html.escape(title)}</h1>{cells}</body></html>"""


def shoot(name, text, width, height):
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as f:
        f.write(text)
    target = os.path.abspath(os.path.join(out, name))
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    f"--screenshot={target}", f"--window-size={width},{height}", "file://" + f.name],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.unlink(f.name)
    print(target)


names = sorted(n[2:-4] for n in os.listdir(thumbs) if n.startswith("mc") and n.endswith(".gif"))
names = sorted(names, key=lambda n: (n.rstrip("0123456789_s").lower(), len(n), n.lower()))
for start in range(0, len(names), PER_SHEET):
    part = names[start:start + PER_SHEET]
    items = [(n, os.path.abspath(os.path.join(thumbs, f"mc{n}.gif"))) for n in part]
    rows = (len(items) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * CELL_W + 20
    shoot(f"thumbs-{start // PER_SHEET + 1:02d}.png",
          page(f"Effect thumbnails {start + 1}-{start + len(part)}", items, width), width, rows * CELL_H + 40)

strips = ["bssoundimage.gif", "Percentloaderimage.gif", "slideshowimage.gif", "Mouseasimages.gif", "delete2.gif"]
items = [(s, os.path.abspath(os.path.join(thumbs, s))) for s in strips if os.path.exists(os.path.join(thumbs, s))]
shoot("strips.png", page("Icon strips", items, 3320).replace("<body>", '<body class="s">'), 3340, 420)
