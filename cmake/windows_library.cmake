# RUVIZE32.dll: the plain export names of the .def file, the string table and
# version resources, and the import library libruvize32.dll.a for MinGW.
enable_language(RC)
configure_file(${CMAKE_SOURCE_DIR}/src/resources/version.rc.in
               ${CMAKE_BINARY_DIR}/generated/version.rc @ONLY)
target_sources(ruvize32 PRIVATE
  ${CMAKE_SOURCE_DIR}/src/api/ruvize32.def
  ${RUVIZE32_ERROR_TABLE}
  ${CMAKE_BINARY_DIR}/generated/version.rc)
set_target_properties(ruvize32 PROPERTIES
  OUTPUT_NAME RUVIZE32
  PREFIX ""
  ARCHIVE_OUTPUT_NAME ruvize32)
# --kill-at drops the @N of the .def's names from the exports.
target_link_options(ruvize32 PRIVATE -Wl,--kill-at)

# The linker's own import library would name the functions without their @N,
# which callers compiled with ruvize32.h do not look for: make it from the
# .def instead, keeping the decorated names for linking and the plain ones for
# the DLL.
add_custom_command(TARGET ruvize32 POST_BUILD
  COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${CMAKE_SOURCE_DIR}/src/api/ruvize32.def
          --dllname RUVIZE32.dll --output-lib $<TARGET_LINKER_FILE:ruvize32>
  VERBATIM)
