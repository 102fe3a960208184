/*
 * Turns a click on a small window into an extraction. The click derives the set's base name and
 * folder from the typed path and hands them to rUnZipVOLUMEs with a target under DirSYS, which
 * must be set by then. The first rShowZipFILEs call builds the window, and frmZipFILEs keeps it
 * for later ones.
 */
#include "screens/tfrmzipfiles.h"

#include "screens/tfrmcopiasys.h"
#include "app/volumeszip.h"
#include "core/estado/state.h"
#include "entry/tquepasta.h"
#include "entry/tme.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>

TfrmZipFILEs* frmZipFILEs = nullptr;

TfrmZipFILEs::TfrmZipFILEs(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmZipFILEs"));
  setWindowTitle(QStringLiteral("UnZIP"));
  sbCOMPACTAR = new QPushButton(QStringLiteral("UnZIP"), this);
  sbCOMPACTAR->setMinimumHeight(34);
  qfUmARQUIVO = new TQueFILE(this);
  qfUmARQUIVO->EXISTsFILE = true;
  qfUmARQUIVO->rSetInfoDIGITE(QStringLiteral("Um  arquivo ( COMEÇAR  PELO  ULTIMO );UmARQUIVO;C;254;0;"));
  qfUmARQUIVO->ME->CharCase = TME::ecNormal;
  // The path may hold 254 characters; the edit shows about 70 of them.
  qfUmARQUIVO->setProperty("TamanhoDIGITE", 70);
  qfUmARQUIVO->setFixedSize(qfUmARQUIVO->size());
  auto* l = new QHBoxLayout(this);
  l->addWidget(qfUmARQUIVO);
  l->addWidget(sbCOMPACTAR, 0, Qt::AlignBottom);
  connect(sbCOMPACTAR, &QPushButton::clicked, this, &TfrmZipFILEs::sbCOMPACTARClick);
}

void TfrmZipFILEs::sbCOMPACTARClick() {
  const QFileInfo Volume(platform::normalisedPath(qfUmARQUIVO->ME->text().trimmed()));
  // The set's base: the volume's name without its number and ".ZIP".
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^(.*)\\d{3}\\.ZIP$"), QRegularExpression::CaseInsensitiveOption)
          .match(Volume.fileName());
  // Without an existing file whose name has three digits before ".ZIP" (in any case), the click
  // ends before creating the folder. "COPIA003.zip" captures "COPIA"; "AB1234.ZIP" captures "AB1".
  if (!Volume.isFile() || !m.hasMatch()) return;
  const QString Pasta = platform::withSlash(DirSYS) + QStringLiteral("BANCOs/");
  const QString Alvo = Pasta + QStringLiteral("fV2FDB.FDB");
  QDir().mkpath(Pasta);
  // An existing target skips the loop and stays as it is; otherwise up to four calls are made,
  // stopping once the file appears.
  for (int Vez = 0; Vez < 4 && !QFileInfo::exists(Alvo); ++Vez)
    rUnZipVOLUMEs(Alvo, m.captured(1), Volume.absolutePath(), KBvolumeCOPIA);
}

void rShowZipFILEs() {
  if (!frmZipFILEs) frmZipFILEs = new TfrmZipFILEs;
  frmZipFILEs->show();
}
