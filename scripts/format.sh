#!/usr/bin/env bash
# Formats every tracked C++ source (.cpp, .h) in place with the checkout's .clang-format.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format -i --style=file
