# Run by CPack on python3-sorafumi's staged installation: the module is
# already stripped of symbols; this also drops the compiler's .comment
# section, which Debian's own builds leave out.
find_program(objcopy objcopy REQUIRED)
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/python3/*.so)
foreach(module ${modules})
  execute_process(COMMAND ${objcopy} --remove-section=.comment ${module} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
