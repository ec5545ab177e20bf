# Lays the program's data out beside the executables: lang/, img/ and the
# educational-system files. Copied on every build so edits show at once.
file(MAKE_DIRECTORY ${QC_PROGRAM_DIR})
add_custom_target(program_data ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QC_PROGRAM_DIR}/lang ${QC_PROGRAM_DIR}/img
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/lang ${QC_PROGRAM_DIR}/lang
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DDST=${QC_PROGRAM_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyOptionalData.cmake
  COMMENT "Laying out the program folder"
  VERBATIM)

# Puts an executable into the program folder.
function(qc_program_executable target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QC_PROGRAM_DIR})
  add_dependencies(${target} program_data)
endfunction()
