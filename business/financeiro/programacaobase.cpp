#include "business/financeiro/programacaobase.h"

#include "app/dependentes.h"
#include "app/fv1.h"
#include "business/documentos/pagarpedido.h"
#include "business/financeiro/pesquisascontas.h"
#include "core/datas/datemath.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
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

#include <QHash>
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

void TProgramacaoBASE::rLigarPROGRAMACAO(const QString& Tabela) {
  TabelaGERADA = Tabela;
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
  // row (which a renumbering has made them follow): both are kept or neither, and a
  // schedule changed elsewhere since it was loaded generates nothing. A delete takes the
  // open rows the user did not work on, as the schedules' declaration says, and is
  // refused while one was worked on.
  EpcaBARRA1->TABELAsJUNTAs = ArrayString{Tabela + QStringLiteral(";oNUM_PROGRAMACAO")};
  EpcaBARRA1->GravarJUNTOm =
      TIPOfunctionBOOresult(this, [this] { return rGerar(dNUM_Programacao->ME->rTexto(), DatasPROGRAMADAS); });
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

namespace {

// What a generated row stands for, written into it at generation: its due date as the
// schedule gave it (a second row of one date, as two days of a short month give, counted).
QString origemDA(const QDate& Data, qint32 Vez) {
  QString o = QStringLiteral("V|") + Data.toString(Qt::ISODate);
  if (Vez > 0) o += u'|' + QString::number(Vez + 1);
  return o;
}

// The origin a row was given at generation; empty for a row generated before origins
// were written (or holding a text no generation wrote).
QString origemDAlinha(const LinhaREGISTRO& Linha) {
  const QString o = Linha.value(kORIGEMpagar.toUpper()).trimmed();
  return o.startsWith(QStringLiteral("V|")) ? o : QString();
}

// A row that holds no origin at all takes the one it was matched to (a text another
// program wrote there is left as it is).
bool semORIGEM(const LinhaREGISTRO& Linha) { return Linha.value(kORIGEMpagar.toUpper()).trimmed().isEmpty(); }

QDate dataDA(const LinhaREGISTRO& Linha, const QString& Campo) {
  const QString t = Linha.value(Campo.toUpper()).trimmed();
  return rUTILisEMPTY(t) ? QDate() : dtToQDate(rUTILstrToDATE(t));
}

}  // namespace

bool TProgramacaoBASE::rGerar(const QString& Numero, const QList<QDate>& Datas) {
  const QString numero = Numero.trimmed();
  const DeclaracaoREGISTRO* declaracao = rDeclaracaoDAtabela(EpcaBARRA1->slot().TABELAsCADASTRO.value(0));
  const PendenteTABELA* geradas = declaracao ? rPendenteDE(declaracao->Tipo, TabelaGERADA) : nullptr;
  if (numero.isEmpty() || !fV1 || !fV2 || !geradas) return false;
  // The rows are generated from what is stored: a read that fails there fails the whole
  // generation (and the save it belongs to).
  const AcaoDADOS acao;
  const quint64 marca = rMarcaFALHAS();
  // The inserts write their record numbers into the bar's slot: the schedule's own
  // context comes back afterwards.
  const regEPCA contexto = EPCAsys.value(EPCAatualSYS);
  QList<LinhaPENDENTE> linhas;
  const bool lidas =
      rLinhasPENDENTEs(*declaracao, *geradas, {{QStringLiteral("NUM_PROGRAMACAO"), numero}}, QString(), linhas);
  // What the user did to each row (a number, a note, a part paid): read now too.
  QStringList trabalho;
  bool falhou = !lidas;
  for (const LinhaPENDENTE& l : std::as_const(linhas)) trabalho << rTrabalhoDAlinha(*geradas, l.Linha, &falhou);
  // Rows that could not be read are not "no rows": deleting the open ones read so far and
  // generating the dates again would owe a settled month again and double the others.
  if (falhou || rFalhouDESDE(marca)) {
    rMenBIGaviso(rTextoTABELAilegivel(TabelaGERADA));
    return false;
  }
  // Each due date's row: the one that was given its origin at generation, else (a row
  // generated before origins were written) one of that due date.
  QList<QString> origens;
  {
    QHash<QDate, qint32> vezes;
    for (const QDate& d : Datas) origens << origemDA(d, vezes[d]++);
  }
  QList<qsizetype> linhaDA(Datas.size(), -1);
  QSet<qsizetype> usadas;
  for (qsizetype k = 0; k < Datas.size(); ++k)
    for (qsizetype i = 0; i < linhas.size() && linhaDA[k] < 0; ++i)
      if (!usadas.contains(i) && origemDAlinha(linhas[i].Linha) == origens[k]) {
        linhaDA[k] = i;
        usadas.insert(i);
      }
  for (qsizetype k = 0; k < Datas.size(); ++k)
    for (qsizetype i = 0; i < linhas.size() && linhaDA[k] < 0; ++i)
      if (!usadas.contains(i) && origemDAlinha(linhas[i].Linha).isEmpty() &&
          dataDA(linhas[i].Linha, QStringLiteral("VENCIMENTO")) == Datas[k]) {
        linhaDA[k] = i;
        usadas.insert(i);
      }

  const QString emissao = dtToQDate(DataSYS).toString(QStringLiteral("dd/MM/yyyy"));
  const auto valoresDA = [&](const QDate& d) {
    return ArrayString{numero,
                       dVALOR->ME->rTexto(),
                       emissao,
                       d.toString(QStringLiteral("dd/MM/yyyy")),
                       dRaz_Social->ME->rTexto(),
                       sdGRUPO->ME->rTexto()};
  };
  // A row of the user's that this save leaves as it is though the schedule now gives it
  // another due date, value, name or group: the user hears of it.
  const auto difere = [&](const LinhaREGISTRO& l, const QDate* d) {
    return !d || dataDA(l, QStringLiteral("VENCIMENTO")) != *d ||
           !rMesmoVALORchave(l.value(QStringLiteral("VALOR")), dVALOR->ME->rTexto()) ||
           l.value(QStringLiteral("RAZ_SOCIAL")).trimmed() != dRaz_Social->ME->rTexto().trimmed() ||
           l.value(QStringLiteral("GRUPO")).trimmed() != sdGRUPO->ME->rTexto().trimmed();
  };
  QStringList mantidas;
  const auto manter = [&](qsizetype i) {
    const LinhaREGISTRO& l = linhas[i].Linha;
    mantidas << QStringLiteral("VENCIMENTO  ") + dataDA(l, QStringLiteral("VENCIMENTO")).toString("dd/MM/yyyy") +
                    QStringLiteral("  VALOR  ") + rUTILvalorMASK(rUTILstrToFLOAT(l.value(QStringLiteral("VALOR")))) +
                    QStringLiteral(" ( ") + trabalho[i] + QStringLiteral(" )");
  };
  const auto escrever = [&](const LinhaREGISTRO& l, const ArrayString& Campos, const ArrayString& Valores) {
    fV2->GravacaoOK = true;
    fV2->rUpdate(ArrayString{QStringLiteral("NUMREGISTRO")}, ArrayString{l.value(QStringLiteral("NUMREGISTRO"))},
                 TabelaGERADA, TabelaGERADA, Campos, Valores);
    return fV2->GravacaoOK;
  };
  bool gravou = true;
  {
    TransacaoTABELAS t(ArrayString{TabelaGERADA});
    // A row no due date stands for any more: an open one goes; a settled one is history
    // and stays; one the user worked on stays, and is told.
    for (qsizetype i = 0; i < linhas.size() && gravou; ++i) {
      if (usadas.contains(i)) continue;
      const LinhaREGISTRO& l = linhas[i].Linha;
      if (rLinhaQUITADA(*geradas, l)) continue;
      if (!trabalho[i].isEmpty()) {
        manter(i);
        continue;
      }
      gravou = fV2->rDelete(TabelaGERADA, TabelaGERADA, ArrayString{QStringLiteral("NUMREGISTRO")},
                            ArrayString{l.value(QStringLiteral("NUMREGISTRO"))});
    }
    for (qsizetype k = 0; k < Datas.size() && gravou; ++k) {
      CONTEUDOs = valoresDA(Datas[k]);
      if (linhaDA[k] >= 0) {
        // The due date's row stays the row it is: settled, or the user's, it keeps what it
        // holds (and takes its origin); an open one takes what the schedule gives now.
        const qsizetype i = linhaDA[k];
        const LinhaREGISTRO& l = linhas[i].Linha;
        const bool quitada = rLinhaQUITADA(*geradas, l);
        if (quitada || !trabalho[i].isEmpty()) {
          if (!quitada && difere(l, &Datas[k])) manter(i);
          if (semORIGEM(l)) gravou = escrever(l, ArrayString{kORIGEMpagar}, ArrayString{origens[k]});
          continue;
        }
        gravou = semORIGEM(l) ? escrever(l, CAMPOs + ArrayString{kORIGEMpagar}, CONTEUDOs + ArrayString{origens[k]})
                              : escrever(l, CAMPOs, CONTEUDOs);
        continue;
      }
      QString id;
      rUTILnovoGUID(id);
      fV2->GravacaoOK = true;
      fV2->rInsert(TabelaGERADA, CAMPOs + ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), kORIGEMpagar},
                   CONTEUDOs + ArrayString{id, origens[k]});
      gravou = fV2->GravacaoOK;
    }
    gravou = t.ConfirmarOUavisar(gravou);
  }
  if (EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size()) EPCAsys[EPCAatualSYS] = contexto;
  if (gravou && !mantidas.isEmpty())
    rMenBIGaviso(QStringLiteral("AS  ") + geradas->Nome +
                 QStringLiteral("  JÁ  TRABALHADAS ( COM  Nº,  OBSERVAÇÃO  OU  LANÇAMENTOS )  FICAM  COMO  ESTÃO:") +
                 QStringLiteral("\n") + mantidas.join(u'\n'));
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
