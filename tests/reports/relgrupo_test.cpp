// The grouped tabular frame over an embedded Firebird table: group headings, second
// heading line, company and date lines, and the files it e-mails.
#include "ui/impressao/imagens.h"
#include "core/arquivos/inifiles.h"
#include "data/tts.h"
#include "reports/relgrupo.h"
#include "tests/reports/relatorio_fixture.h"

#include <QDir>
#include <QImage>

class RelGrupoTest : public RelatorioTest {
protected:
  // The caller owns the query and the frame works on it by reference, so the tests declare it
  // before the frame. The order by ORDEM keeps the rows of a group together as long as they are
  // inserted group by group.
  std::unique_ptr<TQs> grupos() { return consultaSQL(QStringLiteral("Select * From FGRUPO Order By ORDEM")); }
  const QStringList campos{QStringLiteral("Pedido;PEDIDO;C;9;0;"), QStringLiteral("Valor;VALOR;N;12;2;")};
};

// No row is inserted, so the build must leave no page at all, not a page with headings only.
TEST_F(RelGrupoTest, AnEmptySourcePrintsNothing) {
  auto q = grupos();
  TRelGRUPO f;
  f.setCampos(campos);
  f.rRelatorio(*q, QStringLiteral("Musicas"));
  EXPECT_TRUE(f.qrQuickREP.Paginas.isEmpty());
  EXPECT_EQ(f.TOTALdePAGINAs, 0);
}

TEST_F(RelGrupoTest, TheSecondHeadingLineOnlyWithTheLinha2Build) {
  // Two rows for A with 1 and 2 and one for B with 5 give the footers 3,00 and 5,00 and exactly
  // two group headings.
  inserirGRUPO(1, QStringLiteral("A"), 1);
  inserirGRUPO(2, QStringLiteral("A"), 2);
  inserirGRUPO(3, QStringLiteral("B"), 5);
  for (bool linha2 : {true, false}) {
    SCOPED_TRACE(linha2);
    auto q = grupos();
    TRelGRUPO f;
    f.setCampos(campos);
    // The overload called next takes no data source, so the query has to be attached to the frame
    // first.
    f.SoftORIGEM->rInicializacao(*q);
    f.rRelatorio({QStringLiteral("Musicas")}, {}, {}, {}, linha2);
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    ASSERT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).size(), 2);
    // The second line adds 20 to the heading height, 28 to 48; without it the band must not keep
    // an empty gap.
    EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).first().Altura, linha2 ? 48 : 28);
    const QStringList cabecalhos = textosDA(f.qrQuickREP, TTipoBANDA::CabecalhoGRUPO);
    EXPECT_EQ(cabecalhos.contains(QStringLiteral("Segunda linha A")), linha2);
    EXPECT_TRUE(cabecalhos.contains(QStringLiteral("Descricao B")));
    EXPECT_EQ(textosDA(f.qrQuickREP, TTipoBANDA::RodapeGRUPO), (QStringList{"Soma de A", "3,00", "Soma de B", "5,00"}));
  }
  // A query build never prints it.
  auto q = grupos();
  // This overload has no argument for the second line, so the heading has to stay at 28.
  TRelGRUPO f;
  f.setCampos(campos);
  f.rRelatorio(*q, QStringLiteral("Musicas"));
  EXPECT_EQ(f.qrgGRUPO->Altura, 28);
  EXPECT_FALSE(textosDA(f.qrQuickREP, TTipoBANDA::CabecalhoGRUPO).contains(QStringLiteral("Segunda linha A")));
  // Frames in the column header follow QUADROsNOcabecario; the rows keep theirs.
  for (bool quadros : {true, false}) {
    auto q2 = grupos();
    TRelGRUPO g;
    g.setCampos(campos);
    g.setQUADROsNOcabecario(quadros);
    g.rRelatorio(*q2, QStringLiteral("Musicas"));
    qint32 cabec = 0, corpo = 0;
    // Adds 1 for each rectangle, as the comparison converts to 0 or 1. With two fields there is
    // one frame per column, so 2 when they are on.
    for (const auto& e : g.qrbCABECcorpo->Elementos) cabec += e->Tipo == TTipoELEMENTO::Retangulo;
    for (const auto& e : g.qrbCORPO->Elementos) corpo += e->Tipo == TTipoELEMENTO::Retangulo;
    EXPECT_EQ(cabec, quadros ? 2 : 0);
    EXPECT_EQ(corpo, 2);
  }
}

// Only the table build with LINHA2 set asks for the second heading line; the others
// over a table keep the one-line heading.
TEST_F(RelGrupoTest, TheTableBuildWithLinha2PrintsTheSecondHeadingLine) {
  inserirGRUPO(1, QStringLiteral("A"), 1);
  inserirGRUPO(2, QStringLiteral("A"), 2);
  inserirGRUPO(3, QStringLiteral("B"), 5);
  TTs t;
  // The table is created, bound to FGRUPO and then opened on its order; the check below stops the
  // test if it did not open, since all the cases read from it.
  t.rVERcreateTABLE();
  t.rInicializacao(QStringLiteral("FGRUPO"));
  t.rIniTable(QStringLiteral("oORDEM"));
  ASSERT_TRUE(t.rIsOPEN());
  const ArrayString cab{QStringLiteral("Musicas")};
  // One way of starting the report over the table, and whether the second heading line is expected
  // from it.
  struct Caso {
    const char* nome;
    std::function<void(TRelGRUPO&)> rodar;
    bool linha2;
  };
  const Caso casos[] = {
      {"LINHA2", [&](TRelGRUPO& f) { f.rRelatorio(t, cab, {}, true); }, true},
      {"sem LINHA2", [&](TRelGRUPO& f) { f.rRelatorio(t, cab, {}, false); }, false},
      {"um texto", [&](TRelGRUPO& f) { f.rRelatorio(t, QStringLiteral("Musicas")); }, false},
      {"com rodape", [&](TRelGRUPO& f) { f.rRelatorio(t, cab, {QStringLiteral("Linha A")}, {}, {}); }, false},
  };
  // The cases share one open table, each with a new frame. A build therefore has to start from the
  // first row wherever the previous one stopped, or the headings and sums below would not come out
  // the same each time.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TRelGRUPO f;
    f.setCampos(campos);
    c.rodar(f);
    ASSERT_FALSE(f.qrQuickREP.Paginas.isEmpty());
    const TPaginaDESENHO& p = f.qrQuickREP.Paginas.first();
    ASSERT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).size(), 2);
    EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).first().Altura, c.linha2 ? 48 : 28);
    const QStringList cabecalhos = textosDA(f.qrQuickREP, TTipoBANDA::CabecalhoGRUPO);
    // Looks at group B, so the second line is also checked on a heading after the first.
    EXPECT_EQ(cabecalhos.contains(QStringLiteral("Segunda linha B")), c.linha2);
    EXPECT_TRUE(cabecalhos.contains(QStringLiteral("Descricao A")));
    EXPECT_EQ(textosDA(f.qrQuickREP, TTipoBANDA::RodapeGRUPO), (QStringList{"Soma de A", "3,00", "Soma de B", "5,00"}));
  }
}

// In the first case the company in the system INI wins over the caller's EMPRESA, and the given
// DataHORA is printed as it stands. In the second the INI entry is empty, so the caller's "Outra"
// is used, and an empty DataHORA makes the frame write its own date.
TEST_F(RelGrupoTest, CompanyAndDateLinesTheCallerGives) {
  inserirGRUPO(1, QStringLiteral("A"), 1);
  struct Caso {
    QString empresaINI, empresa, dataHORA;
    QString esperadaEMPRESA;
    bool dataPROPRIA;
  };
  const QString lista = QStringLiteral("Lista  de  Escolha  de  Musicas .. Casamento 12/08/2006");
  for (const Caso& c :
       {Caso{QStringLiteral("Locadora Teste"), QStringLiteral("Outra"), lista, QStringLiteral("Locadora Teste"), true},
        Caso{QString(), QStringLiteral("Outra"), QString(), QStringLiteral("Outra"), false}}) {
    SCOPED_TRACE(c.empresa.toStdString());
    // Written in both cases, also when empty, so that the second does not see the first one's
    // company. It must precede the report, which reads it.
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("Empresa"), c.empresaINI);
    auto q = grupos();
    TRelGRUPO f;
    f.setCampos(campos);
    f.EMPRESA = c.empresa;
    f.DataHORA = c.dataHORA;
    f.rRelatorio(*q, QStringLiteral("Musicas"));
    EXPECT_EQ(f.qrlEmpresa->Texto, c.esperadaEMPRESA);
    if (c.dataPROPRIA)
      EXPECT_EQ(f.qrlDataHORA->Texto, lista);
    else
      EXPECT_TRUE(f.qrlDataHORA->Texto.startsWith(QStringLiteral("Terça, 25 de Julho de 2006  ")));
    // The label holding the text is not enough: it must also have been drawn on the first page.
    EXPECT_TRUE(f.qrQuickREP.Paginas.first().rTextos().contains(f.qrlDataHORA->Texto));
  }
}

TEST_F(RelGrupoTest, EmailWritesThePdfAndOneMetafilePerPageButNoSpreadsheet) {
  // The integer division makes uneven groups: 1 to 19 are G0, 20 to 39 G1, 40 to 59 G2, and 60
  // alone is G3.
  for (int i = 1; i <= 60; ++i) inserirGRUPO(i, QStringLiteral("G%1").arg(i / 20), i);
  auto q = grupos();
  TRelGRUPO f;
  f.setCampos(campos);
  f.rRelatorio(*q, QStringLiteral("Musicas"));
  // With a single page the loop over the numbered metafiles would check nothing.
  ASSERT_GT(f.TOTALdePAGINAs, 1);
  QDir pasta(home.filePath(QStringLiteral("EMAILs")));
  // Creates the folder itself before the files are written into it.
  ASSERT_TRUE(pasta.mkpath(QStringLiteral(".")));
  const QString base = pasta.filePath(QStringLiteral("Musicas-7"));
  ASSERT_TRUE(f.rEnviarEMAIL(base));
  EXPECT_TRUE(QFile::exists(base + QStringLiteral(".PDF")));
  EXPECT_EQ(infoPDF(base + QStringLiteral(".PDF"), QStringLiteral("Pages")).toInt(), f.TOTALdePAGINAs);
  EXPECT_TRUE(QFile::exists(base + QStringLiteral(".WMF")));
  // The first page has the plain name and the others carry their number padded to four digits, so
  // page 2 is Musicas-7_0002.WMF.
  for (int k = 2; k <= f.TOTALdePAGINAs; ++k)
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("_%1.WMF").arg(k, 4, 10, QLatin1Char('0')))) << k;
  // One number past the last page, so leftover or surplus metafiles are noticed.
  EXPECT_FALSE(QFile::exists(base + QStringLiteral("_%1.WMF").arg(f.TOTALdePAGINAs + 1, 4, 10, QLatin1Char('0'))));
  EXPECT_FALSE(QFile::exists(base + QStringLiteral(".XLS")));
  // The mask takes in the plain name as well as the numbered ones. The target is given with the
  // .WMF name, and the picture is then read from the same base name with .JPG.
  rUTILwmfTOjpg(pasta.path(), QStringLiteral("Musicas-7*.WMF"), base + QStringLiteral(".WMF"));
  const QImage junta(base + QStringLiteral(".JPG"));
  ASSERT_FALSE(junta.isNull());
  EXPECT_EQ(junta.width(), 794);
}
