// The quote form's actions on a whole quote: a lettered copy, denial and approval into
// an order.
#include "app/autocodigo.h"
#include "app/dependentes.h"
#include "app/fv1.h"
#include "app/referencias.h"
#include "business/documentos/regraseventos.h"
#include "business/documentos/tfrmorcaevento.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/combos/tsimnao.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "platform/firebird.h"
#include "ui/caixas/boxes.h"
#include "ui/controles/registrocontroles.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {
// What an approval copies: the quote's tables, each into its order table.
struct CopiaORCAMENTO {
  const char* Origem;
  const char* Destino;
  bool SoPRIMEIRA;
};
constexpr CopiaORCAMENTO CopiasAPROVACAO[] = {
    {"fOrca", "fPedi", true},
    {"fEndORCA", "fEndPEDIDO", true},
    {"fOperadorORCA", "fOperadorPEDI", false},
    {"fIOrca", "fIPedi", false},
    // The items' sub-items (an older installation's) go with their items.
    {"fSIOrca", "fSIPedi", false},
    {"fOrcaREC", "fReceber", false},
    {"fMotoristaORCA", "fMotoristaPEDI", false},
    {"fEquipeMONTAorca", "fEquipeMONTAped", false},
    {"fEquipeDESMONTAorca", "fEquipeDESMONTAped", false},
    {"fFornePRorca", "fFornePRped", false},
};

// Whether a quote holds the number; Lido false when the look-up failed (then nothing is
// known of the number).
bool temORCAMENTO(const QString& Numero, bool& Lido) {
  TQs q;
  const bool tem = fV1->rQsLOCATE(q, QStringLiteral("fOrca"), QStringLiteral("ORCAMENTO"), Numero);
  Lido = tem || !fV1->rFalhouLOCATE();
  return tem;
}

// A new order number that no order holds, reserved at once whatever becomes of the
// caller's write scope. Throws when the orders could not be read: a number whose look-up
// failed is not free.
QString novoPEDIDO() {
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const QString p = rAutoCODIGOavulso(QStringLiteral("fPedi"), QStringLiteral("Pedido")).trimmed();
    if (p.isEmpty() || p == QLatin1String("0")) return QString();
    TQs q;
    if (fV1->rQsLOCATE(q, QStringLiteral("fPedi"), QStringLiteral("PEDIDO"), p)) continue;
    if (fV1->rFalhouLOCATE()) throw std::runtime_error("não foi possivel ler os pedidos");
    return p;
  }
  return QString();
}

// The quote's rows, each table read into its own query.
struct LidosORCAMENTO {
  TQs Consultas[std::size(CopiasAPROVACAO)];
};

// Reads the quote's rows of every table copied; throws with the reason on a failure.
void lerORCAMENTO(const QString& Orcamento, LidosORCAMENTO& Lidos) {
  for (std::size_t i = 0; i < std::size(CopiasAPROVACAO); ++i) {
    const QString origem = QString::fromLatin1(CopiasAPROVACAO[i].Origem);
    TQs& q = Lidos.Consultas[i];
    fV1->rQs(q, QStringLiteral("Select * From ") + origem + QStringLiteral(" Where ORCAMENTO =:ParamORCA"),
             ArrayString{Orcamento});
    if (q.ERRO) throw std::runtime_error(("não foi possivel ler " + origem).toStdString());
  }
}

// The products of the quote's items read, by group and code in capitals without blanks.
QSet<QString> produtosDOSitens(LidosORCAMENTO& Lidos) {
  const auto nome = [](TQs& q) {
    return rUTILmaiusculo(rUTILtirarESPACOs(q.rAsString(QStringLiteral("GRUPO"), true))) + u'\x1f' +
           rUTILmaiusculo(rUTILtirarESPACOs(q.rAsString(QStringLiteral("CODIGO"), true)));
  };
  QSet<QString> r;
  for (std::size_t i = 0; i < std::size(CopiasAPROVACAO); ++i) {
    if (QLatin1String(CopiasAPROVACAO[i].Origem) != QLatin1String("fIOrca")) continue;
    TQs& q = Lidos.Consultas[i];
    for (q.rFirst(); q.rNotEOF(); q.rNext()) r.insert(nome(q));
  }
  return r;
}

// Copies the rows read into the order tables; throws with the reason on the first
// failure. A supplier row goes only with a product of the items copied.
void copiarPARApedido(LidosORCAMENTO& Lidos, const QString& Pedido) {
  const QSet<QString> produtos = produtosDOSitens(Lidos);
  for (std::size_t i = 0; i < std::size(CopiasAPROVACAO); ++i) {
    const CopiaORCAMENTO& c = CopiasAPROVACAO[i];
    const QString destino = QString::fromLatin1(c.Destino);
    TQs& q = Lidos.Consultas[i];
    TDataSet* ds = q.rObjetoDA(q.TipoTABLEs);
    int parcela = 0;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      if (destino == QLatin1String("fFornePRped")) {
        const QString grupo = rUTILmaiusculo(rUTILtirarESPACOs(q.rAsString(QStringLiteral("GRUPO"), true)));
        const QString codigo = rUTILmaiusculo(rUTILtirarESPACOs(q.rAsString(QStringLiteral("CODIGO"), true)));
        // A row naming no product is no item's to judge.
        if (!grupo.isEmpty() && !codigo.isEmpty() && !produtos.contains(grupo + u'\x1f' + codigo)) continue;
      }
      ArrayString campos{QStringLiteral("PEDIDO")}, valores{Pedido};
      if (destino == QLatin1String("fPedi")) {
        campos << QStringLiteral("EMISSAO");
        valores << rUTILdataTEXTO(DataSYS);
      }
      // The receivables form wants every instalment numbered.
      if (destino == QLatin1String("fReceber")) {
        campos << QStringLiteral("PARCELA");
        valores << Pedido + QLatin1Char('-') + QString::number(++parcela);
      }
      if (!fV2->rCopyREG(ds, destino, true, campos, valores))
        throw std::runtime_error(("não foi possivel copiar para " + destino).toStdString());
      if (c.SoPRIMEIRA) break;
    }
  }
}

// One update of the quote row inside the caller's write scope, by its universal key (by
// its number when it has none), where the condition given holds: the rows it changed, -1
// when the statement failed (rFalhouPORconflito tells whether another transaction held
// the row).
qint64 atualizarORCAMENTO(const QString& Orcamento, const QString& Chave, const QString& Campo, const QString& Valor,
                          const QString& Condicao = QString()) {
  const QString tabela = rUTILtabelaDoSQL(QStringLiteral("fOrca"));
  if (!rNomeSQLvalido(tabela)) return -1;
  QSqlDatabase db = rConexaoSERVIDOR(rUTILservidorDAtabela(tabela));
  if (!db.isValid() || !db.isOpen()) return -1;
  const bool porCHAVE = !Chave.trimmed().isEmpty();
  QSqlQuery q(db);
  if (!q.prepare(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + Campo + QStringLiteral(" = ? WHERE ") +
                 (porCHAVE ? QStringLiteral("IDENTIFICADORUNIVERSAL = ?") : QStringLiteral("ORCAMENTO = ?")) +
                 Condicao))
    return -1;
  q.addBindValue(Valor);
  q.addBindValue(porCHAVE ? Chave : Orcamento);
  rLimparCONFLITO();
  const platform::FirebirdWaitLimit limite(db, EsperaTRAVAsys);
  if (!q.exec()) {
    rAnotarFALHAsql(q.lastError());
    return -1;
  }
  return q.numRowsAffected();
}

// Marks the quote as made into an order unless it is marked already, by one conditional
// update: 0 when another approval marked it first (or the quote is gone). An approval
// running on another workstation holds the row until it ends, so of two at once exactly
// one marks it.
qint64 marcarORCAMENTO(const QString& Orcamento, const QString& Chave) {
  return atualizarORCAMENTO(Orcamento, Chave, QStringLiteral("GEROU_OUTRO_DOC"), QStringLiteral("S"),
                            QStringLiteral(" AND (GEROU_OUTRO_DOC IS NULL OR GEROU_OUTRO_DOC <> 'S')"));
}

// Avisada: the commit's answer was lost and the user was told what became of it (FeitaAVISADA:
// that it was kept).
enum class Aprovacao { Feita, FeitaAVISADA, OutraESTACAO, Excluido, EmUSO, SemNUMERO, Falhou, Avisada };

QString textoAPROVADO(const QString& Pedido) {
  return QStringLiteral("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº ") + Pedido;
}

// The approval in one scope over the quote's and the order's tables: the quote's rows
// read, the mark, the order number, then the order's rows. Only the approval that marks
// the quote takes a number and writes anything.
// Depois: what the look made when the connection comes back does once it finds the order
// kept.
Aprovacao aprovarEMpedido(const QString& Orcamento, const QString& Chave, QString& Pedido, QString& Erro,
                          const std::function<void(bool)>& Depois) {
  ArrayString tabelas;
  for (const CopiaORCAMENTO& c : CopiasAPROVACAO)
    tabelas << QString::fromLatin1(c.Origem) << QString::fromLatin1(c.Destino);
  // The order number's key, looked at before the scope holds the orders' table.
  rChaveUNICAcodigo(QStringLiteral("fPedi"), QStringLiteral("Pedido"));
  TransacaoTABELAS t(tabelas);
  try {
    if (!t.Iniciada()) throw std::runtime_error("a transação não começou");
    // Read before the mark, so that the order keeps the quote as it was.
    LidosORCAMENTO lidos;
    lerORCAMENTO(Orcamento, lidos);
    if (lidos.Consultas[0].rEof()) return Aprovacao::Excluido;
    const qint64 marcados = marcarORCAMENTO(Orcamento, Chave);
    if (marcados == 0) return Aprovacao::OutraESTACAO;
    if (marcados < 0) {
      if (rFalhouPORconflito()) return Aprovacao::EmUSO;
      throw std::runtime_error("não foi possivel marcar o orçamento");
    }
    Pedido = novoPEDIDO();
    if (Pedido.isEmpty()) return Aprovacao::SemNUMERO;
    if (atualizarORCAMENTO(Orcamento, Chave, QStringLiteral("PEDIDO"), Pedido) != 1)
      throw std::runtime_error("não foi possivel gravar o número do pedido no orçamento");
    copiarPARApedido(lidos, Pedido);
    // A commit whose answer is lost is told, once looked for, with the order's number.
    t.TextoGUARDADO(textoAPROVADO(Pedido));
    t.DepoisDAconferencia(Depois);
    if (t.Confirmar()) return t.Avisou() ? Aprovacao::FeitaAVISADA : Aprovacao::Feita;
    if (t.Avisou()) return Aprovacao::Avisada;
    Erro = t.Erro().isEmpty() ? QStringLiteral("a gravação falhou") : t.Erro();
    return rFalhouPORconflito() ? Aprovacao::EmUSO : Aprovacao::Falhou;
  } catch (const std::exception& e) {
    t.Desfazer();
    Erro = QString::fromStdString(e.what());
  }
  return Aprovacao::Falhou;
}
}  // namespace

QString TfrmOrcaEVENTO::rNumeroCOPIA(const QString& Orcamento) {
  const QString n = rUTILsoNUMEROs(Orcamento.section(QLatin1Char('-'), 0, 0));
  for (int i = 0; i < 25; ++i) {
    const QString candidato = n + QLatin1Char('-') + QChar(65 + i);
    bool lido = true;
    if (!temORCAMENTO(candidato, lido)) return lido ? candidato : QString();
  }
  return n;
}

void TfrmOrcaEVENTO::sbSaveASClick() {
  dUsuario->ME->rSet(rUsuarioDOCUMENTO());
  if (!rUTILvalidarCONTROLES(objectName())) return;
  const QString antigo = dOrcamento->ME->rTexto().trimmed();
  const QString novo = rNumeroCOPIA(antigo);
  if (novo.isEmpty()) {
    // A number whose look-up failed may be taken: none is offered.
    QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  NÚMEROS  DOS  ORÇAMENTOS ..  NADA  FOI  SALVO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return;
  }
  // Forget the record on screen: the bar decides by the new number whether it creates
  // one or changes an existing one. The rows of the quote the screen does not show go
  // with the copy.
  const QString universal = EpcaBARRA1->slot().IdentificadorUNIVERSAL.trimmed();
  const qint32 ra = rUTILindexREGISTROatual(objectName());
  if (ra >= 0) RegistroATUALsys[ra].INFOSetGetField.clear();
  EpcaBARRA1->slot().EPCA.clear();
  EpcaBARRA1->slot().IdentificadorUNIVERSAL.clear();
  EpcaBARRA1->slot().NumREGISTRO.clear();
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  SALVAR  o  orçamento  nº ") + antigo +
                     QStringLiteral(" como  orçamento  nº ") + novo))
    return;
  dOrcamento->ME->rSet(novo);
  const QScopedValueRollback copia(CopiaDE, universal.isEmpty() ? QString() : antigo);
  const QScopedValueRollback copiado(UniversalCOPIADO, universal);
  EpcaBARRA1->rSalvar(true, true, true);
}

bool TfrmOrcaEVENTO::rCopiarPENDENTEsDAcopia() {
  if (CopiaDE.isEmpty()) return true;
  const QString novo = dOrcamento->ME->rTexto().trimmed();
  // The tables the copy's own save writes (its grids and the header's rows) are its own;
  // what the bar writes no row of is copied.
  ArrayString proprias;
  for (const QString& t : EpcaBARRA1->slot().TABELAsCADASTRO)
    if (!rUTILtabelaNAlista(EpcaBARRA1->TABELAsSOdeLINHAs, rUTILtabelaDoSQL(t))) proprias << t;
  return rCopiarPENDENTEs(rDeclaracaoREGISTRO(TipoREGISTRO::Orcamento), {{QStringLiteral("ORCAMENTO"), CopiaDE}},
                          UniversalCOPIADO, {{QStringLiteral("ORCAMENTO"), novo}},
                          EpcaBARRA1->slot().IdentificadorUNIVERSAL.trimmed(), proprias);
}

void TfrmOrcaEVENTO::sbNEGADOClick() {
  const QString numero = dOrcamento->ME->rTexto().trimmed();
  if (rUTILisEMPTY(numero)) return;
  if (!rMenSmallSIMnao(QStringLiteral("DESEJA  NEGAR  O  ORÇAMENTO nº ") + numero)) return;
  snNEGADO->rSet(QStringLiteral("S"));
  EpcaBARRA1->rSalvar();
}

void TfrmOrcaEVENTO::sbAprovarORCAMENTOClick() {
  // One action from the click to the end: a read of it that failed fails it whole (its
  // write scope keeps nothing), and is never taken for "not found" or "available".
  AcaoDADOS acao;
  // A server that does not answer is told as that, as every action tells it (and after
  // the look made when its connection came back, only what the look found is told).
  const auto naoLIDO = [&acao](const QString& Oque) {
    if (rFalhouPORconexao()) {
      rAvisarSEMresposta();
      return;
    }
    QString motivo = acao.Motivo().trimmed();
    if (motivo.isEmpty()) motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  APROVAR  O  ORÇAMENTO .. ") + Oque +
                 QStringLiteral(" ..  NADA  FOI  SALVO") +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
  };
  // Unsaved edits would be lost: the order is made from the stored quote. What the check
  // of the entries fills in (an empty date's working date) is no edit.
  const bool alterado = rRetrato() != RetratoSALVO;
  if (!rUTILvalidarCONTROLES(objectName())) return;
  // The approval marks the stored quote as turned into an order: a change of that record,
  // so it asks the right the bar's save of a loaded quote asks, in the bar's words.
  if (!EpcaBARRA1->rDireitoGRAVAR(true)) return;
  const QString q = rUTILtirarESPACOs(dOrcamento->ME->rTexto());
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  aprovar  esse  orçamento ( salvar  como  um  pedido )"))) return;
  if (alterado) {
    if (rMenBIGsimNAO(QStringLiteral("O  ORÇAMENTO  NA  TELA  FOI  ALTERADO  E  NÃO  FOI  SALVO .. SALVAR  ANTES  DE  "
                                     "APROVAR ?"))) {
      if (!EpcaBARRA1->rSalvar()) return;
    } else {
      return;
    }
  }
  // The quote on screen was stored; when it is no longer there another workstation
  // deleted it.
  const auto excluido = [&q] {
    rMenBIGaviso(QStringLiteral("O  ORÇAMENTO  ") + q +
                 QStringLiteral("  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ) ..  NADA  FOI  SALVO"));
  };
  QString chave, pedidoANTERIOR, gerou, cliente;
  {
    TQs qs;
    if (!fV1->rQsLOCATE(qs, QStringLiteral("fOrca"), QStringLiteral("ORCAMENTO"), q)) {
      if (fV1->rFalhouLOCATE())
        naoLIDO(QStringLiteral("O  ORÇAMENTO  ") + q + QStringLiteral("  NÃO  PÔDE  SER  LIDO"));
      else
        excluido();
      return;
    }
    chave = qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
    gerou = qs.rAsString(QStringLiteral("GEROU_OUTRO_DOC"), true).trimmed();
    pedidoANTERIOR = qs.rAsString(QStringLiteral("PEDIDO"), true).trimmed();
    cliente = qs.rAsString(QStringLiteral("NUM_CLIENTE"), true).trimmed();
  }
  if (gerou == QLatin1String("S")) {
    rMenBIGaviso(QStringLiteral("ESSE  ORÇAMENTO  JÁ  FOI  SALVO  COMO  PEDIDO Nº ") + pedidoANTERIOR);
    return;
  }
  // No order is made for a client the register does not hold (a number stored before it
  // was checked, or a client deleted since).
  if (const ReferenciaREGISTRO* r = rReferenciaDAcoluna(QStringLiteral("fOrca"), QStringLiteral("NUM_CLIENTE"))) {
    const ValorREFERIDO como = rConferirREFERENCIA(*r, cliente);
    if (como == ValorREFERIDO::NaoLIDO) {
      naoLIDO(QStringLiteral("O  CLIENTE  Nº  ") + cliente + QStringLiteral("  NÃO  PÔDE  SER  LIDO"));
      return;
    }
    if (como != ValorREFERIDO::Aceito) {
      rMenBIGaviso(QStringLiteral("NÃO  É  POSSIVEL  APROVAR  O  ORÇAMENTO  ") + q +
                   QStringLiteral(" ..  O  CLIENTE  Nº  ") + cliente + QStringLiteral("  ") +
                   rMotivoREFERENCIA(*r, como) + QStringLiteral(" ..  NADA  FOI  SALVO"));
      return;
    }
  }
  const bool estoque = rVerESTOQUE();
  if (EstoqueNAOlido) {
    naoLIDO(QStringLiteral("O  ESTOQUE  NÃO  PÔDE  SER  LIDO"));
    return;
  }
  if (!estoque &&
      !rMenBIGsimNAO(QStringLiteral("ALGUNS  PRODUTOS  ESTÃO  FALTANDO  ..  A  SUB-LOCAÇÃO  FOI  APROVADA ?"))) {
    rMenBIGaviso(QStringLiteral("NÃO  É  POSSIVEL  APROVAR  UM  ORÇAMENTO  COM  PRODUTOS  FALTANDO  sem  SUB-LOCAÇÃO"));
    return;
  }
  // An approval held up by another one on the same quote runs again once that one has
  // ended, unless that one approved it. The order number is taken only by the approval
  // that marks the quote.
  QString erro, p;
  Aprovacao r = Aprovacao::Falhou;
  // Found kept once the connection is back, the approval ends as it would have: the form
  // is cleared, while it still shows the quote approved.
  QPointer<TfrmOrcaEVENTO> form(this);
  const QStringList retrato = rRetratoFORMULARIO(objectName());
  const auto pedido = std::make_shared<QString>();
  const auto depois = [form, retrato, pedido](bool Guardou) {
    if (!form || !Guardou) return;
    QTimer::singleShot(0, form, [form, retrato, pedido] {
      if (!form || rRetratoFORMULARIO(form->objectName()) != retrato) return;
      GravacaoFEITA feita(textoAPROVADO(*pedido));
      feita.Etapa(TextoTELAnaoLIMPA);
      form->EpcaBARRA1->rClear();
    });
  };
  for (int vez = 0; vez < std::max(1, TentativasTRAVAsys); ++vez) {
    erro.clear();
    p.clear();
    r = aprovarEMpedido(q, chave, p, erro, depois);
    *pedido = p;
    if (r != Aprovacao::EmUSO) break;
    TQs qs;
    if (!fV1->rQsLOCATE(qs, QStringLiteral("fOrca"), QStringLiteral("ORCAMENTO"), q)) {
      r = Aprovacao::Excluido;  // told as a failure below when the look-up failed
      break;
    }
    if (qs.rAsString(QStringLiteral("GEROU_OUTRO_DOC"), true).trimmed() == QLatin1String("S")) {
      r = Aprovacao::OutraESTACAO;
      break;
    }
  }
  QString pedidoOUTRA;
  if (r == Aprovacao::OutraESTACAO) {
    // Not marked: approved meanwhile, or gone (deleted, or deleted and stored again as
    // another quote under the same number).
    TQs qs;
    const bool existe = fV1->rQsLOCATE(qs, QStringLiteral("fOrca"), QStringLiteral("ORCAMENTO"), q) &&
                        qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == chave;
    if (!existe || qs.rAsString(QStringLiteral("GEROU_OUTRO_DOC"), true).trimmed() != QLatin1String("S"))
      r = Aprovacao::Excluido;
    else
      pedidoOUTRA = qs.rAsString(QStringLiteral("PEDIDO"), true).trimmed();
  }
  // A read of the action that failed is no answer: "gone" or "approved elsewhere"
  // concluded after it is not told as such.
  if ((r == Aprovacao::Excluido || r == Aprovacao::OutraESTACAO) && acao.Falhou()) {
    naoLIDO(QStringLiteral("UMA  LEITURA  DO  BANCO  DE  DADOS  FALHOU"));
    return;
  }
  switch (r) {
  case Aprovacao::Feita:
  case Aprovacao::FeitaAVISADA: {
    // The look has told it already when the commit's answer was lost.
    if (r == Aprovacao::Feita) rMenBIGaviso(textoAPROVADO(p));
    GravacaoFEITA feita(textoAPROVADO(p));
    feita.Etapa(TextoTELAnaoLIMPA);
    EpcaBARRA1->rClear();
    return;
  }
  case Aprovacao::OutraESTACAO:
    rMenBIGaviso(QStringLiteral("O  ORÇAMENTO  ") + q +
                 QStringLiteral("  JÁ  FOI  APROVADO  EM  OUTRA  ESTAÇÃO  ( PEDIDO Nº ") + pedidoOUTRA +
                 QStringLiteral(" ) ..  NADA  FOI  SALVO"));
    return;
  case Aprovacao::Excluido: excluido(); return;
  case Aprovacao::SemNUMERO:
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  OBTER  UM  NOVO  NÚMERO  DE  PEDIDO .. NADA  FOI  SALVO"));
    return;
  case Aprovacao::EmUSO: erro = QStringLiteral("o orçamento está em uso em outra estação"); break;
  case Aprovacao::Avisada: return;
  case Aprovacao::Falhou:
    if (rFalhouPORconexao()) {
      rAvisarSEMresposta();
      return;
    }
    break;
  }
  rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  APROVAR  O  ORÇAMENTO .. NADA  FOI  SALVO .. ") + erro);
}
