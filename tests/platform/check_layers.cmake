# Fails when a platform source includes a header of a layer above it. The
# platform depends on nothing above it: not on the application core, the
# generators or the windows; only its Qt part may include the typesetting
# engine, whose drawing surface it implements on Qt.
file(GLOB_RECURSE sources ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(faults "")
foreach(f ${sources})
  file(STRINGS ${f} above REGEX "^[ \t]*#[ \t]*include[ \t]*\"(core|generators|ui|tools)/")
  if(NOT f MATCHES "/qt/")
    file(STRINGS ${f} engine REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/")
    list(APPEND above ${engine})
  endif()
  foreach(line ${above})
    string(APPEND faults "\n  ${f}: ${line}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "the platform layer reaches above itself:${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} platform sources, none includes a layer above the platform")
