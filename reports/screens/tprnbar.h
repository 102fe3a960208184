#pragma once
// TPRNbar, the print bar of the report screens: print, preview and printer set-up. The
// first two call back into the screen (its method first, then a plain routine, each
// when set) as the screen printing now, so that its reports take the set-up confirmed
// for it; the third opens the printer set-up under the section of the bar's form.
#include "core/types.h"

#include <QFrame>

class QToolButton;

class TPRNbar : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int BMPforVIDEO READ getBMPforVIDEO WRITE setBMPforVIDEO)
  Q_PROPERTY(bool VideoVisible READ getVideoVisible WRITE setVideoVisible)
  Q_PROPERTY(bool PRNvisible READ getPRNvisible WRITE setPRNvisible)
  Q_PROPERTY(bool ConfigPRNvisible READ getConfigPRNvisible WRITE setConfigPRNvisible)
public:
  // The glyph of the preview button.
  enum TBMPsVideo { VerVideo = 0, Pesquisar = 1 };

  explicit TPRNbar(QWidget* AOwner = nullptr);

  QToolButton* Imprimir = nullptr;
  QToolButton* Video = nullptr;
  QToolButton* ConfigPrint = nullptr;

  TIPOprocedureMETHOD VideoChama;     // the screen's preview method
  TipoProcedure VideoChamar;          // a plain preview routine
  TIPOprocedureMETHOD ImprimirChama;  // the screen's print method
  TipoProcedure ImprimirChamar;       // a plain print routine

  void VideoClick();
  void ImprimirClick();
  // The printer set-up of the section named after the bar's form.
  void ConfigPrintClick();
  // The section: the form's name from its fourth character (at most 99) + "Print".
  static QString rSecaoIMPRESSORA(const QString& NomeFORM);
  // The section of this bar's form.
  QString rSecao() const;

  int getBMPforVIDEO() const { return BMPVideo; }
  void setBMPforVIDEO(int v);
  bool getVideoVisible() const { return TemVideo; }
  void setVideoVisible(bool v);
  bool getPRNvisible() const { return TemPRN; }
  void setPRNvisible(bool v);
  bool getConfigPRNvisible() const { return TemConfigPRN; }
  void setConfigPRNvisible(bool v);

private:
  void ajustar();
  bool TemPRN = true;
  bool TemVideo = true;
  bool TemConfigPRN = true;
  int BMPVideo = VerVideo;
};
