# The Debian package, built by CPack: `make package` (cpack -G DEB in the build folder).
#
# The package installs under /usr what cmake/Install.cmake lays out, plus the files Debian
# asks of every package in /usr/share/doc/tranchel. The install(CODE) step of Install.cmake
# (the bin/ link and the desktop entry's Exec) sees CPack's staging folder through DESTDIR
# and the final /usr through CMAKE_INSTALL_PREFIX, so the entry names /usr/bin/tranchel.
#
# Run-time dependencies: the shared libraries the program links are found by dpkg-shlibdeps
# (package dpkg-dev), which names the Qt libraries; Debian 12's libqt6gui6 carries the xcb
# and offscreen platform plugins and pulls the X libraries, and libqt6printsupport6 carries
# the CUPS print plugin, so linking Qt Print Support is enough to declare it. Recommended:
# the other platform plugins and Qt's own translations (standard dialogs in French).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tranchel)
set(CPACK_PACKAGE_VENDOR "Tranchel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
# A reserved .invalid address until the project has a real one: set it at configuration.
set(TRANCHEL_PACKAGE_MAINTAINER "Tranchel maintainers <maintainers@tranchel.invalid>"
  CACHE STRING "Maintainer field of the Debian package and its change log")
set(CPACK_PACKAGE_CONTACT "${TRANCHEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRANCHEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "true-size templates for cutting cakes into portions")
set(CPACK_PACKAGE_DESCRIPTION
  "Tranchel makes true-size templates for cutting cakes: print the template,
lay it on the cake and follow the lines. A cake is cut into equal wedges
(1 to 1000, the first cut at the angle of your choice) or into rings from the
edge in with a core in wedges. Its servings planner proposes the cut for a
diameter and a portion size: equal wedges while each is at least one portion
wide at the rim, rings beyond, and says why. Templates larger than the paper
are tiled over several pages; they can also be exported as PDF, SVG or DXF.
Lengths in millimetres, centimetres or inches and the paper (A4, US Letter...)
start from the locale. Projects keep every setting; the drawing can be
exported as PNG, bitmap or metafile and copied to the clipboard; a command
line writes the same files without a window. The interface is in French and
English.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# No stale staging folder from an earlier layout.
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}")

# /usr/share/doc/tranchel: the copyright notice and a compressed change log, installed by
# `cmake --install` too (they are true of any installation).
set(_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}")
set(_changelog "${PROJECT_BINARY_DIR}/package/changelog")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
file(WRITE "${_changelog}" "tranchel (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * First release.

 -- ${TRANCHEL_PACKAGE_MAINTAINER}  Sun, 13 Dec 2026 12:00:00 +0100
")
# gzip -n: no name or time stamp in the header, so the same log gives the same bytes.
execute_process(COMMAND gzip -9nf "${_changelog}" RESULT_VARIABLE _gzip_result)
if(NOT _gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${_changelog}")
endif()
install(FILES "${_changelog}.gz" DESTINATION "${_doc_dir}")
install(FILES "${PROJECT_SOURCE_DIR}/resources/copyright" DESTINATION "${_doc_dir}")

include(CPack)
