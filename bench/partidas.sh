#!/bin/bash
# The whole program's first, second and third start to its main window, in a new
# installation folder, on a virtual X display (Xvfb): the first start creates the database
# and every table of every menu (and restarts when it created any), the second fills the
# INI caches, the third finds everything in place. The time of a start runs from the
# launch to the last "menu principal" line of the log (the restarted copy's, after a
# restart).
#
# Run from the source folder after building: bench/partidas.sh [program] [rounds]
set -u
fonte=$(cd "$(dirname "$0")/.." && pwd)
programa=$(realpath "${1:-$fonte/build/programs/kovamar/kovamar}")
rodadas=${2:-3}
espera=${ESPERA:-60}
silencio=${SILENCIO:-8}

# Every menu enabled, as the first-run set-up writes the file with every option checked:
# each menu's path of captions, read from the main menu's declaration as
# scripts/casademo.py reads it, in the program's code page.
menus=$(mktemp)
trap 'rm -f "$menus"' EXIT
python3 - "$fonte" "$menus" <<'FIM' || exit 1
import sys
sys.path.insert(0, sys.argv[1] + "/scripts")
import casademo
_, caminhos = casademo.arvore_menu(sys.argv[1])
with open(sys.argv[2], "w", encoding="cp1252") as f:
    f.write("MenuSYS\\==\\" + "".join(c + "\\==\\" for c in caminhos))
FIM

# One start: the seconds to the main window, or "falhou". A restarted copy writes to the
# same output.
partida() {
  local pasta=$1 saida inicio
  saida=$(mktemp)
  inicio=$(date +%s.%N)
  (cd "$pasta" && exec env KOVAMAR_HOME="$pasta" QT_QPA_PLATFORM=xcb DISPLAY=":$tela" timeout "$espera" \
    "$programa" >"$saida" 2>&1) &
  local pid=$! vistas=0 quando="" antes="" n
  # Done once a main window was shown and no other came for $silencio seconds (a restart
  # shows its window about three seconds after the first), while the first copy or the
  # one it restarted still writes the output.
  while kill -0 "$pid" 2>/dev/null || fuser -s "$saida" 2>/dev/null; do
    sleep 0.1
    n=$(grep -c "menu principal" "$saida")
    if [ "$n" != "$vistas" ]; then
      vistas=$n
      quando=$(date +%s.%N)
      [ -n "$antes" ] || antes=$quando
    fi
    if [ -n "$quando" ] && [ "$(echo "$(date +%s.%N) - $quando > $silencio" | bc)" = 1 ]; then break; fi
  done
  kill "$pid" 2>/dev/null
  fuser -s -k -TERM "$saida" 2>/dev/null
  wait "$pid" 2>/dev/null
  while fuser -s "$saida" 2>/dev/null; do sleep 0.1; done
  if [ -z "$quando" ]; then
    echo falhou
  elif [ "$vistas" -gt 1 ]; then
    echo "$(echo "$quando - $inicio" | bc) (janela antes de reiniciar: $(echo "$antes - $inicio" | bc))"
  else
    echo "$quando - $inicio" | bc
  fi
  rm -f "$saida"
}

# One virtual display for every start: a restarted copy finds it still there.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"${TMPDIR:-/tmp}/partidas.tela.$$" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$menus"' EXIT
for _ in $(seq 50); do
  tela=$(head -1 "${TMPDIR:-/tmp}/partidas.tela.$$" 2>/dev/null)
  [ -n "$tela" ] && break
  sleep 0.1
done
rm -f "${TMPDIR:-/tmp}/partidas.tela.$$"
[ -n "$tela" ] || { echo "sem tela virtual"; exit 1; }

for ((r = 1; r <= rodadas; r++)); do
  pasta=$(mktemp -d)
  mkdir -p "$pasta/dados"
  printf '[SISTEMA]\nDirTRAB=%s/trab/\nDirTEMP=%s/tmp/\nDirLOCAL=%s/local/\n[SERVIDOR1]\nTipoARQUIVO=FireBIRD\nMetodoACESSO=FireDAC\nDirDADOS=%s/dados/\nAcessoTABELAS=DIRETO\n' \
    "$pasta" "$pasta" "$pasta" "$pasta" >"$pasta/Rodavo2.INI"
  cp "$menus" "$pasta/V2MENU.MI"
  primeira=$(partida "$pasta")
  tabelas=$(echo "SELECT COUNT(*) FROM RDB\$RELATIONS WHERE RDB\$SYSTEM_FLAG = 0;" |
    isql-fb -q "$pasta/dados/fV2FDB.FDB" 2>/dev/null | tr -s ' \n' ' ' | awk '{print $NF}')
  segunda=$(partida "$pasta")
  terceira=$(partida "$pasta")
  echo "rodada $r: primeira ${primeira} s, ${tabelas} tabelas; segunda ${segunda} s; terceira ${terceira} s"
  rm -rf "$pasta"
done
