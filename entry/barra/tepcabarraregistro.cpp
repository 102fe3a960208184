// The edit bar's record operations: load, clear, delete, repeat, reload, quick search
// and the automatic code.
#include "app/autocodigo.h"
#include "app/dependentes.h"
#include "entry/logentrada.h"
#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "ui/caixas/senhaoperacao.h"
#include "app/menuprincipal.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/numeros/numeros.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/tdigite.h"
#include "entry/barra/codigoautomatico.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The values of the fields in the query's current row (empty for fields it lacks).
ArrayString valoresNA(TQs& Qs, const ArrayString& Campos) {
  ArrayString r;
  for (const QString& c : Campos) r << Qs.rAsString(c, true);
  return r;
}

// Whether the field is a column of the catalogued table.
bool campoDAtabela(const QString& Tabela, const QString& Campo) {
  return rUTILigual(Campo, QStringLiteral("IdentificadorUNIVERSAL")) ||
         rUTILigual(Campo, QStringLiteral("NumREGISTRO")) || rUTILcampoEXISTE(rUTILtabelaDoSQL(Tabela), Campo);
}

bool pesquisar(TEpcaBARRA& Barra);

// The quick search's read of the record it is about to load, in the load's transaction:
// the table and the fields and values it found the row by.
struct BuscaLIDA {
  QString Tabela;
  ArrayString Campos, Valores;
};
BuscaLIDA buscaLIDA;

// The query holds exactly the record of that universal key and record number.
bool soESSAlinha(TQs& Qs, const QString& Universal, const QString& NumREGISTRO) {
  return Qs.rIsOpen() && Qs.rRecordCount() == 1 &&
         Qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == Universal &&
         Qs.rAsString(QStringLiteral("NUMREGISTRO"), true) == NumREGISTRO;
}

// Every row of the query holds the values in the fields (as text, trailing blanks
// aside): rows a statement found by those values or by another key that are all of them.
bool todasDAchave(TQs& Qs, const ArrayString& Campos, const ArrayString& Valores) {
  const auto semFIM = [](const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace()) --n;
    return QStringView(t).left(n);
  };
  bool todas = Campos.size() == Valores.size();
  for (Qs.rFirst(); todas && Qs.rNotEOF(); Qs.rNext())
    for (qsizetype i = 0; todas && i < Campos.size(); ++i)
      todas = rUTILsemVALOR(Valores[i]) || semFIM(Qs.rAsString(Campos[i], true)) == semFIM(Valores[i]);
  Qs.rFirst();
  return todas;
}

bool todosVAZIOs(const ArrayString& Valores) {
  for (const QString& v : Valores)
    if (!rUTILisEMPTY(v)) return false;
  return true;
}

// Whether another row of the table carries the universal key (the instalments or payables
// one document wrote share its key); false with Falhou set when the table could not be read.
bool universalPARTILHADO(const QString& Tabela, const QString& Universal, bool& Falhou) {
  Falhou = false;
  if (rUTILisEMPTY(Universal)) return false;
  TQs q;
  if (fV1->rQsLOCATE(q, Tabela, ArrayString{QStringLiteral("IdentificadorUNIVERSAL")}, ArrayString{Universal}, false))
    return q.rRecordCount() > 1;
  Falhou = fV1->rFalhouLOCATE();
  return false;
}

// The key fields of each table and their values in the record's row (fields the row
// lacks are left out), read before anything of the record is written.
QList<std::pair<ArrayString, ArrayString>> chavesDAlinha(TQs& Linha, const ArrayString& Tabelas) {
  QList<std::pair<ArrayString, ArrayString>> r;
  for (const QString& tabela : Tabelas) {
    ArrayString campos, valores;
    for (const QString& c : TEpcaBARRA::rCamposCHAVE(tabela)) {
      if (!Linha.rFieldEXISTs(c)) continue;
      campos << c;
      valores << Linha.rAsString(c, true);
    }
    r.append({campos, valores});
  }
  return r;
}

const QString IdentificadorUNIVERSALcampo = QStringLiteral("IdentificadorUNIVERSAL");
const QString NumREGISTROcampo = QStringLiteral("NUMREGISTRO");

// The last load left the form as it was (it stopped before changing anything).
bool cargaSEMmudanca = false;

// A load that could not read something of the record: a database that did not answer is
// told as that (once per outage); anything else names the table whose rows could not be
// read, with the database's words.
struct FalhaCARGA {
  bool Conexao = false;
  QString Motivo;
  static FalhaCARGA agora() { return {rFalhouPORconexao(), rMotivoDAultimaFALHA().trimmed()}; }
  void avisar(const QString& Tabela) const {
    if (Conexao) {
      rAvisarSEMresposta();
      return;
    }
    const QString tabela = rUTILtabelaDoSQL(Tabela).trimmed().toUpper();
    QString t = QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") +
                (tabela.isEmpty() ? QStringLiteral("O  REGISTRO") : QStringLiteral("A  TABELA  ") + tabela) +
                QStringLiteral(" ..  O  REGISTRO  NÃO  FOI  CARREGADO");
    if (!Motivo.isEmpty()) t += QStringLiteral("  ..  ") + Motivo.left(500);
    rMenBIGaviso(t);
  }
};

}  // namespace

ArrayString TEpcaBARRA::rCamposCHAVE(const QString& Tabela) {
  ArrayString campos;
  rUTILorderBYdoSQL(Tabela, campos);
  for (QString& c : campos) c = c.trimmed();
  campos.removeAll(QString());
  return campos;
}

// ---------------------------------------------------------------------------
// Load.

bool TEpcaBARRA::rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO) {
  return rTABELAsTOcontrols(IdentificadorUNIVERSAL, NumREGISTRO, nullptr);
}

bool TEpcaBARRA::rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, TQs* QsORIGEM) {
  // Offered to this load only (a load run by its hooks reads for itself).
  const BuscaLIDA busca = std::exchange(buscaLIDA, BuscaLIDA{});
  const ArrayString tabelas = slot().TABELAsPESQUISA;
  // A load that could not read any part of the record (its first table, a further table,
  // a grid, what its hooks read) is no load: the form is cleared and taken for a new one,
  // so that no save from it is taken for a change of the record asked for, and no grid
  // left empty is saved over its stored rows.
  const quint64 marca = rMarcaFALHAS();
  QString ilegivel;  // the table whose rows could not be read
  cargaSEMmudanca = false;
  // The record and its grids read in one transaction per server: one snapshot for all
  // of them, and one transaction to start and end instead of one per statement. Begun
  // before anything changes the form: a server that does not answer leaves the form as
  // it is (the user is told when the transaction cannot begin).
  std::optional<TransacaoTABELAS> leitura;
  if (fV1 && !tabelas.isEmpty()) {
    rLimparCONFLITO();
    leitura.emplace(tabelas);
    if (!leitura->Iniciada() && rFalhouPORconexao()) {
      cargaSEMmudanca = true;
      return false;
    }
  }
  if (EnterPESQm) EnterPESQm();
  if (EnterPESQ) EnterPESQ();
  LastSAVE = false;
  // The bar's query is read again below: rows it offered to the grids (a load this one
  // runs inside of) are not offered any more.
  TSG::LidasANTES = {};
  {
    // A record loaded is never a cleared form: the cleared form is noted below only when
    // the record is not found, before anything else changes the form.
    const QScopedValueRollback semRETRATO(RetratoAOlimpar, false);
    rClear();
  }
  rUTILflagCONTROLES(true);
  bool achou = false;
  // A row without a key of its own (an instalment written by its document, numbered by
  // it and not by this register) is found by its universal key like a row of no grid.
  if (QsORIGEM && !tabelas.isEmpty() && todosVAZIOs(valoresNA(*QsORIGEM, TEpcaBARRA::rCamposCHAVE(tabelas.first()))))
    QsORIGEM = nullptr;
  if (fV1 && !tabelas.isEmpty()) {
    TQs& barra = *fV1->QsEPCAbarra;
    TQs& zero = *fV1->QsEPCAzero;
    // The bar's query reads each row's version along with it, for the save to compare.
    const auto naBARRA = [](auto&& Leitura) {
      const QScopedValueRollback comVERSAO(fV1->ComVERSAO, true);
      return Leitura();
    };
    const QString primeira = tabelas.first();
    CamposSYS = TEpcaBARRA::rCamposCHAVE(primeira);
    if (QsORIGEM) {
      ConteudosCHAVEsys = valoresNA(*QsORIGEM, CamposSYS);
      achou = naBARRA([&] { return fV1->rQsLOCATE(barra, primeira, CamposSYS, ConteudosCHAVEsys, true); }) &&
              fV1->rQsLOCATE(zero, primeira, CamposSYS, ConteudosCHAVEsys, true);
    } else {
      ArrayString campos{QStringLiteral("IdentificadorUNIVERSAL")};
      ArrayString valores{IdentificadorUNIVERSAL};
      if (!NumREGISTRO.trimmed().isEmpty()) {
        campos << QStringLiteral("NUMREGISTRO");
        valores << NumREGISTRO;
      }
      // The quick search has just read this very row into the bar's query in this
      // transaction: it stays, and the copy kept for comparison reads it by the search's
      // own statement instead of preparing another.
      if (!busca.Tabela.isEmpty() && rUTILigual(busca.Tabela, primeira) &&
          soESSAlinha(barra, IdentificadorUNIVERSAL, NumREGISTRO))
        achou = fV1->rQsLOCATE(zero, primeira, busca.Campos, busca.Valores) &&
                soESSAlinha(zero, IdentificadorUNIVERSAL, NumREGISTRO);
      if (!achou)
        achou = naBARRA([&] { return fV1->rQsLOCATE(barra, primeira, campos, valores, true); }) &&
                fV1->rQsLOCATE(zero, primeira, campos, valores, true);
    }
    // A record that could not be read is not a record not found.
    if (rFalhouDESDE(marca) || (!achou && fV1->rFalhouLOCATE())) ilegivel = primeira;
    if (achou && ilegivel.isEmpty()) {
      slot().NumREGISTRO = zero.rAsString(QStringLiteral("NUMREGISTRO"), true);
      slot().IdentificadorUNIVERSAL = IdentificadorUNIVERSAL;
      slot().EPCA = QStringLiteral("P");
      UniversalCARGA = IdentificadorUNIVERSAL;
      NumeroCARGA = slot().NumREGISTRO.trimmed();
      // A row stored without a key of its own, or naming its document, was written by a
      // document.
      DocumentoCARGA = (!CamposSYS.isEmpty() && todosVAZIOs(valoresNA(barra, CamposSYS))) ||
                       std::any_of(CamposDOCUMENTO.cbegin(), CamposDOCUMENTO.cend(),
                                   [&](const QString& c) { return !rUTILisEMPTY(barra.rAsString(c.trimmed(), true)); });
      anotarLIDAs(soESSAlinha(barra, IdentificadorUNIVERSAL, slot().NumREGISTRO) ? &barra : nullptr, primeira,
                  ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                  ArrayString{IdentificadorUNIVERSAL, slot().NumREGISTRO});
      CamposCHAVEsys = CamposSYS;
      const bool chaveVAZIA = !QsORIGEM && todosVAZIOs(valoresNA(barra, CamposSYS));
      preencherCONTROLES(primeira, true, chaveVAZIA, -1, IdentificadorUNIVERSAL);
      if (CamposCHAVEsys.size() != ConteudosCHAVEsys.size()) ConteudosCHAVEsys = valoresNA(barra, CamposCHAVEsys);
      // Other records of the table carrying the record's universal key (the instalments or
      // payables one document wrote share it): rows of that key are then no row of this
      // record's, and the further tables' rows are its key's alone.
      bool partilhada = false;
      if (tabelas.size() > 1 && ilegivel.isEmpty()) {
        bool falhou = false;
        partilhada = universalPARTILHADO(primeira, IdentificadorUNIVERSAL, falhou);
        if (falhou) ilegivel = primeira;
      }
      for (qsizetype t = 1; t < tabelas.size() && ilegivel.isEmpty(); ++t) {
        const QString tabela = tabelas[t];
        CamposSYS = TEpcaBARRA::rCamposCHAVE(tabela);
        ConteudosSYS = valoresNA(zero, CamposSYS);
        // Such a record stored without a key of its own (a payable its order wrote, not yet
        // numbered) owns the rows the form tells apart for it (LinhasSEMchave), and none
        // when it tells none: another record's rows are never shown, nor stored, as its own.
        if (partilhada && !CamposSYS.isEmpty() && todosVAZIOs(ConteudosSYS)) {
          ArrayString campos, valores;
          if (LinhasSEMchave && LinhasSEMchave(tabela, campos, valores) && !campos.isEmpty() &&
              campos.size() == valores.size() && !todosVAZIOs(valores)) {
            const bool achadas = naBARRA([&] { return fV1->rQsLOCATE(barra, tabela, campos, valores, true); });
            if (!achadas && fV1->rFalhouLOCATE()) {
              ilegivel = tabela;
              break;
            }
            anotarLIDAs(&barra, tabela, campos, valores);
            const TSGlinhasLIDAS oferta(TSG::LinhasLIDAS{&barra, tabela, campos, valores, !achadas});
            preencherCONTROLES(tabela, achadas, false, -1, IdentificadorUNIVERSAL, {campos, valores});
          } else {
            preencherCONTROLES(tabela, false, false, -1, IdentificadorUNIVERSAL);
          }
          if (rFalhouDESDE(marca)) ilegivel = tabela;
          continue;
        }
        // The fields and values the table's rows were found by.
        ArrayString lidosCAMPOs = CamposSYS, lidosVALORES = ConteudosSYS;
        bool linha = false, porUNIVERSAL = false, nenhuma = false;
        qint32 posOUTRO = -1;
        // The search the bar's query holds the rows of.
        ArrayString lidaCAMPOs, lidaVALORES;
        QString lidaOU;
        const auto ler = [&](const ArrayString& Campos, const ArrayString& Valores) {
          lidaCAMPOs = Campos;
          lidaVALORES = Valores;
          lidaOU.clear();
          return naBARRA([&] { return fV1->rQsLOCATE(barra, tabela, Campos, Valores, true); });
        };
        // Without further indexes, the rows of the record's key and those of its universal
        // key are read by one statement: none at all (a grid the record never filled)
        // settles both reads, and rows all of the key are the key's rows. Anything else is
        // read again as below.
        if (OutrosINDICEsPESQUISA.isEmpty() && !partilhada && naBARRA([&] {
              return fV1->rQsLOCATEou(barra, tabela, lidosCAMPOs, lidosVALORES,
                                      QStringLiteral("IdentificadorUNIVERSAL"), IdentificadorUNIVERSAL);
            })) {
          lidaCAMPOs = lidosCAMPOs;
          lidaVALORES = lidosVALORES;
          lidaOU = QStringLiteral("IdentificadorUNIVERSAL");
          nenhuma = barra.rRecordCount() == 0;
          linha = !nenhuma && todasDAchave(barra, lidosCAMPOs, lidosVALORES);
        }
        if (!linha && !nenhuma) linha = ler(lidosCAMPOs, lidosVALORES);
        if (nenhuma) {
          lidosCAMPOs = {QStringLiteral("IdentificadorUNIVERSAL")};
          lidosVALORES = {IdentificadorUNIVERSAL};
        } else if (!linha) {
          if (OutrosINDICEsPESQUISA.isEmpty() && !partilhada) {
            lidosCAMPOs = {QStringLiteral("IdentificadorUNIVERSAL")};
            lidosVALORES = {IdentificadorUNIVERSAL};
            linha = ler(lidosCAMPOs, lidosVALORES);
            porUNIVERSAL = linha;
          } else if (!OutrosINDICEsPESQUISA.isEmpty()) {
            for (qsizetype i = 0; i < OutrosINDEXsPESQ.size() && !linha; ++i) {
              const QString campo = OutrosINDEXsPESQ[i].trimmed();
              lidosCAMPOs = {campo};
              lidosVALORES = {zero.rAsString(campo, true)};
              linha = ler(lidosCAMPOs, lidosVALORES);
              if (linha) posOUTRO = qint32(i);
            }
          }
        }
        anotarLIDAs(&barra, tabela, lidaCAMPOs, lidaVALORES, lidaOU,
                    lidaOU.isEmpty() ? QString() : IdentificadorUNIVERSAL);
        // Without a search-grid row, a further table whose key values read empty is
        // offered to the grids by the record's universal key.
        if (!QsORIGEM && !partilhada && (!linha || todosVAZIOs(valoresNA(barra, CamposSYS)))) porUNIVERSAL = true;
        // A grid of the table asking for the rows just found takes them as they are (and
        // asking by the universal key where there were none, takes none).
        const TSGlinhasLIDAS oferta(linha || nenhuma
                                        ? TSG::LinhasLIDAS{&barra, tabela, lidosCAMPOs, lidosVALORES, nenhuma}
                                        : TSG::LinhasLIDAS{});
        preencherCONTROLES(tabela, linha, porUNIVERSAL, posOUTRO, IdentificadorUNIVERSAL);
        if (rFalhouDESDE(marca)) ilegivel = tabela;
      }
    }
    leitura->Confirmar();
  }
  if (!achou) rAnotarFORMULARIOlimpo(*this);
  if (ExitPESQm) ExitPESQm();
  if (ExitPESQ) ExitPESQ();
  if (rFalhouDESDE(marca) || !ilegivel.isEmpty()) {
    const FalhaCARGA falha = FalhaCARGA::agora();
    rClear();
    falha.avisar(ilegivel);
    return false;
  }
  if (achou) {
    rAnotarFORMULARIOcarregado(*this);
    anotarPESQUISA();
  }
  return achou;
}

void TEpcaBARRA::preencherCONTROLES(const QString& Tabela, bool Achou, bool PorUNIVERSAL, qint32 PosOUTRO,
                                    const QString& Universal, const std::pair<ArrayString, ArrayString>& Linhas) {
  TQs& barra = *fV1->QsEPCAbarra;
  TQs& zero = *fV1->QsEPCAzero;
  const QString nome = rUTILtabelaDoSQL(Tabela);
  for (qsizetype i = 0; i < RICsys.size(); ++i) {
    if (!RICsys[i].Flag || !rUTILigual(RICsys[i].Formulario, NOMEdoFORMULARIO)) continue;
    if (!RICsys[i].TabelaORIGEM.trimmed().isEmpty() && !rUTILigual(RICsys[i].TabelaORIGEM, nome)) continue;
    if (RICsys[i].rSetFromTABLE) {
      ArrayString campos, valores;
      if (!Linhas.first.isEmpty()) {
        campos = Linhas.first;
        valores = Linhas.second;
      } else if (PosOUTRO >= 0) {
        campos = {OutrosINDEXsPESQ[PosOUTRO].trimmed()};
        valores = {zero.rAsString(campos.first(), true)};
      } else if (PorUNIVERSAL) {
        campos = {QStringLiteral("IdentificadorUNIVERSAL")};
        valores = {Universal};
      } else {
        campos = CamposSYS;
        valores = Achou ? valoresNA(barra, CamposSYS) : ArrayString(CamposSYS.size());
      }
      RICsys[i].Flag = false;
      const TIPOprocedureMETHOD2array hook = RICsys[i].rSetFromTABLE;
      hook(campos, valores);
    } else if (RICsys[i].rSetCONTEUDO) {
      const QString campo = RICsys[i].Campo;
      // A table whose row was not found gives its own fields empty values.
      if (Achou ? !barra.rFieldEXISTs(campo) : !campoDAtabela(Tabela, campo)) continue;
      const QString valor = Achou ? barra.rAsString(campo, true) : QString();
      RICsys[i].Flag = false;
      const TIPOprocedureMETHODstr hook = RICsys[i].rSetCONTEUDO;
      hook(valor);
    }
  }
}

// ---------------------------------------------------------------------------
// Clear.

void TEpcaBARRA::rClear() {
  ++Limpezas;
  EPCAatualSYS = NUM_EPCA;
  slot().EPCA = QStringLiteral("L");
  if (AntesCLEARm) AntesCLEARm();
  if (AntesCLEAR) AntesCLEAR();
  for (qsizetype i = 0; i < RICsys.size(); ++i) {
    if (!rUTILigual(RICsys[i].Formulario, NOMEdoFORMULARIO) || !RICsys[i].rClear) continue;
    const TIPOprocedureMETHOD hook = RICsys[i].rClear;
    hook();
  }
  slot().IdentificadorUNIVERSAL.clear();
  esquecerCARGA();
  if (DepoisCLEARm) DepoisCLEARm();
  if (DepoisCLEAR) DepoisCLEAR();
  ConteudosCHAVEsys.clear();
  slot().EPCA.clear();
  CamposCHAVEsys.clear();
  if (RetratoAOlimpar)
    rAnotarFORMULARIOlimpo(*this);
  else
    rEsquecerFORMULARIOlimpo(*this);
  anotarPESQUISA();
}

void TEpcaBARRA::anotarPESQUISA() {
  PesquisaMOSTRADA.clear();
  for (TDigite* d : {PESQdigite1(), PESQdigite2()}) PesquisaMOSTRADA << (d ? d->ME->rTexto() : QString());
}

void TEpcaBARRA::voltarPESQUISA() {
  const TDigite* d[] = {PESQdigite1(), PESQdigite2()};
  for (qsizetype i = 0; i < 2; ++i)
    if (d[i] && d[i]->ME->rTexto() != PesquisaMOSTRADA.value(i)) d[i]->ME->rSet(PesquisaMOSTRADA.value(i));
}

// ---------------------------------------------------------------------------
// Delete.

bool TEpcaBARRA::rDireitoEXCLUIR() { return rDireitoDAescrita(this, EscritaREGISTRO::Exclui, NUM_MENU); }

bool TEpcaBARRA::rDireitoGRAVAR(bool Alterar) {
  return rDireitoDAescrita(this, Alterar ? EscritaREGISTRO::Altera : EscritaREGISTRO::Acrescenta, NUM_MENU);
}

bool rChaveNAtela(const QWidget* Controle, ArrayString& Campos, ArrayString& Valores) {
  Campos.clear();
  Valores.clear();
  TEpcaBARRA* barra = rBarraDOcontrole(Controle);
  if (!barra || barra->slot().TABELAsCADASTRO.isEmpty()) return false;
  const QString principal = barra->slot().TABELAsCADASTRO.first();
  Campos = TEpcaBARRA::rCamposCHAVE(principal);
  rUTILvaloresCONTROLES(barra->NOMEdoFORMULARIO, principal, Campos, Valores);
  return true;
}

namespace {

// The option a write's rights are read from: NUM_MENU, or with -1 that of the bar of the
// control's form (the window's option comes first, rOpcaoDAjanela).
qint32 opcaoDAescrita(const QWidget* Controle, qint32 NUM_MENU) {
  if (NUM_MENU < 0)
    if (const TEpcaBARRA* barra = rBarraDOcontrole(Controle)) NUM_MENU = barra->NUM_MENU;
  return NUM_MENU;
}

// The options whose alter password a write that alters stored rows asks: the window's,
// then those of the registers docked in it.
QList<qint32> senhasDAescrita(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU) {
  if (!ComSENHAsys || Escrita != EscritaREGISTRO::Altera) return {};
  QList<qint32> r{rOpcaoDAjanela(Controle, opcaoDAescrita(Controle, NUM_MENU))};
  for (const qint32 o : rOpcoesACOPLADAs(Controle, QStringLiteral("ALTERACAO"), QStringLiteral("SenhaALTERAR")))
    if (!r.contains(o)) r << o;
  return r;
}

}  // namespace

QString rRecusaDAescrita(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU) {
  if (!ComSENHAsys) return {};
  NUM_MENU = opcaoDAescrita(Controle, NUM_MENU);
  switch (Escrita) {
  case EscritaREGISTRO::Acrescenta: return rRecusaDIREITOmenu(Controle, NUM_MENU, QStringLiteral("CADASTRO"));
  case EscritaREGISTRO::Exclui: return rRecusaDIREITOmenu(Controle, NUM_MENU, QStringLiteral("EXCLUSAO"));
  case EscritaREGISTRO::Altera: return rRecusaDIREITOmenu(Controle, NUM_MENU, QStringLiteral("ALTERACAO"));
  case EscritaREGISTRO::Nenhuma: break;
  }
  return {};
}

bool rEscritaPEDEsenha(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU) {
  const QList<qint32> opcoes = senhasDAescrita(Controle, Escrita, NUM_MENU);
  return std::any_of(opcoes.cbegin(), opcoes.cend(),
                     [](qint32 o) { return rUTILtemSENHAmenu(o, QStringLiteral("SenhaALTERAR")); });
}

bool rDireitoDAescrita(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU) {
  if (const QString recusa = rRecusaDAescrita(Controle, Escrita, NUM_MENU); !recusa.isEmpty()) {
    rMenBIGaviso(recusa);
    return false;
  }
  for (const qint32 opcao : senhasDAescrita(Controle, Escrita, NUM_MENU))
    if (!rUTILsenhaMENU(opcao, QStringLiteral("SenhaALTERAR"))) {
      rMenBIGaviso(QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  ALTERAR  ESSE  CADASTRO"));
      return false;
    }
  return true;
}

void TEpcaBARRA::sbEXCLUIRClick() {
  if (!rDireitoEXCLUIR()) return;
  if (!portao(QStringLiteral("SenhaEXCLUIR"))) return;
  ContinueDEL = true;
  slot().EPCA = QStringLiteral("E");
  if (EnterDEL) EnterDEL();
  if (EnterDELm) EnterDELm();
  if (!ContinueDEL) return;
  if (slot().IdentificadorUNIVERSAL.isEmpty()) {
    rMenSmallAVISO(QStringLiteral("SELECIONE  UM  REGISTRO  PARA  SER  APAGADO"));
    return;
  }
  if (!rMenSmallSIMnao(QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???"))) return;
  // From here on one user action: a read that fails in it keeps the delete from
  // removing anything.
  const AcaoDADOS acao;
  if (EnterDELjaOK) EnterDELjaOK();
  if (EnterDELmjaOK) EnterDELmjaOK();
  if (!ContinueDEL) return;
  // A delete that removed nothing keeps the form as it was: the user was told why.
  if (!rDelete()) return;
  // Deleted: what fails from here on is told as what came after it.
  GravacaoFEITA feita(TextoREGISTROexcluido);
  feita.Etapa(TextoDEPOISnaoFEITO);
  if (ExitDEL) ExitDEL();
  if (ExitDELm) ExitDELm();
  feita.Etapa(TextoLISTAnaoATUALIZADA);
  if (RefreshGRID) RefreshGRID();
  feita.Etapa(TextoTELAnaoLIMPA);
  rClear();
}

bool TEpcaBARRA::rDelete() {
  return apagarREGISTRO(slot().IdentificadorUNIVERSAL, slot().NumREGISTRO, depoisDAqueda(TextoREGISTROexcluido));
}

bool TEpcaBARRA::rExcluirREGISTRO(const QString& Universal, const QString& Numero) {
  if (Universal.trimmed().isEmpty()) return false;
  // Once the look made when the connection comes back finds it deleted: the list is read
  // again, and a form that shows the record is cleared.
  QPointer<TEpcaBARRA> barra(this);
  const auto depois = [barra, Universal](bool Guardou) {
    if (!barra || !Guardou) return;
    QTimer::singleShot(0, barra, [barra, Universal] {
      if (!barra) return;
      GravacaoFEITA feita(TextoREGISTROexcluido);
      feita.Etapa(TextoLISTAnaoATUALIZADA);
      if (barra->RefreshGRID) barra->RefreshGRID();
      feita.Etapa(TextoTELAnaoLIMPA);
      if (barra->slot().IdentificadorUNIVERSAL == Universal) barra->rClear();
    });
  };
  return apagarREGISTRO(Universal, Numero, depois);
}

bool TEpcaBARRA::apagarREGISTRO(const QString& Universal, const QString& Numero,
                                const std::function<void(bool)>& Depois) {
  if (!fV1) return false;
  const ArrayString tabelas = slot().TABELAsCADASTRO;
  if (tabelas.isEmpty()) return true;
  bool ok = false, achou = true, conflito = false;
  // One user action: a statement that fails anywhere in it (a read included) leaves
  // everything in place.
  const AcaoDADOS acao;
  {
    // The deletes of one record belong together, with what the form deletes along with
    // it. A row another workstation holds in a save of its own is told in words, as the
    // save tells it.
    const DeclaracaoREGISTRO* declaracao = rDeclaracaoDAtabela(tabelas.first());
    TransacaoTABELAS transacao(tabelas + TABELAsJUNTAs +
                               (declaracao ? rTabelasDAdeclaracao(*declaracao) : ArrayString{}));
    if (!transacao.Iniciada()) {
      // A server that does not answer has been told; any other reason is told here.
      if (!transacao.Erro().isEmpty()) rMenBIGaviso(transacao.Erro());
      return false;
    }
    const QScopedValueRollback conflitoQUIETO(ConflitoSEMavisoSYS, true);
    rLimparCONFLITO();
    try {
      ok = apagarLINHAs(Universal, Numero, achou);
      if (ok && ApagarJUNTOm) ok = ApagarJUNTOm();
    } catch (...) {
      ok = false;
    }
    LinhaAPAGADA.clear();
    // A delete whose commit gets no answer is looked for once the connection is back.
    transacao.ConferirAPOSqueda(tabelas.first(), Universal, true, Numero);
    transacao.DepoisDAconferencia(Depois);
    if (ok && !transacao.Confirmar()) {
      ok = false;
      if (!rFalhouPORconflito() && !transacao.Erro().isEmpty()) rMenBIGaviso(transacao.Erro());
    }
    conflito = !ok && rFalhouPORconflito();
  }  // whatever is still open rolls back
  if (conflito)
    rMenBIGaviso(QStringLiteral(
        "O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  EXCLUÍDO ..  TENTE  NOVAMENTE"));
  else if (!achou)
    rMenBIGaviso(
        QStringLiteral("O  REGISTRO  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ) ..  NADA  FOI  EXCLUÍDO"));
  return ok;
}

bool TEpcaBARRA::apagarLINHAs(const QString& Universal, const QString& Numero, bool& Achou) {
  const ArrayString tabelas = slot().TABELAsCADASTRO;
  TQs& barra = *fV1->QsEPCAbarra;
  TQs& sys = *fV1->QsSYS;
  // The record is its universal key and its row: the instalments of one document share
  // the document's universal key.
  ArrayString campos{IdentificadorUNIVERSALcampo}, valores{Universal};
  if (!Numero.trimmed().isEmpty()) {
    campos << NumREGISTROcampo;
    valores << Numero.trimmed();
  }
  // A look-up whose statement failed stops the delete: nothing is taken for gone.
  const auto semRESPOSTA = [] {
    if (!fV1->rFalhouLOCATE()) return false;
    rAvisarSEMresposta();
    return true;
  };
  Achou = fV1->rQsLOCATE(barra, tabelas.first(), campos, valores, true);
  if (!Achou) {
    Achou = semRESPOSTA();
    return false;
  }
  LinhaAPAGADA.clear();
  if (TDataSet* d = barra.rDataSET())
    for (const TField* f : d->Fields())
      LinhaAPAGADA.insert(f->FieldName.toUpper(), barra.rAsString(f->FieldName, true));
  // What would take the user's work with it keeps the record, in words.
  if (!dependentesDAexclusao(Universal, false)) return false;
  // The main row's values of every table's key fields, read before anything goes.
  const QList<std::pair<ArrayString, ArrayString>> chaves = chavesDAlinha(barra, tabelas);
  for (qsizetype t = tabelas.size() - 1; t >= 0; --t) {
    CamposSYS = chaves[t].first;
    ConteudosSYS = chaves[t].second;
    if (CamposSYS.isEmpty() || todosVAZIOs(ConteudosSYS)) {
      // A table with no key value left would lose every row: a further table is left
      // alone, and the record's own row (an instalment its document numbered, without a
      // number of its own) goes by its universal key and its row.
      if (t > 0) continue;
      CamposSYS = campos;
      ConteudosSYS = valores;
    }
    if (fV1->rQsLOCATE(sys, tabelas[t], CamposSYS, ConteudosSYS) && !sys.rDelete(CamposSYS, ConteudosSYS)) return false;
    if (semRESPOSTA()) return false;
  }
  const QString campo = OutraCHAVEdelete.trimmed();
  TDigite* d1 = PESQdigite1();
  if (!campo.isEmpty() && d1) {
    // The code of the record: as the entry shows it for the record on screen, as stored
    // for another one.
    const QString texto = Universal == slot().IdentificadorUNIVERSAL
                              ? d1->ME->rTexto()
                              : LinhaAPAGADA.value(RICsys.value(d1->ME->NumRIC).Campo.toUpper());
    // An empty entry would match every row whose field is empty.
    if (!rUTILisEMPTY(texto))
      for (qsizetype t = tabelas.size() - 1; t >= 0; --t)
        if ((fV1->rQsLOCATE(sys, tabelas[t], campo, texto) && !sys.rDelete(campo, texto)) || semRESPOSTA())
          return false;
  }
  // What else hangs on the record goes with it.
  if (!dependentesDAexclusao(Universal, true)) return false;
  // The record's row is gone, or nothing was deleted: the delete says which.
  if (fV1->rQsLOCATE(sys, tabelas.first(), campos, valores, true)) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  EXCLUIR  O  REGISTRO ..  NADA  FOI  EXCLUÍDO"));
    return false;
  }
  return !semRESPOSTA();
}

QString TEpcaBARRA::rValorAPAGADO(const QString& Campo) const { return LinhaAPAGADA.value(Campo.toUpper()); }

bool TEpcaBARRA::darUNIVERSAL() {
  const ArrayString tabelas = slot().TABELAsCADASTRO;
  TQs& sys = *fV1->QsSYS;
  const QString numero = slot().NumREGISTRO.trimmed();
  if (numero.isEmpty() || !fV1->rQsLOCATE(sys, tabelas.first(), ArrayString{NumREGISTROcampo}, ArrayString{numero})) {
    if (!numero.isEmpty() && fV1->rFalhouLOCATE())
      rAvisarSEMresposta();
    else
      rMenBIGaviso(textoEXCLUIDO());
    return false;
  }
  QString universal = sys.rAsString(IdentificadorUNIVERSALcampo, true).trimmed();
  const QList<std::pair<ArrayString, ArrayString>> chaves = chavesDAlinha(sys, tabelas);
  if (universal.isEmpty()) {
    rUTILnovoGUID(universal);
    // The further tables' rows of the record's key that lack one take it with the row
    // (the load found them by the key), so that the save finds them by it.
    QList<std::pair<QString, QString>> linhas{{tabelas.first(), numero}};
    for (qsizetype t = 1; t < tabelas.size(); ++t) {
      if (chaves[t].first.isEmpty() || todosVAZIOs(chaves[t].second) ||
          !fV1->rQsLOCATE(sys, tabelas[t], chaves[t].first, chaves[t].second, true))
        continue;
      for (sys.rFirst(); sys.rNotEOF(); sys.rNext())
        if (sys.rAsString(IdentificadorUNIVERSALcampo, true).trimmed().isEmpty())
          linhas.append({tabelas[t], sys.rAsString(NumREGISTROcampo, true)});
    }
    for (const auto& [tabela, registro] : std::as_const(linhas)) {
      const QString t = rUTILtabelaDoSQL(tabela);
      if (!fV2->rUpdate(ArrayString{NumREGISTROcampo}, ArrayString{registro}, t, t,
                        ArrayString{IdentificadorUNIVERSALcampo}, ArrayString{universal}))
        return false;
    }
  }
  slot().IdentificadorUNIVERSAL = universal;
  return true;
}

// ---------------------------------------------------------------------------
// Repeat and reload.

void TEpcaBARRA::sbRepetirREGsClick() {
  if (!portao(QStringLiteral("SenhaREPETIR"))) return;
  rUTILvalidarCONTROLES(NOMEdoFORMULARIO);
  if (!LastSAVE) rClear();
  for (qsizetype i = 0; i < RICsys.size(); ++i) {
    if (!rUTILigual(RICsys[i].Formulario, NOMEdoFORMULARIO) || !RICsys[i].rRepetir) continue;
    const TIPOprocedureMETHOD hook = RICsys[i].rRepetir;
    hook();
  }
  for (TDigite* d : {PESQdigite1(), PESQdigite2()})
    if (d) d->ME->rClear();
}

void TEpcaBARRA::rRecarregarCADASTRO() {
  if (!RecarregarCADASTRO.isEmpty() && PESQdigite1()) PESQdigite1()->ME->rSet(RecarregarCADASTRO[0]);
  if (RecarregarCADASTRO.size() >= 2 && PESQdigite2()) PESQdigite2()->ME->rSet(RecarregarCADASTRO[1]);
  // The second search would load the same record into the same cleared form: it runs
  // only when the first one did not load it (its messages and automatic code follow),
  // and not after a first one that could not read it (told already).
  const quint64 marca = rMarcaFALHAS();
  if (!pesquisar(*this) && !rFalhouDESDE(marca)) pesquisar(*this);
  RecarregarCADASTRO.clear();
}

// ---------------------------------------------------------------------------
// Quick search.

void TEpcaBARRA::rPesquisaMEs() { pesquisar(*this); }

namespace {

// The quick search; true when it loaded a record. A search that could not read the
// record tells why; when it stopped before the form changed, the search entries show again
// what they showed before the code was typed (the form still holds that record), and
// otherwise the load has cleared the form.
bool pesquisar(TEpcaBARRA& Barra) {
  TDigite* d1 = Barra.PESQdigite1();
  if (!d1) return false;
  // A value its entry refuses (letters in a number) is searched for nowhere: it stays as
  // typed, told, and the record on the form stays with it.
  d1->ME->rExit();
  if (d1->ME->rRecusado()) return false;
  const QString tabela = Barra.slot().TABELAsPESQUISA.value(0);
  const QString erroCARREGAR = QStringLiteral(
      "ERRO  ...  O  REGISTRO  SELECIONADO  DEVE  SER  ACESSADO  EM  OUTRA  OPÇÃO  ...  OU  REGISTRO  INVÁLIDO  ...");
  auto rotulo = [](TDigite* d) { return RICsys.value(d->ME->NumRIC).LabelField; };
  auto campo = [](TDigite* d) { return RICsys.value(d->ME->NumRIC).Campo; };
  const quint64 marca = rMarcaFALHAS();
  // Whether the load ran (it tells its own failures) and whether it left the form as it was.
  bool carregando = false;
  // A look-up that could not run (a statement on a connection found lost is not run).
  bool naoLEU = false;
  const auto naoLIDO = [&] { return rFalhouDESDE(marca) || naoLEU || (carregando && cargaSEMmudanca); };
  // A search that read nothing: told, and the search entries put back when the form
  // still holds what it held.
  const auto falhou = [&] {
    if (!carregando) FalhaCARGA::agora().avisar(tabela);
    if (!carregando || cargaSEMmudanca) Barra.voltarPESQUISA();
    return false;
  };
  if (TDigite* d2 = Barra.PESQdigite2()) {
    d2->ME->rExit();
    if (d2->ME->rRecusado()) return false;
    const QString t1 = d1->ME->rTexto(), t2 = d2->ME->rTexto();
    const bool achou =
        fV1 && fV1->rQsLOCATE(*fV1->QsEPCAbarra, tabela, ArrayString{campo(d1), campo(d2)}, ArrayString{t1, t2});
    naoLEU = fV1 && !achou && fV1->rFalhouLOCATE();
    if (achou && !naoLIDO()) {
      const QString universal = fV1->QsEPCAbarra->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      const QString numero = fV1->QsEPCAbarra->rAsString(QStringLiteral("NUMREGISTRO"), true);
      carregando = true;
      if (Barra.rTABELAsTOcontrols(universal, numero)) return true;
      if (naoLIDO()) return falhou();
      rMenSmallAVISO(erroCARREGAR);
      return false;
    }
    if (naoLIDO()) return falhou();
    rMenSmallAVISO(QStringLiteral("ERRO  ...  ") + rotulo(d1) + QStringLiteral(" = ") + t1 + QStringLiteral("  e  ") +
                   rotulo(d2) + QStringLiteral(" = ") + t2 + QStringLiteral("  NÃO  ENCONTRADO(a)"));
    if (Barra.rRegistroCARREGADO()) {
      Barra.voltarPESQUISA();
    } else {
      d1->ME->rClear();
      d2->ME->rClear();
    }
    d1->ME->rSetFOCUS();
    return false;
  }
  const QString texto = d1->ME->rTexto();
  if (rUTILisEMPTY(texto)) {
    if (Barra.PESQautoCODIGO)
      Barra.rAutoCODIGO();
    else
      rMenSmallAVISO(QStringLiteral("ERRO  ...  NÃO  HÁ  CODIGO  AUTOMÁTICO  DISPONÍVEL"));
    return false;
  }
  // The record's row, the search grid's page and the record itself in one transaction:
  // one snapshot, one start and one end.
  bool achou = false, carregou = false;
  if (fV1) {
    TransacaoTABELAS leitura(ArrayString{tabela});
    {
      // The row is kept for the load that follows, with its version.
      const QScopedValueRollback comVERSAO(fV1->ComVERSAO, true);
      achou = fV1->rQsLOCATE(*fV1->QsEPCAbarra, tabela, ArrayString{campo(d1)}, ArrayString{texto});
      naoLEU = !achou && fV1->rFalhouLOCATE();
      achou = achou && !naoLIDO();
    }
    if (achou) {
      const QString universal = fV1->QsEPCAbarra->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      const QString numero = fV1->QsEPCAbarra->rAsString(QStringLiteral("NUMREGISTRO"), true);
      // After a save the grid is refreshed here, its page read in this transaction.
      if (Barra.RefreshNArecarga && Barra.RefreshGRID) {
        Barra.RefreshNArecarga = false;
        Barra.RefreshGRID();
      } else if (Barra.MoveTO_REG) {
        Barra.MoveTO_REG(numero);
      }
      buscaLIDA = BuscaLIDA{tabela, ArrayString{campo(d1)}, ArrayString{texto}};
      carregando = true;
      carregou = Barra.rTABELAsTOcontrols(universal, numero);
    }
    leitura.Confirmar();
  }
  if (carregou) return true;
  if (naoLIDO()) return falhou();
  if (achou) {
    rMenSmallAVISO(erroCARREGAR);
    return false;
  }
  if (Barra.NaoACHOUm && Barra.NaoACHOUm()) return false;
  rMenSmallAVISO(QStringLiteral("ERRO  ...  ") + rotulo(d1) + QStringLiteral(" = ") + texto +
                 QStringLiteral("  NÃO  ENCONTRADO(a)"));
  // The form still holds the record it loaded: its code shows again, so that no save
  // stores it under a code the user never typed (an emptied entry takes the next
  // automatic one).
  if (Barra.rRegistroCARREGADO())
    Barra.voltarPESQUISA();
  else
    d1->ME->rClear();
  d1->ME->rSetFOCUS();
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Automatic code.

namespace {

QString proximoCODIGO(const ArrayString& Cadastro, const ArrayString& ParaAUTO, const QString& Campo) {
  const QString principal = Cadastro.value(0);
  if (!ParaAUTO.isEmpty()) return rAutoCODIGO(principal, Campo, rGetMAXcampo(ParaAUTO) + 1);
  return rAutoCODIGO(principal, Campo);
}

}  // namespace

bool TEpcaBARRA::rAutoCODIGO() {
  TDigite* d = PESQdigite1() ? PESQdigite1() : PESQdigite2();
  // A zero is no code: a record stored without one (written by another document) takes
  // the next one as a new record does.
  if (!d || rUTILnotEMPTY(d->ME->rTexto())) return true;
  const quint64 marca = rMarcaFALHAS();
  const QString codigo = proximoCODIGO(slot().TABELAsCADASTRO, TABELAautoCODIGO, RICsys.value(d->ME->NumRIC).Campo);
  if (rUTILisEMPTY(codigo) && rFalhouDESDE(marca)) {
    // No code is no missing entry: the user hears why the numbering gave none.
    rAvisarSEMresposta();
    return false;
  }
  d->ME->rSet(codigo);
  rAnotarCODIGOautomatico(*d->ME);
  anotarPESQUISA();
  return true;
}

void rAnotarCODIGOautomatico(TME& Codigo) { Codigo.setProperty("CodigoAUTOMATICO", Codigo.rTexto()); }

TME* rCodigoAUTOMATICOnovo(TEpcaBARRA& Barra) {
  TDigite* d = Barra.PESQdigite1() ? Barra.PESQdigite1() : Barra.PESQdigite2();
  if (!d || !Barra.slot().IdentificadorUNIVERSAL.isEmpty()) return nullptr;
  TME* me = d->ME;
  if (!Barra.PESQautoCODIGO && me->TabelaAutoCODIGO.trimmed().isEmpty()) return nullptr;
  const QString dado = me->property("CodigoAUTOMATICO").toString();
  if (dado.isEmpty() || me->rTexto() != dado) return nullptr;
  return me;
}

bool rTrocarCODIGOtomado(TEpcaBARRA& Barra, TME& Codigo) {
  const QString antes = Codigo.rTexto();
  const QString campo = RICsys.value(Codigo.NumRIC).Campo;
  QString novo;
  try {
    // The code is stored now, so the numbering moves past it.
    novo = Barra.PESQautoCODIGO ? proximoCODIGO(Barra.slot().TABELAsCADASTRO, Barra.TABELAautoCODIGO, campo)
                                : ::rAutoCODIGO(Codigo.TabelaAutoCODIGO, campo, rUTILstrToINT(antes) + 1);
  } catch (...) {
    return false;
  }
  if (rUTILstrToINT(novo) <= 0 || rUTILstrToINT(novo) == rUTILstrToINT(antes)) return false;
  Codigo.rSet(novo);
  rAnotarCODIGOautomatico(Codigo);
  return true;
}

qint32 TEpcaBARRA::rNEXTautoCODIGO() {
  TDigite* d = PESQdigite1() ? PESQdigite1() : PESQdigite2();
  if (!d) return 0;
  QString codigo;
  try {
    codigo = proximoCODIGO(slot().TABELAsCADASTRO, TABELAautoCODIGO, RICsys.value(d->ME->NumRIC).Campo);
  } catch (...) {
    // whatever code text was obtained is converted
    rUTILlogFALHA(lcEntrada, QStringLiteral("obter o próximo código automático de ") + TABELAautoCODIGO.join(u';'));
  }
  return rUTILstrToINT(codigo);
}
