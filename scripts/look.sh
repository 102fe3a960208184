#!/usr/bin/env bash
# Looks at the program as a user sees it: starts kovamar on a virtual screen in a demo
# program folder, opens a menu path with the keyboard and writes a screenshot.
#
#   scripts/look.sh OUT.png [MENU/PATH]      e.g.  scripts/look.sh /tmp/g.png "Util/Cadastros/Grupos"
#
# The demo folder (build/look-home) is made once as the first-run set-up makes it: an
# embedded Firebird database in its own folder, every menu enabled, no log-in. Remove
# it to start over with an empty database.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KOVAMAR_BUILD_DIR:-$ROOT/build}"
PROGRAM="$BUILD_DIR/programs/kovamar/kovamar"
OUT="${1:?usage: scripts/look.sh OUT.png [MENU/PATH]}"
MENU="${2:-}"
LOOK_HOME="$BUILD_DIR/look-home"
OUT="$(cd "$(dirname "$OUT")" && pwd)/$(basename "$OUT")"

for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "look.sh: $tool is missing (scripts/common.sh installs it)" >&2; exit 1; }
done
[ -x "$PROGRAM" ] || { echo "look.sh: build the program first ($PROGRAM)" >&2; exit 1; }

# The demo folder (made once; the menu file each time, every entry enabled) and the
# position of each caption of the path in its menu.
LOOK_PASSOS=$(python3 "$ROOT/scripts/casademo.py" "$LOOK_HOME" "$ROOT" "$MENU")

LOOK_PRIMEIRA=1
ls "$LOOK_HOME"/Quintara/BDados/*.[Ff][Dd][Bb] >/dev/null 2>&1 && LOOK_PRIMEIRA=0
export LOOK_PRIMEIRA KOVAMAR_HOME="$LOOK_HOME" QT_QPA_PLATFORM=xcb LOOK_PROGRAM="$PROGRAM" LOOK_OUT="$OUT" LOOK_PASSOS LOOK_PASSO_PNG="${LOOK_PASSO_PNG:-}"
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  set -u
  "$LOOK_PROGRAM" >"$KOVAMAR_HOME/look.log" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
  janela=""
  for _ in $(seq 1 60); do
    janela=$(xdotool search --onlyvisible --name "Versão 3.1" 2>/dev/null | head -1 || true)
    [ -n "$janela" ] && break
    sleep 1
  done
  [ -n "$janela" ] || { echo "look.sh: the main window did not show" >&2; import -window root "$LOOK_OUT"; exit 1; }
  # The first start makes every table behind its splash; later starts are quick.
  if [ "$LOOK_PRIMEIRA" = 1 ]; then sleep 90; else sleep 8; fi
  sleep 2
  # After making or changing tables the program starts again: its window is a new one.
  janela=""
  for _ in $(seq 1 60); do
    janela=$(xdotool search --onlyvisible --name "Versão 3.1" 2>/dev/null | head -1 || true)
    [ -n "$janela" ] && break
    sleep 1
  done
  sleep 2
  [ -n "$janela" ] || { echo "look.sh: the main window did not show" >&2; import -window root "$LOOK_OUT"; exit 1; }
  xdotool windowactivate --sync "$janela" 2>/dev/null || xdotool windowfocus "$janela"
  if [ -n "$LOOK_PASSOS" ]; then
    read -r -a passos <<<"$LOOK_PASSOS"
    # Alt puts the menu bar under the keys: the arrows go along it, Down opens a menu
    # with its first entry chosen, Right opens a sub-menu the same way (separators are
    # passed over).
    xdotool key Escape Escape alt
    sleep 0.5
    for _ in $(seq 1 "${passos[0]}"); do xdotool key Right; sleep 0.3; done
    xdotool key Down
    sleep 0.6
    ultimo=$((${#passos[@]} - 1))
    for i in $(seq 1 $ultimo); do
      for _ in $(seq 1 "${passos[$i]}"); do xdotool key Down; sleep 0.3; done
      [ -n "${LOOK_PASSO_PNG:-}" ] && import -window root "${LOOK_PASSO_PNG}$i.png"
      if [ "$i" -lt "$ultimo" ]; then xdotool key Right; else xdotool key Return; fi
      sleep 1
    done
    sleep 3
  fi
  import -window root "$LOOK_OUT"
'
echo "$OUT"
