#!/usr/bin/env python3
"""A rental company's first week, run through the real program on a virtual display.

The program is started in a new installation folder on an Xvfb display of its own and
driven as a user drives it: menu entries, keys and clicks (xdotool). After each step the
database is read (isql-fb, through the program's own Firebird root and lock folder, so it
reads the file while the program keeps it open) and printed pages are read with pdftotext.

    semana.py --program build/programs/kovamar/kovamar --source . [--keep DIR]

The steps run in order and each one needs the ones before it; a step that cannot run
says why and the rest are skipped.
"""
import argparse
import atexit
import base64
import contextlib
import datetime
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata
import unittest

# The demo installation and the menu tree, shared with scripts/look.sh.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import casademo  # noqa: E402

ARGS = None
STEP_TIMEOUT = float(os.environ.get("SEMANA_ESPERA", "90"))  # seconds a step may wait for the program


# Code, group, description, stock, unit, cost, price and minimum price, as typed.
PRODUTOS = [
    ("MESA01", "MOVEIS", "Mesa redonda 8 lugares", "50", "UN", "80", "12,50", "10"),
    ("CAD01", "MOVEIS", "Cadeira de ferro", "200", "UN", "15", "2,35", "2"),
    ("TOA01", "ENXOVAL", "Toalha redonda branca", "100", "UN", "20", "4,90", "4"),
]


# The items of the quote: code and quantity.
ITENS = [("MESA01", "10"), ("CAD01", "80"), ("TOA01", "10")]
# An address of 90 characters copied from elsewhere: longer than the client's e-mail cell
# (78 characters).
EMAIL_LONGO = "financeiro.contas-a-pagar+nf@" + "setor-de-contas.festas-alegria-locacoes-e-eventos-ltda.com.br"
ORCAMENTO = "cadastro  de  orçamentos"
# The master user and password the company's data name, and the clerk the week runs as
# from the first restart on (user name, password): the passwords in mixed case.
MASTER = ("Gerente", "Festa#Mestra24")
USUARIO = ("Joana", "Balcao7seg")
LOGIN = "Identificação e data"
# Where they are typed: the company form's second page and its three entries; the user
# register's staff number (on its bar), user name, password and confirmation, its rights
# button and the docked rights panel's "Aplicar".
PAGINA_COMPLEMENTO = (240, 13)
CAMPOS_MASTER = [(28, 410), (486, 383), (146, 474)]
CAMPOS_USUARIO = [(165, 347), (160, 131), (418, 131), (100, 195)]
BOTAO_OPCOES = (333, 173)
BOTAO_APLICAR = (150, 300)
RECUSADO = "USUARIO  ou  SENHA  NÃO  CADASTRADA"


def hash_confere(guardada, senha):
    """Whether a stored password hash ("$pbkdf2-sha256$" iterations "$" salt "$" hash, salt
    and hash in base64) is the hash of the text: a value whose case changed is not."""
    partes = (guardada or "").split("$")
    if len(partes) != 5 or partes[:2] != ["", "pbkdf2-sha256"] or not partes[2].isdigit():
        return False
    try:
        sal, esperado = base64.b64decode(partes[3], validate=True), base64.b64decode(partes[4], validate=True)
    except ValueError:
        return False
    return hashlib.pbkdf2_hmac("sha256", senha.encode(), sal, int(partes[2])) == esperado


def so_verifica(f):
    """A step that only reads what the week made: its failure does not stop the week."""
    f.so_verifica = True
    return f


# What this run started, ended at its end even when it is stopped (a time-out of CTest).
PROCESSOS = []


def encerrar_processos():
    for proc in reversed(PROCESSOS):
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
                proc.wait(15)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass


class Falha(Exception):
    pass


def espera(condicao, descricao, limite=None, intervalo=0.25):
    """Polls `condicao` until it gives a true value; fails after `limite` seconds."""
    fim = time.monotonic() + (limite or STEP_TIMEOUT)
    while True:
        v = condicao()
        if v:
            return v
        if time.monotonic() > fim:
            raise Falha("esperou demais: " + descricao)
        time.sleep(intervalo)


class Tela:
    """An Xvfb display of its own (the server picks a free number) and xdotool on it."""

    def __init__(self, pasta):
        self.pasta = pasta
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1366x900x24", "-nolisten", "tcp", "-dpi", "96"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        PROCESSOS.append(self.xvfb)
        os.close(w)
        numero = b""
        fim = time.monotonic() + 30
        while not numero.endswith(b"\n") and time.monotonic() < fim:
            pedaco = os.read(r, 16)
            if not pedaco:
                break
            numero += pedaco
        os.close(r)
        if not numero.strip():
            self.fechar()
            raise Falha("o Xvfb não deu um número de tela")
        self.display = ":" + numero.decode().strip()
        self.n_foto = 0

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        return e

    def xdo(self, *args, check=True):
        r = subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env(), capture_output=True, text=True,
                           timeout=60)
        if check and r.returncode != 0:
            raise Falha("xdotool %s: %s" % (" ".join(map(str, args)), r.stderr.strip()))
        return r.stdout

    def janelas(self, titulo):
        """The visible windows whose title matches the regular expression."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titulo], env=self.env(),
                           capture_output=True, text=True, timeout=30)
        return [int(x) for x in r.stdout.split()]

    def titulo(self, janela):
        return self.xdo("getwindowname", janela, check=False).strip()

    def geometria(self, janela):
        g = {}
        for linha in self.xdo("getwindowgeometry", "--shell", janela).splitlines():
            k, _, v = linha.partition("=")
            g[k] = int(v) if v.lstrip("-").isdigit() else v
        return g

    def espera_janela(self, titulo, limite=None):
        return espera(lambda: (self.janelas(titulo) or [None])[-1], "a janela " + titulo, limite)

    def foco(self, janela):
        self.xdo("windowfocus", "--sync", janela, check=False)

    def clique(self, janela, x, y, botao=1, vezes=1):
        g = self.geometria(janela)
        self.xdo("mousemove", "--sync", g["X"] + x, g["Y"] + y)
        self.xdo("click", "--repeat", vezes, "--delay", 120, botao)

    def teclas(self, *teclas, atraso=80):
        for t in teclas:
            self.xdo("key", "--delay", atraso, t)
            time.sleep(0.25)

    def digita(self, texto, atraso=60):
        """Types the text into the focused window and waits until the window shows it (its
        pixels changed) before going on. A letter the keyboard map lacks (an accent) gets a
        key of its own first: xdotool would otherwise lend it a key for a moment, and a slow
        program reading the map after that moment gets another letter or none."""
        self.mapear(texto)
        janela = self.xdo("getwindowfocus", check=False).strip()
        try:
            antes = self.recorte(int(janela), 0, 0, *self.tamanho(janela)) if janela.isdigit() else None
        except Falha:
            antes = None
        self.xdo("type", "--delay", atraso, texto)
        time.sleep(0.25)
        if antes is not None:
            try:
                espera(lambda: self.recorte(int(janela), 0, 0, *self.tamanho(janela)) != antes,
                       "a janela mostrar " + texto, limite=10)
            except Falha:
                pass  # the same text typed over itself changes nothing

    def tamanho(self, janela):
        g = self.geometria(janela)
        return g["WIDTH"], g["HEIGHT"]

    def mapear(self, texto):
        """Gives every letter of the text outside the keyboard map a key of its own (the
        small and the capital letter on one key), once for the display."""
        faltam = sorted({c.lower() for c in texto if ord(c) > 126} - getattr(self, "mapeadas", set()))
        if not faltam:
            return
        import ctypes
        import ctypes.util

        x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]

        def keysym(c):
            return ord(c) if ord(c) < 256 else 0x01000000 + ord(c)

        d = x.XOpenDisplay(self.display.encode())
        if not d:
            raise Falha("não abriu a tela " + self.display)
        try:
            menor, maior = ctypes.c_int(), ctypes.c_int()
            x.XDisplayKeycodes(d, ctypes.byref(menor), ctypes.byref(maior))
            por_tecla = ctypes.c_int()
            n = maior.value - menor.value + 1
            mapa = x.XGetKeyboardMapping(d, menor.value, n, ctypes.byref(por_tecla))
            livres = [menor.value + i for i in range(n)
                      if all(mapa[i * por_tecla.value + k] == 0 for k in range(por_tecla.value))]
            x.XFree(mapa)
            for c in faltam:
                if not livres:
                    break
                simbolos = (ctypes.c_ulong * 2)(keysym(c), keysym(c.upper()))
                x.XChangeKeyboardMapping(d, livres.pop(), 2, simbolos, 1)
            x.XSync(d, 0)
        finally:
            x.XCloseDisplay(d)
        self.mapeadas = getattr(self, "mapeadas", set()) | set(faltam)

    @contextlib.contextmanager
    def copiado(self, texto):
        """The text on the display's clipboard while the block runs, as copying it in
        another program puts it there: wish owns the selection until the block ends."""
        p = subprocess.Popen(["wish"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=self.env(), text=True)
        try:
            p.stdin.write("wm withdraw .\nclipboard clear\nclipboard append -- {%s}\nputs pronto\nflush stdout\n"
                          % texto)
            p.stdin.flush()
            if p.stdout.readline().strip() != "pronto":
                raise Falha("o texto não foi para a área de transferência")
            yield
        finally:
            try:
                p.stdin.write("exit\n")
                p.stdin.flush()
                p.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                p.kill()
                p.wait()

    def foto(self, nome):
        self.n_foto += 1
        arq = os.path.join(self.pasta, "%02d-%s.png" % (self.n_foto, nome))
        subprocess.run(["import", "-display", self.display, "-window", "root", arq], capture_output=True, timeout=60)
        return arq

    def recorte(self, janela, x, y, largura, altura):
        """The pixels of a part of a window."""
        g = self.geometria(janela)
        r = subprocess.run(["import", "-display", self.display, "-window", "root", "-crop",
                            "%dx%d+%d+%d" % (largura, altura, g["X"] + x, g["Y"] + y), "rgb:-"],
                           capture_output=True, timeout=60)
        return r.stdout

    def fechar(self):
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()


class Banco:
    """Reads the program's database with isql-fb through the program's Firebird root and
    the machine's lock folder, the way a second workstation on this machine opens it."""

    def __init__(self, arquivo, raiz):
        self.arquivo, self.raiz = arquivo, raiz

    def linhas(self, sql):
        env = dict(os.environ)
        env.update(FIREBIRD=self.raiz, FIREBIRD_LOCK="/tmp/kovamar-firebird", ISC_USER="SYSDBA",
                   ISC_PASSWORD="masterkey", LC_ALL="C.UTF-8")
        entrada = "SET HEADING OFF;\nSET LIST OFF;\nSET NAMES UTF8;\n" + sql.rstrip().rstrip(";") + ";\n"
        r = subprocess.run(["isql-fb", "-q", "-ch", "UTF8", self.arquivo], input=entrada, env=env,
                           capture_output=True, text=True, timeout=120)
        if r.returncode != 0 or "Statement failed" in r.stderr or "SQLSTATE" in r.stderr:
            raise Falha("isql-fb: %s\n%s" % (sql, r.stderr.strip()))
        return [l.rstrip() for l in r.stdout.splitlines() if l.strip()]

    def valores(self, sql):
        """Each row as a list of fields: the select must join its fields with '|'."""
        return [[c.strip() for c in l.split("|")] for l in self.linhas(sql)]

    def um(self, sql):
        v = self.linhas(sql)
        return v[0].strip() if v else None


def teclas_menu(t, passos):
    """Goes down the menu bar of the focused window to the entry the steps name (its
    position at each level). Alt puts the menu bar under the keys: the arrows go along
    it, Down opens a menu with its first entry chosen, Right opens a sub-menu the same
    way."""
    t.teclas("alt")
    time.sleep(0.3)
    for _ in range(passos[0]):
        t.teclas("Right")
    t.teclas("Down")
    time.sleep(0.4)
    for i in range(1, len(passos)):
        for _ in range(passos[i]):
            t.teclas("Down")
        t.teclas("Right" if i < len(passos) - 1 else "Return")
        time.sleep(0.4)


class Programa:
    """kovamar in an installation folder of its own, every menu enabled; no log-in until
    the company names a master user, then the user of `login` logs in at each start."""

    TITULO = "Versão 3.1"

    def __init__(self, tela, fonte, executavel, pasta):
        self.tela, self.fonte, self.executavel, self.pasta = tela, fonte, executavel, pasta
        self.q = os.path.join(pasta, "Quintara")
        self.filhos = casademo.preparar(pasta, fonte)
        self.proc = None
        self.log = None
        self.login = None  # (user, password) typed into the log-in box at each start
        self.inicio_log = 0

    # The database file the start makes, and a reader of it.
    def banco(self):
        arqs = [f for f in os.listdir(os.path.join(self.q, "BDados")) if f.upper().endswith(".FDB")]
        if not arqs:
            raise Falha("o banco de dados não foi criado")
        return Banco(os.path.join(self.q, "BDados", arqs[0]), os.path.join(self.q, "Config", "firebird"))

    def iniciar(self):
        env = self.tela.env()
        # The runtime folder of its own keeps this copy apart from any other one running
        # on the machine (a second copy would only bring that one to the front).
        os.makedirs(os.path.join(self.pasta, "run"), mode=0o700, exist_ok=True)
        # Every message box the program shows is written to its log, read when a box is
        # not the one expected.
        env.update(KOVAMAR_HOME=self.pasta, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   XDG_RUNTIME_DIR=os.path.join(self.pasta, "run"),
                   QT_LOGGING_RULES="kovamar.caixas.tela.debug=true")
        self.log = open(os.path.join(self.pasta, "saida.log"), "ab")
        self.inicio_log = self.log.tell()
        # The program's working date is the day it starts on, past midnight too.
        self.dia = datetime.date.today()
        self.proc = subprocess.Popen([self.executavel], cwd=self.pasta, env=env, stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        PROCESSOS.append(self.proc)
        if self.login:
            self.entrar(*self.login)
        # A start that makes or changes tables restarts the program: the window that stays
        # is the one of the copy that logged the main menu last and did not restart.
        def pronta():
            if self.proc.poll() is not None:
                raise Falha("o programa terminou ao iniciar (%s)" % self.proc.returncode)
            j = self.tela.janelas(self.TITULO)
            if not j:
                return None
            if j != getattr(pronta, "antes", None):
                pronta.antes, pronta.desde = j, time.monotonic()
                return None
            return j[-1] if time.monotonic() - pronta.desde > 3 else None
        self.janela = espera(pronta, "a janela principal", limite=max(STEP_TIMEOUT, 240), intervalo=0.5)
        return self.janela

    def saida(self):
        """What the program wrote since it was last started."""
        self.log.flush()
        with open(os.path.join(self.pasta, "saida.log"), "rb") as f:
            f.seek(self.inicio_log)
            return f.read().decode("utf-8", "replace")

    def caixas(self):
        """The texts of the message boxes shown since the program was last started."""
        marca = "kovamar.caixas.tela:"
        return [l.split(marca, 1)[1].strip() for l in self.saida().splitlines() if marca in l]

    def entrar(self, usuario, senha):
        """The log-in box of the start: the user's name, Enter, the password, Enter; Enter
        on the date, where the password's Enter left the box open, is OK. A refusal fails
        with the box's text."""
        t = self.tela

        def caixa():
            if self.proc.poll() is not None:
                raise Falha("o programa terminou antes do login (%s)" % self.proc.returncode)
            return (t.janelas(LOGIN) or [None])[-1]
        j = espera(caixa, "a caixa de login", limite=max(STEP_TIMEOUT, 240), intervalo=0.5)
        time.sleep(1)
        t.foto("login")
        t.foco(j)
        t.digita(usuario)
        t.teclas("Return")
        t.digita(senha)
        t.teclas("Return")

        def fechou():
            recusas = [c for c in self.caixas() if RECUSADO in c]
            if recusas:
                t.foto("login-recusado")
                raise Falha("o login de %s foi recusado: %s" % (usuario, recusas[-1]))
            return j not in t.janelas(LOGIN)
        try:
            espera(fechou, "a caixa de login fechar", limite=3)
        except Falha as e:
            if "recusado" in str(e):
                raise
            t.foco(j)
            t.teclas("Return")
            espera(fechou, "a caixa de login fechar")

    def principal(self):
        return self.tela.espera_janela(self.TITULO)

    def menu(self, caminho):
        """Opens a menu entry: a click on the menu bar, then the arrows, as a user does."""
        try:
            passos = casademo.passos_menu(self.filhos, caminho)
        except KeyError as e:
            raise Falha("não há a entrada de menu " + e.args[0])
        t = self.tela
        j = self.principal()
        t.foco(j)
        t.teclas("Escape", "Escape")
        teclas_menu(t, passos)

    def abrir(self, caminho, titulo):
        """The window a menu entry opens (the entry is opened again once when the first
        try shows nothing)."""
        for tentativa in (1, 2):
            self.menu(caminho)
            try:
                return self.tela.espera_janela(titulo, limite=STEP_TIMEOUT / 2 if tentativa == 1 else None)
            except Falha:
                if tentativa == 2:
                    raise
                self.tela.teclas("Escape", "Escape", "Escape")

    def reiniciar(self):
        """Ends the program through its menu and starts it again (logging in when a log-in
        is due)."""
        self.menu("Saida/Finaliza")
        espera(lambda: self.proc.poll() is not None, "o programa terminar")
        self.parar()
        return self.iniciar()

    def parar(self):
        if self.proc and self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
                self.proc.wait(20)
            except (subprocess.TimeoutExpired, ProcessLookupError):
                try:
                    os.killpg(self.proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.proc.wait()
        if self.log:
            self.log.close()
            self.log = None


class Semana(unittest.TestCase):
    """The steps of the week, in order; each one needs the ones before it."""

    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.mkdtemp(prefix="kovamar-semana-")
        cls.fotos = ARGS.keep or os.path.join(cls.pasta, "fotos")
        shutil.rmtree(cls.fotos, ignore_errors=True)
        os.makedirs(cls.fotos, exist_ok=True)
        cls.tela = Tela(cls.fotos)
        cls.prog = Programa(cls.tela, ARGS.source, ARGS.program, os.path.join(cls.pasta, "casa"))
        cls.quebrou = None  # the step that failed: the later ones cannot run
        cls.dados = {}

    @classmethod
    def tearDownClass(cls):
        cls.prog.parar()
        cls.tela.fechar()
        if ARGS.keep:
            shutil.copytree(cls.prog.pasta, os.path.join(ARGS.keep, "casa"), dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns("*.FDB", "*.fdb", "firebird"))
        shutil.rmtree(cls.pasta, ignore_errors=True)

    def setUp(self):
        if Semana.quebrou:
            self.skipTest("o passo %s falhou antes deste" % Semana.quebrou)

    def run(self, result=None):
        antes = len(result.failures) + len(result.errors) if result else 0
        r = super().run(result)
        if result and len(result.failures) + len(result.errors) > antes:
            self.tela.foto("falhou-" + self._testMethodName)
            metodo = getattr(self, self._testMethodName)
            if not Semana.quebrou and not getattr(metodo, "so_verifica", False):
                Semana.quebrou = self._testMethodName
        return r

    # Shortcuts.
    @property
    def t(self):
        return self.tela

    @property
    def p(self):
        return self.prog

    def banco(self):
        return self.prog.banco()

    def janela(self, titulo):
        return self.t.espera_janela(titulo)

    def some(self, titulo):
        espera(lambda: not self.t.janelas(titulo), "fechar a janela " + titulo)


def fechar_janela(display, janela):
    """Asks a window to close as a window manager's close button does: the client message
    WM_DELETE_WINDOW (the display has no window manager)."""
    import ctypes
    import ctypes.util

    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class Mensagem(ctypes.Structure):  # XClientMessageEvent, format 32
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Evento(ctypes.Union):  # XEvent is 24 longs
        _fields_ = [("xclient", Mensagem), ("pad", ctypes.c_long * 24)]

    d = x.XOpenDisplay(display.encode())
    if not d:
        raise Falha("não abriu a tela " + display)
    try:
        e = Evento()
        e.xclient.type = 33  # ClientMessage
        e.xclient.window = janela
        e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
        e.xclient.format = 32
        e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
        e.xclient.data[1] = 0  # CurrentTime
        x.XSendEvent(d, janela, 0, 0, ctypes.byref(e))
        x.XFlush(d)
    finally:
        x.XCloseDisplay(d)


def _passos():
    """The steps, added to Semana in the order of the week."""

    def responder(self, tecla="Return", titulo="ATENÇÃO"):
        """Answers the box with that title: Return presses its chosen button (SIM)."""
        j = self.janela(titulo)
        self.t.foco(j)
        self.t.teclas(tecla)
        espera(lambda: j not in self.t.janelas(titulo), "a caixa " + titulo + " fechar")

    def salvar(self, janela):
        """F2 saves the record; the box asks to confirm."""
        self.t.foco(janela)
        self.t.teclas("F2")
        self.responder()

    def copias_finaliza(self):
        """The copies dialog a save offers: "Finaliza" closes it."""
        j = espera(lambda: [w for w in self.t.janelas("ATENÇÃO") if self.t.geometria(w)["WIDTH"] > 600],
                   "o diálogo das cópias")[-1]
        self.t.foto("copias")
        self.t.clique(j, 646, 327)
        espera(lambda: j not in self.t.janelas("ATENÇÃO"), "o diálogo das cópias fechar")

    def abrir_pedido(self, caminho, titulo, numero_y):
        """An order form opened from the menu with the week's order loaded: its number typed
        on the bar (at height numero_y of the form) and Enter."""
        j = self.p.abrir(caminho, titulo)
        self.t.clique(j, 168, numero_y)  # the order's number, on the bar
        self.t.teclas("ctrl+a")
        self.t.digita(Semana.dados["pedido"])
        self.t.teclas("Return")
        time.sleep(1.5)
        return j

    def fechar(self, titulo):
        """Closes the form as its title bar's button does. A form whose close is held by
        a box about an entry (the box answered) stays open: the next one opens over it."""
        for j in self.t.janelas(titulo):
            fechar_janela(self.t.display, j)
        try:
            espera(lambda: not self.t.janelas(titulo), "fechar a janela " + titulo, limite=10)
        except Falha:
            self.t.foto("nao-fechou")
            for caixa in self.t.janelas("ATENÇÃO"):
                self.t.foco(caixa)
                self.t.teclas("Return")

    def cliente(self, nome, documento, rua, email, colado=None):
        j = self.p.abrir("Cadastros/CLIENTES", "cadastro  de  CLIENTES")
        self.t.foco(j)
        self.t.digita(nome)
        self.t.teclas("Return")
        self.t.digita(documento)
        self.t.teclas("Return")
        self.t.clique(j, 180, 13)  # the ENDEREÇOS page
        for valor in (rua, "Centro", "Curitiba", "PR", "80000-000"):
            self.t.digita(valor)
            self.t.teclas("Return")
        self.t.clique(j, 145, 313)  # the first e-mail row
        if colado:
            # Pasted, an address longer than the cell is refused in words; then typed.
            with self.t.copiado(colado):
                self.t.teclas("ctrl+v")
                self.t.foto("email-colado-recusado")
                self.responder()
        self.t.digita(email)
        self.t.teclas("Return")
        self.t.foto("cliente-" + nome.split()[0].lower())
        self.salvar(j)
        self.fechar("cadastro  de  CLIENTES")

    def test_01_empresa(self):
        self.p.iniciar()
        j = self.p.abrir("Util/Cadastros/DADOs da sua empresa", "dados  da  sua  empresa")
        self.t.foco(j)
        self.t.digita("Festas Alegria Locacoes Ltda")
        self.t.teclas("Return")
        self.t.digita("12.345.678/0001-90")
        self.t.teclas("Return")
        self.t.foto("empresa")
        # The master user, its password and the password again, on the second page: from
        # the next start on, the program asks for a log-in.
        self.t.clique(j, *PAGINA_COMPLEMENTO)
        for (x, y), valor in zip(CAMPOS_MASTER, (MASTER[0], MASTER[1], MASTER[1])):
            self.t.clique(j, x, y)
            self.t.digita(valor)
        self.t.foto("empresa-master")
        self.salvar(j)
        linhas = espera(lambda: self.banco().valores(
            "SELECT NUM_EMPRESA || '|' || RAZ_SOCIAL || '|' || CGC_CPF || '|' || USUARIOMASTER FROM FEMPRESA"),
            "a empresa gravada")
        self.assertEqual(linhas, [["1", "FESTAS ALEGRIA LOCACOES LTDA", "12.345.678/0001-90", MASTER[0].upper()]])
        self.fechar("dados  da  sua  empresa")

    @so_verifica
    def test_01b_senha_master_como_hash(self):
        # The hash as the program made it, in its own case, of the password as typed: the
        # log-in compares the master password exactly.
        senha = self.banco().um("SELECT SENHAMASTER FROM FEMPRESA")
        self.assertTrue(senha.startswith("$pbkdf2-sha256$"), senha)
        self.assertTrue(hash_confere(senha, MASTER[1]), senha)

    def test_01c_usuario_com_todos_os_direitos(self):
        titulo = "cadastro  de  SENHAs"
        j = self.p.abrir("Util/Senhas/Cadastrar SENHAs / USUARIO", titulo)
        # The staff number (on the bar), the user's name, the password and the password
        # again.
        for (x, y), valor in zip(CAMPOS_USUARIO, ("1", USUARIO[0], USUARIO[1], USUARIO[1])):
            self.t.clique(j, x, y)
            self.t.digita(valor)
        self.t.foto("usuario")
        # The rights: a new user's panel opens with every option ticked; "Aplicar" asks,
        # then saves the user with them.
        self.t.clique(j, *BOTAO_OPCOES)
        time.sleep(1.5)
        self.t.foto("usuario-opcoes")
        self.t.clique(j, *BOTAO_APLICAR)
        self.responder()  # "Confirma  as  OPÇÕES  SELECIONADAS ..": SIM
        b = self.banco()
        linhas = espera(lambda: b.valores("SELECT NUM_FUNCIONARIO || '|' || USUARIO || '|' || SENHA FROM FSENHA "
                                          "WHERE NUM_FUNCIONARIO = 1"), "o usuário gravado")
        self.assertEqual([l[:2] for l in linhas], [["1", USUARIO[0].upper()]])
        Semana.dados["hash_usuario"] = linhas[0][2]
        direitos = b.linhas("SELECT MENU || '|' || CADASTRO || ALTERACAO || PESQUISA || EXCLUSAO FROM FISENHA "
                            "WHERE USUARIO = '%s'" % USUARIO[0].upper())
        self.assertIn("CADASTROSCLIENTES|SSSS", direitos)
        self.assertIn("CADASTROSORÇAMENTOS|SSSS", direitos)
        self.assertIn("SAIDAFINALIZA|NNNN", direitos)
        self.fechar(titulo)

    @so_verifica
    def test_01d_senha_do_usuario_como_hash(self):
        # User passwords are compared without regard to case or blanks: the hash is of the
        # capitals, in the case the program made it.
        senha = Semana.dados["hash_usuario"]
        self.assertTrue(senha.startswith("$pbkdf2-sha256$"), senha)
        self.assertTrue(hash_confere(senha, USUARIO[1].upper()), senha)

    def test_01e_login_do_usuario(self):
        # The program ends and starts again: the log-in box asks, the clerk logs in, and
        # the main window opens with the whole menu. The rest of the week runs as the clerk.
        self.p.login = USUARIO
        self.p.reiniciar()
        self.t.foto("principal-do-usuario")
        menu = [l for l in self.p.saida().splitlines() if "menu principal:" in l]
        self.assertTrue(menu, "o menu principal não foi montado")
        for legenda in self.p.filhos[()]:
            self.assertIn(legenda, menu[-1])
        self.assertNotIn(RECUSADO, " ".join(self.p.caixas()))
        # The log-in kept the stored hash as it was, still the clerk's.
        self.assertEqual(self.banco().um("SELECT SENHA FROM FSENHA WHERE NUM_FUNCIONARIO = 1"),
                         Semana.dados["hash_usuario"])

    def test_02_clientes_em_duas_partidas(self):
        self.cliente("Maria da Silva Eventos", "123.456.789-09", "Rua das Flores 10", "maria@festas.com.br",
                     colado=EMAIL_LONGO)
        # The program ends through its menu and starts again, the clerk logging in a second
        # time: the next code goes on.
        self.p.reiniciar()
        self.cliente("Buffet Sol Nascente", "98.765.432/0001-10", "Avenida Brasil 200", "contato@solnascente.com")
        linhas = espera(lambda: self.banco().valores(
            "SELECT NUM_CLIENTE || '|' || RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE")
            if len(self.banco().linhas("SELECT NUM_CLIENTE FROM FCLIENTE")) >= 2 else None,
            "os dois clientes gravados")
        self.assertEqual(linhas, [["1", "MARIA DA SILVA EVENTOS"], ["2", "BUFFET SOL NASCENTE"]])
        enderecos = self.banco().valores("SELECT NUM_CLIENTE || '|' || RUA FROM FENDFISC ORDER BY NUM_CLIENTE")
        self.assertEqual(enderecos, [["1", "RUA DAS FLORES 10"], ["2", "AVENIDA BRASIL 200"]])

    @so_verifica
    def test_02b_segundo_login_com_a_mesma_senha(self):
        # The second log-in, after the first one's: the stored password is the same hash.
        senha = self.banco().um("SELECT SENHA FROM FSENHA WHERE NUM_FUNCIONARIO = 1")
        self.assertEqual(senha, Semana.dados["hash_usuario"])
        self.assertTrue(hash_confere(senha, USUARIO[1].upper()), senha)

    @so_verifica
    def test_02c_email_como_digitado(self):
        emails = [e.strip() for e in self.banco().linhas(
            "SELECT CAST(EMAIL AS VARCHAR(200)) FROM FCLIENTE ORDER BY NUM_CLIENTE")]
        self.assertEqual(emails, ["maria@festas.com.br", "contato@solnascente.com"])

    def test_03_produtos_com_estoque(self):
        j = self.p.abrir("Cadastros/Produtos", "cadastro  de  PRODUTOs")
        # Code, group, description, stock, unit, cost, price and minimum price.
        campos = [(150, 67), (390, 67), (197, 131), (450, 131), (544, 131), (646, 131), (66, 195), (190, 195)]
        for produto in PRODUTOS:
            for (x, y), valor in zip(campos, produto):
                self.t.clique(j, x, y)
                self.t.teclas("ctrl+a")
                self.t.digita(valor)
                self.t.teclas("Return")
            self.salvar(j)
            codigo = produto[0]
            espera(lambda: self.banco().linhas("SELECT NUM_PRODUTO FROM FPRODUTO WHERE CODIGO = '%s'" % codigo),
                   "o produto " + codigo + " gravado")
        self.t.foto("produtos")
        self.fechar("cadastro  de  PRODUTOs")
        linhas = self.banco().valores(
            "SELECT NUM_PRODUTO || '|' || CODIGO || '|' || GRUPO || '|' || CAST(QUANTIDADE AS INTEGER) || '|' || "
            "CAST(PRECO AS NUMERIC(12,2)) || '|' || CAST(MINIMO AS NUMERIC(12,2)) FROM FPRODUTO ORDER BY NUM_PRODUTO")
        self.assertEqual(linhas, [[str(i + 1), p[0], p[1], p[3], p[6].replace(",", "."), p[7] + ".00"]
                                  for i, p in enumerate(PRODUTOS)])

    def test_04_fornecedor(self):
        j = self.p.abrir("Cadastros/Fornecedores", "cadastro  de  FORNECEDORES")
        self.t.foco(j)
        self.t.digita("Tendas Paraná Ltda")
        self.t.teclas("Return")
        self.t.digita("11.222.333/0001-44")
        self.t.teclas("Return")
        self.salvar(j)
        linhas = espera(lambda: self.banco().valores(
            "SELECT NUM_FORNECEDOR || '|' || RAZ_SOCIAL || '|' || CGC_CPF FROM FFORNEC"), "o fornecedor gravado")
        self.assertEqual(linhas, [["1", "TENDAS PARANÁ LTDA", "11.222.333/0001-44"]])
        self.fechar("cadastro  de  FORNECEDORES")

    def test_05_orcamento_com_itens_desconto_e_parcelas(self):
        j = self.p.abrir("Cadastros/Orçamentos", ORCAMENTO)
        self.t.foto("orcamento-aberto")
        # The client's number, then Tab: the name comes from the register.
        self.t.clique(j, 55, 67)
        self.t.digita("1")
        self.t.teclas("Tab")
        # The event's period: Enter on an empty date takes today.
        self.t.clique(j, 397, 196)
        self.t.teclas("Return", "Return")
        # The items: code, place, daily rates, quantity; the price comes from the product.
        self.t.clique(j, 228, 13)
        self.t.clique(j, 89, 149)
        for codigo, quantidade in ITENS:
            self.t.digita(codigo)
            self.t.teclas("Return")
            time.sleep(0.5)
            self.t.teclas("Return")
            self.t.digita("1")
            self.t.teclas("Return")
            if codigo == ITENS[0][0]:
                # A letter O typed for a zero: the quantity is refused in words and the
                # cell keeps it, with the keyboard; typed again, it is taken.
                self.t.digita(quantidade.replace("0", "O"))
                self.t.teclas("Return")
                self.t.foto("orcamento-quantidade-recusada")
                self.responder()
            self.t.digita(quantidade)
            self.t.teclas("Return", "Return", "Return")
            time.sleep(0.5)
        self.t.clique(j, 247, 76)  # the document's discount in percent
        self.t.digita("5")
        self.t.teclas("Return")
        self.t.foto("orcamento-itens")
        # The payment terms: a down payment on the day and the rest in 30 days.
        self.t.clique(j, 448, 13)
        self.t.clique(j, 220, 72)
        self.t.digita("0, 30, D.D")
        self.t.teclas("Return")
        time.sleep(1)
        self.t.foto("orcamento-parcelas")
        self.t.clique(j, 24, 652)  # the bar's save button (the form's function keys belong to the grid)
        self.responder()
        self.copias_finaliza()
        b = self.banco()
        orca = espera(lambda: b.valores(
            "SELECT ORCAMENTO || '|' || NUM_CLIENTE || '|' || RAZ_SOCIAL || '|' || CAST(VALOR_TOTAL AS NUMERIC(12,2)) "
            "|| '|' || CAST(DESCONTOP AS NUMERIC(12,2)) FROM FORCA"), "o orçamento gravado")
        self.assertEqual([o[:2] + o[3:] for o in orca], [["1", "1", "343.90", "5.00"]])
        itens = b.valores("SELECT CODIGO || '|' || CAST(QUANTIDADE AS INTEGER) || '|' || CAST(TOTAL_DO_ITEM AS "
                          "NUMERIC(12,2)) FROM FIORCA WHERE ORCAMENTO = '1' ORDER BY NUMREGISTRO")
        self.assertEqual(itens, [["MESA01", "10", "125.00"], ["CAD01", "80", "188.00"], ["TOA01", "10", "49.00"]])

    @so_verifica
    def test_05b_nome_do_cliente_pelo_tab(self):
        self.assertEqual(self.banco().um("SELECT RAZ_SOCIAL FROM FORCA WHERE ORCAMENTO = '1'"), "MARIA DA SILVA EVENTOS")

    @so_verifica
    def test_05c_entrada_no_dia(self):
        b = self.banco()
        # 362.00 less 5 %: 343.90 in two instalments, the first one on the day.
        parcelas = b.valores("SELECT DIAS || '|' || (VENCIMENTO - EMISSAO) || '|' || CAST(VALOR AS NUMERIC(12,2)) "
                             "FROM FORCAREC WHERE ORCAMENTO = '1' ORDER BY VENCIMENTO")
        self.assertEqual(parcelas, [["0", "0", "171.95"], ["30", "30", "171.95"]])

    def test_06_recarregar_pelo_numero(self):
        j = self.janela(ORCAMENTO)
        self.t.clique(j, 64, 13)
        # The save left the form empty. The quote's number is typed on the bar, where the
        # form keeps it: the quote comes back, its client first.
        cliente = (16, 55, 75, 25)
        vazio = self.t.recorte(j, *cliente)
        self.t.clique(j, 172, 660)
        self.t.teclas("ctrl+a")
        self.t.digita("1")
        self.t.teclas("Return")
        espera(lambda: self.t.recorte(j, *cliente) != vazio, "o orçamento recarregado")
        time.sleep(1)
        self.t.foto("orcamento-recarregado")
        # Its items, as the reload shows them.
        self.t.clique(j, 228, 13)
        time.sleep(1)
        self.t.foto("orcamento-recarregado-itens")

    def test_07_aprovar_em_pedido(self):
        j = self.janela(ORCAMENTO)
        self.t.clique(j, 64, 13)
        self.t.clique(j, 390, 420)  # "Aprovar orçamento"
        self.t.foto("aprovar")
        self.responder()  # "Deseja aprovar esse orçamento ..": SIM
        self.responder()  # "O ORÇAMENTO FOI SALVO COMO PEDIDO Nº ..": OK
        b = self.banco()
        pedidos = espera(lambda: b.valores(
            "SELECT PEDIDO || '|' || ORCAMENTO || '|' || NUM_CLIENTE || '|' || CAST(VALOR_TOTAL AS NUMERIC(12,2)) "
            "FROM FPEDI"), "o pedido gravado")
        self.assertEqual(pedidos[0][1:], ["1", "1", "343.90"])
        Semana.dados["pedido"] = pedidos[0][0]
        self.assertEqual(b.um("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '1'"), "S")
        itens = b.valores("SELECT CODIGO || '|' || CAST(QUANTIDADE AS INTEGER) FROM FIPEDI WHERE PEDIDO = '%s' "
                          "ORDER BY NUMREGISTRO" % pedidos[0][0])
        self.assertEqual(itens, [["MESA01", "10"], ["CAD01", "80"], ["TOA01", "10"]])

    @so_verifica
    def test_07b_um_pedido_so(self):
        time.sleep(2)  # a second order would come right after the first
        pedidos = self.banco().linhas("SELECT PEDIDO FROM FPEDI")
        self.assertEqual(len(pedidos), 1, pedidos)

    def test_08_pedido_impresso_em_pdf(self):
        pedido = Semana.dados["pedido"]
        j = self.abrir_pedido("Cadastros/Gerencia de pedidos", "pedidos \\( gerencia \\)", 582)
        self.t.foto("pedido")
        self.t.clique(j, 530, 572)  # print, preview, PDF, e-mail
        # The copies dialog: "Enviar por EMAIL" writes the order's PDF for the message.
        d = espera(lambda: [w for w in self.t.janelas("ATENÇÃO") if self.t.geometria(w)["WIDTH"] > 600],
                   "o diálogo das cópias")[-1]
        self.t.clique(d, 360, 327)
        pdf = os.path.join(self.p.pasta, "EMAILs", "Pedido-%s.PDF" % pedido)
        email = self.janela("enviar  EMAIL")
        espera(lambda: os.path.isfile(pdf) and os.path.getsize(pdf) > 0, "o PDF do pedido")
        self.t.foto("email")
        fechar_janela(self.t.display, email)
        self.copias_finaliza()
        self.fechar("pedidos \\( gerencia \\)")
        texto = unicodedata.normalize("NFKC", subprocess.run(["pdftotext", "-layout", pdf, "-"],
                                                             capture_output=True, text=True, timeout=60).stdout)
        Semana.dados["pdf"] = texto
        with open(os.path.join(self.fotos, "pedido.txt"), "w") as f:
            f.write(texto)
        self.assertRegex(texto, r"Pedido n[ºo] %s\b" % pedido)
        for codigo, _ in ITENS:
            self.assertIn(codigo, texto)
        self.assertRegex(texto, r"Valor total BRUTO R\$ 362,00")

    @so_verifica
    def test_08b_total_impresso_igual_ao_do_formulario(self):
        pedido, texto = Semana.dados["pedido"], Semana.dados["pdf"]
        # The final total as the form has it: 362.00 less 5 %.
        total = self.banco().um("SELECT TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = %s" % pedido)
        self.assertEqual(total.replace(".", ","), "343,9")
        self.assertRegex(texto, r"Valor final com impostos R\$ 343,90\b")

    def test_08c_pedido_guarda_o_fornecedor(self):
        pedido = Semana.dados["pedido"]
        titulo = "pedidos \\( gerencia \\)"
        b = self.banco()

        def contar():
            # The order's supplier rows and the payables they made.
            return (int(b.um("SELECT COUNT(*) FROM FFORNEPRPED WHERE PEDIDO = '%s'" % pedido)),
                    int(b.um("SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '%s' AND TIPO_DOCUMENTO = 'P'" % pedido)))

        def carregar():
            j = self.abrir_pedido("Cadastros/Gerencia de pedidos", titulo, 582)
            self.t.clique(j, 388, 13)  # the items' page
            time.sleep(1)
            return j

        def gravar(j, nome):
            self.t.foto(nome)
            self.t.clique(j, 24, 572)  # the bar's save button
            self.responder()  # "REGISTRO  JÁ  CADASTRADO .. CONFIRMA  A  ALTERAÇÃO ???": SIM
            self.copias_finaliza()
            self.fechar(titulo)

        # The supplier registered earlier, typed by number on the first item's supplier
        # grid (no quantity): the register names him.
        j = carregar()
        self.t.clique(j, 300, 148)
        time.sleep(0.5)
        self.t.clique(j, 108, 373)
        self.t.digita("1")
        self.t.teclas("Return")
        time.sleep(1)
        gravar(j, "pedido-fornecedor")
        self.assertEqual(espera(lambda: (lambda c: c if c == (1, 1) else None)(contar()),
                                "o fornecedor do pedido e a sua conta a pagar", limite=15), (1, 1))
        self.assertEqual(b.um("SELECT NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '%s'" % pedido), "1")
        # Loaded again in a new form and saved unchanged: the grid shows the supplier and
        # the save keeps him and his payable.
        j = carregar()
        self.t.clique(j, 300, 148)
        time.sleep(0.5)
        gravar(j, "pedido-recarregado-com-fornecedor")
        time.sleep(1)
        self.assertEqual(contar(), (1, 1))

    def test_08d_pedido_salvo_na_gerencia_operacional(self):
        pedido = Semana.dados["pedido"]
        titulo = "pedidos \\( operacional \\)"
        b = self.banco()
        # The order made by the quote's approval and saved in "Gerencia de pedidos",
        # loaded in the other order form and saved there with nothing changed.
        j = self.abrir_pedido("Cadastros/Gerencia operacional", titulo, 576)
        self.t.foto("pedido-na-gerencia-operacional")
        self.t.clique(j, 24, 566)  # the bar's save button
        self.responder()  # "REGISTRO  JÁ  CADASTRADO .. CONFIRMA  A  ALTERAÇÃO ???": SIM
        self.responder(tecla="Escape")  # "Deseja  IMPRIMIR  O  PEDIDO ..": not printed
        self.fechar(titulo)
        time.sleep(1)
        # The supplier and his payable stay as "Gerencia de pedidos" left them.
        self.assertEqual(b.um("SELECT COUNT(*) FROM FFORNEPRPED WHERE PEDIDO = '%s'" % pedido), "1")
        self.assertEqual(b.um("SELECT NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '%s'" % pedido), "1")
        self.assertEqual(b.um("SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '%s' AND TIPO_DOCUMENTO = 'P'" % pedido),
                         "1")

    @so_verifica
    def test_08e_total_do_pedido_mantido_na_gerencia_operacional(self):
        # The operational form shows no prices: its save leaves the order's total, and
        # what the documents print from it, as the quote's approval made them.
        pedido = Semana.dados["pedido"]
        b = self.banco()
        self.assertEqual(b.um("SELECT CAST(VALOR_TOTAL AS NUMERIC(12,2)) FROM FPEDI WHERE PEDIDO = %s" % pedido),
                         "343.90")
        self.assertEqual(b.um("SELECT TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = %s" % pedido).replace(".", ","),
                         "343,9")

    @so_verifica
    def test_09_contas_a_receber_do_pedido(self):
        pedido = Semana.dados["pedido"]
        b = self.banco()
        parcelas = b.valores("SELECT PARCELA || '|' || (VENCIMENTO - EMISSAO) || '|' || "
                             "CAST(VALOR AS NUMERIC(12,2)) || '|' || NUM_CLIENTE FROM FRECEBER "
                             "WHERE PEDIDO = %s ORDER BY VENCIMENTO" % pedido)
        self.assertEqual(parcelas, [["%s-1" % pedido, "0", "171.95", "1"], ["%s-2" % pedido, "30", "171.95", "1"]])
        j = self.p.abrir("Cadastros/Contas a RECEBER/Contas a RECEBER", "CONTAS  A  RECEBER")
        self.t.foto("contas-a-receber")
        fechar_janela(self.t.display, j)

    @so_verifica
    def test_10_calendario_mensal(self):
        j = self.p.abrir("Relatórios/Contas a RECEBER/Mensal", "Total  mensal  PAGAR  e  RECEBER")
        time.sleep(1)
        # The calendar opens on the current month. Its days stand in six weeks from the
        # Sunday before the 1st (a whole week before a 1st that is a Sunday).
        hoje = self.p.dia
        inicio = hoje.replace(day=1) - datetime.timedelta(days=7)
        while inicio.isoweekday() != 7:
            inicio += datetime.timedelta(days=1)
        casa = (hoje - inicio).days
        # Today's box and the month's totals box, below their titles (a day's title is its
        # date when it has amounts; the totals' title names the month).
        dia = (6 + 124 * (casa % 7), 124 + 94 * (casa // 7), 113, 66)
        totais = (886, 94, 176, 64)
        self.t.foto("calendario")
        com = self.t.recorte(j, *dia), self.t.recorte(j, *totais)

        def processar(mes, ano):
            for (x, y), valor in (((38, 35), mes), ((116, 35), ano)):
                self.t.clique(j, x, y)
                self.t.teclas("ctrl+a")
                self.t.digita(str(valor))
            self.t.clique(j, 629, 34)  # "Processar"
            time.sleep(1)

        # The month before holds nothing of this week: the same box and the totals are
        # empty there; back on this month they show the order's down payment again.
        antes = hoje.replace(day=1) - datetime.timedelta(days=1)
        processar(antes.month, antes.year)
        sem = espera(lambda: (lambda r: r if r != com else None)((self.t.recorte(j, *dia), self.t.recorte(j, *totais))),
                     "o mês anterior")
        self.assertNotEqual(sem[0], com[0], "o dia do pedido não mostra nada a receber")
        self.assertNotEqual(sem[1], com[1], "o total do mês não mostra nada a receber")
        processar(hoje.month, hoje.year)
        espera(lambda: (self.t.recorte(j, *dia), self.t.recorte(j, *totais)) == com, "o mês atual de novo")
        fechar_janela(self.t.display, j)

    def relatorio(self, caminho, titulo, previa):
        j = self.p.abrir(caminho, titulo)
        antes = set(self.t.janelas("."))
        self.t.clique(j, 492, 38)  # "Video": the preview
        v = espera(lambda: [w for w in self.t.janelas(previa) if w not in antes], "a prévia " + previa)[-1]
        time.sleep(1)
        self.t.foto("previa-" + re.sub(r"\W", "", titulo.split()[0].lower()))
        nome = self.t.titulo(v)
        fechar_janela(self.t.display, v)
        fechar_janela(self.t.display, j)
        return nome

    def test_11_relatorios_na_tela(self):
        hoje = self.p.dia.strftime("%d/%m/%Y")
        nome = self.relatorio("Relatórios/Contas a RECEBER/No periodo", "^Contas a RECEBER", "Detalhado")
        self.assertIn("Contas a RECEBER( Detalhado ) de %s a %s" % (hoje, hoje), nome)
        nome = self.relatorio("Relatórios/Pedidos/Eventos no PERIODO", "Eventos  no  periodo", "Eventos no PERIODO")
        self.assertIn("Eventos no PERIODO %s a %s" % (hoje, hoje), nome)

    def test_12_conta_a_pagar_paga_em_parte(self):
        hoje = self.p.dia
        j = self.p.abrir("Cadastros/Contas a PAGAR/Contas a PAGAR", "CONTAS  a  PAGAR")
        self.t.clique(j, 322, 68)  # the supplier's number; Tab brings the name
        self.t.digita("1")
        self.t.teclas("Tab")
        time.sleep(1)
        self.t.clique(j, 264, 260)  # the value
        self.t.digita("1250,50")
        self.t.teclas("Tab")
        # A click into the empty "Pagamento" and out again: nothing is paid yet.
        self.t.clique(j, 380, 260)
        self.t.teclas("Tab")
        # 500,00 of it paid today in cash: the first row of the sub-payments.
        for x, valor in ((85, "500,00"), (272, hoje.strftime("%d%m%y")), (540, "DINHEIRO")):
            self.t.clique(j, x, 440)
            self.t.digita(valor)
            self.t.teclas("Return")
        self.t.foto("pagar-em-parte")
        self.t.clique(j, 24, 663)  # the bar's save button
        self.responder()
        b = self.banco()
        conta = espera(lambda: b.valores(
            "SELECT NUM_DESPESA || '|' || CAST(VALOR AS NUMERIC(12,2)) || '|' || "
            "COALESCE(CAST(PAGAMENTO AS VARCHAR(10)), '-') || '|' || RAZ_SOCIAL FROM FPAGAR "
            "WHERE PEDIDO IS DISTINCT FROM '%s'" % Semana.dados["pedido"]), "a conta a pagar gravada")
        self.assertEqual(conta, [["1", "1250.50", "-", "TENDAS PARANÁ LTDA"]])
        sub = b.valores("SELECT CAST(VALOR AS NUMERIC(12,2)) || '|' || PAGAMENTO FROM FSUBPAGAR")
        self.assertEqual(sub, [["500.00", hoje.isoformat()]])
        self.fechar("CONTAS  a  PAGAR")
        # The marking list shows it still to be paid.
        self.p.abrir("Cadastros/Contas a PAGAR/Marcar PAGAMENTOS", "lista  do  cadastro  de  CONTAS  a  PAGAR")
        time.sleep(1)
        self.t.foto("pagar-em-aberto")
        self.fechar("lista  do  cadastro  de  CONTAS  a  PAGAR")

    def test_13_parcela_recebida_na_lista(self):
        pedido, hoje = Semana.dados["pedido"], self.p.dia
        titulo = "lista  do  cadastro  de  CONTAS  a  RECEBER"
        j = self.p.abrir("Cadastros/Contas a RECEBER/Marcar RECEBIMENTO", titulo)
        time.sleep(1)
        # "Recebido EM" of the first row, the order's first instalment: the date and Enter.
        self.t.clique(j, 534, 161)
        self.t.digita(hoje.strftime("%d%m%y"))
        self.t.teclas("Return")
        b = self.banco()
        recebidas = espera(lambda: b.valores(
            "SELECT PARCELA FROM FRECEBER WHERE RECEBIMENTO = '%s'" % hoje.isoformat()), "a parcela marcada recebida")
        self.t.foto("marcar-recebimento")
        self.assertEqual(recebidas, [["%s-1" % pedido]])
        self.fechar(titulo)

    def test_14_parcela_recebida_em_parte(self):
        pedido, hoje = Semana.dados["pedido"], self.p.dia
        j = self.p.abrir("Cadastros/Contas a RECEBER/Contas a RECEBER", "CONTAS  A  RECEBER")
        self.t.clique(j, 307, 13)  # the search page
        time.sleep(1.5)
        self.t.foto("pesquisa-receber")
        # The second row, the order's second instalment, opens on the record's page.
        self.t.clique(j, 200, 197, vezes=2)
        time.sleep(1.5)
        self.t.foto("parcela-aberta")
        # 100,00 received today by PIX: the first row of the sub-receipts.
        for x, valor in ((85, "100,00"), (272, hoje.strftime("%d%m%y")), (540, "PIX")):
            self.t.clique(j, x, 567)
            self.t.digita(valor)
            self.t.teclas("Return")
        self.t.foto("parcela-em-parte")
        self.t.clique(j, 24, 763)  # the bar's save button
        self.responder()  # "REGISTRO  JÁ  CADASTRADO .. CONFIRMA  A  ALTERAÇÃO ???": SIM
        b = self.banco()
        sub = espera(lambda: b.valores(
            "SELECT PEDIDO || '|' || PARCELA || '|' || CAST(VALOR AS NUMERIC(12,2)) || '|' || RECEBIMENTO "
            "FROM FSUBRECEBER"), "o sub-recebimento gravado")
        self.assertEqual(sub, [[pedido, "%s-2" % pedido, "100.00", hoje.isoformat()]])
        parcelas = b.valores("SELECT PARCELA || '|' || COALESCE(CAST(RECEBIMENTO AS VARCHAR(10)), '-') || '|' || "
                             "CAST(VALOR AS NUMERIC(12,2)) FROM FRECEBER WHERE PEDIDO = %s ORDER BY PARCELA" % pedido)
        self.assertEqual(parcelas, [["%s-1" % pedido, hoje.isoformat(), "171.95"], ["%s-2" % pedido, "-", "171.95"]])

    def campo(self, j, x, y):
        """Clicks an entry and waits until it shows that it has the focus (its frame and
        cursor), so that what is typed next goes into it."""
        area = (max(x - 50, 0), max(y - 14, 0), 100, 28)
        antes = self.t.recorte(j, *area)
        self.t.clique(j, x, y)
        espera(lambda: self.t.recorte(j, *area) != antes, "o campo em %d,%d tomar o foco" % (x, y), limite=10)

    def test_15_conta_a_receber_avulsa(self):
        hoje = self.p.dia
        j = self.janela("CONTAS  A  RECEBER")
        # The bar's clear button asks first: "Deseja  LIMPAR .."; SIM gives a new receivable.
        self.t.clique(j, 300, 763)
        self.responder()
        time.sleep(1)
        self.campo(j, 500, 68)  # the client's number; Tab brings the name
        self.t.digita("2")
        self.t.teclas("Tab")
        time.sleep(1)
        # The value, received today (the date's mask from its start), the description.
        for (x, y), valor in (((126, 260), "250,00"), ((233, 260), hoje.strftime("%d%m%y")),
                              ((208, 388), "Tenda avulsa no balcão")):
            self.campo(j, x, y)
            self.t.teclas("Home")
            self.t.digita(valor)
            self.t.teclas("Tab")
        self.t.foto("receber-avulsa")
        self.t.clique(j, 24, 763)
        self.responder()
        b = self.banco()
        conta = espera(lambda: b.valores(
            "SELECT NUM_CLIENTE || '|' || CAST(VALOR AS NUMERIC(12,2)) || '|' || RECEBIMENTO || '|' || DESCRICAO "
            "FROM FRECEBER WHERE NUM_CLIENTE = 2"), "a conta avulsa gravada")  # the client of no order
        self.assertEqual(conta, [["2", "250.00", hoje.isoformat(), "TENDA AVULSA NO BALCÃO"]])
        self.fechar("CONTAS  A  RECEBER")

    def test_16_calendario_pago_e_aberto(self):
        hoje = self.p.dia
        pedido = Semana.dados["pedido"]
        # What the month's boxes add up, by due date, read from the rows steps 12 to 15
        # stored: the payable paid in part by a sub-payment is still open; of the
        # receivables, the instalment received whole and the one of no order are received,
        # the instalment received in part stays open (in the month it falls due).
        ini = hoje.replace(day=1)
        fim = (ini + datetime.timedelta(days=32)).replace(day=1) - datetime.timedelta(days=1)
        b = self.banco()

        def soma(tabela, quitada):
            return b.um("SELECT CAST(COALESCE(SUM(VALOR), 0) AS NUMERIC(12,2)) FROM %s WHERE VENCIMENTO "
                        "BETWEEN '%s' AND '%s' AND %s" % (tabela, ini.isoformat(), fim.isoformat(), quitada))

        segunda = b.um("SELECT VENCIMENTO FROM FRECEBER WHERE PARCELA = '%s-2'" % pedido)
        aberta_no_mes = ini.isoformat() <= segunda <= fim.isoformat()
        self.assertEqual(soma("FRECEBER", "RECEBIMENTO IS NOT NULL"), "421.95")  # 171.95 + 250.00
        self.assertEqual(soma("FRECEBER", "RECEBIMENTO IS NULL"), "171.95" if aberta_no_mes else "0.00")
        self.assertEqual(soma("FPAGAR", "(PAGO IS NULL OR UPPER(TRIM(PAGO)) <> 'S') AND PAGAMENTO IS NULL"),
                         "1250.50")
        self.assertEqual(soma("FPAGAR", "(UPPER(TRIM(PAGO)) = 'S' OR PAGAMENTO IS NOT NULL)"), "0.00")
        self.assertEqual(b.um("SELECT CAST(SUM(VALOR) AS NUMERIC(12,2)) FROM FSUBPAGAR"), "500.00")

        # The calendar's boxes are drawn, not text the test can read, and today's box has
        # a colour of its own, so it cannot be compared with another day's: each of the
        # three selections of "Quais" is processed and kept as a screenshot.
        j = self.p.abrir("Relatórios/Contas a RECEBER/Mensal", "Total  mensal  PAGAR  e  RECEBER")
        time.sleep(1)
        for passos in (0, 1, 2):  # "Quais": 0 open, 1 paid and received, 2 all
            self.t.clique(j, 254, 35)
            time.sleep(0.5)
            self.t.teclas("Home", *(["Down"] * passos), "Return")
            self.t.clique(j, 629, 34)  # "Processar"
            time.sleep(1.5)
            self.t.foto("calendario-%d" % passos)
        fechar_janela(self.t.display, j)

    for nome, f in list(locals().items()):
        if callable(f):
            setattr(Semana, nome, f)


_passos()


def main():
    global ARGS
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--program", required=True)
    a.add_argument("--source", required=True)
    a.add_argument("--keep", help="folder for the screenshots and the program's logs")
    ARGS, resto = a.parse_known_args()
    ARGS.program = os.path.abspath(ARGS.program)
    ARGS.source = os.path.abspath(ARGS.source)
    for ferramenta in ("Xvfb", "xdotool", "import", "isql-fb", "pdftotext"):
        if not shutil.which(ferramenta):
            print("semana: falta %s (scripts/common.sh o instala)" % ferramenta, file=sys.stderr)
            return 1
    atexit.register(encerrar_processos)
    signal.signal(signal.SIGTERM, lambda *_: (encerrar_processos(), os._exit(143)))
    prog = unittest.main(argv=[sys.argv[0], "-v", *resto], exit=False)
    return 0 if prog.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
