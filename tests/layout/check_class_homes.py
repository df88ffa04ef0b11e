#!/usr/bin/env python3
"""Checks that the source tree keeps its floors: no include climbs out of its folder with "../",
every member of a class is defined in the folder that declares the class, and no class is spread
over more than two .cpp files (templates and inline members in its header belong to its
declaration). Prints each breach; exits 1 when there is any.

usage: check_class_homes.py SRC_DIR"""
import os
import re
import sys
from collections import defaultdict

src = sys.argv[1]
declaration = re.compile(r'^\s*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)\b[^;(]*(?:\{|:(?!:)|$)')
# A definition starts in the first column: "Type Class::member(" or "Class::Class(".
definition = re.compile(r'^(?![\s#/])[^;=]*?\b(\w+)::(~?\w+)\s*\(')
climbing_include = re.compile(r'^\s*#\s*include\s+"\.\./')

files = []
for folder, _, names in os.walk(src):
    files += [os.path.join(folder, n) for n in names if n.endswith(('.h', '.cpp'))]

declared_in = defaultdict(set)
breaches = []
for path in files:
    for number, line in enumerate(open(path, encoding='utf-8', errors='replace'), 1):
        if climbing_include.match(line):
            breaches.append(f'{path}:{number}: includes a file outside its folder by "../"')
        found = declaration.match(line)
        if found and path.endswith('.h'):
            declared_in[found.group(1)].add(os.path.dirname(path))

defined_in = defaultdict(set)
for path in files:
    for number, line in enumerate(open(path, encoding='utf-8', errors='replace'), 1):
        found = definition.match(line)
        if not found or found.group(1) not in declared_in:
            continue
        name = found.group(1)
        if path.endswith('.cpp'):
            defined_in[name].add(path)
        if os.path.dirname(path) not in declared_in[name]:
            breaches.append(f'{path}:{number}: defines a member of {name}, declared in '
                            f'{", ".join(sorted(declared_in[name]))}')

for name, paths in sorted(defined_in.items()):
    if len(paths) > 2:
        breaches.append(f'{name} is defined in {len(paths)} files: {", ".join(sorted(paths))}')

for breach in breaches:
    print(breach)
sys.exit(1 if breaches else 0)
