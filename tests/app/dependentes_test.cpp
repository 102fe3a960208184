// What hangs on each kind of record names tables and columns the schema declares: a
// misspelt column would leave rows behind at every renumbering and delete.
#include "app/declaracoestabelas.h"
#include "app/dependentes.h"
#include "core/catalogo/camposdef.h"

#include <gtest/gtest.h>

namespace {

bool temCOLUNA(const QString& Tabela, const QString& Campo) {
  const DeclaracaoTABELA* d = rDeclaracaoTABELA(Tabela);
  if (!d) return false;
  if (Campo.compare(QStringLiteral("IdentificadorUNIVERSAL"), Qt::CaseInsensitive) == 0) return true;
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(d->Campos.join(QStringLiteral("\r\n")), campos);
  for (const InfoField& f : campos)
    if (f.Campo.trimmed().compare(Campo, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

TEST(DependentesREGISTRO, EveryTableAndColumnNamedIsDeclared) {
  const QList<DeclaracaoREGISTRO>& todas = rDeclaracoesREGISTROs();
  ASSERT_EQ(todas.size(), 10);
  for (const DeclaracaoREGISTRO& d : todas) {
    SCOPED_TRACE(d.Nome.toStdString());
    EXPECT_EQ(rDeclaracaoDAtabela(d.Tabela), &d);
    ASSERT_FALSE(d.Chave.isEmpty());
    for (const QString& c : d.Chave + d.Unicos) EXPECT_TRUE(temCOLUNA(d.Tabela, c)) << c.toStdString();
    for (const QString& c : d.Chave) EXPECT_TRUE(d.Unicos.contains(c, Qt::CaseInsensitive)) << c.toStdString();
    for (const PendenteTABELA& p : d.Pendentes) {
      SCOPED_TRACE(p.Tabela.toStdString());
      ASSERT_TRUE(rDeclaracaoTABELA(p.Tabela));
      EXPECT_FALSE(p.Nome.trimmed().isEmpty());
      ASSERT_EQ(p.Campos.size(), p.DoREGISTRO.size());
      for (const QString& c : p.DoREGISTRO) EXPECT_TRUE(temCOLUNA(d.Tabela, c)) << c.toStdString();
      for (const ArrayString& lista : {p.Campos, p.Numeros, p.Marcas, p.Datas, p.Notas, p.Prefixados})
        for (const QString& c : lista) EXPECT_TRUE(temCOLUNA(p.Tabela, c)) << c.toStdString();
      if (!p.NotasGERADAS.isEmpty()) EXPECT_TRUE(temCOLUNA(p.Tabela, p.NotasGERADAS)) << p.NotasGERADAS.toStdString();
      for (const SubLINHAsPENDENTEs& s : p.Sub) {
        ASSERT_EQ(s.Campos.size(), s.DaLINHA.size());
        for (const QString& c : s.Campos)
          EXPECT_TRUE(temCOLUNA(s.Tabela, c)) << s.Tabela.toStdString() << "." << c.toStdString();
        for (const QString& c : s.DaLINHA) EXPECT_TRUE(temCOLUNA(p.Tabela, c)) << c.toStdString();
      }
    }
  }
}

// Keys compare as the forms type them: numbers by value, texts without blanks or case.
TEST(DependentesREGISTRO, KeyValuesCompareAsTyped) {
  struct Caso {
    const char *a, *b;
    bool mesmo;
  } casos[] = {{"521", "521", true},      {"521", " 521 ", true}, {"521", "521,00", true}, {"521", "5210", false},
               {"", "0", true},           {"", " ", true},        {"0", "1", false},       {"PLC02", "plc02", true},
               {"PLC02", "PLC04", false}, {"02", "2", false},     {"", "PLC02", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(rMesmoVALORchave(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.mesmo) << c.a << " / " << c.b;
}
