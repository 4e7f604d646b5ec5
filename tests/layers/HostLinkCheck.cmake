# The host's direction at link level: every simhost symbol a part's objects use is defined by that
# part or the parts below it. An include folder cannot catch a function declared by hand; this can.
#   cmake -DNM=nm -DPART=NAME -DOBJECTS="a.o|b.o" -DBELOW="c.o|d.o" -P HostLinkCheck.cmake
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "|" ";" below "${BELOW}")

function(simhost_symbols out mode)
  execute_process(COMMAND ${NM} ${mode} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} failed on the objects of ${PART}")
  endif()
  # Functions and data of the host's namespace, const members included; nothing of std:: instances.
  string(REGEX MATCHALL "[ \t]_ZN[K]?7simhost[A-Za-z0-9_]*" found "${text}")
  list(TRANSFORM found STRIP)
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

simhost_symbols(used --undefined-only ${objects})
list(LENGTH used count)
simhost_symbols(defined --defined-only ${objects} ${below})
list(REMOVE_ITEM used ${defined})
if(used)
  list(JOIN used "\n  " lines)
  message(FATAL_ERROR "${PART} uses simhost symbols that neither it nor the parts below it define:\n  ${lines}")
endif()
message(STATUS "${PART}: the ${count} simhost symbols its objects take from other objects are its own or below it")
