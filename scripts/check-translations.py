#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations against the sources, as lupdate reads them.

    check-translations.py LUPDATE SOURCES_LIST TS_FILE...

Fails when a catalogue has a message that is unfinished (new in the sources, or never
translated) or vanished (its English text is no longer in the sources, or was changed there),
when a translation drops or adds a placeholder (%1, %n) or an access key's mark (&), or when
the catalogue names another language than its file. The catalogues themselves are not changed:
lupdate works on copies.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def access_keys(text):
    """How many '&' mark an access key: '&&' is a plain '&', and so is '& ' (a word)."""
    return len(re.findall(r"&(?=[^&\s])", text.replace("&&", "")))


def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def translations(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
    return translation.get("type"), texts


def check(catalogue, updated):
    problems = []
    language = os.path.basename(catalogue)[len("pacequill_"):-len(".ts")]
    named = ElementTree.parse(catalogue).getroot().get("language")
    if named != language:
        problems.append(f"its language is {named!r}, its name says {language!r}")
    for context, message in messages(updated):
        source = message.findtext("source")
        where = f"{context}: {source!r}"
        kind, texts = translations(message)
        if kind == "unfinished":
            problems.append(f"unfinished: {where}")
            continue
        if kind in ("vanished", "obsolete"):
            problems.append(f"{kind} (not in the sources any more): {where}")
            continue
        wanted = collections.Counter(PLACEHOLDER.findall(source))
        for text in texts:
            if not text.strip():
                problems.append(f"empty: {where}")
            elif message.get("numerus") != "yes" and collections.Counter(
                    PLACEHOLDER.findall(text)) != wanted:
                problems.append(f"placeholders differ: {where} -> {text!r}")
            elif access_keys(text) != access_keys(source):
                problems.append(f"access keys differ: {where} -> {text!r}")
    return problems


def main():
    lupdate, sources_list = sys.argv[1], sys.argv[2]
    catalogues = sys.argv[3:]
    with open(sources_list, encoding="utf-8") as listing:
        sources = [line.strip() for line in listing if line.strip()]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for catalogue in catalogues:
            copy = os.path.join(scratch, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-locations", "none", "-no-ui-lines", "-silent", *sources,
                        "-ts", *copies], check=True)
        for catalogue, copy in zip(catalogues, copies):
            for problem in check(catalogue, copy):
                print(f"{os.path.basename(catalogue)}: {problem}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
