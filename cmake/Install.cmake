# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where. The program and the runner look for their
# data files beside themselves and then in ../share/quillmere/, so the
# executables go to bin/ and the data files to share/quillmere/ under the prefix
# (fixed here, not taken from GNUInstallDirs, so that the two stay side by
# side). The desktop files go where the desktop looks for them.

# Names the desktop entry, the icon and the metainfo. A special-use domain that
# no registry hands out, since the project has no web address of its own.
set(QM_APP_ID local.quillmere.Quillmere)
# The version as the program shows it (common/VersionText.cpp): major, a point,
# minor and the digit 6.
set(QM_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}6)

set(qm_dist ${PROJECT_SOURCE_DIR}/dist)
install(FILES ${PROJECT_SOURCE_DIR}/common/qmb.dat ${PROJECT_SOURCE_DIR}/common/qmb_help.txt
        DESTINATION share/quillmere)
install(FILES ${qm_dist}/${QM_APP_ID}.desktop DESTINATION share/applications)

# The metainfo's release list is made from CHANGELOG.md's headings of released
# versions, "## [VERSION] - YYYY-MM-DD", in the changelog's order (newest first).
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md qm_release_headings
     REGEX "^## \\[[^]]+\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(QM_METAINFO_RELEASES "")
foreach(heading IN LISTS qm_release_headings)
  string(REGEX REPLACE "^## \\[([^]]+)\\] - (.*)$"
         "    <release version=\"\\1\" date=\"\\2\"/>\n" release "${heading}")
  string(APPEND QM_METAINFO_RELEASES "${release}")
endforeach()
configure_file(${qm_dist}/${QM_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${QM_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${QM_APP_ID}.metainfo.xml DESTINATION share/metainfo)

install(FILES ${qm_dist}/icons/${QM_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48x48 256x256)
  install(FILES ${qm_dist}/icons/${size}/${QM_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}/apps)
endforeach()

# The systemd user timer for a daily back-up by the runner: share/systemd/user is
# on the user manager's search path under /usr, /usr/local and ~/.local alike.
install(FILES ${qm_dist}/systemd/quillmere-backup.service ${qm_dist}/systemd/quillmere-backup.timer
        DESTINATION share/systemd/user)

# The man pages get the version and are compressed, as packages keep man pages.
set(qm_man_pages quillmere quillmere-cli)
set(qm_man_outputs)
foreach(page ${qm_man_pages})
  configure_file(${qm_dist}/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.1.gz
    COMMAND gzip -9 -n -k -f ${page}.1
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man
    DEPENDS ${PROJECT_BINARY_DIR}/man/${page}.1
    VERBATIM)
  list(APPEND qm_man_outputs ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(qm_man_pages ALL DEPENDS ${qm_man_outputs})
install(FILES ${qm_man_outputs} DESTINATION share/man/man1)
