# The program's version record (version.ini), turned at build time into a
# VS_VERSIONINFO block in its own ELF section of every program that links
# tranchel_resources: the tranchel program, and the tests, which read it back.
add_executable(tranchel_mkversion
  ${CMAKE_CURRENT_LIST_DIR}/mkversion.cpp
  ${PROJECT_SOURCE_DIR}/formats/VersionResourceWriter.cpp)
target_include_directories(tranchel_mkversion PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tranchel_mkversion PRIVATE Qt6::Core)

set(_version_record ${CMAKE_CURRENT_BINARY_DIR}/VersionRecord.cpp)
add_custom_command(OUTPUT ${_version_record}
  COMMAND tranchel_mkversion ${CMAKE_CURRENT_LIST_DIR}/version.ini ${_version_record}
  DEPENDS tranchel_mkversion ${CMAKE_CURRENT_LIST_DIR}/version.ini
  COMMENT "Writing the version record")
target_sources(tranchel_resources PRIVATE ${_version_record})
