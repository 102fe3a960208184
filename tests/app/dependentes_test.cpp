// What hangs on each kind of record names tables and columns the schema declares: a
// misspelt column would leave rows behind at every renumbering and delete.
#include "app/declaracoestabelas.h"
#include "app/dependentes.h"
#include "core/catalogo/camposdef.h"

#include <gtest/gtest.h>

#include <map>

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
  ASSERT_EQ(todas.size(), 16);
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
      ASSERT_EQ(p.LegadoCAMPOs.size(), p.LegadoDoREGISTRO.size());
      ASSERT_EQ(p.DesempateCAMPOs.size(), p.DesempateDoREGISTRO.size());
      for (const QString& c : p.LegadoDoREGISTRO + p.DesempateDoREGISTRO)
        EXPECT_TRUE(temCOLUNA(d.Tabela, c)) << c.toStdString();
      for (const ArrayString& lista :
           {p.Campos, p.Numeros, p.Marcas, p.Datas, p.Notas, p.Prefixados, p.LegadoCAMPOs, p.DesempateCAMPOs})
        for (const QString& c : lista) EXPECT_TRUE(temCOLUNA(p.Tabela, c)) << c.toStdString();
      if (!p.NotasGERADAS.isEmpty()) {
        EXPECT_TRUE(temCOLUNA(p.Tabela, p.NotasGERADAS)) << p.NotasGERADAS.toStdString();
      }
      for (const SubLINHAsPENDENTEs& s : p.Sub) {
        ASSERT_EQ(s.Campos.size(), s.DaLINHA.size());
        for (const QString& c : s.Campos)
          EXPECT_TRUE(temCOLUNA(s.Tabela, c)) << s.Tabela.toStdString() << "." << c.toStdString();
        for (const QString& c : s.DaLINHA) EXPECT_TRUE(temCOLUNA(p.Tabela, c)) << c.toStdString();
      }
    }
  }
}

// Every declared table that has a column named as a kind's key column is in the kind's
// declaration, or left out here with the reason: a table forgotten keeps the old number
// at every renumbering and lets a delete through.
TEST(DependentesREGISTRO, EveryTableCarryingAKeyColumnIsDeclaredOrLeftOutForAReason) {
  // Tables of the sales and purchase modules no screen of this program writes.
  const QStringList vendas{"fOrcaC",   "fIOrcaC",  "fSIOrcaC", "fOrcaPAG", "fTOTOrcC", "fPediC",   "fIPediC",
                           "fSIPediC", "fPediPAG", "fTOTPedC", "fNotaC",   "fINotaC",  "fSINotaC", "fTOTNotC",
                           "fVendaI",  "fIVendaI", "fSIVendI", "fVendaIR", "fTOTVI",   "fSRemes",  "fISRemes",
                           "fSISReme", "fNotaD",   "fINotaD",  "fSINotaD", "fNota",    "fINota",   "fSINota",
                           "fTOTNota", "fTOTOrca", "fTOTPedi", "frBanco"};
  // By the kind's table and the table left out.
  const std::map<std::pair<QString, QString>, const char*> fora{
      // Bank agencies, not the agencies that bring clients.
      {{"fAgencia", "fPessoas"}, "the person's bank agency"},
      {{"fAgencia", "fCheque"}, "a bank agency"},
      {{"fAgencia", "fBanco"}, "a bank agency"},
      {{"fAgencia", "fCONTRATOsCHEQUEs"}, "a bank agency"},
      {{"fAgencia", "fSubPAGAR"}, "the bank agency of a payment"},
      {{"fAgencia", "fSubRECEBER"}, "the bank agency of a receipt"},
      // Groups of other registers.
      {{"fGrupo", "fISocio"}, "a partner's group"},
      {{"fGrupo", "fCheque"}, "the cheque book's own groups"},
      {{"fGrupo", "fFaixaP"}, "price bands of the sales modules"},
      {{"fGrupo", "fOpeORCA"}, "an operator's group"},
      // A code that is no product's.
      {{"fProduto", "fAutoCod"}, "the automatic codes handed out"},
      {{"fProduto", "fPessoas"}, "a person's own code"},
      // A person is named through its line in the drivers' and crews' lists.
      {{"fPessoas", "fEquipeMONTAped"}, "through the person's line in fEquipe"},
      {{"fPessoas", "fEquipeDESMONTAped"}, "through the person's line in fEquipe"},
      {{"fPessoas", "fOperadorPEDI"}, "through the person's line in fEquipe"},
      {{"fPessoas", "fEquipeMONTAorca"}, "through the person's line in fEquipe"},
      {{"fPessoas", "fEquipeDESMONTAorca"}, "through the person's line in fEquipe"},
      {{"fPessoas", "fOperadorORCA"}, "through the person's line in fEquipe"},
      // A crew's number is no person's.
      {{"fEquipe", "fPessoas"}, "the person's own number"},
      {{"fEquipe", "fSenha"}, "a user's person"},
      // Each schedule its own accounts.
      {{"fProgPAG", "fProgREC"}, "the other kind of schedule"},
      {{"fProgPAG", "fReceber"}, "generated by receivables' schedules"},
      {{"fProgPAG", "fSubRECEBER"}, "generated by receivables' schedules"},
      {{"fProgREC", "fProgPAG"}, "the other kind of schedule"},
      {{"fProgREC", "fPagar"}, "generated by payables' schedules"},
      {{"fProgREC", "fSubPAGAR"}, "generated by payables' schedules"},
      // The order's and quote's own numbers in rows of other documents.
      {{"fPedi", "fValeCLI"}, "a client's voucher, kept by the client"},
      {{"fOrca", "fValeCLI"}, "a client's voucher, kept by the client"},
      {{"fPedi", "fFornePR"}, "a product's supplier, not an order's"},
      {{"fOrca", "fFornePR"}, "a product's supplier, not a quote's"},
      {{"fPedi", "fEntraPR"}, "stock entries, history of the product"},
      {{"fPedi", "fSaidaPR"}, "stock exits, history of the product"},
      {{"fPedi", "fDevPROD"}, "returns, history of the product"},
      {{"fOrca", "fEntraPR"}, "stock entries, history of the product"},
      {{"fOrca", "fSaidaPR"}, "stock exits, history of the product"},
      {{"fOrca", "fDevPROD"}, "returns, history of the product"},
      {{"fPedi", "fProduto3s"}, "third parties' products, kept by the product"},
      {{"fOrca", "fProduto3s"}, "third parties' products, kept by the product"},
  };
  QStringList faltam;
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs()) {
    // The lists of rows of one record (a payable's payments, a user's rights) are that
    // record's, declared by the form that keeps them.
    if (d.Tipo == TipoREGISTRO::Usuario || d.Tipo == TipoREGISTRO::Pagar || d.Tipo == TipoREGISTRO::Receber ||
        d.Tipo == TipoREGISTRO::Musicas)
      continue;
    for (const QString& chave : d.Unicos)
      for (const DeclaracaoTABELA& t : rDeclaracoesTABELAs()) {
        const QString tabela = t.NOMEdaTABELAsys;
        if (tabela.compare(d.Tabela, Qt::CaseInsensitive) == 0 || vendas.contains(tabela, Qt::CaseInsensitive) ||
            !temCOLUNA(tabela, chave) || fora.count({d.Tabela, tabela}))
          continue;
        const bool declarada = std::any_of(d.Pendentes.cbegin(), d.Pendentes.cend(), [&](const PendenteTABELA& p) {
          return p.Tabela.compare(tabela, Qt::CaseInsensitive) == 0 && p.Campos.contains(chave, Qt::CaseInsensitive);
        });
        if (!declarada) faltam << d.Tabela + u'.' + chave + QStringLiteral(": ") + tabela;
      }
  }
  EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u'\n').toStdString();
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
