#!/usr/bin/env python3
"""A walk through the running program, meant for the sanitizer build: it fails on any
report of the sanitizers.

    scripts/passeio.py [--program build-san/programs/kovamar/kovamar] [--keep DIR] [--menu REGEX] [--so-opcoes]

The program starts in a new demo installation (scripts/casademo.py: an embedded Firebird
database, every menu enabled, no log-in) on an Xvfb display of its own and is driven
with xdotool as scripts/look.sh drives it. Every option of the main menu is opened from
the menu bar; in the window it opens the function keys are pressed one by one (a box
they raise is answered with Esc, a window they open, a preview or another form, is
closed by its window's close) and the window is closed by its close. Then forms are
opened over one another: each register over the one before it, the one below raised
again, its preview opened and closed, and both closed. The program ends through its
menu (Saida/Finaliza), which lets the leak check run.

The walk fails when the program wrote a report of AddressSanitizer, LeakSanitizer or
UndefinedBehaviorSanitizer, or ended by itself; the report is printed. With --keep the
screenshots and the program's output stay in DIR. --menu walks only the options whose
path matches (the forms over one another then come from those options), --so-opcoes
leaves out the forms over one another; PASSEIO_DETALHES=1 prints each window opened and
each box answered.
"""
import argparse
import atexit
import os
import re
import shutil
import signal
import sys
import tempfile
import time

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.dirname(AQUI)
# The display, the program and the menu as the week test drives them.
sys.path.insert(0, os.path.join(FONTE, "tests", "week"))
import semana  # noqa: E402
from semana import Falha, Programa, Tela, espera, fechar_janela  # noqa: E402

# Left out of the walk: the end of the program comes last, on its own.
FORA = {"Saida » Finaliza"}
# The function keys of the forms' edit bar that change nothing on an empty form, or ask
# first: save, delete, preview, clear, repeat, e-mail, save as. Printing (F5, F11, F12)
# and the way back to the menu (F10) are left out.
TECLAS = ["F2", "F3", "F4", "F6", "F7", "F8", "F9"]
# The marks of a sanitizer's report in the program's output.
RELATORIO = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: \w+Sanitizer")


class Passeio:
    def __init__(self, programa, pasta, fotos):
        self.tela = Tela(fotos)
        self.prog = Programa(self.tela, FONTE, programa, os.path.join(pasta, "casa"))
        self.passos = 0

    # Reports and the program's end.
    def conferir(self, onde):
        """Fails when the program wrote a sanitizer report or ended."""
        saida = self.prog.saida()
        m = RELATORIO.search(saida)
        if m:
            inicio = saida.rfind("\n=====", 0, m.start())
            raise Falha("relatório do sanitizer em %s:\n%s" % (onde, saida[max(inicio, 0):][:20000]))
        if self.prog.proc.poll() is not None:
            raise Falha("o programa terminou em %s (%s):\n%s" % (onde, self.prog.proc.returncode, saida[-4000:]))

    def visiveis(self):
        """The windows on the screen but the main window (a first start makes the tables
        and starts the program again, with a new main window)."""
        return set(self.tela.janelas(".")) - set(self.tela.janelas(re.escape(Programa.TITULO)))

    def novas(self, conhecidas, espera_s=1.5):
        """The windows that showed besides the known ones, waiting up to espera_s for one."""
        fim = time.monotonic() + espera_s
        while True:
            n = self.visiveis() - conhecidas
            if n or time.monotonic() > fim:
                return n
            time.sleep(0.25)

    def fechar(self, janela, conhecidas):
        """Closes a window as its close button does. A box it raises is answered with Esc
        first; when the window stays (typing not saved), the next box with its other
        button ("+" moves between SIM and NÃO) and Enter."""
        for tentativa in range(3):
            if janela not in self.visiveis():
                return
            fechar_janela(self.tela.display, janela)
            time.sleep(0.8)
            self.responder(conhecidas | {janela}, teclas=("Escape",) if tentativa == 0 else ("plus", "Return"))
        time.sleep(1.0)
        if janela in self.visiveis():
            self.tela.foto("nao-fechou")
            raise Falha("a janela %s não fechou" % self.tela.titulo(janela))

    def responder(self, conhecidas, teclas=("Escape",)):
        """Answers the boxes and closes the windows that showed besides the known ones, the
        newest first: a box (small, or titled ATENÇÃO) with the keys, any window still
        there afterwards by its close, and at last by the box's other button and Enter."""
        vezes = {}
        for _ in range(12):
            novas = self.novas(conhecidas, espera_s=1.0)
            if not novas:
                return
            for j in sorted(novas, reverse=True):
                if j not in self.visiveis():
                    continue
                titulo = self.tela.titulo(j)
                g = self.tela.geometria(j)
                n = vezes.get(j, 0)
                vezes[j] = n + 1
                if os.environ.get("PASSEIO_DETALHES"):
                    print("passeio:   responde %r %sx%s" % (titulo, g.get("WIDTH"), g.get("HEIGHT")), flush=True)
                caixa = "ATENÇÃO" in titulo or g.get("WIDTH", 0) < 500
                if n == 0 and caixa or n >= 4:
                    self.tela.foco(j)
                    self.tela.teclas(*(teclas if n < 4 else ("plus", "Return")))
                else:
                    fechar_janela(self.tela.display, j)
                time.sleep(0.5)
        restam = self.visiveis() - conhecidas
        if restam:
            self.tela.foto("caixa-presa")
            raise Falha("ficaram abertas: " + ", ".join(self.tela.titulo(j) for j in restam))

    def menu(self, caminho):
        """Opens a menu option from the menu bar with the keys, as Programa.menu does; the
        path's captions are split at the " » " the walk joins them with (a caption may hold
        "/": "Por GRUPO e/ou CLIENTE")."""
        niveis, passos = caminho.split(" » "), []
        for i, legenda in enumerate(niveis):
            passos.append(self.prog.filhos[tuple(niveis[:i])].index(legenda))
        t = self.tela
        t.foco(self.prog.principal())
        t.teclas("Escape", "Escape")
        semana.teclas_menu(t, passos)

    def abrir(self, caminho, conhecidas):
        """The menu option; returns the windows it opened (none for an option that only
        acts or tells)."""
        self.menu(caminho)
        novas = self.novas(conhecidas, espera_s=20)
        time.sleep(1.0)
        return self.visiveis() - conhecidas if novas else set()

    def teclas(self, janela, conhecidas, onde):
        for tecla in TECLAS:
            if janela not in self.visiveis():
                return
            self.tela.foco(janela)
            self.tela.teclas(tecla)
            time.sleep(0.6)
            self.responder(conhecidas | {janela})
            self.conferir("%s, %s" % (onde, tecla))

    # The walk.
    def opcoes(self, filtro):
        filhos = self.prog.filhos
        folhas = []

        def descer(nivel):
            for legenda in filhos.get(tuple(nivel), []):
                if tuple(nivel + [legenda]) in filhos:
                    descer(nivel + [legenda])
                else:
                    folhas.append(" » ".join(nivel + [legenda]))
        descer([])
        return [c for c in folhas if c not in FORA and (not filtro or re.search(filtro, c.replace(" » ", "/")))]

    def cada_opcao(self, caminho, base):
        print("passeio:", caminho, flush=True)
        abertas = self.abrir(caminho, base)
        self.conferir(caminho)
        # An option whose window is a box (a question, a notice) is answered.
        for j in sorted(abertas):
            if j in self.visiveis() and "ATENÇÃO" in self.tela.titulo(j):
                self.responder(base)
        abertas = self.visiveis() - base
        if os.environ.get("PASSEIO_DETALHES"):
            print("passeio:   abertas %s" % [self.tela.titulo(j) for j in abertas], flush=True)
        self.tela.foto(re.sub(r"\W+", "-", caminho))
        for j in sorted(abertas):
            self.teclas(j, base | abertas, caminho)
        for j in sorted(abertas, reverse=True):
            self.fechar(j, base)
        self.responder(base)
        self.conferir(caminho + ", fechada")

    def uma_sobre_outra(self, de_baixo, de_cima, base):
        onde = "%s sob %s" % (de_baixo, de_cima)
        print("passeio:", onde, flush=True)
        baixo = self.abrir(de_baixo, base)
        if not baixo:
            return
        cima = self.abrir(de_cima, base | baixo)
        self.conferir(onde)
        self.tela.foto("sobre-" + re.sub(r"\W+", "-", de_cima))
        # The one below is raised again and shows its preview.
        j = sorted(baixo)[0]
        self.tela.xdo("windowactivate", j, check=False)
        self.tela.foco(j)
        time.sleep(1.0)
        self.tela.teclas("F4")
        time.sleep(0.6)
        self.responder(base | baixo | cima)
        self.conferir(onde + ", F4")
        for w in sorted(cima | baixo, reverse=True):
            self.fechar(w, base)
        self.responder(base)
        self.conferir(onde + ", fechadas")

    def andar(self, filtro, sobrepor=True):
        p = self.prog
        p.iniciar()
        self.conferir("o início")
        base = set()
        opcoes = self.opcoes(filtro)
        for caminho in opcoes:
            self.cada_opcao(caminho, base)
        registros = [c for c in opcoes if c.startswith("Cadastros » ")] if sobrepor else []
        for de_baixo, de_cima in zip(registros, registros[1:]):
            self.uma_sobre_outra(de_baixo, de_cima, base)
        # The end through the menu: the leak check runs as the program ends.
        self.menu("Saida » Finaliza")
        time.sleep(1.0)
        self.responder(base)
        espera(lambda: p.proc.poll() is not None, "o programa terminar", limite=180)
        p.log.flush()
        saida = p.saida()
        m = RELATORIO.search(saida)
        if m:
            inicio = saida.rfind("\n=====", 0, m.start())
            raise Falha("relatório do sanitizer ao terminar:\n" + saida[max(inicio, 0):][:20000])

    def parar(self):
        self.prog.parar()
        self.tela.fechar()


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--program", default=os.path.join(FONTE, "build-san", "programs", "kovamar", "kovamar"))
    a.add_argument("--keep", help="folder for the screenshots and the program's output")
    a.add_argument("--menu", help="walks only the menu options whose path matches this expression")
    a.add_argument("--so-opcoes", action="store_true", help="each option alone, no forms over one another")
    args = a.parse_args()
    programa = os.path.abspath(args.program)
    if not os.access(programa, os.X_OK):
        print("passeio: build the program first (%s)" % programa, file=sys.stderr)
        return 2
    for ferramenta in ("Xvfb", "xdotool", "import"):
        if not shutil.which(ferramenta):
            print("passeio: %s is missing (scripts/common.sh installs it)" % ferramenta, file=sys.stderr)
            return 2
    # The sanitized program is several times slower than the normal one.
    semana.STEP_TIMEOUT = max(semana.STEP_TIMEOUT, 180)
    atexit.register(semana.encerrar_processos)
    signal.signal(signal.SIGTERM, lambda *_: (semana.encerrar_processos(), os._exit(143)))
    pasta = tempfile.mkdtemp(prefix="kovamar-passeio-")
    fotos = os.path.abspath(args.keep) if args.keep else os.path.join(pasta, "fotos")
    os.makedirs(fotos, exist_ok=True)
    p = Passeio(programa, pasta, fotos)
    try:
        p.andar(args.menu, not args.so_opcoes)
        print("passeio: sem relatório do sanitizer")
        return 0
    except Falha as e:
        p.tela.foto("falhou")
        print("passeio: " + str(e), file=sys.stderr)
        return 1
    finally:
        p.parar()
        if args.keep:
            shutil.copyfile(os.path.join(p.prog.pasta, "saida.log"), os.path.join(fotos, "saida.log"))
        shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
