# Project-wide warning flags; applied per target so third-party headers stay quiet.
add_library(longhaul_warnings INTERFACE)
target_compile_options(longhaul_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(LONGHAUL_WERROR)
  target_compile_options(longhaul_warnings INTERFACE -Werror)
endif()
