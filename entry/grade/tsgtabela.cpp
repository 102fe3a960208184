// The string grid and the tables: loading its rows from a located record, saving
// them with the record the edit bar saves, and its AutoSAVE copy.
//
// Rows mode keeps one detail record per filled row, all under the universal key of
// the header record: each row loaded is written back to the record it came from, a new
// row is inserted, and a record no row carries any more (its row emptied or removed) is
// deleted, each by its bound universal key and record number; the records the load did
// not show (past the last row, or with nothing the grid shows) stay. The records are
// found by the header's key fields only when every key value is filled, and are then
// re-keyed to the header's universal key; with a partly empty key they are the records
// holding the header's universal key, so that no other header's rows are taken. With no
// key field known no row is written. A record whose key was changed on screen since the
// load takes the rows stored under its old key along, moved in the save's scope.
//
// Memo mode keeps each column as one text of the header record, its lines joined by
// three no-break spaces; a text left as loaded is stored as it was, and the lines past
// the grid's last row stay after the others.
#include "app/fv1.h"
#include "core/texto/arrays.h"
#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/catalogo/itensdoc.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/logentrada.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"
#include "entry/tme.h"

#include <QFile>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QString SeparadorCELULA = QStringLiteral("\\==\\");
const QString SeparadorLINHA = QStringLiteral("\\/\\/\\");

}  // namespace

// The table the grid loads and saves.
static QString tabelaDAgrade(const TSG& g) { return g.rTabelaGRAVADA(); }

static bool colunaDATA(const TSG& g, qint32 c) {
  return c >= 0 && c < g.AInfoField.size() && g.AInfoField[c].Tipo.toUpper() == u'D';
}

static bool colunaNUMERO(const TSG& g, qint32 c) {
  return c >= 0 && c < g.AInfoField.size() && g.AInfoField[c].Tipo.toUpper() == u'N';
}

// What the grid's load tells of the stored rows or lines it cannot show: that they stay.
static QString avisoOCULTAs(qint32 Mostradas, qint32 Ocultas, const QString& Onde) {
  return QStringLiteral(
             "A  GRADE  MOSTRA  %1  LINHAS  E  %4  TEM  %2 ..  AS  OUTRAS  %3  NÃO  "
             "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR")
      .arg(Mostradas)
      .arg(Mostradas + Ocultas)
      .arg(Ocultas)
      .arg(Onde);
}

// The text a load puts into a cell of column c for the field's value: a date keeps its
// year whole on its way into the cell; a grid in lower case lowers it, but for a column
// kept as typed. SemERRO: a value that cannot be read is empty.
static QString textoCARREGADO(const TSG& g, qint32 c, const TField* f, bool SemERRO) {
  QString valor;
  try {
    valor = f->AsString();
  } catch (const std::exception&) {
    if (!SemERRO) throw;
  }
  if (colunaDATA(g, c) && rUTILnotEMPTY(valor)) {
    TDateTime data = 0;
    try {
      data = f->AsDateTime();
    } catch (const std::exception&) {
    }
    if (data != 0) valor = rUTILdataTEXTOformato(10, data);
  }
  const QString& campo = g.COLUNAs[c].CAMPO;
  return g.CaseUP || rMEcampoCOMOdigitado(campo) ? valor : rUTILminusculo(valor);
}

// The grid holds rows to write: a filled row, or one loaded from a record of the table
// (emptied, its record would go).
static bool temLINHAs(const TSG& g, const QString& Tabela) {
  const bool daCARGA = rUTILigual(g.TabelaCARREGADA, rUTILtabelaDoSQL(Tabela));
  for (qint32 r = g.RowINI; r <= g.RowFIM; ++r)
    if (g.rLinhaPREENCHIDA(r) || (daCARGA && !g.rRegistroLINHA(r).isEmpty())) return true;
  return false;
}

// Why rows cannot be written: the grid's table is not one of the form's tables, or the
// index the form names for it has no fields in the table's declaration.
static QString avisoSEMchave(const QString& Tabela, const QString& Referencia) {
  const QString tabela = rUTILtabelaDoSQL(Tabela).trimmed().toUpper();
  if (Referencia.isEmpty())
    return QStringLiteral("A  TABELA  ") + tabela +
           QStringLiteral("  DA  PLANILHA  NÃO  É  UMA  DAS  TABELAS  DO  CADASTRO ..  AS  LINHAS  NÃO  TÊM  ") +
           QStringLiteral("COMO  SER  GRAVADAS ..  NADA  FOI  SALVO");
  return QStringLiteral("O  INDICE  ") + Referencia.section(u';', 1).trimmed() + QStringLiteral("  DA  TABELA  ") +
         tabela +
         QStringLiteral(
             "  NÃO  EXISTE ..  AS  LINHAS  DA  PLANILHA  NÃO  TÊM  COMO  SER  GRAVADAS ..  NADA  FOI  SALVO");
}

// The rows of a query from its current record on, one per record, up to RowFIM. Each
// row carries the record it came from; a record of which the grid shows nothing (every
// cell it has a column for is empty) takes no row and is kept as it is stored.
static void carregarDAconsulta(TSG& g, TQs& Qs) {
  qint32 linha = g.RowINI, ocultas = 0;
  QStringList avisosMEMO;
  {
    // The views hear of the cells once, when the rows are in.
    const TSGmodelo::Lote lote(g.Modelo());
    g.rClearCARGA();
    const qint32 primeira =
        !g.COLUNAs.isEmpty() && rUTILigual(g.COLUNAs[0].CAMPO, QStringLiteral("ITEM")) ? g.ColINI : 0;
    // A grid in lower case lowers what it loads, but for a column kept as typed.
    auto caixa = [&g](const QString& t, const QString& campo) {
      return g.CaseUP || rMEcampoCOMOdigitado(campo) ? t : rUTILminusculo(t);
    };
    // Each column's field is looked up once, and each distinct value of a column is
    // worked out once: a column's values repeat down its rows.
    const qint32 ultima = std::min(g.ColFIM, qint32(g.COLUNAs.size()) - 1);
    QVector<TField*> campos(std::max(ultima + 1, 0), nullptr);
    TSG::TextosMOSTRADOs mostrados;
    for (qint32 c = primeira; c <= ultima; ++c)
      if (!g.COLUNAs[c].CAMPO.isEmpty()) campos[c] = Qs.rCampoEXISTENTE(g.COLUNAs[c].CAMPO);
    // The value as rAsString(campo, true) reads it.
    const bool semERRO = Qs.Regras.OrEMPTYconsultado;
    const auto texto = [semERRO](const TField* f) {
      if (!semERRO) return f->AsString();
      try {
        return f->AsString();
      } catch (const std::exception&) {
        return QString();
      }
    };
    g.TabelaCARREGADA = Qs.NOMEdaTABELAsys;
    g.OcultasNUMREGISTRO.clear();
    g.VaziasNUMREGISTRO.clear();
    g.TotaisOCULTOs.clear();
    g.TextosOCULTOs.clear();
    g.MemosLIDOs.clear();
    const qint32 linhasMEMO = std::max(g.RowFIM - g.RowINI + 1, 0);
    const auto numero = [&Qs] { return Qs.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed(); };
    for (; Qs.rNotEOF() && linha <= g.RowFIM; Qs.rNext()) {
      // What the row held before the record (a clear's defaults), for a record that
      // shows nothing.
      QStringList antes;
      if (!g.IsMEMO)
        for (qint32 c = g.ColINI; c <= g.ColFIM; ++c) antes << g.Cells(c, linha);
      for (qint32 c = primeira; c <= ultima; ++c) {
        const TField* f = campos[c];
        if (!f) continue;
        const QString& campo = g.COLUNAs[c].CAMPO;
        if (g.IsMEMO) {
          const QString guardado = texto(f);
          ArrayString pecas = guardado.split(TSG::SeparadorMEMO);
          // Older texts end their last line with the separator too.
          if (!pecas.isEmpty() && pecas.last().isEmpty()) pecas.removeLast();
          for (qsizetype i = 0; i < pecas.size() && g.RowINI + i <= g.RowFIM; ++i)
            g.rTransformCELLs(c, g.RowINI + qint32(i), caixa(pecas[i], campo));
          TSG::MemoLIDO& lido = g.MemosLIDOs[c];
          lido.Texto = guardado;
          lido.Alem = pecas.mid(linhasMEMO);
          if (!lido.Alem.isEmpty())
            avisosMEMO << avisoOCULTAs(linhasMEMO, qint32(lido.Alem.size()),
                                       QStringLiteral("O  CAMPO  ") + campo.trimmed().toUpper());
        } else {
          g.rTransformCELLs(c, linha, textoCARREGADO(g, c, f, semERRO), mostrados);
        }
      }
      if (g.IsMEMO) break;  // one header record holds every line
      bool mostra = false;
      for (qint32 c = std::max(primeira, g.ColINI); c <= ultima && !mostra; ++c)
        mostra = campos[c] && g.rCelulaPREENCHIDA(c, linha);
      if (!mostra) {
        // Nothing of it to show: not the user's emptying of a row.
        for (qint32 c = g.ColINI; c <= g.ColFIM; ++c) g.setCells(c, linha, antes.value(c - g.ColINI));
        g.OcultasNUMREGISTRO.insert(numero());
        g.VaziasNUMREGISTRO.insert(numero());
        continue;
      }
      g.rSetRegistroLINHA(linha, numero());
      ++linha;
    }
    // What the grid has no row for stays out of its saves, and the user hears of it.
    for (; !g.IsMEMO && Qs.rNotEOF(); Qs.rNext(), ++ocultas) {
      g.OcultasNUMREGISTRO.insert(numero());
      QHash<QString, QString>& textos = g.TextosOCULTOs.emplace_back();
      for (qint32 c = primeira; c <= ultima; ++c) {
        if (campos[c]) textos.insert(g.COLUNAs[c].CAMPO.trimmed().toUpper(), texto(campos[c]));
        if (!campos[c] || !colunaNUMERO(g, c) || campos[c]->IsNull()) continue;
        try {
          g.TotaisOCULTOs[g.COLUNAs[c].CAMPO.trimmed().toUpper()] += campos[c]->AsFloat();
        } catch (const std::exception&) {
          // a value that is no number adds nothing
        }
      }
    }
  }
  g.UniversalNAOlido.clear();
  g.rExit();
  for (auto m = g.MemosLIDOs.begin(); m != g.MemosLIDOs.end(); ++m) m->Mostrado = g.rTextoMEMOmostrado(m.key());
  if (ocultas > 0) rMenBIGaviso(avisoOCULTAs(linha - g.RowINI, ocultas, QStringLiteral("O  DOCUMENTO")));
  for (const QString& a : std::as_const(avisosMEMO)) rMenBIGaviso(a);
}

void TSG::rSet(TQs& QsCONTEM) { carregarDAconsulta(*this, QsCONTEM); }

bool TSG::rMostrarGRAVADO(const QString& Tabela, const QString& NumREGISTRO, const QString& Campo, TQs& Linha) {
  if (IsMEMO || NumREGISTRO.trimmed().isEmpty() || !rUTILmesmaTABELA(TabelaCARREGADA, Tabela)) return false;
  const TField* f = Linha.rCampoEXISTENTE(Campo);
  if (!f) return false;
  bool mostrou = false;
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    if (rRegistroLINHA(r) != NumREGISTRO.trimmed()) continue;
    for (qint32 c = ColINI; c <= std::min(ColFIM, qint32(COLUNAs.size()) - 1); ++c)
      if (rUTILigual(COLUNAs[c].CAMPO, Campo)) {
        rTransformCELLs(c, r, textoCARREGADO(*this, c, f, true));
        mostrou = true;
      }
  }
  return mostrou;
}

void TSG::rSetFromTABLE(TDataSet* ORIGEM) {
  rClear();
  if (ORIGEM) {
    const ArrayString campos = rCAMPOs();
    try {
      ORIGEM->First();
      for (qint32 r = RowINI; !ORIGEM->Eof() && r <= RowFIM; ORIGEM->Next(), ++r) {
        for (qsizetype i = 0; i < campos.size(); ++i) {
          const qint32 c = ColINI + qint32(i);
          const TField* f = campos[i].isEmpty() ? nullptr : ORIGEM->FindField(campos[i]);
          QString valor = f ? f->AsString() : QString();
          if (f && colunaDATA(*this, c) && !f->IsNull()) valor = rUTILdataTEXTOformato(10, f->AsDateTime());
          rTransformCELLs(c, r, valor);
        }
      }
    } catch (...) {
      // the rows read so far stay
      rUTILlogFALHA(lcEntrada, QStringLiteral("ler as linhas para ") + objectName());
    }
  }
  if (ExitSETsg) ExitSETsg();
}

void TSG::rSetFromREG(const AArrayString& REGISTRO) {
  if (REGISTRO.isEmpty()) return;
  try {
    // The names stand at the even positions of the first row; each row holds one
    // record's values right after them.
    const ArrayString& nomes = REGISTRO.first();
    for (qint32 c = ColINI; c <= ColFIM && c < COLUNAs.size(); ++c) {
      qsizetype p = -1;
      for (qsizetype k = 0; k + 1 < nomes.size(); k += 2)
        if (rUTILigual(nomes[k], COLUNAs[c].CAMPO)) {
          p = k;
          break;
        }
      if (p < 0) continue;
      for (qsizetype i = 0; i < REGISTRO.size() && RowINI + i <= RowFIM; ++i)
        rTransformCELLs(c, RowINI + qint32(i), REGISTRO[i].value(p + 1));
    }
  } catch (...) {
    // a record that cannot be read leaves the rest as it is
    rUTILlogFALHA(lcEntrada, QStringLiteral("pôr o registro em ") + objectName());
  }
}

void TSG::rSetAioITENS(const AioITENS& ITENS) {
  struct Coluna {
    const char* campo;
    std::function<QString(const ioITENS&)> valor;
  };
  const Coluna colunas[] = {
      {"TOTAL_DO_ITEM", [](const ioITENS& i) { return rUTILtextoREAL(i.TOTAL_DO_ITEM); }},
      {"QUANTIDADE", [](const ioITENS& i) { return rUTILtextoREAL(i.QUANTIDADE); }},
      {"PRECO", [](const ioITENS& i) { return rUTILtextoREAL(i.PRECO); }},
      {"CODIGO", [](const ioITENS& i) { return i.CODIGO; }},
      {"GRUPO", [](const ioITENS& i) { return i.GRUPO; }},
      {"UNIDADE", [](const ioITENS& i) { return i.UNIDADE; }},
      {"DESCRICAO", [](const ioITENS& i) { return i.DESCRICAO; }},
      {"REFERENCIA", [](const ioITENS& i) { return i.REFERENCIA; }},
      {"CODIGO_DE_BARRA", [](const ioITENS& i) { return i.CODIGO_DE_BARRA; }},
  };
  for (qsizetype i = 0; i < ITENS.size() && RowINI + i <= RowFIM; ++i)
    for (const Coluna& k : colunas) {
      const qint32 c = rNumCOL(QString::fromLatin1(k.campo));
      if (c >= 0) rTransformCELLs(c, RowINI + qint32(i), k.valor(ITENS[i]));
    }
}

void TSG::rGetAioITENS(AioITENS& ITENS, const QString& STATUS) const {
  const auto decimais = [this](const char* campo) {
    const qint32 c = rNumCOL(QString::fromLatin1(campo));
    return c >= 0 && c < AInfoField.size() ? AInfoField[c].Decimais : 2;
  };
  const qint32 decQUANTIDADE = decimais("QUANTIDADE");
  const qint32 decPRECO = decimais("PRECO");
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    const auto celula = [this, r](const char* campo) { return rGetCELL(r, QString::fromLatin1(campo)); };
    if (rUTILisEMPTY(celula("CODIGO")) && rUTILisEMPTY(celula("REFERENCIA")) && rUTILisEMPTY(celula("CODIGO_DE_BARRA")))
      continue;
    rUTILaddITEMverdana(ITENS, STATUS, celula("GRUPO"), 2, decQUANTIDADE, decPRECO, celula("QUANTIDADE"),
                        celula("PRECO"), celula("UNIDADE"), celula("DESCRICAO"), celula("REFERENCIA"),
                        celula("CODIGO_DE_BARRA"), celula("CODIGO"));
  }
}

void TSG::rSetITENSdocs(ITENSdocs& ListaITENSdocs, const QString& CHAVE, const QString& GRUPO,
                        const QString& CODIGO) const {
  rUTILlimparITENSproduto(ListaITENSdocs, CHAVE, GRUPO, CODIGO);
  qsizetype k = 0;
  while (k < ListaITENSdocs.size() && !rUTILisEMPTY(ListaITENSdocs[k].CHAVE)) ++k;
  if (k == ListaITENSdocs.size()) ListaITENSdocs.append(regITENSdocs{});
  regITENSdocs& e = ListaITENSdocs[k];
  e.CHAVE = CHAVE;
  e.GRUPO = GRUPO;
  e.CODIGO = CODIGO;
  rGetAioITENS(e.ITENS, CHAVE);
}

void TSG::rSetRIC() {
  AArrayString linhas;
  rUTILreplaceTOlinhas(INFOReplaceSYS, AInfoField, linhas);
  if (!(linhas.size() == 1 && linhas.first() == ArrayString{VAZIOsys})) rSet(linhas);
  if (ExitSETsg) ExitSETsg();
}

TSG::LinhasLIDAS TSG::LidasANTES;

void TSG::rSetFromTABLE(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE) {
  const QString tabela = tabelaDAgrade(*this);
  const LinhasLIDAS& lidas = LidasANTES;
  const bool oferecidas = !tabela.isEmpty() && lidas.Qs && lidas.Campos == CAMPOsCHAVE &&
                          lidas.Valores == CONTEUDOsCHAVE &&
                          rUTILigual(rUTILtabelaDoSQL(lidas.Tabela), rUTILtabelaDoSQL(tabela)) && lidas.Qs->rIsOpen();
  if (oferecidas && lidas.Nenhuma && lidas.Qs->rRecordCount() == 0) {
    // Read a moment ago in the same transaction: no row.
    rClearCARGA();
    OcultasNUMREGISTRO.clear();
    VaziasNUMREGISTRO.clear();
    UniversalNAOlido.clear();
  } else if (oferecidas && !lidas.Nenhuma && lidas.Qs->rRecordCount() > 0) {
    // The same statement's rows, read a moment ago in the same transaction. (The offer
    // may end while the rows load: a message shown lets other work run.)
    TQs* q = lidas.Qs;
    q->rFirst();
    carregarDAconsulta(*this, *q);
    q->rFirst();
  } else if (!tabela.isEmpty() && fV1) {
    TQs& qs = *fV1->QsSG;
    if (fV1->rQsLOCATE(qs, tabela, CAMPOsCHAVE, CONTEUDOsCHAVE, true)) {
      carregarDAconsulta(*this, qs);
    } else {
      rClearCARGA();
      OcultasNUMREGISTRO.clear();
      VaziasNUMREGISTRO.clear();
      UniversalNAOlido.clear();
      // Rows that could not be read are not "no rows": the record's save leaves them.
      if (fV1->rFalhouLOCATE()) {
        const bool comBARRA = EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size();
        if (comBARRA) UniversalNAOlido = EPCAsys[EPCAatualSYS].IdentificadorUNIVERSAL;
      }
    }
  }
  // The key the rows hang on, and the record they were read for: a save of that record
  // after its key is changed on screen moves them.
  if (!tabela.isEmpty() && UniversalNAOlido.isEmpty()) {
    CamposCARREGADOs = CAMPOsCHAVE;
    ValoresCARREGADOs = CONTEUDOsCHAVE;
    TEpcaBARRA* barra = rBarraDOcontrole(this);
    UniversalCARREGADO = barra ? barra->slot().IdentificadorUNIVERSAL : QString();
  }
  if (ExitSETsg) ExitSETsg();
}

// The key values the rows were loaded by, when the record saved is the one they were
// loaded for and its key on screen (Valores, of the fields Campos) differs from them;
// empty otherwise.
static ArrayString chaveANTERIOR(const TSG& g, const QString& Tabela, const ArrayString& Campos,
                                 const ArrayString& Valores, const QString& Universal) {
  if (g.UniversalCARREGADO.isEmpty() || g.UniversalCARREGADO != Universal ||
      !rUTILigual(g.TabelaCARREGADA, rUTILtabelaDoSQL(Tabela)) || g.CamposCARREGADOs.size() != Campos.size() ||
      g.ValoresCARREGADOs.size() != Valores.size())
    return {};
  bool mudou = false;
  for (qsizetype i = 0; i < Campos.size(); ++i) {
    if (!rUTILigual(g.CamposCARREGADOs[i], Campos[i]) || rUTILisEMPTY(g.ValoresCARREGADOs[i])) return {};
    mudou = mudou || g.ValoresCARREGADOs[i].trimmed() != Valores[i].trimmed();
  }
  return mudou ? g.ValoresCARREGADOs : ArrayString{};
}

void TSG::rSAVE() {
  NoBLOCO = {};
  if (Not_SAVE) return;
  const QString tabela = tabelaDAgrade(*this);
  const bool comBARRA = EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size();
  const regEPCA barra = comBARRA ? EPCAsys[EPCAatualSYS] : regEPCA{};
  const QString universal = barra.IdentificadorUNIVERSAL;
  const QString formulario = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Formulario : QString();
  // Rows the grid could not read are never written over, nor taken for none.
  const auto semLEITURA = [&](const QString& Motivo) {
    fV2->GravacaoOK = false;
    if (rFalhouPORconexao() && Motivo.isEmpty()) {
      rAvisarSEMresposta();
      return;
    }
    QString t = QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  LINHAS  GRAVADAS  DA  TABELA  ") + tabela.toUpper() +
                QStringLiteral(" ..  NADA  FOI  SALVO");
    t += QStringLiteral("  ..  ") + (Motivo.isEmpty() ? rMotivoDAultimaFALHA().trimmed().left(500) : Motivo);
    rMenBIGaviso(t);
  };
  if (!tabela.isEmpty() && fV1 && fV2 && !universal.isEmpty() && UniversalNAOlido == universal) {
    semLEITURA(QStringLiteral("CARREGUE  O  REGISTRO  NOVAMENTE"));
    return;
  }
  if (!tabela.isEmpty() && fV1 && fV2 && !universal.isEmpty()) {
    if (IsMEMO) {
      // The lines of the column joined by the separator, as typed: nothing is added
      // after the last one; trailing empty lines go. The lines the grid could not show
      // stay after them, behind the blank line the grid shows last.
      rExit();
      const ArrayString campos = rCAMPOs();
      for (qsizetype i = 0; i < campos.size(); ++i) {
        if (campos[i].isEmpty()) continue;
        fV2->rUpdate(universal, tabela, ArrayString{campos[i]}, ArrayString{rTextoMEMO(ColINI + qint32(i))});
      }
    } else {
      // The key of the grid's table among the bar's tables, and its values on the form.
      ArrayString chave;
      QString referencia;
      for (const QString& t : barra.TABELAsCADASTRO)
        if (rUTILigual(rUTILtabelaDoSQL(t), tabela)) {
          referencia = t;
          chave = TEpcaBARRA::rCamposCHAVE(t);
          break;
        }
      // Rows with no key to keep them by are never left unwritten in silence: the save
      // fails whole and says which table and key.
      if (chave.isEmpty() && temLINHAs(*this, tabela)) {
        fV2->GravacaoOK = false;
        rMenBIGaviso(avisoSEMchave(tabela, referencia));
        return;
      }
      if (!chave.isEmpty()) {
        ArrayString campos = chave, valores;
        rUTILvaloresCONTROLES(formulario, tabela, campos, valores);
        bool completa = campos.size() == chave.size();
        for (const QString& v : std::as_const(valores)) completa = completa && !rUTILisEMPTY(v);
        // Rows hang on the record's key: a key changed on screen since the load takes
        // them along, moved in the save's scope before they are looked for by it (at once,
        // never gathered into a block the look would not see). The grid's own save, which
        // does not store the record's new key, writes nothing while they hang on the old.
        if (completa) {
          const ArrayString anteriores = chaveANTERIOR(*this, tabela, campos, valores, universal);
          if (!anteriores.isEmpty() && !SalvandoSYS) {
            fV2->GravacaoOK = false;
            rMenBIGaviso(rTextoCHAVEantesDAlista(campos));
            return;
          }
          if (!anteriores.isEmpty()) {
            const QScopedValueRollback semBLOCO(IsBLOCOsys, false);
            if (!fV2->rUpdate(campos, anteriores, tabela, tabela, campos, valores)) {
              fV2->GravacaoOK = false;
              return;
            }
          }
        }
        TQs& qs = *fV1->QsSG;
        const bool achou = completa ? fV1->rQsLOCATE(qs, tabela, campos, valores, true)
                                    : fV1->rQsLOCATE(qs, tabela, ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                                                     ArrayString{universal}, true);
        if (!achou && fV1->rFalhouLOCATE()) {
          semLEITURA({});
          return;
        }
        // The records the last load did not show are neither changed nor deleted: none of
        // a stored record the save writes the form over when the grid was not loaded for it
        // (what was typed for a new record is added to its rows).
        const bool ocultas = !OcultasNUMREGISTRO.isEmpty() && rUTILigual(TabelaCARREGADA, rUTILtabelaDoSQL(tabela));
        const TEpcaBARRA* dona = rBarraDOcontrole(this);
        const bool naoLIDAS = dona && !dona->UniversalSOBRE.isEmpty() && dona->UniversalSOBRE == universal &&
                              UniversalCARREGADO != universal;
        // Rows loaded for another record are that record's: never copied into this one.
        if (naoLIDAS && !UniversalCARREGADO.isEmpty()) {
          rGravarAutoSAVE();
          return;
        }
        ArrayString numeros, achados;
        if (achou)
          for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
            const QString numero = qs.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed();
            achados << numero;
            if (naoLIDAS) continue;
            if (ocultas && OcultasNUMREGISTRO.contains(numero) && !VaziasNUMREGISTRO.contains(numero)) continue;
            numeros << numero;
            // A row found by the form's key but stored under another universal key, or
            // none (written outside the program), is given the record's: it is reached by
            // the key that found it and its record number, since a row with no universal
            // key matches no update by it.
            if (qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) != universal)
              fV2->rUpdate(completa
                               ? campos + ArrayString{QStringLiteral("NUMREGISTRO")}
                               : ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                           completa ? valores + ArrayString{numero} : ArrayString{universal, numero}, tabela, tabela,
                           ArrayString{QStringLiteral("IdentificadorUNIVERSAL")}, ArrayString{universal});
          }
        // Rows of this record's universal key the load read for it by another identity
        // than its key (a record stored without a key of its own: by its universal key) are
        // its rows too, and go back where they were loaded from, taking the key: never
        // stored twice.
        if (completa && !CamposCARREGADOs.isEmpty() && UniversalCARREGADO == universal &&
            rUTILigual(TabelaCARREGADA, rUTILtabelaDoSQL(tabela)) &&
            !rUTILigual(CamposCARREGADOs.join(u';'), campos.join(u';'))) {
          TQs carregadas;
          if (fV1->rQsLOCATE(carregadas, tabela, CamposCARREGADOs, ValoresCARREGADOs, true)) {
            for (carregadas.rFirst(); carregadas.rNotEOF(); carregadas.rNext()) {
              const QString numero = carregadas.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed();
              if (numero.isEmpty() || achados.contains(numero) ||
                  carregadas.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) != universal)
                continue;
              achados << numero;
              if (ocultas && OcultasNUMREGISTRO.contains(numero) && !VaziasNUMREGISTRO.contains(numero)) continue;
              numeros << numero;
            }
          } else if (fV1->rFalhouLOCATE()) {
            semLEITURA({});
            return;
          }
        }
        // A read-only column the grid's table has no column for only shows a value (a
        // product's minimum price): it is not written.
        const bool catalogada = rUTILindexTABELA(tabela) >= 0;
        ArrayString colunas;
        QList<qint32> posicoes;
        for (qint32 c = ColINI; c < AInfoField.size(); ++c) {
          if (catalogada && !AInfoField[c].Vou_Editar && !rUTILcampoEXISTE(tabela, AInfoField[c].Campo)) continue;
          colunas << AInfoField[c].Campo;
          posicoes << c - ColINI;
        }
        // The form's own fields go into every row, those the grid's table has.
        ArrayString cabecalho, valoresCABECALHO;
        for (qsizetype i = 0; i < CamposSYS.size() && i < ConteudosSYS.size(); ++i) {
          if (rUTILindexOFsemESPACO(CamposSYS[i], CamposSEMcabecalho)) continue;
          if (!catalogada || rUTILcampoEXISTE(tabela, CamposSYS[i]) ||
              rUTILigual(CamposSYS[i], QStringLiteral("IdentificadorUNIVERSAL")) ||
              rUTILigual(CamposSYS[i], QStringLiteral("NUMEROdoITEMsys"))) {
            cabecalho << CamposSYS[i];
            valoresCABECALHO << ConteudosSYS[i];
          }
        }
        // Each row goes back to the record it was loaded from; a new row is a new record,
        // which the row carries from then on (a second save of the grid's own button
        // writes it again, never once more). The rows' inserts do not leave their record
        // numbers in the bar's slot.
        const PlanoGRAVACAO plano = rPlanoGRAVACAO(tabela, numeros);
        const QString numeroBARRA = comBARRA ? EPCAsys[EPCAatualSYS].NumREGISTRO : QString();
        // A row that could not be written fails the grid's save, whatever the later rows do.
        bool falhou = false;
        for (const auto& [r, numero] : plano.Linhas) {
          const ArrayString linha = rGetROW(r);
          ArrayString celulas;
          for (qint32 p : std::as_const(posicoes)) celulas << linha.value(p);
          ArrayString nomes, conteudos;
          rUTILjuntarCAMPOsVALORES(cabecalho, valoresCABECALHO, colunas, celulas, nomes, conteudos);
          if (!numero.isEmpty()) {
            falhou = !fV2->rUpdate(universal, numero, tabela, nomes, conteudos) || falhou;
            continue;
          }
          if (comBARRA) EPCAsys[EPCAatualSYS].NumREGISTRO.clear();
          fV2->rInsert(tabela, nomes, conteudos);
          falhou = !fV2->GravacaoOK || falhou;
          if (fV2->GravacaoOK && comBARRA && IsBLOCOsys) {
            NoBLOCO.Tabela = tabela;
            NoBLOCO.Universal = universal;
            NoBLOCO.Antes = achados;
            NoBLOCO.Linhas << r;
          } else if (fV2->GravacaoOK && comBARRA) {
            rGravadaCOMO(r, tabela, EPCAsys[EPCAatualSYS].NumREGISTRO);
          }
        }
        if (comBARRA) EPCAsys[EPCAatualSYS].NumREGISTRO = numeroBARRA;
        // A one-line grid on the form's main table never deletes.
        const bool linhaUNICA =
            QuantidadeLINHAS == 1 &&
            rUTILtabelaDoSQL(barra.TABELAsCADASTRO.value(0)).startsWith(tabela, Qt::CaseInsensitive);
        if (!linhaUNICA)
          for (const QString& numero : plano.Apagar) {
            fV2->rDelete(tabela, tabela,
                         ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                         ArrayString{universal, numero});
            falhou = !fV2->GravacaoOK || falhou;
          }
        if (falhou) fV2->GravacaoOK = false;
      }
    }
  }
  rGravarAutoSAVE();
}

TSG::PlanoGRAVACAO TSG::rPlanoGRAVACAO(const QString& Tabela, const ArrayString& Gravados) const {
  PlanoGRAVACAO plano;
  const bool daCARGA = rUTILigual(TabelaCARREGADA, rUTILtabelaDoSQL(Tabela));
  const bool umaLINHA = QuantidadeLINHAS == 1;
  // The records a row may go back to: not those the load did not show, but for an empty
  // one under a grid of one row (that row is where it would show).
  ArrayString livres, vazias;
  for (const QString& g : Gravados) {
    const QString n = g.trimmed();
    if (n.isEmpty() || livres.contains(n) || vazias.contains(n)) continue;
    if (daCARGA && VaziasNUMREGISTRO.contains(n)) {
      if (umaLINHA) vazias << n;
      continue;
    }
    if (daCARGA && OcultasNUMREGISTRO.contains(n)) continue;
    livres << n;
  }
  QSet<QString> tomados;
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    if (!rLinhaPREENCHIDA(r)) continue;
    const QString n = daCARGA ? rRegistroLINHA(r) : QString();
    const bool seu = !n.isEmpty() && livres.contains(n) && !tomados.contains(n);
    if (seu) tomados.insert(n);
    plano.Linhas.append({r, seu ? n : QString()});
  }
  if (umaLINHA)
    for (auto& [r, n] : plano.Linhas) {
      if (!n.isEmpty()) continue;
      for (const QString& v : vazias + livres)
        if (!tomados.contains(v)) {
          n = v;
          tomados.insert(v);
          break;
        }
    }
  for (const QString& n : std::as_const(livres))
    if (!tomados.contains(n)) plano.Apagar << n;
  return plano;
}

void TSG::rGravadaCOMO(qint32 nlRow, const QString& Tabela, const QString& NumREGISTRO) {
  if (IsBLOCOsys || NumREGISTRO.trimmed().isEmpty()) return;
  const QString tabela = rUTILtabelaDoSQL(Tabela);
  if (!rUTILigual(TabelaCARREGADA, tabela)) {
    // The other rows' records were of another table (a copy's source): not this one's.
    TabelaCARREGADA = tabela;
    OcultasNUMREGISTRO.clear();
    VaziasNUMREGISTRO.clear();
    TotaisOCULTOs.clear();
    TextosOCULTOs.clear();
    for (qint32 r = RowINI; r <= RowFIM; ++r) rSetRegistroLINHA(r, QString());
  }
  rSetRegistroLINHA(nlRow, NumREGISTRO);
}

void TSG::rGravadasDOBLOCO() {
  const InseridasNOBLOCO bloco = std::exchange(NoBLOCO, InseridasNOBLOCO{});
  if (bloco.Linhas.isEmpty() || bloco.Universal.trimmed().isEmpty() || !fV1 || IsBLOCOsys) return;
  // The record's rows now, less those the save found before it: the ones the block
  // inserted, numbered in the order it ran them. A read that fails leaves the rows as
  // they are (a later save then writes them as new ones, as before).
  QList<qint64> novos;
  {
    const FalhasTOLERADAs semCONTAR;
    TQs q;
    if (!fV1->rQsLOCATE(q, bloco.Tabela, ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                        ArrayString{bloco.Universal}, true))
      return;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      const QString n = q.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed();
      bool ok = false;
      const qint64 v = n.toLongLong(&ok);
      if (ok && !bloco.Antes.contains(n)) novos << v;
    }
  }
  if (novos.size() != bloco.Linhas.size()) return;
  std::sort(novos.begin(), novos.end());
  for (qsizetype i = 0; i < novos.size(); ++i) rGravadaCOMO(bloco.Linhas[i], bloco.Tabela, QString::number(novos[i]));
}

void TSG::rGravarAutoSAVE() {
  if (Not_SAVE || AutoSAVEpathFILE.trimmed().isEmpty()) return;
  AABasicTipos bt;
  AArrayString linhas;
  rExit(bt, linhas);
  QString texto;
  for (const ArrayString& l : std::as_const(linhas)) texto += l.join(SeparadorCELULA) + SeparadorLINHA;
  rUTILgravarTXT(AutoSAVEpathFILE, texto);
}

void TSG::rLerAutoSAVE() {
  if (AutoSAVEpathFILE.trimmed().isEmpty() || !QFile::exists(AutoSAVEpathFILE)) return;
  QString texto;
  rUTILlerTXT(AutoSAVEpathFILE, texto);
  ArrayString linhas;
  rUTILsplit(linhas, texto, SeparadorLINHA);
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    ArrayString valores;
    if (r - RowINI < linhas.size()) rUTILsplit(valores, linhas[r - RowINI], SeparadorCELULA);
    for (qint32 c = ColINI; c <= ColFIM; ++c) setCells(c, r, valores.value(c - ColINI));
  }
}
