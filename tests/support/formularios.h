#pragma once
// The check of a declared form once built: every row of its declaration table is a
// control of the declared class on the form, every field-definition text it declares
// parses into one field, every table it names (a table property, a select's FROM and
// JOIN tables, or one of Outras) is among the schema's declarations, and every field a
// row would store is a column: an entry's field one of the edit bar's tables (a memo's,
// its own table), a grid's columns its destination table.
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/textcase.h"
#include "entry/combos/tdigitemfin.h"
#include "entry/formulario.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

// The tables a table property's value names: a select's FROM and JOIN tables, or the
// table before the first ";" of each item ("fCliente;oNUM_CLIENTE").
inline QStringList rTabelasNOMEADAs(const QVariant& Valor) {
  static const QRegularExpression tabela(QStringLiteral("\\b(?:From|Join)\\s+(\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
  QStringList r;
  for (const QString& texto : Valor.toStringList()) {
    if (texto.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
      for (auto m = tabela.globalMatch(texto); m.hasNext();) r << m.next().captured(1);
    } else if (!texto.trimmed().isEmpty()) {
      r << texto.section(QLatin1Char(';'), 0, 0).trimmed();
    }
  }
  return r;
}

// The columns a declared table has, in upper case; empty for a table not declared.
inline QStringList rColunasDECLARADAs(const QString& Tabela) {
  const DeclaracaoTABELA* d = rDeclaracaoTABELA(Tabela.section(QLatin1Char(';'), 0, 0).trimmed());
  if (!d) return {};
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(d->Campos.join(QStringLiteral("\r\n")), campos);
  QStringList r{QStringLiteral("IDENTIFICADORUNIVERSAL"), QStringLiteral("NUMREGISTRO")};
  for (const InfoField& f : std::as_const(campos)) r << rUTILmaiusculo(f.Campo.trimmed());
  return r;
}

// Every field the rows of a form with an edit bar store is a column of its table. Left
// out, as the save leaves them out: rows marked not to be saved (NaoSALVAR: a password's
// confirmation, a display), the parts of a multi-part entry (their names end in the
// no-column mark) and a grid's read-only columns its table lacks (a product's minimum
// price shown beside the item).
inline void rConferirCAMPOsDAStabelas(const FormularioDECLARADO& Tabela) {
  QStringList cadastro;
  for (const ControleDECLARADO& linha : Tabela)
    for (const auto& [nome, valor] : linha.Propriedades)
      if (nome == "TABELAsCADASTRO")
        for (const QString& t : valor.toStringList()) cadastro << rColunasDECLARADAs(t);
  if (cadastro.isEmpty()) return;
  // The fields of a definition property; a grid's read-only columns its table lacks only
  // show a value and are not written, so they are left out when SoGRAVADOs.
  const auto campos = [](const QVariant& Valor, bool SoGRAVADOs, const QStringList& Colunas) {
    QStringList r;
    for (const QString& t : Valor.toStringList())
      for (const QString& texto : t.split(QStringLiteral("//==//"))) {
        ArrayInfoField f;
        rUTILlerCAMPOsDEF(texto, f);
        for (const InfoField& c : std::as_const(f))
          if (!SoGRAVADOs || c.Vou_Editar || Colunas.contains(rUTILmaiusculo(c.Campo.trimmed())))
            r << c.Campo.trimmed();
      }
    return r;
  };
  for (const ControleDECLARADO& linha : Tabela) {
    SCOPED_TRACE(linha.Nome.toStdString());
    QVariant digite, colunas;
    QString destino, memo;
    bool naoSALVAR = false;
    for (const auto& [nome, valor] : linha.Propriedades) {
      if (nome == "InfoDIGITE") digite = valor;
      if (nome == "InfoDIGITEcols") colunas = valor;
      if (nome == "TabelaDESTINO") destino = valor.toString();
      if (nome == "TabelaMEMO") memo = valor.toString();
      if (nome == "NaoSALVAR") naoSALVAR = valor.toBool();
    }
    if (naoSALVAR) continue;
    const auto conferir = [](const QStringList& Campos, const QStringList& Colunas, const QString& Onde) {
      for (const QString& c : Campos) {
        if (c.isEmpty() || c.endsWith(SufixoCAMPOinexistente, Qt::CaseInsensitive)) continue;
        if (Colunas.contains(rUTILmaiusculo(c))) continue;
        ADD_FAILURE() << "the field " << c.toStdString() << " is no column of " << Onde.toStdString();
      }
    };
    const QString proprias = !destino.isEmpty() ? destino : memo;
    const QStringList dela = proprias.isEmpty() ? cadastro : rColunasDECLARADAs(proprias);
    if (digite.isValid())
      conferir(campos(digite, false, dela), dela,
               proprias.isEmpty() ? QStringLiteral("the edit bar's tables") : proprias);
    if (colunas.isValid() && !destino.isEmpty()) {
      const QStringList doDESTINO = rColunasDECLARADAs(destino);
      conferir(campos(colunas, true, doDESTINO), doDESTINO, destino);
    }
  }
}

inline void rConferirFORMULARIO(QWidget* Form, const FormularioDECLARADO& Tabela, const QStringList& Outras = {}) {
  ASSERT_TRUE(Form);
  static const QList<QByteArray> definicoes{"InfoDIGITE", "InfoDIGITEcols", "CamposGRID", "CAMPOS", "CAMPOsGRID2"};
  QStringList tabelas = Outras;
  for (const ControleDECLARADO& linha : Tabela) {
    SCOPED_TRACE(linha.Nome.toStdString());
    const QWidget* c = Form->findChild<QWidget*>(linha.Nome);
    ASSERT_TRUE(c) << "not built";
    EXPECT_TRUE(c->inherits(linha.Classe.constData())) << c->metaObject()->className();
    for (const auto& [nome, valor] : linha.Propriedades) {
      if (definicoes.contains(nome)) {
        // A date-and-time or period entry joins its two definitions with "//==//".
        QStringList textos;
        for (const QString& t : valor.toStringList()) textos << t.split(QStringLiteral("//==//"));
        for (const QString& texto : std::as_const(textos)) {
          ArrayInfoField campos;
          try {
            rUTILlerCAMPOsDEF(texto, campos);
          } catch (...) {
            ADD_FAILURE() << "the definition does not parse: " << texto.toStdString();
            continue;
          }
          ASSERT_EQ(campos.size(), 1) << texto.toStdString();
          EXPECT_FALSE(campos[0].Campo.isEmpty()) << texto.toStdString();
          EXPECT_FALSE(campos[0].Tipo.isNull()) << texto.toStdString();
        }
      } else if (QString::fromLatin1(nome).startsWith(QStringLiteral("tabela"), Qt::CaseInsensitive)) {
        tabelas << rTabelasNOMEADAs(valor);
      }
    }
  }
  // An origin may carry its order after a ";" ("fCliente;oNUM_CLIENTE").
  for (const QString& t : std::as_const(tabelas))
    EXPECT_TRUE(rDeclaracaoTABELA(t.section(QLatin1Char(';'), 0, 0))) << "table not declared: " << t.toStdString();
  rConferirCAMPOsDAStabelas(Tabela);
}
