"""Each layer's real compile command must reach the layers below it, and no others, and no source
names a header against that direction: a header that only higher layers compile would slip past the
compile commands."""

import json
import re
import shlex
import subprocess
import sys
from pathlib import Path

BASE = ["engine", "device", "core", "shell"]
MAY_INCLUDE = {
    **{layer: BASE[:index] for index, layer in enumerate(BASE)},
    "cloud": BASE,
    "library": BASE + ["cloud"],
    "marketing": BASE + ["cloud", "library"],
    "salon_model": BASE,
    "salon_play": BASE + ["cloud", "library", "salon_model"],
}

# What only the engine and the device may include, and only from a source file.
PLATFORM_HEADER = re.compile(r"(SDL|GLES|EGL|ft2build|freetype|harfbuzz|hb[-.]|curl/|lib(av|sw))")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)

root = Path(__file__).resolve().parent.parent
sources = root / "src"
commands = json.loads((Path(sys.argv[1]) / "compile_commands.json").read_text())


def compiles(entry, header):
    words = shlex.split(entry["command"])
    probe = subprocess.run(
        words[: words.index("-o")] + ["-M", "-x", "c++", "-"],
        input=f'#include "{header.relative_to(sources)}"\n',
        cwd=entry["directory"],
        capture_output=True,
        text=True,
    )
    return probe.returncode == 0


headers = {
    layer.name: min(layer.rglob("*.h"), key=lambda header: header.stat().st_size)
    for layer in sources.iterdir()
    if any(layer.rglob("*.h"))
}
faults = []
for layer, below in MAY_INCLUDE.items():
    own = [entry for entry in commands if Path(entry["file"]).resolve().is_relative_to(sources / layer)]
    if not own and any((sources / layer).rglob("*.cpp")):
        faults.append(f"{layer} has no compile command")
    for other, header in headers.items() if own else []:
        allowed = other == layer or other in below
        if compiles(own[0], header) != allowed:
            faults.append(f"{layer} {'cannot' if allowed else 'can'} include {other}")

for path in sorted(root.glob("[st]*/**/*.[ch]*")):
    if path.suffix not in (".h", ".cpp") or path.relative_to(root).parts[0] not in ("src", "tools", "tests"):
        continue
    place = path.relative_to(root)
    layer = place.parts[1] if place.parts[0] == "src" else None
    for name in INCLUDE.findall(path.read_text()):
        if ".." in Path(name).parts:
            faults.append(f"{place} climbs out by '..' in {name}")
        elif layer in MAY_INCLUDE and name.split("/")[0] in headers:
            other = name.split("/")[0]
            if other != layer and other not in MAY_INCLUDE[layer]:
                faults.append(f"{place} includes {name} against the layers' direction")
        if layer and PLATFORM_HEADER.match(name) and (layer not in ("engine", "device") or path.suffix == ".h"):
            faults.append(f"{place} includes {name}, which only a source file of engine or device may")
sys.exit("\n".join(faults) or None)
