#!/usr/bin/env python3
"""Contact sheets of the gallery's pictures by gallery page, for people to look at (not a test).

    python3 assets/templates/contact_sheet.py [PROGRAM_FOLDER] [OUT_FOLDER]

Defaults: build/app and build/contact. Reads the pages and captions from the gallery's one list
(src/project/GalleryTemplates.cpp) and writes one PNG per page (long pages in parts), each
picture of default_template/<name>.png with its caption and its stage size, by a screenshot of a page in
headless Chromium.
"""
import html
import os
import re
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
app = sys.argv[1] if len(sys.argv) > 1 else "build/app"
out = sys.argv[2] if len(sys.argv) > 2 else "build/contact"
os.makedirs(out, exist_ok=True)
PER_SHEET = 24
COLUMNS = 4
CELL_W = 300


def gallery_pages():
    text = open(os.path.join(root, "src/project/GalleryTemplates.cpp")).read()
    body = text[text.index("kPages = {"):]
    pages = []
    for match in re.finditer(r'\{"([^"]+)",\s*\{((?:\s*\{"[^"]*"(?:,\s*"[^"]*")?\},?)*)\s*\}\}', body):
        items = re.findall(r'\{"([^"]*)"(?:,\s*"([^"]*)")?\}', match.group(2))
        pages.append((match.group(1), items))
    return pages


def file_name(caption, given):
    return given or re.sub(r"[^a-z0-9_]", "", caption.lower())


def stage_size(project):
    """The template's stage (its movie's size), from its project file beside the picture."""
    text = open(project, encoding="latin-1").read()
    found = [re.search(rf"<Name>{n}</Name><Value>(\d+)", text) for n in ("SWFWidth", "SWFHeight")]
    return tuple(int(m.group(1)) for m in found) if all(found) else None


def shoot(name, title, items):
    cells = []
    for caption, path in items:
        size = "missing"
        project = path[:-len(".png")] + ".fls"
        if os.path.exists(path) and os.path.exists(project):
            stage = stage_size(project)
            size = f"{stage[0]} x {stage[1]}" if stage else "no size"
        cells.append(f'<div class="c"><img src="file://{html.escape(path)}">'
                     f'<span><b>{html.escape(caption)}</b> {size}</span></div>')
    width = COLUMNS * (CELL_W + 12) + 20
    page = f"""<!doctype html><html><head><style>
body {{ margin: 8px; font: 12px sans-serif; background: #e9e9e9; width: {width}px; }}
h1 {{ font-size: 15px; margin: 0 0 6px; }}
.c {{ display: inline-block; width: {CELL_W}px; margin: 4px; vertical-align: top; }}
.c img {{ display: block; max-width: {CELL_W}px; max-height: 260px; border: 1px solid #aaa; }}
</style></head><body><h1>{html.escape(title)}</h1>{''.join(cells)}</body></html>"""
    with tempfile.NamedTemporaryFile("w", suffix=".html", delete=False) as f:
        f.write(page)
    rows = (len(items) + COLUMNS - 1) // COLUMNS
    target = os.path.abspath(os.path.join(out, name))
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    f"--screenshot={target}", f"--window-size={width},{rows * 290 + 40}",
                    "file://" + f.name], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    os.unlink(f.name)
    print(target)


for number, (title, items) in enumerate(gallery_pages(), 1):
    cells = [(c, os.path.abspath(os.path.join(app, "default_template", file_name(c, g) + ".png")))
             for c, g in items]
    for part, start in enumerate(range(0, len(cells), PER_SHEET), 1):
        slug = re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-")
        shoot(f"gallery-{number:02d}-{slug}-{part}.png", f"{title} ({start + 1}-"
              f"{min(start + PER_SHEET, len(cells))} of {len(cells)})", cells[start:start + PER_SHEET])
