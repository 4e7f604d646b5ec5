"""Writes the C++ header of a Python program the plugin runs: its source, and its code compiled and
marshalled by the build's own python3, so that a start runs it without compiling it.

    freeze_program.py SOURCE HEADER NAME

NAME is what tracebacks call the program (its path in the repository) and gives the constant's name:
k<Stem>Program, an SC_FrozenProgram (base/FrozenPrograms.h).
"""
import marshal
import os
import sys


def byte_rows(data):
    return ',\n'.join('    ' + ', '.join('0x%02x' % b for b in data[i:i + 16]) for i in range(0, len(data), 16))


def main():
    source_path, header_path, name = sys.argv[1:4]
    with open(source_path, encoding='utf-8') as file:
        source = file.read()
    code = marshal.dumps(compile(source, name, 'exec', dont_inherit=True))
    stem = os.path.splitext(os.path.basename(source_path))[0]
    text = source.encode('utf-8') + b'\0'
    version = '0x%02x%02x' % sys.version_info[:2]
    header = f'''// Made by tools/freeze_program.py from {name} at build time: edit that file, not this one.
#pragma once

#include "FrozenPrograms.h"

namespace {{

const unsigned char k{stem}Code[] = {{
{byte_rows(code)}
}};

const char k{stem}Source[] = {{
{byte_rows(text)}
}};

const SC_FrozenProgram k{stem}Program{{"{name}", k{stem}Code, sizeof(k{stem}Code), k{stem}Source, {version}}};

}}  // namespace
'''
    os.makedirs(os.path.dirname(header_path), exist_ok=True)
    with open(header_path + '.new', 'w', encoding='utf-8') as file:
        file.write(header)
    os.replace(header_path + '.new', header_path)


main()
