# Every outside library comes from a Debian package (scripts/bootstrap.sh).
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Module mode on purpose: the package's config file carries relative paths.
find_package(Bullet MODULE REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(glm REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(OpenSSL REQUIRED)
find_package(Boost REQUIRED)

add_library(longhaul_bullet INTERFACE)
target_include_directories(longhaul_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(longhaul_bullet INTERFACE ${BULLET_LIBRARIES})

add_library(longhaul_stb INTERFACE)
target_include_directories(longhaul_stb SYSTEM INTERFACE /usr/include/stb)
# Debian's libstb holds the implementations: nobody compiles them a second time.
target_link_libraries(longhaul_stb INTERFACE stb)
