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
  echo "The main program kovamar is not built yet: its start-up procedure, main window and menu"
  echo "are still to come. The libraries and their tests are built; run scripts/test.sh to check them."
  exit 1
fi
exec "$program" "$@"
