# How the project's targets are made.

# driftwood_sources(<variable> <folder>...): every source file under the folders.
function(driftwood_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# driftwood_library(<name> <folder>): a library of the sources under <folder> but main.cpp, whose headers are
# included as "<name>/...".
# Only a target that links it can see them, so an include that points the wrong way fails the
# build. Components register themselves from their source files, so programs link every object.
function(driftwood_library name folder)
  driftwood_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX /main.cpp$)
  add_library(${name} OBJECT ${sources})

  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${includes})

  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# What nearly every source file includes; see target_precompile_headers.
set(DRIFTWOOD_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
