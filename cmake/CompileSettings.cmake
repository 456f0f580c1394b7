# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the compile settings every target of the project shares.
option(QM_WERROR "Treat warnings as errors" "$ENV{CI}")
option(QM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(qm_settings INTERFACE)
target_compile_features(qm_settings INTERFACE cxx_std_20)
target_compile_options(qm_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(QM_WERROR)
  target_compile_options(qm_settings INTERFACE -Werror)
endif()
target_compile_definitions(qm_settings INTERFACE
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS> _FILE_OFFSET_BITS=64)
# The hardening Debian's own packages get: checked buffer functions where the
# optimiser sees the sizes (it needs optimisation), and a relocation table bound
# at start and then read-only.
target_compile_definitions(qm_settings INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(qm_settings INTERFACE LINKER:-z,relro,-z,now)
if(QM_SANITIZE)
  target_compile_options(qm_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(qm_settings INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(qm_settings INTERFACE ${PROJECT_SOURCE_DIR})
