#pragma once
// The check of a declared form once built: every row of its declaration table is a
// control of the declared class on the form, every field-definition text it declares
// parses into one field, and every table it names (a table property, a select's FROM and
// JOIN tables, or one of Outras) is among the schema's declarations.
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "entry/formulario.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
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
}
