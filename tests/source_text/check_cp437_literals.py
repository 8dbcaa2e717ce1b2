#!/usr/bin/env python3
"""Every string or character literal of the program's sources that holds a
character beyond ASCII goes through the CP437 literal helper: its suffix
_cp437 stands on it or on a literal it is joined with ("a" "b"_cp437 is one
literal). Comments do not count. Prints each offending literal with its
place; exit status 1 when there is one.

Usage: check_cp437_literals.py TOP [FILE...]   (default: the git files of
src/; the installer's terminal messages are UTF-8 by design)
"""
import os
import re
import subprocess
import sys

SUFFIX = "_cp437"


def literals(text):
    """Yields groups of adjacent string literals (and single character
    literals) as lists of (line, body, suffix)."""
    i, n = 0, len(text)
    group = []
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            continue
        if c in " \t\r\n":
            i += 1
            continue
        if c == "#" and (i == 0 or text[i - 1] == "\n"):
            # A preprocessor line: #include <...> holds no program text.
            j = text.find("\n", i)
            line = text[i:n if j < 0 else j]
            if line.lstrip("# \t").startswith("include"):
                i = n if j < 0 else j
                continue
            i += 1
            continue
        if c == "'" and i > 0 and text[i - 1].isdigit() and i + 1 < n and text[i + 1].isalnum():
            i += 1  # a digit separator (1'000)
            continue
        if c in "\"'":
            line = text.count("\n", 0, i) + 1
            start = i
            raw = c == '"' and i > 0 and text[i - 1] == "R"
            if raw:
                open_paren = text.index("(", i)
                delimiter = text[i + 1:open_paren]
                end = text.index(")" + delimiter + '"', open_paren) + len(delimiter) + 1
            else:
                end = i + 1
                while end < n and text[end] != c:
                    end += 2 if text[end] == "\\" else 1
            body = text[start:end + 1]
            j = end + 1
            m = re.match(r"[A-Za-z_][A-Za-z_0-9]*", text[j:])
            suffix = m.group(0) if m else ""
            i = j + len(suffix)
            if c == "'":
                if group:
                    yield group
                    group = []
                yield [(line, body, suffix)]
                continue
            group.append((line, body, suffix))
            continue
        if group:
            yield group
            group = []
        i += 1
    if group:
        yield group


def faults(path, text):
    for group in literals(text):
        if any(ord(ch) > 127 for _, body, _ in group for ch in body):
            if not any(suffix == SUFFIX for _, _, suffix in group):
                line, body, _ = group[0]
                yield f"{path}:{line}: non-ASCII literal without {SUFFIX}: {body}"


def main():
    top = sys.argv[1]
    files = sys.argv[2:]
    if not files:
        listed = subprocess.run(["git", "-C", top, "ls-files", "src/*"], capture_output=True, text=True)
        if listed.returncode == 0:
            names = listed.stdout.split()
        else:  # a tree without git (a source package): every file below src/
            names = [os.path.relpath(os.path.join(d, f), top)
                     for d, _, fs in os.walk(os.path.join(top, "src")) for f in fs]
        files = [f"{top}/{f}" for f in sorted(names) if f.endswith((".cpp", ".h"))]
    status = 0
    for path in files:
        with open(path, encoding="utf-8") as f:
            for fault in faults(path, f.read()):
                print(fault)
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
