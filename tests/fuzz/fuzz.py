#!/usr/bin/env python3
# Runs the fuzz script (SC_fuzz.py) in the substitute host with random clicks, drags and keys, and
# fails when the run crashes, hangs, reports a sanitizer finding or stops before every call was made,
# printing the seed and the last call. Every Python exception inside the run is fine.
#
#   fuzz.py SIMHOST CALLS [SEED]
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SANITIZER_MARKS = ('ERROR: AddressSanitizer', 'ERROR: LeakSanitizer', 'runtime error:', 'UndefinedBehaviorSanitizer',
                   'Fatal Python error')


# The control panel (opened at the start) is clicked like the rest of the screen, except for its row of
# buttons and chooser, which would stop the scripts or reload the plugins under the fuzz.
PANEL_BUTTONS = (560, 125, 870, 200)  # left, bottom, right, top


def point(rng):
    while True:
        x, y = rng.randint(-50, 1100), rng.randint(-50, 820)
        left, bottom, right, top = PANEL_BUTTONS
        if not (left <= x <= right and bottom <= y <= top):
            return x, y


def events(rng, frames):
    lines = ['2 menu Plugins/Scriptorion/Control Panel']
    for frame in range(3, frames):
        for _ in range(rng.randint(0, 3)):
            x, y = point(rng)
            verb = rng.choice(['click', 'down', 'drag', 'up', 'move', 'key', 'type', 'type', 'type', 'message', 'menu',
                               'map'])
            if verb == 'key':
                lines.append('%d key %d %d %d' % (frame, rng.randint(0, 255), rng.choice([0, 1, 8, 16, 9, 12]),
                                                   rng.randint(0, 255)))
            elif verb == 'type':
                lines.append('%d type %s' % (frame, rng.choice(['ab', 'Hello', 'x1'])))
            elif verb == 'map':
                lines.append('%d map %s' % (frame, rng.choice(['open', 'open', 'close'])))
            elif verb == 'menu':
                lines.append('%d menu Fuzz/Item %d' % (frame, rng.randint(0, 3)))
            elif verb == 'message':
                lines.append('%d message %d %d' % (frame, rng.choice([0, 101, 102, 108, 0x8000000]),
                                                   rng.randint(-5, 5)))
            else:
                lines.append('%d %s %d %d' % (frame, verb, x, y))
    return '\n'.join(lines) + '\n'


def main():
    if len(sys.argv) < 3:
        print('usage: fuzz.py SIMHOST CALLS [SEED]', file=sys.stderr)
        return 2
    simhost, calls = sys.argv[1], int(sys.argv[2])
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.SystemRandom().randrange(1 << 31)
    print('fuzz: %d calls, seed %d' % (calls, seed), flush=True)
    rng = random.Random(seed)
    frames = max(40, calls // 60 + 20)
    root = tempfile.mkdtemp(prefix='scriptorion-fuzz-')
    try:
        folder = os.path.join(root, 'Resources', 'plugins', 'PythonScripts')
        os.makedirs(folder)
        shutil.copy(os.path.join(HERE, 'SC_fuzz.py'), folder)
        events_file = os.path.join(root, 'events.txt')
        with open(events_file, 'w') as f:
            f.write(events(rng, frames))
        last_file = os.path.join(root, 'last-call.txt')
        env = dict(os.environ, SCRIPTORION_FUZZ_CALLS=str(calls), SCRIPTORION_FUZZ_SEED=str(seed),
                   SCRIPTORION_FUZZ_LAST=last_file)
        timeout = max(300, calls // 20)
        failure = None
        try:
            run = subprocess.run([simhost, '--root', root, '--frames', str(frames), '--events', events_file],
                                 env=env, capture_output=True, timeout=timeout)
            out = run.stdout.decode('utf-8', 'replace') + run.stderr.decode('utf-8', 'replace')
            marks = [m for m in SANITIZER_MARKS if m in out]
            if run.returncode < 0:
                failure = 'crashed with signal %d' % -run.returncode
            elif marks:
                failure = 'sanitizer report (%s), exit status %d' % (', '.join(marks), run.returncode)
            elif run.returncode not in (0, 1):
                # 1: events that failed, such as a pick of a menu item the fuzzed calls removed
                failure = 'exit status %d' % run.returncode
        except subprocess.TimeoutExpired as expired:
            out = (expired.stdout or b'').decode('utf-8', 'replace') + (expired.stderr or b'').decode('utf-8', 'replace')
            failure = 'hang: no end after %d s' % timeout
        output_file = os.path.join(folder, 'ScriptorionOutput.txt')
        output = open(output_file, errors='replace').read() if os.path.exists(output_file) else ''
        if failure is None and 'fuzz done: ' not in output:
            failure = 'the run ended before every call was made'
        if failure is None and 'registered kinds: ' not in output:
            failure = 'the fuzz script did not register its callbacks'
        summary = [line for line in output.splitlines()
                   if line.startswith(('fuzzing ', 'registered kinds', 'cannot register', 'fuzz done', 'thread calls',
                                        'callbacks entered'))]
        print('\n'.join(summary))
        if failure is None:
            print('fuzz passed: seed %d' % seed)
            return 0
        last = open(last_file, errors='replace').read() if os.path.exists(last_file) else '(none recorded)\n'
        print('FUZZ FAILED: %s' % failure)
        print('seed: %d   (./run fuzz %d %d reruns it)' % (seed, calls, seed))
        print('last call: ' + last, end='')
        print('--- end of the host\'s output ---')
        print(out[-6000:])
        log_file = os.path.join(folder, 'ScriptorionLog.txt')
        if os.path.exists(log_file):
            print('--- end of ScriptorionLog.txt ---')
            print(open(log_file, errors='replace').read()[-4000:])
        return 1
    finally:
        if os.environ.get('SCRIPTORION_FUZZ_KEEP'):
            print('root kept: ' + root)
        else:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
