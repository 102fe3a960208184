#pragma once
// The outside look at what hangs on a record: the user at the boxes, the forms reached from
// the main menu with every option, every table compared before and after, and the records
// and hanging rows the cases start from.
#include "app/declaracoestabelas.h"
#include "app/menuprincipal.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/grades/tdigitensnew.h"
#include "core/catalogo/catalogo.h"
#include "data/conexoes.h"
#include "entry/datas/tdigdata.h"
#include "core/seguranca/hashsenha.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "core/estado/state.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/barra/tdbg.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftbotao.h"
#include "tests/business/menucompleto.h"
#include "tests/support/caixas.h"
#include "tests/support/documentos.h"
#include "tests/support/formulariomenu.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <iostream>
#include <memory>
#include <tuple>

namespace auditoriadependentes {

// The maintenance tool's password, as the installation keeps it.
inline const QString kSENHAmanutencao = QStringLiteral("58716925");

// The user at the boxes: a question is answered yes (the print dialog finished, a notice
// taken, printing declined), each box noted.
class AuditorNASboxes : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& Pedido,
                                 const std::function<platform::PromptAnswer()>&) override {
    pedidos << Pedido;
    const auto botao = [&Pedido](const QString& Texto) {
      for (qsizetype i = 0; i < Pedido.buttons.size(); ++i)
        if (QString(Pedido.buttons[i]).remove(u'&').trimmed().compare(Texto, Qt::CaseInsensitive) == 0) return int(i);
      return -1;
    };
    if (Pedido.text.contains(QStringLiteral("IMPRIMIR")) && botao(QStringLiteral("NÃO")) >= 0)
      return {botao(QStringLiteral("NÃO")), {}, {}};
    for (const char* b : {"Finaliza", "SIM", "OK"})
      if (botao(QString::fromUtf8(b)) >= 0) return {botao(QString::fromUtf8(b)), {}, {}};
    return {0, {}, {}};
  }
  QString textos() const {
    QStringList r;
    for (const platform::PromptRequest& p : pedidos) r << p.text.simplified();
    return r.join(QStringLiteral(" | "));
  }
  QList<platform::PromptRequest> pedidos;
};

// The control of that name on the form itself, not on a form docked in one of its pages.
template <typename T>
T* controleDA(QWidget* F, const QString& Nome) {
  if (!F) return nullptr;
  for (T* c : F->findChildren<T*>(Nome)) {
    QWidget* w = c->parentWidget();
    while (w && w != F && !w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly)) w = w->parentWidget();
    if (w == F) return c;
  }
  return nullptr;
}

// Every declared table; the installation's registers; the main menu with every option.
class AuditoriaDEPENDENTES : public DocumentosTest {
protected:
  void SetUp() override {
    for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
      if (!rTabelasPEDIDOS().contains(d.NOMEdaTABELAsys, Qt::CaseInsensitive)) extras_ << d.NOMEdaTABELAsys;
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    platform::setPresenter(&usuario);
    // The installation's enabled menus, as its V2MENU.MI lists them: every option.
    menu = rMenuCOMtodasASopcoes();
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, GETPRECOSENHA, LIBERAPRECOMINIMO, "
        "VERPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO, SHOWAGRUPARITENS) VALUES ('EMP1', 1, 'FESTAS ALEGRIA', 'N', "
        "'N', 'N', 'S', '2', 'N')");
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, EMAIL) "
        "VALUES ('CLI7', 7, 'FESTAS LTDA', 'N', 1, 'FESTAS@LTDA.COM')");
    sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('FOR3', 3, 'LOCA SOM')");
    sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
        "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES ('PRO1', 1, 'G1', 'C1', 'CAIXA', 500, 10, 0, 'S', 'UN')");
    sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU1', 1, 'G1', "
        "'EQUIPAMENTOS')");
  }
  void TearDown() override {
    if (HasFailure()) std::cerr << "boxes: " << usuario.textos().toStdString() << '\n';
    menu.reset();
    DocumentosTest::TearDown();
  }

  QString um(const QString& s) const { return linhas(s).value(0); }

  // The form the menu item opens, its window holding an edit bar.
  QWidget* abrir(const QStringList& Caminho) {
    return rFormularioDOmenu(menu.get(), Caminho, [this] { ticks(3); });
  }
  static TEpcaBARRA* barra(QWidget* Form) { return rBarraDOformulario(Form); }
  // The record's number typed on the bar's quick search and confirmed with Enter.
  void carregar(QWidget* Form, const QString& Chave) {
    rCarregarPELAbarra(Form, Chave, [this] { ticks(2); });
  }
  // An entry of the form typed over, left without Enter (the user goes to the bar).
  static void digitar(QWidget* Form, const QString& Entrada, const QString& Texto) {
    auto* d = controleDA<TDigBASE>(Form, Entrada);
    ASSERT_TRUE(d && d->ME) << Entrada.toStdString();
    d->ME->setFocus();
    d->ME->rSet(Texto);
  }
  void clicar(TSoftBOTAO* b) {
    ASSERT_TRUE(b);
    b->sbBOTAO->click();
    ticks(3);
  }
  void salvar(QWidget* Form) { clicar(barra(Form)->sbSALVAR); }
  void excluir(QWidget* Form) { clicar(barra(Form)->sbEXCLUIR); }
  void fechar(QWidget* Form) {
    if (Form) Form->close();
    ticks(1);
  }

  // What differs between the picture and the database now that no pattern explains: each
  // line "TABLE row COLUMN: before -> after", "TABLE row gone|new".
  QStringList naoEXPLICADAS(const FotoBANCO& Antes, const QStringList& Explicadas) const {
    QStringList r;
    for (const QString& l : rMudancasBANCO(Antes, rFotoBANCO())) {
      bool ok = false;
      for (const QString& e : Explicadas) ok = ok || QRegularExpression(e).match(l).hasMatch();
      if (!ok) r << l;
    }
    return r;
  }
  // Every change not explained by the patterns, and every pattern no change explains.
  QStringList diferencas(const FotoBANCO& Antes, const QStringList& Esperadas) const {
    QStringList r;
    const QStringList mudancas = naoEXPLICADAS(Antes, {QStringLiteral("^FAUTOCOD ")});
    for (const QString& m : mudancas) {
      bool ok = false;
      for (const QString& e : Esperadas) ok = ok || QRegularExpression(e).match(m).hasMatch();
      if (!ok) r << QStringLiteral("unexplained: ") + m;
    }
    for (const QString& e : Esperadas)
      if (std::none_of(mudancas.cbegin(), mudancas.cend(),
                       [&e](const QString& m) { return QRegularExpression(e).match(m).hasMatch(); }))
        r << QStringLiteral("missing: ") + e;
    return r;
  }
  // The maintenance tool ended the program; the next session connects again.
  void reconectar() {
    QString erro;
    for (qint32 s : {0, 1}) ASSERT_TRUE(rConectarSERVIDOR(s, &erro)) << erro.toStdString();
  }
  // Tables (having the column) that still hold the value there.
  QStringList comVALOR(const QString& Coluna, const QString& Valor) const {
    QStringList r;
    for (const TabelasLIST& t : std::as_const(TabelasSYS)) {
      if (!rUTILcampoEXISTE(t.Tabela, Coluna)) continue;
      const QString n =
          um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(t.Tabela.toUpper(), Coluna, Valor));
      if (n != QLatin1String("0")) r << t.Tabela.toUpper() + u'=' + n;
    }
    r.sort();
    return r;
  }

  // Quote 120 loaded in "Orçamentos" and saved as a lettered copy with "Salvar como": the
  // copy holds as many rows of each table as 120, and 120 keeps its own.
  void copiarORCAMENTO120(const QStringList& Tabelas) {
    const auto contagem = [this, &Tabelas](const char* Numero) {
      QStringList r;
      for (const QString& t : Tabelas)
        r << t + u'=' + um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ORCAMENTO = '%2'").arg(t, Numero));
      return r;
    };
    const QStringList antes = contagem("120");
    QWidget* f = abrir({"Cadastros", "Orçamentos"});
    ASSERT_TRUE(f);
    carregar(f, "120");
    ASSERT_FALSE(HasFatalFailure());
    auto* copia = controleDA<QPushButton>(f, "sbSaveAS");
    ASSERT_TRUE(copia);
    usuario.pedidos.clear();
    copia->click();
    ticks(3);
    EXPECT_EQ(contagem("120"), antes) << usuario.textos().toStdString();
    EXPECT_EQ(contagem("120-A"), antes) << usuario.textos().toStdString();
    fechar(f);
  }

  std::unique_ptr<QMenuBar> menu;
  AuditorNASboxes usuario;
};

// A row written as given (the other columns left empty).
inline void rLinhaAUDITORIA(BancoDECLARADO& Banco, const QString& Tabela, const QVariantMap& Valores) {
  QStringList colunas, marcas;
  QVariantList valores;
  for (auto i = Valores.cbegin(); i != Valores.cend(); ++i) {
    colunas << i.key().toUpper();
    marcas << QStringLiteral("?");
    valores << i.value();
  }
  Banco.sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Tabela.toUpper(), colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
}

// The header of a quote or an order as the forms save one: client 7, the event's days.
inline QVariantMap rCabecalhoAUDITORIA(const char* Campo, const QVariant& Numero, const QString& Universal) {
  return {{"IDENTIFICADORUNIVERSAL", Universal},
          {Campo, Numero},
          {"NUM_CLIENTE", 7},
          {"RAZ_SOCIAL", "FESTAS LTDA"},
          {"EMISSAO", QDate(2018, 3, 1)},
          {"DATAINI", QDate(2018, 3, 10)},
          {"DATAFIM", QDate(2018, 3, 12)},
          {"ENTREGA", QDate(2018, 3, 10)},
          {"RETORNO", QDate(2018, 3, 12)},
          {"USUARIO", "ANA"},
          {"RETORNOU", "N"},
          {"GEROU_OUTRO_DOC", "N"},
          {"SELECAOMUSICAL", "N"},
          {"DIGITARVALORES", "S"},
          {"VALOR_TOTAL", 10.0}};
}
inline QVariantMap rItemAUDITORIA(const char* Campo, const QVariant& Numero, const QString& Universal) {
  return {{"IDENTIFICADORUNIVERSAL", Universal},
          {Campo, Numero},
          {"NUM_CLIENTE", 7},
          {"NUM_PRODUTO", 1},
          {"GRUPO", "G1"},
          {"CODIGO", "C1"},
          {"DESCRICAO", "CAIXA"},
          {"QUANTIDADE", 1},
          {"DIARIAS", 1},
          {"PRECO", 10.0},
          {"VALOR_SEM_DESCONTO", 10.0},
          {"TOTAL_DO_ITEM", 10.0},
          {"ENTREGA", QDate(2018, 3, 10)},
          {"RETORNO", QDate(2018, 3, 12)},
          {"EMISSAO", QDate(2018, 3, 1)}};
}

// Quote 120 of client 7, with one item and one instalment.
inline void rOrcamento120(BancoDECLARADO& B, QVariantMap Mais = {}) {
  QVariantMap c = rCabecalhoAUDITORIA("ORCAMENTO", "120", "ORC120");
  for (auto i = Mais.cbegin(); i != Mais.cend(); ++i) c.insert(i.key(), i.value());
  rLinhaAUDITORIA(B, "fOrca", c);
  rLinhaAUDITORIA(B, "fIOrca", rItemAUDITORIA("ORCAMENTO", "120", "ORC120"));
  rLinhaAUDITORIA(B, "fOrcaREC",
                  {{"IDENTIFICADORUNIVERSAL", "ORC120"},
                   {"ORCAMENTO", "120"},
                   {"PARCELA", "120-1"},
                   {"NUM_CLIENTE", 7},
                   {"RAZ_SOCIAL", "FESTAS LTDA"},
                   {"DIAS", 0},
                   {"VALOR", 10.0},
                   {"VENCIMENTO", QDate(2018, 3, 1)}});
}
// Order 57 of client 7 made from quote 120: an item, its supplier row, an instalment.
inline void rPedido57DOorcamento(BancoDECLARADO& B) {
  QVariantMap c = rCabecalhoAUDITORIA("PEDIDO", "57", "PED57");
  c.insert("ORCAMENTO", "120");
  rLinhaAUDITORIA(B, "fPedi", c);
  QVariantMap i = rItemAUDITORIA("PEDIDO", "57", "PED57");
  i.insert("ORCAMENTO", "120");
  rLinhaAUDITORIA(B, "fIPedi", i);
  rLinhaAUDITORIA(B, "fFornePRped",
                  {{"IDENTIFICADORUNIVERSAL", "PED57"},
                   {"PEDIDO", "57"},
                   {"ORCAMENTO", "120"},
                   {"NUM_FORNECEDOR", 3},
                   {"RAZ_SOCIAL", "LOCA SOM"},
                   {"NUM_PRODUTO", 1},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"QUANTIDADE", 1}});
  rLinhaAUDITORIA(B, "fReceber",
                  {{"IDENTIFICADORUNIVERSAL", "PED57"},
                   {"PEDIDO", "57"},
                   {"ORCAMENTO", "120"},
                   {"PARCELA", "57-1"},
                   {"ITEM", 1},
                   {"NUM_CLIENTE", 7},
                   {"RAZ_SOCIAL", "FESTAS LTDA"},
                   {"DIAS", 0},
                   {"VALOR", 10.0},
                   {"VENCIMENTO", QDate(2018, 3, 1)}});
}

// Driver 2 of the drivers' register, on order 57.
inline void rMotorista2DOpedido57(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fMotorista",
                  {{"IDENTIFICADORUNIVERSAL", "MOT2"}, {"NUM_MOTORISTA", 2}, {"NOME_DO_MOTORISTA", "JOAO"}});
  rPedido57DOorcamento(B);
  rLinhaAUDITORIA(
      B, "fMotoristaPEDI",
      {{"IDENTIFICADORUNIVERSAL", "PED57"}, {"PEDIDO", "57"}, {"NUM_MOTORISTA", 2}, {"NOME_DO_MOTORISTA", "JOAO"}});
}

// Person 6, a driver, with its line in the drivers' list as an earlier program wrote it
// (a universal key of its own); and driver 6 of the drivers' register, another man.
inline void rPessoa6MOTORISTA(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fPessoas",
                  {{"IDENTIFICADORUNIVERSAL", "PES6"},
                   {"NUM_FUNCIONARIO", 6},
                   {"NOME", "PEDRO SOM"},
                   {"CPF", "123.456.789-00"},
                   {"RG", "12.345.678-9"},
                   {"CARGO", "MOTORISTA"},
                   {"CADASTRO", QDate(2018, 1, 2)},
                   {"DATA_DE_NASCIMENTO", QDate(1980, 5, 10)}});
  rLinhaAUDITORIA(B, "fMotorista",
                  {{"IDENTIFICADORUNIVERSAL", "LINHA6"}, {"NUM_MOTORISTA", 6}, {"NOME_DO_MOTORISTA", "PEDRO SOM"}});
}

// Outside crew 12 ("Mão de obra externa") on order 57's assembly crew.
inline void rEquipe12DOpedido57(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fEquipe",
                  {{"IDENTIFICADORUNIVERSAL", "EQP12"},
                   {"NUM_FUNCIONARIO", 12},
                   {"NOME_DO_FUNCIONARIO", "SOM TERCEIRO"},
                   {"TIPO_DOCUMENTO", "E"},
                   {"VALOR", 150.0}});
  rPedido57DOorcamento(B);
  rLinhaAUDITORIA(B, "fEquipeMONTAped",
                  {{"IDENTIFICADORUNIVERSAL", "PED57"},
                   {"PEDIDO", "57"},
                   {"NUM_FUNCIONARIO", 12},
                   {"NOME_DO_FUNCIONARIO", "SOM TERCEIRO"},
                   {"VALOR", 150.0}});
}

// Maintenance cost 31 of product C1, paid in part by one sub-payment.
inline void rCusto31PAGOemPARTE(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fPagar",
                  {{"IDENTIFICADORUNIVERSAL", "CUS31"},
                   {"NUM_DESPESA", 31},
                   {"TIPO_DOCUMENTO", "M"},
                   {"GRUPO", "G1"},
                   {"CODIGO", "C1"},
                   {"DESCRICAO", "TROCA DO ALTO-FALANTE"},
                   {"VALOR", 80.0},
                   {"EMISSAO", QDate(2018, 3, 1)},
                   {"VENCIMENTO", QDate(2018, 3, 20)}});
  rLinhaAUDITORIA(B, "fSubPAGAR",
                  {{"IDENTIFICADORUNIVERSAL", "CUS31"},
                   {"NUM_DESPESA", 31},
                   {"VALOR", 30.0},
                   {"PAGO", "S"},
                   {"VENCIMENTO", QDate(2018, 3, 20)},
                   {"PAGAMENTO", QDate(2018, 3, 5)}});
}

// User RITA (person 6) with two rights.
inline void rUsuarioRITA(BancoDECLARADO& B) {
  rLinhaAUDITORIA(B, "fPessoas",
                  {{"IDENTIFICADORUNIVERSAL", "PES6"},
                   {"NUM_FUNCIONARIO", 6},
                   {"NOME", "RITA LUZ"},
                   {"CARGO", "GERENTE DE VENDAS"},
                   {"CADASTRO", QDate(2018, 1, 2)},
                   {"DATA_DE_NASCIMENTO", QDate(1980, 5, 10)}});
  rLinhaAUDITORIA(B, "fSenha",
                  {{"IDENTIFICADORUNIVERSAL", "SEN6"},
                   {"NUM_FUNCIONARIO", 6},
                   {"NOME", "RITA LUZ"},
                   {"USUARIO", "RITA"},
                   {"SENHA", rUTILhashSENHA(QStringLiteral("festa123"), true)}});
  for (const char* menu : {"Orçamentos", "CLIENTES"})
    rLinhaAUDITORIA(B, "fISenha",
                    {{"IDENTIFICADORUNIVERSAL", QString("DIR") + menu},
                     {"USUARIO", "RITA"},
                     {"MENU", QString::fromUtf8(menu)},
                     {"CADASTRO", "S"},
                     {"ALTERACAO", "S"}});
}

// A payable schedule 1 (supplier LOCA SOM) or receivable schedule 2 (client 7), day 10
// from 01/03/2018 and Meses months more, with the rows it generated for those due dates
// before their due date was written as their origin.
inline void rProgramacaoGERADA(BancoDECLARADO& B, bool Pagar, int Meses, const QList<QDate>& Datas) {
  const QVariant numero = Pagar ? 1 : 2;
  const QString razao = Pagar ? QStringLiteral("LOCA SOM") : QStringLiteral("FESTAS LTDA");
  QVariantMap programacao{{"IDENTIFICADORUNIVERSAL", Pagar ? "PP1" : "PR2"},
                          {"NUM_PROGRAMACAO", numero},
                          {"DESCRICAO", Pagar ? "ALUGUEL" : "ALUGUEL GALPAO"},
                          {"RAZ_SOCIAL", razao},
                          {"VALOR", 100.0},
                          {"DIAMES1", "10"},
                          {"QTDMESES", Meses},
                          {"GRUPO", "G1"}};
  if (!Pagar) programacao.insert("NUM_CLIENTE", 7);
  rLinhaAUDITORIA(B, Pagar ? "fProgPAG" : "fProgREC", programacao);
  for (const QDate& d : Datas)
    rLinhaAUDITORIA(B, Pagar ? "fPagar" : "fReceber",
                    {{"IDENTIFICADORUNIVERSAL", (Pagar ? "G" : "R") + d.toString(Qt::ISODate)},
                     {"NUM_PROGRAMACAO", numero},
                     {"RAZ_SOCIAL", razao},
                     {"VALOR", 100.0},
                     {"EMISSAO", QDate(2018, 3, 1)},
                     {"VENCIMENTO", d},
                     {"GRUPO", "G1"}});
}
inline const QList<QDate> kTRESmeses{QDate(2018, 3, 10), QDate(2018, 4, 10), QDate(2018, 5, 10)};

// Payable schedule 1 (day 10, two months) with the payables it generated for 10/03 and
// 10/04; the first one then worked on in "CONTAS  a  PAGAR": numbered 70, noted, half of
// it paid by one sub-payment.
inline void rProgramacaoTRABALHADA(BancoDECLARADO& B) {
  rProgramacaoGERADA(B, true, 1, {QDate(2018, 3, 10), QDate(2018, 4, 10)});
  B.sql(
      "UPDATE FPAGAR SET NUM_DESPESA = 70, OBSERVACAO = 'METADE PAGA EM DINHEIRO', PAGO = 'N' "
      "WHERE VENCIMENTO = '2018-03-10'");
  rLinhaAUDITORIA(B, "fSubPAGAR",
                  {{"IDENTIFICADORUNIVERSAL", "G2018-03-10"},
                   {"NUM_DESPESA", 70},
                   {"NUM_PROGRAMACAO", 1},
                   {"RAZ_SOCIAL", "LOCA SOM"},
                   {"VALOR", 50.0},
                   {"PAGO", "S"},
                   {"VENCIMENTO", QDate(2018, 3, 10)},
                   {"PAGAMENTO", QDate(2018, 3, 10)}});
}
inline const QStringList kPROGRAMACAOpagar{"Cadastros", "Contas a PAGAR", "Programação de contas a PAGAR"};

// Receivable schedule 2 (day 10, two months) with the receivables it generated for 10/03
// and 10/04; the first one then numbered 80 and noted in "CONTAS  a  RECEBER".
inline void rProgramacaoRECEBERtrabalhada(BancoDECLARADO& B) {
  rProgramacaoGERADA(B, false, 1, {QDate(2018, 3, 10), QDate(2018, 4, 10)});
  B.sql("UPDATE FRECEBER SET NUM_RECEITA = 80, OBSERVACAO = 'COBRAR NO EVENTO' WHERE VENCIMENTO = '2018-03-10'");
}

// Order 58 of client 7 with an item and an instalment, received in part.
inline void rPedido58RECEBIDO(BancoDECLARADO& B, bool Recebido = true, bool Numerado = true) {
  QVariantMap c = rCabecalhoAUDITORIA("PEDIDO", "58", "PED58");
  c.insert("DIGITARVALORES", "N");
  rLinhaAUDITORIA(B, "fPedi", c);
  rLinhaAUDITORIA(B, "fIPedi", rItemAUDITORIA("PEDIDO", "58", "PED58"));
  rLinhaAUDITORIA(B, "fReceber",
                  {{"IDENTIFICADORUNIVERSAL", "PED58"},
                   {"PEDIDO", "58"},
                   {"PARCELA", "58-1"},
                   {"ITEM", 1},
                   {"NUM_RECEITA", Numerado ? QVariant(61) : QVariant()},
                   {"NUM_CLIENTE", 7},
                   {"RAZ_SOCIAL", "FESTAS LTDA"},
                   {"DIAS", 0},
                   {"VALOR", 10.0},
                   {"VENCIMENTO", QDate(2018, 3, 1)}});
  if (!Recebido) return;
  rLinhaAUDITORIA(B, "fSubRECEBER",
                  {{"IDENTIFICADORUNIVERSAL", "PED58"},
                   {"PEDIDO", "58"},
                   {"PARCELA", "58-1"},
                   {"ITEM", 1},
                   {"NUM_RECEITA", 61},
                   {"NUM_CLIENTE", 7},
                   {"RECEBIDO", "S"},
                   {"VALOR", 5.0}});
}

}  // namespace auditoriadependentes
