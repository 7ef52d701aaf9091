# Regenerates the truck prefabs into OUT and fails when any differs from the committed copy.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} --out ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "longhaul_truckgen failed: ${status}")
endif()
file(GLOB generated RELATIVE ${OUT} ${OUT}/*.json)
foreach(name IN LISTS generated)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} is out of date: run longhaul_truckgen --out content/resources/Trucks")
  endif()
endforeach()
