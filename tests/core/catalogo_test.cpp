#include "core/catalogo.h"
#include "core/state.h"
#include "tests/support/fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

InfoField campo(const char* label, const char* nome, char tipo, qint32 tamanho, qint32 decimais) {
  InfoField f;
  f.LabelField = QString::fromUtf8(label);
  f.Campo = nome;
  f.Tipo = QLatin1Char(tipo);
  f.Tamanho = tamanho;
  f.Decimais = decimais;
  return f;
}

} // namespace

using Catalogo = SistemaTest;

TEST_F(Catalogo, TablesAndFieldsByName) {
  TabelasLIST cli;
  cli.Tabela = "FCLIENTE";
  cli.CAMPOS << campo("Código", "CODIGO", 'N', 6, 0) << campo("Razão  social", "RAZAO", 'C', 60, 0)
             << campo("Preço", "PRECO", 'N', 12, 2);
  TabelasLIST ped;
  ped.Tabela = "FPEDIDO";
  ped.CAMPOS << campo("Nº", "NUMERO", 'N', 9, 0);
  TabelasSYS << cli << ped;

  EXPECT_EQ(rUTILindexTABELA("fcliente.db"), 0);
  EXPECT_EQ(rUTILindexTABELA("fCliente"), 0);
  EXPECT_EQ(rUTILindexTABELA("fPedido.FDB"), 1);
  EXPECT_EQ(rUTILindexTABELA("fNada"), -1);
  EXPECT_EQ(rUTILindexTABELA(""), -1);

  EXPECT_EQ(rUTILindexCAMPO(0, "razao"), 1);
  EXPECT_EQ(rUTILindexCAMPO(0, "NUMERO"), -1);  // a field of another table
  EXPECT_EQ(rUTILindexCAMPO(-1, "CODIGO"), -1);
  EXPECT_EQ(rUTILindexCAMPO(2, "CODIGO"), -1);
  EXPECT_TRUE(rUTILcampoEXISTE("fCliente", "preco"));
  EXPECT_FALSE(rUTILcampoEXISTE("fCliente", "NUMERO"));
  EXPECT_FALSE(rUTILcampoEXISTE("fNada", "CODIGO"));

  ArrayString lista{"lixo"};
  rUTILcamposTABELA(lista, "fCliente");
  EXPECT_EQ(lista, (ArrayString{"CODIGO", "RAZAO", "PRECO"}));
  rUTILcamposTABELA(lista, "fNada");
  EXPECT_TRUE(lista.isEmpty());

  rUTILcamposDEFtabela(lista, "FCLIENTE");
  EXPECT_EQ(lista, (ArrayString{"Código;CODIGO;N;6;0;", "Razão  social;RAZAO;C;60;0;",
                                "Preço;PRECO;N;12;2;"}));
  lista = {"lixo"};
  rUTILcamposDEFtabela(lista, "fNada");
  EXPECT_TRUE(lista.isEmpty());

  rUTILaddTABELAsMENU("Clientes", {"fCliente", "fContato"});
  ASSERT_EQ(TabelasPORmenuSYS.size(), 1);
  EXPECT_EQ(TabelasPORmenuSYS[0].CaptionMENU, "Clientes");
  EXPECT_EQ(TabelasPORmenuSYS[0].Tabelas, (ArrayString{"fCliente", "fContato"}));
}

// A form with its entry controls registered as the kit registers them.
class Registro : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    form = std::make_unique<QWidget>();
  }
  void TearDown() override {
    form.reset();
    SistemaTest::TearDown();
  }
  // A registry entry with a mask edit showing the text; its value is "v:" + campo.
  qint32 edicao(const QString& formulario, const QString& campo, const QString& tabela,
                const QString& texto = {}, qint32 tag = 0) {
    const qint32 n = rUTILnovoRIC();
    RegInfoControls& r = RICsys[n];
    r.Formulario = formulario;
    r.Campo = campo;
    r.TabelaDESTINO = tabela;
    r.Conteudo.AsString = "v:" + campo;
    auto* e = new QLineEdit(texto, form.get());
    rUTILdefinirTAG(e, tag);
    r.Mask_Edit = e;
    return n;
  }
  qint32 semEDICAO(const QString& formulario, const QString& campo) {
    const qint32 n = rUTILnovoRIC();
    RICsys[n].Formulario = formulario;
    RICsys[n].Campo = campo;
    RICsys[n].Conteudo.AsString = "v:" + campo;
    return n;
  }
  std::unique_ptr<QWidget> form;
};

TEST_F(Registro, ControlLookups) {
  edicao("frmCLIENTE", "CODIGO", "");
  edicao("frmPEDIDO", "CODIGO", "");
  edicao("frmCliente", "codigo", "fContato");

  EXPECT_EQ(rUTILindexCONTROLE("FRMCLIENTE", "Codigo"), 0);
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 1), 2);
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 3), -1);  // the registry's length
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 99), -1);
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", -5), 0);
  EXPECT_EQ(rUTILindexCONTROLE("frmCliente", "NOME"), -1);
  EXPECT_EQ(rUTILindexCONTROLEform("frmpedido"), 1);
  EXPECT_EQ(rUTILindexCONTROLEform("frmNada"), -1);
  // Only upper case is normalised: spaces count.
  EXPECT_EQ(rUTILindexCONTROLEform("frm PEDIDO"), -1);
}

TEST_F(Registro, FieldsTheFormSaves) {
  edicao("frmCliente", "CODIGO", "");                  // no table of its own: saved
  edicao("frmCliente", "CONTATO", "fContato");         // another table: left out
  edicao("frmCliente", "RAZAO", "fCliente");
  edicao("frmCliente", "TOTAL", "", "", TagNAOsalvar); // never saved
  edicao("frmOutro", "NOME", "");
  const qint32 combo = semEDICAO("frmCliente", "GRUPO");
  RICsys[combo].ComboBox = new QComboBox(form.get());
  const qint32 radios = semEDICAO("frmCliente", "TIPO");
  RICsys[radios].ListaRB << ControlREF(new QCheckBox(form.get()));
  semEDICAO("frmCliente", "NADA");  // holds no value
  const qint32 vazio = semEDICAO("frmCliente", "LISTA");
  RICsys[vazio].ListaCB.clear();

  ArrayString campos{"lixo"};
  rUTILcamposCONTROLES("FRMCLIENTE", "fcliente", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "GRUPO", "TIPO"}));
  rUTILcamposCONTROLES("frmCliente", "Select A, B From fCliente Where A = 1", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "GRUPO", "TIPO"}));
  rUTILcamposCONTROLES("frmCliente", "fContato", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "CONTATO", "GRUPO", "TIPO"}));
}

TEST_F(Registro, ValuesStayAlignedWithTheirNames) {
  edicao("frmCliente", "CODIGO", "");
  edicao("frmCliente", "NOME", "fContato");
  edicao("frmCliente", "RAZAO", "", "", TagNAOsalvar);  // passed over ...
  edicao("frmCliente", "RAZAO", "fCliente");             // ... for the next entry
  edicao("frmCliente", "CEP", "", "12.345-678", TagSALVARtexto);
  edicao("frmCliente", "FONE", "", "", TagNAOsalvar);    // no other entry: dropped

  ArrayString campos{"codigo", "nome", "Razao", "FALTA", "cep", "FONE", "CODIGO"};
  ArrayString valores{"lixo"};
  rUTILvaloresCONTROLES("frmcliente", "fCliente", campos, valores);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "CEP", "CODIGO"}));
  EXPECT_EQ(valores, (ArrayString{"v:CODIGO", "v:RAZAO", "12.345-678", "v:CODIGO"}));
  ASSERT_EQ(campos.size(), valores.size());
}

TEST_F(Registro, FilledGridNeedsTwoDataRows) {
  const qint32 n = edicao("frmPedido", "ITENS", "fItens");
  auto* grade = new QTableWidget(2, 3, form.get());
  grade->setProperty("FixedRows", 1);  // titles kept as the first row
  RICsys[n].StringGRID = grade;

  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fItens"));  // one fixed, one data row
  grade->setRowCount(3);
  EXPECT_TRUE(rUTILgradePREENCHIDA("FRMPEDIDO", "Select * From FITENS"));
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fOutra"));
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmOutro", "fItens"));

  // Titles in the header: every row is a data row.
  grade->setProperty("FixedRows", QVariant());
  grade->setRowCount(2);
  EXPECT_TRUE(rUTILgradePREENCHIDA("frmPedido", "fItens"));
  grade->setRowCount(1);
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fItens"));
}

TEST_F(Catalogo, MenusButtonsRecordsAndTotals) {
  MENU_SYS m;
  m.Formulario = "frmCliente";
  m.MenuName = "MNCLIENTE";
  MenuOPCOEs << MENU_SYS{} << m;
  EXPECT_EQ(rUTILindexMENU("frmCliente", "mnCliente"), 1);
  EXPECT_EQ(rUTILindexMENU("FRMCLIENTE", "mnCliente"), -1);  // the form name is exact

  RegOpcaoBotaoChamar b;
  b.Botao = "btCHAMAR";
  b.Formulario = "frmCliente";
  BotaoCHAMARsys << b;
  EXPECT_EQ(rUTILindexBOTAOchamar("BTCHAMAR", "frmcliente"), 0);
  EXPECT_EQ(rUTILindexBOTAOchamar("frmCliente", "btCHAMAR"), -1);

  regRegistroATUAL r;
  r.Formulario = "frmPedido";
  RegistroATUALsys << regRegistroATUAL{} << r;
  EXPECT_EQ(rUTILindexREGISTROatual("FRMPEDIDO"), 1);

  qint32 posicao = -7;
  rUTILnovoTOTAL("frmPedido", posicao);
  EXPECT_EQ(posicao, 0);
  ASSERT_EQ(TotalITENsSYS.size(), 1);
  EXPECT_EQ(TotalITENsSYS[0].Formulario, "frmPedido");
  EXPECT_EQ(TotalITENsSYS[0].TOTAL_DO_PEDIDO, 0);
  EXPECT_TRUE(TotalITENsSYS[0].CampoCHAVE.isEmpty());
  posicao = -7;
  rUTILnovoTOTAL("FRMPEDIDO", posicao);
  EXPECT_EQ(posicao, -7);  // already there: untouched
  EXPECT_EQ(TotalITENsSYS.size(), 1);
  EXPECT_EQ(rUTILindexTOTAL("frmpedido"), 0);
  EXPECT_EQ(rUTILindexTOTAL("frmOutro"), -1);
}
