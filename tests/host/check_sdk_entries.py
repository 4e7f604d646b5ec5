#!/usr/bin/env python3
# Every SDK function the substitute host defines (HOST_SDK_API) begins with HOST_ENTRY(), the check
# that ends the run when a plugin calls the host from a thread that is not the simulator's.
#   check_sdk_entries.py HOST_FOLDER
import os
import re
import sys

missing = []
for folder, _, files in os.walk(sys.argv[1]):
    for name in sorted(files):
        if not name.endswith('.cpp'):
            continue
        path = os.path.join(folder, name)
        text = open(path, encoding='utf-8').read()
        for match in re.finditer(r'^HOST_SDK_API\b[^;{]*?\b(\w+)\s*\(', text, re.M):
            # The body starts at the first "{" after the parameter list.
            depth, at = 0, text.index('(', match.end() - 1)
            while True:
                depth += {'(': 1, ')': -1}.get(text[at], 0)
                if depth == 0:
                    break
                at += 1
            brace, semicolon = text.find('{', at), text.find(';', at)
            if semicolon != -1 and semicolon < brace:
                continue  # a declaration
            if not text[brace + 1:].lstrip().startswith('HOST_ENTRY();'):
                missing.append('%s: %s' % (os.path.relpath(path, sys.argv[1]), match.group(1)))
if missing:
    print('SDK functions of the host without HOST_ENTRY() as their first statement:')
    print('\n'.join(missing))
    sys.exit(1)
print('every SDK function of the host checks its thread')
