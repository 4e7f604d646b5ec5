# The fuzz script: calls every function of every module the plugin gives scripts with random, hostile
# argument tuples, from inside every kind of callback and outside them (the lifecycle calls and a
# thread of its own), and registers every kind of callback with hostile callables while the host runs
# frames, clicks and keys. Python exceptions are expected and counted; what must never happen is a
# crash, a hang or a sanitizer report, which fuzz.py (the driver) turns into a failure.
#
# Driven by the environment: SCRIPTORION_FUZZ_CALLS (how many calls), SCRIPTORION_FUZZ_SEED, and
# SCRIPTORION_FUZZ_LAST (a file that always holds the call being made, for the driver to print).
import array
import os
import random
import sys
import threading
import types

MODULES = ['XPLMDefs', 'XPLMCamera', 'XPLMDataAccess', 'XPLMDisplay', 'XPLMGraphics', 'XPLMMenus',
           'XPLMNavigation', 'XPLMProcessing', 'XPLMUtilities', 'XPLMPlanes', 'XPLMPlugin', 'XPWidgetDefs',
           'XPWidgets', 'XPStandardWidgets', 'XPUIGraphics', 'XPWidgetUtils', 'PythonScriptMessaging',
           'MirrowbyUtilities', 'MirrowbySRUtilities']
# Every other module the plugin registers (those added later) is found in sys.modules and fuzzed too.
PLUGIN_PREFIXES = ('XPLM', 'XP', 'PythonScript', 'Mirrowby')

# Calls that would end the run itself rather than test anything: they reload or disable the plugin or
# this script (the lifecycle stress covers those), or stop the output this driver reads.
SKIPPED = {'XPLMReloadPlugins', 'XPLMDisablePlugin', 'SC_DisableScript', 'MirrowbyClearPrint'}
# Calls whose count is honoured as asked (a list of that many new items): a count in the billions is a
# script asking for gigabytes, not a fault of the plugin, so their ints stay small.
SMALL_COUNTS = {'XPLMGenerateTextureNumbers'}

CALLS = int(os.environ.get('SCRIPTORION_FUZZ_CALLS', '10000'))
SEED = int(os.environ.get('SCRIPTORION_FUZZ_SEED', '1'))
LAST = os.environ.get('SCRIPTORION_FUZZ_LAST', '')
MAX_DEPTH = 12

rng = random.Random(SEED)
print('fuzz seed %d, %d calls' % (SEED, CALLS))


class RaisingIndex:
    def __index__(self):
        raise ArithmeticError('index refused')


class RaisingFloat:
    def __float__(self):
        raise ArithmeticError('float refused')


class RaisingEverything:
    def __index__(self):
        raise ValueError('no index')

    def __float__(self):
        raise ValueError('no float')

    def __len__(self):
        raise ValueError('no len')

    def __iter__(self):
        raise ValueError('no iter')

    def __getitem__(self, i):
        raise ValueError('no item')

    def __str__(self):
        raise ValueError('no str')

    def __repr__(self):
        return '<RaisingEverything>'

    def __eq__(self, other):
        raise ValueError('no eq')

    def __hash__(self):
        raise ValueError('no hash')


class LyingList(list):
    def __len__(self):
        return 10 ** 6


def raising(*args):
    raise RuntimeError('hostile callable')


def wrong_type(*args):
    return 'not a number'


def huge_result(*args):
    return 10 ** 100


def nan_result(*args):
    return float('nan')


def none_result(*args):
    return None


def list_result(*args):
    return [1, 2, 3]


def exits(*args):
    sys.exit(3)


HOSTILE_CALLABLES = [raising, wrong_type, huge_result, nan_result, none_result, list_result, exits,
                     lambda *a: 1, lambda *a: 0, lambda *a: -1, lambda *a: -1.0, lambda *a: 1.0,
                     lambda: 0, lambda a: 0, print, len, object()]

LONG_TEXT = 'x' * 100000
SCALARS = [None, True, False, 0, 1, -1, 2, 7, 255, 256, 2 ** 31 - 1, -2 ** 31, 2 ** 31, 2 ** 32, 2 ** 32 + 1,
           2 ** 63 - 1, -2 ** 63, 2 ** 64, 10 ** 30, -10 ** 30, 0.0, -0.0, 0.5, -1.5, 3.5, 1e308, -1e308,
           5e-324, float('nan'), float('inf'), float('-inf'), '', 'a', 'Hello', LONG_TEXT, 'a\0b', '\ud800',
           'caf\xe9 \u2708', 'sim/time/paused', 'sim/flightmodel/position/latitude', 'fuzz/item', b'',
           b'bytes', b'\xff\xfe\x00', bytearray(b'ab'), (), (1, 2), {}, {'a': 1}, set(), RaisingIndex(),
           RaisingFloat(), RaisingEverything(), object(), 1j,
           # Buffers of numbers, strided, reversed, of two dimensions, and sequences whose items refuse.
           array.array('f', [1.5, 2.5]), array.array('Q', [2 ** 64 - 1]), memoryview(b'ab'),
           memoryview(array.array('d', [1, 2, 3]))[::-1], memoryview(b'abcd').cast('B', (2, 2)),
           [RaisingIndex(), RaisingFloat()]]


class Fuzz:
    def __init__(self, script):
        self.script = script
        self.calls = 0
        self.errors = 0
        self.depth = 0
        self.done = False
        self.functions = []
        self.counts = {}  # function name -> argument count learnt from its own error
        self.pool = []    # real handles and objects: windows, menus, widgets, items, callables
        self.last = open(LAST, 'w') if LAST else None
        self.entered = set()   # the kinds of callback the host has called
        self.registrations = []  # makers of one registration each, run again while frames run
        found = [name for name, module in sorted(sys.modules.items())
                 if name.startswith(PLUGIN_PREFIXES) and getattr(getattr(module, '__spec__', None), 'origin', '') ==
                 'built-in' and name not in MODULES]
        self.modules = MODULES + found
        for name in self.modules:
            module = __import__(name)
            for attr in sorted(dir(module)):
                value = getattr(module, attr)
                if callable(value) and not attr.startswith('_') and attr not in SKIPPED:
                    self.functions.append((name, attr, value))
        print('fuzzing %d functions of %d modules (%d of them with functions): %s' % (
            len(self.functions), len(self.modules), len({m for m, _, _ in self.functions}), ' '.join(self.modules)))

    # ---- arguments ----------------------------------------------------------------------------
    def value(self, level=0):
        roll = rng.random()
        if roll < 0.35:
            return rng.choice(SCALARS)
        if roll < 0.55 and self.pool:
            return rng.choice(self.pool)
        if roll < 0.62:
            return self.script
        if roll < 0.70:
            return rng.choice(HOSTILE_CALLABLES)
        if roll < 0.78:
            return rng.randint(-2 ** 64, 2 ** 64)
        if roll < 0.84:
            return (1 << 32) + rng.randrange(1 << 20) * 8  # an address that is no record
        if roll < 0.90:
            return rng.uniform(-1e6, 1e6)
        if level < 2:
            size = rng.choice([0, 1, 2, 3, 4, 7, 8, 9, 16, 100, 1000])
            if rng.random() < 0.1:
                return LyingList(self.value(level + 1) for _ in range(min(size, 5)))
            return [self.value(level + 1) for _ in range(size)]
        return []

    def arguments(self, name):
        count = self.counts.get(name)
        if count is None or rng.random() < 0.15:
            count = rng.randint(0, 12)
        elif rng.random() < 0.1:
            count += rng.choice([-1, 1])
        args = [self.value() for _ in range(max(count, 0))]
        if name in SMALL_COUNTS:
            args = [a if not isinstance(a, int) or abs(a) < 10000 else 3 for a in args]
        return args

    # ---- calls --------------------------------------------------------------------------------
    def note(self, text):
        if self.last:
            self.last.seek(0)
            self.last.write(text)
            self.last.truncate()
            self.last.flush()

    def call(self, where):
        module, name, function = rng.choice(self.functions)
        args = self.arguments(name)
        shown = ', '.join(self.shown(a) for a in args)
        self.note('%s: %s.%s(%s) [call %d, seed %d]\n' % (where, module, name, shown, self.calls + 1, SEED))
        self.calls += 1
        try:
            result = function(*args)
            self.keep(result)
        except TypeError as error:
            self.errors += 1
            text = str(error)
            marker = 'takes exactly '
            if marker in text:
                try:
                    self.counts[name] = int(text.split(marker)[1].split()[0])
                except ValueError:
                    pass
        except Exception:
            self.errors += 1

    @staticmethod
    def shown(value):
        try:
            text = repr(value)
        except Exception:
            text = '<unprintable %s>' % type(value).__name__
        return text if len(text) <= 80 else text[:77] + '...'

    # Handles the host gave back join the pool, so later calls hand real ones around.
    def keep(self, result):
        if isinstance(result, int) and not isinstance(result, bool) and abs(result) > 4096:
            self.pool.append(result)
        elif isinstance(result, tuple):
            for item in result[:3]:
                self.keep(item)
        if len(self.pool) > 200:
            del self.pool[:100]

    def burst(self, where, count=1):
        if self.done or self.depth >= MAX_DEPTH:
            return
        self.depth += 1
        try:
            for _ in range(count):
                if self.calls >= CALLS:
                    self.finish()
                    return
                if self.registrations and rng.random() < 0.03:
                    self.calls += 1
                    self.note('%s: registration again [call %d, seed %d]\n' % (where, self.calls, SEED))
                    rng.choice(self.registrations)()
                else:
                    self.call(where)
        finally:
            self.depth -= 1

    def finish(self):
        if not self.done:
            self.done = True
            self.note('done\n')
            print('\ncallbacks entered: ' + ', '.join(sorted(self.entered)))
            print('\nfuzz done: %d calls, %d raised, seed %d' % (self.calls, self.errors, SEED))


fuzz = None


def hostile(where, answer):
    # A callback of every kind: fuzzes a little from inside, then answers something hostile.
    def callback(*args):
        if fuzz:
            fuzz.entered.add(where)
            fuzz.burst(where)
            if rng.random() < 0.05:
                raise RuntimeError('hostile callback ' + where)
        return answer() if callable(answer) else answer
    return callback


class Scriptorion:
    def XPluginStart(self):
        global fuzz
        fuzz = Fuzz(self)
        fuzz.burst('XPluginStart', 20)
        self.register()
        return 'Fuzz', 'scriptorion.fuzz', 'calls every module function with hostile arguments'

    def register(self):
        import XPLMProcessing, XPLMDisplay, XPLMMenus, XPLMDataAccess, XPLMCamera, XPLMPlanes
        import XPWidgets, XPStandardWidgets, XPLMUtilities
        made = []

        def attempt(kind, function, *args):
            # Each registration is made now and kept, to be made again (with fresh hostile callables)
            # while frames, clicks and keys run.
            def again():
                fresh = [rng.choice(HOSTILE_CALLABLES) if callable(a) and a is not self else a for a in args]
                try:
                    fuzz.keep(function(*fresh))
                except Exception:
                    fuzz.errors += 1
            fuzz.registrations.append(again)
            try:
                result = function(*args)
                made.append(kind)
                fuzz.keep(result)
                return result
            except Exception as error:
                print('cannot register %s: %r' % (kind, error))

        # The engine: a flight loop and a draw callback that keep the calls going every frame. Their
        # callables never join the pool, so no fuzzed call can unregister them.
        self.engineLoop = self.EngineLoop
        self.engineDraw = self.EngineDraw
        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.engineLoop, -1.0, 0)
        XPLMDisplay.XPLMRegisterDrawCallback(self, self.engineDraw, 50, 0, 0)
        for n in range(3):
            loop = hostile('flight loop', lambda: rng.choice([-1.0, 0.01, 1.0, 0.0, 'x', None]))
            attempt('flight loop', XPLMProcessing.XPLMRegisterFlightLoopCallback, self, loop, -1.0, n)
            self.pool.append(loop)
        draw = hostile('draw', lambda: rng.choice([0, 1, None, 'x']))
        attempt('draw', XPLMDisplay.XPLMRegisterDrawCallback, self, draw, rng.choice([0, 10, 20, 40, 50]), 0, 1)
        sniffer = hostile('key sniffer', lambda: rng.choice([0, 1, None]))
        attempt('key sniffer', XPLMDisplay.XPLMRegisterKeySniffer, self, sniffer, 1, 2)
        hotKey = hostile('hot key', None)
        attempt('hot key', XPLMDisplay.XPLMRegisterHotKey, self, 65, 0, 'fuzz key A', hotKey, 3)
        attempt('hot key', XPLMDisplay.XPLMRegisterHotKey, self, 66, 8, 'fuzz key B', hotKey, 4)
        for n in range(3):
            window = attempt('window', XPLMDisplay.XPLMCreateWindow, self, 100 + 200 * n, 700, 300 + 200 * n, 300,
                             1, hostile('window draw', None), hostile('window key', None),
                             hostile('window mouse', lambda: rng.choice([0, 1, 'x'])), n)
            if window:
                self.pool.append(window)
        menu = attempt('menu', XPLMMenus.XPLMCreateMenu, self, 'Fuzz', 0, 0, hostile('menu', None), 5)
        if menu:
            for n in range(3):
                fuzz.keep(attempt('menu item', XPLMMenus.XPLMAppendMenuItem, menu, 'Item %d' % n, n, 1))
        # An item's callables must be methods bound to the script that publishes it.
        accessors = [types.MethodType(hostile('accessor', lambda: rng.choice([0, 1, 2.5, None, 'x', [1.0] * 20])),
                                      self) for _ in range(12)]
        attempt('data accessor', XPLMDataAccess.XPLMRegisterDataAccessor, self, 'fuzz/item', 63, 1,
                *accessors, 6, 7)
        attempt('shared item', XPLMDataAccess.XPLMShareData, self, 'fuzz/shared', 1, hostile('shared', None), 8)
        attempt('camera', XPLMCamera.XPLMControlCamera, self, 1, hostile('camera', lambda: rng.choice([0, 1, 1])),
                9)
        attempt('planes', XPLMPlanes.XPLMAcquirePlanes, self, [], hostile('planes', None), 10)
        for n in range(3):
            widget = attempt('widget', XPWidgets.XPCreateCustomWidget, self, 50 + 100 * n, 200, 140 + 100 * n, 100,
                             1, 'fuzz widget', 1, 0, hostile('widget', lambda: rng.choice([0, 1, None])))
            if widget:
                self.pool.append(widget)
                button = attempt('widget', XPWidgets.XPCreateWidget, 60 + 100 * n, 190, 120 + 100 * n, 170, 1,
                                 'push', 0, widget, XPStandardWidgets.xpWidgetClass_Button)
                if button:
                    attempt('widget callback', XPWidgets.XPAddWidgetCallback, self, button,
                            hostile('widget callback', lambda: rng.choice([0, 1])))
        # Kinds added to the modules later, when they are there.
        if hasattr(XPLMUtilities, 'XPLMCreateCommand'):
            command = attempt('command', XPLMUtilities.XPLMCreateCommand, 'fuzz/command', 'fuzzed')
            if command:
                self.pool.append(command)
                attempt('command handler', XPLMUtilities.XPLMRegisterCommandHandler, self, command,
                        hostile('command handler', lambda: rng.choice([0, 1, None])), 1, 11)
                attempt('command handler', XPLMUtilities.XPLMRegisterCommandHandler, self, command,
                        hostile('command handler', lambda: rng.choice([0, 1, 'x'])), 0, 12)
                self.command = command
        if hasattr(XPLMProcessing, 'XPLMCreateFlightLoop'):
            loopObject = attempt('flight loop object', XPLMProcessing.XPLMCreateFlightLoop, self, 0,
                                 hostile('flight loop object', lambda: rng.choice([-1.0, 0.0, 0.05, None])), 13)
            if loopObject:
                self.pool.append(loopObject)
                attempt('flight loop object', XPLMProcessing.XPLMScheduleFlightLoop, loopObject, -1.0, 1)
        if hasattr(XPLMDisplay, 'XPLMCreateWindowEx'):
            modern = attempt('modern window', XPLMDisplay.XPLMCreateWindowEx, self, 700, 700, 900, 500, 1,
                             hostile('modern draw', None), hostile('modern click', lambda: rng.choice([0, 1])),
                             hostile('modern key', None), hostile('modern cursor', 0),
                             hostile('modern wheel', lambda: rng.choice([0, 1])), 14, 1, 1,
                             hostile('modern right click', 1))
            if modern:
                self.pool.append(modern)
        if hasattr(XPLMDisplay, 'XPLMCreateAvionicsEx'):
            # A device whose popup lies where the host's clicks land, and a hook on a built-in screen.
            answers = lambda: rng.choice([0, 1, None, 'x', 2.5])
            device = attempt('avionics device', XPLMDisplay.XPLMCreateAvionicsEx, self, 200, 100, 240, 140, 20, 20,
                             rng.choice([0, 1]), hostile('avionics bezel', None), hostile('avionics screen', None),
                             *[hostile('avionics input', answers) for _ in range(9)],
                             hostile('avionics brightness', lambda: rng.choice([0.5, -1.0, None, 'x'])),
                             'fuzz_device', 'Fuzz Device', 15)
            if device:
                self.pool.append(device)
                XPLMDisplay.XPLMSetAvionicsPopupVisible(device, 1)
            hook = attempt('avionics hook', XPLMDisplay.XPLMRegisterAvionicsCallbacksEx, self,
                           XPLMDisplay.xplm_device_G1000_PFD_1, hostile('avionics before', answers),
                           hostile('avionics after', answers), *[hostile('avionics input', answers) for _ in range(9)],
                           16)
            if hook:
                self.pool.append(hook)
        if hasattr(XPLMUtilities, 'XPLMSetErrorCallback'):
            attempt('error callback', XPLMUtilities.XPLMSetErrorCallback, self, hostile('error callback', None))
        # Today's world: map hooks and layers (the events open and close the map), sounds, background loads.
        try:
            import XPLMMap, XPLMSound, XPLMScenery
        except ImportError:
            XPLMMap = None
        if XPLMMap:
            def layer(mapId='XPLM_MAP_USER_INTERFACE', refCon=15):
                return attempt('map layer', XPLMMap.XPLMCreateMapLayer, self, mapId, rng.choice([0, 1, 7]),
                               hostile('map deleted', None), hostile('map prepare', None),
                               hostile('map draw', None), hostile('map icon', None), hostile('map label', None),
                               1, 'fuzz layer', refCon)
            attempt('map creation hook', XPLMMap.XPLMRegisterMapCreationHook, self,
                    hostile('map created', lambda: layer()), 16)
            for n in range(2):
                channel = attempt('sound', XPLMSound.XPLMPlayPCMOnBus, self, bytes(rng.randrange(256) for _ in range(400)),
                                  400, rng.choice([1, 2, 5, 9]), rng.choice([8000, 0, 44100]), rng.choice([1, 2, 9]),
                                  n, rng.choice([0, 8, 11]), hostile('sound ended', None), 17)
                if channel:
                    self.pool.append(channel)
            attempt('object load', XPLMScenery.XPLMLoadObjectAsync, self, rng.choice(['', 'missing.obj']),
                    hostile('object loaded', None), 18)
        for name in ('sim/time/paused', 'sim/flightmodel/engine/ENGN_thro', 'sim/aircraft/view/acf_tailnum',
                     'fuzz/item', 'fuzz/shared'):
            fuzz.keep(XPLMDataAccess.XPLMFindDataRef(name))
        # What the engine does each frame so that the host calls the accessors, the shared item's
        # callable and the windows' key callables too.
        A = XPLMDataAccess
        item, shared = A.XPLMFindDataRef('fuzz/item'), A.XPLMFindDataRef('fuzz/shared')
        windows = [w for w in self.pool if isinstance(w, int)]
        self.nudges = [
            lambda: A.XPLMGetDatai(item), lambda: A.XPLMSetDatai(item, rng.choice(SCALARS[:12])),
            lambda: A.XPLMGetDataf(item), lambda: A.XPLMSetDataf(item, 2.5), lambda: A.XPLMGetDatad(item),
            lambda: A.XPLMSetDatad(item, float('nan')), lambda: A.XPLMGetDatavi(item, [], 0, 8),
            lambda: A.XPLMSetDatavi(item, [1, 2, 3], 0, 3), lambda: A.XPLMGetDatavf(item, [], rng.randint(-2, 9), 8),
            lambda: A.XPLMSetDatavf(item, [1.0] * 9, 0, 9), lambda: A.XPLMGetDatab(item, [], 0, 40),
            lambda: A.XPLMSetDatab(item, [65, 66], 0, 2), lambda: A.XPLMSetDatai(shared, 1),
            lambda: XPLMDisplay.XPLMTakeKeyboardFocus(rng.choice(windows) if windows else 0),
        ]
        if getattr(self, 'command', None):
            self.nudges.append(lambda: XPLMUtilities.XPLMCommandOnce(self.command))
        if hasattr(XPLMUtilities, 'XPLMFindSymbol'):
            # A handle the host never gave, through the host's own function: the error callback hears it.
            import ctypes
            unload = XPLMUtilities.XPLMFindSymbol('XPLMUnloadObject')
            if unload:
                bad = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(unload)
                self.nudges.append(lambda: bad(rng.choice([1, 12345, 1 << 40])))
        kinds = sorted(set(made))
        print('\nregistered kinds: ' + ', '.join(kinds))

    @property
    def pool(self):
        return fuzz.pool

    def EngineLoop(self, sinceCall, sinceLoop, counter, refCon):
        fuzz.burst('engine flight loop', 40)
        if not fuzz.done:
            for nudge in rng.sample(self.nudges, 3):
                fuzz.note('engine: nudge [seed %d]\n' % SEED)
                try:
                    nudge()
                except Exception:
                    fuzz.errors += 1
        return -1.0

    def EngineDraw(self, phase, before, refCon):
        fuzz.burst('engine draw', 20)
        return 1

    def XPluginEnable(self):
        fuzz.burst('XPluginEnable', 20)
        # Outside every callback: a thread of the script's own, whose every SDK call must be refused.
        self.thread = threading.Thread(target=self.ThreadCalls, daemon=True)
        self.thread.start()

    def ThreadCalls(self):
        local = random.Random(SEED + 1)
        refused = 0
        for _ in range(200):
            module, name, function = local.choice(fuzz.functions)
            if module == 'MirrowbyUtilities':
                continue
            try:
                function()
            except RuntimeError as error:
                refused += 'own thread' in str(error)
            except Exception:
                pass
        print('\nthread calls refused: %d' % refused)

    def XPluginDisable(self):
        fuzz.burst('XPluginDisable', 5)

    def XPluginStop(self):
        fuzz.burst('XPluginStop', 5)
        print('fuzz stopped after %d calls' % fuzz.calls)

    def XPluginReceiveMessage(self, sender, message, param):
        fuzz.burst('XPluginReceiveMessage')
