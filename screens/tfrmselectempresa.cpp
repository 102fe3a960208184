/*
 * Lets the user switch the running system from one company to another. rSelectEMPRESA stands the
 * company query on the current row, fills the combo and runs the form modally; the button then
 * calls rAlterarEMPRESAsys, which finds the chosen row, updates the global company and server
 * numbers, repoints the tables and notifies the registered handlers. The cursor of QsEMPRESA is
 * shared state: rExibirEMPRESA shows whatever row it stands on, so it must be positioned first.
 */
#include "screens/tfrmselectempresa.h"

#include "screens/loglogin.h"
#include "app/frmmain.h"

#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/formulario.h"
#include "entry/combos/tcomboselectmf.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

// The cast gives null both when no form exists and when the shared pointer holds an object of
// another class, so callers must test the result unless rIniSelectEMPRESA has just run.
TfrmSelectEMPRESA* rFormSELECTempresa() { return qobject_cast<TfrmSelectEMPRESA*>(frmSelectEMPRESA.data()); }

namespace {

// Stands between number and name in the combo items. Both the preselection and the switch parse
// the items by it, so it must match the text the combo builds.
const QString SeparadorITEM = QStringLiteral(" · ");
std::unique_ptr<TQs> novaEMPRESAs() {
  auto q = std::make_unique<TQs>();
  q->rVERcreateQUERY();
  q->rInicializacao(QStringLiteral("fEmpresa"));
  return q;
}

}  // namespace

FormularioDECLARADO TfrmSelectEMPRESA::rControles() {
  return {
      {&TfrmSelectEMPRESA::csmfEMPRESAEMITENTE,
       "TComboSELECTmf",
       "csmfEMPRESAEMITENTE",
       {8, 8},
       {{"CamposGRID", QStringList{"nº  da  empresa;NUM_EMPRESA;N;10;0;", "Razão SOCIAL;Raz_social;C;90;0;",
                                   "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;Filial;C;40;0;",
                                   "Ambiente  destino;AmbienteDESTINO;c;1;0;"}},
        {"InfoDIGITE", "Empresa  emitente;EmpresaEMITENTE;C;102;0;"},
        {"KEYopenBOTAO", "+"},
        {"PodeEDITAR", false},
        {"TabelaPESQUISA", "Select * From fEmpresa Order BY NUM_EMPRESA"}}},
      {&TfrmSelectEMPRESA::sbALTERAR,
       "QPushButton",
       "sbALTERAR",
       {130, 52, 260, 32},
       {{"text", "   Alterar  a  empresa  atual"}, {"autoDefault", false}}},
      {{}, "QFrame", "pnEmpresaATUAL", {0, 96}, {{"frameShape", QVariant::fromValue(QFrame::StyledPanel)}}},
      {&TfrmSelectEMPRESA::mEmpresaATUAL, "QPlainTextEdit", "mEmpresaATUAL", {"pnEmpresaATUAL"}, {{"readOnly", true}}},
  };
}

TfrmSelectEMPRESA::TfrmSelectEMPRESA(QWidget* Dono)
    : QDialog(Dono, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmSelectEMPRESA"));
  setWindowTitle(TituloSELECTempresa);
  setFixedSize(720, 220);
  rMontarFORMULARIO(this, rControles());
  // The form as wide as the combo of 102 characters; the panel below the button fills
  // the rest of it.
  setFixedSize(qMax(720, csmfEMPRESAEMITENTE->width() + 16), 220);
  // The panel has no member pointer in rControles, so it is reached through the memo inside it. At
  // the minimum width of 720 the panel is 720 by 124, which leaves the memo 708 by 112 after the 6
  // pixel margins.
  QWidget* painel = mEmpresaATUAL->parentWidget();
  painel->setGeometry(0, 96, width(), height() - 96);
  mEmpresaATUAL->setGeometry(painel->rect().adjusted(6, 6, -6, -6));
  connect(sbALTERAR, &QPushButton::clicked, this, [this] { sbALTERARClick(); });

  // Only configured here; rSelectEMPRESA starts it just before the modal loop and stops it
  // afterwards.
  TimerSHOW.setInterval(3000);
  connect(&TimerSHOW, &QTimer::timeout, this, [this] { TimerSHOWTimer(); });
  QsEMPRESA = novaEMPRESAs();
}

// Defined here because the header only forward-declares TQs, and destroying the unique_ptr needs
// the complete type.
TfrmSelectEMPRESA::~TfrmSelectEMPRESA() = default;

// An exception and a failed query give the same false, so callers need no handler of their own.
// The query runs again each time, which is why they position the cursor anew afterwards.
bool TfrmSelectEMPRESA::rAbrirEMPRESAs() {
  try {
    return QsEMPRESA->rExecSQL(SQLempresasSYS, {}, false);
  } catch (...) {
    return false;
  }
}

void TfrmSelectEMPRESA::rPreencherESCOLHAs() {
  csmfEMPRESAEMITENTE->rGetCAMPOsPESQ();
  // The separator is part of the prefix so that company 1 matches "1 · " but not "12 · ". With no
  // match the combo keeps its selection.
  const QString atual = QString::number(NUM_EMPRESA) + SeparadorITEM;
  QComboBox* cb = csmfEMPRESAEMITENTE->CB;
  for (int i = 0; i < cb->count(); ++i)
    if (cb->itemText(i).startsWith(atual)) cb->setCurrentIndex(i);
}

void TfrmSelectEMPRESA::rAlterarEMPRESAsys(qint32 NumEMPRESA) {
  const QString texto = csmfEMPRESAEMITENTE->CB->currentText();
  // For "3 · Loja" the cut is at 1 and the number is 3; a text without the separator is converted
  // whole.
  const qsizetype corte = texto.indexOf(SeparadorITEM);
  const qint32 escolhida = rUTILstrToINT(corte >= 0 ? texto.left(corte) : texto);
  // The comparison comes first, so choosing the current company neither reopens the query nor
  // moves its cursor.
  if (escolhida == NumEMPRESA || !rAbrirEMPRESAs()) return;

  TQs& q = *QsEMPRESA;
  q.rFirst();
  // Read from the first company, whichever one was chosen, and so before the search moves the
  // cursor.
  const QString mesmos = q.rAsString(QStringLiteral("MesmosCADASTROsTODAs"), true).trimmed();
  qint32 posicao = 0;
  // The position counts rows, not company numbers: with companies 1, 4 and 7, choosing 7 gives
  // position 3. The break leaves the cursor on the chosen row, which rExibirEMPRESA reads below.
  for (qint32 i = 1; q.rNotEOF(); q.rNext(), ++i)
    if (q.rAsInteger(QStringLiteral("NUM_EMPRESA")) == escolhida) {
      posicao = i;
      break;
    }
  // A company that is not in the table has no server: nothing moves.
  if (posicao == 0) return;

  NUM_EMPRESA = escolhida;
  EmpresaSYS = escolhida;
  // Entry 0 of the list is not counted as a company server. With three entries the last is 2, so
  // position 3 becomes server 2; with a single entry the position is kept unchanged.
  const qint32 ultimo = qint32(ServidoresSYS.size()) - 1;
  ServidorEMPRESAsys = ultimo >= 1 && posicao > ultimo ? ultimo : posicao;

  // With "S" only the tables in the movable list change server; otherwise every table moves except
  // those in the fixed list. The handlers below are told the same choice, with the unused list
  // passed as the VAZIOsys marker.
  const bool todas = mesmos == QStringLiteral("S");
  for (TabelasLIST& t : TabelasSYS) {
    const bool naLISTA = rUTILindexOFsemESPACO(t.Tabela, todas ? TabelasMOVEISsys : TabelasFIXASsys);
    if (todas ? naLISTA : !naLISTA) t.nSERVIDOR = ServidorEMPRESAsys;
  }
  // A handler may add or drop handlers: walk a copy.
  const QList<TIPOprocedureMETHODintAS2> handlers = NewSERVERsys;
  const ArrayString vazio{VAZIOsys};
  for (const TIPOprocedureMETHODintAS2& h : handlers) {
    if (!h) continue;
    if (todas)
      h(ServidorEMPRESAsys, vazio, TabelasMOVEISsys);
    else
      h(ServidorEMPRESAsys, TabelasFIXASsys, vazio);
  }

  rExibirEMPRESA(mEmpresaATUAL, PrefixoEMPRESAatual, false);
  if (mEMPRESA) rExibirEMPRESA(mEMPRESA, QString(), true);
}

void TfrmSelectEMPRESA::TimerSHOWTimer() {
  // Raises the form only while the application is active, so it does not come up over other
  // programs.
  if (QApplication::applicationState() != Qt::ApplicationActive) return;
  raise();
  show();
}

// ---------------------------------------------------------------------------

void rIniSelectEMPRESA() {
  if (!rFormSELECTempresa()) {
    // Removes an object of another class held by the shared pointer before replacing it; on null
    // the delete does nothing.
    delete frmSelectEMPRESA.data();
    frmSelectEMPRESA = new TfrmSelectEMPRESA;
  }
  TfrmSelectEMPRESA* f = rFormSELECTempresa();
  if (f->rAbrirEMPRESAs() && !f->QsEMPRESA->rTableEMPTY()) {
    TQs& q = *f->QsEMPRESA;
    const qint32 total = q.rRecordCount();
    q.rFirst();
    // Both bounds matter: server 3 with two companies advances once and stops on the second, while
    // server 0 or 1 stays on the first.
    for (qint32 i = 1; i < ServidorEMPRESAsys && i < total; ++i) q.rNext();
    f->NUM_EMPRESA = q.rAsInteger(QStringLiteral("NUM_EMPRESA"));
  }
}

qint32 rTamanhoFONTEempresa(qint32 Caracteres) {
  if (Caracteres <= 70) return 12;
  return Caracteres <= 80 ? 10 : 8;
}

void rExibirEMPRESA(QPlainTextEdit* Memo, const QString& Prefixo, bool ComFANTASIA) {
  if (!Memo) return;
  // Cleared before the checks, so an early return leaves an empty memo and not the previous
  // company's name. The row is read where the cursor stands, without moving it.
  Memo->clear();
  TfrmSelectEMPRESA* f = rFormSELECTempresa();
  if (!f || !f->QsEMPRESA) return;
  try {
    TQs& q = *f->QsEMPRESA;
    if (!q.rIsOpen() || q.rEof()) return;
    const QString linha = Prefixo + q.rAsString(QStringLiteral("Raz_SOCIAL"), true).trimmed();
    QStringList linhas{linha};
    const QString fantasia = q.rAsString(QStringLiteral("FANTASIA"), true).trimmed();
    if (ComFANTASIA && rUTILnotEMPTY(fantasia))
      linhas << QStringLiteral(" ") << QStringLiteral(" ( ") + fantasia + QStringLiteral(" ) ");
    QFont fonte = Memo->font();
    // Only the company line with its prefix sets the size, not the trade name: 70 characters give
    // 12 points, 71 give 10 and 81 give 8.
    fonte.setPointSize(rTamanhoFONTEempresa(qint32(linha.size())));
    Memo->setFont(fonte);
    Memo->setPlainText(linhas.join(QLatin1Char('\n')));
    Memo->moveCursor(QTextCursor::Start);
  } catch (...) {
    // a company that cannot be read leaves the memo empty
    rUTILlogFALHA(lcLogin, QStringLiteral("mostrar a empresa escolhida"));
  }
}

void rSelectEMPRESA() {
  rIniSelectEMPRESA();
  TfrmSelectEMPRESA* f = rFormSELECTempresa();
  f->rPreencherESCOLHAs();
  rExibirEMPRESA(f->mEmpresaATUAL, PrefixoEMPRESAatual, false);
  if (f->isVisible()) f->close();
  f->TimerSHOW.start();
  f->exec();
  // Looked up again because the form may have been destroyed during the modal loop, which would
  // leave f dangling.
  if (TfrmSelectEMPRESA* depois = rFormSELECTempresa()) depois->TimerSHOW.stop();
}
