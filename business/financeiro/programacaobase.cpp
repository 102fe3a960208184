#include "business/financeiro/programacaobase.h"

#include "app/fv1.h"
#include "business/documentos/pagarpedido.h"
#include "business/financeiro/pesquisascontas.h"
#include "core/datas/datemath.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/tsoftdigite.h"

#include <QSet>
#include <QVBoxLayout>

namespace {

const QStringList DiasSEMANA = {QStringLiteral("SEGUNDA"), QStringLiteral("TERÇA"), QStringLiteral("QUARTA"),
                                QStringLiteral("QUINTA"),  QStringLiteral("SEXTA"), QStringLiteral("SÁBADO"),
                                QStringLiteral("DOMINGO")};

qint32 diaDOmes(const QString& Texto) {
  bool ok = false;
  const qint32 d = Texto.trimmed().toInt(&ok);
  return ok ? d : 0;
}

}  // namespace

QList<QDate> rDatasPROGRAMACAO(const QString& DiaMES1, const QString& DiaMES2, const QString& DiaSEMANA, qint32 Meses) {
  QList<QDate> r;
  const QDate trabalho = dtToQDate(DataSYS);
  // Before the start-up date is taken, the series starts on the machine's date.
  const QDate hoje = HojeSYS > 0 ? dtToQDate(HojeSYS) : QDate::currentDate();
  const QString semana = DiaSEMANA.trimmed().toUpper();
  if (!semana.isEmpty()) {
    const qint32 alvo = DiasSEMANA.indexOf(semana) + 1;  // Qt's day of week
    const qint64 dias = hoje.daysTo(trabalho.addMonths(Meses));
    for (qint64 k = 0; k <= dias && alvo > 0; ++k) {
      const QDate d = hoje.addDays(k);
      if (d.dayOfWeek() == alvo) r << d;
    }
    return r;
  }
  for (const QString& texto : {DiaMES1, DiaMES2}) {
    const qint32 d = diaDOmes(texto);
    if (d <= 0) continue;
    const qint32 inicio = d < trabalho.day() ? 1 : 0;
    for (qint32 j = inicio; j <= Meses; ++j) r << dtToQDate(rUTILdataDOdia(texto.trimmed(), j));
  }
  return r;
}

void TProgramacaoBASE::rLigarPROGRAMACAO(const QString& Tabela, const QString& Quitacao) {
  TabelaGERADA = Tabela;
  CampoQUITACAO = Quitacao;
  CAMPOs = {QStringLiteral("NUM_PROGRAMACAO"), QStringLiteral("Valor"),      QStringLiteral("Emissao"),
            QStringLiteral("Vencimento"),      QStringLiteral("Raz_SOCIAL"), QStringLiteral("GRUPO")};
  auto* l = new QVBoxLayout(tsPARTES);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(egPARTES);
  egPARTES->rInicializacao();
  // The schedule's number is a document number: the list shows it as stored.
  egPESQUISA->DBG->rSetCamposSEMmascara({QStringLiteral("NUM_PROGRAMACAO")});
  EpcaBARRA1->EnterSAVEmjaOK = [this] { rSavePROGRAMACAO(); };
  // The rows are generated again inside the save's write scope, after the schedule's
  // row: both are kept or neither, and a schedule changed elsewhere since it was loaded
  // generates nothing.
  EpcaBARRA1->TABELAsJUNTAs = ArrayString{Tabela + QStringLiteral(";oNUM_PROGRAMACAO")};
  EpcaBARRA1->GravarJUNTOm =
      TIPOfunctionBOOresult(this, [this] { return rGerar(dNUM_Programacao->ME->rTexto(), DatasPROGRAMADAS); });
  // The open rows go in the delete's own write scope, after the schedule's row: a delete
  // refused (the schedule held or deleted at another workstation) keeps them all.
  EpcaBARRA1->ApagarJUNTOm = TIPOfunctionBOOresult(this, [this] { return rDelPROGRAMACAO(); });
}

bool TProgramacaoBASE::rQUITADA(const QString& Pago, const QString& Quitacao) const {
  // A payable marked paid counts as paid even before its date is typed; a receivable
  // by its date received alone.
  const bool pagar = TabelaGERADA.compare(QStringLiteral("fPagar"), Qt::CaseInsensitive) == 0;
  return rPagarPAGO(pagar ? Pago : QString(), Quitacao);
}

void TProgramacaoBASE::rSavePROGRAMACAO() {
  MESEs = qMax(0, diaDOmes(dQtdMESEs->ME->rTexto()));
  DIAs = qint32((HojeSYS > 0 ? dtToQDate(HojeSYS) : QDate::currentDate()).daysTo(dtToQDate(DataSYS).addMonths(MESEs)));
  const QString dia1 = sdlbDiaMES1->Mask_Edit->text().trimmed();
  const QString dia2 = sdlbDiaMES2->Mask_Edit->text().trimmed();
  const QString semana = sdlbDiaSEMANA->Mask_Edit->text().trimmed();
  if ((!dia1.isEmpty() || !dia2.isEmpty()) && diaDOmes(dia1) == diaDOmes(dia2)) {
    rMenSmallAVISO(QStringLiteral("DIA  DO  MES  IDENTICO( repetido ),  SOMENTE  UM  SERÁ  PROCESSADO ..."));
    sdlbDiaMES2->rSetConteudo(QString());
  }
  const QString segundo = sdlbDiaMES2->Mask_Edit->text().trimmed();
  if ((!dia1.isEmpty() || !segundo.isEmpty()) && !semana.isEmpty()) {
    rMenBIGaviso(
        QStringLiteral("SELEÇÃO  DE  DATAS  PARA  PAGAMENTO  INADEQUADO,  SELECIONAR  DIA do MES  ou  DIA da SEMANA"));
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  DatasPROGRAMADAS = rDatasPROGRAMACAO(dia1, segundo, semana, MESEs);
}

bool TProgramacaoBASE::rDelPROGRAMACAO() {
  // The schedule's number as stored, not as the screen may show it typed over; a
  // schedule stored without one marked no rows.
  const QString numero = EpcaBARRA1->rValorAPAGADO(QStringLiteral("NUM_PROGRAMACAO"));
  return rUTILisEMPTY(numero) || rGerar(numero, {});
}

bool TProgramacaoBASE::rGerar(const QString& Numero, const QList<QDate>& Datas) {
  const QString numero = Numero.trimmed();
  if (numero.isEmpty() || !fV1 || !fV2) return false;
  // The rows are generated from what is stored: a read that fails there fails the whole
  // generation (and the save or delete it belongs to).
  const AcaoDADOS acao;
  const quint64 marca = rMarcaFALHAS();
  // The inserts write their record numbers into the bar's slot: the schedule's own
  // context comes back afterwards.
  const regEPCA contexto = EPCAsys.value(EPCAatualSYS);
  // The open rows go; the settled ones stay, and their due dates are not owed again.
  ArrayString abertas;
  QSet<QDate> quitadas;
  TQs& qs = *fV1->QsAUX;
  if (fV1->rQsLOCATE(qs, TabelaGERADA, QStringLiteral("NUM_PROGRAMACAO"), numero)) {
    for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
      const QString id = qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      if (id.isEmpty()) continue;
      TField* vencimento = qs.rFieldByName(QStringLiteral("VENCIMENTO"));
      if (rQUITADA(qs.rAsString(QStringLiteral("Pago"), true), qs.rAsString(CampoQUITACAO, true))) {
        if (vencimento) quitadas << vencimento->Value().toDate();
      } else {
        abertas << id;
      }
    }
  }
  // Rows that could not be read are not "no rows": deleting the open ones read so far and
  // generating the dates again would owe a settled month again and double the others.
  if (rFalhouDESDE(marca)) {
    rMenBIGaviso(rTextoTABELAilegivel(TabelaGERADA));
    return false;
  }
  const QString emissao = dtToQDate(DataSYS).toString(QStringLiteral("dd/MM/yyyy"));
  bool gravou = true;
  {
    TransacaoTABELAS t(ArrayString{TabelaGERADA});
    for (const QString& id : std::as_const(abertas)) {
      if (!gravou) break;
      gravou = fV2->rDelete(TabelaGERADA, TabelaGERADA, id);
    }
    for (const QDate& d : Datas) {
      if (!gravou) break;
      if (quitadas.contains(d)) continue;
      CONTEUDOs = {numero,
                   dVALOR->ME->rTexto(),
                   emissao,
                   d.toString(QStringLiteral("dd/MM/yyyy")),
                   dRaz_Social->ME->rTexto(),
                   sdGRUPO->ME->rTexto()};
      QString id;
      rUTILnovoGUID(id);
      fV2->GravacaoOK = true;
      fV2->rInsert(TabelaGERADA, CAMPOs + ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                   CONTEUDOs + ArrayString{id});
      gravou = fV2->GravacaoOK;
    }
    gravou = t.ConfirmarOUavisar(gravou);
  }
  if (EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size()) EPCAsys[EPCAatualSYS] = contexto;
  return gravou;
}

FormularioDECLARADO TProgramacaoBASE::rControlesPROGRAMACAO(const TextosPROGRAMACAO& T) {
  using F = TProgramacaoBASE;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     PROGRAMAÇÃO     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                       {"TABELAsCADASTRO", QStringList{T.Tabela + QStringLiteral(";oNum_PROGRAMACAO")}}});
  const QString diaMES = QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA(S)  DO  MES");
  QStringList dias;
  for (int d = 1; d <= 31; ++d) dias << QStringLiteral("%1;").arg(d);
  t += FormularioDECLARADO{
      {&F::dNUM_Programacao,
       "TDigite",
       "dNUM_Programacao",
       {"tsDADOs", 8, 8},
       {{"InfoDIGITE", "Programação  Nº;NUM_Programacao;N;8;0;"}}},
      {&F::dRaz_Social,
       "TDigite",
       "dRaz_Social",
       {"tsDADOs", 8, 56},
       {{"InfoDIGITE", T.RazaoSOCIAL + QStringLiteral(";Raz_SOCIAL;c;90;0;")}}},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Descrição;DESCRICAO;C;72;0;"}}},
      {&F::dVALOR,
       "TDigite",
       "dVALOR",
       {"tsDADOs", 8, 152},
       {{"InfoDIGITE", QStringLiteral("Valor;Valor;n;%1;2;").arg(T.TamanhoVALOR)}}},
      {&F::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {"tsDADOs", 200, 152},
       rPesquisaCONTAS(QStringLiteral("Grupo;GRUPO;C;%1;0;").arg(T.TamanhoGRUPO), rColunasGRUPO(),
                       "Select * From fGrupo Order By Grupo") +
           PropriedadesCONTROLE{{"Not_EMPTY", true}}},
      {&F::sdlbDiaMES1,
       "TSoftDigListBox",
       "sdlbDiaMES1",
       {"tsDADOs", 8, 200},
       {{"Info_Digite", T.Verbo + QStringLiteral(" DIA;DiaMES1;c;2;0;")}, {"ItensListBOX", dias}, {"toolTip", diaMES}}},
      {&F::sdlbDiaMES2,
       "TSoftDigListBox",
       "sdlbDiaMES2",
       {"tsDADOs", 120, 200},
       {{"Info_Digite", T.Verbo + QStringLiteral(" DIA;DiaMES2;c;2;0;")}, {"ItensListBOX", dias}, {"toolTip", diaMES}}},
      {&F::sdlbDiaSEMANA,
       "TSoftDigListBox",
       "sdlbDiaSEMANA",
       {"tsDADOs", 232, 200},
       {{"Info_Digite", T.Verbo + QStringLiteral(" TODA;DiaSEMANA;C;%1;0;").arg(T.TamanhoSEMANA)},
        {"ItensListBOX", QStringList{"DOMINGO;", "SEGUNDA;", "TERÇA;", "QUARTA;", "QUINTA;", "SEXTA;", "SÁBADO;"}},
        {"toolTip", QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA  DA  SEMANA")}}},
      {&F::dQtdMESEs,
       "TDigite",
       "dQtdMESEs",
       {"tsDADOs", 8, 248},
       {{"InfoDIGITE", "( parcelas );QtdMESEs;n;7;0;"}, {"ClearVALUE", "36"}, {"EmptyVALUE", "36"}}},
      {&F::dCGC_CPF, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 296}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"}}},
      {&F::dFILIAL, "TDigite", "dFILIAL", {"tsDADOs", 200, 296}, {{"InfoDIGITE", "Filial;FILIAL;C;20;0;"}}},
  };
  rNomesPROPRIOs(t);
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa     "),
      {{"CAMPOS", QStringList{"Nº;NUM_PROGRAMACAO;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                              "Descrição;DESCRICAO;C;40;0;", "Valor;VALOR;N;12;2;", "Dia;DiaMes1;C;2;0;",
                              "Dia;DiaMes2;C;2;0;", "Semana;DiaSEMANA;C;9;0;", "Grupo;GRUPO;C;20;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NUM_PROGRAMACAO"},
       {"TabelaORIGEM", T.Tabela + QStringLiteral(";oNum_PROGRAMACAO")}});
  // The parties' page: a chosen client or supplier gives the schedule its name.
  const TVerBOTOES partes = rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verTopRecord) |
                            rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) | rBitBOTAO(verNextRecord) |
                            rBitBOTAO(verAtualizar) | rBitBOTAO(verSelect);
  t += FormularioDECLARADO{
      {&F::tsPARTES, "QWidget", "tsPARTES", {"pcCADASTRO"}, {{"windowTitle", T.TituloPARTES}}},
      {&F::egPARTES,
       "TEpcaGRID",
       "egPARTES",
       {"tsPARTES"},
       {{"CAMPOS", T.ColunasPARTES},
        {"BOTOES", quint32(partes)},
        {"PrimeiroCAMPOpesquisa", "RAZ_SOCIAL"},
        {"AUTOselecionarREGISTRO", true},
        {"TabelaORIGEM", T.OrigemPARTES}}},
  };
  return t;
}
