# Run by CPack on the staged package (CPACK_PRE_BUILD_SCRIPTS), after its own strip: drops the
# compiler's .comment and .note sections as Debian's dh_strip does, which a plain strip keeps.
foreach(program IN LISTS CPACK_TINYTILL_PROGRAMS)
  execute_process(COMMAND "${CPACK_TINYTILL_STRIP}" --remove-section=.comment --remove-section=.note
      "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${program}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
