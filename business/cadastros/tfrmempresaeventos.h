#pragma once
// TfrmEmpresaEVENTOs: the company's own data ("Preencha  aqui  os  dados  da  sua
// empresa") in fEmpresa: name, tax numbers, address, contacts, logos, the footer of
// quotes and orders, the work hours, the master user of the log-in and the options
// that shape the quote and order screens.
//
// The master password is kept as a hash: it is written after the save only when one is
// typed and confirmed, never shown again, and its confirmation is never stored. The
// logo files are made in the logo folder of the bitmap folder on every save whose
// picked file exists; each replaces only its own files, the previous ones kept under
// "ren" + their name.
#include "business/cadastros/cadastrobase.h"

#include <QPointer>

class TDigCOMBO;
class TDigMEMO;
class TFotoIMAGEM;
class TSNsmall;

class TfrmEmpresaEVENTOs : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmEmpresaEVENTOs(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TDigite *dNUM_EMPRESA = nullptr, *dRaz_Social = nullptr, *dUsuarioMASTER = nullptr, *dSenhaMASTER = nullptr,
          *dSenhaMASTERok = nullptr;
  QWidget *tsCOMPLEMENTO = nullptr, *tsLOGOTIPO = nullptr, *tsPEDIDO = nullptr, *tsHORARIO = nullptr;
  TFotoIMAGEM *fiLogoTIPO = nullptr, *fiLogoTIPOsmall = nullptr;
  TDigMEMO* dMenRODAPE = nullptr;
  TDigCOMBO* dcModeloPEDIDO = nullptr;

  // The footer of a cleared form, line by line.
  static QStringList rRodapePADRAO();
  // The folder the logos are written to (made when missing).
  static QString rPastaLOGOs();
  // Makes the logo files of a picked picture: Nomes without extension ("Logo180",
  // "LogoTELA"), each as ".JPG" and ".BMP"; the files they replace are kept as "ren" +
  // their name. False, with the reason said, when the picture or a file cannot be made.
  static bool rGravarLOGO(const QString& Arquivo, const QStringList& Nomes, const QString& Incompativel);

  // Before the bar writes: the password pair and the logos; a refusal stops the save.
  void rValidarDADOs();
  // After the save: the typed master password into the company's row as a hash.
  void rGravarSENHA();
};

extern QPointer<TfrmEmpresaEVENTOs>& frmEmpresaEVENTOs;
void rShowEmpresaEVENTOs();
