// The edit bar's save: validation, key check, insert or change, rights, the rows of
// every table of the form and the controls' own saves, the automatic code's broadcast,
// the exit callbacks and the clear.
//
// The writes of one save belong together: the rows of the form's tables, the controls'
// own rows, the gathered blocks and the form's further writes (GravarJUNTOm) run in one
// joint transaction per server. When any of them fails (a statement the data layer
// reports, or an exception) everything is rolled back, the data layer's message is what
// the user saw, the form keeps its values and the bar keeps the state it had before the
// writes, so that saving again inserts again.
#include "app/autocodigo.h"
#include "app/dependentes.h"
#include "app/fv1.h"
#include "entry/cabenobanco.h"
#include "entry/logentrada.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/pilhas.h"
#include "ui/controles/registrocontroles.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "ui/controles/walkers.h"
#include "data/conexoes.h"
#include "data/duplicidade.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/logentrada.h"
#include "entry/rede/mensagemrede.h"
#include "entry/tdigite.h"
#include "entry/barra/codigoautomatico.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tdigitemfin.h"
#include "entry/grade/tsg.h"
#include "platform/ansi.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The further table is kept by string grids of the form and none of them holds a filled
// row: each grid writes its own rows, and an empty one writes none. A memo grid writes
// into the bar's row, which must then exist.
bool gradesVAZIAs(const QString& Formulario, const QString& Tabela) {
  const QString tabela = rUTILtabelaDoSQL(Tabela);
  bool alguma = false;
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!rUTILigual(r.Formulario, Formulario) || !rUTILigual(r.TabelaDESTINO, tabela)) continue;
    const TSG* g = r.StringGRID.como<TSG>();
    if (!g) continue;
    if (g->IsMEMO) return false;
    for (qint32 l = g->RowINI; l <= g->RowFIM; ++l)
      if (!rUTILtodosVAZIOs(g->rGetROW(l))) return false;
    alguma = true;
  }
  return alguma;
}

// The first grid of the form that keeps rows of a table of its own (not a memo, not a
// list the save leaves alone) and holds a typed row, by its label; empty when none does.
QString gradeCOMlinhas(const QString& Formulario, const ArrayString& Tabelas) {
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!rUTILigual(r.Formulario, Formulario)) continue;
    const TSG* g = r.StringGRID.como<TSG>();
    if (!g || g->IsMEMO || g->Not_SAVE) continue;
    const bool daqui = std::any_of(Tabelas.cbegin(), Tabelas.cend(), [&](const QString& t) {
      return rUTILigual(rUTILtabelaDoSQL(t), rUTILtabelaDoSQL(r.TabelaDESTINO));
    });
    if (!daqui) continue;
    for (qint32 l = g->RowINI; l <= g->RowFIM; ++l)
      if (!rUTILtodosVAZIOs(g->rGetROW(l)))
        return r.LabelField.trimmed().isEmpty() ? rUTILtabelaDoSQL(r.TabelaDESTINO) : r.LabelField.trimmed();
  }
  return {};
}

ArrayString camposDOindice(const QString& Tabela, const QString& Indice) {
  ArrayString campos;
  rUTILcamposDOindice(campos, rUTILtabelaDoSQL(Tabela), Indice.trimmed());
  return campos;
}

// The labels of the fields in the table catalogue.
ArrayString rotulos(const QString& Tabela, const ArrayString& Campos) {
  ArrayString r;
  for (const QString& c : Campos) {
    QString l;
    rUTILlabelDOcampo(rUTILtabelaDoSQL(Tabela), c, l);
    r << l;
  }
  return r;
}

// A stop of the save: silent, the closing step still runs.
struct Parada {};

// How many other codes a new record may take when its automatic code was stored by
// another workstation.
constexpr int TentativasCODIGO = 20;

// After the message on a key left empty the user is taken to its first entry.
void irParaCAMPO(const QString& Formulario, const ArrayString& Campos) {
  for (const QString& c : Campos)
    for (qint32 i = 0; i < RICsys.size(); ++i)
      if (RICsys[i].Formulario == Formulario && rUTILigual(RICsys[i].Campo, c)) {
        rUTILirParaRIC(i);
        return;
      }
}

// Entries without a table of their own reach every table of the form: a field of
// another table of the form stays out of one that lacks it. The parts of a multi-part
// entry, whose names are marked as no column, are never saved, nor are entries marked
// not to be saved. Any other name no table of the form has is left in, for the save to
// refuse.
void soDAtabela(const QString& Tabela, const ArrayString& Tabelas, ArrayString& Campos, ArrayString& Valores) {
  for (qsizetype i = qMin(Campos.size(), Valores.size()) - 1; i >= 0; --i)
    if (Campos[i].endsWith(SufixoCAMPOinexistente, Qt::CaseInsensitive)) {
      Campos.removeAt(i);
      Valores.removeAt(i);
    }
  const QString tabela = rUTILtabelaDoSQL(Tabela);
  if (rUTILindexTABELA(tabela) < 0) return;
  for (qsizetype i = qMin(Campos.size(), Valores.size()) - 1; i >= 0; --i) {
    if (rUTILcampoEXISTE(tabela, Campos[i])) continue;
    const bool deOUTRA = std::any_of(Tabelas.cbegin(), Tabelas.cend(), [&](const QString& t) {
      return rUTILcampoEXISTE(rUTILtabelaDoSQL(t), Campos[i]);
    });
    if (!deOUTRA) continue;
    Campos.removeAt(i);
    Valores.removeAt(i);
  }
}

// The first character of a value the form saves to its tables that the database's
// character set (Windows-1252) has no code for, with the label of its entry; empty when
// every character can be stored.
QString caractereSEMcodigo(const QString& Formulario, const ArrayString& Tabelas, QString& Rotulo) {
  const auto primeiro = [](const QString& t) -> QString {
    for (qsizetype i = 0; i < t.size(); ++i)
      if (platform::ansiCode(t.at(i)) < 0) return t.mid(i, t.at(i).isHighSurrogate() && i + 1 < t.size() ? 2 : 1);
    return {};
  };
  const auto daqui = [&](const RegInfoControls& r) {
    if (!rUTILigual(r.Formulario, Formulario)) return false;
    if (r.TabelaDESTINO.trimmed().isEmpty()) return true;
    return std::any_of(Tabelas.cbegin(), Tabelas.cend(), [&](const QString& t) {
      return rUTILigual(rUTILtabelaDoSQL(t), rUTILtabelaDoSQL(r.TabelaDESTINO));
    });
  };
  const auto nome = [](const QString& Label, const QString& Campo) {
    const QString l = Label.trimmed();
    return l.isEmpty() ? Campo.trimmed() : l;
  };
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!daqui(r)) continue;
    if (const TSG* g = r.StringGRID.como<TSG>()) {
      if (g->Not_SAVE) continue;
      for (qint32 l = g->RowINI; l <= g->RowFIM; ++l) {
        const ArrayString linha = g->rGetROW(l);
        for (qsizetype c = 0; c < linha.size(); ++c) {
          const QString x = primeiro(linha[c]);
          if (x.isEmpty()) continue;
          const InfoField coluna = g->AInfoField.value(g->ColINI + qint32(c));
          const QString grade = nome(r.LabelField, QString());
          Rotulo = (grade.isEmpty() ? QString() : grade + QStringLiteral(" / ")) +
                   nome(coluna.LabelField, coluna.Campo) + QStringLiteral(" ( LINHA ") +
                   QString::number(l - g->RowINI + 1) + QStringLiteral(" )");
          return x;
        }
      }
      continue;
    }
    const QString x = primeiro(r.Conteudo.AsString);
    if (x.isEmpty()) continue;
    Rotulo = nome(r.LabelField, r.Campo);
    return x;
  }
  return {};
}

// The bar's code entry when the record on screen was loaded without a code of its own
// and the numbering gives it one; null otherwise. Bars that number past other tables
// take the code as before.
TME* codigoDEPOIS(TEpcaBARRA& Barra, const QString& UniversalCARGA) {
  if (!Barra.PESQautoCODIGO || !Barra.TABELAautoCODIGO.isEmpty() || UniversalCARGA.isEmpty() ||
      Barra.slot().IdentificadorUNIVERSAL != UniversalCARGA)
    return nullptr;
  TDigite* d = Barra.PESQdigite1() ? Barra.PESQdigite1() : Barra.PESQdigite2();
  return d && !rUTILnotEMPTY(d->ME->rTexto()) ? d->ME : nullptr;
}

// A text longer than a column it is written into (the data layer would cut it) or a
// number past what its column's type keeps (the database would refuse the whole save) is
// named with its entry and its limit before anything is written.
bool valoresCABEM(const QString& Formulario, const GravacaoFORMULARIO& Gravacao) {
  const QString aviso = rValorQUEnaoCABE(Formulario, Gravacao);
  if (aviso.isEmpty()) return true;
  rMenBIGaviso(aviso);
  return false;
}

}  // namespace

bool TEpcaBARRA::rSalvar() { return rSalvar(false, false, false); }

bool TEpcaBARRA::rSalvar(bool MenCADASTRO, bool MenALTERACAO, bool MenINCOMPLETO) {
  SalvandoSYS = true;
  LastSAVE = true;
  ContinueSAVE = true;
  const QString pilhaDIARIO = QStringLiteral("SERVERdiario") + QString::number(NUM_EPCA);
  bool diarioTROCADO = false;
  bool completo = false;
  bool gravado = false;
  // The record changed at another workstation since it was loaded, and the user asked
  // for it again: loaded once the save has ended.
  bool recarregar = false;
  // The record was deleted at another workstation, and the user asked to store what the
  // screen holds as a new record: saved again once this save has ended.
  bool gravarNOVO = false;
  // The screen holds the record a load put there, whose rows the save compares.
  const bool carregado = registroCARREGADO();
  // A save that stops before it has written (refused, asked and answered no, found
  // incomplete) leaves the record the bar's slot names and the record's key as they were
  // (its state letter tells how it stopped): the record it found by the key typed is never
  // taken by a later write (a list's own button) for the record on screen.
  const regEPCA slotANTES = slot();
  const ArrayString camposCHAVEantes = CamposCHAVEsys, conteudosCHAVEantes = ConteudosCHAVEsys;
  const QString universalCARGAantes = UniversalCARGA, numeroCARGAantes = NumeroCARGA;
  const auto desfazer = [&] {
    // (A record the look made after a lost commit found stored is the form's record now.)
    if (gravado || UniversalCARGA != universalCARGAantes || NumeroCARGA != numeroCARGAantes) return;
    slot().IdentificadorUNIVERSAL = slotANTES.IdentificadorUNIVERSAL;
    slot().NumREGISTRO = slotANTES.NumREGISTRO;
    CamposCHAVEsys = camposCHAVEantes;
    ConteudosCHAVEsys = conteudosCHAVEantes;
  };
  // Once the record is stored, what fails after it is told as that (the save is done).
  std::optional<GravacaoFEITA> feita;
  auto parar = [this] {
    if (!ContinueSAVE) throw Parada{};
  };
  // Another workstation changed or deleted the loaded record: nothing is written, the
  // user is told and asked what to do, and the typing stays.
  const auto recusar = [&](Lidas Como) {
    if (Como == Lidas::Alteradas) {
      recarregar = avisarALTERADO();
      return;
    }
    const QString excluido = textoEXCLUIDO();
    // A row its document wrote is stored only by the document: stored again from here
    // it would bring back what the document removed.
    if (DocumentoCARGA || outrasLINHAsDAcarga()) {
      rMenBIGaviso(excluido);
      return;
    }
    gravarNOVO =
        rMenSmallNAOsimPADRAOnao(excluido + CRLF + CRLF + QStringLiteral("GRAVAR  COMO  UM  NOVO  REGISTRO ???"));
  };
  try {
    // One user action from here to the end of the writes and their exit steps: a
    // statement that fails anywhere in it, a read included, keeps the write scope from
    // committing, and the save is not reported done.
    const AcaoDADOS acao;
    const ArrayString tabelas = slot().TABELAsCADASTRO;
    if (tabelas.isEmpty() || !fV1 || !fV2) throw Parada{};
    const QString principal = tabelas.first();
    TQs& barra = *fV1->QsEPCAbarra;
    // A new record with nothing typed since the clear is neither asked about nor stored.
    if (rFormularioLIMPO(*this)) throw Parada{};

    // 2-4: automatic code, top hooks, validation. A record loaded without a code of its
    // own (written by another document) takes one inside the write scope, once its rows
    // are found unchanged: a save refused takes none.
    TME* codigoNOescopo = codigoDEPOIS(*this, UniversalCARGA);
    if (codigoNOescopo)
      rChaveUNICAcodigo(principal, RICsys.value(codigoNOescopo->NumRIC).Campo);
    else if (PESQautoCODIGO && !rAutoCODIGO())
      throw Parada{};
    if (EnterSAVE_TOP) EnterSAVE_TOP();
    parar();
    if (EnterSAVEmTOP) EnterSAVEmTOP();
    parar();
    ContinueSAVE = rUTILvalidarCONTROLES(NOMEdoFORMULARIO);
    if (EnterSAVE) EnterSAVE();
    parar();
    if (EnterSAVEm) EnterSAVEm();
    parar();

    // 5: the key, and each further index, needs a value.
    CamposSYS = rCamposCHAVE(principal);
    CamposCHAVEsys = CamposSYS;
    QList<ArrayString> indices{CamposSYS};
    for (const QString& i : std::as_const(OutrosINDEXs))
      if (!i.trimmed().isEmpty()) indices << camposDOindice(principal, i);
    for (const ArrayString& campos : std::as_const(indices)) {
      ArrayString c = campos;
      ConteudosSYS.clear();
      rUTILvaloresCONTROLES(NOMEdoFORMULARIO, principal, c, ConteudosSYS);
      if (rUTILtodosVAZIOs(ConteudosSYS) && !(codigoNOescopo && &campos == &indices.first())) {
        ConteudosSYS = rotulos(principal, campos);
        if (MenINCOMPLETO)
          rMenSmallAVISO(
              QStringLiteral("NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCOMPLETAS ( ") +
              ConteudosSYS.join(QStringLiteral(" .. ")) + QStringLiteral(" )"));
        if (MenINCOMPLETO) irParaCAMPO(NOMEdoFORMULARIO, campos);
        throw Parada{};
      }
    }
    ConteudosCHAVEsys = ConteudosSYS;
    EPCAatualSYS = NUM_EPCA;

    // 6: an existing record, by key or by another index. A look-up whose statement
    // failed found nothing out: the user hears that the database did not answer, and
    // nothing is taken for deleted or new.
    const auto achar = [](bool Achou) {
      if (!Achou && fV1->rFalhouLOCATE()) {
        rAvisarSEMresposta();
        throw Parada{};
      }
      return Achou;
    };
    slot().EPCA = QStringLiteral("C");
    ArrayString ultimos;
    auto procurar = [&](const ArrayString& campos) {
      ultimos = campos;
      ArrayString c = campos, v;
      rUTILvaloresCONTROLES(NOMEdoFORMULARIO, principal, c, v);
      CamposSYS.clear();
      ConteudosSYS.clear();
      for (qsizetype k = 0; k < c.size(); ++k)
        if (!rUTILisEMPTY(v.value(k))) {
          CamposSYS << c[k];
          ConteudosSYS << v[k];
        }
      return !CamposSYS.isEmpty() && achar(fV1->rQsLOCATE(barra, principal, CamposSYS, ConteudosSYS, true));
    };
    bool pelaCHAVE = false;
    auto procurarTUDO = [&] {
      bool achou = procurar(indices.first());
      pelaCHAVE = achou;
      for (qsizetype i = 1; i < indices.size() && !achou; ++i) achou = procurar(indices[i]);
      for (qsizetype i = 0; i < OutrosINDEXsNotEMPTY.size() && !achou; ++i)
        if (!OutrosINDEXsNotEMPTY[i].trimmed().isEmpty())
          achou = procurar(camposDOindice(principal, OutrosINDEXsNotEMPTY[i]));
      return achou;
    };
    bool achou = procurarTUDO();
    // A record begun as new is never saved over another one: when another workstation
    // stored its automatic code meanwhile, it takes the next free code.
    TME* automatico = rCodigoAUTOMATICOnovo(*this);
    if (automatico && !indices.first().contains(RICsys.value(automatico->NumRIC).Campo, Qt::CaseInsensitive))
      automatico = nullptr;
    // The key values of the saved record follow a code that changed.
    auto valoresCHAVE = [&] {
      ArrayString c = indices.last();
      ConteudosCHAVEsys.clear();
      rUTILvaloresCONTROLES(NOMEdoFORMULARIO, principal, c, ConteudosCHAVEsys);
    };
    QString tomado;
    for (int vez = 0; achou && pelaCHAVE && automatico; ++vez) {
      if (tomado.isEmpty()) tomado = automatico->rTexto().trimmed();
      if (vez >= TentativasCODIGO || !rTrocarCODIGOtomado(*this, *automatico)) {
        rMenBIGaviso(
            QStringLiteral("O  CÓDIGO  ") + tomado +
            QStringLiteral("  JÁ  FOI  USADO  EM  OUTRO  REGISTRO ..  NÃO  FOI  POSSIVEL  OBTER  OUTRO  CÓDIGO"));
        throw Parada{};
      }
      achou = procurarTUDO();
    }
    if (!tomado.isEmpty()) valoresCHAVE();
    // Asked to store a new record, a record found is another workstation's: its code
    // typed here is refused by name, and nothing is written.
    if (achou && SoNOVO) {
      if (pelaCHAVE)
        rMenBIGaviso(QStringLiteral("O  CÓDIGO  ") + ConteudosSYS.join(QStringLiteral(" / ")).trimmed() +
                     QStringLiteral("  JÁ  FOI  USADO  EM  OUTRO  REGISTRO ..  NADA  FOI  SALVO"));
      else
        rMenBIGaviso(QStringLiteral("REGISTRO  JÁ  CADASTRADO") + CRLF + CRLF + barra.rExibirCAMPOs(CamposSYS) + CRLF +
                     QStringLiteral("NADA  FOI  SALVO"));
      throw Parada{};
    }

    // What the user reads before a key typed over a loaded record writes the screen over
    // the other stored record that holds it: both records, and what is replaced.
    // The loaded record's row as stored, in Q; false when it is gone.
    const auto acharCARREGADO = [&](TQs& Q) {
      ArrayString c{QStringLiteral("IdentificadorUNIVERSAL")}, v{UniversalCARGA.trimmed()};
      if (!NumeroCARGA.trimmed().isEmpty()) {
        c << QStringLiteral("NUMREGISTRO");
        v << NumeroCARGA.trimmed();
      }
      return achar(fV1->rQsLOCATE(Q, principal, c, v, true));
    };
    const auto textoSOBREoutro = [&](TQs& Achado, const ArrayString& Campos) {
      QStringList carregado;
      {
        TQs q;
        if (acharCARREGADO(q))
          for (const QString& k : indices.first()) carregado << q.rAsString(k, true).trimmed();
      }
      const QString este = carregado.join(QStringLiteral(" / "));
      ArrayString mostrar = Campos;
      for (qsizetype i = 1; i < indices.size(); ++i)
        for (const QString& k : indices[i])
          if (!mostrar.contains(k, Qt::CaseInsensitive)) mostrar << k;
      return QStringLiteral("O(s)  CAMPO(s)  CHAVE( ") + rotulos(principal, Campos).join(QStringLiteral(", ")) +
             QStringLiteral(" )  FORAM  ALTERADO(s):  A  TELA  MOSTRA  O  REGISTRO  ") + este +
             QStringLiteral(",  E  ESSA  CHAVE  É  DE  OUTRO  REGISTRO  JÁ  CADASTRADO:") + CRLF + CRLF +
             Achado.rExibirCAMPOs(mostrar) + CRLF +
             QStringLiteral(
                 "OS  DADOS  DA  TELA  SERÃO  GRAVADOS  SOBRE  ELE:  OS  SEUS  CAMPOS  SÃO  SUBSTITUÍDOS,  "
                 "ELE  FICA  COM  OS  SEUS  NÚMEROS  E  AS  SUAS  LINHAS ( AS  LINHAS  DA  TELA  NÃO  SÃO  "
                 "COPIADAS  PARA  ELE );  O  REGISTRO  ") +
             este + QStringLiteral("  FICA  COMO  ESTÁ.") + CRLF + CRLF +
             QStringLiteral("GRAVAR  A  TELA  SOBRE  O  OUTRO  REGISTRO ???");
    };
    if (achou) {
      // 7
      slot().EPCA = QStringLiteral("A");
      const QString achado = barra.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed();
      // A key typed over a loaded record that another stored record holds: the user is
      // told which record is written over, by which, and what of it is replaced. Never
      // without being asked.
      // (A loaded record another workstation deleted is the write scope's to find.)
      const bool outro = carregado && achado != UniversalCARGA.trimmed() && [&] {
        TQs q;
        return acharCARREGADO(q);
      }();
      // A document (a quote, an order) is never written over another, by a loaded one
      // whose number was typed over or by a new one typed under its number: its rows, its
      // instalments and what they generated are its own.
      const DeclaracaoREGISTRO* tipo = rDeclaracaoDAtabela(principal);
      const bool documento = tipo && (tipo->Tipo == TipoREGISTRO::Pedido || tipo->Tipo == TipoREGISTRO::Orcamento);
      const QString naTELA = slot().IdentificadorUNIVERSAL.trimmed();
      const bool alheio = carregado ? achado != UniversalCARGA.trimmed() : naTELA.isEmpty() || achado != naTELA;
      if (alheio && documento) {
        if (MenALTERACAO)
          rMenBIGaviso(QStringLiteral("O  ") + tipo->Nome + QStringLiteral("  ") +
                       ConteudosSYS.join(QStringLiteral(" / ")).trimmed() +
                       QStringLiteral("  JÁ  ESTÁ  CADASTRADO  E  NÃO  É  O  QUE  A  TELA  MOSTRA:  UM  ") +
                       tipo->Nome +
                       QStringLiteral("  NÃO  É  GRAVADO  SOBRE  OUTRO ..  PARA  ALTERÁ-LO,  CARREGUE-O ..  NADA  FOI  "
                                      "SALVO"));
        throw Parada{};
      }
      // A new screen's grid rows are never added to the rows of a stored record it did not
      // load, nor are they dropped in silence: the save is refused, naming the grid.
      const QString grade = !carregado && alheio ? gradeCOMlinhas(NOMEdoFORMULARIO, tabelas) : QString();
      if (!grade.isEmpty()) {
        if (MenALTERACAO)
          rMenBIGaviso(QStringLiteral("REGISTRO  JÁ  CADASTRADO") + CRLF + CRLF + barra.rExibirCAMPOs(CamposSYS) +
                       CRLF + QStringLiteral("AS  LINHAS  DE  ") + grade +
                       QStringLiteral("  DA  TELA  NÃO  SÃO  ACRESCENTADAS  ÀS  DELE ..  PARA  ALTERÁ-LO,  "
                                      "CARREGUE-O ..  NADA  FOI  SALVO"));
        throw Parada{};
      }
      if (outro) {
        if (!MenALTERACAO || !rMenBIG2naoSIM(textoSOBREoutro(barra, CamposSYS))) throw Parada{};
      } else if (MenALTERACAO &&
                 !rMenBIGsimNAO(QStringLiteral("REGISTRO  JÁ  CADASTRADO") + CRLF + CRLF +
                                barra.rExibirCAMPOs(CamposSYS) + CRLF + QStringLiteral("CONFIRMA  A  ALTERAÇÃO ???"))) {
        throw Parada{};
      }
      // The record written over is another than the one loaded (or the screen was a new
      // record): it keeps its own numbers, and its rows the lists did not load stay.
      if (outro || !carregado) {
        UniversalSOBRE = achado.isEmpty() ? QStringLiteral("?") : achado;
        manterUNICOs(barra, CamposSYS);
        valoresCHAVE();
      }
    } else if ((!slot().IdentificadorUNIVERSAL.isEmpty() || carregado) && [&] {
                 // The record on screen is its universal key and its row: the instalments a
                 // document writes share the document's universal key. A row stored without
                 // a universal key is its row alone.
                 ArrayString campos{QStringLiteral("IdentificadorUNIVERSAL")};
                 ArrayString valores{slot().IdentificadorUNIVERSAL};
                 if (!slot().NumREGISTRO.trimmed().isEmpty()) {
                   campos << QStringLiteral("NUMREGISTRO");
                   valores << slot().NumREGISTRO;
                 }
                 return achar(fV1->rQsLOCATE(barra, principal, campos, valores, true));
               }()) {
      // 8: the key fields of the record on screen were changed. A record stored without a
      // key of its own (written by another document) takes the one given now: no change.
      slot().EPCA = QStringLiteral("A");
      const QString nomes = rotulos(principal, ultimos).join(QStringLiteral(", "));
      ArrayString guardados;
      for (const QString& c : indices.first()) guardados << barra.rAsString(c, true);
      // A code still to be taken is no change of the key when another workstation stored
      // the record since the load (which the comparison in the write scope then finds);
      // a code emptied on this screen is.
      const bool semCHAVE = rUTILtodosVAZIOs(guardados) || (codigoNOescopo && !registroIGUAL());
      if (semCHAVE) {
        // Asked as for any stored record the form changes.
        if (MenALTERACAO &&
            !rMenBIGsimNAO(QStringLiteral("REGISTRO  JÁ  CADASTRADO") + CRLF + CRLF + barra.rExibirCAMPOs(ultimos) +
                           CRLF + QStringLiteral("CONFIRMA  A  ALTERAÇÃO ???")))
          throw Parada{};
      } else if (AlteraCAMPOsCHAVEs) {
        if (MenALTERACAO &&
            !rMenBIG2naoSIM(QStringLiteral("O(s)  CAMPO(s)  CHAVE( ") + nomes +
                            QStringLiteral(" )  FORAM  ALTERADO(s) ") + CRLF + CRLF +
                            QStringLiteral("Para  usar  o  botão  de  REPETIR  use  antes  o  BOTÃO  de  LIMPAR") +
                            CRLF + CRLF + QStringLiteral(" REGISTRO  JÁ  CADASTRADO,  CONFIRMA  A  ALTERAÇÃO ??? ")))
          throw Parada{};
      } else if (EXECalterarCHAVE) {
        if (!EXECalterarCHAVE()) throw Parada{};
      } else {
        if (MenALTERACAO)
          rMenBIGaviso(QStringLiteral("O(s)  CAMPO(s)  CHAVE( ") + nomes +
                       QStringLiteral(" )  NÃO  PODEM  SER  ALTERADO(s)  ..  OPERAÇÃO  INVALIDA"));
        throw Parada{};
      }
    }

    // The loaded record's row is gone: another workstation deleted it. It is never
    // stored again as new unless the user asks for exactly that.
    if (carregado && slot().EPCA == QStringLiteral("C")) {
      recusar(Lidas::Excluida);
      throw Parada{};
    }

    // 9
    if (slot().EPCA == QStringLiteral("C")) {
      if (MenCADASTRO && !rMenSmallSIMnao(QStringLiteral("CONFIRMA  OS  DADOS  DIGITADOS ???"))) throw Parada{};
    } else {
      slot().IdentificadorUNIVERSAL = barra.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      slot().NumREGISTRO = barra.rAsString(QStringLiteral("NUMREGISTRO"), true);
    }

    // 10: rights, while a login is active.
    if (!rDireitoGRAVAR(slot().EPCA == QStringLiteral("A"))) throw Parada{};

    // A text the database cannot hold would make the whole save fail: the entry and the
    // character are named before anything is written. The databases are Firebird's (the
    // servers that keep record versions), made with the character set Windows-1252.
    if (TfV1::rTabelaCOMversao(principal)) {
      QString rotulo;
      const QString c = caractereSEMcodigo(NOMEdoFORMULARIO, tabelas, rotulo);
      if (!c.isEmpty()) {
        const char32_t codigo = c.size() > 1 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
        rMenBIGaviso(QStringLiteral("O  CARACTERE  ") + c + QStringLiteral("  ( U+") +
                     QString::number(quint32(codigo), 16).toUpper().rightJustified(4, u'0') +
                     QStringLiteral(" )  DE  ") + rotulo +
                     QStringLiteral("  NÃO  PODE  SER  GRAVADO  NO  BANCO  DE  DADOS ..  NADA  FOI  SALVO"));
        throw Parada{};
      }
    }
    if (!valoresCABEM(NOMEdoFORMULARIO, {tabelas, TABELAsJUNTAs, TABELAsSOdeLINHAs})) throw Parada{};
    // No two stored records end up with one number.
    if (!unicosLIVREs()) throw Parada{};

    // 11: the daily server for the writes.
    if (ServidorDIARIO2sys > 0) {
      rUTILpushINT(pilhaDIARIO, ServidorDIARIOsys);
      diarioTROCADO = true;
      fV1->rSetSERVERdiario(ServidorDIARIO2sys);
    }

    // 12-14
    if (EnterSAVEjaOK) EnterSAVEjaOK();
    parar();
    if (EnterSAVEmjaOK) EnterSAVEmjaOK();
    parar();
    if (!ExitOKsys) throw Parada{};
    rUTILexecutarSAVEjaOK(NOMEdoFORMULARIO);
    const auto anunciarCODIGO = [this] {
      if (PESQautoCODIGO && PESQdigite1())
        rMensagemREDEsys(QStringLiteral("AC=") + rUTILtabelaDoSQL(slot().TABELAsPESQUISA.value(0)) + QLatin1Char('=') +
                         RICsys.value(PESQdigite1()->ME->NumRIC).Campo + QLatin1Char('=') +
                         PESQdigite1()->ME->rTexto());
    };
    if (!codigoNOescopo) anunciarCODIGO();

    // 15-19 in one write scope over the form's tables. A new record's automatic code
    // that a unique key refuses (stored by another workstation since the check above)
    // gives way to the next free code, and the writes run again.
    const regEPCA antes = slot();
    const bool trocaCODIGO = automatico && slot().EPCA == QStringLiteral("C");
    // The record loaded is compared with what is stored now: what another workstation
    // stored since the load is never written over, nor is a record it deleted stored
    // again. Its rows' versions count when the save writes the row loaded (not another
    // record found by the key typed over it).
    const bool versoes = slot().IdentificadorUNIVERSAL == UniversalCARGA && slot().NumREGISTRO.trimmed() == NumeroCARGA;
    // A row stored without a universal key gets one inside the save.
    const bool semUNIVERSAL = slot().EPCA == QStringLiteral("A") && slot().IdentificadorUNIVERSAL.trimmed().isEmpty();
    for (int vez = 0;; ++vez) {
      bool gravou = false;
      bool avisado = false;  // the data layer has shown its own message
      bool duplicado = false;
      bool conflito = false;  // another workstation holds a row of the record
      Lidas lidas = Lidas::Iguais;
      {
        // What hangs on the record is moved in the same scope.
        const DeclaracaoREGISTRO* declaracao = rDeclaracaoDAtabela(principal);
        TransacaoTABELAS transacao(tabelas + TABELAsJUNTAs +
                                   (declaracao ? rTabelasDAdeclaracao(*declaracao) : ArrayString{}));
        const bool quieto = DuplicidadeSEMavisoSYS;
        DuplicidadeSEMavisoSYS = trocaCODIGO;
        const QScopedValueRollback conflitoQUIETO(ConflitoSEMavisoSYS, true);
        // A scope that could not begin has told a server that does not answer; any other
        // reason is told here, once.
        if (!transacao.Iniciada()) {
          if (!transacao.Erro().isEmpty()) rMenBIGaviso(transacao.Erro());
          avisado = true;
        }
        rLimparCONFLITO();
        try {
          if (transacao.Iniciada()) {
            if (carregado) lidas = estadoCARGA(versoes);
            if (lidas == Lidas::Iguais) {
              if (codigoNOescopo && rUTILisEMPTY(codigoNOescopo->rTexto())) {
                codigoNOescopo->rSet(rAutoCODIGOavulso(principal, RICsys.value(codigoNOescopo->NumRIC).Campo));
                valoresCHAVE();
              }
              gravou = (!semUNIVERSAL || darUNIVERSAL()) && gravarLINHAs();
              duplicado = !gravou && rFalhouPORduplicidade();
              avisado = !gravou && !(duplicado && trocaCODIGO);
              if (gravou && GravarJUNTOm) gravou = GravarJUNTOm();
            }
          }
        } catch (...) {
          gravou = false;
        }
        conflito = !gravou && rFalhouPORconflito();
        DuplicidadeSEMavisoSYS = quieto;
        IsBLOCOsys = false;
        // A new record whose commit gets no answer is looked for once the connection is
        // back: the user hears whether it was stored; a change of a stored record whose
        // rows another workstation saves meanwhile is told as that.
        if (gravou && antes.EPCA == QStringLiteral("C"))
          transacao.ConferirAPOSqueda(principal, slot().IdentificadorUNIVERSAL);
        else if (gravou)
          transacao.ConferirALTERACAO(slot().IdentificadorUNIVERSAL);
        // The loaded record's rows as these writes leave them, or the new record as they
        // store it, for a look made later that finds them kept (a read that fails here only
        // leaves them out).
        QList<LinhasLIDAs> gravadas;
        CargaGRAVADA novo;
        if (gravou && carregado && versoes) {
          const FalhasTOLERADAs semCONTAR;
          gravadas = lidasAGORA();
        } else if (gravou && !carregado && antes.EPCA == QStringLiteral("C")) {
          const FalhasTOLERADAs semCONTAR;
          novo = cargaDOnovo(slot().IdentificadorUNIVERSAL);
        }
        transacao.DepoisDAconferencia(depoisDAqueda(TextoREGISTROsalvo, gravadas, novo));
        if (gravou && !transacao.Confirmar()) {
          gravou = false;
          avisado = transacao.Avisou();
          // A server that kept its part while another refused, or a read the writes were
          // built on that failed: the user hears exactly what.
          if (!transacao.Erro().isEmpty()) rMenBIGaviso(transacao.Erro());
        }
      }  // whatever is still open rolls back
      if (gravou) break;
      slot().EPCA = antes.EPCA;
      slot().IdentificadorUNIVERSAL = antes.IdentificadorUNIVERSAL;
      slot().NumREGISTRO = antes.NumREGISTRO;
      if (lidas == Lidas::Alteradas || lidas == Lidas::Excluida) {
        recusar(lidas);
        throw Parada{};
      }
      if (conflito) {
        avisarEMgravacao();
        throw Parada{};
      }
      if (duplicado && trocaCODIGO && vez < TentativasCODIGO) {
        const QString codigo = automatico->rTexto().trimmed();
        if (rTrocarCODIGOtomado(*this, *automatico)) {
          if (tomado.isEmpty()) tomado = codigo;
          valoresCHAVE();
          continue;
        }
      }
      if (avisado) throw Parada{};
      // The rows could not be read again, or a server did not answer.
      if (lidas == Lidas::Falhou || rFalhouPORconexao())
        rAvisarSEMresposta();
      else
        rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO"));
      throw Parada{};
    }
    gravado = true;
    feita.emplace(TextoREGISTROsalvo);
    feita->Etapa(TextoDEPOISnaoFEITO);
    if (codigoNOescopo) anunciarCODIGO();
    if (!tomado.isEmpty())
      rMenSmallAVISO(
          QStringLiteral("O  CÓDIGO  ") + tomado +
          QStringLiteral("  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO ..  O  REGISTRO  FOI  SALVO  COM  O  CÓDIGO  ") +
          automatico->rTexto().trimmed());

    // 20-23
    for (qsizetype i = 0; i < ExitEPCAsys.size(); ++i) {
      if (!rUTILigual(ExitEPCAsys[i].FORMULARIO, NOMEdoFORMULARIO) || !ExitEPCAsys[i].ExecEXITepca) continue;
      const TIPOprocedureMETHOD hook = ExitEPCAsys[i].ExecEXITepca;
      hook();
    }
    if (ExitSAVE) ExitSAVE();
    if (ExitSAVEm) ExitSAVEm();
    // With a reload to follow (and the daily server not switched for the save) the grid
    // is refreshed by it, in its transaction.
    if (RefreshGRID) {
      if (!RecarregarCADASTRO.isEmpty() && !diarioTROCADO) {
        RefreshNArecarga = true;
      } else {
        feita->Etapa(TextoLISTAnaoATUALIZADA);
        RefreshGRID();
      }
    }
    if (diarioTROCADO) {
      qint32 anterior = ServidorDIARIOsys;
      rUTILpopINT(pilhaDIARIO, anterior);
      ServidorDIARIOsys = anterior;
      fV1->rSetSERVERdiario(ServidorDIARIOsys);
      diarioTROCADO = false;
    }
    feita->Etapa(TextoTELAnaoLIMPA);
    rClear();
    completo = true;
  } catch (const Parada&) {
    desfazer();
  } catch (...) {
    desfazer();
    // An exception ends the save; the closing step still runs. A record not written
    // says so, as a refused write does (a server that does not answer as that, once);
    // one written already is only logged.
    rUTILlogFALHA(lcEntrada, QStringLiteral("salvar o registro de ") + NOMEdoFORMULARIO);
    if (!gravado) {
      if (rFalhouPORconexao())
        rAvisarSEMresposta();
      else
        rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO"));
    }
  }
  // 24: the closing step. A save stopped after the daily server was chosen puts the
  // previous one back.
  if (diarioTROCADO && fV1) {
    qint32 anterior = ServidorDIARIOsys;
    rUTILpopINT(pilhaDIARIO, anterior);
    ServidorDIARIOsys = anterior;
    fV1->rSetSERVERdiario(ServidorDIARIOsys);
  }
  IsBLOCOsys = false;
  SalvandoSYS = false;
  UniversalSOBRE.clear();
  if (recarregar) {
    // Copied: the load's clear forgets the record it had.
    const QString universal = UniversalCARGA, numero = NumeroCARGA;
    rTABELAsTOcontrols(universal, numero);
  }
  if (gravarNOVO) {
    // Stored as a new record, as the save of a copy stores one; the user's answer was the
    // new record's confirmation. Never over another record: where another workstation has
    // stored the code since, a form that numbers its codes takes the next free one, as a
    // new record does, and a code typed is refused.
    slot().IdentificadorUNIVERSAL.clear();
    slot().EPCA.clear();
    esquecerCARGA();
    TDigite* d = PESQdigite1() ? PESQdigite1() : PESQdigite2();
    if (d && (PESQautoCODIGO || !d->ME->TabelaAutoCODIGO.trimmed().isEmpty()) && rUTILnotEMPTY(d->ME->rTexto()))
      rAnotarCODIGOautomatico(*d->ME);
    const QScopedValueRollback soNOVO(SoNOVO, true);
    return rSalvar(false, MenALTERACAO, MenINCOMPLETO);
  }
  if (feita) feita->Etapa(TextoRECARGAnaoFEITA);
  if (!RecarregarCADASTRO.isEmpty()) rRecarregarCADASTRO();
  // A reload that did not reach the grid (the record not found) leaves it refreshed all
  // the same.
  if (RefreshNArecarga) {
    RefreshNArecarga = false;
    if (feita) feita->Etapa(TextoLISTAnaoATUALIZADA);
    if (RefreshGRID) RefreshGRID();
  }
  return completo;
}

bool TEpcaBARRA::gravarLINHAs() {
  const ArrayString tabelas = slot().TABELAsCADASTRO;
  const QString principal = tabelas.first();
  const bool novo = slot().EPCA == QStringLiteral("C");
  // A stored record whose values its rows hang by were changed on screen: they follow
  // first, so that every table's write finds them under the new values.
  if (!novo && !moverDEPENDENTEs()) return false;
  // 15: one row in each table of the form.
  for (qsizetype i = 0; i < tabelas.size(); ++i) {
    const QString tabela = tabelas[i];
    CamposSYS.clear();
    ConteudosSYS.clear();
    rUTILcamposCONTROLES(NOMEdoFORMULARIO, tabela, CamposSYS);
    rUTILvaloresCONTROLES(NOMEdoFORMULARIO, tabela, CamposSYS, ConteudosSYS);
    soDAtabela(tabela, tabelas, CamposSYS, ConteudosSYS);
    // A further table whose grid holds rows is written by the grid itself; an empty grid,
    // or a table only lists write, gets no row of the header's values.
    if (i > 0 &&
        (rUTILgradePREENCHIDA(NOMEdoFORMULARIO, rUTILtabelaDoSQL(tabela)) || gradesVAZIAs(NOMEdoFORMULARIO, tabela) ||
         std::any_of(TABELAsSOdeLINHAs.cbegin(), TABELAsSOdeLINHAs.cend(),
                     [&tabela](const QString& t) { return rUTILigual(t, rUTILtabelaDoSQL(tabela)); })))
      continue;
    fV2->GravacaoOK = true;
    if (novo) {
      fV2->rInsert(tabela, CamposSYS, ConteudosSYS);
    } else if (i == 0) {
      fV2->rUpdate(slot().IdentificadorUNIVERSAL, slot().NumREGISTRO, tabela, CamposSYS, ConteudosSYS);
    } else {
      TQs& sys = *fV1->QsSYS;
      const QString universal = slot().IdentificadorUNIVERSAL;
      QString numero = slot().NumREGISTRO;
      bool linha = fV1->rQsLOCATE(sys, tabela,
                                  ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                                  ArrayString{universal, numero}, true);
      if (!linha && !fV1->rFalhouLOCATE()) {
        linha = fV1->rQsLOCATE(sys, tabela, ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                               ArrayString{universal}, true);
        if (linha) numero = sys.rAsString(QStringLiteral("NUMREGISTRO"), true);
      }
      // A row that could not be looked for is not written as a new one.
      if (!linha && fV1->rFalhouLOCATE()) {
        rAvisarSEMresposta();
        return false;
      }
      if (linha)
        fV2->rUpdate(universal, numero, tabela, CamposSYS, ConteudosSYS);
      else
        fV2->rInsert(tabela, CamposSYS, ConteudosSYS);
    }
    if (!fV2->GravacaoOK) return false;
  }
  // 16-19: the controls' own saves, optionally gathered into blocks.
  CamposSYS.clear();
  ConteudosSYS.clear();
  rUTILcamposCONTROLES(NOMEdoFORMULARIO, principal, CamposSYS);
  rUTILvaloresCONTROLES(NOMEdoFORMULARIO, principal, CamposSYS, ConteudosSYS);
  QString bloco;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), bloco);
  IsBLOCOsys = bloco == QStringLiteral("S");
  BlocosSYS.SQLs.clear();
  BlocosSYS.Servidores.clear();
  for (qsizetype i = 0; i < RICsys.size(); ++i) {
    if (!rUTILigual(RICsys[i].Formulario, NOMEdoFORMULARIO) || !RICsys[i].rSAVE) continue;
    const TIPOprocedureMETHOD hook = RICsys[i].rSAVE;
    fV2->GravacaoOK = true;
    hook();
    if (!fV2->GravacaoOK) return false;
  }
  if (IsBLOCOsys) {
    IsBLOCOsys = false;
    if (!BlocosSYS.SQLs.isEmpty() && !fV2->rDescarregarBLOCOs(principal, BlocosSYS.NUMEROdoSERVIDOR)) return false;
    // The grid rows the block inserted carry their records, as rows inserted one by one do.
    for (const RegInfoControls& r : std::as_const(RICsys))
      if (rUTILigual(r.Formulario, NOMEdoFORMULARIO))
        if (TSG* g = r.StringGRID.como<TSG>()) g->rGravadasDOBLOCO();
  }
  return true;
}
