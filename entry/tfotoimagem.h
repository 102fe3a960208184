#pragma once
// The photo frame of the registers: a picture over a path entry with the buttons to
// pick a file, clear and print. Its value is the file path; with a table set it also
// keeps the file's bytes in a BLOB column of the record found by its key entries, so
// that a workstation without the file still shows the picture.
#include "entry/tdigite.h"

#include <QFrame>
#include <QImage>
#include <QPointer>

class QLabel;
class QMenu;
class QSplitter;
class QToolButton;

class TFotoIMAGEM : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int Botoes READ getBotoes WRITE setBotoes)
  Q_PROPERTY(QString CampoFOTOimagem READ getCampoFOTOimagem WRITE setCampoFOTOimagem)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE SetInfoDIGITE)
  Q_PROPERTY(QString TabelaFOTOimagem READ getTabelaFOTOimagem WRITE setTabelaFOTOimagem)
  Q_PROPERTY(TDigite* CHAVEdigite1 READ getCHAVEdigite1 WRITE setCHAVEdigite1)
  Q_PROPERTY(TDigite* CHAVEdigite2 READ getCHAVEdigite2 WRITE setCHAVEdigite2)
public:
  // The buttons shown (bits of Botoes).
  enum TBotoes { verImprimir = 1, verPesquisa = 2, verSair = 4, verClear = 8 };

  explicit TFotoIMAGEM(QWidget* Pai = nullptr);

  QFrame* InfoPANEL = nullptr;
  QLabel* ImagemFOTO = nullptr;
  QSplitter* sSplitter = nullptr;
  QFrame* pME = nullptr;
  TME* meFOTO = nullptr;
  QToolButton* Pesquisa = nullptr;
  QToolButton* sbClear = nullptr;
  QToolButton* sbIMPRIMIR = nullptr;
  QLabel* Label_ME = nullptr;
  QMenu* pumFoto = nullptr;
  QString DirINICIALdialogo;  // the open dialog's initial folder
  QString ArquivoDIALOGO;     // the open dialog's file name

  ArrayString CAMPOsCHAVE, CONTEUDOsCHAVE;
  int VerBOTOES = verPesquisa | verClear;
  QPointer<TDigite> DigiteCHAVE1, DigiteCHAVE2;
  QString TableFOTOimagem;
  QString CampoIMAGEMfoto;
  // The ticks the picture load waits at most for the record key.
  static constexpr qint32 MaxTENTATIVAs = 20;

  int getBotoes() const { return VerBOTOES; }
  void setBotoes(int v);
  QString getCampoFOTOimagem() const { return CampoIMAGEMfoto; }
  void setCampoFOTOimagem(const QString& v) { CampoIMAGEMfoto = v; }
  QString getInfoDIGITE() const { return meFOTO->InfoDIGITE; }
  void SetInfoDIGITE(const QString& Value);
  QString getTabelaFOTOimagem() const { return TableFOTOimagem; }
  void setTabelaFOTOimagem(const QString& v) { TableFOTOimagem = v; }
  TDigite* getCHAVEdigite1() const { return DigiteCHAVE1; }
  void setCHAVEdigite1(TDigite* v) { DigiteCHAVE1 = v; }
  TDigite* getCHAVEdigite2() const { return DigiteCHAVE2; }
  void setCHAVEdigite2(TDigite* v) { DigiteCHAVE2 = v; }

  void rSet(const QString& CONTEUDO);
  void rGetFotoIMAGEM();
  void rExit();
  void rClear();
  void rSAVE();
  void PesquisaClick();
  void ImprimirClick();
  // The picture shown (null when blank).
  QImage rImagem() const { return Imagem; }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void pMEResize();
  void rMostrar(const QImage& Figura);
  // The key entries' fields and texts; false when every value is empty.
  bool rColetarCHAVE();
  void rAvisarAUSENTE();
  void rAgendarNOVAtentativa();
  QImage Imagem;
  qint32 Tentativas = 0;
};
