/*
 * Shows, for one product, which order lines hold units on each day of a period and what remains
 * available. Enter in the code entry, or the bar's video button, calls rTela, which runs the form
 * through rProcessarGRADE. rProcessamento reads the period's lines once into memory, asks
 * rDisponivelDIA once for the last day, then writes one row per day and line into the DIAS work
 * table that the grid shows. The printed report is a different list: the lines of the last day
 * only.
 */
#include "reports/screens/tfrmsproddispperiodo.h"

#include "app/tiotable.h"
#include "core/datas/datemath.h"
#include "core/estado/deferred.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "data/copiaregistros.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/disponibilidade.h"
#include "reports/screens/estado.h"
#include "reports/screens/gradelida.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmsprodutodisponivel.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/sqltext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTableView>

#include <cmath>

QPointer<TfrmsPRODdispPERIODO>& frmsPRODdispPERIODO = RelatoriosTELAS.frmsPRODdispPERIODO;

namespace {
// CampoAUX1 to CampoAUX4 and Filial hold figures that rProcessamento works out, not the order
// line's own data. Filial carries SIM or NÃO here.
const QStringList ColunasDIAS{
    "Pedido;PEDIDO;N;10;0;",         "Razão Social;RAZ_SOCIAL;C;40;0;",   "Montagem;ENTREGA;D;8;0;",
    "Desmontagem;RETORNO;D;8;0;",    "Qtd. TOTAL;CampoAUX1;N;10;0;",      "Qtd. fornecedor(es);CampoAUX2;N;10;0;",
    "No conserto;CampoAUX3;N;10;0;", "Qtd. Ja Locada;QUANTIDADE;N;10;0;", "Qtd. disponivel;CampoAUX4;N;10;0;",
    "Tem itens;Filial;C;3;0;"};

// One order line of the period, as read once.
struct LinhaPERIODO {
  // Both dates are cut to whole days, so they can be compared with a day of the period by plain
  // equality.
  double Entrega = 0, Retorno = 0, Quantidade = 0;
  QString Pedido;
  qint32 Registro = 0;  // its place in the period's work table
};
}  // namespace

FormularioDECLARADO TfrmsPRODdispPERIODO::rControles() {
  // For the three date entries that only feed rDisponivelDIA. They are hidden and also placed
  // below the window's height of 484.
  const PropriedadesCONTROLE oculto{{"visible", false}, {"enabled", false}};
  return {
      {&TfrmsPRODdispPERIODO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsPRODdispPERIODO::dGrupo,
       "TDigite",
       "dGrupo",
       {10, 108},
       {{"AutoNAME", false}, {"InfoDIGITE", "Grupo;GRUPO;C;15;0;"}}},
      {&TfrmsPRODdispPERIODO::sdCODIGO,
       "TSoftDIGITE",
       "sdCODIGO",
       {170, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;15;0;", "Codigo;CODIGO;C;16;0;", "Descrição;DESCRICAO;C;50;0;"}},
        {"InfoDIGITE", "Codigo;CODIGO;C;16;0;"},
        {"TabelaPESQUISA", "fProduto;oGrupo_Codigo"}}},
      {&TfrmsPRODdispPERIODO::ddData,
       "TDigDATA",
       "ddData",
       {10, 500},
       oculto + PropriedadesCONTROLE{{"InfoDIGITE", "Data;Data;d;8;0;"}}},
      {&TfrmsPRODdispPERIODO::ddEntrega,
       "TDigDATA",
       "ddEntrega",
       {160, 500},
       oculto + PropriedadesCONTROLE{{"InfoDIGITE", "Entrega;ENTREGA;D;8;0;"}}},
      {&TfrmsPRODdispPERIODO::ddRetorno,
       "TDigDATA",
       "ddRetorno",
       {310, 500},
       oculto + PropriedadesCONTROLE{{"InfoDIGITE", "Retorno;RETORNO;D;8;0;"}}},
      {&TfrmsPRODdispPERIODO::lDescricao, "QLabel", "lDescricao", {10, 170}, {}},
      {&TfrmsPRODdispPERIODO::lQTD, "QLabel", "lQTD", {420, 170}, {}},
      {&TfrmsPRODdispPERIODO::pbDIAS, "QProgressBar", "pbDIAS", {10, 194}, {}},
      {&TfrmsPRODdispPERIODO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsPRODdispPERIODO::TfrmsPRODdispPERIODO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsPRODdispPERIODO"));
  setWindowTitle(QStringLiteral("Produtos  disponíveis  no  PERIODO"));
  rMontarFORMULARIO(this, rControles());
  lDescricao->setGeometry(10, 170, 400, 20);
  lQTD->setGeometry(420, 170, 200, 20);
  pbDIAS->setGeometry(10, 194, 700, 16);
  pbDIAS->setValue(0);
  Grade = rNovaGRADE(this, QStringLiteral("Grade"), QRect(10, 216, 700, 260));
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Entrega;ENTREGA;D;8;0;", "Retorno;RETORNO;D;8;0;",
                              "Quantidade;QUANTIDADE;N;10;0;", "Razão social;RAZ_SOCIAL;C;50;0;"},
                             QStringLiteral("PEDIDO;"), false);
  rLigarBARRA();
  // Comes after rLigarBARRA so that this action is the one left on the button: video fills the
  // grid through rTela.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rTela(); });
  sdCODIGO->ME->installEventFilter(this);
  // The stock routine finds the day entries by this form's name.
  rUTILnomearFORMULARIOvazio();
  resize(720, 484);
}

QWidget* TfrmsPRODdispPERIODO::rPrimeiroCONTROLE() const { return dGrupo->ME; }

// The same work table that rProcessamento fills, so its rows are those of the latest run.
TTs* TfrmsPRODdispPERIODO::rDIAS() { return rTrabalho(QStringLiteral("DIAS")); }

// Return and keypad Enter in the code entry run the screen, then go on to the base class as usual.
// If the entry was deleted during the run, the method returns at once without using the form's
// members again.
bool TfrmsPRODdispPERIODO::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == sdCODIGO->ME && Evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // The run may show boxes; an entry gone meanwhile gets no key.
      const QPointer<QObject> vivo(Objeto);
      rTela();
      if (!vivo) return true;
    }
  }
  return TfrmRELATORIOperiodo::eventFilter(Objeto, Evento);
}

// Both pointers are cleared first, so a run that fails does not leave the previous report as the
// current one.
void TfrmsPRODdispPERIODO::rTela() {
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  rProcessarGRADE(*this, *Grade);
}

bool TfrmsPRODdispPERIODO::rProcessamento() {
  dGrupo->ME->rExit();
  sdCODIGO->ME->rExit();
  const QString grupo = dGrupo->ME->text().trimmed();
  const QString codigo = sdCODIGO->ME->text().trimmed();
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  // The grid is emptied before the DIAS table it was showing is made again.
  rLimparGRADE(*Grade);
  TioTable& produtos = rTabela(QStringLiteral("fProduto"));
  // On success the product is the current record of produtos.Qs, which the next lines read.
  // Otherwise the labels are cleared, so they do not describe the previous product.
  if (!rProdutoCADASTRADO(produtos, grupo, codigo)) {
    lDescricao->clear();
    lQTD->clear();
    return false;
  }
  const double total = produtos.Qs->rAsFloat(QStringLiteral("QUANTIDADE"));
  lQTD->setText(QStringLiteral("Qtd. total estoque ") + rUTILtextoREAL(total));
  lDescricao->setText(produtos.Qs->rAsString(QStringLiteral("DESCRICAO")).trimmed());
  // Paints the new labels at once; a normal update would wait until the work below had ended.
  repaint();

  const double inicio = std::trunc(rUTILstrToDATE(ini));
  const double final = std::trunc(rUTILstrToDATE(fim));
  // The number of days between the ends, one less than the days shown: from the 10th to the 12th
  // gives 2, and the loop below runs for 0, 1 and 2. A reversed period gives a negative number,
  // for which the bar's range stays at 0 and the loop runs no day.
  const qint32 dias = qint32(std::trunc(final - inicio));
  pbDIAS->setRange(0, qMax(dias, 0));
  pbDIAS->setValue(0);
  try {
    TioTable& itens = rTabela(QStringLiteral("fIPedi"));
    TTs*& grade = rTrabalho(QStringLiteral("DIAS"));
    itens.rTmp(grade, {}, 4, QStringLiteral("N"));
    if (!grade) return false;
    grade->rIniTable(QStringLiteral("oNumREGISTRO"));

    // The product's lines of the whole period and their supplier units, read once;
    // each day then takes the lines whose span holds it.
    TTs*& periodo = rTrabalho(QStringLiteral("PERIODO"));
    // The values follow the order of the parameters: N, group, code, then those of the period
    // condition.
    itens.rTmp(
        periodo,
        QStringLiteral("Select * From fIPedi Where Retornou =:pRET and Grupo =:pGRUPO and Codigo =:pCODIGO and ") +
            rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order BY PEDIDO"),
        ArrayString{QStringLiteral("N"), grupo, codigo} + rUTILvaloresPERIODO(ini, fim));
    if (!periodo || !periodo->rIsOpen()) return false;
    rRelerTRABALHO(*periodo);
    QList<LinhaPERIODO> linhas;
    QMap<QString, double> fornecedorPEDIDO;
    if (rTemLINHAs(*periodo)) {
      // Counts rows from 0, as the distance from the first row that rMoveBy needs later. It holds
      // only while PERIODO keeps its rows and their order.
      qint32 n = 0;
      for (periodo->rFirst(); periodo->rNotEOF(); periodo->rNext(), ++n) {
        LinhaPERIODO l;
        l.Entrega = std::trunc(periodo->rAsDATE(QStringLiteral("ENTREGA")));
        l.Retorno = std::trunc(periodo->rAsDATE(QStringLiteral("RETORNO")));
        l.Quantidade = periodo->rAsFloat(QStringLiteral("QUANTIDADE"));
        l.Pedido = periodo->rAsString(QStringLiteral("PEDIDO")).trimmed();
        l.Registro = n;
        linhas << l;
      }
      TTs*& fornecedores = rTrabalho(QStringLiteral("FORNECEDORES"));
      rTabela(QStringLiteral("fFornePRped"))
          .rTmp(fornecedores, *periodo, {QStringLiteral("Pedido"), QStringLiteral("Grupo"), QStringLiteral("Codigo")});
      // Supplier units are added up per order. If this table cannot be opened or is empty, the run
      // goes on with 0 for every order.
      if (fornecedores && fornecedores->rIsOpen() && rTemLINHAs(*fornecedores))
        for (fornecedores->rFirst(); fornecedores->rNotEOF(); fornecedores->rNext())
          fornecedorPEDIDO[fornecedores->rAsString(QStringLiteral("Pedido")).trimmed()] +=
              fornecedores->rAsFloat(QStringLiteral("Quantidade"));
    }

    // The repair units and the kit flag do not depend on the day: the stock routine runs
    // once, over the last day (the print lists that day's lines).
    const QString ultimo = dias >= 0 ? rUTILdataTEXTOformato(10, inicio + dias) : ini;
    DisponivelDIA ultimoDIA;
    // Filled before the call because rDisponivelDIA finds these entries through the form's name.
    // All three get the same date, so the question covers that single day.
    ddData->ME->rTextoDIRETO(ultimo);
    ddEntrega->ME->rTextoDIRETO(ultimo);
    ddRetorno->ME->rTextoDIRETO(ultimo);
    if (!rDisponivelDIA(objectName(), itens, rTabela(QStringLiteral("fFornePRped")), rTrabalho(QStringLiteral("AUX")),
                        grupo, codigo, ultimo, ultimoDIA))
      return false;
    const QString temITENS = ultimoDIA.SubITENS ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    // In the same order as the five values given to rUTILcopiarREGISTROcampos below; the two lists
    // must change together.
    const QStringList campos{"CampoAUX1", "CampoAUX2", "CampoAUX3", "CampoAUX4", "Filial"};

    for (qint32 i = 0; i <= dias; ++i) {
      const double dia = inicio + i;
      // Pointers into linhas, valid because the list is not changed after it has been read.
      QList<const LinhaPERIODO*> doDIA;
      QStringList pedidos;
      for (const LinhaPERIODO& l : linhas)
        if (l.Entrega == dia || l.Retorno == dia || (l.Entrega <= dia && l.Retorno >= dia)) {
          doDIA << &l;
          // Each order is noted once, so an order with two lines of the product has its supplier
          // units counted once in the day's sum.
          if (!pedidos.contains(l.Pedido)) pedidos << l.Pedido;
        }
      double fornecedor = 0;
      for (const QString& p : pedidos) fornecedor += fornecedorPEDIDO.value(p);
      for (const LinhaPERIODO* l : doDIA) {
        // Registro is counted from the first row, and the copy before this one left the cursor
        // elsewhere, so each move starts again from the top.
        periodo->rFirst();
        periodo->rMoveBy(l->Registro);
        // Copies the order line into DIAS and puts the worked-out figures in the fields of campos.
        // With 100 in stock, 20 from suppliers, 5 in repair and a line of 30, the row shows 85
        // available. A line that spans three days of the period gives three rows.
        rUTILcopiarREGISTROcampos(
            periodo->rDataSET(), grade->rDataSET(), true,
            {rUTILtextoREAL(total), rUTILtextoREAL(fornecedor), rUTILtextoREAL(ultimoDIA.Concerto),
             rUTILtextoREAL(total + fornecedor - ultimoDIA.Concerto - l->Quantidade), temITENS},
            campos);
      }
      pbDIAS->setValue(i);
    }
    // The rows were written straight to the data set, so the table is read again before the grid
    // shows it.
    rRelerTRABALHO(*grade);
    rMostrarGRADE(*Grade, *grade, ColunasDIAS);
    TituloATUAL = QStringLiteral("Produto DISPONIVEL em ") + ultimo;
    // Takes the lines rDisponivelDIA found for the last day, not the DIAS rows on the grid; the
    // title names that day.
    Relatorio->rRelatorio(*ultimoDIA.Linhas, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsPRODdispPERIODO() { rExibirTELA(frmsPRODdispPERIODO); }
