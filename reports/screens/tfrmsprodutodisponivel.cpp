/*
 * Works out how much of one product is free on a single day. The constructor builds the controls
 * from the declared list, adds the read-only texts, the grid and the report by hand, and leads
 * both the preview button and the Enter key to rTela. A run commits the typed entries, copies the
 * day into the two hidden date entries, looks the product up and asks rDisponivelDIA for the
 * figures. Grid and report are then filled from the same lines, and RelatorioATUAL is set last,
 * once there is something to print.
 */
#include "reports/screens/tfrmsprodutodisponivel.h"

#include "app/tiotable.h"
#include "core/estado/deferred.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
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
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>

// A reference to the slot inside RelatoriosTELAS, not a second pointer; the QPointer there turns
// null by itself when the form is destroyed.
QPointer<TfrmsProdutoDISPONIVEL>& frmsProdutoDISPONIVEL = RelatoriosTELAS.frmsProdutoDISPONIVEL;

// An exception from the lookup ends as not found, with the same message, so the caller needs no
// try of its own. After true, the caller reads the product's fields straight from Produtos.Qs.
bool rProdutoCADASTRADO(TioTable& Produtos, const QString& Grupo, const QString& Codigo) {
  bool achou = false;
  try {
    achou = Produtos.rQsLOCATE(QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), Grupo, Codigo);
  } catch (...) {
    achou = false;
  }
  if (!achou) rMenSmallAVISO(QStringLiteral("Produto  NÃO  CADASTRADO  ..."));
  return achou;
}

FormularioDECLARADO TfrmsProdutoDISPONIVEL::rControles() {
  // Shared by the two hidden day entries; each adds its own InfoDIGITE to it with +.
  const PropriedadesCONTROLE oculto{{"visible", false}, {"enabled", false}};
  return {
      {&TfrmsProdutoDISPONIVEL::dGrupo,
       "TDigite",
       "dGrupo",
       {10, 10},
       {{"AutoNAME", false}, {"InfoDIGITE", "Grupo;GRUPO;C;15;0;"}}},
      {&TfrmsProdutoDISPONIVEL::sdCODIGO,
       "TSoftDIGITE",
       "sdCODIGO",
       {170, 10},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;15;0;", "Codigo;CODIGO;C;16;0;", "Descrição;DESCRICAO;C;50;0;"}},
        {"InfoDIGITE", "Codigo;CODIGO;C;16;0;"},
        {"TabelaPESQUISA", "fProduto;oGrupo_Codigo"}}},
      {&TfrmsProdutoDISPONIVEL::ddData,
       "TDigDATA",
       "ddData",
       {350, 10},
       {{"AutoDATA", true}, {"InfoDIGITE", "Data;Data;d;8;0;"}}},
      {&TfrmsProdutoDISPONIVEL::ddEntrega,
       "TDigDATA",
       "ddEntrega",
       {10, 400},
       oculto + PropriedadesCONTROLE{{"InfoDIGITE", "Entrega;ENTREGA;D;8;0;"}}},
      {&TfrmsProdutoDISPONIVEL::ddRetorno,
       "TDigDATA",
       "ddRetorno",
       {160, 400},
       oculto + PropriedadesCONTROLE{{"InfoDIGITE", "Retorno;RETORNO;D;8;0;"}}},
      {&TfrmsProdutoDISPONIVEL::lDescricao, "QLabel", "lDescricao", {10, 72}, {}},
      {&TfrmsProdutoDISPONIVEL::PRNbar,
       "TPRNbar",
       "PRNbar",
       {500, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsProdutoDISPONIVEL::TfrmsProdutoDISPONIVEL(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsProdutoDISPONIVEL"));
  setWindowTitle(QStringLiteral("Produtos  disponíveis"));
  // Fills the member pointers named in rControles, which are null until then, so it must come
  // before the first use of lDescricao, PRNbar or sdCODIGO.
  rMontarFORMULARIO(this, rControles());
  lDescricao->setGeometry(10, 72, 600, 20);
  mDISPONIVEL = new QPlainTextEdit(this);
  mDISPONIVEL->setObjectName(QStringLiteral("mDISPONIVEL"));
  mDISPONIVEL->setReadOnly(true);
  mDISPONIVEL->setGeometry(10, 96, 600, 30);
  mQTDs = new QPlainTextEdit(this);
  mQTDs->setObjectName(QStringLiteral("mQTDs"));
  mQTDs->setReadOnly(true);
  mQTDs->setGeometry(10, 130, 600, 46);
  Grade = rNovaGRADE(this, QStringLiteral("Grade"), QRect(10, 182, 600, 210));
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Entrega;ENTREGA;D;8;0;", "Retorno;RETORNO;D;8;0;",
                              "Quantidade;QUANTIDADE;N;10;0;", "Razão social;RAZ_SOCIAL;C;50;0;"},
                             QStringLiteral("PEDIDO;"), false);
  rLigarBARRA();
  // Assigned after rLigarBARRA, so this handler is the one that stays on the preview button.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rTela(); });
  sdCODIGO->ME->installEventFilter(this);
  // The stock routine finds the day entries by this form's name: named now, not on a
  // later tick, so a run right after the screen opens already reads them.
  rUTILnomearFORMULARIOvazio();
  resize(790, 400);
}

QWidget* TfrmsProdutoDISPONIVEL::rPrimeiroCONTROLE() const { return dGrupo->ME; }

// Enter in the code entry runs the screen view first and then goes on to the base class, so the
// key keeps its usual effect. Returning true when the entry is gone stops Qt from delivering the
// key to a destroyed object.
bool TfrmsProdutoDISPONIVEL::eventFilter(QObject* Objeto, QEvent* Evento) {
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

// Drops the current report and frame before the run. rProcessamento sets RelatorioATUAL only at
// its end, so a run that stops early does not bring the old report back.
void TfrmsProdutoDISPONIVEL::rTela() {
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  rProcessarGRADE(*this, *Grade);
}

bool TfrmsProdutoDISPONIVEL::rProcessamento() {
  // Enter starts a run while the focus is still in the code entry, so the exit handling of the
  // entries is called here, before their texts are read.
  ddData->ME->rExit();
  dGrupo->ME->rExit();
  sdCODIGO->ME->rExit();
  const QString dia = rDataPARAM(ddData->ME->text());
  const QString grupo = dGrupo->ME->text().trimmed();
  const QString codigo = sdCODIGO->ME->text().trimmed();
  // Start and end get the same day, which makes the examined period one day long. Both must be set
  // before rDisponivelDIA, which is given this form's name to find them.
  ddEntrega->ME->rTextoDIRETO(dia);
  ddRetorno->ME->rTextoDIRETO(dia);
  TioTable& produtos = rTabela(QStringLiteral("fProduto"));
  if (!rProdutoCADASTRADO(produtos, grupo, codigo)) {
    // No new result: the print button must not go on with the previous product's lines.
    lDescricao->clear();
    return false;
  }
  // Total and description come from the record the lookup has just found, so these reads must stay
  // after it.
  const double total = produtos.Qs->rAsFloat(QStringLiteral("QUANTIDADE"));
  lDescricao->setText(produtos.Qs->rAsString(QStringLiteral("DESCRICAO")).trimmed());
  DisponivelDIA d;
  // A true result must come with d.Linhas set: it is dereferenced below for the grid and the
  // report without a test.
  if (!rDisponivelDIA(objectName(), rTabela(QStringLiteral("fIPedi")), rTabela(QStringLiteral("fFornePRped")),
                      rTrabalho(QStringLiteral("AUX")), grupo, codigo, dia, d))
    return false;
  mDISPONIVEL->setPlainText(QStringLiteral("Disponível = ") + rUTILtextoREAL(d.Disponivel));
  mQTDs->setPlainText(
      QStringLiteral("QUANTIDADEs .. TOTAL = ") + rUTILtextoREAL(total) + QStringLiteral(" .. Já LOCADO = ") +
      rUTILtextoREAL(d.JaLOCADO) + QStringLiteral(" .. No CONSERTO = ") + rUTILtextoREAL(d.Concerto) +
      QStringLiteral(" .. Obtido  com  FORNECEDOR(es) =") + rUTILtextoREAL(d.Fornecedor) +
      QStringLiteral(" .. Ver sub-ITENs = ") + (d.SubITENS ? QStringLiteral("SIM") : QStringLiteral("NÃO")));
  // The grid titles differ from the report's: ENTREGA is headed Montagem here and Entrega on
  // paper, RETORNO Desmontagem and Retorno. The fields are the same.
  rMostrarGRADE(*Grade, *d.Linhas,
                {"Pedido;PEDIDO;N;10;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;",
                 "Quantidade;QUANTIDADE;N;10;0;", "Razão Social;RAZ_SOCIAL;C;50;0;"});
  TituloATUAL = QStringLiteral("Produto DISPONIVEL em ") + dia;
  Relatorio->rRelatorio(*d.Linhas, TituloATUAL);
  RelatorioATUAL = Relatorio;
  return true;
}

void rShowsProdutoDISPONIVEL() { rExibirTELA(frmsProdutoDISPONIVEL); }
