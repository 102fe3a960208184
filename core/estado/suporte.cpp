/*
 * Keeps one QObject alive that loads toolbar pixmaps from the program's resources, composes the
 * support contact texts into global strings and filters application events. Its constructor runs
 * these steps in turn, so creating the object is enough to make all three ready. The texts are
 * globals rather than members, so they outlive the object and keep their last values until they
 * are built again. The event filter turns a wheel turn into a key press and release sent to the
 * focused data grid.
 */
#include "core/estado/suporte.h"

#include "core/mensagens/caixas.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/estado/janelas.h"
#include "core/seguranca/valoresinternos.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

QString SuporteFONEA;
QString SuporteFONEB;
QString SuporteCELA;
QString SuporteCELB;
QString SuporteFIRMA;
QString SuporteSITE;
QString SuporteFONEs;
QString SuporteFONEsLINHA;
QString SuporteFIRMAfone;
QString SuporteFIRMAfones;
QString SuporteAUTOR;
QString SuporteLT;

TfrmSuporte* frmSuporte = nullptr;

// Stays outside the unnamed namespace because Q_INIT_RESOURCE declares a global function and
// cannot be used inside a namespace.
static void iniciarIMAGENs() { Q_INIT_RESOURCE(suporte); }

namespace {

const QString CRLF = QStringLiteral("\r\n");

}  // namespace

// Position i here must name the member at position i in imagens(). Loading and Imagem both pair
// the lists by index, so a picture is added or moved in both, and the array size follows.
const QStringList& TfrmSuporte::NomesIMAGENs() {
  static const QStringList nomes = {
      "iSALVAR",   "iEXCLUIR",   "iTopRECORD",   "iLastRECORD", "iCHECK",          "iNextRECORD", "iPriorRECORD",
      "iGRID",     "iCLEAR",     "iRepetirREGs", "iVIDEO",      "iIMPRIMIR",       "iConfigPRN",  "iATUALIZAR",
      "iMENU",     "iOPEN",      "iEMAIL",       "iSaveAS",     "iPRNcodigoBARRA", "iIMPRIMIR2",  "iENVIAR",
      "iEXCLUIR2", "iCONSULTAR", "iGerarPDF",    "iVIDEO2",     "iCORINGA",        "iFECHAR"};
  return nomes;
}

// The resources are registered before the first load. Without a QGuiApplication the pictures stay
// null, since a QPixmap needs one, but the texts are still built.
TfrmSuporte::TfrmSuporte() {
  iniciarIMAGENs();
  const auto campos = imagens();
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (qsizetype i = 0; i < NomesIMAGENs().size(); ++i)
      campos[i]->load(QStringLiteral(":/suporte/") + NomesIMAGENs()[i]);
  rJdfslkjghjnflsgjhl(QString());
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

// The application may already be gone when the form is destroyed, hence the test.
TfrmSuporte::~TfrmSuporte() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

TfrmSuporte* TfrmSuporte::criar() {
  destruir();
  frmSuporte = new TfrmSuporte();
  return frmSuporte;
}

// Resetting the pointer makes a second call harmless, as deleting null does nothing.
void TfrmSuporte::destruir() {
  delete frmSuporte;
  frmSuporte = nullptr;
}

QPixmap TfrmSuporte::Imagem(const QString& Nome) const {
  const auto campos = const_cast<TfrmSuporte*>(this)->imagens();
  const qsizetype i = NomesIMAGENs().indexOf(Nome);
  return i < 0 ? QPixmap() : *campos[i];
}

std::array<QPixmap*, 27> TfrmSuporte::imagens() {
  return {&iSALVAR,   &iEXCLUIR,   &iTopRECORD,   &iLastRECORD, &iCHECK,          &iNextRECORD, &iPriorRECORD,
          &iGRID,     &iCLEAR,     &iRepetirREGs, &iVIDEO,      &iIMPRIMIR,       &iConfigPRN,  &iATUALIZAR,
          &iMENU,     &iOPEN,      &iEMAIL,       &iSaveAS,     &iPRNcodigoBARRA, &iIMPRIMIR2,  &iENVIAR,
          &iEXCLUIR2, &iCONSULTAR, &iGerarPDF,    &iVIDEO2,     &iCORINGA,        &iFECHAR};
}

void TfrmSuporte::rJdfslkjghjnflsgjhl(const QString& Q) {
  // The folder is chosen at each call, so a later change of DirTRABsys reaches the texts only
  // through another call.
  const QString pasta = !DirTRABsys.isEmpty() ? DirTRABsys : !DirSYS.isEmpty() ? DirSYS : platform::programFolder();
  const QString arquivo = platform::withSlash(pasta) + rUTILvalorINTERNO(ValorARQUIVOsuporte);
  const QString secao = rUTILvalorINTERNO(ValorSECAOsuporte);
  const bool padrao = Q == rUTILvalorINTERNO(ValorSUPORTEpadrao) || !QFileInfo(arquivo).isFile();
  if (padrao) {
    SuporteFONEA.clear();
    SuporteFONEB.clear();
    SuporteCELA.clear();
    SuporteCELB.clear();
    SuporteFIRMA = QStringLiteral("Kovamar");
    SuporteSITE.clear();
  } else {
    rUTILlerINI(arquivo, secao, QStringLiteral("FONEA"), SuporteFONEA);
    rUTILlerINI(arquivo, secao, QStringLiteral("FONEB"), SuporteFONEB);
    rUTILlerINI(arquivo, secao, QStringLiteral("CELA"), SuporteCELA);
    rUTILlerINI(arquivo, secao, QStringLiteral("CELB"), SuporteCELB);
    rUTILlerINI(arquivo, secao, QStringLiteral("FIRMA"), SuporteFIRMA);
    rUTILlerINI(arquivo, secao, QStringLiteral("SITE"), SuporteSITE);
  }
  // With numbers 1, 2, 3 and 4 this gives four lines, while the next text gives "1 .. 2" above "3
  // .. 4". Separators stay even when the numbers are empty.
  SuporteFONEs = SuporteFONEA + CRLF + SuporteFONEB + CRLF + SuporteCELA + CRLF + SuporteCELB;
  SuporteFONEsLINHA =
      SuporteFONEA + QStringLiteral(" .. ") + SuporteFONEB + CRLF + SuporteCELA + QStringLiteral(" .. ") + SuporteCELB;
  SuporteFIRMAfone = SuporteFIRMA + QStringLiteral(", Informações  ligue  ") + SuporteFONEsLINHA;
  SuporteFIRMAfones = SuporteFIRMA + QStringLiteral(", Informações  ligue") + CRLF + SuporteFONEs;
  SuporteAUTOR = QStringLiteral("Kovamar  -  gestão  de  locação  para  eventos") + CRLF + SuporteFONEsLINHA;
  SuporteLT = padrao ? QString() : QStringLiteral("LT");
}

bool TfrmSuporte::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::Wheel) {
    QObject* foco = rUTILcontroleEMfoco();
    // An object without the property yields an invalid QVariant, which reads as false, so its
    // wheel events pass through.
    if (foco && foco->property(PropriedadeGRADEdados).toBool()) {
      const auto* roda = static_cast<QWheelEvent*>(Evento);
      // Only the sign counts: a delta of 240 moves one row, just as 120 does.
      const int tecla = roda->angleDelta().y() <= 0 ? Qt::Key_Down : Qt::Key_Up;
      // The page the key reads may tell something in a box, whose loop may free the grid.
      const QPointer<QObject> grade(foco);
      QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier);
      // The key event passes through this filter again, but not being a wheel event it goes
      // straight on, so there is no recursion.
      QCoreApplication::sendEvent(foco, &aperta);
      QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
      if (grade) QCoreApplication::sendEvent(grade, &solta);
      // Consumes the wheel event, so the object under the pointer does not scroll as well.
      return true;
    }
  }
  return QObject::eventFilter(Objeto, Evento);
}

void rUTILmostrarAUTOR() { rMenBIGaviso(SuporteAUTOR); }
