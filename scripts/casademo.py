#!/usr/bin/env python3
"""A demo installation of the program and the way through its main menu, as scripts/look.sh
and the week test (tests/week/semana.py) use them.

    casademo.py FOLDER SOURCE [MENU/PATH]

makes FOLDER the program folder of a demo installation as the first-run set-up makes it
(Rodavo2.INI, written only when missing: an embedded Firebird database in its own folder,
no log-in; V2MENU.MI: every menu enabled) and prints the position of each caption of
MENU/PATH in its menu, separated by spaces. Captions are joined by "/"; a caption may
hold " / " ("Pessoal / equipe").
"""
import os
import re
import sys


def arvore_menu(fonte):
    """The captions of each menu of the main menu (separators left out) and every path,
    read from the menu's declaration as the first-run set-up lists the options."""
    with open(os.path.join(fonte, "app", "menuprincipal.cpp"), encoding="utf-8") as f:
        texto = f.read()
    arvore = texto[texto.index("const QList<NoMENU>& arvore()"):]
    arvore = arvore[:arvore.index("}();")]
    pilha, caminhos, filhos = [], [], {(): []}
    for m in re.finditer(r'grupo\(\s*"([^"]*)",\s*\{|(?:\bE|\bitem)\(\s*"([^"]*)"|\}\)', arvore):
        if m.group(1) is not None:
            filhos[tuple(pilha)].append(m.group(1))
            pilha.append(m.group(1))
            filhos[tuple(pilha)] = []
            caminhos.append("".join(pilha))
        elif m.group(2) is not None:
            if m.group(2) != "-":
                filhos[tuple(pilha)].append(m.group(2))
                caminhos.append("".join(pilha) + m.group(2))
        elif pilha:
            pilha.pop()
    return filhos, caminhos


def passos_menu(filhos, caminho):
    """The position of each caption of the path in its menu; a caption that is not there
    raises KeyError naming the path up to it."""
    passos, nivel = [], []
    for legenda in [p for p in re.split(r"(?<! )/(?! )", caminho) if p]:
        lista = filhos.get(tuple(nivel), [])
        if legenda not in lista:
            raise KeyError("/".join(nivel + [legenda]))
        passos.append(lista.index(legenda))
        nivel.append(legenda)
    return passos


def preparar(pasta, fonte):
    """The demo program folder; returns the captions of each menu (see arvore_menu)."""
    q = os.path.join(pasta, "Quintara")
    for p in ("Temp", "Config", "BDados"):
        os.makedirs(os.path.join(q, p), exist_ok=True)
    filhos, caminhos = arvore_menu(fonte)
    ini = os.path.join(pasta, "Rodavo2.INI")
    if not os.path.exists(ini):
        with open(ini, "w", encoding="cp1252") as f:
            f.write(
                "[SISTEMA]\nEXECPROCEDURE=S\nFazerBACKUP=N\nDirLOCAL={q}/Config/\nDirTRAB={q}/\nDirTEMP={q}/Temp/\n"
                "naoESTAemREDE=ABORTA\nMasterUSUARIO=\nMasterSENHA=\n\n[TabelasPARADOX]\nDirDADOS={q}/Temp/Temp/\n\n"
                "[TabelasTMP]\nDirDADOS={q}/Temp/\n\n[SERVIDOR1]\nAliasNAME=V2FireBIRD\nTipoARQUIVO=FireBIRD\n"
                "MetodoACESSO=IsZEOS\nDirDADOS={q}/BDados/\nSERVIDOR=\nUSUARIO=\nSENHA=\nAcessoTABELAS=DIRETO\n"
                "SOserver=LINUX\n".format(q=q))
    # As the program reads it.
    with open(os.path.join(pasta, "V2MENU.MI"), "w", encoding="cp1252") as f:
        f.write("MenuSYS\\==\\" + "".join(c + "\\==\\" for c in caminhos))
    return filhos


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit("usage: casademo.py FOLDER SOURCE [MENU/PATH]")
    filhos = preparar(argv[1], argv[2])
    try:
        passos = passos_menu(filhos, argv[3] if len(argv) > 3 else "")
    except KeyError as e:
        sys.exit("casademo.py: no menu entry " + e.args[0])
    print(" ".join(map(str, passos)))


if __name__ == "__main__":
    main(sys.argv)
