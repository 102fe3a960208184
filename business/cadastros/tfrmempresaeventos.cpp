/*
 * Keeps the company's record, with extra care for two things the save bar does not write by
 * itself: the master password and the logo files. The bar drives the work through handlers set in
 * rShowEmpresaEVENTOs: the password pair is compared, then the data is validated and the pictures
 * are read into LogosPENDENTEs, then the hash is written along with the row, and last the logo
 * files are made and the password boxes emptied. A refusal along the way is passed on by clearing
 * ContinueSAVE or by returning false.
 */
#include "business/cadastros/tfrmempresaeventos.h"

#include "business/comum/estado.h"
#include "business/comum/lognegocios.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/seguranca/hashsenha.h"
#include "core/texto/textcase.h"
#include "data/mensagens.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tdigcombo.h"
#include "entry/combos/tsimnao.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "entry/tme.h"
#include "entry/tsoftmemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <utility>

// An alias of the pointer in NegociosESTADO. It becomes null by itself when the window is
// destroyed, which is what rShowEmpresaEVENTOs tests.
QPointer<TfrmEmpresaEVENTOs>& frmEmpresaEVENTOs = NegociosESTADO.frmEmpresaEVENTOs;

namespace {

// Shared by the check before the save's question and the one in rValidarDADOs, so both say the
// same.
const QString SenhaNAOconfere = QStringLiteral("A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE ..");

// Makes the row of one yes/no option, stored as "S" or "N". Marcado is the state of a cleared
// form: snsVerPRECOminimo passes true and starts as yes, snsEstoqueNEGATIVO passes false and
// starts as no.
ControleDECLARADO opcao(const char* Pagina, const char* Nome, int Esquerda, int Topo, const char* Definicao,
                        bool Marcado) {
  // The empty first entry means no field of the class points to the option. The definition is read
  // as UTF-8 because its title may hold accents; the name is plain ASCII.
  return {{},
          "TSNsmall",
          QString::fromLatin1(Nome),
          {Pagina, Esquerda, Topo, 300, 22},
          {{"ClearVALUE", Marcado},
           {"InfoDIGITE", QString::fromUtf8(Definicao)},
           {"naoRESULTADO", "N"},
           {"simRESULTADO", "S"}}};
}

// Makes one time box of the work hours page, with the control's name and its definition both
// derived from Campo. For "SaidaPI" the name is dSaidaPI and the definition "Saida primeiro
// intervalo;SaidaPI;c;8;0;". The weekday boxes stand at left 8 and the Saturday ones at 260.
ControleDECLARADO hora(const char* Campo, const char* Titulo, int Esquerda, int Topo) {
  return {{},
          "TDigite",
          QStringLiteral("d") + QString::fromLatin1(Campo),
          {"tsHORARIO", Esquerda, Topo},
          {{"InfoDIGITE", QString::fromUtf8(Titulo) + u';' + QString::fromLatin1(Campo) + QStringLiteral(";c;8;0;")}}};
}

}  // namespace

// Each entry is one line of the footer, and the two empty strings are its blank lines. rControles
// gives the list as the clear value of the footer memo, so it is a starting text that the user can
// edit.
QStringList TfrmEmpresaEVENTOs::rRodapePADRAO() {
  return {
      QStringLiteral("OBSERVAÇÕES GERAIS - Em caso de cancelamento do evento:"),
      QString(),
      QStringLiteral("1. os cancelamentos somente serão aceitos através de comunicação por escrito"),
      QStringLiteral("2. até 24 horas antes do inicio da montagem dos equipamentos será cobrado 50% do valor orçado"),
      QStringLiteral("3. após o deslocamento do técnico até o local do evento será cobrado 100% do valor orçado"),
      QStringLiteral("4. montagem e desmontagem não prevista neste orçamento serão cobradas"),
      QString(),
      QStringLiteral("Responsabilidades do cliente - Segurança de todos os equipamentos durante o período locado")};
}

// Rows bound to a field, such as &F::dSenhaMASTER, are those the methods below or other code can
// reach directly; the rest are left to the form's own handling by name.
FormularioDECLARADO TfrmEmpresaEVENTOs::rControles() {
  using F = TfrmEmpresaEVENTOs;
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     EMPRESA     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verConfigPRN})},
                       {"TABELAsCADASTRO", QStringList{"fEmpresa;oNUM_EMPRESA"}}});
  // Both password boxes carry NaoSALVAR, so the typed text is kept out of the bar's own write;
  // rGravarSENHA stores the hash instead. In dcModeloPEDIDO the options and the letters pair by
  // position: the third option, "Financeiro  no  rodapé", gives "3" and the fifth, "Simplificado",
  // gives "S". A new model needs an entry at the same place in both lists.
  t += FormularioDECLARADO{
      {&F::dNUM_EMPRESA,
       "TDigite",
       "dNUM_EMPRESA",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "Nº  da  EMPRESA;NUM_EMPRESA;N;10;0;"}}},
      {&F::dRaz_Social,
       "TDigite",
       "dRaz_Social",
       {"tsDADOs", 8, 50},
       {{"InfoDIGITE", "Razão SOCIAL;Raz_Social;c;85;0;"}}},
      {{}, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 94}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;23;0"}}},
      {{}, "TDigite", "dFilial", {"tsDADOs", 220, 94}, {{"InfoDIGITE", "Filial;Filial;c;55;0;"}}},
      {{}, "TDigite", "dInscri_EST", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Inscrição estadual;Inscri_EST;c;23;0"}}},
      {{}, "TDigite", "dFantasia", {"tsDADOs", 220, 138}, {{"InfoDIGITE", "Nome Fantasia;Fantasia;c;55;0;"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Fone;FONE;C;85;0"}}},
      {{}, "TDigite", "dFAX", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Fax;FAX;C;30;0"}}},
      {{}, "TDigite", "dCELULAR", {"tsDADOs", 260, 226}, {{"InfoDIGITE", "Celular;CELULAR;C;30;0;"}}},
      {{},
       "TDigite",
       "dCADASTRO",
       {"tsDADOs", 180, 6},
       {{"AutoDATA", true}, {"Not_EMPTY", true}, {"InfoDIGITE", "Cadastro;CADASTRO;D;8;0"}}},
      {{},
       "TDigMEMOsg",
       "dsgEMAIL",
       {"tsDADOs", 8, 272, 560, 170},
       {{"QuantidadeLINHAS", 7},
        {"InfoDIGITEcols", QStringList{"Email(s);Email;c;80;0;"}},
        {"TabelaMEMO", "fEmpresa"},
        {"TITULO", "Email(s)"}}},
      {&F::tsCOMPLEMENTO,
       "QWidget",
       "tsCOMPLEMENTO",
       {"pcCADASTRO"},
       {{"windowTitle", "     Informações  complementares     "}}},
      {{}, "TDigite", "dRUA", {"tsCOMPLEMENTO", 8, 6}, {{"InfoDIGITE", "Rua;RUA;C;85;0;"}}},
      {{}, "TDigite", "dBAIRRO", {"tsCOMPLEMENTO", 8, 50}, {{"InfoDIGITE", "Bairro;BAIRRO;C;31;0;"}}},
      {{}, "TDigite", "dCIDADE", {"tsCOMPLEMENTO", 240, 50}, {{"InfoDIGITE", "Cidade;CIDADE;C;47;0;"}}},
      {{}, "TDigite", "dESTADO", {"tsCOMPLEMENTO", 8, 94}, {{"InfoDIGITE", "Estado;ESTADO;C;2;0;"}}},
      {{}, "TDigite", "dCEP", {"tsCOMPLEMENTO", 80, 94}, {{"InfoDIGITE", "Cep;CEP;C;15;0;"}}},
      {{},
       "TDigMEMOsg",
       "dsgHomePAGE",
       {"tsCOMPLEMENTO", 8, 140, 560, 120},
       {{"QuantidadeLINHAS", 4},
        {"InfoDIGITEcols", QStringList{"Home PAGE;HomePAGE;c;80;0;"}},
        {"TabelaMEMO", "fEmpresa"},
        {"TITULO", "Home PAGE"}}},
      {&F::dUsuarioMASTER,
       "TDigite",
       "dUsuarioMASTER",
       {"tsCOMPLEMENTO", 8, 270},
       {{"InfoDIGITE",
         "O  sistema  pode  pedir  senha  ao  iniciar, digite  o  USUARIO  aqui  e  SENHA  MASTER  para  ativar  essa  "
         "opção;UsuarioMASTER;C;47;0;"}}},
      {&F::dSenhaMASTER,
       "TDigite",
       "dSenhaMASTER",
       {"tsCOMPLEMENTO", 8, 314},
       {{"CHARsPASSword", QChar(u'*')},
        {"NaoSALVAR", true},
        {"InfoDIGITE", "Senha MASTER ( não perca essa senha );SenhaMASTER;C;32;0;"}}},
      {&F::dSenhaMASTERok,
       "TDigite",
       "dSenhaMASTERok",
       {"tsCOMPLEMENTO", 300, 314},
       {{"CHARsPASSword", QChar(u'*')},
        {"NaoSALVAR", true},
        {"InfoDIGITE", "Confirme  a  senha  master;SenhaMASTERok;C;31;0;"}}},
      opcao("tsCOMPLEMENTO", "snsGetPRECOsenha", 8, 362,
            "Pedir ( forçar )  senha  para  digitar  o  preço;GetPRECOsenha;C;1;0;", false),
      opcao("tsCOMPLEMENTO", "snsLiberaPRECOminimo", 8, 386,
            "Liberar  preço  minimo  com  senha;LiberaPRECOminimo;c;1;0;", false),
      opcao("tsCOMPLEMENTO", "snsVerPRECOminimo", 8, 410, "Verificar  preço  minimo;VerPRECOminimo;c;1;0;", true),
      {&F::tsLOGOTIPO, "QWidget", "tsLOGOTIPO", {"pcCADASTRO"}, {{"windowTitle", "     LogoTIPO     "}}},
      {&F::fiLogoTIPO,
       "TFotoIMAGEM",
       "fiLogoTIPO",
       {"tsLOGOTIPO", 4, 4, 290, 420},
       {{"InfoDIGITE", "Logo  marca ( logotipo )  GRANDE;LogoTIPO;C;254;0;"}}},
      {&F::fiLogoTIPOsmall,
       "TFotoIMAGEM",
       "fiLogoTIPOsmall",
       {"tsLOGOTIPO", 300, 4, 290, 420},
       {{"InfoDIGITE", "Logo  marca ( logotipo )  pequeno;LogoTIPOsmall;C;254;0;"}}},
      {&F::tsPEDIDO, "QWidget", "tsPEDIDO", {"pcCADASTRO"}, {{"windowTitle", "     Pedido / Orçamento     "}}},
      opcao("tsPEDIDO", "snsShowLOCAL", 8, 80, "Exibir  campo  LOCAL;ShowLOCAL;c;1;0;", true),
      opcao("tsPEDIDO", "snsShowDIARIAs", 8, 104, "Exibir  campo  DIARIAs;ShowDIARIAs;c;1;0;", true),
      opcao("tsPEDIDO", "snsShowDESCONTO", 8, 128, "Exibir  campo  desconto;ShowDESCONTO;c;1;0;", true),
      opcao("tsPEDIDO", "snsShowAGRUPARitens", 8, 152, "Exibir  campo  agrupar  itens;ShowAGRUPARitens;c;1;0;", false),
      opcao("tsPEDIDO", "snsEstoqueNEGATIVO", 8, 176, "Permitir  estoque  negativo;EstoqueNEGATIVO;C;1;0;", false),
      {&F::dcModeloPEDIDO,
       "TDigCOMBO",
       "dcModeloPEDIDO",
       {"tsPEDIDO", 270, 8},
       {{"InfoDIGITE", "Modelo  de  pedido  ou  orçamento  que será  impresso;ModeloPEDIDO;C;1;0;"},
        {"ListaOPCOES", QStringList{"Modelo  com  diárias", "Modelo  sem  diárias", "Financeiro  no  rodapé",
                                    "Sem  financeiro", "Simplificado", "Agrupado"}},
        {"ResultLETRAS", QStringList{"1", "2", "3", "4", "S", "A"}},
        // Wide enough for the longest model's name; a cleared form names none.
        {"TamanhoDIGITE", 24}}},
      {&F::dMenRODAPE,
       "TDigMEMO",
       "dmMenRODAPE",
       {"tsPEDIDO", 8, 210, 640, 220},
       {{"ClearVALUEtxt", rRodapePADRAO()}, {"InfoDIGITE", "Mensagem  do  RODAPÉ;MenRODAPE;C;21;0;"}}},
      {&F::tsHORARIO, "QWidget", "tsHORARIO", {"pcCADASTRO"}, {{"windowTitle", "     Horário  de  trabalho     "}}},
      {{}, "QLabel", "lbSEMANA", {"tsHORARIO", 8, 6}, {{"text", "SEGUNDA  a  SEXTA"}}},
      hora("Entrada", "Entrada", 8, 26),
      hora("SaidaPI", "Saida primeiro intervalo", 8, 70),
      hora("EntradaPI", "Entrada primeiro intervalo", 8, 114),
      hora("SaidaALMOCO", "Saida do almoço", 8, 158),
      hora("EntradaALMOCO", "Entrada do almoço", 8, 202),
      hora("SaidaSI", "Saida segundo intervalo", 8, 246),
      hora("EntradaSI", "Entrada segundo intervalo", 8, 290),
      hora("Saida", "Saida", 8, 334),
      {{}, "QLabel", "lbSABADO", {"tsHORARIO", 260, 6}, {{"text", "SÁBADO"}}},
      hora("EntradaSABADO", "Entrada", 260, 26),
      hora("SaidaPIsabado", "Saida primeiro intervalo", 260, 70),
      hora("EntradaPIsabado", "Entrada primeiro intervalo", 260, 114),
      hora("SaidaALMOCOsabado", "Saida do almoço", 260, 158),
      hora("EntradaALMOCOsabado", "Entrada do almoço", 260, 202),
      hora("SaidaSIsabado", "Saida segundo intervalo", 260, 246),
      hora("EntradaSIsabado", "Entrada segundo intervalo", 260, 290),
      hora("SaidaSABADO", "Saida", 260, 334),
  };
  // The source here is a whole Select, ordered by Raz_SOCIAL to agree with the first search field.
  t += rLinhasPESQUISA(QStringLiteral("     Pesquisa  de  EMPRESAs( filiais )     "),
                       {{"CAMPOS", QStringList{"Nº  da  EMPRESA;NUM_EMPRESA;N;10;0;", "Razão SOCIAL;RAZ_SOCIAL;C;40;0;",
                                               "Nome  fantasia;FANTASIA;C;30;0;", "Fone;FONE;C;20;0;",
                                               "Celular;CELULAR;C;20;0;", "Fax;FAX;C;20;0;"}},
                        {"BOTOES", rBotoesPESQUISAcadastro()},
                        {"PrimeiroCAMPOpesquisa", "RAZ_SOCIAL"},
                        {"TabelaORIGEM", "Select * From fEmpresa Order BY Raz_SOCIAL"}});
  return t;
}

TfrmEmpresaEVENTOs::TfrmEmpresaEVENTOs(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmEmpresaEVENTOs"));
  setWindowTitle(QStringLiteral("Preencha  aqui  os  dados  da  sua  empresa"));
  // Must run first: dNUM_EMPRESA, used on the next line, is null until the declared controls are
  // built.
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_EMPRESA, 680, 600);
}

// Prefers a logo folder that already exists, as found by rUTILcaminhoEXISTENTE, and falls back to
// the default path under DirBITMAPsSYS when that search gives an empty string.
QString TfrmEmpresaEVENTOs::rPastaLOGOs() {
  const QString existente = rUTILcaminhoEXISTENTE(DirBITMAPsSYS, QStringLiteral("LogoTipo/Relatori.O"));
  const QString pasta = existente.isEmpty() ? DirBITMAPsSYS + QStringLiteral("LogoTipo/Relatori.O") : existente;
  // Does nothing when the folder is there. If it cannot be made, the failure shows when
  // rGravarLOGO tries to save into it.
  QDir().mkpath(pasta);
  // absolutePath gives no closing slash for a normal folder; it is added because rGravarLOGO joins
  // file names straight onto the result.
  return QDir(pasta).absolutePath() + u'/';
}

// Refuses in two steps, each with its own message: first by the file's ending, then by whether the
// picture can be decoded. Figura is usable only when the result is true.
bool TfrmEmpresaEVENTOs::rLerLOGO(const QString& Arquivo, const QString& Incompativel, QImage& Figura) {
  // Compares the last three letters in upper case: "foto.jpg" gives JPG and passes, while
  // "foto.jpeg" gives PEG and is refused.
  const QString tipo = rUTILmaiusculo(Arquivo.right(3));
  if (tipo != QLatin1String("JPG") && tipo != QLatin1String("BMP")) {
    rMenBIGaviso(Incompativel);
    return false;
  }
  QImageReader leitor(Arquivo);
  // The format is taken from the file's bytes, so a JPG picture saved under a .bmp name is still
  // read.
  leitor.setDecideFormatFromContent(true);
  Figura = leitor.read();
  if (!Figura.isNull()) return true;
  rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  O  LOGOTIPO .. ") + Arquivo);
  return false;
}

// Works in two passes: every file about to be replaced is set aside first, and only then are the
// new ones written. A rename that fails therefore ends the work before any new file is made.
bool TfrmEmpresaEVENTOs::rGravarLOGO(const QImage& Figura, const QStringList& Nomes) {
  const QString falhou = QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  O  LOGOTIPO .. ");
  const QString pasta = rPastaLOGOs();
  for (const QString& nome : Nomes)
    for (const char* ext : {".JPG", ".BMP"}) {
      const QString alvo = pasta + nome + QString::fromLatin1(ext);
      // For the name Logo180 the kept copies are renLogo180.JPG and renLogo180.BMP, in the same
      // folder.
      const QString guardado = pasta + QStringLiteral("ren") + nome + QString::fromLatin1(ext);
      if (!QFile::exists(alvo)) continue;
      // QFile::rename does not replace an existing file, so the older copy has to go first. Just
      // one earlier generation is kept.
      QFile::remove(guardado);
      if (!QFile::rename(alvo, guardado)) {
        rMenBIGaviso(falhou + alvo);
        return false;
      }
    }
  // Here the extension has no dot because it also serves as the format name for save. Each name
  // yields two files, so Logo180 and LogoTELA together make four.
  for (const QString& nome : Nomes)
    for (const char* ext : {"JPG", "BMP"}) {
      const QString alvo = pasta + nome + u'.' + QString::fromLatin1(ext);
      if (!Figura.save(alvo, ext)) {
        rMenBIGaviso(falhou + alvo);
        return false;
      }
    }
  return true;
}

// Leaves either a complete list of decoded pictures for rGravarLOGOs or an empty list with
// ContinueSAVE cleared. It writes no file and no table.
void TfrmEmpresaEVENTOs::rValidarDADOs() {
  TEpcaBARRA* b = EpcaBARRA1;
  // Drops what an earlier attempt may have left, for instance a save that passed here but was not
  // kept; otherwise those pictures would be written with the next one.
  LogosPENDENTEs.clear();
  const QString senha = dSenhaMASTER->ME->text();
  // Two empty boxes count as equal and pass, which is how a company is saved without changing its
  // password.
  if (senha != dSenhaMASTERok->ME->text()) {
    rMenBIGaviso(SenhaNAOconfere);
    b->ContinueSAVE = false;
    return;
  }
  // The pictures are read now (the picked file may be one of the logos, set aside when
  // they are written) and their files made only once the save is kept.
  const struct {
    // Binds each picture box to the files made from it and to its own refusal text. The small logo
    // comes first, so its message is the one shown when both pictures are unfit.
    TFotoIMAGEM* Foto;
    QStringList Nomes;
    QString Incompativel;
  } logos[] = {
      {fiLogoTIPOsmall,
       {QStringLiteral("Logo180"), QStringLiteral("LogoTELA")},
       QStringLiteral("O  LOGOTIPO  SELECIONADO  NÃO  É  COMPATIVEL .. USE  UMA  IMAGEM  JPG ( foto )  ou  BMP")},
      {fiLogoTIPO,
       {QStringLiteral("LogoBIG")},
       QStringLiteral(
           "O  LOGOTIPO  GRANDE  SELECIONADO  NÃO  É  COMPATIVEL .. USE  UMA  IMAGEM  JPG ( foto )  ou  BMP")},
  };
  for (const auto& l : logos) {
    const QString arquivo = l.Foto->meFOTO->text().trimmed();
    // No picked file, or one that no longer exists, is not an error: that logo is skipped and its
    // present files stay as they are.
    if (arquivo.isEmpty() || !QFile::exists(arquivo)) continue;
    QImage figura;
    if (!rLerLOGO(arquivo, l.Incompativel, figura)) {
      // All or nothing: when the large logo is refused, the small one already read is discarded
      // too, since the save is stopped.
      LogosPENDENTEs.clear();
      b->ContinueSAVE = false;
      return;
    }
    // Holds the decoded picture, not its path. With both logos picked the list has two entries and
    // three names, which become six files.
    LogosPENDENTEs.append({figura, l.Nomes});
  }
}

void TfrmEmpresaEVENTOs::rGravarLOGOs() {
  // Empties the shared list before writing, so a later call cannot write the same pictures again,
  // even when this one stops halfway.
  const QList<LogoPENDENTE> logos = std::exchange(LogosPENDENTEs, {});
  // Stops at the first failure; rGravarLOGO has already told the user which file it was.
  for (const LogoPENDENTE& l : logos)
    if (!rGravarLOGO(l.Figura, l.Nomes)) return;
}

// True means the password was written or there was none to write. False reports a failure to the
// bar, which calls this through GravarJUNTOm as part of the save.
bool TfrmEmpresaEVENTOs::rGravarSENHA() {
  const QString senha = dSenhaMASTER->ME->text();
  const QString numero = dNUM_EMPRESA->ME->text().trimmed();
  // An empty password leaves the stored hash untouched. Without a company number there is no row
  // to look for.
  if (senha.isEmpty() || rUTILisEMPTY(numero)) return true;
  try {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fEmpresa"));
    // The number goes in as a parameter, not as part of the SQL text. The row must be found before
    // it can be edited; when the query fails or brings no row, control falls to the false at the
    // end.
    if (q.rExecSQL(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA =:PNUM"), {numero}, false) && q.rNotEOF())
      return q.rEditPOST(QStringLiteral("SenhaMASTER"), rUTILhashSENHA(senha, false));
  } catch (...) {
    // Any exception is reported here and turned into false, so it does not leave the method while
    // the save is under way.
    rAvisarFALHAexcecao(lcNegocios, QStringLiteral("Update fEmpresa"));
  }
  return false;
}

// Builds and wires the window on the first call and just shows it on later ones, so the handlers
// are set once per window.
void rShowEmpresaEVENTOs() {
  if (!frmEmpresaEVENTOs) {
    auto* f = new TfrmEmpresaEVENTOs;
    frmEmpresaEVENTOs = f;
    NegociosESTADO.JanelasCADASTROs << f;
    // The master password pair is checked before the save's question, and again with
    // the rest of the data once it is answered.
    f->EpcaBARRA1->EnterSAVEm = [f] {
      // Equal boxes, including two empty ones, return without touching ContinueSAVE.
      if (f->dSenhaMASTER->ME->text() == f->dSenhaMASTERok->ME->text()) return;
      rMenBIGaviso(SenhaNAOconfere);
      f->EpcaBARRA1->ContinueSAVE = false;
    };
    f->EpcaBARRA1->EnterSAVEmjaOK = [f] { f->rValidarDADOs(); };
    // The master password's hash goes into the company's row in the save's write scope;
    // the typed password is forgotten once the save is kept.
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [f] { return f->rGravarSENHA(); });
    // The logos wait until this point because files cannot be undone with the row: had the save
    // failed, the old logos would already be replaced.
    f->EpcaBARRA1->ExitSAVEm = [f] {
      f->rGravarLOGOs();
      f->dSenhaMASTER->ME->clear();
      f->dSenhaMASTERok->ME->clear();
    };
    // Finding another company must not carry over a password typed for the one before, or the next
    // save would store it in the wrong row.
    f->EpcaBARRA1->ExitPESQm = [f] {
      f->dSenhaMASTER->ME->clear();
      f->dSenhaMASTERok->ME->clear();
    };
    f->dSenhaMASTER->setCHARsPASSword(QChar(u'*'));
    f->dSenhaMASTERok->setCHARsPASSword(QChar(u'*'));
    // The log-in compares the master password exactly as typed: so is it typed here.
    for (TDigite* d : {f->dSenhaMASTER, f->dSenhaMASTERok}) d->ME->CharCase = TME::ecNormal;
  }
  // Reached with a window in either case, new or reused, with the company name given as the
  // control to start on.
  rMostrarCADASTRO(frmEmpresaEVENTOs, frmEmpresaEVENTOs->dRaz_Social);
}
