#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quillmere (installing what is missing), makes and checks its Debian
# package, and runs every test through ctest, whose summary stays the last line.
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"
qm_build
"$QM_ROOT/scripts/check-package.sh" "$QM_BUILD"
ctest --test-dir "$QM_BUILD" --output-on-failure --parallel "$(nproc)"
