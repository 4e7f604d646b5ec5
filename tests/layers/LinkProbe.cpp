// The one source of each layer's link check (CMakeLists.txt beside it): the shared library it
// makes holds every object of one layer, and this file adds nothing to them.
