"""Each layer's real compile command must reach the layers below it, and no others."""

import json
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

sources = Path(__file__).resolve().parent.parent / "src"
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
sys.exit("\n".join(faults) or None)
