# Project-wide warning flags; applied per target so third-party headers stay quiet.
add_library(longhaul_warnings INTERFACE)
# Clang has no local-only shadow warning (the asan build uses clang).
target_compile_options(longhaul_warnings INTERFACE -Wall -Wextra -Wpedantic
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(LONGHAUL_WERROR)
  target_compile_options(longhaul_warnings INTERFACE -Werror)
endif()
