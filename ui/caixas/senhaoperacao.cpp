/*
 * Decides whether a menu option may be used by finding the password stored for a permission name
 * and, if there is one, asking the user for it. It also adds exit callbacks to the shared list
 * ExitEPCAsys.
 */
#include "ui/caixas/senhaoperacao.h"

#include "ui/caixas/boxes.h"
#include "core/texto/lists.h"
#include "ui/caixas/prompts.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"

#include <QLineEdit>

namespace {

// The password the option holds at that name's place; empty when none.
QString senhaDAopcao(qint32 Indice, const QString& Nome) {
  // An option that is not in the list holds no password.
  if (Indice < 0 || Indice >= MenuOPCOEs.size()) return {};
  // The list is resized to the number of names, so the index found below is valid even when the
  // option stores fewer passwords. With three names and two stored parts, the third entry is empty
  // and counts as no password.
  ArrayString senhas;
  rUTILsplit(senhas, MenuOPCOEs[Indice].SenhasMENU, QStringLiteral("\\==\\"));
  senhas.resize(SenhasNOMEsSYS.size());
  const qint32 i = rUTILindexOF(Nome, SenhasNOMEsSYS);
  if (i < 0 || !rUTILnotEMPTY(senhas[i])) return {};
  return senhas[i];
}

}  // namespace

bool rUTILtemSENHAmenu(qint32 Indice, const QString& Nome) { return !senhaDAopcao(Indice, Nome).isEmpty(); }

bool rUTILsenhaMENU(qint32 Indice, const QString& Nome) {
  const QString senha = senhaDAopcao(Indice, Nome);
  // An empty password ends the test at once, so the prompt does not appear.
  return senha.isEmpty() || rUTILpedirSENHA(senha);
}

bool rUTILpedirSENHA(const QString& Esperada) {
  QString digitada;
  rDigSENHA(true, digitada);
  if (rUTILigual(digitada, Esperada)) return true;
  // The form may not exist, because rDigSENHA makes none without a GUI.
  if (frmDigSENHA) frmDigSENHA->ME->clear();
  rMenBIGaviso(QStringLiteral("VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA  OPÇÃO"));
  return false;
}

void rUTILaddEXITepca(const QString& Formulario, const TIPOprocedureMETHOD& Metodo) {
  regEXITepca r;
  r.FORMULARIO = Formulario;
  r.ExecEXITepca = Metodo;
  ExitEPCAsys.append(r);
}
