#pragma once
// The zip form: restores the database file of the program folder's "BANCOs/" from a
// volume set of an online copy, given any volume of the set. No menu shows it.
#include "entry/formulario.h"

#include <QWidget>

class QPushButton;
class TQueFILE;

class TfrmZipFILEs : public QWidget {
  Q_OBJECT
public:
  explicit TfrmZipFILEs(QWidget* Pai = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QPushButton* sbCOMPACTAR = nullptr;
  TQueFILE* qfUmARQUIVO = nullptr;

  // "UnZIP": extracts the set of the chosen volume into the database folder while the
  // database file is missing there.
  void sbCOMPACTARClick();
};

extern TfrmZipFILEs*& frmZipFILEs;
// Makes the zip form when missing and shows it (not modal).
void rShowZipFILEs();
