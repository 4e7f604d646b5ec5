# The catchers of the scripts' standard streams (OutputCapture.h says what they do). Run once for the
# interpreter's life, in a namespace of its own that holds scanned_module_names (the module names of
# the last scan of the script folder); every start calls install() with its console utilities module.
# A lone surrogate that surrogateescape cannot carry is written escaped, so no text and no traceback
# is lost.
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

_homes = {}
_replacements = {}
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

def _no_descriptor():
    return -1

# Every start: fresh catchers over the start's own module, no replacements, the streams put back.
def install(module, stdout_descriptor=_no_descriptor, stderr_descriptor=_no_descriptor):
    global _names, _homes, _replacements
    _names = frozenset()
    out = _ScriptorionCatcher(module.PrintStdout, '<stdout>', False, stdout_descriptor)
    err = _ScriptorionCatcher(module.PrintStderr, '<stderr>', True, stderr_descriptor)
    _homes = {'stdout': out, 'stderr': err}
    _replacements = {'stdout': {}, 'stderr': {}}
    for name, stream in (('stdout', out), ('stderr', err), ('stdin', io.StringIO(''))):
        _set_in_sys(sys, name, stream)
        _set_in_sys(sys, '__%s__' % name, stream)
    if type(sys) is not _ScriptorionSys:
        sys.__class__ = _ScriptorionSys
