#include "ChildProcesses.h"

#include <Python.h>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "ModuleTable.h"

namespace {

// Nothing is imported before a child is made: a start that makes none pays for a lookup of the name of
// each module imported. The hook stays on multiprocessing.spawn for the life of the interpreter (the module is never
// imported twice); what it writes comes from the latest start, through spawn._scriptorion_stand_ins.
const char kChildrenProgram[] = R"(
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
    spawn._scriptorion_stand_ins = _stand_ins
    if getattr(spawn, '_scriptorion_hooked', False):
        return
    prepare = spawn.get_preparation_data
    def get_preparation_data(name):
        data = prepare(name)
        data['sys_path'] = list(data.get('sys_path', sys.path)) + [spawn._scriptorion_stand_ins()]
        return data
    spawn.get_preparation_data = get_preparation_data
    spawn._scriptorion_hooked = True

class _HookingLoader:
    def __init__(self, loader):
        self._loader = loader
    def create_module(self, spec):
        return self._loader.create_module(spec)
    def exec_module(self, module):
        self._loader.exec_module(module)
        _hook(module)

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

sys.meta_path[:] = [finder for finder in sys.meta_path if type(finder).__name__ != '_ScriptorionSpawnHook'
                    and getattr(finder, '__name__', '') != '_ScriptorionSpawnHook']
if 'multiprocessing.spawn' in sys.modules:
    _hook(sys.modules['multiprocessing.spawn'])
else:
    sys.meta_path.insert(0, _ScriptorionSpawnHook)
)";

}  // namespace

void SC_PrepareChildProcesses() {
    PyObject* globals = PyDict_New();
    PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(SC_PluginModuleNames().size()));
    bool ready = globals && names && PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins()) == 0;
    Py_ssize_t i = 0;
    for (const char* name : SC_PluginModuleNames()) {
        PyObject* text = ready ? SC_TextToPython(name) : nullptr;
        ready = text != nullptr;
        if (ready) PyTuple_SET_ITEM(names, i++, text);
    }
    ready = ready && PyDict_SetItemString(globals, "module_names", names) == 0;
    PyObject* result = ready ? PyRun_String(kChildrenProgram, Py_file_input, globals, globals) : nullptr;
    Py_XDECREF(result);
    Py_XDECREF(names);
    Py_XDECREF(globals);
    SC_PrintPythonError();
}
