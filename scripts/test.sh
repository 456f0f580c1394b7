#!/usr/bin/env bash
# Builds Quillmere (installing what is missing) and runs every test through ctest.
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"
qm_build
ctest --test-dir "$QM_BUILD" --output-on-failure --parallel "$(nproc)"
