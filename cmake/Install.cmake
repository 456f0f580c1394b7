# What `cmake --install` puts where. The program looks for its data files beside
# itself and then in ../share/quillmere/, so the executables go to bin/ and the
# data files to share/quillmere/ under the prefix (fixed here, not taken from
# GNUInstallDirs, so that the two stay side by side).
install(FILES ${PROJECT_SOURCE_DIR}/common/qmb.dat ${PROJECT_SOURCE_DIR}/common/qmb_help.txt
        DESTINATION share/quillmere)
