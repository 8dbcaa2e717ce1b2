#!/usr/bin/env python3
"""Every class, struct, union and enum defined at namespace level in the
program's headers has a name of its own within its namespace: two
definitions of one name in two headers break the one-definition rule, which
no compiler is bound to report. Prints each name defined twice with its
places; exit status 1 when there is one.

Usage: check_type_names.py TOP   (the headers below TOP/src and TOP/install)
"""
import os
import re
import sys

NAMESPACE = re.compile(r"^namespace\s+([A-Za-z_][\w:]*)\s*\{")
NAMESPACE_END = re.compile(r"^\}\s*//\s*namespace")
# A definition, not a declaration: the name is followed by a base list or a
# body on its line, or the line ends for a brace on the next one.
TYPE = re.compile(r"^(?:template\s*<.*>\s*)?(class|struct|union|enum(?:\s+class|\s+struct)?)\s+"
                  r"(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^;]*|\{.*)?$")


def definitions(path):
    namespaces = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            opened = NAMESPACE.match(line)
            if opened:
                namespaces.append(opened.group(1))
                continue
            if NAMESPACE_END.match(line) and namespaces:
                namespaces.pop()
                continue
            found = TYPE.match(line)
            if found and not line.rstrip().endswith(";"):
                yield "::".join(namespaces + [found.group(2)]), number


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else "."
    places = {}
    for folder in ("src", "install"):
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in sorted(files):
                if name.endswith(".h"):
                    path = os.path.join(root, name)
                    for qualified, number in definitions(path):
                        places.setdefault(qualified, []).append(f"{os.path.relpath(path, top)}:{number}")
    twice = {name: where for name, where in places.items() if len(set(p.split(":")[0] for p in where)) > 1}
    for name, where in sorted(twice.items()):
        print(f"{name} is defined in more than one header: {', '.join(where)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
