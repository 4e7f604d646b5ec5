# ---- the plugin: lin.xpl and, beside it, the core for this build's CPython ------------------------
# The core (scriptorion-python3.X.so) is the whole plugin linked against libpython3.X; it exports only
# the five entry points and is never unmapped while Python objects live. lin.xpl is a loader that links
# no Python: it chooses the core for the Python the system has and hands the entry points on to it,
# so one folder can carry cores for several Pythons. Targets depending on Scriptorion get both.
set(SCRIPTORION_PLUGIN_FOLDER ${CMAKE_BINARY_DIR}/plugins/Scriptorion/64)

add_library(scriptorion_python_core MODULE core/PluginEntryPoints.cpp)
target_link_libraries(scriptorion_python_core PRIVATE scriptorion_core)
set_target_properties(scriptorion_python_core PROPERTIES
  PREFIX "" OUTPUT_NAME "scriptorion-python${SCRIPTORION_PYTHON_VERSION_USED}" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${SCRIPTORION_PLUGIN_FOLDER}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_options(scriptorion_python_core PRIVATE
  -Wl,--version-script=${CMAKE_SOURCE_DIR}/core/exports.map -Wl,-z,nodelete -Wl,--exclude-libs,ALL)
set_property(TARGET scriptorion_python_core APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/core/exports.map)

# The loader's choice of a core is a library of its own, for the unit tests too.
add_library(scriptorion_loader STATIC loader/CoreChoice.cpp)
target_include_directories(scriptorion_loader PUBLIC ${CMAKE_SOURCE_DIR}/loader)
target_link_libraries(scriptorion_loader PUBLIC ${CMAKE_DL_LIBS})
set_target_properties(scriptorion_loader PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

add_library(Scriptorion MODULE loader/LoaderEntryPoints.cpp)
target_include_directories(Scriptorion PRIVATE ${SCRIPTORION_SDK_INCLUDES})
target_link_libraries(Scriptorion PRIVATE scriptorion_loader)
set_target_properties(Scriptorion PROPERTIES
  PREFIX "" OUTPUT_NAME "lin" SUFFIX ".xpl"
  LIBRARY_OUTPUT_DIRECTORY ${SCRIPTORION_PLUGIN_FOLDER}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_options(Scriptorion PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/core/exports.map)
set_property(TARGET Scriptorion APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/core/exports.map)
add_dependencies(Scriptorion scriptorion_python_core)
