#pragma once
// The folder and file entries of the set-up, maintenance and copy screens. TQuePASTA
// enters a folder and offers to create a missing one; TQueFILE enters a file, chosen
// with the open dialog. Both keep the text as typed, check the path when the focus
// leaves the frame, and then run the hooks the owning screen added (AExecPATH).
#include "entry/tdigbase.h"

class QToolButton;

// What the two frames share: the button beside the edit, the hooks, the layout and
// the exit of the frame.
class TQueBASE : public TDigBASE {
  Q_OBJECT
public:
  explicit TQueBASE(QWidget* Pai = nullptr);
  ~TQueBASE() override;

  QToolButton* Botao = nullptr;
  ATIPOprocedureMETHOD AExecPATH;  // run after the check

  void rAddExecPATH(const TIPOprocedureMETHOD& Hook) { AExecPATH.append(Hook); }
  void rTamanhoDIGITE() override;
  // The check of the path, run when the focus leaves the frame.
  virtual void rExit() = 0;
  virtual void BotaoClick() = 0;

protected:
  void rExecutarPATH();
  // A non-empty definition: the edit shaped, the parts in its slot, the caption, the
  // button beside the edit when asked, the layout. False when nothing was applied.
  bool rDefinir(const QString& Value, bool BotaoAOlado);
  // With Not_EMPTY: an empty text is reported (and the edit focused); true, so that
  // nothing else is checked while Not_EMPTY is set.
  bool rFaltaTEXTO(const QString& Mensagem);

private:
  void FrameExit(QWidget* Antes, QWidget* Agora);
  bool InEXIT = false;
  // The application's focus changes reach the frame through this; the destructor ends
  // it before the widget's own destructor moves the focus away.
  QMetaObject::Connection FocoAPLICACAO;
};

class TQuePASTA : public TQueBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool PastaEXISTs READ getPastaEXISTs WRITE setPastaEXISTs)
  Q_PROPERTY(bool PastaCREATE READ getPastaCREATE WRITE setPastaCREATE)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  explicit TQuePASTA(QWidget* Pai = nullptr);

  bool DirEXISTs = true;  // a missing folder is reported
  bool DirCREATE = true;  // a missing folder may be created

  void rSetInfoDIGITE(const QString& Value) override;
  void rExit() override;
  // The folder chooser, starting in the typed folder when it exists, else in the
  // program folder; a cancel leaves the text as it is.
  void BotaoClick() override;

  bool getPastaEXISTs() const { return DirEXISTs; }
  void setPastaEXISTs(bool v) { DirEXISTs = v; }
  bool getPastaCREATE() const { return DirCREATE; }
  void setPastaCREATE(bool v) { DirCREATE = v; }
};

class TQueFILE : public TQueBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool ArquivoEXISTs READ getArquivoEXISTs WRITE setArquivoEXISTs)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  explicit TQueFILE(QWidget* Pai = nullptr);

  bool EXISTsFILE = true;  // a missing file is reported

  void rSetInfoDIGITE(const QString& Value) override;
  void rExit() override;
  // The open dialog, starting at the typed file when its folder exists, else in the
  // edit's clear value or the documents folder.
  void BotaoClick() override;

  bool getArquivoEXISTs() const { return EXISTsFILE; }
  void setArquivoEXISTs(bool v) { EXISTsFILE = v; }
};

// The caption of the folder chooser.
inline const QString TituloESCOLHERpasta = QStringLiteral("Selecione a PASTA e CLICK em OK ..");
