// What hangs on the record of a bar's form, as the record's kind declares it: the deletes
// and renumberings of the bar go through it, inside their write scopes.
#include "app/dependentes.h"
#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "ui/caixas/boxes.h"

namespace {

LinhaREGISTRO linhaDE(TQs& Qs) {
  LinhaREGISTRO l;
  if (TDataSet* d = Qs.rDataSET())
    for (const TField* f : d->Fields()) l.insert(f->FieldName.toUpper(), Qs.rAsString(f->FieldName, true));
  return l;
}

// A read that failed: the user hears that the database did not answer, or what failed.
void naoLIDO(const QString& Fim) {
  if (rFalhouPORconexao())
    rAvisarSEMresposta();
  else
    rMenBIGaviso(rTextoDEPENDENTEsNAOlidos(Fim));
}

// The value the form shows for a field of its main table; false when no entry shows it.
bool valorNAtela(const QString& Formulario, const QString& Tabela, const QString& Campo, QString& Valor) {
  ArrayString c{Campo}, v;
  rUTILvaloresCONTROLES(Formulario, Tabela, c, v);
  if (v.isEmpty()) return false;
  Valor = v.first();
  return true;
}

// The entry of the form that shows a field of its main table.
TME* entradaDO(const QString& Formulario, const QString& Tabela, const QString& Campo) {
  const QString tabela = rUTILtabelaDoSQL(Tabela);
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!rUTILigual(r.Formulario, Formulario) || !rUTILigual(r.Campo, Campo)) continue;
    if (!r.TabelaDESTINO.trimmed().isEmpty() && !rUTILigual(rUTILtabelaDoSQL(r.TabelaDESTINO), tabela)) continue;
    if (TME* me = r.Mask_Edit.como<TME>()) return me;
  }
  return nullptr;
}

}  // namespace

bool TEpcaBARRA::rLinhaGUARDADA(TQs& Qs) {
  if (!fV1 || slot().TABELAsCADASTRO.isEmpty()) return false;
  ArrayString campos{QStringLiteral("IdentificadorUNIVERSAL")}, valores{slot().IdentificadorUNIVERSAL.trimmed()};
  if (!slot().NumREGISTRO.trimmed().isEmpty()) {
    campos << QStringLiteral("NUMREGISTRO");
    valores << slot().NumREGISTRO.trimmed();
  }
  return fV1->rQsLOCATE(Qs, slot().TABELAsCADASTRO.first(), campos, valores, true);
}

bool TEpcaBARRA::dependentesDAexclusao(const QString& Universal, bool Apagar) {
  const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(slot().TABELAsCADASTRO.value(0));
  if (!d) return true;
  if (!Apagar) {
    QStringList motivos;
    if (!rImpedeEXCLUSAO(*d, LinhaAPAGADA, Universal, motivos)) {
      naoLIDO(QStringLiteral("NADA  FOI  EXCLUÍDO"));
      return false;
    }
    if (motivos.isEmpty()) return true;
    rMenBIGaviso(rTextoEXCLUSAOrecusada(*d, LinhaAPAGADA, motivos));
    return false;
  }
  // The form's own tables went by its key; what else hangs on the record goes with it.
  if (rApagarPENDENTEs(*d, LinhaAPAGADA, Universal, slot().TABELAsCADASTRO)) return true;
  if (fV1 && fV1->rFalhouLOCATE()) naoLIDO(QStringLiteral("NADA  FOI  EXCLUÍDO"));
  return false;
}

bool TEpcaBARRA::moverDEPENDENTEs() {
  const QString principal = slot().TABELAsCADASTRO.value(0);
  const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(principal);
  const QString universal = slot().IdentificadorUNIVERSAL.trimmed();
  if (!d || !fV1 || universal.isEmpty()) return true;
  // The record's row as stored, in the save's scope.
  TQs q;
  if (!rLinhaGUARDADA(q)) {
    if (!fV1->rFalhouLOCATE()) return true;
    naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
    return false;
  }
  const LinhaREGISTRO antes = linhaDE(q);
  // The values the rows hang by, as the form shows them; a field it does not show stays.
  LinhaREGISTRO depois = antes;
  const auto daTELA = [&](const QString& Campo) {
    QString v;
    if (valorNAtela(NOMEdoFORMULARIO, principal, Campo, v)) depois.insert(Campo.toUpper(), v.trimmed());
  };
  for (const QString& c : d->Chave) daTELA(c);
  for (const PendenteTABELA& p : d->Pendentes)
    for (const QString& c : p.DoREGISTRO + p.DesempateDoREGISTRO) daTELA(c);
  // A line of another record (a person's line in the drivers' list) is found by that
  // record through its number and name: they change there, where the line follows.
  DonoDALINHA dono;
  if (!rDonoDAlinha(principal, antes, dono)) {
    naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
    return false;
  }
  if (dono.Declaracao) {
    const PendenteTABELA& p = *dono.Pendente;
    for (const QString& c : p.Campos + p.LegadoCAMPOs) daTELA(c);
    bool mudou = false;
    for (const QString& c : p.Campos + p.LegadoCAMPOs)
      mudou = mudou || !rMesmoVALORchave(antes.value(c.toUpper()).trimmed(), depois.value(c.toUpper()).trimmed());
    if (mudou) {
      rMenBIGaviso(QStringLiteral("O  ") + d->Nome + QStringLiteral("  ") + rNumeroDOregistro(*d, antes) +
                   QStringLiteral("  É  A  LINHA  DE  ") + p.Nome + QStringLiteral("  DO  ") + dono.Declaracao->Nome +
                   QStringLiteral("  ") + rNumeroDOregistro(*dono.Declaracao, dono.Linha) +
                   QStringLiteral(":  O  NÚMERO  E  O  NOME  SÓ  MUDAM  NO  CADASTRO  DELE ..  NADA  FOI  SALVO"));
      return false;
    }
  }
  // Two entries told apart on the documents by number and name never become one.
  QString recusa;
  if (!rIdentidadeDEoutro(*d, antes, depois, recusa)) {
    naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
    return false;
  }
  if (!recusa.isEmpty()) {
    rMenBIGaviso(recusa);
    return false;
  }
  QStringList ocupadas;
  if (!rPendentesNOnovo(*d, antes, depois, universal, ocupadas)) {
    naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
    return false;
  }
  if (!ocupadas.isEmpty()) {
    rMenBIGaviso(QStringLiteral("O  ") + d->Nome + QStringLiteral("  ") + rNumeroDOregistro(*d, antes) +
                 QStringLiteral("  NÃO  PODE  PASSAR  A  ") + rNumeroDOregistro(*d, depois) +
                 QStringLiteral(":  JÁ  HÁ  ") + ocupadas.join(QStringLiteral(",  ")) +
                 QStringLiteral("  GUARDADOS  COM  ESSE  NÚMERO ..  NADA  FOI  SALVO"));
    return false;
  }
  if (rMoverPENDENTEs(*d, antes, depois, universal)) return true;
  if (fV1->rFalhouLOCATE()) naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
  return false;
}

void TEpcaBARRA::manterUNICOs(TQs& Linha, const ArrayString& Achados) {
  const QString principal = slot().TABELAsCADASTRO.value(0);
  ArrayString unicos;
  if (const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(principal)) unicos = d->Unicos;
  // A form that numbers its records gives its code field one.
  if (PESQautoCODIGO)
    if (TDigite* c = PESQdigite1() ? PESQdigite1() : PESQdigite2())
      if (c->ME && c->ME->NumRIC >= 0 && c->ME->NumRIC < RICsys.size()) {
        const QString campo = RICsys[c->ME->NumRIC].Campo.trimmed();
        if (!campo.isEmpty() && !unicos.contains(campo, Qt::CaseInsensitive)) unicos << campo;
      }
  for (const QString& campo : std::as_const(unicos)) {
    if (Achados.contains(campo, Qt::CaseInsensitive)) continue;
    const QString guardado = Linha.rAsString(campo, true).trimmed();
    QString tela;
    if (rUTILisEMPTY(guardado) || !valorNAtela(NOMEdoFORMULARIO, principal, campo, tela) || tela.trimmed() == guardado)
      continue;
    if (TME* me = entradaDO(NOMEdoFORMULARIO, principal, campo)) me->rSet(guardado);
  }
}

bool TEpcaBARRA::unicosLIVREs() {
  const QString principal = slot().TABELAsCADASTRO.value(0);
  const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(principal);
  if (!d || !fV1) return true;
  // The record itself: its row (the instalments of one document share a universal key),
  // or for a stored row without a universal key its row alone.
  const bool novo = slot().EPCA == QStringLiteral("C");
  const QString universal = slot().IdentificadorUNIVERSAL.trimmed();
  const QString numero = slot().NumREGISTRO.trimmed();
  const auto proprio = [&](TQs& q) {
    if (novo) return false;
    const QString u = q.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed();
    const QString n = q.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed();
    if (!numero.isEmpty()) return n == numero && (u == universal || universal.isEmpty());
    return !universal.isEmpty() && u == universal;
  };
  // The key's own fields were looked up by the save itself (a record found by them is the
  // one written, after its box); a code another workstation stores meanwhile is the write
  // scope's unique key to find.
  const ArrayString chave = rCamposCHAVE(principal);
  for (const QString& campo : d->Unicos) {
    if (chave.contains(campo, Qt::CaseInsensitive)) continue;
    QString valor;
    if (!valorNAtela(NOMEdoFORMULARIO, principal, campo, valor) || rUTILisEMPTY(valor)) continue;
    TQs q;
    if (!fV1->rQsLOCATE(q, principal, ArrayString{campo}, ArrayString{valor.trimmed()}, true)) {
      if (!fV1->rFalhouLOCATE()) continue;
      naoLIDO(QStringLiteral("NADA  FOI  SALVO"));
      return false;
    }
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      if (proprio(q) || !rMesmoVALORchave(q.rAsString(campo, true), valor)) continue;
      QString rotulo;
      rUTILlabelDOcampo(rUTILtabelaDoSQL(principal), campo, rotulo);
      const LinhaREGISTRO l = linhaDE(q);
      rMenBIGaviso(QStringLiteral("O  ") + (rotulo.trimmed().isEmpty() ? campo : rotulo.trimmed()) +
                   QStringLiteral("  ") + valor.trimmed() + QStringLiteral("  JÁ  É  DE  OUTRO  ") + d->Nome +
                   QStringLiteral(" ( ") + rNumeroDOregistro(*d, l) + QStringLiteral(" ) ..  NADA  FOI  SALVO"));
      return false;
    }
  }
  return true;
}

QString rTextoCHAVEantesDAlista(const ArrayString& Campos) {
  return QStringLiteral("O(s)  CAMPO(s)  CHAVE( ") + Campos.join(QStringLiteral(", ")) +
         QStringLiteral(
             " )  FORAM  ALTERADO(s) ..  SALVE  O  REGISTRO  PARA  GRAVAR  AS  LINHAS  DA  PLANILHA ..  NADA  "
             "FOI  SALVO");
}
