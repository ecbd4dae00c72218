#!/usr/bin/env python3
"""Checks every include of the sources against the layering.

Usage: check_layering.py LAYERS SOURCE_ROOT

LAYERS holds one line per folder, "folder: other folders it may include"
(the build writes it as build/layers.txt). A file of a folder may include
its own folder and those; two files may not include each other. Prints each
include against that and exits 1 when there is one.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main(layers_path, root):
    allowed = {}
    for line in pathlib.Path(layers_path).read_text().splitlines():
        if line.strip():
            folder, uses = line.split(":", 1)
            allowed[folder.strip()] = {folder.strip(), *uses.split()}
    root = pathlib.Path(root)
    faults = []
    includes = {}
    for folder in sorted(allowed):
        for source in sorted((root / folder).glob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            name = f"{folder}/{source.name}"
            includes[name] = set()
            for included in INCLUDE.findall(source.read_text(errors="replace")):
                target_folder = included.split("/", 1)[0] if "/" in included else folder
                if "/" not in included:
                    included = f"{folder}/{included}"
                includes[name].add(included)
                if target_folder in allowed and target_folder not in allowed[folder]:
                    faults.append(f"{name} includes {included}: {folder}/ may not include {target_folder}/")
    for name, targets in includes.items():
        for target in targets:
            if name < target and name in includes.get(target, ()):
                faults.append(f"{name} and {target} include each other")
    for fault in faults:
        print(fault)
    print(f"{len(includes)} files of {len(allowed)} folders checked, {len(faults)} includes against the layering")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
