#include "OutputCapture.h"

#include <string>

#include "Converters.h"
#include "ErrorPrinter.h"
#include "ScriptScan.h"

namespace {

// The module names of the last scan of the script folder: the frames of these modules' code are
// the scripts' own.
PyObject* ScannedModuleNames(PyObject*, PyObject*) {
    PyObject* names = PyFrozenSet_New(nullptr);
    for (const std::string& name : SC_ScriptModuleNames) {
        PyObject* text = names ? SC_TextToPython(name.c_str(), name.size()) : nullptr;
        if (!text || PySet_Add(names, text) < 0) {
            Py_XDECREF(text);
            Py_XDECREF(names);
            return nullptr;
        }
        Py_DECREF(text);
    }
    return names;
}

PyMethodDef scannedModuleNames{"scanned_module_names", ScannedModuleNames, METH_NOARGS, nullptr};

// The program is fixed text; the names it needs arrive in its namespace. A lone surrogate that
// surrogateescape cannot carry is written escaped, so no text and no traceback is lost.
const char kCaptureProgram[] = R"(
import codecs, io, sys, types

_unset = object()

def _check_encoding(encoding, errors):
    codecs.lookup(encoding)
    codecs.lookup_error(errors)

class _ScriptorionBuffer(io.BufferedIOBase):
    def __init__(self, sink, name, descriptor):
        super().__init__()
        self._sink = sink
        self._name = name
        self._descriptor = descriptor
    name = property(lambda self: self._name)
    mode = property(lambda self: 'wb')
    def writable(self):
        return True
    def isatty(self):
        return False
    def fileno(self):
        descriptor = self._descriptor()
        if descriptor < 0:
            raise io.UnsupportedOperation('fileno')
        return descriptor
    def write(self, data):
        data = bytes(memoryview(data))
        if data:
            self._sink(data)
        return len(data)
    def flush(self):
        pass
    # Every script shares the stream: one that closes or detaches it must not silence the others.
    def close(self):
        pass
    def detach(self):
        raise io.UnsupportedOperation('the scripts share this stream: it cannot be detached')

class _ScriptorionCatcher(io.TextIOBase):
    def __init__(self, sink, name, line_buffering, descriptor):
        super().__init__()
        self._sink = sink
        self._name = name
        self._encoding = 'utf-8'
        self._errors = 'surrogateescape'
        self._plain = True
        self._newline = None
        self._line_buffering = line_buffering
        self._buffer = _ScriptorionBuffer(sink, name, descriptor)
    encoding = property(lambda self: self._encoding)
    errors = property(lambda self: self._errors)
    name = property(lambda self: self._name)
    mode = property(lambda self: 'w')
    buffer = property(lambda self: self._buffer)
    line_buffering = property(lambda self: self._line_buffering)
    write_through = property(lambda self: True)
    newlines = property(lambda self: None)
    def writable(self):
        return True
    def isatty(self):
        return False
    def fileno(self):
        return self._buffer.fileno()
    def reconfigure(self, *, encoding=None, errors=None, newline=_unset, line_buffering=None, write_through=None):
        if encoding is not None and errors is None:
            errors = 'strict'
        new_encoding = self._encoding if encoding is None else encoding
        new_errors = self._errors if errors is None else errors
        if not isinstance(new_encoding, str) or not isinstance(new_errors, str):
            raise TypeError('reconfigure() encoding and errors must be str')
        _check_encoding(new_encoding, new_errors)
        if newline is not _unset and newline not in (None, '', '\n', '\r', '\r\n'):
            raise ValueError('illegal newline value: %r' % (newline,))
        self._encoding, self._errors = new_encoding, new_errors
        self._plain = codecs.lookup(new_encoding).name == 'utf-8' and new_errors == 'surrogateescape'
        if newline is not _unset:
            self._newline = newline
        if line_buffering is not None:
            self._line_buffering = bool(line_buffering)
    def write(self, s):
        if not isinstance(s, str):
            raise TypeError('write() argument must be str, not ' + type(s).__name__)
        if s:
            text = s
            if self._newline in ('\r', '\r\n'):
                text = text.replace('\n', self._newline)
            if self._plain:
                try:
                    self._sink(text)
                except UnicodeEncodeError:
                    self._sink(text.encode('utf-8', 'backslashreplace'))
            else:
                self._sink(text.encode(self._encoding, self._errors))
        return len(s)
    def flush(self):
        pass
    def close(self):
        pass
    def detach(self):
        raise io.UnsupportedOperation('the scripts share this stream: it cannot be detached')

_names = frozenset()

def _writing_script():
    global _names
    if not _names:
        _names = scanned_module_names()
    frame = sys._getframe(1)
    while frame is not None:
        name = frame.f_globals.get('__name__')
        if name in _names:
            return name
        frame = frame.f_back
    return None

# While some script has replaced a stream, sys holds a router in its place: each write goes to the
# replacement of the script writing, or to the catcher. A router also remembers what every script's
# stream was when it was put in place, since that is what a script read that assigns it back
# (contextlib.redirect_stdout's exit, "old = sys.stdout ... sys.stdout = old").
class _ScriptorionRouter:
    __slots__ = ('_home', '_live', '_seen')
    def __init__(self, home, live):
        object.__setattr__(self, '_home', home)
        object.__setattr__(self, '_live', live)
        object.__setattr__(self, '_seen', dict(live))
    def _target(self):
        return self._live.get(_writing_script(), self._home)
    def write(self, s):
        target = self._target()
        return len(s) if target is None else target.write(s)
    def flush(self):
        target = self._target()
        if target is not None:
            return target.flush()
    def __getattr__(self, name):
        return getattr(self._target(), name)
    def __setattr__(self, name, value):
        setattr(self._target(), name, value)
    def __repr__(self):
        return repr(self._target())

_stdout = _ScriptorionCatcher(module.PrintStdout, '<stdout>', False, stdout_descriptor)
_stderr = _ScriptorionCatcher(module.PrintStderr, '<stderr>', True, stderr_descriptor)
_homes = {'stdout': _stdout, 'stderr': _stderr}
_replacements = {'stdout': {}, 'stderr': {}}
_set_in_sys = types.ModuleType.__setattr__
_del_in_sys = types.ModuleType.__delattr__

class _ScriptorionSys(types.ModuleType):
    def __setattr__(self, name, value):
        home = _homes.get(name)
        if home is None:
            _set_in_sys(self, name, value)
            return
        live = _replacements[name]
        owner = _writing_script()
        if type(value) is _ScriptorionRouter and value._home is home:
            value = value._seen.get(owner, home)
        if value is home:
            live.pop(owner, None)
        else:
            live[owner] = value
        _set_in_sys(self, name, _ScriptorionRouter(home, live) if live else home)
    def __delattr__(self, name):
        if name in _homes:
            self.__setattr__(name, None)
        else:
            _del_in_sys(self, name)

_stdin = io.StringIO('')
for _name, _stream in (('stdout', _stdout), ('stderr', _stderr), ('stdin', _stdin)):
    _set_in_sys(sys, _name, _stream)
    _set_in_sys(sys, '__%s__' % _name, _stream)
sys.__class__ = _ScriptorionSys
)";

}  // namespace

void SC_InstallOutputCapture(PyObject* module) {
    PyObject* globals = PyDict_New();
    if (!globals || PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins()) < 0) {
        Py_XDECREF(globals);
        SC_PrintPythonError();
        return;
    }
    PyObject* names = PyCFunction_New(&scannedModuleNames, nullptr);
    PyObject* noDescriptor = PyRun_String("lambda: -1", Py_eval_input, globals, globals);
    const bool ready = names && noDescriptor && PyDict_SetItemString(globals, "module", module) == 0 &&
                       PyDict_SetItemString(globals, "scanned_module_names", names) == 0 &&
                       PyDict_SetItemString(globals, "stdout_descriptor", noDescriptor) == 0 &&
                       PyDict_SetItemString(globals, "stderr_descriptor", noDescriptor) == 0;
    PyObject* result = ready ? PyRun_String(kCaptureProgram, Py_file_input, globals, globals) : nullptr;
    Py_XDECREF(result);
    Py_XDECREF(noDescriptor);
    Py_XDECREF(names);
    Py_DECREF(globals);
    SC_PrintPythonError();
}
