// The entries and grid columns whose number or code names a record of a register (a
// document's client, a payable's supplier, a maintenance cost's product, an order's crews
// and drivers, an agency's clients, a product's suppliers, its stock kept at clients and
// its kit's items, a price table), each on a stored record of its form opened from the main menu: a number no
// register holds, a negative one and a record of another register, typed and left with
// Enter or not, are refused in words naming the field at Enter and by every way the form
// saves, and no table of the database changes; a record the register holds is stored.
// The places are those the forms' declarations give, found from the declarations
// themselves. A quote is never approved into an order for a client that does not exist.
#include "app/referencias.h"
#include "business/acesso/tfrmgetsenha.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "business/cadastros/tfrmequipes.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/cadastros/tfrmmotoristas.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "business/correio/tfrmdadosemail.h"
#include "business/documentos/tfrmexpedicao.h"
#include "business/documentos/tfrmgridcustosterceiros.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmdbsubpagarreceber.h"
#include "business/financeiro/tfrmexibirmesreceber.h"
#include "business/financeiro/tfrmpagargridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/grades/tfrmsubpagarreceber.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigbase.h"
#include "entry/tme.h"
#include "entry/tsoftbotao.h"
#include "tests/business/menu_fixture.h"
#include "tests/support/caixas.h"
#include "tests/support/celulas.h"
#include "tests/support/digitar.h"
#include "tests/support/fotobanco.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// How the form is saved.
enum class SalvarCOM { Botao, F2, SalvarCOMO, Negar };

const char* nomeDE(SalvarCOM s) {
  switch (s) {
  case SalvarCOM::Botao: return "the bar's save button";
  case SalvarCOM::F2: return "F2";
  case SalvarCOM::SalvarCOMO: return "\"Salvar como\"";
  case SalvarCOM::Negar: return "\"Negar orçamento\"";
  }
  return "";
}

// A place where a value names a register's record, on a stored record of its form.
struct LugarREFERENCIA {
  const char* Classe;       // the form's class, as the declarations are read
  QStringList Menu;         // its menu path
  const char* Controle;     // the entry's or grid's name on the form
  const char* Coluna;       // the grid's column; null for an entry
  const char* Rotulo;       // how the refusal names it
  const char* Chave;        // the stored record's key, typed on the bar
  QStringList Errados;      // values refused
  const char* Certo;        // a value the register holds, stored nowhere yet
  const char* Tabela;       // where the value is stored
  const char* Campo;        //
  QList<SalvarCOM> Salvar;  // the ways the form saves
};

std::ostream& operator<<(std::ostream& o, const LugarREFERENCIA& l) {
  return o << l.Classe << "." << l.Controle << (l.Coluna ? "." : "") << (l.Coluna ? l.Coluna : "");
}

const QStringList kCLIENTEsERRADOs{"99999999", "-5", "3"};      // 3: a supplier's number
const QStringList kFORNECEDORESerrados{"99999999", "-5", "7"};  // 7: a client's number
const QStringList kEQUIPEerrados{"99", "-5", "11"};             // 11: a driver's number
const QStringList kMOTORISTAsERRADOs{"99", "-5", "6"};          // 6: a crew member's number
const QStringList kPRODUTOsERRADOs{"ZZZ", "G1"};                // G1: a group
const QStringList kTABELAsERRADAs{"-5"};                        // no register lists the tables

const QList<SalvarCOM> kBOTAOeF2{SalvarCOM::Botao, SalvarCOM::F2};
const QList<SalvarCOM> kDOCUMENTO{SalvarCOM::Botao};
const QList<SalvarCOM> kORCAMENTO{SalvarCOM::Botao, SalvarCOM::Negar, SalvarCOM::SalvarCOMO};

const QList<LugarREFERENCIA>& rLugaresREFERENCIA() {
  const QStringList orcamentos{"Cadastros", "Orçamentos"}, pedidos{"Cadastros", "Gerencia de pedidos"},
      operacional{"Cadastros", "Gerencia operacional"}, pagar{"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
      receber{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"}, clientes{"Cadastros", "CLIENTES"},
      agencias{"Util", "Cadastros", "Agencias"}, produtos{"Cadastros", "Produtos"},
      custo{"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"};
  static const QList<LugarREFERENCIA> lugares{
      {"TfrmOrcaEVENTO", orcamentos, "sdNUM_CLIENTE", nullptr, "Cliente Nº", "500", kCLIENTEsERRADOs, "8", "fOrca",
       "NUM_CLIENTE", kORCAMENTO},
      {"TfrmOrcaEVENTO", orcamentos, "difPRODUTOs", "CODIGO", "Codigo", "500", kPRODUTOsERRADOs, "C2", "fIOrca",
       "CODIGO", kORCAMENTO},
      {"TfrmPedidoGERAL", pedidos, "sdNUM_CLIENTE", nullptr, "Cliente Nº", "600", kCLIENTEsERRADOs, "8", "fPedi",
       "NUM_CLIENTE", kDOCUMENTO},
      {"TfrmPedidoGERAL", pedidos, "difPRODUTOs", "CODIGO", "Codigo", "600", kPRODUTOsERRADOs, "C2", "fIPedi", "CODIGO",
       kDOCUMENTO},
      {"TfrmPedidoGERAL", pedidos, "dimMOTORISTAs", "NUM_MOTORISTA", "Nº do MOTORISTA", "600", kMOTORISTAsERRADOs, "13",
       "fMotoristaPEDI", "NUM_MOTORISTA", kDOCUMENTO},
      {"TfrmPedidoGERAL", pedidos, "dimOPERADOR", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados, "12",
       "fOperadorPEDI", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPedidoGERAL", pedidos, "dimMONTAGEM", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados, "12",
       "fEquipeMONTAped", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPedidoGERAL", pedidos, "dimDESMONTAGEM", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados,
       "12", "fEquipeDESMONTAped", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "sdNUM_CLIENTE", nullptr, "Cliente Nº", "600", kCLIENTEsERRADOs, "8", "fPedi",
       "NUM_CLIENTE", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "difPRODUTOs", "CODIGO", "Codigo", "600", kPRODUTOsERRADOs, "C2", "fIPedi",
       "CODIGO", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "dimMOTORISTAs", "NUM_MOTORISTA", "Nº do MOTORISTA", "600", kMOTORISTAsERRADOs,
       "13", "fMotoristaPEDI", "NUM_MOTORISTA", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "dimOPERADOR", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados,
       "12", "fOperadorPEDI", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "dimMONTAGEM", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados,
       "12", "fEquipeMONTAped", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPedidoEVENTO", operacional, "dimDESMONTAGEM", "NUM_FUNCIONARIO", "Nº do FUNCIONARIO", "600", kEQUIPEerrados,
       "12", "fEquipeDESMONTAped", "NUM_FUNCIONARIO", kDOCUMENTO},
      {"TfrmPagarSIMPLES", pagar, "sdNUM_Fornecedor", nullptr, "nº  fornecedor", "700", kFORNECEDORESerrados, "4",
       "fPagar", "NUM_FORNECEDOR", kBOTAOeF2},
      {"TfrmCustoEQUIPAMENTO", custo, "sdCODIGO", nullptr, "Codigo", "900", kPRODUTOsERRADOs, "C2", "fPagar", "CODIGO",
       kBOTAOeF2},
      {"TfrmReceberSIMPLES", receber, "sdNUM_Cliente", nullptr, "Cliente Nº", "800", kCLIENTEsERRADOs, "8", "fReceber",
       "NUM_CLIENTE", kBOTAOeF2},
      {"TfrmClientePFsimples", clientes, "dNUM_TABELA", nullptr, "Tabela  de  preço", "7", kTABELAsERRADAs, "2",
       "fCliente", "NUM_TABELA", kBOTAOeF2},
      {"TfrmAGENCIAcomCLIENTES", agencias, "dNUM_TABELA", nullptr, "Tabela  de  preço", "3", kTABELAsERRADAs, "2",
       "fAgencia", "NUM_TABELA", kBOTAOeF2},
      {"TfrmAGENCIAcomCLIENTES", agencias, "dimCLIENTEs", "NUM_Cliente", "Cliente Nº", "3", kCLIENTEsERRADOs, "8",
       "fAgenciaCLI", "NUM_CLIENTE", kBOTAOeF2},
      {"TfrmProdutoNUMserie", produtos, "dsgbFORNECEDOR", "NUM_Fornecedor", "nº forne.", "3", kFORNECEDORESerrados, "4",
       "fFornePR", "NUM_FORNECEDOR", kBOTAOeF2},
      {"TfrmProdutoNUMserie", produtos, "dsgbEstoqueEXTERNO", "NUM_Cliente", "Cliente Nº", "3", kCLIENTEsERRADOs, "8",
       "fEstoqueEXTERNO", "NUM_CLIENTE", kBOTAOeF2},
      {"TfrmProdutoNUMserie", produtos, "dsgbITENs", "CODIGO", "Codigo", "3", kPRODUTOsERRADOs, "C2", "fItensPR",
       "CODIGO", kBOTAOeF2},
  };
  return lugares;
}

// The entries and grid columns of the forms' declarations whose value a save writes into
// a column that names a register's record, as "Class.control[.column]": a grid's columns
// by its table, an entry's field by the edit bar's tables (a further table only when no
// grid of the form writing it has a column of the field).
QStringList rLugaresDECLARADOs() {
  const struct {
    const char* Classe;
    FormularioDECLARADO Controles;
  } formularios[] = {
      {"TDigITENsNEW", TDigITENsNEW::rControles()},
      {"TDigRECEBERpagar", TDigRECEBERpagar::rControles()},
      {"TfrmAGENCIAcomCLIENTES", TfrmAGENCIAcomCLIENTES::rControles()},
      {"TfrmClientePFsimples", TfrmClientePFsimples::rControles()},
      {"TfrmCustoEQUIPAMENTO", TfrmCustoEQUIPAMENTO::rControles()},
      {"TfrmDBsubPAGARreceber", TfrmDBsubPAGARreceber::rControles()},
      {"TfrmDadosEMAIL", TfrmDadosEMAIL::rControles()},
      {"TfrmEQUIPEs", TfrmEQUIPEs::rControles()},
      {"TfrmEXPEDICAO", TfrmEXPEDICAO::rControles()},
      {"TfrmEmpresaEVENTOs", TfrmEmpresaEVENTOs::rControles()},
      {"TfrmExibirMESreceber", TfrmExibirMESreceber::rControles()},
      {"TfrmFORNECEDOR", TfrmFORNECEDOR::rControles()},
      {"TfrmFUNCIONARIOScomFOTO", TfrmFUNCIONARIOScomFOTO::rControles()},
      {"TfrmGRUPOsBASICO", TfrmGRUPOsBASICO::rControles()},
      {"TfrmGetSENHA", TfrmGetSENHA::rControles()},
      {"TfrmGridCUSTOsTERCEIROs", TfrmGridCUSTOsTERCEIROs::rControles()},
      {"TfrmMOTORISTAs", TfrmMOTORISTAs::rControles()},
      {"TfrmMUSICAs", TfrmMUSICAs::rControles()},
      {"TfrmOrcaEVENTO", TfrmOrcaEVENTO::rControles()},
      {"TfrmPROGRAMACAOpagarSIMPLESgrupo", TfrmPROGRAMACAOpagarSIMPLESgrupo::rControles()},
      {"TfrmPROGRAMACAOreceberSIMPLESgrupo", TfrmPROGRAMACAOreceberSIMPLESgrupo::rControles()},
      {"TfrmPagarGRIDsimplesPEDIDOgrupo", TfrmPagarGRIDsimplesPEDIDOgrupo::rControles()},
      {"TfrmPagarSIMPLES", TfrmPagarSIMPLES::rControles()},
      {"TfrmPedidoEVENTO", TfrmPedidoEVENTO::rControles()},
      {"TfrmPedidoGERAL", TfrmPedidoGERAL::rControles()},
      {"TfrmProdutoNUMserie", TfrmProdutoNUMserie::rControles()},
      {"TfrmReceberGRIDsimplesPEDIDOgrupo", TfrmReceberGRIDsimplesPEDIDOgrupo::rControles()},
      {"TfrmReceberSIMPLES", TfrmReceberSIMPLES::rControles()},
      {"TfrmSENHAcomUSUARIO", TfrmSENHAcomUSUARIO::rControles()},
      {"TfrmSenhaACESSOnew", TfrmSenhaACESSOnew::rControles()},
      {"TfrmSubPAGARreceber", TfrmSubPAGARreceber::rControles()},
  };
  const auto campos = [](const QVariant& v) {
    ArrayInfoField f;
    QStringList textos;
    for (const QString& t : v.toStringList()) textos += t.split(QStringLiteral("//==//"));
    rUTILlerCAMPOsDEF(textos.join(QStringLiteral("\r\n")), f);
    return f;
  };
  const auto propriedade = [](const ControleDECLARADO& Linha, const char* Nome) {
    for (const auto& [nome, valor] : Linha.Propriedades)
      if (nome == Nome) return valor;
    return QVariant();
  };
  QStringList r;
  for (const auto& f : formularios) {
    ArrayString tabelas;
    for (const ControleDECLARADO& linha : f.Controles) tabelas += propriedade(linha, "TABELAsCADASTRO").toStringList();
    // The grids of the form by their table, with the fields of their columns.
    QList<QPair<QString, ArrayInfoField>> grades;
    for (const ControleDECLARADO& linha : f.Controles) {
      const QString destino = propriedade(linha, "TabelaDESTINO").toString();
      if (!destino.isEmpty()) grades << qMakePair(destino, campos(propriedade(linha, "InfoDIGITEcols")));
    }
    const auto daGRADE = [&grades](const QString& Tabela, const QString& Campo) {
      for (const auto& [tabela, colunas] : std::as_const(grades))
        if (rUTILmesmaTABELA(tabela, Tabela))
          for (const InfoField& c : colunas)
            if (rUTILigual(c.Campo, Campo)) return true;
      return false;
    };
    for (const ControleDECLARADO& linha : f.Controles) {
      const QString onde = QString::fromLatin1(f.Classe) + u'.' + linha.Nome;
      const QString destino = propriedade(linha, "TabelaDESTINO").toString();
      for (const InfoField& c : campos(propriedade(linha, "InfoDIGITE")))
        for (qsizetype i = 0; i < (destino.isEmpty() ? tabelas.size() : 1); ++i) {
          const QString t = destino.isEmpty() ? tabelas[i] : destino;
          if (destino.isEmpty() && i > 0 && daGRADE(t, c.Campo)) continue;
          if (rReferenciaDAcoluna(t, c.Campo) && !r.contains(onde)) r << onde;
        }
      if (!destino.isEmpty())
        for (const InfoField& c : campos(propriedade(linha, "InfoDIGITEcols")))
          if (rReferenciaDAcoluna(destino, c.Campo)) r << onde + u'.' + c.Campo.trimmed();
    }
  }
  return r;
}

// The database of every declared table, the installation's registers, a stored record of
// each form, the main menu with every option, the user at the boxes.
class Referencias : public FormulariosDOmenu {
public:
  void SetUp() override {
    FormulariosDOmenu::SetUp();
    if (HasFatalFailure()) return;
    cadastros();
  }

  // Two records of each register, and one stored record of each form.
  static void cadastros() {
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, GETPRECOSENHA, LIBERAPRECOMINIMO, "
        "VERPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO, SHOWAGRUPARITENS) VALUES ('EMP1', 1, 'FESTAS ALEGRIA', 'N', "
        "'N', 'N', 'S', '2', 'N')");
    for (const auto& [n, nome] : {std::pair{7, "FESTAS LTDA"}, std::pair{8, "ANA EVENTOS"}})
      sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, CADASTRO, "
          "EMAIL) VALUES (?, ?, ?, 'N', 1, '2018-01-10', 'festas@x.com')",
          {QStringLiteral("CLI%1").arg(n), n, QString::fromLatin1(nome)});
    for (const auto& [n, nome] : {std::pair{3, "LOCA SOM"}, std::pair{4, "ECO AUDIO"}})
      sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?, ?)",
          {QStringLiteral("FOR%1").arg(n), n, QString::fromLatin1(nome)});
    for (const auto& [n, nome] : {std::pair{6, "JOAO"}, std::pair{12, "SOM TERCEIRO"}})
      sql("INSERT INTO FEQUIPE (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES (?, ?, ?)",
          {QStringLiteral("EQU%1").arg(n), n, QString::fromLatin1(nome)});
    for (const auto& [n, nome] : {std::pair{11, "PEDRO"}, std::pair{13, "LUIS"}})
      sql("INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES (?, ?, ?)",
          {QStringLiteral("MOT%1").arg(n), n, QString::fromLatin1(nome)});
    sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU1', 1, 'G1', "
        "'EQUIPAMENTOS')");
    for (const auto& [n, codigo, descricao] :
         {std::tuple{1, "C1", "CAIXA"}, std::tuple{2, "C2", "MESA"}, std::tuple{3, "KIT", "KIT FESTA"}})
      sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
          "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES (?, ?, 'G1', ?, ?, 10, 5, 0, 'N', 'UN')",
          {QStringLiteral("PRO%1").arg(n), n, QString::fromLatin1(codigo), QString::fromLatin1(descricao)});
    sql("INSERT INTO FAGENCIA (IDENTIFICADORUNIVERSAL, NUM_AGENCIA, NOME_DA_AGENCIA, NUM_TABELA) VALUES ('AGE3', 3, "
        "'AGENCIA SOL', 1)");
    const QString documento =
        "INSERT INTO %1 (IDENTIFICADORUNIVERSAL, %2, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, DATAINI, DATAFIM, ENTREGA, "
        "RETORNO, RETORNOU, SELECAOMUSICAL%3) VALUES (?, ?, 7, 'FESTAS LTDA', '2018-03-01', '2018-03-10', "
        "'2018-03-12', '2018-03-10', '2018-03-12', 'N', 'N'%4)";
    sql(documento.arg("FORCA", "ORCAMENTO", ", GEROU_OUTRO_DOC, NEGADO", ", 'N', 'N'"), {"ORC500", "500"});
    sql(documento.arg("FPEDI", "PEDIDO", "", ""), {"PED600", "600"});
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, NUM_FORNECEDOR, RAZ_SOCIAL, EMISSAO, VENCIMENTO, "
        "VALOR, PAGO) VALUES ('PAG700', 700, 3, 'LOCA SOM', '2018-03-01', '2018-03-20', 10, 'N')");
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_DESPESA, TIPO_DOCUMENTO, GRUPO, CODIGO, DESCRICAO, EMISSAO, "
        "VENCIMENTO, VALOR) VALUES ('PAG900', 900, 'M', 'G1', 'C1', 'TROCA DO ALTO-FALANTE', '2018-03-01', "
        "'2018-03-20', 50)");
    sql("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, VENCIMENTO, "
        "VALOR) VALUES ('REC800', 800, 7, 'FESTAS LTDA', '2018-03-01', '2018-03-20', 10)");
  }

  // Types the value where the place is: an entry clicked and typed over, a grid's cell
  // clicked and typed; then Enter, or not.
  void digitar(QWidget* Form, const LugarREFERENCIA& L, const QString& Valor, bool Enter) {
    if (!L.Coluna) {
      auto* d = doFORMULARIO<TDigBASE>(Form, L.Controle);
      ASSERT_TRUE(d && d->ME) << "no entry " << L.Controle;
      rMostrarPAGINAde(d->ME);
      QTest::mouseClick(d->ME, Qt::LeftButton, {}, d->ME->rect().center());
      d->ME->selectAll();
      QTest::keyClicks(d->ME, Valor);
      if (Enter) QTest::keyClick(d->ME, Qt::Key_Return);
      return;
    }
    TSG* g = gradeDE(Form, L);
    ASSERT_TRUE(g) << "no grid " << L.Controle;
    rMostrarPAGINAde(g);
    if (Enter) {
      rDigitarCELULA(g, 0, QString::fromLatin1(L.Coluna), Valor);
      return;
    }
    // Typed into the cell's editor, which stays open.
    rClicarCELULA(g, 0, QString::fromLatin1(L.Coluna));
    QTest::keyClick(g, Qt::Key_F2);
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
      if (e->isVisible()) {
        e->selectAll();
        QTest::keyClicks(e, Valor);
      }
  }
  static TSG* gradeDE(QWidget* Form, const LugarREFERENCIA& L) {
    QWidget* w = doFORMULARIO<QWidget>(Form, L.Controle);
    if (auto* d = qobject_cast<TDigSGbase*>(w)) return d->SG;
    if (auto* m = qobject_cast<TDigITENSminiNEW*>(w)) return m->SG;
    return nullptr;
  }
  static void salvar(QWidget* Form, SalvarCOM Como) {
    switch (Como) {
    case SalvarCOM::Botao: barraDE(Form)->sbSALVAR->sbBOTAO->click(); break;
    case SalvarCOM::F2: {
      QWidget* foco = QApplication::focusWidget();
      QTest::keyClick(foco && foco->window() == Form ? foco : Form, Qt::Key_F2);
      break;
    }
    case SalvarCOM::SalvarCOMO: doFORMULARIO<QPushButton>(Form, "sbSaveAS")->click(); break;
    case SalvarCOM::Negar: doFORMULARIO<QPushButton>(Form, "sbNEGADO")->click(); break;
    }
    QCoreApplication::processEvents();
  }
  // The boxes shown since the last look.
  QStringList novas() {
    QStringList r;
    for (qsizetype i = vistas; i < usuario.pedidos.size(); ++i) r << usuario.pedidos[i].text;
    vistas = usuario.pedidos.size();
    return r;
  }
  // One of the boxes refuses the value in words naming the field (a grid's number cell
  // shows its thousands marks).
  static bool recusou(const QStringList& Caixas, const LugarREFERENCIA& L, const QString& Valor) {
    for (const QString& c : Caixas)
      if (QString(c).remove(u'.').contains(QStringLiteral("O  VALOR  ") + Valor + QStringLiteral("  DE  ")) &&
          c.contains(QString::fromUtf8(L.Rotulo)) && c.contains(QStringLiteral("CORRIJA  O  VALOR")))
        return true;
    return false;
  }

  qsizetype vistas = 0;
};

class ReferenciasPOR : public Referencias, public ::testing::WithParamInterface<LugarREFERENCIA> {};

}  // namespace

// Every value refused, typed with Enter and without it, by every way the form saves: the
// refusal is told in words naming the field and the value, and every table is as it was.
// Then a record the register holds is typed and stored.
TEST_P(ReferenciasPOR, AValueNoRegisterHoldsIsRefusedAndNothingIsWritten) {
  const LugarREFERENCIA& L = GetParam();
  QWidget* f = abrir(L.Menu);
  ASSERT_TRUE(f);
  carregar(f, QString::fromLatin1(L.Chave));
  if (HasFatalFailure()) return;
  novas();
  const FotoBANCO antes = rFotoBANCO();
  for (const QString& valor : L.Errados)
    for (bool enter : {true, false}) {
      SCOPED_TRACE(valor.toStdString() + (enter ? " with Enter" : " without Enter"));
      digitar(f, L, valor, enter);
      if (HasFatalFailure()) return;
      if (enter) {
        EXPECT_TRUE(recusou(novas(), L, valor)) << "at Enter";
      }
      for (SalvarCOM como : L.Salvar) {
        SCOPED_TRACE(nomeDE(como));
        salvar(f, como);
        EXPECT_TRUE(recusou(novas(), L, valor));
        const QStringList d = rMudancasBANCO(antes, rFotoBANCO());
        EXPECT_TRUE(d.isEmpty()) << d.join('\n').toStdString();
      }
    }
  // A record the register holds is stored.
  const QString contar =
      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
          .arg(QString::fromLatin1(L.Tabela).toUpper(), QString::fromLatin1(L.Campo), QString::fromLatin1(L.Certo));
  ASSERT_EQ(linhas(contar), QStringList{"0"});
  digitar(f, L, QString::fromLatin1(L.Certo), true);
  salvar(f, SalvarCOM::Botao);
  ticks(2);
  EXPECT_EQ(linhas(contar), QStringList{"1"}) << novas().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DosFORMULARIOs, ReferenciasPOR, ::testing::ValuesIn(rLugaresREFERENCIA()),
                         [](const ::testing::TestParamInfo<LugarREFERENCIA>& i) {
                           QString n =
                               QString::fromLatin1(i.param.Classe) + u'_' + QString::fromLatin1(i.param.Controle);
                           return n.toStdString();
                         });

// The table above is every place the forms' declarations give.
TEST(ReferenciasDECLARADAs, TheTableCoversEveryPlaceTheFormsDeclare) {
  QStringList tabela;
  for (const LugarREFERENCIA& l : rLugaresREFERENCIA())
    tabela << QString::fromLatin1(l.Classe) + u'.' + QString::fromLatin1(l.Controle) +
                  (l.Coluna ? u'.' + QString::fromLatin1(l.Coluna) : QString());
  QStringList declarados = rLugaresDECLARADOs();
  tabela.sort(Qt::CaseInsensitive);
  declarados.sort(Qt::CaseInsensitive);
  EXPECT_EQ(declarados.join('\n').toUpper().toStdString(), tabela.join('\n').toUpper().toStdString());
  EXPECT_EQ(tabela.size(), 23);
}

// A stored quote whose client the register does not hold (stored before the check, or
// deleted since) is not approved: told in words, no order made, the quote unchanged.
TEST_F(Referencias, AQuoteOfAClientTheRegisterDoesNotHoldIsNotApproved) {
  QWidget* f = abrir({"Cadastros", "Orçamentos"});
  ASSERT_TRUE(f);
  for (const char* cliente : {"-5", "99999999"}) {
    SCOPED_TRACE(cliente);
    sql("UPDATE FORCA SET NUM_CLIENTE = ? WHERE ORCAMENTO = '500'", {QString::fromLatin1(cliente)});
    carregar(f, QStringLiteral("500"));
    if (HasFatalFailure()) return;
    novas();
    const FotoBANCO antes = rFotoBANCO();
    doFORMULARIO<QPushButton>(f, "sbAprovarORCAMENTO")->click();
    ticks(2);
    const QStringList caixas = novas();
    EXPECT_TRUE(caixas
                    .filter(QStringLiteral("NÃO  É  POSSIVEL  APROVAR  O  ORÇAMENTO  500 ..  O  CLIENTE  Nº  ") +
                            QString::fromLatin1(cliente))
                    .size() == 1)
        << caixas.join('\n').toStdString();
    const QStringList d = rMudancasBANCO(antes, rFotoBANCO());
    EXPECT_TRUE(d.isEmpty()) << d.join('\n').toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPEDI WHERE ORCAMENTO = '500'"), QStringList{"0"});
  }
}
