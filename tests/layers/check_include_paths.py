#!/usr/bin/env python3
# The plugin's own headers are included by bare file name. A layer's include folders hold only the
# layers it may use, so a bare name of a header above is not found; a path is found from the
# including file's own folder ("../ui/x.h") or from an include folder ("ui/x.h" beside the sources,
# <../ui/x.h>), whatever the folders allow. So a quoted include with a path separator is refused, and
# so is any include that climbs out of a folder. Each refusal names the file and the line.
#   check_include_paths.py SOURCE_ROOT FOLDER...
import os
import re
import sys

SOURCES = ('.h', '.hh', '.hpp', '.inl', '.inc', '.c', '.cc', '.cpp', '.cxx')
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]*)"|<([^>]*)>)')

root, folders = sys.argv[1], sys.argv[2:]
refused, read = [], 0
for folder in folders:
    top = os.path.join(root, folder)
    if not os.path.isdir(top):
        refused.append('%s: no such folder' % folder)
        continue
    for where, subfolders, files in os.walk(top):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            read += 1
            path = os.path.join(where, name)
            with open(path, encoding='utf-8', errors='replace') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted, angled = match.groups()
                    named = quoted if quoted is not None else angled
                    parts = re.split(r'[/\\]', named)
                    if (quoted is not None and len(parts) > 1) or '..' in parts:
                        refused.append('%s:%d: %s' % (os.path.relpath(path, root), number, line.strip()))
if read == 0:
    refused.append('no sources found under %s in %s' % (root, ' '.join(folders)))
if refused:
    print('Includes with a path (the plugin\'s headers are included by bare file name):')
    print('\n'.join(refused))
    sys.exit(1)
print('%d sources of %s include by bare file name' % (read, ', '.join(folders)))
