// A stand-in for one source file of a layer. The layer checks (CMakeLists.txt beside it) compile it
// with that layer library's include folders and one header named on the command line.
#include LAYER_PROBE_HEADER
