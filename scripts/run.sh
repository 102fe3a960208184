#!/usr/bin/env bash
# Installs what is missing, builds, and starts the main program with a program folder
# of its own that survives rebuilds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing
build_all

export KOVAMAR_HOME="${KOVAMAR_HOME:-$HOME/.local/share/kovamar}"
mkdir -p "$KOVAMAR_HOME"

program="$BUILD_DIR/programs/kovamar/kovamar"
if [ ! -x "$program" ]; then
  echo "The main program kovamar did not build; see the build output above." >&2
  exit 1
fi
exec "$program" "$@"
