#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps ARCHITECTURE.md true to the tree.

- Every file or folder that it names in backquotes exists.
- Every function, class or member that it names in backquotes is still in the sources.
- Every folder of platform/ and every layer is named in it.
- Each layer includes only what the document says it may.

Usage: check-architecture.py SOURCE_DIR [DOCUMENT]
Prints one line for each fault and exits 1 when there is any.
"""
import glob
import os
import re
import sys

LAYERS = ["engine", "platform", "settings", "windows", "app"]
# The folders whose headers each layer may include, besides its own.
MAY_INCLUDE = {
    "engine": [],
    "platform": [],
    "settings": ["platform", "engine"],
    "windows": ["platform", "engine"],
    "app": ["windows", "settings", "platform", "engine"],
}
# The windows reach the main window only through Form1, and share its icon.
ALSO_ALLOWED = {"windows": {"app/Unit1.h", "app/ProgramIcon.h"}}
SOURCE_SUFFIXES = (".cpp", ".h")
NAMED_FILE = re.compile(r"^[\w.-]+\.(cpp|h|sh|py|md|txt|conf|in|xml)$")
IDENTIFIER = re.compile(r"^[A-Za-z_]\w*(::[A-Za-z_]\w*)*(\(\))?$")


def source_files(root, folders):
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(directory, name)


def backquoted(document):
    text = re.sub(r"```.*?```", "", document, flags=re.S)
    return re.findall(r"`([^`\n]+)`", text)


def is_repository_path(span):
    if any(c.isspace() for c in span) or span.startswith(("$", "~", "/", "-")) or ":" in span:
        return False
    return "/" in span or NAMED_FILE.match(span) is not None


def check_names(root, spans, name, faults):
    words = set()
    for path in source_files(root, LAYERS + ["tests", "bench"]):
        with open(path, encoding="utf-8", errors="replace") as file:
            text = file.read()
        words.update(re.findall(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*", text))
        words.update(re.findall(r"\w+", text))
    for span in sorted(spans):
        if is_repository_path(span):
            path = span[2:] if span.startswith("./") else span
            if not glob.glob(os.path.join(root, path)):
                faults.append(f"{name} names {span}, which is not in the tree")
        elif IDENTIFIER.match(span):
            symbol = span.removesuffix("()")
            if symbol not in words:
                faults.append(f"{name} names {span}, which no source file has")


def check_coverage(root, spans, name, faults):
    rooms = [f"platform/{entry}/" for entry in sorted(os.listdir(os.path.join(root, "platform")))
             if os.path.isdir(os.path.join(root, "platform", entry))]
    for folder in [f"{layer}/" for layer in LAYERS] + rooms:
        if folder not in spans:
            faults.append(f"{name} does not describe {folder}")


def resolve(root, including_file, header):
    candidates = [os.path.join(os.path.dirname(including_file), header)]
    candidates += [os.path.join(root, layer, header) for layer in LAYERS]
    for candidate in candidates:
        # A header that the build configures from a template sits beside its template.
        for path in (candidate, candidate + ".in"):
            if os.path.isfile(path):
                return os.path.relpath(os.path.normpath(candidate), root)
    return None


def check_includes(root, faults):
    for layer in LAYERS:
        for path in source_files(root, [layer]):
            relative = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as file:
                text = file.read()
            for header in re.findall(r'^#include "([^"]+)"', text, flags=re.M):
                target = resolve(root, path, header)
                if target is None:
                    faults.append(f"{relative} includes {header}, which is not in the tree")
                    continue
                folder = target.split(os.sep)[0]
                if (folder != layer and folder not in MAY_INCLUDE[layer]
                        and target not in ALSO_ALLOWED.get(layer, set())):
                    faults.append(f"{relative} includes {target}: {layer}/ may not use {folder}/")
            if layer == "engine":
                for header in re.findall(r"^#include <([^>]+)>", text, flags=re.M):
                    if header.startswith("Q") or header.endswith(".h"):
                        faults.append(f"{relative} includes <{header}>: the engine uses the "
                                      "standard library only")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = sys.argv[1]
    document_path = sys.argv[2] if len(sys.argv) == 3 else os.path.join(root, "ARCHITECTURE.md")
    with open(document_path, encoding="utf-8") as file:
        document = file.read()
    faults = []
    name = os.path.basename(document_path)
    spans = set(backquoted(document))
    check_names(root, spans, name, faults)
    check_coverage(root, spans, name, faults)
    check_includes(root, faults)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
