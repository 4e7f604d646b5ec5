# The system's CPython the plugin's core embeds, 3.11 or newer: the one the system's python3-embed
# pkg-config file describes (or python-3.X-embed, with -DSCRIPTORION_PYTHON_VERSION=3.X), else the
# newest /usr/bin/python3.X-config. Never a Python that merely comes first on PATH.
# Sets SYSTEM_PYTHON (its executable), PYTHON_SONAME, SCRIPTORION_PYTHON_VERSION ("3.X") and the
# target PkgConfig::PYEMBED (its headers and libpython).
set(SCRIPTORION_PYTHON_VERSION "" CACHE STRING "The system CPython to embed (3.X); empty: the system's default")
set(SCRIPTORION_MIN_PYTHON 3.11)

# The system's own pkg-config folders before any other (a /usr/local or pyenv Python installs its own).
set(ENV{PKG_CONFIG_PATH} "/usr/lib/x86_64-linux-gnu/pkgconfig:/usr/lib64/pkgconfig:/usr/share/pkgconfig")
find_package(PkgConfig REQUIRED)
if(SCRIPTORION_PYTHON_VERSION)
  set(embed_module python-${SCRIPTORION_PYTHON_VERSION}-embed)
else()
  set(embed_module python3-embed)
endif()
pkg_check_modules(PYEMBED IMPORTED_TARGET ${embed_module})

if(PYEMBED_FOUND)
  set(python_version ${PYEMBED_VERSION})
  pkg_get_variable(python_prefix ${embed_module} prefix)
  set(SYSTEM_PYTHON ${python_prefix}/bin/python${python_version})
else()
  # No pkg-config file: the python3.X-config of the system's Python (the asked one, else the newest).
  if(SCRIPTORION_PYTHON_VERSION)
    set(configs /usr/bin/python${SCRIPTORION_PYTHON_VERSION}-config)
  else()
    file(GLOB configs /usr/bin/python3.*-config)
    list(FILTER configs INCLUDE REGEX "/python3\\.[0-9]+-config$")
    list(SORT configs COMPARE NATURAL ORDER DESCENDING)
  endif()
  set(python_config "")
  if(configs)
    list(GET configs 0 python_config)
  endif()
  if(NOT python_config OR NOT EXISTS "${python_config}")
    if(SCRIPTORION_PYTHON_VERSION)
      set(config_hint /usr/bin/python${SCRIPTORION_PYTHON_VERSION}-config)
    else()
      set(config_hint "a /usr/bin/python3.X-config")
    endif()
    message(FATAL_ERROR "No system CPython to embed: neither ${embed_module}.pc nor ${config_hint} "
                        "(on Debian or Ubuntu: apt install python3-dev; on Fedora: dnf install python3-devel)")
  endif()
  string(REGEX REPLACE ".*/python(3\\.[0-9]+)-config$" "\\1" python_version ${python_config})
  execute_process(COMMAND ${python_config} --includes OUTPUT_VARIABLE includes OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${python_config} --ldflags --embed OUTPUT_VARIABLE ldflags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(includes UNIX_COMMAND "${includes}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  list(TRANSFORM includes REPLACE "^-I" "")
  add_library(PkgConfig::PYEMBED INTERFACE IMPORTED)
  target_include_directories(PkgConfig::PYEMBED INTERFACE ${includes})
  target_link_libraries(PkgConfig::PYEMBED INTERFACE ${ldflags})
  set(SYSTEM_PYTHON /usr/bin/python${python_version})
endif()

if(python_version VERSION_LESS SCRIPTORION_MIN_PYTHON)
  message(FATAL_ERROR "The system's CPython is ${python_version}; Scriptorion needs ${SCRIPTORION_MIN_PYTHON} or newer "
                      "(-DSCRIPTORION_PYTHON_VERSION=3.X picks another installed one)")
endif()
if(NOT EXISTS ${SYSTEM_PYTHON})
  message(FATAL_ERROR "${SYSTEM_PYTHON} (the executable of the CPython ${python_version} to embed) is not there")
endif()
set(SCRIPTORION_PYTHON_VERSION_USED ${python_version})
execute_process(COMMAND ${SYSTEM_PYTHON} -c "import sysconfig; print(sysconfig.get_config_var('INSTSONAME'))"
                OUTPUT_VARIABLE PYTHON_SONAME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Embedding CPython ${python_version} (${SYSTEM_PYTHON}, ${PYTHON_SONAME})")
