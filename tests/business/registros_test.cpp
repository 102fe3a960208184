// The simple registers driven through their menu routines: the client's e-mail rule and
// defaults, the outside crews and their search, the agency's bank line and clients, the
// supplier list's rows, and the reduced item grid's auto-save file.
#include "business/grades/tdigitensmininew.h"
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmequipes.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/cadastros/tfrmlistafornecedor.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/celulas.h"
#include "tests/support/falhabanco.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QLineEdit>
#include <QSqlQuery>
#include <QScrollBar>
#include <QTest>

namespace {

// Client 5, "Ana Eventos", on the register: its addresses page shown and the first
// e-mail cell selected, as a click there leaves it.
TSG* celulaEMAIL(TfrmClientePFsimples* f) {
  f->dNUM_Cliente->ME->rSet(QStringLiteral("5"));
  f->dRaz_Social->ME->rSet(QStringLiteral("Ana Eventos"));
  TSG* sg = f->dsgEMAIL->SG;
  f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
  QApplication::setActiveWindow(f);
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL("Email"), sg->RowINI);
  return sg;
}

// Each character as its key (the cell's editor takes them once open), then Enter.
void digitarNAcelula(TSG* sg, const QString& Texto) {
  const auto foco = [sg] { return QApplication::focusWidget() ? QApplication::focusWidget() : sg; };
  for (QChar c : Texto) tecla(foco(), c.toUpper().unicode(), QString(c));
  tecla(foco(), Qt::Key_Return, QStringLiteral("\r"));
}

}  // namespace

TEST_F(CadastrosTest, AClientNeedsAnEmailAndStartsWithPriceTableOneAndNoRestriction) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  EXPECT_EQ(f->windowTitle(), "Manipulando  o  cadastro  de  CLIENTES");
  EXPECT_EQ(f->size(), QSize(598, 604));
  EXPECT_EQ(f->x(), 70);
  por(f->dNUM_Cliente, "5");
  por(f->dRaz_Social, "ANA EVENTOS");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(), QStringList({"INFORME  O  EMAIL"}));
  EXPECT_TRUE(linhas("SELECT NUM_CLIENTE FROM FCLIENTE").isEmpty());
  // The message leaves the user where the e-mail goes: its page, its grid.
  EXPECT_EQ(f->pcCADASTRO->currentWidget(), f->tsENDERECOs);
  EXPECT_EQ(f->focusWidget(), f->dsgEMAIL->SG);

  f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, NUM_TABELA, RESTRICAO FROM FCLIENTE"),
            QStringList({"5|ANA EVENTOS|1|N"}));
  // The e-mail as it was given, nothing added after it.
  EXPECT_EQ(linhas("SELECT EMAIL FROM FCLIENTE"), QStringList({"ana@x.com"}));
}

// On the library that sends statements upper-cased (the one an installation starts
// with), an e-mail typed on the grid is stored as typed, while the name takes capitals.
TEST_F(CadastrosTest, AnEmailTypedOnTheGridIsStoredAsTypedOnTheUpperCaseLibrary) {
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  TipoTABLEsSYS = IsZEOS;
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  TSG* sg = celulaEMAIL(f);
  const QString email = QStringLiteral("Maria.Silva-X_1@Festas.com.br");
  digitarNAcelula(sg, email);
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, EMAIL FROM FCLIENTE"), QStringList({"ANA EVENTOS|" + email}));
}

// A client's e-mail longer than its column: typed, the cell stops at its size; put in by the program (as the quote's
// client page does), the save names it with its size and limit and writes nothing. Before, 92 characters were shown
// whole and stored cut at 90.
TEST_F(CadastrosTest, ALongEmailIsLimitedWhileTypedAndRefusedWhenPutIn) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  TSG* sg = celulaEMAIL(f);
  const QString email = QStringLiteral("financeiro.contas-a-pagar+nf@") + QString(63, u'x');  // 92 characters
  digitarNAcelula(sg, email);
  // The cell's own size (78) is below the column's: typing stops there, in sight.
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "Email"), email.left(78));
  // Pasted over it, the whole address is refused in words and the cell keeps its text.
  QApplication::clipboard()->setText(email);
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL("Email"), sg->RowINI);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(mensagens(), QStringList{"O  TEXTO  COLADO  EM  Email(s) ( LINHA 1 )  FICARIA  COM  92  CARACTERES  E  O  "
                                     "CAMPO  GUARDA  ATÉ  78 ..  NADA  FOI  COLADO"});
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "Email"), email.left(78));
  boxes.clear();

  sg->rSetCELL(sg->RowINI, "Email", email);
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(),
            QStringList{"O  TEXTO  DE  Email(s)  TEM  92  CARACTERES  E  O  CAMPO  GUARDA  ATÉ  90 ..  NADA  "
                        "FOI  SALVO"});
  EXPECT_TRUE(linhas("SELECT NUM_CLIENTE FROM FCLIENTE").isEmpty());
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "Email"), email);

  sg->rSetCELL(sg->RowINI, "Email", email.left(90));
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT EMAIL FROM FCLIENTE"), QStringList{email.left(90)});
}

// The client's branch as long as its entry takes is kept whole in the client's row and in
// the row of its addresses, which the save writes with it. Before, the addresses kept 12
// characters of it.
TEST_F(CadastrosTest, AClientsBranchIsKeptWholeWithItsAddresses) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  por(f->dNUM_Cliente, "5");
  por(f->dRaz_Social, "ANA EVENTOS");
  TDigite* filial = f->findChild<TDigite*>(QStringLiteral("dFilial"));
  ASSERT_TRUE(filial);
  const QString ramo = QStringLiteral("0001 MATRIZ CAMPINAS CENTRO");  // 27 characters
  filial->ME->setFocus();
  for (QChar c : ramo + QStringLiteral("XYZ")) tecla(filial->ME, c.toUpper().unicode(), QString(c));
  EXPECT_EQ(filial->ME->text().trimmed(), (ramo + u'X').trimmed());  // the entry stops at 28
  f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  TSG* enderecos = f->dsgENDERECO->SG;
  enderecos->rSetCELL(enderecos->RowINI, "RUA", "RUA A, 10");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString inteira = ramo + u'X';
  EXPECT_EQ(linhas("SELECT FILIAL FROM FCLIENTE"), QStringList{inteira});
  const QStringList copias = linhas("SELECT DISTINCT FILIAL FROM FENDFISC WHERE NUM_CLIENTE = 5");
  EXPECT_EQ(copias, QStringList{inteira});
}

// Crews saved here carry the type "E" and are what the search lists; the staff
// register's crew rows are not. The register opens without an error box: its search
// has its parameter from the start.
TEST_F(CadastrosTest, OutsideCrewsAreTypedAndListedApart) {
  sql("INSERT INTO FEQUIPE (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES ('P1', 1, 'DA CASA')");
  rShowEQUIPEs();
  TfrmEQUIPEs* f = frmEQUIPEs;
  ticks(3);
  EXPECT_EQ(mensagens(), QStringList());
  por(f->dNUM_FUNCIONARIO, "2");
  por(f->dNOME_DO_FUNCIONARIO, "SOM TERCEIRO");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_FUNCIONARIO, COALESCE(TIPO_DOCUMENTO, '-') FROM FEQUIPE ORDER BY NUM_FUNCIONARIO"),
            QStringList({"1|-", "2|E"}));
  EXPECT_FALSE(f->dTIPO_DOCUMENTO->isVisible());

  f->egPESQUISA->rInicializacao();
  QAbstractItemModel* m = f->egPESQUISA->DBG->model();
  ASSERT_TRUE(m);
  QStringList nomes;
  for (int r = 0; r < m->rowCount(); ++r)
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->data(m->index(r, c)).toString() == "SOM TERCEIRO" || m->data(m->index(r, c)).toString() == "DA CASA")
        nomes << m->data(m->index(r, c)).toString();
  EXPECT_EQ(nomes, QStringList({"SOM TERCEIRO"}));
}

// The bank line is kept in the agency's own row and shown again when it is found; the
// clients picked go to fAgenciaCLI with the agency.
TEST_F(CadastrosTest, AnAgencysBankLineAndClientsComeBack) {
  sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL) VALUES (7, 'CLIENTE SETE')");
  rShowAGENCIAcomCLIENTES();
  TfrmAGENCIAcomCLIENTES* f = frmAGENCIAcomCLIENTES;
  ticks(3);
  por(f->dNUM_AGENCIA, "3");
  por(f->dNOME_DA_AGENCIA, "AGENCIA SOL");
  TSG* banco = f->dsgBANCO->SG;
  banco->rSetCELL(banco->RowINI, "NUM_BANCO", "341");
  banco->rSetCELL(banco->RowINI, "NOME_DO_BANCO", "ITAU");
  banco->rSetCELL(banco->RowINI, "Conta", "1234-5");
  TSG* clientes = f->dimCLIENTEs->SG;
  clientes->rSetCELL(clientes->RowINI, "NUM_Cliente", "7");
  clientes->rSetCELL(clientes->RowINI, "RAZ_SOCIAL", "CLIENTE SETE");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NUM_BANCO, NOME_DO_BANCO, CONTA, NUM_TABELA FROM FAGENCIA WHERE NUM_AGENCIA = 3"),
            QStringList({"341|ITAU|1234-5|1"}));
  EXPECT_EQ(linhas("SELECT NUM_AGENCIA, NUM_CLIENTE, RAZ_SOCIAL FROM FAGENCIACLI"), QStringList({"3|7|CLIENTE SETE"}));

  f->EpcaBARRA1->rClear();
  EXPECT_TRUE(banco->rGetCELL(banco->RowINI, "NUM_BANCO").isEmpty());
  buscar(f->dNUM_AGENCIA, "3");
  EXPECT_EQ(f->dNOME_DA_AGENCIA->ME->text(), "AGENCIA SOL");
  EXPECT_EQ(banco->rGetCELL(banco->RowINI, "NUM_BANCO"), "341");
  EXPECT_EQ(banco->rGetCELL(banco->RowINI, "Conta"), "1234-5");
  EXPECT_EQ(clientes->rGetCOLnotEMPTY("RAZ_SOCIAL"), QStringList({"CLIENTE SETE"}));
}

// The clients' grid of the agency: its configuration, the pick list's columns and title,
// and the auto-save file named after the form and the frame.
TEST_F(CadastrosTest, TheAgencysClientGridIsConfiguredAndNamesItsAutoSaveFile) {
  rShowAGENCIAcomCLIENTES();
  TDigITENSminiNEW* d = frmAGENCIAcomCLIENTES->dimCLIENTEs;
  EXPECT_EQ(d->getQuantidadeLINHAS(), 99);
  EXPECT_EQ(d->getTITULOdaPESQUISA(), "Pesquisa  de  CLIENTEs");
  EXPECT_EQ(d->egmDigITENS->getCAMPOS().size(), 4);
  EXPECT_EQ(d->egmDigITENS->sgDIGITE.data(), d->SG);
  EXPECT_FALSE(d->getAutoSAVE());
  d->setAutoSAVE(true);
  EXPECT_EQ(d->SG->AutoSAVEpathFILE, DirLOCALsys + "frmAGENCIAcomCLIENTESdimCLIENTEs.TXT");
  EXPECT_TRUE(d->getAutoSAVE());

  // A frame whose pick list has no columns takes the grid's; a later title replaces the first.
  TDigITENSminiNEW novo;
  novo.setInfoDIGITEcols({"Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;", "Nome do MOTORISTA;NOME_DO_MOTORISTA;C;40;0;"});
  novo.setTabelaPESQUISA("fMotorista;oNOME_DO_MOTORISTA");
  EXPECT_EQ(novo.getCAMPOsGRID(), novo.getInfoDIGITEcols());
  novo.setTITULOdaPESQUISA("Primeiro");
  novo.setTITULOdaPESQUISA("Pesquisa  de  motoristas");
  EXPECT_EQ(novo.getTITULOdaPESQUISA(), "Pesquisa  de  motoristas");
}

TEST_F(CadastrosTest, AGroupNameCannotBeTypedPastItsLimits) {
  rShowGRUPOsBASICO();
  TfrmGRUPOsBASICO* f = frmGRUPOsBASICO;
  f->dNOME_DO_GRUPO->ME->setFocus();
  QTest::keyClicks(f->dNOME_DO_GRUPO->ME, QString(35, u'A'));
  EXPECT_EQ(f->dNOME_DO_GRUPO->ME->text().size(), 30);
  QTest::keyClicks(f->dGRUPO->ME, QString(25, u'B'));
  EXPECT_EQ(f->dGRUPO->ME->text().size(), 20);
}

// The supplier list: suppliers numbered above 0, by name.
TEST_F(CadastrosTest, TheSupplierListHoldsNumberedSuppliersByName) {
  for (const auto& [n, nome] : {std::pair{3, "ZETA"}, std::pair{0, "SEM NUMERO"}, std::pair{1, "ALFA"}})
    sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?, ?)",
        {QStringLiteral("F%1").arg(n), n, QString::fromLatin1(nome)});
  frmListaFORNECEDOR = new TfrmListaFORNECEDOR;
  ASSERT_TRUE(frmListaFORNECEDOR->rMontar());
  TQs* q = frmListaFORNECEDOR->QsLISTA;
  QStringList r;
  for (q->rFirst(); q->rNotEOF(); q->rNext())
    r << q->rAsString("NUM_FORNECEDOR", true) + " " + q->rAsString("RAZ_SOCIAL", true);
  EXPECT_EQ(r, QStringList({"1 ALFA", "3 ZETA"}));
  delete frmListaFORNECEDOR.data();
}

// A client and an agency as an older installation's import leaves them: more e-mail
// lines than their grids show (client 8 of 7, agency 7 of 5), home pages, an address
// holding only its second street, a contact holding none of the columns its grid shows.
// Loaded by number in the register (opened by its menu routine) and saved with nothing
// changed, twice, their rows and lines are as stored, and the load tells what the grids
// keep without showing. Before, the lines past the grids were deleted without a word;
// the address and the contact with no shown cell took the next one's values and the last
// of each was deleted.
TEST_F(CadastrosTest, StoredRowsAndLinesComeBackAsTheyWereAfterAnUnchangedSave) {
  const QString s(3, QChar(0x00A0));
  const auto texto = [&](const QString& Prefixo, int Linhas) {
    QStringList l;
    for (int i = 1; i <= Linhas; ++i) l << Prefixo + QString::number(i) + "@X";
    return l.join(s) + s;
  };
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL, NUM_TABELA, RESTRICAO, "
      "CADASTRO, EMAIL, HOMEPAGE) VALUES ('C5', 5, 'ANA EVENTOS', '11', 'MATRIZ', 1, 'N', '2024-05-01', ?, ?)",
      {texto("ANA", 8), texto("W", 2)});
  for (const auto& [rua, sorua] : {std::pair{"RUA A, 10", "RUA A"}, {"", "RUA B"}, {"RUA C, 30", "RUA C"}})
    sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL, ITEM, RUA, BAIRRO, "
        "CIDADE, ESTADO, CEP, SORUA, NUMERO, COMPLEMENTO) VALUES ('C5', 5, 'ANA EVENTOS', '11', 'MATRIZ', 1, ?, ?, ?, "
        "?, ?, ?, '10', 'FUNDOS')",
        {rua, *rua ? "CENTRO" : "", *rua ? "CAMPINAS" : "", *rua ? "SP" : "", *rua ? "13000" : "", sorua});
  sql("INSERT INTO FAGENCIA (IDENTIFICADORUNIVERSAL, NUM_AGENCIA, NOME_DA_AGENCIA, NUM_TABELA, EMAIL) VALUES ('A2', 2, "
      "'AGENCIA SOL', 1, ?)",
      {texto("SOL", 7)});
  for (const char* nome : {"ANA", "", "BETO"})
    sql("INSERT INTO FAGENCIACONTATO (IDENTIFICADORUNIVERSAL, NUM_AGENCIA, NOME_DA_AGENCIA, NOME, CARGO, EMAIL) "
        "VALUES ('A2', 2, 'AGENCIA SOL', ?, ?, ?)",
        {nome, *nome ? "GERENTE" : "", *nome ? QString(nome) + "@SOL.COM" : QString()});

  const auto aviso = [](int Mostradas, const char* Campo, int Total) {
    return QStringLiteral(
               "A  GRADE  MOSTRA  %1  LINHAS  E  O  CAMPO  %2  TEM  %3 ..  AS  OUTRAS  %4  NÃO  APARECEM  E  "
               "FICAM  COMO  ESTÃO  AO  SALVAR")
        .arg(Mostradas)
        .arg(QLatin1String(Campo))
        .arg(Total)
        .arg(Total - Mostradas);
  };
  const struct {
    const char* registro;
    std::function<std::pair<TEpcaBARRA*, TDigite*>()> abrir;
    QStringList tabelas;
    QStringList avisos;
  } casos[] = {
      {"cliente",
       [] {
         rShowClientePFsimples();
         return std::pair<TEpcaBARRA*, TDigite*>{frmClientePFsimples->EpcaBARRA1, frmClientePFsimples->dNUM_Cliente};
       },
       {"SELECT * FROM FENDFISC ORDER BY NUMREGISTRO", "SELECT EMAIL, HOMEPAGE FROM FCLIENTE"},
       {aviso(7, "EMAIL", 8)}},
      {"agencia",
       [] {
         rShowAGENCIAcomCLIENTES();
         return std::pair<TEpcaBARRA*, TDigite*>{frmAGENCIAcomCLIENTES->EpcaBARRA1,
                                                 frmAGENCIAcomCLIENTES->dNUM_AGENCIA};
       },
       {"SELECT * FROM FAGENCIACONTATO ORDER BY NUMREGISTRO", "SELECT EMAIL FROM FAGENCIA"},
       {aviso(5, "EMAIL", 7)}},
  };
  for (const auto& c : casos) {
    QList<QStringList> antes;
    for (const QString& t : c.tabelas) antes << linhas(t);
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(std::string(c.registro) + " " + std::to_string(vez));
      const auto [bar, numero] = c.abrir();
      ticks(3);
      bar->rClear();
      boxes.clear();
      buscar(numero, c.registro == std::string("cliente") ? "5" : "2");
      EXPECT_EQ(mensagens(), c.avisos);
      ASSERT_TRUE(salvar(bar)) << mensagens().join('|').toStdString();
      for (qsizetype i = 0; i < c.tabelas.size(); ++i)
        EXPECT_EQ(linhas(c.tabelas[i]), antes[i]) << c.tabelas[i].toStdString();
    }
  }
}

// A line of the client's e-mails emptied by keys is stored as the empty line the grid
// shows, and the client found again shows it so; with more lines stored than the grid
// shows (an older installation's import), the lines past the grid follow the grid's
// rows, its blank last row among them. Before, an empty line the grid showed last was
// dropped, emptied there or kept from the record while another line was typed over, and
// the next hidden line took its place.
TEST_F(CadastrosTest, AnEmptiedEmailLineIsStoredAsTheGridShowsIt) {
  const QString s(3, QChar(0x00A0));
  const auto emails = [](std::initializer_list<int> Numeros) {
    QStringList l;
    for (int n : Numeros) l << (n == 0 ? QString() : QStringLiteral("l%1@x").arg(n));
    return l;
  };
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, NUM_TABELA, RESTRICAO, CADASTRO) "
      "VALUES ('C5', 5, 'ANA EVENTOS', 1, 'N', '2024-05-01')");
  const struct {
    const char* caso;
    QStringList guardado;
    int linha;  // counted from 1
    QString digitado;
    QStringList depois;
  } casos[] = {
      {"the middle of three emptied", emails({1, 2, 3}), 2, "", emails({1, 0, 3})},
      {"the second of nine emptied", emails({1, 2, 3, 4, 5, 6, 7, 8, 9}), 2, "", emails({1, 0, 3, 4, 5, 6, 7, 8, 9})},
      {"the last shown of nine emptied", emails({1, 2, 3, 4, 5, 6, 7, 8, 9}), 7, "",
       emails({1, 2, 3, 4, 5, 6, 0, 8, 9})},
      {"another line typed over, the blank last shown kept", emails({1, 2, 3, 4, 5, 6, 0, 8, 9}), 2, "x2@x",
       QStringList{"l1@x", "x2@x", "l3@x", "l4@x", "l5@x", "l6@x", "", "l8@x", "l9@x"}},
  };
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  TSG* sg = f->dsgEMAIL->SG;
  const qint32 coluna = sg->rNumCOL("Email");
  const auto mostradas = [&] {
    QStringList r;
    for (qint32 l = sg->RowINI; l <= sg->RowFIM; ++l) r << sg->Cells(coluna, l);
    return r;
  };
  const auto primeiras = [&](QStringList l) {
    l.resize(sg->RowFIM - sg->RowINI + 1);
    return l;
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql("UPDATE FCLIENTE SET EMAIL = ?", {c.guardado.join(s)});
    f->EpcaBARRA1->rClear();
    buscar(f->dNUM_Cliente, "5");
    boxes.clear();
    ASSERT_EQ(mostradas(), primeiras(c.guardado));
    // The line's text taken away key by key in its cell, then the new one typed.
    f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
    QApplication::setActiveWindow(f);
    sg->setFocus();
    sg->rSelecionar(coluna, sg->RowINI + c.linha - 1);
    tecla(sg, Qt::Key_F2, QString());
    for (qsizetype i = 0; i < c.guardado.value(c.linha - 1).size(); ++i)
      tecla(QApplication::focusWidget(), Qt::Key_Backspace, QStringLiteral("\b"));
    digitarNAcelula(sg, c.digitado);
    f->dRaz_Social->ME->setFocus();
    const QStringList vistas = mostradas();
    EXPECT_EQ(vistas, primeiras(c.depois));
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas("SELECT EMAIL FROM FCLIENTE"), QStringList{c.depois.join(s)});
    buscar(f->dNUM_Cliente, "5");
    EXPECT_EQ(mostradas(), vistas);
  }
}

// A street typed into the client's address cell, its editor still open, when a box comes
// and goes (the save's question answered "NÃO", the database that does not answer), both
// real boxes taking the keyboard, the save asked by F2 or by the bar's button: what is
// typed next goes on after the street, and the next save stores it whole. Before, " 2"
// typed after the box replaced the street, which was stored as "2".
TEST_F(CadastrosTest, TypingInACellGoesOnAfterABoxThatCameWhileItWasOpen) {
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, EMAIL, RESTRICAO, NUM_TABELA) VALUES "
      "('C5', 5, 'ANA EVENTOS', 'ana@x.com', 'N', 1)");
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  TSG* sg = f->dsgENDERECO->SG;
  const auto foco = [sg] { return QApplication::focusWidget() ? QApplication::focusWidget() : sg; };
  const auto digitar = [&](const QString& Texto) {
    for (QChar c : Texto) tecla(foco(), c.toUpper().unicode(), QString(c));
  };
  const auto salvar = [&](bool F2) {
    if (F2)
      teclaVIVA(foco(), Qt::Key_F2);
    else
      QTest::mouseClick(f->EpcaBARRA1->sbSALVAR->sbBOTAO, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  FalhaBANCO falha(banco->arquivo());
  const QString rua = "SELECT RUA FROM FENDFISC WHERE NUM_CLIENTE = 5";
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  for (const bool semBANCO : {false, true})
    for (const bool F2 : {true, false}) {
      SCOPED_TRACE(std::string(semBANCO ? "the database does not answer" : "the save's question answered NAO") +
                   (F2 ? ", F2" : ", the bar's button"));
      f->EpcaBARRA1->rClear();
      buscar(f->dNUM_Cliente, "5");
      f->show();
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
      f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
      rClicarCELULA(sg, 0, "RUA");
      digitar("RUA DAS FLORES");
      ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the cell's editor is not open";
      boxes.clear();
      {
        RespostasCAIXAS respostas({QStringLiteral("BitBtnNAO")});
        if (semBANCO) {
          ASSERT_EQ(falha.Desligar(), QString());
        }
        salvar(F2);
        ASSERT_FALSE(boxes.requests().isEmpty());
        if (semBANCO) {
          ASSERT_EQ(falha.Religar(), QString());
          QCoreApplication::processEvents();
        }
      }
      EXPECT_EQ(falha.Linhas(rua), QStringList{}) << mensagens().join('|').toStdString();
      // The desktop gives the window the keyboard back once the box is gone.
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
      digitar(" 2");
      boxes.clear();
      {
        RespostasCAIXAS respostas;
        salvar(F2);
      }
      EXPECT_EQ(falha.Linhas(rua), QStringList{"RUA DAS FLORES 2"}) << mensagens().join('|').toStdString();
      QSqlQuery apagar(falha.Banco());
      ASSERT_TRUE(apagar.exec("DELETE FROM FENDFISC"));
    }
}

// Down in the last line of the client's e-mail grid leaves the grid, as Enter after the
// last line does: what is typed next never joins the seventh address. Before, the cell's
// editor stayed open and an eighth address was appended to the seventh.
TEST_F(CadastrosTest, DownInTheLastEmailLineLeavesTheGrid) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  TSG* sg = celulaEMAIL(f);
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const qint32 coluna = sg->rNumCOL("Email");
  for (qint32 l = sg->RowINI; l < sg->RowFIM; ++l) sg->rSetCELL(l, "Email", QStringLiteral("a%1@x.com").arg(l));
  rClicarCELULA(sg, sg->RowFIM - sg->RowINI, "Email");
  for (QChar c : QStringLiteral("g@x.com")) tecla(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
  tecla(QApplication::focusWidget(), Qt::Key_Down);
  QCoreApplication::processEvents();
  QWidget* foco = QApplication::focusWidget();
  EXPECT_TRUE(foco && foco != sg && !sg->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "none");
  for (QChar c : QStringLiteral("h@x.com")) tecla(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
  EXPECT_EQ(sg->Cells(coluna, sg->RowFIM).trimmed(), "g@x.com");
}

// After a save the address grid, left scrolled to its last column, shows its first
// columns with its cursor on its first cell: the next record's typing lands where the
// user sees it. Before, the grid showed its first columns while its cursor stayed on the
// postcode, out of sight, where the next record's street was typed.
TEST_F(CadastrosTest, AfterASaveTheGridsCursorIsOnTheFirstCellItShows) {
  rShowClientePFsimples();
  TfrmClientePFsimples* f = frmClientePFsimples;
  ticks(3);
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  por(f->dNUM_Cliente, "5");
  por(f->dRaz_Social, "ANA EVENTOS");
  f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", "ana@x.com");
  TSG* sg = f->dsgENDERECO->SG;
  f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
  QCoreApplication::processEvents();
  rDigitarCELULA(sg, 0, "RUA", "RUA A");
  rClicarCELULA(sg, 0, "CEP");
  for (QChar c : QStringLiteral("80000")) tecla(QApplication::focusWidget(), c.unicode(), QString(c));
  ASSERT_GT(sg->horizontalScrollBar()->value(), sg->horizontalScrollBar()->minimum());
  boxes.pushButton(0);  // the data confirmed
  teclaVIVA(QApplication::focusWidget(), Qt::Key_F2);
  QCoreApplication::processEvents();
  ASSERT_EQ(linhas("SELECT RUA, CEP FROM FENDFISC"), QStringList{"RUA A|80000"}) << mensagens().join('|').toStdString();
  EXPECT_EQ(sg->horizontalScrollBar()->value(), sg->horizontalScrollBar()->minimum());
  EXPECT_EQ(sg->currentIndex(), sg->model()->index(sg->RowINI, sg->ColINI));
  for (QChar c : QStringLiteral("RUA B")) tecla(QApplication::focusWidget(), c.unicode(), QString(c));
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "RUA").trimmed(), "RUA B");
  EXPECT_EQ(sg->rGetCELL(sg->RowINI, "CEP").trimmed(), "");
}
