# Stand-ins for the plugin's modules in spawned children (ChildProcesses.h says why). Run once for the
# interpreter's life, in a namespace of its own that holds module_names. Nothing is imported before a
# child is made: a process that makes none pays for a comparison of the name of each module it
# imports until multiprocessing.spawn is imported, and nothing after.
import sys

_folder = None

_STAND_IN = """# A stand-in for the plugin's module %(name)s in a child process: its constants are here;
# its functions exist only inside the simulator.
%(constants)s
def __getattr__(name):
    if name.startswith('__'):
        raise AttributeError(name)
    def unavailable(*args, **kwargs):
        raise RuntimeError('%(name)s.' + name + '() can only be called inside the simulator, not in a child process')
    unavailable.__name__ = name
    return unavailable
"""

def _stand_ins():
    import atexit, os, shutil, tempfile
    global _folder
    if _folder is None or not os.path.isdir(_folder):
        folder = tempfile.mkdtemp(prefix='scriptorion-children-')
        for name in module_names:
            live = sys.modules.get(name)
            constants = ''.join('%s = %r\n' % (key, value) for key, value in sorted(vars(live).items())
                                if type(value) is int and not key.startswith('_')) if live else ''
            with open(os.path.join(folder, name + '.py'), 'w', encoding='utf-8') as file:
                file.write(_STAND_IN % {'name': name, 'constants': constants})
        atexit.register(shutil.rmtree, folder, True)
        _folder = folder
    return _folder

def _hook(spawn):
    prepare = spawn.get_preparation_data
    def get_preparation_data(name):
        data = prepare(name)
        data['sys_path'] = list(data.get('sys_path', sys.path)) + [_stand_ins()]
        return data
    spawn.get_preparation_data = get_preparation_data

class _HookingLoader:
    def __init__(self, loader):
        self._loader = loader
    def create_module(self, spec):
        return self._loader.create_module(spec)
    def exec_module(self, module):
        self._loader.exec_module(module)
        _hook(module)
        if _ScriptorionSpawnHook in sys.meta_path:
            sys.meta_path.remove(_ScriptorionSpawnHook)

class _ScriptorionSpawnHook:
    @staticmethod
    def find_spec(name, path=None, target=None):
        if name != 'multiprocessing.spawn':
            return None
        import importlib.machinery
        spec = importlib.machinery.PathFinder.find_spec(name, path)
        if spec is not None and spec.loader is not None:
            spec.loader = _HookingLoader(spec.loader)
        return spec

if 'multiprocessing.spawn' in sys.modules:
    _hook(sys.modules['multiprocessing.spawn'])
else:
    sys.meta_path.insert(0, _ScriptorionSpawnHook)
