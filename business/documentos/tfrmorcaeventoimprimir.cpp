// The quote form's printing and e-mail: the bar's preview, print and extra buttons, the
// copies dialog after every save and the "Enviar EMAIL" button.
#include "business/correio/imprimirdocumento.h"
#include "business/grades/tdigitensnew.h"
#include "business/documentos/tfrmorcaevento.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"

#include <QPushButton>

bool& TfrmOrcaEVENTO::ImprimirVALOR() { return Impressao->ImprimirVALOR; }

void TfrmOrcaEVENTO::rLigarIMPRESSAO() {
  Impressao = std::make_shared<TImprimirDOCUMENTO>(TTipoDOCUMENTO::Orcamento, this, EpcaBARRA1);
  Impressao->Numero = [this] { return dOrcamento->ME->rTexto(); };
  Impressao->NumCLIENTE = [this] { return sdNUM_CLIENTE->ME->rTexto(); };
  Impressao->NumTDI = [this] { return difPRODUTOs->NumTDI; };
  EpcaBARRA1->RelVIDEOm = TIPOprocedureMETHOD(this, [this] { rVideo(); });
  EpcaBARRA1->RelPRINTm = TIPOprocedureMETHOD(this, [this] { rImpressora(); });
  EpcaBARRA1->ExecCORINGAm = TIPOprocedureMETHOD(this, [this] { rSelectORCA(); });

  // "Enviar EMAIL" beside the other actions on the whole quote.
  sbEnviarEMAIL = new QPushButton(QStringLiteral("Enviar EMAIL"), sbAprovarORCAMENTO->parentWidget());
  sbEnviarEMAIL->setObjectName(QStringLiteral("sbEnviarEMAIL"));
  sbEnviarEMAIL->setGeometry(sbAprovarORCAMENTO->geometry().translated(sbAprovarORCAMENTO->width() + 8, 0));
  connect(sbEnviarEMAIL, &QPushButton::clicked, this, [this] { sbEnviarEMAILClick(); });
}

void TfrmOrcaEVENTO::rVideo() { Impressao->rVideo(); }
void TfrmOrcaEVENTO::rImpressora() { Impressao->rImpressora(); }
void TfrmOrcaEVENTO::rEnviarEMAIL() { Impressao->rEnviarEMAIL(); }
void TfrmOrcaEVENTO::rSelectORCA() { Impressao->rSelecionar(); }
void TfrmOrcaEVENTO::sbEnviarEMAILClick() { Impressao->rEnviarEMAILbotao(); }
