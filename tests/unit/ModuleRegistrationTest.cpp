/*
 * Registers a Python module from a constant table and reads its dictionary back to compare names,
 * values and order.
 */
#include <gtest/gtest.h>

#include "ModuleRegistration.h"
#include "PythonForTests.h"

namespace {

PyMethodDef kNoMethods[] = {{nullptr, nullptr, 0, nullptr}};
PyModuleDef kModule = SC_MODULE_DEFINITION("SC_TableModule", kNoMethods);
// Sorted neither by name nor by value, so any reordering shows.
const SC_IntConstant kTable[] = {{"third", 3}, {"first", 1}, {"second", 2}};

}  // namespace

// A constant table passed without a count registers every constant, in table order.
TEST(ModuleRegistration, TableGivesEveryConstantInOrder) {
    scriptorion_test::EnsurePython();
    PyObject* module = SC_RegisterModule(&kModule, kTable);
    ASSERT_NE(module, nullptr);
    PyObject* dict = PyModule_GetDict(module);
    std::vector<std::pair<std::string, long>> constants;
    PyObject *key, *value;
    Py_ssize_t position = 0;
    // PyDict_Next follows insertion order; the exact int test skips the module's own entries, such
    // as its name.
    while (PyDict_Next(dict, &position, &key, &value))
        if (PyLong_CheckExact(value)) constants.emplace_back(PyUnicode_AsUTF8(key), PyLong_AsLong(value));
    EXPECT_EQ(constants, (std::vector<std::pair<std::string, long>>{{"third", 3}, {"first", 1}, {"second", 2}}));
}
