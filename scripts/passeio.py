#!/usr/bin/env python3
"""A walk through the running program, meant for the sanitizer build: it fails on any
report of the sanitizers.

    scripts/passeio.py [--program build-san/programs/kovamar/kovamar] [--keep DIR] [--menu REGEX] [--so-opcoes]
    scripts/passeio.py --queda [clientes,orcamento,pedido] [--program ...] [--keep DIR]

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

--queda walks instead the path of a server that goes away while a client is typed: the
demo installation's main database is on a Firebird server of the walk's own (Debian's
`firebird` program with a root, security database, lock folder and loopback port of its
own, as the tests' ServidorFIREBIRD starts it). The quote form and "Gerencia de pedidos"
are opened, then CLIENTES over them; a client is saved, a cell of the CLIENTES search
list is typed into, and a new client with an e-mail is typed. The server is killed
(SIGKILL), F2 pressed twice in CLIENTES (each box answered), the server started again on
the same port, and the client saved by F2 (the boxes answered SIM); the program then sits
idle for some seconds. In the variants "orcamento" and "pedido" the quote form or the
order form is raised and its F2 pressed first, after the server came back, and again
after the client was saved. Each variant fails on a sanitizer report, on the program's
end, or when the client typed is not stored exactly once.
"""
import argparse
import atexit
import os
import re
import shutil
import signal
import socket
import subprocess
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
        self.terminar()

    def terminar(self):
        """The end through the menu: the leak check runs as the program ends."""
        p = self.prog
        self.menu("Saida » Finaliza")
        time.sleep(1.0)
        self.responder(set())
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


# The outage of a Firebird server, on the running program.

# The installed engine's files, linked into the server's own root.
FIREBIRD_INSTALADO = "/usr/lib/x86_64-linux-gnu/firebird/3.0"
# The login of the tests' servers.
USUARIO_FB, SENHA_FB = "SYSDBA", "masterkey"
# Where things are on the CLIENTES window (598x604), from its top left corner: the pages,
# the company name, the first e-mail row of the addresses page, the search list's "D" and
# its first row's "Contato" cell.
PAGINA_CLIENTE, PAGINA_ENDERECOS, PAGINA_PESQUISA = (55, 13), (180, 13), (467, 13)
RAZAO_SOCIAL, PRIMEIRO_EMAIL = (300, 67), (145, 313)
BOTAO_DIGITAR, CONTATO_DA_LISTA = (70, 63), (455, 179)
CLIENTES = "cadastro  de  CLIENTES"
ORCAMENTO = "cadastro  de  orçamentos"
PEDIDO = r"pedidos \( gerencia \)"
VARIANTES = {"clientes": None, "orcamento": ORCAMENTO, "pedido": PEDIDO}


def embaralhar(texto):
    """A login as the installation's settings keep it (core/seguranca/scrambler.cpp): each
    byte moved up by 100; enough for the tests' login, whose bytes need no escape."""
    b = texto.encode("cp1252")
    if any(c + 100 > 255 or c in (0x1F, 0x20, 0x3C) for c in b):
        raise Falha("o texto %r precisa de escape" % texto)
    return "".join(chr(c + 100) for c in b)


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def responde(porta):
    try:
        with socket.create_connection(("127.0.0.1", porta), timeout=0.2):
            return True
    except OSError:
        return False


class Servidor:
    """Debian's Firebird 3 server with a root of its own (the installed files linked, the
    character sets copied: the engine refuses a module whose real path differs), its own
    firebird.conf, security database holding the tests' login, lock folder and a free
    loopback port; killed and started again on the same port."""

    def __init__(self, pasta):
        self.pasta = pasta
        self.raiz = os.path.join(pasta, "raiz")
        self.travas = os.path.join(pasta, "travas")
        self.dados = os.path.join(pasta, "dados")
        self.seguranca = os.path.join(pasta, "seguranca", "security3.fdb")
        self.porta = 0
        self.proc = None

    def env(self):
        e = dict(os.environ)
        e.update(FIREBIRD=self.raiz, FIREBIRD_LOCK=self.travas)
        e.pop("ISC_USER", None)
        e.pop("ISC_PASSWORD", None)
        return e

    def conf(self, texto):
        with open(os.path.join(self.raiz, "firebird.conf"), "w") as f:
            f.write(texto)

    def montar_raiz(self):
        for p in (self.raiz, self.travas, self.dados, os.path.dirname(self.seguranca)):
            os.makedirs(p, exist_ok=True)
        for nome in os.listdir(FIREBIRD_INSTALADO):
            if nome in ("firebird.conf", "databases.conf", "include"):
                continue
            origem, alvo = os.path.join(FIREBIRD_INSTALADO, nome), os.path.join(self.raiz, nome)
            if nome != "intl":
                os.symlink(origem, alvo)
                continue
            os.makedirs(alvo)
            for f in os.listdir(origem):
                if ".so" in f:
                    shutil.copy2(os.path.join(origem, f), os.path.join(alvo, f))
                else:
                    os.symlink(os.path.join(origem, f), os.path.join(alvo, f))
        with open(os.path.join(self.raiz, "databases.conf"), "w") as f:
            f.write("security.db = %s\n" % self.seguranca)

    def iniciar(self):
        self.montar_raiz()
        # The security database and its login, made by the engine in the server's root.
        self.conf("SecurityDatabase = %s\n" % self.seguranca)
        r = subprocess.run(["isql-fb", "-q", "-user", USUARIO_FB], env=self.env(), capture_output=True, text=True,
                           timeout=120, input="CREATE DATABASE '%s';\nCREATE USER %s PASSWORD '%s';\nCOMMIT;\nQUIT;\n"
                           % (self.seguranca, USUARIO_FB, SENHA_FB))
        if r.returncode != 0 or not os.path.exists(self.seguranca):
            raise Falha("o banco de segurança do servidor: " + r.stdout + r.stderr)
        self.porta = porta_livre()
        self.conf("ServerMode = Super\nRemoteServicePort = %d\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %s\n"
                  "GuardianOption = 0\nWireCrypt = Disabled\n" % (self.porta, self.seguranca))
        self.subir()

    def subir(self):
        """Starts the server program (again: the same root, so the same port and files)."""
        with open(os.path.join(self.pasta, "servidor.log"), "ab") as log:
            self.proc = subprocess.Popen(["/usr/sbin/firebird"], env=self.env(), stdout=log,
                                         stderr=subprocess.STDOUT, start_new_session=True)
        semana.PROCESSOS.append(self.proc)

        def pronto():
            if self.proc.poll() is not None:
                raise Falha("o servidor Firebird terminou ao iniciar (%s)" % self.proc.returncode)
            return responde(self.porta)
        espera(pronto, "o servidor Firebird responder", limite=60)

    def matar(self):
        """Ends it at once, as a server that dies."""
        os.killpg(self.proc.pid, signal.SIGKILL)
        self.proc.wait(30)

    def banco(self, arquivo):
        """How a client names a database file of the server: "127.0.0.1/<port>:<path>"."""
        return "127.0.0.1/%d:%s" % (self.porta, arquivo)

    def criar(self, arquivo):
        r = subprocess.run(["isql-fb", "-q"], env=self.env(), capture_output=True, text=True, timeout=120,
                           input="CREATE DATABASE '%s' USER '%s' PASSWORD '%s' PAGE_SIZE 8192 DEFAULT CHARACTER SET "
                           "WIN1252;\nQUIT;\n" % (self.banco(arquivo), USUARIO_FB, SENHA_FB))
        if r.returncode != 0:
            raise Falha("o banco de dados no servidor: " + r.stdout + r.stderr)


class Queda(Passeio):
    """The walk's outage step (--queda): the program on a server of the walk's own."""

    def __init__(self, programa, pasta, fotos):
        super().__init__(programa, pasta, fotos)
        self.servidor = Servidor(os.path.join(pasta, "servidor"))
        self.banco = None

    def apontar(self):
        """The demo installation's main server: an empty database on the walk's server (the
        program's first start makes its tables), reached with the tests' login."""
        s = self.servidor
        s.iniciar()
        arquivo = os.path.join(s.dados, "fV2FDB.FDB")
        s.criar(arquivo)
        self.banco = semana.Banco(s.banco(arquivo), s.raiz)
        ini = os.path.join(self.prog.pasta, "Rodavo2.INI")
        with open(ini, encoding="cp1252") as f:
            texto = f.read()
        inicio = texto.index("[SERVIDOR1]")
        fim = texto.find("\n[", inicio + 1)
        fim = len(texto) if fim < 0 else fim + 1
        valores = {"DirDADOS": s.dados + "/", "SERVIDOR": "127.0.0.1/%d" % s.porta,
                   "USUARIO": embaralhar(USUARIO_FB), "SENHA": embaralhar(SENHA_FB)}
        secao = "".join("%s=%s\n" % (l.split("=", 1)[0], valores[l.split("=", 1)[0]])
                        if l.split("=", 1)[0] in valores else l + "\n" for l in texto[inicio:fim].splitlines())
        with open(ini, "w", encoding="cp1252") as f:
            f.write(texto[:inicio] + secao + texto[fim:])

    def contar(self, sql):
        return int(self.banco.um(sql) or 0)

    def clientes_com(self, nome):
        return self.contar("SELECT COUNT(*) FROM FCLIENTE WHERE RAZ_SOCIAL = '%s'" % nome.upper())

    def caixas(self, desde, ate, onde, tecla="Return"):
        """Answers with the key each box shown after the first `desde` boxes of the program's
        log, in order, until one whose text holds `ate` was answered; returns the number of
        boxes shown so far. Fails on a report, on the program's end or when the box does
        not come."""
        while True:
            def nova():
                self.conferir(onde)
                textos = self.prog.caixas()
                janelas = self.tela.janelas("ATENÇÃO")
                return (textos[desde], janelas[-1]) if len(textos) > desde and janelas else None
            try:
                texto, janela = espera(nova, "a caixa " + ate)
            except Falha:
                self.tela.foto("sem-caixa")
                raise Falha("%s: esperava a caixa %r; as caixas: %s" % (onde, ate, self.prog.caixas()[desde:]))
            if os.environ.get("PASSEIO_DETALHES"):
                print("passeio:   %s: %s" % (tecla, texto), flush=True)
            self.tela.foco(janela)
            self.tela.teclas(tecla)
            espera(lambda: janela not in self.tela.janelas("ATENÇÃO"), "a caixa fechar")
            # The key that showed the box goes on through the program once the box closes.
            time.sleep(1.0)
            self.conferir("%s, depois da caixa %r" % (onde, texto[:60]))
            desde += 1
            if ate in texto:
                return desde

    def janela(self, titulo, onde):
        """The window of that title, waited for while the program lives."""
        return espera(lambda: self.conferir(onde) or (self.tela.janelas(titulo) or [None])[-1], "a janela " + titulo)

    def f2(self, janela, onde):
        self.tela.foco(janela)
        self.tela.teclas("F2")
        self.conferir(onde)

    def erguer(self, titulo, onde):
        """Raises a form and clicks the blank end of its edit bar, as a user brings a window
        behind to the front; its F2 is pressed and each box it raises answered with Esc."""
        j = self.janela(titulo, onde)
        self.tela.xdo("windowraise", j, check=False)
        g = self.tela.geometria(j)
        self.tela.clique(j, g["WIDTH"] - 100, g["HEIGHT"] - 20)
        time.sleep(1.0)
        self.f2(j, onde)
        time.sleep(1.0)
        self.responder(self.visiveis() - set(self.tela.janelas("ATENÇÃO")))
        self.conferir(onde)

    def digitar_cliente(self, j, nome, email):
        t = self.tela
        t.clique(j, *PAGINA_CLIENTE)
        time.sleep(0.8)
        t.clique(j, *RAZAO_SOCIAL)
        t.digita(nome)
        t.teclas("Return")
        t.clique(j, *PAGINA_ENDERECOS)
        time.sleep(0.8)
        t.clique(j, *PRIMEIRO_EMAIL)
        t.digita(email)
        t.teclas("Return")

    def preparar(self):
        """The program on the server, the quote and order forms open, CLIENTES over them and
        a client saved, so that the search list has a row."""
        p = self.prog
        p.iniciar()
        self.conferir("o início")
        for titulo, caminho in ((ORCAMENTO, "Cadastros/Orçamentos"), (PEDIDO, "Cadastros/Gerencia de pedidos")):
            p.abrir(caminho, titulo)
            time.sleep(1.0)
            self.conferir(caminho)
        j = p.abrir("Cadastros/CLIENTES", CLIENTES)
        time.sleep(1.0)
        self.digitar_cliente(j, "Cliente Antigo", "antigo@x.com")
        n = len(p.caixas())
        self.f2(j, "o primeiro cliente")
        self.caixas(n, "CONFIRMA", "o primeiro cliente")
        espera(lambda: self.clientes_com("Cliente Antigo") == 1, "o primeiro cliente gravado")

    def queda(self, variante, numero):
        """One outage while a client is typed in CLIENTES; see the module's text."""
        onde = "queda %d (%s)" % (numero, variante)
        print("passeio:", onde, flush=True)
        p, t, s = self.prog, self.tela, self.servidor
        nome, email, contato = "Buffet Novo %d" % numero, "buffet%d@x.com" % numero, "Joao %d" % numero
        j = p.abrir("Cadastros/CLIENTES", CLIENTES)
        time.sleep(1.0)
        # A cell of the search list typed into (the "D" button tells how first).
        t.clique(j, *PAGINA_PESQUISA)
        time.sleep(1.5)
        n = len(p.caixas())
        t.clique(j, *BOTAO_DIGITAR)
        self.caixas(n, "digitar", onde + ", D")
        t.clique(j, *CONTATO_DA_LISTA)
        t.digita(contato)
        t.teclas("Return")
        espera(lambda: self.contar("SELECT COUNT(*) FROM FCLIENTE WHERE CONTATO = '%s'" % contato.upper()) == 1,
               "o contato digitado na lista gravado")
        self.conferir(onde + ", lista")
        # The new client, not saved yet, when the server goes away.
        self.digitar_cliente(j, nome, email)
        t.foto("queda-%d-digitado" % numero)
        s.matar()
        for esperada in ("NÃO  RESPONDEU", "AINDA  NÃO  RESPONDE"):
            n = len(p.caixas())
            self.f2(j, onde + ", F2 sem o servidor")
            self.caixas(n, esperada, onde + ", F2 sem o servidor")
        s.subir()
        if VARIANTES[variante]:
            self.erguer(VARIANTES[variante], onde + ", F2 no formulário de trás")
            # CLIENTES holds typing not saved: it stays a window of its own.
            if not t.janelas(CLIENTES):
                t.foto("queda-%d-clientes-sumiu" % numero)
                raise Falha("%s: a janela CLIENTES, com o cliente digitado e não gravado, deixou de ser uma janela"
                            % onde)
            # Back to it, as a user clicks it.
            j = self.janela(CLIENTES, onde)
            t.xdo("windowraise", j, check=False)
            t.clique(j, *PAGINA_ENDERECOS)
        n = len(p.caixas())
        self.f2(j, onde + ", F2 com o servidor de volta")
        self.caixas(n, "CONFIRMA", onde + ", F2 com o servidor de volta")
        t.foto("queda-%d-gravado" % numero)
        # Idle seconds, no input.
        for _ in range(15):
            time.sleep(1.0)
            self.conferir(onde + ", parado depois de gravar")
        if VARIANTES[variante]:
            self.erguer(VARIANTES[variante], onde + ", F2 no formulário de trás depois de gravar")
            for _ in range(5):
                time.sleep(1.0)
                self.conferir(onde + ", parado depois do F2 no formulário de trás")
        gravados = self.clientes_com(nome)
        if gravados != 1:
            raise Falha("%s: o cliente %s foi gravado %d vezes" % (onde, nome.upper(), gravados))
        t.foto("queda-%d-fim" % numero)

    def cair(self, variantes):
        self.apontar()
        self.preparar()
        for numero, variante in enumerate(variantes, 1):
            self.queda(variante, numero)
        self.terminar()


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--program", default=os.path.join(FONTE, "build-san", "programs", "kovamar", "kovamar"))
    a.add_argument("--keep", help="folder for the screenshots and the program's output")
    a.add_argument("--menu", help="walks only the menu options whose path matches this expression")
    a.add_argument("--so-opcoes", action="store_true", help="each option alone, no forms over one another")
    a.add_argument("--queda", nargs="?", const=",".join(VARIANTES), metavar="VARIANTES",
                   help="the outage of a Firebird server while a client is typed, in each variant named (%s)"
                   % ", ".join(VARIANTES))
    args = a.parse_args()
    variantes = [v for v in (args.queda or "").split(",") if v]
    for v in variantes:
        if v not in VARIANTES:
            a.error("no variant %s (%s)" % (v, ", ".join(VARIANTES)))
    programa = os.path.abspath(args.program)
    if not os.access(programa, os.X_OK):
        print("passeio: build the program first (%s)" % programa, file=sys.stderr)
        return 2
    for ferramenta in ("Xvfb", "xdotool", "import") + (("isql-fb", "/usr/sbin/firebird") if variantes else ()):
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
    p = Queda(programa, pasta, fotos) if variantes else Passeio(programa, pasta, fotos)
    try:
        if variantes:
            p.cair(variantes)
        else:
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
            if variantes and os.path.exists(os.path.join(p.servidor.pasta, "servidor.log")):
                shutil.copyfile(os.path.join(p.servidor.pasta, "servidor.log"), os.path.join(fotos, "servidor.log"))
        shutil.rmtree(pasta, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
