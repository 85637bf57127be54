#!/usr/bin/python3
"""Writes NAME.hex for each NAME.scapy here: the frame Scapy builds from the
expression in that file, so that the table's bytes come from a dissector
other than ours. Run it with Debian's python3-scapy after adding a frame:
    /usr/bin/python3 tests/frames/make_frames.py
Each NAME.json beside it is the definition Quorvelin must build the same
bytes from, written by hand."""
import pathlib
import textwrap

from scapy.all import *  # noqa: F401,F403 - the expressions use Scapy's names
from scapy.contrib.igmp import IGMP  # noqa: F401
from scapy.contrib.mpls import MPLS  # noqa: F401
from scapy.layers.inet6 import *  # noqa: F401,F403

here = pathlib.Path(__file__).resolve().parent
for source in sorted(here.glob("*.scapy")):
    expression = source.read_text().strip()
    frame = bytes(eval(expression))  # noqa: S307 - our own fixture files
    comment = "\n".join("# " + line for line in expression.splitlines())
    digits = "\n".join(textwrap.wrap(frame.hex(" "), 48))
    source.with_suffix(".hex").write_text(
        f"# Built by make_frames.py with Scapy {conf.version} from:\n{comment}\n{digits}\n")
