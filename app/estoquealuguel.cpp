// Rental stock availability: whether the wanted quantity of a product is free on every
// day of a document's period, counting what other documents hold, what is in repair and
// what is lent out, and walking the parts of kits.
#include "app/fv1.h"

#include "core/mensagens/caixas.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "ui/caixas/vertexto.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "core/texto/sqltext.h"

#include <cmath>
#include <tuple>

namespace {

const QString TituloFALTA = QStringLiteral("Produtos  em  falta  no  estoque");
// The system's empty date, with its four-digit year: a unit sent to repair on any real
// date counts as in repair.
const QString DataVAZIA = QStringLiteral("01/01/1930");

// The current text of the form's entry control for the field, after its exit ran; false
// when the form has no such entry.
bool textoDOcontrole(const QString& Formulario, const QString& Campo, QString& Texto) {
  const qint32 n = rUTILindexCONTROLE(Formulario, Campo);
  if (n < 0 || n >= RICsys.size()) return false;
  const TIPOprocedureMETHOD saida = RICsys[n].rExit;
  if (saida) saida();
  // The exit may have changed the registry.
  if (n >= RICsys.size()) return false;
  Texto = RICsys[n].Conteudo.AsString;
  return true;
}

QString numero(double x) { return rUTILtextoREAL(x); }

QString chaveKIT(const QString& Grupo, const QString& Codigo) {
  return rUTILmaiusculo(Grupo.trimmed()) + QChar(u'\x1f') + rUTILmaiusculo(Codigo.trimmed());
}

}  // namespace

bool TfV1::rESTOQUE(TtipoESTOQUE TipoESTOQUE, const QString& Formulario, const QString& TabelaESTOQUE,
                    const QString& CampoCHAVE, const QString& ConteudoCHAVE, const QString& TabelaCONCERTO,
                    const QString& TabelaESTOQUEfixo, const QString& MenPRODUTOnaoCADASTRADO, const QString& Grupo,
                    const QString& Codigo, const QString& TabelaITENsPRODUTO, const QString& MenSubITEMde,
                    double QtdDESEJADA, double QtdFORNECEDOR, bool ExibirMENSAGENs) {
  // Every read of the check in one transaction per server: one snapshot for all of them,
  // and one transaction to start and end instead of one per statement.
  ArrayString tabelas = {QStringLiteral("fProduto")};
  for (const QString& t : {TabelaESTOQUE, TabelaCONCERTO, TabelaESTOQUEfixo, TabelaITENsPRODUTO})
    if (!t.trimmed().isEmpty() && rNomeSQLvalido(t.trimmed())) tabelas << t.trimmed();
  const quint64 marca = rMarcaFALHAS();
  TransacaoTABELAS leitura(tabelas);
  bool resultado = false;
  FalhouESTOQUE = false;
  try {
    QL = -1;
    ERROs.clear();
    QTDsLOCADA.clear();
    VerSUBitens = false;
    PedidoESTOQUE p;
    p.Marca = marca;
    p.Formulario = Formulario;
    p.TabelaESTOQUE = TabelaESTOQUE.trimmed();
    p.CampoCHAVE = CampoCHAVE.trimmed();
    p.ConteudoCHAVE = ConteudoCHAVE;
    p.TabelaCONCERTO = TabelaCONCERTO.trimmed();
    p.TabelaESTOQUEfixo = TabelaESTOQUEfixo.trimmed();
    p.MenPRODUTOnaoCADASTRADO = MenPRODUTOnaoCADASTRADO;
    p.TabelaITENsPRODUTO = TabelaITENsPRODUTO.trimmed();
    resultado = true;
    if (TipoESTOQUE == TEaluguelPRODUTO)
      resultado = checarALUGUEL(p, Grupo, Codigo, MenSubITEMde, QtdDESEJADA, QtdFORNECEDOR, ExibirMENSAGENs);
    else if (TipoESTOQUE == TEvendaNAOnegativo)
      resultado = checarVENDA(p, Grupo, Codigo, MenSubITEMde, QtdDESEJADA, QtdFORNECEDOR);
  } catch (...) {
    resultado = false;
  }
  // Ended by committing: nothing was written, and a roll back would fail a caller's scope.
  // (A read that failed refuses the commit, and so fails that scope too, as it should.)
  leitura.Confirmar();
  if (rFalhouDESDE(marca)) {
    // What was read is no answer: neither a shortage nor free units.
    FalhouESTOQUE = true;
    QTDsLOCADA.clear();
    QL = -1;
    if (rFalhouPORconexao()) {
      // A server that does not answer is told as that (once per outage), not as stock
      // that could not be read.
      const qint32 n = rServidorDAultimaFALHA();
      ERROs = {rTextoSEMresposta(n >= 0 ? n : 1)};
      if (ExibirMENSAGENs) rAvisarSEMresposta();
      return false;
    }
    QString motivo = rMotivoDAultimaFALHA().trimmed();
    ERROs = {QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  ESTOQUE .. Grupo =") + Grupo + QStringLiteral(" .. Codigo =") +
             Codigo + (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300))};
    if (ExibirMENSAGENs) rMenBIGaviso(ERROs.first());
    return false;
  }
  if (ExibirMENSAGENs && !ERROs.isEmpty()) rUTILverTEXTO(TituloFALTA, ERROs);
  return resultado;
}

void TfV1::andarKIT(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& NUM_PRODUTO,
                    const std::function<void(const QString&, const QString&, double, const QString&)>& Checar) {
  if (P.TabelaITENsPRODUTO.isEmpty() || !rNomeSQLvalido(P.TabelaITENsPRODUTO) || rFalhouDESDE(P.Marca)) return;
  rQs(*QsSYS, QStringLiteral("Select * From ") + P.TabelaITENsPRODUTO + QStringLiteral(" Where NUM_PRODUTO =:ParamNP"),
      ArrayString{NUM_PRODUTO});
  if (!QsSYS->rIsOpen() || QsSYS->rRecordCount() == 0) return;
  // The parts are read first: each check runs its own statements on the same query.
  QList<std::tuple<QString, QString, double>> partes;
  for (QsSYS->rFirst(); QsSYS->rNotEOF(); QsSYS->rNext())
    partes << std::tuple{QsSYS->rAsString(QStringLiteral("GRUPO")), QsSYS->rAsString(QStringLiteral("CODIGO")),
                         QsSYS->rAsFloat(QStringLiteral("QUANTIDADE"))};
  VerSUBitens = true;
  P.Caminho << chaveKIT(Grupo, Codigo);
  const QString deKIT = QStringLiteral("Item  do  Grupo =") + Grupo + QStringLiteral(" .. Codigo =") + Codigo;
  for (const auto& [g, c, q] : partes) {
    // A kit that holds itself, directly or through another kit, would be walked for ever.
    if (P.Caminho.contains(chaveKIT(g, c))) {
      ERROs << QStringLiteral("Grupo =") + g + QStringLiteral(" .. Codigo =") + c +
                   QStringLiteral(" .. KIT  QUE  CONTÉM  A  SI  MESMO .. ") + deKIT;
      continue;
    }
    Checar(g, c, q, deKIT);
  }
  P.Caminho.removeLast();
}

bool TfV1::checarALUGUEL(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                         double QtdDESEJADA, double QtdFORNECEDOR, bool ExibirMENSAGENs) {
  // 1-2. The product. Once a read failed nothing more is read: the check has no answer.
  if (rFalhouDESDE(P.Marca)) return false;
  if (!rQsLOCATE(*QsTMP, QStringLiteral("fProduto"), ArrayString{QStringLiteral("Grupo"), QStringLiteral("Codigo")},
                 ArrayString{Grupo, Codigo})) {
    if (rFalhouLOCATE()) return false;  // not read, so not "not registered"
    if (ExibirMENSAGENs && !P.MenPRODUTOnaoCADASTRADO.isEmpty())
      rMenSmallAVISO(P.MenPRODUTOnaoCADASTRADO + QStringLiteral(" .. Grupo =") + Grupo +
                     QStringLiteral(" .. Codigo =") + Codigo + QStringLiteral(" .. ") + MenSubITEMde);
    return ERROs.isEmpty();
  }
  const double quantidade = QsTMP->rAsFloat(QStringLiteral("Quantidade"));
  const QString numPRODUTO = QsTMP->rAsString(QStringLiteral("NUM_PRODUTO"));

  // 3. The period of the calling form; a form without it has nothing to check.
  if (!P.PeriodoLIDO) {
    P.PeriodoLIDO = true;
    P.TemPERIODO = textoDOcontrole(P.Formulario, QStringLiteral("Entrega"), P.EntregaTEXTO) &&
                   textoDOcontrole(P.Formulario, QStringLiteral("Retorno"), P.RetornoTEXTO);
    P.Entrega = std::trunc(rUTILstrToDATE(P.EntregaTEXTO));
    P.Retorno = std::trunc(rUTILstrToDATE(P.RetornoTEXTO));
  }
  if (!P.TemPERIODO) return ERROs.isEmpty();
  if (P.Entrega > P.Retorno) {
    const QString linha = QStringLiteral(
        "A  DATA  DE  ENTREGA( locação ou montagem )  NÃO  PODE  SER  MAIOR  QUE  A  DATA  DE  RETORNO( devolução ou "
        "desmontagem )");
    ERROs = {linha};
    rMenSmallAVISO(linha);
    return false;
  }
  if (P.TabelaESTOQUE.isEmpty() || !rNomeSQLvalido(P.TabelaESTOQUE)) return ERROs.isEmpty();

  // 4. The product's days.
  const qint32 dias = qint32(P.Retorno - P.Entrega) + 1;
  ++QL;
  QTDsLOCADA << QTDsLOCADAs{Grupo, Codigo, ArrayReal(dias, 0.0)};
  ArrayReal& locada = QTDsLOCADA.last().QTDjaLOCADA;

  // 5-7. What other documents hold on each day.
  const QString ini = rUTILdataTEXTOformato(10, P.Entrega), fim = rUTILdataTEXTOformato(10, P.Retorno);
  rQs(*QsSYS,
      QStringLiteral("Select * From ") + P.TabelaESTOQUE +
          QStringLiteral(" Where Retornou <>:ParamRETORNOU and Grupo =:ParamGRUPO and Codigo =:ParamCODIGO and ") +
          rUTILcondicaoPERIODO(QStringLiteral("Data")) + QStringLiteral(" Order By Entrega"),
      ArrayString{QStringLiteral("S"), Grupo, Codigo} + rUTILvaloresPERIODO(ini, fim));
  QString descricao;
  ArrayString pedidos;
  const bool contarTODOS = P.CampoCHAVE.isEmpty();
  if (QsSYS->rIsOpen() && QsSYS->rRecordCount() > 0) {
    QsSYS->rFirst();
    descricao = QsSYS->rAsString(QStringLiteral("DESCRICAO"));
    for (; QsSYS->rNotEOF(); QsSYS->rNext()) {
      if (!contarTODOS && rUTILigual(QsSYS->rAsString(P.CampoCHAVE), P.ConteudoCHAVE)) continue;
      const double entrega = std::trunc(QsSYS->rAsDATE(QStringLiteral("Entrega")));
      const double retorno = std::trunc(QsSYS->rAsDATE(QStringLiteral("Retorno")));
      const double qtd = QsSYS->rAsFloat(QStringLiteral("Quantidade"));
      bool conta = false;
      for (qint32 i = 0; i < dias; ++i) {
        const double d = P.Entrega + i;
        if (entrega <= d && retorno >= d) {
          locada[i] += qtd;
          conta = true;
        }
      }
      if (conta) pedidos << QsSYS->rAsString(QStringLiteral("PEDIDO"));
    }
  }
  pedidos.removeDuplicates();

  // 8-9. In repair and lent out.
  QtdCONCERTO = 0;
  if (!P.TabelaCONCERTO.isEmpty() && rNomeSQLvalido(P.TabelaCONCERTO)) {
    rQs(*QsSYS,
        QStringLiteral("Select * From ") + P.TabelaCONCERTO +
            QStringLiteral(" Where Grupo =:ParamGRUPO and Codigo =:ParamCODIGO and NoCONCERTO >:ParamNoCONCERTO"),
        ArrayString{Grupo, Codigo, DataVAZIA});
    if (QsSYS->rIsOpen()) QtdCONCERTO = QsSYS->rRecordCount();
  }
  QtdESTOQUEfixo = 0;
  if (!P.TabelaESTOQUEfixo.isEmpty() && rNomeSQLvalido(P.TabelaESTOQUEfixo)) {
    rQs(*QsSYS,
        QStringLiteral("Select * From ") + P.TabelaESTOQUEfixo +
            QStringLiteral(" Where Grupo =:ParamGRUPO and Codigo =:ParamCODIGO"),
        ArrayString{Grupo, Codigo});
    if (QsSYS->rIsOpen() && QsSYS->rRecordCount() > 0)
      for (QsSYS->rFirst(); QsSYS->rNotEOF(); QsSYS->rNext())
        QtdESTOQUEfixo += QsSYS->rAsFloat(QStringLiteral("QUANTIDADE"));
  }

  // 10. Each day's free quantity.
  const QString pedidosTEXTO = QStringLiteral("produto  locado  pedido(s)  ") + pedidos.join(QStringLiteral(" / "));
  for (qint32 i = 0; i < dias; ++i) {
    QtdDISPONIVEL = quantidade + QtdFORNECEDOR - locada[i] - QtdCONCERTO - QtdESTOQUEfixo;
    const bool nada = QtdDISPONIVEL <= 0;
    if (!nada && !(QtdDISPONIVEL < QtdDESEJADA)) continue;
    ERROs << QStringLiteral("Grupo =") + Grupo + QStringLiteral(" .. Codigo =") + Codigo;
    ERROs << QStringLiteral("Descrição = ") + descricao.left(40);
    if (!MenSubITEMde.isEmpty()) ERROs << MenSubITEMde;
    if (nada) {
      ERROs << QStringLiteral("NÃO  HÁ  PRODUTOS  DISPONIVEIS  EM  ESTOQUE");
      ERROs << QStringLiteral("para  o  dia  ") + rUTILdataTEXTO(P.Entrega + i);
    } else {
      ERROs << QStringLiteral("HÁ  APENAS  ") + numero(QtdDISPONIVEL) + QStringLiteral("  DISPONIVEL  EM  ESTOQUE");
      ERROs << QStringLiteral("para  o  dia  ") + rUTILdataTEXTO(P.Entrega + i);
      ERROs << QStringLiteral("estão  sendo  solicitados  ") + numero(QtdDESEJADA);
    }
    ERROs << pedidosTEXTO;
    ERROs << QString();
  }

  // 11. The parts of a kit, each for its share.
  andarKIT(P, Grupo, Codigo, numPRODUTO, [&](const QString& g, const QString& c, double q, const QString& deKIT) {
    checarALUGUEL(P, g, c, deKIT, QtdDESEJADA * q, QtdFORNECEDOR * q, true);
  });
  return ERROs.isEmpty();
}

bool TfV1::checarVENDA(PedidoESTOQUE& P, const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde,
                       double QtdDESEJADA, double QtdFORNECEDOR) {
  if (P.TabelaESTOQUE.isEmpty() || !rNomeSQLvalido(P.TabelaESTOQUE)) return ERROs.isEmpty();
  if (rFalhouDESDE(P.Marca)) return false;
  rQs(*QsSYS,
      QStringLiteral("Select * From ") + P.TabelaESTOQUE +
          QStringLiteral(" Where Grupo =:ParamGRUPO and Codigo =:ParamCODIGO"),
      ArrayString{Grupo, Codigo});
  const bool tem = QsSYS->rIsOpen() && QsSYS->rRecordCount() > 0;
  if (tem) QsSYS->rFirst();
  const double quantidade = tem ? QsSYS->rAsFloat(QStringLiteral("QUANTIDADE")) : 0;
  const QString quantidadeTEXTO = tem ? QsSYS->rAsString(QStringLiteral("QUANTIDADE")) : QStringLiteral("0");
  const QString numPRODUTO = tem ? QsSYS->rAsString(QStringLiteral("NUM_PRODUTO")) : QString();
  const QString onde = QStringLiteral(" .. Grupo =") + Grupo + QStringLiteral(" .. Codigo =") + Codigo +
                       QStringLiteral(" .. ") + MenSubITEMde;
  if (quantidade <= 0)
    ERROs << QStringLiteral("PRODUTO  NÃO  DISPONIVEL  EM  ESTOQUE") + onde;
  else if (quantidade < QtdDESEJADA - QtdFORNECEDOR)
    ERROs << QStringLiteral("HÁ  APENAS  ") + quantidadeTEXTO + QStringLiteral("  DISPONIVEL  EM  ESTOQUE") + onde;
  if (!tem) return ERROs.isEmpty();
  andarKIT(P, Grupo, Codigo, numPRODUTO, [&](const QString& g, const QString& c, double q, const QString& deKIT) {
    checarVENDA(P, g, c, deKIT, QtdDESEJADA * q, QtdFORNECEDOR * q);
  });
  return ERROs.isEmpty();
}
