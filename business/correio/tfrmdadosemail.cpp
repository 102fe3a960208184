/*
 * Builds the e-mail form from a declared list of controls, gathers recipients, text and
 * attachments from it, and hands them to the desktop mail client or to the configured SMTP
 * accounts. rIniDadosEMAIL fills the single form and shows it; a click then runs rIniENVIARemail,
 * which rebuilds EMAILs, LINHAsTEXTO and ANEXOs. rIniciarENVIO prepares the attempts on the main
 * thread and starts a worker that tries them in order. The worker ends by queuing rFimENVIO, which
 * joins and deletes it. A non-null Trabalho marks a send as running, so the click handlers and
 * ticker callbacks check it first.
 */
#include "business/correio/tfrmdadosemail.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/correio/tfrmenviaremail.h"
#include "core/arquivos/inifiles.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tdigcombo.h"
#include "entry/formulario.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftmemo.h"
#include "ui/controles/telas.h"
#include "ui/sistema/email.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

// A reference to the pointer kept in NegociosESTADO, so both names see the same form. QPointer
// turns null when the form is destroyed, which makes rIniDadosEMAIL build a new one.
QPointer<TfrmDadosEMAIL>& frmDadosEMAIL = NegociosESTADO.frmDadosEMAIL;

namespace {

const QString SecaoEMAIL = QStringLiteral("EMAIL");
// rDestinos splits at exactly this run, so a list joined with ordinary spaces stays a single
// entry.
const QString Separador(3, QChar(0x00A0));

// Trimming makes a key that holds only blanks come back empty, which the account code takes as not
// configured.
QString lerEMAIL(const QString& Chave) {
  QString Valor;
  rUTILlerINIsistema(SecaoEMAIL, Chave, Valor);
  return Valor.trimmed();
}

// toInt gives 0 for text that is no number, so empty, "abc", "0" and "-5" all yield Padrao, while
// "465" yields 465.
qint32 porta(const QString& Chave, qint32 Padrao) {
  const qint32 p = lerEMAIL(Chave).toInt();
  return p > 0 ? p : Padrao;
}

// The first company row (NUM_EMPRESA of at least 1).
void empresa(TQs& q) {
  // The ascending order is what makes the first row the company with the lowest number. With no
  // such row the query stands at its end, which campo turns into empty texts.
  fV1->rQs(q, QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=:ParamNUM_EMPRESA Order BY NUM_EMPRESA"),
           ArrayString{QStringLiteral("1")});
  q.rFirst();
}

// A missing row or a missing column gives an empty text, so callers can join fields without
// checking the database layout first.
QString campo(TQs& q, const char* Nome) {
  const QString c = QString::fromLatin1(Nome);
  return q.rNotEOF() && q.rFieldEXISTs(c) ? q.rAsString(c).trimmed() : QString();
}

// Callers step Topo by 18 pixels, from 14 to 140, which leaves the strip from 166 down for the
// send buttons.
ControleDECLARADO opcao(QRadioButton* TfrmDadosEMAIL::*Membro, const char* Nome, qint32 Topo, const char* Texto) {
  return {Membro, "QRadioButton", Nome, {"gbOPCs", 8, Topo, 300, 20}, {{"text", QString::fromUtf8(Texto)}}};
}

}  // namespace

// The cancel button covers exactly the strip of the two send buttons (x 8 to 292, y 166 to 218),
// so it and they are not to be visible together; rIniciarENVIO and rFimENVIO swap them. The column
// names "Email" and "PathFILEanexar" are also the keys with which the grids are read and filled
// further down, so they must change together.
FormularioDECLARADO TfrmDadosEMAIL::rControles() {
  using F = TfrmDadosEMAIL;
  return {
      {&F::dFilePDF,
       "TDigite",
       "dFilePDF",
       {8, 8},
       {{"InfoDIGITE", "Arquivo PDF ( Exemplo  Adobe  Acrobat  Reader );FilePDF;C;90;0;"}, {"TamanhoDIGITE", 62}}},
      {&F::dFOTO,
       "TDigite",
       "dFOTO",
       {8, 62},
       {{"InfoDIGITE", "Arquivo  JPEG ( foto );FOTO;C;90;0;"}, {"TamanhoDIGITE", 62}}},
      {&F::mMENSAGEM,
       "QPlainTextEdit",
       "mMENSAGEM",
       {8, 114, 520, 64},
       {{"readOnly", true},
        {"plainText",
         "Selecione  um  dos  arquivos  abaixo  para  enviar  como  anexo  no   seu  webmail. Ou  use  o  seu \n"
         "programa  de  correiro  eletronico  como  por  exemplo  o  OutLOOK, IncrediMAIL, LiveMAIL  etc.."}}},
      {&F::dcEMAIL,
       "TDigCOMBO",
       "dcEMAIL",
       {540, 8},
       {{"InfoDIGITE", "Email  origem ( seu email );EMAIL;C;90;0;"},
        {"TabelaORIGEM", "fEMAILsORIGEM"},
        {"CharCASE", "ecLowerCase"},
        {"TamanhoDIGITE", 36}}},
      {&F::dmEMAILdestino,
       "TDigMEMOsg",
       "dmEMAILdestino",
       {8, 182, 520, 158},
       {{"IsUpperCASE", false},
        {"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Email(s) destino;Email;c;73;0;"}},
        {"TITULO", "Email(s) destino"}}},
      {&F::dsgFILEsANEXOs,
       "TDigSGbotoes",
       "dsgFILEsANEXOs",
       {8, 346, 520, 204},
       {{"BOTOES", int(TDigSGbotoes::verCLEAR | TDigSGbotoes::verTudoPRAcima | TDigSGbotoes::verTudoPRAbaixo |
                       TDigSGbotoes::verCopiar | TDigSGbotoes::verColar | TDigSGbotoes::verPathFILE)},
        {"ExibirNUMEROlinha", true},
        {"QuantidadeLINHAS", 42},
        {"InfoDIGITEcols", QStringList{"Outros  anexos;PathFILEanexar;c;160;0;"}},
        {"TITULO", "Outros  anexos     "}}},
      {&F::dmCorpoEMAIL,
       "TDigMEMO",
       "dmCorpoEMAIL",
       {540, 52, 300, 150},
       {{"InfoDIGITE", "Digite  o  texto  adicional  para  o  email;CorpoEMAIL;c;98;0;"}}},
      {&F::mCorpoEMAIL, "QPlainTextEdit", "mCorpoEMAIL", {540, 208, 300, 110}, {{"readOnly", true}}},
      {&F::gbOPCs, "QGroupBox", "gbOPCs", {540, 324, 300, 270}, {}},
      opcao(&F::rbXML, "rbXML", 14, "Enviar  apenas  o  arquivo  XML"),
      opcao(&F::rbPDF, "rbPDF", 32, "Enviar  apenas  o  arquivo  PDF"),
      opcao(&F::rbJPG, "rbJPG", 50, "Enviar  apenas  o  arquivo  JPG"),
      opcao(&F::rbPDFeJPG, "rbPDFeJPG", 68, "Enviar  os  arquivos  PDF  e  JPG"),
      opcao(&F::rbTODOs, "rbTODOs", 86, "Enviar  todos  os  arquivos"),
      opcao(&F::rbXMLePDFeZIP, "rbXMLePDFeZIP", 104, "Enviar  os  arquivos  XML, PDF  e  ZIP"),
      opcao(&F::rbZIP, "rbZIP", 122, "Enviar  apenas  o  arquivo  ZIP"),
      opcao(&F::rbTXT, "rbTXT", 140, "Enviar  apenas  o  texto  do  email"),
      {&F::sbEnviarOutLOOK,
       "QPushButton",
       "sbEnviarOutLOOK",
       {"gbOPCs", 8, 166, 136, 52},
       {{"text", "Enviar  \npelo OutLOOK etc"}}},
      {&F::sbEnviarSMTP,
       "QPushButton",
       "sbEnviarSMTP",
       {"gbOPCs", 156, 166, 136, 52},
       {{"text", "Enviar  \nusando  SMTP"}}},
      {&F::sbCancelarENVIO,
       "QPushButton",
       "sbCancelarENVIO",
       {"gbOPCs", 8, 166, 284, 52},
       {{"text", "Cancelar  o  envio"}, {"visible", false}}},
      {&F::mEnviando, "QLabel", "mEnviando", {"gbOPCs", 8, 224, 284, 40}, {{"visible", false}}},
  };
}

// The body enables neither ticker: TimerEMAIL is switched on by a modal opening or after a send
// click, TimerPROGRESSO by rIniciarENVIO.
TfrmDadosEMAIL::TfrmDadosEMAIL(QWidget* Pai)
    : QWidget(Pai, Qt::Window),
      TimerEMAIL(
          3000, [this] { TimerEMAILTimer(); }, this),
      TimerPROGRESSO(
          1000, [this] { rProgressoENVIO(); }, this) {
  setObjectName(QStringLiteral("frmDadosEMAIL"));
  setWindowTitle(QStringLiteral("Dados / enviar  EMAIL"));
  // Has to come before the lines below, which dereference control pointers that start out null.
  rMontarFORMULARIO(this, rControles());
  resize(850, 604);
  QFont m = mMENSAGEM->font();
  // One point smaller but at least 6; a font sized in pixels reports -1 and therefore also ends at
  // 6.
  m.setPointSize(qMax(6, m.pointSize() - 1));
  mMENSAGEM->setFont(m);
  mEnviando->setAlignment(Qt::AlignCenter);
  mEnviando->setAutoFillBackground(true);
  QFont f = mEnviando->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  mEnviando->setFont(f);
  dcEMAIL->CB->setEditable(true);
  connect(sbEnviarOutLOOK, &QPushButton::clicked, this, [this] { sbEnviarOutLOOKClick(); });
  connect(sbEnviarSMTP, &QPushButton::clicked, this, [this] { sbEnviarSMTPClick(); });
  connect(sbCancelarENVIO, &QPushButton::clicked, this, [this] { sbCancelarENVIOClick(); });
}

TfrmDadosEMAIL::~TfrmDadosEMAIL() {
  // A send under way stops within a second; its end is not reported.
  if (Trabalho) {
    // The worker's function holds this form's address, and a QThread must not be deleted while it
    // runs, so the order is cancel, wait, delete. A rFimENVIO still queued is dropped by Qt
    // together with its receiver.
    Cancelar->cancel();
    Trabalho->wait();
    delete Trabalho;
  }
}

void TfrmDadosEMAIL::closeEvent(QCloseEvent* Evento) {
  // An enabled ticker would show the form again after the user closed it. A send under way goes
  // on, since closing touches neither Trabalho nor Cancelar.
  TimerEMAIL.setEnabled(false);
  QWidget::closeEvent(Evento);
}

// ---------------------------------------------------------------------------
// Opening

ArrayString TfrmDadosEMAIL::rDestinos(const QString& Texto) {
  ArrayString r;
  // "Um", separator, blank, separator, "DOIS" gives "um" and "dois". trimmed() also strips
  // no-break spaces, so a run longer than three leaves nothing behind. Repeated addresses are
  // kept.
  for (const QString& p : Texto.split(Separador)) {
    const QString e = rUTILminusculo(p.trimmed());
    if (!e.isEmpty()) r << e;
  }
  return r;
}

// The form is reused between openings, so visibility, enabled state and the grid's place (346 and
// 204, as in rControles) are put back each time.
void TfrmDadosEMAIL::rExibirTUDO() {
  for (QWidget* w :
       {static_cast<QWidget*>(dFilePDF), static_cast<QWidget*>(dFOTO), static_cast<QWidget*>(dsgFILEsANEXOs)}) {
    w->setVisible(true);
    w->setEnabled(true);
  }
  dsgFILEsANEXOs->setGeometry(dsgFILEsANEXOs->x(), 346, dsgFILEsANEXOs->width(), 204);
  for (QRadioButton* r : {rbXML, rbPDF, rbJPG, rbPDFeJPG, rbTODOs, rbXMLePDFeZIP, rbZIP, rbTXT}) {
    r->setVisible(true);
    r->setEnabled(true);
  }
  // The default option depends on the grid: with at least one path in it XML, PDF and ZIP stays
  // chosen, with none the next line moves the choice to PDF and JPG.
  rbXMLePDFeZIP->setChecked(true);
  if (dsgFILEsANEXOs->SG->rGetCOLnotEMPTY(QStringLiteral("PathFILEanexar")).isEmpty()) rbPDFeJPG->setChecked(true);
}

void TfrmDadosEMAIL::rGetEMAILempresa() {
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From fEmpresa Order BY NumREGISTRO"));
  ArrayString novos;
  // Goes through the companies in record order and collects only addresses that are neither in the
  // combo nor already gathered, so opening the form again adds no duplicates. A table without the
  // "Email" column ends the loop at once.
  for (q.rFirst(); q.rIsOpen() && q.rNotEOF(); q.rNext()) {
    if (!q.rFieldEXISTs(QStringLiteral("Email"))) break;
    for (const QString& e : rDestinos(q.rAsString(QStringLiteral("Email"))))
      if (!dcEMAIL->CB->ListaOPCOES.contains(e) && !novos.contains(e)) novos << e;
  }
  if (!novos.isEmpty()) dcEMAIL->rAddOPCOES(novos);
  // Selects the first address at each opening, whatever was chosen before.
  if (dcEMAIL->CB->count() > 0) dcEMAIL->CB->setCurrentIndex(0);
}

// Writes the sender block that rTextoEMAIL later reads back as the start of the message, so what
// the box shows is what is sent. With FONE "1234" and FONE2 "5678" the line reads "Fone.: 1234 /
// 5678"; an empty FONE2 leaves out the slash. Without a company row the labels still appear.
void TfrmDadosEMAIL::rEmpresaEMITENTE() {
  TQs q;
  empresa(q);
  QStringList l{QStringLiteral(" "), campo(q, "Raz_SOCIAL")};
  QString fone = QStringLiteral("Fone.: ") + campo(q, "FONE");
  if (!campo(q, "FONE2").isEmpty()) fone += QStringLiteral(" / ") + campo(q, "FONE2");
  l << fone
    << QStringLiteral("Endereço.: ") + rUTILtextoENDERECO(campo(q, "RUA")) + QStringLiteral(" - ") +
           campo(q, "BAIRRO") + QStringLiteral(" - ") + campo(q, "CIDADE") + QStringLiteral(" - ") +
           QStringLiteral("Cep.: ") + campo(q, "CEP")
    << QStringLiteral(" ");
  mCorpoEMAIL->clear();
  mCorpoEMAIL->setPlainText(l.join(QLatin1Char('\n')));
}

void TfrmDadosEMAIL::rShowLOCAL(const QString& Assunto, bool Modal, bool Exibir) {
  // Negative positions are raised to 0, so the form does not start left of or above the screen
  // origin.
  move(qMax(0, rUTILcantoNATELA(this)), qMax(0, rUTILtopoNATELA(this)));
  ASSUNTO = Assunto;
  dsgFILEsANEXOs->SG->rSetFOCUS(7, 1);
  // Undoes the 9000 that a send click sets.
  TimerEMAIL.setInterval(3000);
  if (Modal) TimerEMAIL.setEnabled(true);
  // With Exibir false the call only places the form, stores the subject and, when Modal, starts
  // the ticker.
  if (!Exibir) return;
  // A modal opening returns to its caller only once the form is hidden. WaitForMoreEvents lets the
  // loop sleep until an event arrives instead of spinning.
  if (Modal) {
    // Set before show(), because Qt applies a change of modality only when the window is next
    // shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // Waits here until the form is closed, as a modal window does.
    QEventLoop laco;
    while (isVisible()) laco.processEvents(QEventLoop::WaitForMoreEvents);
    setWindowModality(Qt::NonModal);
    TimerEMAIL.setEnabled(false);
  } else {
    setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
  }
}

// ---------------------------------------------------------------------------
// Sending

void TfrmDadosEMAIL::rTextoEMAILempresa() {
  // A second click in the same opening must not append the company text again; rIniDadosEMAIL
  // clears the flag when it empties the box.
  if (TextoEMPRESAmostrado) return;
  TQs q;
  empresa(q);
  // The column works as a switch only where it exists: any value but "S" skips the text, while a
  // table without the column goes on and loads it.
  if (q.rFieldEXISTs(QStringLiteral("CarregaTEXTOemail")) && campo(q, "CarregaTEXTOemail") != QLatin1String("S"))
    return;
  ArrayString texto;
  if (q.rNotEOF() && q.rFieldEXISTs(QStringLiteral("TextoEMAIL"))) q.rAsMEMO(QStringLiteral("TextoEMAIL"), texto);
  // The flag stays false here, so the next send looks the text up again.
  if (rUTILtodosVAZIOs(texto)) return;
  // Shown to the user in the text box, once per opening.
  QStringList l = dmCorpoEMAIL->smMEMO->toPlainText().split(QLatin1Char('\n'));
  // Splitting an empty text gives one empty line, which would otherwise stay as a blank first
  // line.
  if (l.size() == 1 && l[0].isEmpty()) l.clear();
  l << QStringLiteral(" ") << texto << QStringLiteral(" ");
  dmCorpoEMAIL->smMEMO->setPlainText(l.join(QLatin1Char('\n')));
  TextoEMPRESAmostrado = true;
}

void TfrmDadosEMAIL::rTextoEMAIL() {
  LINHAsTEXTO = mCorpoEMAIL->toPlainText().split(QLatin1Char('\n'));
  // Must run before the box is read below, because it appends the company text to that same box.
  rTextoEMAILempresa();
  const QString adicional = dmCorpoEMAIL->smMEMO->toPlainText();
  if (!adicional.isEmpty()) LINHAsTEXTO << adicional.split(QLatin1Char('\n'));
  TQs q;
  empresa(q);
  // The footer depends only on the column being present; its value plays no part here, unlike in
  // rTextoEMAILempresa.
  if (q.rFieldEXISTs(QStringLiteral("CarregaTEXTOemail")))
    LINHAsTEXTO << QStringLiteral(" ")
                << QStringLiteral("Email  enviado  automaticamente  pelo  Sistema  ") + QStringLiteral("Talvory")
                << QStringLiteral("Talvory  Informática - ") + lerEMAIL(QStringLiteral("FoneSUPORTE"))
                << QStringLiteral(" ");
}

void TfrmDadosEMAIL::rIniENVIARemail() {
  const ArrayString grade = dsgFILEsANEXOs->SG->rGetCOLnotEMPTY(QStringLiteral("PathFILEanexar"));
  // The lists are rebuilt from the controls at each click, so nothing of an earlier send remains
  // in them.
  EMAILs.clear();
  for (const QString& e : dmEMAILdestino->SG->rGetCOLnotEMPTY(QStringLiteral("Email")))
    EMAILs << rUTILminusculo(e.trimmed());
  rTextoEMAIL();
  const QString pdf = dFilePDF->ME->rTexto().trimmed(), foto = dFOTO->ME->rTexto().trimmed();
  ArrayString a;
  // Only the option for all files takes the paths of the grid; the others use the fixed paths
  // alone. rbTXT matches no branch and leaves the list empty, and empty paths are dropped below.
  if (rbTODOs->isChecked())
    a = grade + ArrayString{ZIPpathFILE, PathFILExml, pdf, foto};
  else if (rbXML->isChecked())
    a = {PathFILExml};
  else if (rbPDF->isChecked())
    a = {pdf};
  else if (rbZIP->isChecked())
    a = {ZIPpathFILE};
  else if (rbJPG->isChecked())
    a = {foto};
  else if (rbPDFeJPG->isChecked())
    a = {pdf, foto};
  else if (rbXMLePDFeZIP->isChecked())
    a = {ZIPpathFILE, PathFILExml, pdf};
  // Each file once (names compared in capitals), and only those that exist.
  ANEXOs.clear();
  QStringList vistos;
  for (const QString& p : a) {
    // "C:/a.pdf" and "c:/A.PDF " share one key, so only the first is attached, in its own
    // spelling.
    const QString chave = p.trimmed().toUpper();
    if (chave.isEmpty() || vistos.contains(chave)) continue;
    vistos << chave;
    // A path that is missing or is a folder is left out without a message; if that removes all of
    // them, rHaENVIO finds nothing to attach.
    if (QFileInfo(p.trimmed()).isFile()) ANEXOs << p.trimmed();
  }
}

void TfrmDadosEMAIL::rMostrarESTADO(const QString& Texto, const QColor& Cor) {
  QPalette p = mEnviando->palette();
  p.setColor(QPalette::WindowText, Cor);
  mEnviando->setPalette(p);
  mEnviando->setText(Texto);
  mEnviando->setVisible(true);
  // Keeps the label above sibling controls that overlap it.
  mEnviando->raise();
}

// Relies on the list filtered by rIniENVIARemail, so it must be asked after that call: the PDF
// option with a path that does not exist gives false.
bool TfrmDadosEMAIL::rHaENVIO() const { return !ANEXOs.isEmpty() || rbTXT->isChecked(); }

void TfrmDadosEMAIL::sbEnviarOutLOOKClick() {
  if (rEnviando()) return;
  setFocus();
  TimerEMAIL.setEnabled(false);
  // Longer than the usual 3 s, so that the final state stays readable for about 9 s before
  // TimerEMAILTimer hides it.
  TimerEMAIL.setInterval(9000);
  rIniENVIARemail();
  if (rHaENVIO()) {
    // With a sender account set the message goes out unseen through it, as by the SMTP
    // button; otherwise the mail client takes it.
    const ArrayString destinos = rUTILdestinosEMAIL(EMAILs);
    // On success this returns with TimerEMAIL still off; rFimENVIO switches it on again. With no
    // recipient, or no host or account set, control falls through to the mail client.
    if (!rUTILtodosVAZIOs(EMAILs) && !destinos.isEmpty() && rIniciarENVIO(destinos)) return;
    rUTILenviarEMAIL(LINHAsTEXTO, ASSUNTO, EMAILs, ANEXOs, false, false);
  }
  TimerEMAIL.setEnabled(true);
  activateWindow();
}

QChar TfrmDadosEMAIL::rLetraCONTA(const QString& RazaoSOCIAL) {
  const QString t = rUTILminusculo(rUTILsemACENTOs(RazaoSOCIAL.trimmed()));
  // An empty name gives the null character, which sorts below 'a' and so takes the same way as a
  // digit. "Água" gives 'a', "Gráfica" gives 'x', "123" gives 'a'.
  const QChar c = t.isEmpty() ? QChar() : t[0];
  if (c < QLatin1Char('a') || c > QLatin1Char('z')) return QLatin1Char('a');
  return c == QLatin1Char('g') ? QLatin1Char('x') : c;
}

QString TfrmDadosEMAIL::rContaEMAILenvio(const QString& RazaoSOCIAL) {
  // The letter goes back to a capital to form the key: "Gráfica" reads "ContaX". An unset key
  // gives no substitute here; the reserves come in rTentativasEMAILcontas.
  return lerEMAIL(QStringLiteral("Conta") + rLetraCONTA(RazaoSOCIAL).toUpper());
}

QList<TentativaEMAIL> rTentativasEMAILcontas(const ArrayString& Linhas, const QString& Assunto,
                                             const ArrayString& Destinos, const ArrayString& Anexos) {
  const QString host = lerEMAIL(QStringLiteral("HostSMTP"));
  TQs q;
  empresa(q);
  const QString razao = campo(q, "Raz_SOCIAL"), fantasia = campo(q, "FANTASIA");
  const QString nome = fantasia.isEmpty() ? razao : fantasia;
  // Keeps the order of trial and drops repeats regardless of case, so a letter account that is
  // also a reserve is tried once.
  QStringList contas;
  for (const QString& c :
       QStringList{TfrmDadosEMAIL::rContaEMAILenvio(razao), lerEMAIL(QStringLiteral("ContaRESERVA1")),
                   lerEMAIL(QStringLiteral("ContaRESERVA2")), lerEMAIL(QStringLiteral("ContaRESERVA3"))})
    if (!c.isEmpty() && !contas.contains(c, Qt::CaseInsensitive)) contas << c;
  QList<TentativaEMAIL> r;
  // Without a host nothing could be sent, so the list ends empty before the password is fetched.
  if (host.isEmpty()) return r;
  const QString senha = rSenhaEMAILenvio();
  // All recipients go into one message, joined with ";". The four flags are log-in on, TLSsmtp
  // off, TLSpop off and no POP3 log-in first; with the last one off, the POP host and port passed
  // here are not used.
  for (const QString& c : contas)
    r << rPrepararEMAILsmtp(Linhas, nome, Assunto, Destinos.join(QLatin1Char(';')), c, QString(), senha, host,
                            lerEMAIL(QStringLiteral("HostPOP")), porta(QStringLiteral("PortaSMTP"), 587),
                            porta(QStringLiteral("PortaPOP"), 110), true, false, false, false, Anexos, QString());
  return r;
}

int rEnviarEMAILcontas(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos) {
  // Works on the calling thread and without a cancel flag, so the caller waits through each
  // failing account until one succeeds.
  const QList<TentativaEMAIL> tentativas = rTentativasEMAILcontas(Linhas, Assunto, Destinos, Anexos);
  if (tentativas.isEmpty()) return -1;
  for (const TentativaEMAIL& t : tentativas)
    if (rExecutarEMAILsmtp(t).ok) return 1;
  return 0;
}

void TfrmDadosEMAIL::sbEnviarSMTPClick() {
  if (rEnviando()) return;
  setFocus();
  TimerEMAIL.setEnabled(false);
  TimerEMAIL.setInterval(9000);
  rIniENVIARemail();
  if (!rHaENVIO()) {
    TimerEMAIL.setEnabled(true);
    return;
  }
  // Nothing was started, so rFimENVIO runs directly with Trabalho null, which it allows for; it
  // shows the warning, restarts the ticker and emits the signal.
  if (!rIniciarENVIO(EMAILs)) rFimENVIO(-1);
}

bool TfrmDadosEMAIL::rIniciarENVIO(const ArrayString& Destinos) {
  // Settings and company data are read here, on the main thread; the worker gets a finished copy
  // of the list. Callers check rEnviando() first, since the members below are overwritten.
  const QList<TentativaEMAIL> tentativas = rTentativasEMAILcontas(LINHAsTEXTO, ASSUNTO, Destinos, ANEXOs);
  if (tentativas.isEmpty()) return false;
  // A new flag for each send, so an earlier cancellation does not stop this one. Shared ownership
  // keeps it valid for both threads.
  Cancelar = std::make_shared<platform::MailCancel>();
  ContaATUAL = std::make_shared<std::atomic<int>>(1);
  QuantasCONTAs = tentativas.size();
  // The thread only talks to the servers; what it ends with is shown by the main thread.
  Trabalho = QThread::create([this, tentativas, cancelar = Cancelar, conta = ContaATUAL] {
    int r = 0;
    // Ends at the first success, at a cancellation or after the last account.
    for (qsizetype i = 0; i < tentativas.size() && r == 0 && !cancelar->cancelled(); ++i) {
      conta->store(int(i + 1));
      if (rExecutarEMAILsmtp(tentativas[i], cancelar.get()).ok) r = 1;
    }
    // Checked only when nothing was sent: a cancellation that comes after the server accepted the
    // message still counts as sent.
    if (r == 0 && cancelar->cancelled()) r = 2;
    // Queued so that it runs on the main thread. rFimENVIO waits for this thread, and a direct
    // call from here would make the thread wait for itself.
    QMetaObject::invokeMethod(
        this, [this, r] { rFimENVIO(r); }, Qt::QueuedConnection);
  });
  sbEnviarOutLOOK->setVisible(false);
  sbEnviarSMTP->setVisible(false);
  sbCancelarENVIO->setEnabled(true);
  sbCancelarENVIO->setVisible(true);
  Decorrido.start();
  // Shows the first state without waiting a second for the ticker. It works before start() because
  // Trabalho is already set.
  rProgressoENVIO();
  show();
  TimerPROGRESSO.setEnabled(true);
  Trabalho->start();
  return true;
}

void TfrmDadosEMAIL::rProgressoENVIO() {
  // After a cancellation the ticks must not overwrite the "Cancelando" text.
  if (!rEnviando() || Cancelar->cancelled()) return;
  QString linha = QStringLiteral("%1 s").arg(Decorrido.elapsed() / 1000);
  // After 12345 ms on the second of three accounts the line is "conta  2  de  3  ..  12 s"; a
  // single account shows just "12 s".
  if (QuantasCONTAs > 1)
    linha = QStringLiteral("conta  %1  de  %2  ..  ").arg(ContaATUAL->load()).arg(QuantasCONTAs) + linha;
  rMostrarESTADO(QStringLiteral("Enviando  email\n") + linha, Qt::red);
}

void TfrmDadosEMAIL::sbCancelarENVIOClick() {
  if (!rEnviando()) return;
  // Only raises the flag. The form stays in its sending state until the worker notices it and
  // rFimENVIO runs.
  Cancelar->cancel();
  sbCancelarENVIO->setEnabled(false);
  rMostrarESTADO(QStringLiteral("Cancelando  o  envio"), Qt::red);
}

void TfrmDadosEMAIL::rFimENVIO(int Resultado) {
  if (Trabalho) {
    // The queued call is the worker's last step, so this wait is short. Clearing Trabalho first
    // makes rEnviando() false for all that follows.
    Trabalho->wait();
    delete Trabalho;
    Trabalho = nullptr;
  }
  TimerPROGRESSO.setEnabled(false);
  sbCancelarENVIO->setVisible(false);
  sbEnviarOutLOOK->setVisible(true);
  sbEnviarSMTP->setVisible(true);
  if (Resultado == 1) {
    rMostrarESTADO(QStringLiteral("OK"), Qt::blue);
  } else if (Resultado == 2) {
    rMostrarESTADO(QStringLiteral("Envio  cancelado"), Qt::red);
  } else {
    rMostrarESTADO(QStringLiteral("Email  NÃO  enviado"), Qt::red);
    rMenSmallAVISO(Resultado < 0 ? QStringLiteral("NENHUMA  CONTA  DE  ENVIO  CONFIGURADA .. EMAIL  NÃO  ENVIADO")
                                 : QStringLiteral("NÃO  FOI  POSSIVEL  ENVIAR  O  EMAIL .. VERIFIQUE  AS  CONTAS  DE  "
                                                  "ENVIO  E  A  CONEXÃO"));
  }
  activateWindow();
  TimerEMAIL.setEnabled(true);
  // Emitted last, when the buttons are back and a slot can start another send.
  emit EnvioTERMINADO(Resultado);
}

void TfrmDadosEMAIL::TimerEMAILTimer() {
  if (rEnviando()) return;
  mEnviando->setVisible(false);
  // Null when no window of this program is active, so the form does not push itself in front of
  // other programs.
  if (QApplication::activeWindow()) {
    show();
    raise();
  }
}

// ---------------------------------------------------------------------------
// Entries

void rIniDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                    bool Modal) {
  // Reached on first use or after the form was destroyed; otherwise the same form is filled anew.
  if (!frmDadosEMAIL) {
    frmDadosEMAIL = new TfrmDadosEMAIL(nullptr);
    NegociosESTADO.JanelasCADASTROs << frmDadosEMAIL.data();
  }
  TfrmDadosEMAIL* f = frmDadosEMAIL.data();
  // Reopening during a send leaves its progress label in view.
  if (!f->rEnviando()) f->mEnviando->setVisible(false);
  f->rExibirTUDO();
  f->dmEMAILdestino->SG->rClear();
  f->dmEMAILdestino->SG->rSetCOL(QStringLiteral("Email"), TfrmDadosEMAIL::rDestinos(Destinos));
  f->dFilePDF->ME->rSet(FilePDF);
  f->dmCorpoEMAIL->smMEMO->clear();
  // Goes together with the clear() above: the box is empty again, so the next send has to load the
  // company text once more.
  f->TextoEMPRESAmostrado = false;
  f->dFOTO->ME->rSet(FOTO);
  f->rGetEMAILempresa();
  f->rEmpresaEMITENTE();
  // Kept last because with Modal set it does not return until the form is closed.
  f->rShowLOCAL(Assunto, Modal, true);
}

void rShowDadosEMAIL(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF) {
  rIniDadosEMAIL(Assunto, Destinos, FOTO, FilePDF, false);
}

void rShowDadosEMAILmodal(const QString& Assunto, const QString& Destinos, const QString& FOTO, const QString& FilePDF,
                          bool Modal) {
  rIniDadosEMAIL(Assunto, Destinos, FOTO, FilePDF, Modal);
}

int rEnviarDIRETOemail(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                       const ArrayString& Anexos, bool SemCORPO) {
  // "VAZIO" as first line is the marker that rPrepararEMAILsmtp takes for an empty body; Linhas is
  // then ignored.
  return rEnviarEMAILcontas(SemCORPO ? ArrayString{QStringLiteral("VAZIO")} : Linhas, Assunto, Destinos, Anexos);
}
