#!/usr/bin/env bash
# Installs what the build and the tests need, checks the sources' format, builds, and
# runs every test through CTest (arguments are passed on to CTest).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing
check_format
check_layers
build_all

export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
