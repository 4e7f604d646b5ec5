# Configures the project against an SDK folder laid out as the simulator's SDK is (SDK/CHeaders/XPLM and
# SDK/CHeaders/Widgets, filled here with our own headers) and builds one C test plugin: the plugin's
# layers and the C plugins must compile against that folder, and a folder without headers is refused.
# Run with cmake -P, given SOURCE, WORK and OWN_SDK.
file(REMOVE_RECURSE ${WORK})
file(GLOB xplm ${OWN_SDK}/XPLM*.h)
file(GLOB all ${OWN_SDK}/XP*.h)
set(widgets ${all})
list(REMOVE_ITEM widgets ${xplm})
file(COPY ${xplm} DESTINATION ${WORK}/SDK/CHeaders/XPLM)
file(COPY ${widgets} DESTINATION ${WORK}/SDK/CHeaders/Widgets)

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -DSCRIPTORION_SDK_DIR=${WORK}/SDK
                        -DSCRIPTORION_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring against ${WORK}/SDK failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target host_sdk211_plugin RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the C plugin does not build against ${WORK}/SDK")
endif()
file(READ ${WORK}/build/compile_commands.json commands)
string(JSON count LENGTH ${commands})
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET ${commands} ${i} file)
  string(JSON command GET ${commands} ${i} command)
  if(file MATCHES "/(base/LogFiles\\.cpp|fixtures/Sdk211Plugin\\.c)$")
    if(NOT command MATCHES "-I${WORK}/SDK/CHeaders/XPLM" OR NOT command MATCHES "-I${WORK}/SDK/CHeaders/Widgets")
      message(FATAL_ERROR "${file} is not built against ${WORK}/SDK: ${command}")
    endif()
    if(command MATCHES "-I${OWN_SDK}( |$)")
      message(FATAL_ERROR "${file} also sees our own sdk/: ${command}")
    endif()
    math(EXPR checked "${checked} + 1")
  endif()
endforeach()
if(NOT checked EQUAL 2)
  message(FATAL_ERROR "expected two checked sources, found ${checked}")
endif()

file(MAKE_DIRECTORY ${WORK}/Empty)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build-empty -DSCRIPTORION_SDK_DIR=${WORK}/Empty
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
# CMake wraps its message at the width of the text, so the words may be split over lines.
if(result EQUAL 0 OR NOT errors MATCHES "holds[ \t\r\n]+no[ \t\r\n]+SDK")
  message(FATAL_ERROR "a folder without SDK headers was not refused: ${errors}")
endif()
file(REMOVE_RECURSE ${WORK})
message(STATUS "built against an SDK folder of the simulator's layout")
