#pragma once
// The fixture of the string-grid tests: a real grid between two entries of a form,
// keys sent where the keyboard focus is (the grid, then its open cell editor).
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/grade/tsg.h"
#include "tests/entry/entrada_fixture.h"

#include <functional>

class GradeTest : public EntradaTest {
protected:
  // An entry, the grid and another entry, in that keyboard order. The grid is set up
  // by the caller before its columns arrive, as the frames' properties do.
  TSG* montar(const QStringList& colunas, const std::function<void(TSG*)>& ajustar = {}) {
    antes = criar<TDigite>({{"TabOrder", 0}, {"InfoDIGITE", "Antes;ANTES;C;5;0;"}}, {8, 8});
    grade = new TSG(form);
    grade->setObjectName(QStringLiteral("sgITENS"));
    grade->setProperty("TabOrder", 1);
    grade->setGeometry(8, 60, 600, 220);
    if (ajustar) ajustar(grade);
    grade->rSetInfoDIGITEcols(colunas);
    grade->show();
    depois = criar<TDigite>({{"TabOrder", 2}, {"InfoDIGITE", "Depois;DEPOIS;C;5;0;"}}, {8, 300});
    ticks(3);
    return grade;
  }

  // Focuses the grid on that cell.
  void focar(qint32 col, qint32 row) {
    grade->setFocus();
    grade->rSelecionar(col, row);
    ASSERT_EQ(grade->Row(), row);
    ASSERT_EQ(grade->Col(), col);
  }

  // Keys go where the keyboard focus is: the grid, then its open editor.
  static void teclar(int key, const QString& texto = QString()) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    tecla(w, key, texto);
  }
  static void escrever(const QString& texto) {
    for (QChar c : texto) {
      int k = c.toUpper().unicode();
      if (c == QLatin1Char(',')) k = Qt::Key_Comma;
      if (c == QLatin1Char('/')) k = Qt::Key_Slash;
      teclar(k, QString(c));
    }
  }
  static void enter() { teclar(Qt::Key_Return, QStringLiteral("\r")); }

  QString celula(const QString& campo, qint32 row) const { return grade->rGetCELL(row, campo); }

  TDigite* antes = nullptr;
  TDigite* depois = nullptr;
  TSG* grade = nullptr;
};
