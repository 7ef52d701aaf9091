# The project's modules, in link order: a module's library may link only modules listed before
# it (docs/architecture.md says what each owns). Every listed module has its sources in src/ and
# its tests in tests/ under the same folder name; a listed folder that is missing is an error.
set(LONGHAUL_MODULES
  platform/core
  platform/settings
  platform/physics
  platform/vehicle
  platform/ui
  platform/render
  platform/audio
  platform/culture
  platform/console
  platform/backend/headless
  platform/backend/gl
  platform/backend/sdl
  game/core
  game/ui
  game/ads
  game/drive
  game/navigation
  game/truck
  game/cockpit
  game/scene
  game/quality
  game/radio
  game/world
  game/traffic
  game/missions
  game/store
  game/workshop
  game/driving
  game/autodrive
)

# Adds `<root>/<module>` for every module, in order; a module without a CMakeLists.txt there
# stops the configure.
function(longhaul_add_module_dirs root)
  foreach(module IN LISTS LONGHAUL_MODULES)
    if(NOT EXISTS ${root}/${module}/CMakeLists.txt)
      message(FATAL_ERROR "module ${module} is listed in cmake/Modules.cmake, "
                          "but ${root}/${module}/CMakeLists.txt does not exist")
    endif()
    add_subdirectory(${root}/${module} ${CMAKE_CURRENT_BINARY_DIR}/${module})
  endforeach()
endfunction()

# The shared libraries that the modules define, in module order: what the game binary links
# and the install copies.
function(longhaul_module_libraries out)
  set(found "")
  foreach(module IN LISTS LONGHAUL_MODULES)
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/${module} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(kind ${t} TYPE)
      if(kind STREQUAL "SHARED_LIBRARY")
        list(APPEND found ${t})
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
