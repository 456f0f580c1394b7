# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree packs what the install
# rules install, under /usr, with its library dependencies found by dpkg-shlibdeps.
set(QM_PACKAGE_MAINTAINER "Quillmere developers <developers@quillmere.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

# The documents Debian asks of every package, in usr/share/doc/quillmere/: the
# licence in Debian's machine-readable copyright format, and the changelog in
# Debian's format, made from CHANGELOG.md and compressed as packages keep it.
set(qm_doc ${PROJECT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${qm_doc})
add_custom_command(OUTPUT ${qm_doc}/changelog.gz
  COMMAND sh -c "sh \"$0\" \"$1\" quillmere \"$2\" >changelog"
          ${PROJECT_SOURCE_DIR}/dist/debian-changelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          ${QM_PACKAGE_MAINTAINER}
  COMMAND gzip -9 -n -f changelog
  WORKING_DIRECTORY ${qm_doc}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/debian-changelog.sh ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  VERBATIM)
add_custom_target(qm_changelog ALL DEPENDS ${qm_doc}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${qm_doc}/changelog.gz
        DESTINATION share/doc/quillmere)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${QM_VERSION_TEXT})
set(CPACK_PACKAGE_CONTACT ${QM_PACKAGE_MAINTAINER})
# The package's long description, in lines of at most 80 characters.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "back up new and modified files to another disk or folder"
  "Quillmere backs up files from a source disk or folder to a target disk or"
  "folder, keeping the target's folder tree parallel to the source's. It checks"
  "which files are new or modified before anything is copied, copies just those"
  "or every file, and reports in plain words. It never deletes anything in the"
  "target, and a copy that fails half-way leaves the previous copy as it was.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for Arial, whose metrics Liberation Sans shares; Qt's own
# Wayland platform serves a Wayland session better than X11 through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
