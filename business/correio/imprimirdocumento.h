#pragma once
// Printing and e-mail of a quote or an order: one routine set shared by the quote form
// and the order forms. The form hands over what the routines need of it (its window, its
// edit bar, the document and client numbers, its entry of the document-totals list) and
// calls the entries from its bar hooks and buttons:
//
//   rVideo        preview in the model chosen in the copies dialog
//   rImpressora   the copies with and without values, on the printer
//   rEnviarEMAIL  PDF + JPEG in "EMAILs/" of the program folder, then the e-mail form
//   rSelecionar   the copies dialog loop (after a save and from the bar's extra button)
//
// Print models: "1" daily-rate layout (t5), "2" priced layout (t7), "3" financial
// information in the footer (t15), "4" without it (t16), "S" simplified (t17), "A"
// grouped order sheet with costs (orders only), "P" personalised (nothing).
#include "core/types.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class TEpcaBARRA;
class TPrintPEDIDOlocacao;
class TQs;

enum class TTipoDOCUMENTO { Orcamento, Pedido };

class TImprimirDOCUMENTO {
public:
  TImprimirDOCUMENTO(TTipoDOCUMENTO Tipo, QWidget* Formulario, TEpcaBARRA* Barra);
  ~TImprimirDOCUMENTO();
  TImprimirDOCUMENTO(const TImprimirDOCUMENTO&) = delete;
  TImprimirDOCUMENTO& operator=(const TImprimirDOCUMENTO&) = delete;

  // ---- what the form supplies
  // The document number as shown in the form's number field, and the client number.
  std::function<QString()> Numero;
  std::function<QString()> NumCLIENTE;
  // The form's entry of the document-totals list (surcharge and discount totals); -1:
  // none.
  std::function<qint32()> NumTDI;
  // The form's entry controls validate (silently); unset: they do.
  std::function<bool()> ValidarCONTROLES;

  // ---- state
  const TTipoDOCUMENTO Tipo;
  // Whether the prepared document shows prices.
  bool ImprimirVALOR = false;
  // The e-mail form opens modal (orders) or not (quotes).
  bool EmailMODAL() const { return Tipo == TTipoDOCUMENTO::Pedido; }

  // ---- loading and preparing
  // Loads the document's tables and its client; false after a message.
  bool rProcessamento();
  // Fills the layout of a model ("1", "2", "3", "4", "S") for the loaded document; null
  // for any other model.
  TPrintPEDIDOlocacao* rPreparar(const QString& Modelo);
  // The model ticked in the copies dialog ("A" / "P" included; empty when none).
  static QString rModeloESCOLHIDO();

  // The footer lines of the priced layouts.
  // The validity date: the earlier of emission + 7 days and event start - 2 days.
  static QString rDataVALIDADE(const QString& EMISSAO, const QString& DataINI);
  // 38 blanks + "Proposta  válida  até  " + the date + ", sujeito  a ...".
  static QString rLinhaVALIDADE(const QString& Data);
  // The totals lines of models 2 (with prices) and 3 for the loaded document.
  ArrayString rLinhasTOTAIS();

  // ---- the entries
  void rVideo();
  void rImpressora();
  void rEnviarEMAIL();
  // The quote's "Enviar EMAIL" button: the copies dialog, then preview (models 3 and 4)
  // and e-mail.
  void rEnviarEMAILbotao();
  // The copies dialog loop (at most ten passes); true when it ended with "CONTINUAR":
  // the bar's reload list gets the number (and, outside a save, reloads at once).
  bool rSelecionar();
  // Orders: the grouped sheet with costs through the order print host; false after a
  // message.
  bool rPedidoAGRUPADO();

  // The e-mail files' base name: program folder + "EMAILs/" + "Orcamento-" / "Pedido-"
  // + number (its "/" and "\" as "-").
  QString rBaseEMAIL() const;
  // The copies dialog's title for a number.
  QString rTitulo(const QString& Numero) const;
  // The company's print model (first company row's ModeloPEDIDO).
  static QString rModeloEMPRESA();

  // ---- where the output goes
  // Sees each preview window before it shows (the grouped sheet's too).
  std::function<void(QWidget*)> AntesVISUALIZAR;
  // Sees each layout right after it went to the printer, with its price flag.
  std::function<void(TPrintPEDIDOlocacao&, bool ComVALOR)> AposIMPRIMIR;

  // The loaded queries.
  TQs& rCabecario();
  TQs& rCliente();

private:
  struct Dados;
  std::unique_ptr<Dados> d;
  QPointer<QWidget> formulario;
  TEpcaBARRA* barra = nullptr;
};
