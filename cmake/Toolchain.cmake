# Warnings, sanitizers, and the optional tools that make builds faster.

option(DRIFTWOOD_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these falsely from inside the standard library's strings and variants.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# And this one for every loop that takes a GLM vector by value.
add_compile_options(-Wno-range-loop-construct)

if(DRIFTWOOD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
