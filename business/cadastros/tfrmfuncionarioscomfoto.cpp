/*
 * Edits the staff register and copies each saved person into one of three lists chosen by job
 * title. The title goes through rTabelaDOcargo to a table and through espelhoDO to its column
 * names, and rSAVE then updates the person's row there or inserts one. rPESQ and the clear hook
 * maintain NomeCARREGADO and NumeroCARREGADO, which rSAVE needs to recognise an old row and to
 * notice a new name or number. rShowFUNCIONARIOScomFOTO attaches these methods to the bar when it
 * creates the window; without that step a save would not run rSAVE.
 */
#include "business/cadastros/tfrmfuncionarioscomfoto.h"

#include "app/dependentes.h"
#include "business/comum/estado.h"
#include "business/comum/lognegocios.h"
#include "business/cadastros/linhasregistro.h"
#include "core/texto/textcase.h"
#include "data/fv2.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "entry/tme.h"
#include "ui/caixas/boxes.h"

QPointer<TfrmFUNCIONARIOScomFOTO>& frmFUNCIONARIOScomFOTO = NegociosESTADO.frmFUNCIONARIOScomFOTO;

namespace {

const QStringList ColunasBANCO = {"nº do banco;NUM_BANCO;C;10;0;", "Nome  do  banco;NOME_DO_BANCO;C;50;0;",
                                  "nº da agencia;NUM_AGENCIA;C;10;0;", "Nome  da  agencia;NOME_DA_AGENCIA;C;60;0;",
                                  "Conta;Conta;c;20;0;"};
// The net value is worked out in two steps declared with the grid: SALARIO 2000 plus TOTAL_EXTRAS
// 300 gives 2300, and less DESCONTO 100 gives LIQUIDO 2200. The commission takes no part in it.
// rSAVE reads COMISSAO_VENDEDOR by that name for the fVended list, so a rename must be made there
// too.
const QStringList ColunasSALARIO = {"Dia  pagamento;DiaPAGAMENTO;c;8;0;",
                                    "Salário;SALARIO;N;12;2;",
                                    "Comissão %;COMISSAO_VENDEDOR;N;7;2;",
                                    "Total  EXTRAs;TOTAL_EXTRAS;n;12;2;",
                                    "Descontos;DESCONTO;n;9;2;",
                                    "Liquido;LIQUIDO;n;12;2;",
                                    "Forma  de  PAGAMENTO;FORMA_DE_PAGAMENTO;C;37;0;"};

// How one person is laid out in a list. rSAVE fills its values in the order of Campos and the two
// are paired by position, so a field added here needs its value added there in the same place.
struct ESPELHO {
  QString Tabela, Chave;
  QStringList Campos;  // the person's name first
};

// Any name other than the first two gets the fEquipe layout under the name given; rTabelaDOcargo
// returns only these three. fVended takes the commission where the others take the two phones.
ESPELHO espelhoDO(const QString& Tabela) {
  if (Tabela == QLatin1String("fVended"))
    return {Tabela, QStringLiteral("NUM_VENDEDOR"), {QStringLiteral("VENDEDOR"), QStringLiteral("COMISSAO_VENDEDOR")}};
  if (Tabela == QLatin1String("fMotorista"))
    return {Tabela,
            QStringLiteral("NUM_MOTORISTA"),
            {QStringLiteral("NOME_DO_MOTORISTA"), QStringLiteral("FONE"), QStringLiteral("CELULAR")}};
  return {Tabela,
          QStringLiteral("NUM_FUNCIONARIO"),
          {QStringLiteral("NOME_DO_FUNCIONARIO"), QStringLiteral("FONE"), QStringLiteral("CELULAR")}};
}

}  // namespace

// The tests run in order and the first hit decides, so a title with both VENDEDOR and MOTORISTA
// goes to fVended. "GERENTE DE VENDAS" gives fVended and "MOTORISTA" fMotorista, while "DJ",
// "TECNICO" and an empty title fall through to fEquipe.
QString TfrmFUNCIONARIOScomFOTO::rTabelaDOcargo(const QString& Cargo) {
  const QString c = rUTILmaiusculo(Cargo);
  // "VENDEDORA" holds "VENDEDOR".
  if (c.contains(QLatin1String("GERENTE")) || c.contains(QLatin1String("VENDEDOR"))) return QStringLiteral("fVended");
  if (c.contains(QLatin1String("MOTORISTA"))) return QStringLiteral("fMotorista");
  return QStringLiteral("fEquipe");
}

FormularioDECLARADO TfrmFUNCIONARIOScomFOTO::rControles() {
  using F = TfrmFUNCIONARIOScomFOTO;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     PESSOAL     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verConfigPRN})},
                       {"OutrosINDICEsCADASTRO", "oCPF;oRG"},
                       {"TABELAsCADASTRO", QStringList{"fPessoas;oNUM_FUNCIONARIO"}}});
  // The wording offered in dcCARGO decides the list a person goes to: a title added to ListaOPCOES
  // lands in fEquipe unless it holds one of the words rTabelaDOcargo looks for. In dsgSALARIO the
  // second calculated field reads the result of the first, so their order matters.
  t += FormularioDECLARADO{
      {&F::dNUM_FUNCIONARIO,
       "TDigite",
       "dNUM_FUNCIONARIO",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "nº do funcionario;NUM_FUNCIONARIO;N;8;0;"}}},
      {&F::dNOME, "TDigite", "dNOME", {"tsDADOs", 8, 50}, {{"InfoDIGITE", "Nome;NOME;c;84;0"}}},
      {{}, "TDigite", "dCPF", {"tsDADOs", 8, 94}, {{"InfoDIGITE", "Cpf;CPF;c;24;0"}}},
      {{}, "TDigite", "dRG", {"tsDADOs", 220, 94}, {{"InfoDIGITE", "RG;RG;c;28;0;"}}},
      {{},
       "TDigite",
       "dCADASTRO",
       {"tsDADOs", 160, 6},
       {{"AutoDATA", true}, {"Not_EMPTY", true}, {"InfoDIGITE", "Cadastro;CADASTRO;D;8;0;"}}},
      {&F::dFONE, "TDigite", "dFONE", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Fone;FONE;C;41;0;"}}},
      {&F::dCELULAR, "TDigite", "dCELULAR", {"tsDADOs", 320, 138}, {{"InfoDIGITE", "Celular;CELULAR;C;37;0;"}}},
      {{}, "TDigite", "dSexo", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Sexo;SEXO;C;1;0;"}}},
      {{},
       "TDigite",
       "dDATA_DE_NASCIMENTO",
       {"tsDADOs", 80, 182},
       {{"Not_EMPTY", true}, {"InfoDIGITE", "Nascimento;DATA_DE_NASCIMENTO;D;8;0;"}}},
      {{}, "TDigite", "dDATA_DE_ADMISSAO", {"tsDADOs", 200, 182}, {{"InfoDIGITE", "Admissão;DATA_DE_ADMISSAO;D;8;0;"}}},
      {{}, "TDigite", "dDATA_DE_DEMISSAO", {"tsDADOs", 320, 182}, {{"InfoDIGITE", "Demissão;DATA_DE_DEMISSAO;D;8;0;"}}},
      {{},
       "TDigite",
       "dCARTA_DE_MOTORISTA",
       {"tsDADOs", 8, 226},
       {{"InfoDIGITE", "Carta  de  motorista;CARTA_DE_MOTORISTA;C;20;0;"}}},
      {{}, "TDigite", "dESTADO_CIVIL", {"tsDADOs", 220, 226}, {{"InfoDIGITE", "Estado  civil;ESTADO_CIVIL;C;24;0;"}}},
      {&F::dcCARGO,
       "TDigCOMBO",
       "dcCARGO",
       {"tsDADOs", 8, 270},
       {{"CharCASE", QVariant::fromValue(TDigCOMBO::ecUpperCase)},
        {"InfoDIGITE", "Cargo;CARGO;C;67;0;"},
        {"ListaOPCOES", QStringList{"GERENTE OPERACIONAL", "GERENTE DE VENDAS", "VENDEDOR(a)", "MOTORISTA", "OPERADOR",
                                    "TECNICO", "DJ"}},
        {"DROPdownCOUNT", 8}}},
      // The manager is another person of the register, chosen by number, name and job title.
      {&F::csmfGERENCIADOPOR,
       "TComboSELECTmf",
       "csmfGERENCIADOPOR",
       {"tsDADOs", 8, 314},
       {{"AutoNAME", false},
        {"InfoDIGITE", "Gerenciado(a)  POR;GerenciadoPOR;c;81;0;"},
        {"TabelaPESQUISA", "fPessoas;oNOME"},
        {"CamposGRID", QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;50;0;", "Cargo;CARGO;C;30;0;"}},
        {"EmLINHA", false},
        {"TamanhoDIGITE", 60}}},
      {{}, "TDigite", "dREFERENCIA", {"tsDADOs", 8, 358}, {{"InfoDIGITE", "Referencia;REFERENCIA;C;80;0"}}},
      {&F::tsCOMPLEMENTO,
       "QWidget",
       "tsCOMPLEMENTO",
       {"pcCADASTRO"},
       {{"windowTitle", "     Informações  complementares     "}}},
      {{}, "TDigite", "dRua", {"tsCOMPLEMENTO", 8, 6}, {{"InfoDIGITE", "Rua;RUA;C;84;0;"}}},
      {{}, "TDigite", "dBairro", {"tsCOMPLEMENTO", 8, 50}, {{"InfoDIGITE", "Bairro;BAIRRO;C;30;0;"}}},
      {{}, "TDigite", "dCidade", {"tsCOMPLEMENTO", 230, 50}, {{"InfoDIGITE", "Cidade;CIDADE;C;47;0;"}}},
      {{}, "TDigite", "dEstado", {"tsCOMPLEMENTO", 8, 94}, {{"InfoDIGITE", "Estado;ESTADO;C;2;0;"}}},
      {{}, "TDigite", "dCep", {"tsCOMPLEMENTO", 80, 94}, {{"InfoDIGITE", "Cep;CEP;C;15;0;"}}},
      {&F::dsgBANCO,
       "TDigSG",
       "dsgBANCO",
       {"tsCOMPLEMENTO", 4, 140, 680, 66},
       {{"IsUpperCASE", true}, {"QuantidadeLINHAS", 1}, {"InfoDIGITEcols", ColunasBANCO}, {"TITULO", "Banco"}}},
      {&F::dsgSALARIO,
       "TDigSG",
       "dsgSALARIO",
       {"tsCOMPLEMENTO", 4, 210, 680, 66},
       {{"CamposCALCULADOS",
         QStringList{"ValorCALCULOanterior=SALARIO+TOTAL_EXTRAS", "Liquido=ValorCALCULOanterior-DESCONTO"}},
        {"IsUpperCASE", true},
        {"QuantidadeLINHAS", 1},
        {"InfoDIGITEcols", ColunasSALARIO},
        {"TITULO", "Salário"}}},
      {{},
       "TDigMEMOsg",
       "dsgEMAIL",
       {"tsCOMPLEMENTO", 4, 282, 336, 150},
       {{"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Email(s);Email;c;80;0;"}},
        {"TabelaMEMO", "fPessoas"},
        {"TITULO", "Email(s)"}}},
      {{},
       "TDigMEMOsg",
       "dsgHomePAGE",
       {"tsCOMPLEMENTO", 348, 282, 336, 150},
       {{"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Home PAGE;HomePAGE;c;80;0;"}},
        {"TabelaMEMO", "fPessoas"},
        {"TITULO", "Home PAGE"}}},
      {&F::tsFOTO, "QWidget", "tsFOTO", {"pcCADASTRO"}, {{"windowTitle", "     FOTO     "}}},
      {&F::FotoFUNCIONARIO,
       "TFotoIMAGEM",
       "FotoFUNCIONARIO",
       {"tsFOTO", 4, 4, 600, 420},
       {{"CampoFOTOimagem", "FotoBLOB"}, {"InfoDIGITE", ";FOTO;C;254;0;"}, {"TabelaFOTOimagem", "fPessoas"}}},
  };
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  PESSOAL ( funcionario )     "),
      {{"CAMPOS", QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;40;0;", "Sexo;SEXO;C;1;0;", "Fone;FONE;C;20;0;",
                              "Celular;CELULAR;C;20;0;", "Nascimento;DATA_DE_NASCIMENTO;D;8;0;",
                              "Admissão;DATA_DE_ADMISSAO;D;8;0;", "Cargo;CARGO;C;30;0;", "Salário;SALARIO;N;9;2;",
                              "RG;RG;C;20;0;", "Cpf;CPF;C;20;0;", "Carta  de  motorista;CARTA_DE_MOTORISTA;C;20;0;",
                              "Estado  civil;ESTADO_CIVIL;C;12;0;", "Rua;RUA;C;40;0;",
                              "Data de Demissão;DATA_DE_DEMISSAO;D;8;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NOME"},
       {"SegundoCAMPOpesquisa", "NUM_FUNCIONARIO"},
       {"TabelaORIGEM", "fPessoas;oNOME"}});
  return t;
}

TfrmFUNCIONARIOScomFOTO::TfrmFUNCIONARIOScomFOTO(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmFUNCIONARIOScomFOTO"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  PESSOAL ( funcionario )"));
  rMontarFORMULARIO(this, rControles());
  FotoFUNCIONARIO->setCHAVEdigite1(dNUM_FUNCIONARIO);
  rLigarCADASTRO(dNUM_FUNCIONARIO, 700, 600);
}

// Works in the order person's lines, look-up, identity check, list write. Several of the early
// returns come after the lines were written and rely on the save's write scope to take them back.
bool TfrmFUNCIONARIOScomFOTO::rSAVE() {
  const QString numero = dNUM_FUNCIONARIO->ME->text().trimmed();
  if (!rGravarLINHAregistro(QStringLiteral("fPessoas"), QStringLiteral("NUM_FUNCIONARIO"), numero,
                            {dsgSALARIO->SG, dsgBANCO->SG}))
    return false;
  // The title as it stands in the form picks the list; a row under a former title is not looked
  // for.
  const ESPELHO e = espelhoDO(rTabelaDOcargo(dcCARGO->CB->currentText()));
  // Same order as e.Campos: the name, then the commission from the grid line for fVended, or FONE
  // and CELULAR for the other two.
  ArrayString valores{dNOME->ME->text()};
  if (e.Tabela == QLatin1String("fVended"))
    valores << dsgSALARIO->SG->rGetCELL(dsgSALARIO->SG->RowINI, QStringLiteral("COMISSAO_VENDEDOR"));
  else
    valores << dFONE->ME->text() << dCELULAR->ME->text();
  // The person's row in the list: under its universal key, or (written before it carried
  // one) under its number and the name it was loaded with. Such a row takes the key when
  // the person is renumbered or renamed; a save that changes neither leaves its key alone.
  const QString universal = EpcaBARRA1->slot().IdentificadorUNIVERSAL.trimmed();
  const PendenteTABELA* espelho = rPendenteDE(TipoREGISTRO::Funcionario, e.Tabela);
  // With no universal key, no declaration of this list for staff or no fV2, a row could not be
  // tied to the person, so the save fails instead of leaving the list behind the register.
  if (universal.isEmpty() || !espelho || !fV2) return false;
  QList<LinhaPENDENTE> linhas;
  // For a new person nothing was loaded and the typed name stands in. For a loaded one the old
  // name is used: a row written as ANA is still found when the form now says ANA MARIA.
  const QString nome = NomeCARREGADO.trimmed().isEmpty() ? dNOME->ME->text() : NomeCARREGADO;
  // False means the look-up failed; success with an empty list means the person has no row here
  // yet and leads to the insert below.
  if (!rLinhasPENDENTEs(rDeclaracaoREGISTRO(TipoREGISTRO::Funcionario), *espelho,
                        {{QStringLiteral("NUM_FUNCIONARIO"), numero}, {QStringLiteral("NOME"), nome}}, universal,
                        linhas))
    return false;
  // The line never becomes another entry of the list that the documents would no more
  // tell from it (the same number and name).
  if (const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(e.Tabela)) {
    // With no row found antes is empty, so the check covers the insert as well. novo is a copy
    // with the number and name replaced, and the other columns enter the comparison unchanged.
    const LinhaREGISTRO antes = linhas.isEmpty() ? LinhaREGISTRO{} : linhas.first().Linha;
    LinhaREGISTRO novo = antes;
    novo.insert(e.Chave.toUpper(), numero);
    novo.insert(e.Campos.first().toUpper(), dNOME->ME->text().trimmed());
    QString recusa;
    // Two outcomes stop the save: false when the check itself could not be made, and a text in
    // recusa, shown to the user, when the new identity is refused.
    if (!rIdentidadeDEoutro(*d, antes, novo, recusa)) return false;
    if (!recusa.isEmpty()) {
      rMenBIGaviso(recusa);
      return false;
    }
  }
  // Raised before the write so that the value returned at the end speaks for the list write and
  // not for an earlier one.
  fV2->GravacaoOK = true;
  if (!linhas.isEmpty()) {
    const LinhaREGISTRO& linha = linhas.first().Linha;
    ArrayString campos = e.Campos;
    // nome is the loaded name, so ANA changed to ANA MARIA counts as a change. With nothing loaded
    // it is the typed name and compares equal to itself.
    const bool mudou = !rMesmoVALORchave(numero, NumeroCARREGADO) || !rMesmoVALORchave(dNOME->ME->text(), nome);
    if (mudou && linha.value(QStringLiteral("IDENTIFICADORUNIVERSAL")).trimmed() != universal) {
      // Field and value go to the front together, which keeps the two lists parallel: for
      // fMotorista, four fields and four values.
      campos.prepend(QStringLiteral("IdentificadorUNIVERSAL"));
      valores.prepend(universal);
    }
    fV2->rUpdate(ArrayString{QStringLiteral("NUMREGISTRO")}, ArrayString{linha.value(QStringLiteral("NUMREGISTRO"))},
                 e.Tabela, e.Tabela, campos, valores);
    // The documents' rows that tell the line from another entry of its number by its name
    // take the new name with it.
    if (const DeclaracaoREGISTRO* d = rDeclaracaoDAtabela(e.Tabela); d && fV2->GravacaoOK) {
      // Rebuilds the row as it now stands from the old one plus the fields just written. The names
      // are put in capitals because the row is read by capital names, as with NUMREGISTRO above.
      LinhaREGISTRO depois = linha;
      for (qsizetype i = 0; i < campos.size(); ++i) depois.insert(campos[i].toUpper(), valores.value(i));
      if (!rMoverPENDENTEs(*d, linha, depois, depois.value(QStringLiteral("IDENTIFICADORUNIVERSAL")))) return false;
    }
  } else {
    // First row for this person in the list: key and number precede the fields, so fVended gets
    // four columns and four values, the others five of each.
    fV2->rInsert(e.Tabela, ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), e.Chave} + e.Campos,
                 ArrayString{universal, numero} + valores);
  }
  return fV2->GravacaoOK;
}

void TfrmFUNCIONARIOScomFOTO::rPESQ() {
  rLerLINHAregistro(QStringLiteral("fPessoas"), QStringLiteral("NUM_FUNCIONARIO"), dNUM_FUNCIONARIO->ME->text(),
                    {dsgSALARIO->SG, dsgBANCO->SG});
  // Kept as loaded, before the user edits the form; rSAVE searches by this name and compares the
  // edited name and number against the pair.
  NomeCARREGADO = dNOME->ME->text();
  NumeroCARREGADO = dNUM_FUNCIONARIO->ME->text();
}

void rShowFUNCIONARIOScomFOTO() {
  if (!frmFUNCIONARIOScomFOTO) {
    auto* f = new TfrmFUNCIONARIOScomFOTO;
    frmFUNCIONARIOScomFOTO = f;
    NegociosESTADO.JanelasCADASTROs << f;
    // The two lines and the list row are written with the person's row, in the save's
    // write scope: all of it is kept or none.
    f->EpcaBARRA1->TABELAsJUNTAs = ArrayString{QStringLiteral("fVended;NUM_VENDEDOR=NUM_FUNCIONARIO"),
                                               QStringLiteral("fMotorista;NUM_MOTORISTA=NUM_FUNCIONARIO"),
                                               QStringLiteral("fEquipe;NUM_FUNCIONARIO=NUM_FUNCIONARIO")};
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [f] { return f->rSAVE(); });
    f->EpcaBARRA1->ExitPESQm = [f] { f->rPESQ(); };
    // Without this, a new person entered after ANA would be looked up under the name ANA, and the
    // typed name would count as a change of hers.
    f->EpcaBARRA1->DepoisCLEARm = [f] {
      f->NomeCARREGADO.clear();
      f->NumeroCARREGADO.clear();
    };
  }
  rMostrarCADASTRO(frmFUNCIONARIOScomFOTO, frmFUNCIONARIOScomFOTO->dNOME);
}
