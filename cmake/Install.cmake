# Installation, and the read-me beside the program in the build folder.
#
# Layout under the installation prefix:
#   lib/tranchel/tranchel        the program
#   lib/tranchel/a_lire.txt      its read-me: the program opens the a_lire.txt of its own folder,
#   lib/tranchel/read_me.txt     or the read_me.txt in an English interface
#   bin/tranchel                 relative symbolic link to the program (the program resolves it)
#   share/applications/tranchel.desktop
#   share/icons/hicolor/<N>x<N>/apps/tranchel.png, share/icons/hicolor/scalable/apps/tranchel.svg
#   share/mime/packages/tranchel.xml              the project file's type, known by its content
#   share/metainfo/fr.tranchel.Tranchel.metainfo.xml
#   share/man/man1/tranchel.1.gz                  the command line's manual page, in English,
#   share/man/fr/man1/tranchel.1.gz               and in French
# The program keeps its window size in tranchel.ini beside its own file; in a prefix its users
# cannot write to, the write test before each save fails and the size is simply not kept.
include(GNUInstallDirs)

set(TRANCHEL_READMES ${PROJECT_SOURCE_DIR}/resources/a_lire.txt ${PROJECT_SOURCE_DIR}/resources/read_me.txt)
set(TRANCHEL_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tranchel)

# A copy for the built program; run at every build so that an edited read-me reaches it.
add_custom_target(tranchel_readme
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TRANCHEL_READMES} $<TARGET_FILE_DIR:tranchel>
  VERBATIM)
add_dependencies(tranchel tranchel_readme)
# The resources test installs the built program.
if(TARGET tst_resources)
  add_dependencies(tst_resources tranchel)
endif()

install(TARGETS tranchel RUNTIME DESTINATION ${TRANCHEL_PROGRAM_DIR})
install(FILES ${TRANCHEL_READMES} DESTINATION ${TRANCHEL_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
  FILES_MATCHING PATTERN "tranchel.png")
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tranchel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/tranchel.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The manual pages, in English (the default) and in French, are made from their
# templates by tranchel_mkman, which writes the options as --help describes
# them; they are installed compressed, without a time stamp in the gzip header
# so that the package is reproducible.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_executable(tranchel_mkman ${PROJECT_SOURCE_DIR}/resources/man/mkman.cpp)
target_link_libraries(tranchel_mkman PRIVATE tranchel_app tranchel_resources)
set(_tranchel_mans)
foreach(_lang en fr)
  set(_page ${CMAKE_CURRENT_BINARY_DIR}/man/${_lang}/tranchel.1)
  add_custom_command(OUTPUT ${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${_lang}
    COMMAND tranchel_mkman ${_lang} ${PROJECT_SOURCE_DIR}/resources/man/tranchel.${_lang}.1.in ${_page}
    COMMAND ${GZIP_PROGRAM} -9nkf ${_page}
    DEPENDS tranchel_mkman ${PROJECT_SOURCE_DIR}/resources/man/tranchel.${_lang}.1.in
    VERBATIM)
  list(APPEND _tranchel_mans ${_page}.gz)
endforeach()
add_custom_target(tranchel_manpage ALL DEPENDS ${_tranchel_mans})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/en/tranchel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/fr/tranchel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/fr.tranchel.Tranchel.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The link in bin/ and the desktop entry depend on the prefix given at installation time
# (cmake --install --prefix), so they are made then. The entry's Exec names the program by
# its full path, so that a prefix outside the search path still starts it, and keeps the
# entry's arguments (the %f of a project file to open).
file(RELATIVE_PATH _tranchel_link /${CMAKE_INSTALL_BINDIR} /${TRANCHEL_PROGRAM_DIR}/tranchel)
string(CONFIGURE [[
  set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${_root}/@CMAKE_INSTALL_BINDIR@")
  message(STATUS "Installing: ${_root}/@CMAKE_INSTALL_BINDIR@/tranchel -> @_tranchel_link@")
  file(CREATE_LINK "@_tranchel_link@" "${_root}/@CMAKE_INSTALL_BINDIR@/tranchel" SYMBOLIC)

  set(_exec "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/tranchel")
  if(_exec MATCHES "[\"`$\\]")
    message(FATAL_ERROR "The desktop entry cannot name a program under ${CMAKE_INSTALL_PREFIX}")
  endif()
  file(READ "@PROJECT_SOURCE_DIR@/resources/tranchel.desktop" _entry)
  string(REGEX REPLACE "\nExec=[^ \n]*" "\nExec=\"${_exec}\"" _entry "${_entry}")
  set(_desktop "${_root}/@CMAKE_INSTALL_DATADIR@/applications/tranchel.desktop")
  message(STATUS "Installing: ${_desktop}")
  file(WRITE "${_desktop}" "${_entry}")
]] _tranchel_install_code @ONLY)
install(CODE "${_tranchel_install_code}")
