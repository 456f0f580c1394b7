# SPDX-License-Identifier: GPL-3.0-or-later
# The program looks for its data files (the catalogue, the help text) and its
# icon beside its executable before it looks in an installation's share/, so a
# program of the build tree, and a window test that needs them, get copies
# beside it.
function(qm_program_data_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${PROJECT_SOURCE_DIR}/common/qmb.dat ${PROJECT_SOURCE_DIR}/common/qmb_help.txt
            $<TARGET_FILE_DIR:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy_directory
            ${PROJECT_SOURCE_DIR}/dist/icons $<TARGET_FILE_DIR:${target}>/icons)
endfunction()
