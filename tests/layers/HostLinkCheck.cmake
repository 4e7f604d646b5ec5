# The host's direction at link level: a part's objects use no symbol that the objects of a part it may
# not use define. An include folder cannot catch a function declared by hand, nor a call through an SDK
# function another part defines; this can.
#   cmake -DNM=nm -DPART=NAME -DOBJECTS="a.o|b.o" -DFORBIDDEN="c.o|d.o" -P HostLinkCheck.cmake
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")

# The names nm lists (POSIX format: "NAME TYPE [VALUE SIZE]" a line) whose type is one of types.
function(symbols out types)
  execute_process(COMMAND ${NM} --format=posix ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} failed on the objects of ${PART}")
  endif()
  string(REGEX MATCHALL "[^ \n:]+ [${types}]( |\n)" lines "${text}")
  list(TRANSFORM lines REPLACE " .*$" "")
  list(REMOVE_DUPLICATES lines)
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

symbols(used "U" --undefined-only ${objects})
# Only strong definitions: inline functions and template instances (weak) are every object's own.
symbols(theirs "TDBRC" --defined-only --extern-only ${forbidden})
foreach(name ${theirs})
  set("theirs:${name}" 1)
endforeach()
set(wrong "")
foreach(name ${used})
  if(DEFINED "theirs:${name}")
    list(APPEND wrong ${name})
  endif()
endforeach()
list(LENGTH used count)
list(LENGTH theirs forbiddenCount)
if(count EQUAL 0 OR forbiddenCount EQUAL 0)
  message(FATAL_ERROR "${PART}: nm listed no symbols (${count} used, ${forbiddenCount} forbidden); nothing was checked")
endif()
if(wrong)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "${PART} uses symbols that only a part it may not use defines:\n  ${lines}")
endif()
message(STATUS "${PART}: none of the ${count} symbols its objects take from elsewhere is one of the "
               "${forbiddenCount} that the parts it may not use define")
