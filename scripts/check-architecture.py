#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps ARCHITECTURE.md true to the tree.

- Every file or folder that it names in backquotes exists.
- Every function, class, member or variable that it names in backquotes is defined in the
  sources: as code, not as a word in a comment or a string.
- Every folder of platform/ and every layer is named in it.
- Each layer includes only what the document says it may; the engine uses no clock and no
  files.
- Every program-wide variable (an `extern` of a header) is named in it, and so is every
  source file that starts a thread.

Usage: check-architecture.py SOURCE_DIR [DOCUMENT]
Prints one line for each fault and exits 1 when there is any.
"""
import glob
import os
import re
import sys

LAYERS = ["engine", "platform", "settings", "history", "windows", "app"]
# The folders whose headers each layer may include, besides its own.
MAY_INCLUDE = {
    "engine": [],
    "platform": [],
    "settings": ["platform", "engine"],
    "history": ["platform", "engine"],
    "windows": ["history", "platform", "engine"],
    "app": ["windows", "history", "settings", "platform", "engine"],
}
# The windows reach the main window only through Form1, and share its icon.
ALSO_ALLOWED = {"windows": {"app/Unit1.h", "app/ProgramIcon.h"}}
# The engine counts ticks: it reads no clock, and it neither opens files nor asks the
# environment.
ENGINE_FORBIDDEN_HEADERS = {"chrono", "ctime", "time.h", "sys/time.h", "fstream", "filesystem",
                            "unistd.h", "fcntl.h", "cstdlib", "stdlib.h"}
ENGINE_FORBIDDEN_CALLS = re.compile(
    r"\b(std::chrono|time|clock|clock_gettime|gettimeofday|fopen|open|std::ifstream|"
    r"std::ofstream|std::fstream|std::filesystem|getenv)\b\s*(::|\()")
THREADS = re.compile(r"\b(std::thread|std::jthread|QThread|pthread_create)\b")
SOURCE_SUFFIXES = (".cpp", ".h")
NAMED_FILE = re.compile(r"^[\w.-]+\.(cpp|h|sh|py|md|txt|conf|in|xml)$")
IDENTIFIER = re.compile(r"^[A-Za-z_]\w*(::[A-Za-z_]\w*)*(\(\))?$")


def source_files(root, folders):
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(directory, name)


def code_only(text):
    """The text without its comments and the contents of its strings and characters."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)
    return pattern.sub(lambda m: '""' if m.group(0).startswith('"') else " ", text)


def backquoted(document):
    text = re.sub(r"```.*?```", "", document, flags=re.S)
    return re.findall(r"`([^`\n]+)`", text)


def is_repository_path(span):
    if any(c.isspace() for c in span) or span.startswith(("$", "~", "/", "-")) or ":" in span:
        return False
    return "/" in span or NAMED_FILE.match(span) is not None


def class_bodies(code, name):
    """The bodies of the classes and structs of this name."""
    for match in re.finditer(r"\b(?:class|struct)\s+" + re.escape(name) + r"\b[^;{]*\{", code):
        depth, start = 1, match.end()
        for index in range(start, len(code)):
            if code[index] == "{":
                depth += 1
            elif code[index] == "}":
                depth -= 1
                if depth == 0:
                    yield code[start:index]
                    break


def defined(codes, symbol):
    """Whether the code defines the symbol: a type, a function, a member or a variable."""
    *owners, name = symbol.split("::")
    word = re.escape(name)
    if owners:
        owner = owners[-1]
        outside = re.compile(r"\b" + re.escape(owner) + r"::" + word + r"\s*(\(|=|\{|;)")
        inside = re.compile(r"(^|[\s*&:,(])" + word + r"\s*(\(|=|\{|;|\[)")
        for code in codes:
            if outside.search(code):
                return True
            if any(inside.search(body) for body in class_bodies(code, owner)):
                return True
        return False
    kinds = re.compile(r"\b(class|struct|enum(\s+class)?|union|using|namespace)\s+" + word +
                       r"\b")
    function = re.compile(r"\b" + word + r"\s*\([^;{}]*\)\s*(const\s*)?(noexcept\s*)?"
                          r"(override\s*)?(->[^{;]*)?\{")
    variable = re.compile(r"[\w>*&]\s+\*?" + word + r"\s*(=|\{|;|\[)")
    constant = re.compile(r"\b" + word + r"\s*=")
    return any(pattern.search(code) for code in codes
               for pattern in (kinds, function, variable, constant))


def check_names(root, spans, name, faults):
    codes = []
    for path in source_files(root, LAYERS + ["tests", "bench", "resources"]):
        with open(path, encoding="utf-8", errors="replace") as file:
            codes.append(code_only(file.read()))
    for span in sorted(spans):
        if is_repository_path(span):
            path = span[2:] if span.startswith("./") else span
            if not glob.glob(os.path.join(root, path)):
                faults.append(f"{name} names {span}, which is not in the tree")
        elif IDENTIFIER.match(span):
            if not defined(codes, span.removesuffix("()")):
                faults.append(f"{name} names {span}, which no source file defines")


def check_coverage(root, spans, name, faults):
    rooms = [f"platform/{entry}/" for entry in sorted(os.listdir(os.path.join(root, "platform")))
             if os.path.isdir(os.path.join(root, "platform", entry))]
    layers = [f"{layer}/" for layer in LAYERS if os.path.isdir(os.path.join(root, layer))]
    for folder in layers + rooms:
        if folder not in spans:
            faults.append(f"{name} does not describe {folder}")


def check_globals_and_threads(root, spans, name, faults):
    for path in source_files(root, LAYERS):
        relative = os.path.relpath(path, root)
        with open(path, encoding="utf-8", errors="replace") as file:
            code = code_only(file.read())
        for variable in re.findall(r"^extern\s+[\w:<>,\s*&]+?\b(\w+)\s*;", code, flags=re.M):
            if variable not in spans:
                faults.append(f"{name} does not name the program-wide variable {variable} "
                              f"({relative})")
        if THREADS.search(code) and relative not in spans:
            faults.append(f"{name} does not name {relative}, which starts a thread")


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
                check_engine(relative, text, faults)


def check_engine(relative, text, faults):
    for header in re.findall(r"^#include <([^>]+)>", text, flags=re.M):
        if header.startswith("Q") or header in ENGINE_FORBIDDEN_HEADERS:
            faults.append(f"{relative} includes <{header}>: the engine uses the standard "
                          "library only, and no clock and no files")
    for call in ENGINE_FORBIDDEN_CALLS.finditer(code_only(text)):
        faults.append(f"{relative} uses {call.group(1)}: the engine reads no clock and no files")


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
    check_globals_and_threads(root, spans, name, faults)
    check_includes(root, faults)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
