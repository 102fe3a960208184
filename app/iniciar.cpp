#include "app/iniciar.h"

#include "app/configuracao.h"
#include "app/dicas.h"
#include "app/ganchos.h"
#include "core/arquivos/arquivos.h"
#include "core/arquivos/backup.h"
#include "core/catalogo/catalogo.h"
#include "core/sistema/falhas.h"
#include "ui/caixas/boxes.h"
#include "core/estado/deferred.h"
#include "core/estado/fechar.h"
#include "core/seguranca/hashsenha.h"
#include "core/arquivos/inifiles.h"
#include "ui/impressao/instalarfontes.h"
#include "core/sistema/maquina.h"
#include "ui/controles/menus.h"
#include "core/numeros/numeros.h"
#include "core/arquivos/pastas.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/datas/tdatetime.h"
#include "core/seguranca/scrambler.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "platform/ansi.h"
#include "platform/logfile.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QSet>
#include <QSqlDatabase>
#include <QWidget>

#include <malloc.h>

const QStringList ProceduresESTOQUEsys = {
    "SOMARestoqueCOMPRAgrupo",  "SOMARestoqueNOTA",           "SOMARestoqueNOTAgrupo",   "SOMARestoqueENTRADA",
    "SOMARestoqueENTRADAgrupo", "SOMARestoquePEDIDO",         "SOMARestoquePEDIDOgrupo", "SOMAR_NUM_ENTRADA",
    "SOMAR_NUM_ENTRADA_GRUPO",  "SOMA_NUM_ENTRADA",           "SOMA_NUM_ENTRADA_GRUPO",  "SUBTRAIRestoqueCOMPRAgrupo",
    "SUBTRAIRestoqueNOTA",      "SUBTRAIRestoqueNOTAgrupo",   "SUBTRAIRestoqueENTRADA",  "SUBTRAIRestoqueENTRADAgrupo",
    "SUBTRAIRestoquePEDIDO",    "SUBTRAIRestoquePEDIDOgrupo", "SUBTRAIR_NUM_ENTRADA",    "SUBTRAIR_NUM_ENTRADA_GRUPO"};

const QStringList MenusUSUARIOpadraoSYS = {
    "UTILSENHAS",    "UTILCADASTROSSENHAS", "UTILSENHASCADASTRAR SENHAS / USUARIO", "SAIDAAUTOR",
    "SAIDAFINALIZA", "UTILCADASTROS",       "UTILCADASTROSPESSOAL / EQUIPE"};

namespace {

// The log file, beside standard error: in the program folder until the folders are
// read, then in the local folder.
const QString ArquivoLOG = QStringLiteral("kovamar.log");

const QString FonteSISTEMA = QStringLiteral("VuvoRuz Irevivivo");

QString lerSISTEMA(const char* chave) {
  QString valor;
  rUTILlerINIsistema(SecaoSISTEMA, QString::fromLatin1(chave), valor);
  return valor.trimmed();
}

// Steps 1 to 24: the first exception ends them; what was done stays done.
void blocoA(bool ComSPLASH) {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  IniciouSYS = SistemaRODANDO;
  FechandoSYS = false;
  rUTILfecharAOsinal(true);  // SIGTERM and SIGINT close the system as its own stop does
  DirSYS = platform::programFolder();
  platform::startLogFile(DirSYS + ArquivoLOG);
  if (ComSPLASH) rRodarGANCHO(g.MostrarSPLASH, QStringLiteral("splash"));

  // The toolbox's hidden forms.
  TfrmUTIL::criar();
  TfrmMenSmall::garantir();
  rUTILestadoSUPORTE();
  TfrmSuporte::criar();
  rRodarGANCHO(g.CriarPOPUPs, QStringLiteral("janelas dos botões de grade"));

  for (const char* nome : {"V2MENU", "V2BDE", "V2DB"})
    rRestauraMI(DirSYS + QString::fromLatin1(nome) + QStringLiteral(".M"),
                DirSYS + QString::fromLatin1(nome) + QStringLiteral(".MI"));

  // First run: nothing below has read a folder yet. A set-up closed without its OK
  // leaves the installation without folders, so the form comes back until confirmed.
  if (!rConfiguracaoCONFIRMADA(DirSYS)) {
    if (ComSPLASH) rRodarGANCHO(g.FecharSPLASH, QStringLiteral("fechar o splash"));
    rRodarGANCHO(g.PrimeiraEXECUCAO, QStringLiteral("configuração inicial"));
    if (ComSPLASH) rRodarGANCHO(g.MostrarSPLASH, QStringLiteral("splash"));
    TabelasPORmenuSYS.clear();
  }

  rUTILtabelasPORmenu(QStringLiteral("AQUI INICIALIZO MenusTABLEs"));
  lerSISTEMA("FazerBackup");

  // Folders: a work folder that cannot be created becomes the program folder.
  PastasSISTEMA pastas;
  pastas.DirSYS = DirSYS;
  pastas.DirTRAB = lerSISTEMA("DirTRAB");
  pastas.DirTEMP = lerSISTEMA("DirTEMP");
  pastas.DirLOCAL = lerSISTEMA("DirLOCAL");
  TipoDADOsLOCALsys = IsPARADOX;
  rUTILlerINIsistema(rSecaoSERVIDOR(1), QStringLiteral("DirDADOS"), pastas.DirDADOS);
  rUTILdefinirPASTAS(pastas);
  // The log also goes to a file of the local folder, which a user can send.
  platform::startLogFile(DirLOCALsys + ArquivoLOG);

  VazioSYS = {VAZIOsys};
  VazioSYS2 = {VAZIOsys};
  CamposCOPIAsys = {QString()};
  rUTILlerTXT2(DirSYS + QStringLiteral("V2MENU.MI"), MenusHABILITADOsSYS);

  // A program dropped into the program folder is never run unchecked: only an update
  // whose signed list names it may be run, and the updater does that.
  if (QFileInfo::exists(DirSYS + QStringLiteral("Arquivos.EXE")))
    qCWarning(lcInicio).noquote() << "Arquivos.EXE na pasta do programa não foi executado:"
                                  << "nenhuma lista assinada o autoriza";

  RICsys.clear();
  AcessoDIRETOsys = true;
  rRodarGANCHO(g.CriarDIALOGOsIMPRESSORA, QStringLiteral("diálogos de impressora"));

  if (QFileInfo::exists(DirTRABsys + QStringLiteral("Compacta.MI"))) {
    QString caminho;
    rUTILlerINIsistema(rSecaoSERVIDOR(1), QStringLiteral("CAMINHO"), caminho);
    const QString mdb = platform::withSlash(platform::normalisedPath(caminho)) + QStringLiteral("fV2MDB.MDB");
    rUTILcompactarMDB(mdb);
  }

  rRodarGANCHO(g.Conectar, QStringLiteral("conexão dos servidores"));
  rRodarGANCHO(g.CriarMODULOsDADOS, QStringLiteral("módulos de dados"));
  TabelasSYS.clear();
  rRodarGANCHO(g.CriarESQUEMA, QStringLiteral("esquema das tabelas"));
  // Before any message between workstations is signed or checked.
  rChaveMENSAGENSdoBANCO();

  if (lerSISTEMA("ROLEOK") != QStringLiteral("S")) {
    if (!g.CriarROLE)
      rPassoIGNORADO(QStringLiteral("papel do banco de dados"));
    else if (g.CriarROLE())
      rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("ROLEOK"), QStringLiteral("S"));
  }

  if (ReiniciarSYS) rUTILreiniciarSISTEMA();
}

// Steps 25 to 31. Aviso: what to tell before the log-in.
void blocoB(QString& Aviso) {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  // Until step 27 has read otherwise, a log-in is due: a failure before it asks for one.
  ComSENHAsys = true;
  FormatoSYS = FormatoSISTEMA{};
  rUTILformatoDATAcurta();

  TerminalSYS = rUTILnomeCOMPUTADOR();
  MascarasSYS = rUTILmascarasPADRAO();
  rUTILpausaDICAS(10000);
  SobrescreverSYS = false;
  ValoresSYS = {{"NUM_VENDEDOR_SYS", "1"}};
  DataSYS = dtToday();
  HojeSYS = DataSYS;
  rRodarGANCHO(g.RestaurarIMPRESSORA, QStringLiteral("padrões do diálogo de impressão"));
  InfoPRNsys.Tudo199 = true;
  InfoPRNsys.Copias = 1;
  TempVISTOsSYS.clear();
  UsuarioSYS = SemUSUARIOsys;
  SenhaSYS = SemUSUARIOsys;

  // A login is due when the first company names a master user and password, when the
  // data module could not be made, or when the company could not be read: a read that
  // failed is no company without a master user. A copy that is ending (a restart) reads
  // nothing more and grants nothing: the log-in stays due, and is not shown.
  if (FechandoSYS) {
    ComSENHAsys = true;
  } else if (g.ModuloDADOSexiste && g.ModuloDADOSexiste()) {
    ComSENHAsys = false;
    if (g.EmpresaPEDEsenha) {
      const std::optional<bool> pede = g.EmpresaPEDEsenha();
      ComSENHAsys = pede.value_or(true);
      if (!pede) {
        const QString motivo = rMotivoDAultimaFALHA().trimmed();
        Aviso = EmpresaNAOlidaINICIOsys + (motivo.isEmpty() ? QString() : QStringLiteral("  ..  ") + motivo.left(300));
        qCWarning(lcInicio).noquote() << "a empresa não pôde ser lida: a entrada pede usuário e senha:" << motivo;
      }
    } else {
      rPassoIGNORADO(QStringLiteral("empresa exige senha"));
    }
  } else {
    if (!g.ModuloDADOSexiste) rPassoIGNORADO(QStringLiteral("módulo de dados existe"));
    ComSENHAsys = true;
  }

  if (ComSENHAsys && !FechandoSYS) {
    // The built-in user is a setting: no user while its name or password is unset.
    const QString usuario = rUTILvalorINTERNO(ValorUSUARIOinterno);
    const QString senha = rUTILvalorINTERNO(ValorSENHAinterna);
    if (!usuario.trimmed().isEmpty() && !senha.isEmpty() && !rCriarUsuarioPADRAO(usuario, senha))
      qCWarning(lcInicio).noquote() << "o usuário interno não pôde ser conferido nem criado";
    rRodarGANCHO(g.CriarLOGIN, QStringLiteral("formulário de login"));
  }

  TotalITENsSYS.clear();

  if (!rUTILfonteEXISTE(FonteSISTEMA))
    rUTILinstalarFONTE(FonteSISTEMA, DirTRABsys, QStringLiteral("Elronmonospace.ttf"));

  EPCAsys.clear();
  EPCAsys.append(regEPCA{});
  // No edit bar is saving yet.
  SalvandoSYS = false;
  rApagaSQLprocedures();
  RamoSYS = QStringLiteral("EVENTOS");
}

}  // namespace

bool rRestauraMI(const QString& Reserva, const QString& Arquivo) {
  if (!QFileInfo::exists(Arquivo) && QFileInfo::exists(Reserva)) rUTILcopiarARQUIVO(Reserva, Arquivo, 0);
  return QFileInfo::exists(Arquivo);
}

void rApagaSQLprocedures() {
  if (DirTRABsys.isEmpty()) return;
  for (const QString& nome : ProceduresESTOQUEsys)
    for (const char* ext : {".SQL", ".LOG"}) rUTILapagarARQUIVO(DirTRABsys + nome + QString::fromLatin1(ext), false);
}

namespace {

// The staff number the start gives the built-in user.
const QString FuncionarioPADRAO = QStringLiteral("9942894");

struct ChaveREGISTRO {
  QString Universal;
  QString Numero;
  bool FeitoNOinicio = true;  // no staff number in the table, or the start's one
};

ChaveREGISTRO chave(TQs& Tabela) {
  ChaveREGISTRO c{Tabela.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed(),
                  Tabela.rAsString(QStringLiteral("NumREGISTRO"), true).trimmed()};
  if (Tabela.rFieldEXISTs(QStringLiteral("NUM_FUNCIONARIO")))
    c.FeitoNOinicio = Tabela.rAsString(QStringLiteral("NUM_FUNCIONARIO"), true).trimmed() == FuncionarioPADRAO;
  return c;
}

// Earlier starts that missed the user made it again, with its rights, at every start.
// The log-in reads the first row of the name only: the copies the start made after it
// (its staff number), and the rights rows that repeat one before them, are read by
// nobody and go, all together or none. A row without both keys cannot be told from the
// others: then nothing goes.
void apagarCOPIAS(const QList<ChaveREGISTRO>& Usuarios, const QString& Usuario) {
  TQs direitos;
  direitos.rVERcreateQUERY();
  direitos.rInicializacao(QStringLiteral("fISenha"));
  const quint64 marca = rMarcaFALHAS();
  if (!direitos.rExecSQL(QStringLiteral("Select * From fISenha"), {}, false) || rFalhouDESDE(marca)) return;
  QList<ChaveREGISTRO> repetidos;
  QSet<QString> vistos;
  for (direitos.rFirst(); direitos.rNotEOF(); direitos.rNext()) {
    if (!rUTILigual(direitos.rAsString(QStringLiteral("Usuario"), true), Usuario)) continue;
    QStringList direito;
    for (const char* campo : {"MENU", "CADASTRO", "ALTERACAO", "PESQUISA", "EXCLUSAO"})
      direito << rUTILmaiusculo(direitos.rAsString(QString::fromLatin1(campo), true).trimmed());
    const QString texto = direito.join(u'|');
    if (vistos.contains(texto))
      repetidos << chave(direitos);
    else
      vistos.insert(texto);
  }
  if (rFalhouDESDE(marca)) return;
  for (const ChaveREGISTRO& c : Usuarios + repetidos)
    if (c.Universal.isEmpty() || c.Numero.isEmpty()) return;
  QList<ChaveREGISTRO> copias;
  for (const ChaveREGISTRO& c : Usuarios.mid(1))
    if (c.FeitoNOinicio) copias << c;

  TransacaoTABELAS transacao(ArrayString{QStringLiteral("fSenha"), QStringLiteral("fISenha")});
  if (!transacao.Iniciada()) return;
  TfV2* fV2 = rVERcreateFV2();
  bool ok = true;
  const auto apagar = [&](const QString& Tabela, const QList<ChaveREGISTRO>& Chaves) {
    for (const ChaveREGISTRO& c : Chaves) {
      if (!ok) return;
      ok = fV2->rDelete(Tabela, Tabela,
                        ArrayString{QStringLiteral("NumREGISTRO"), QStringLiteral("IdentificadorUNIVERSAL")},
                        ArrayString{c.Numero, c.Universal});
    }
  };
  apagar(QStringLiteral("fSenha"), copias);
  apagar(QStringLiteral("fISenha"), repetidos);
  // Unconfirmed, the scope rolls every delete back.
  if (ok && transacao.Confirmar())
    qCInfo(lcInicio).noquote() << QStringLiteral("usuário interno: %1 cópia(s) e %2 direito(s) repetido(s) apagados")
                                      .arg(copias.size())
                                      .arg(repetidos.size());
  else
    qCWarning(lcInicio).noquote() << "as cópias do usuário interno não puderam ser apagadas";
}

}  // namespace

namespace {

// The key is kept in the database scrambled, as the settings files keep credentials:
// an obfuscation, not an encryption (whoever can read the row can undo it), so that it
// is not shown in the clear;
// the scrambled text has characters the table's character set lacks, so its
// Windows-1252 bytes (the scrambler's own) go as hex digits (either case reads back,
// whatever the access library stores).
QString chaveGUARDADA(const QString& Chave) {
  return QString::fromLatin1(platform::toAnsi(rUTILembaralhar(Chave, true)).toHex());
}

QString chaveLIDA(const QString& Guardada) {
  const QByteArray bytes = QByteArray::fromHex(Guardada.trimmed().toLatin1());
  return bytes.isEmpty() ? QString() : rUTILembaralhar(platform::fromAnsi(bytes), false).trimmed();
}

}  // namespace

bool rChaveMENSAGENSdoBANCO() {
  const QString Tabela = QStringLiteral("fConfig");
  if (rUTILindexTABELA(Tabela) < 0) return false;
  TQs q;
  q.rVERcreateQUERY();
  q.rInicializacao(Tabela);
  const ArrayString Registro{QString::number(RegistroCHAVEmensagens)};
  const auto ler = [&q, &Registro](QString& Chave) {
    const quint64 marca = rMarcaFALHAS();
    Chave.clear();
    if (!q.rExecSQL(QStringLiteral("Select Chave, Configuracao From fConfig Where NumREGISTRO =:ParamNumREGISTRO"),
                    Registro, false))
      return false;
    // The access library may store texts upper-cased.
    if (q.rNotEOF() && rUTILigual(q.rAsString(QStringLiteral("Chave")), ChaveCHAVEmensagens))
      Chave = chaveLIDA(q.rAsString(QStringLiteral("Configuracao")));
    q.rClose();
    return !rFalhouDESDE(marca);
  };
  QString Chave;
  if (!ler(Chave)) {
    qCWarning(lcInicio) << "a chave das mensagens entre estações não pôde ser lida do banco de dados:"
                        << "esta estação assina com a sua";
    return false;
  }
  if (Chave.isEmpty()) {
    // The first workstation to get here offers its own key; of two offering at once, the
    // table's key keeps one row, which both read.
    QString Propria = rUTILvalorINTERNO(ValorCHAVEmensagens).trimmed();
    if (Propria.isEmpty()) Propria = rUTILchaveALEATORIA();
    q.rExecSQL(QStringLiteral("Insert Into fConfig (NumREGISTRO, Chave, Configuracao) Values (:ParamNumREGISTRO, "
                              ":ParamChave, :ParamConfiguracao)"),
               {Registro[0], ChaveCHAVEmensagens, chaveGUARDADA(Propria)}, false);
    if (!ler(Chave) || Chave.isEmpty()) {
      qCWarning(lcInicio) << "a chave das mensagens entre estações não pôde ser guardada no banco de dados:"
                          << "esta estação assina com a sua";
      return false;
    }
  }
  if (Chave != rUTILvalorINTERNO(ValorCHAVEmensagens).trimmed() &&
      !rUTILgravarVALORinterno(ValorCHAVEmensagens, Chave)) {
    qCWarning(lcInicio) << "a chave das mensagens entre estações não pôde ser gravada em"
                        << rUTILarquivoVALORESinternos();
    return false;
  }
  return true;
}

bool rCriarUsuarioPADRAO(const QString& Usuario, const QString& Senha) {
  TQs senhas;
  senhas.rVERcreateQUERY();
  senhas.rInicializacao(QStringLiteral("fSenha"));
  // The user is looked for as the log-in looks for it (case and blanks do not count):
  // the access library may have stored the name upper-cased. A look-up that failed is
  // no missing user.
  const quint64 marca = rMarcaFALHAS();
  if (!senhas.rExecSQL(QStringLiteral("Select * From fSenha"), {}, false) || rFalhouDESDE(marca)) return false;
  QList<ChaveREGISTRO> usuarios;
  for (senhas.rFirst(); senhas.rNotEOF(); senhas.rNext())
    if (rUTILigual(senhas.rAsString(QStringLiteral("Usuario"), true), Usuario)) usuarios << chave(senhas);
  if (rFalhouDESDE(marca)) return false;
  if (!usuarios.isEmpty()) {
    if (usuarios.size() > 1) apagarCOPIAS(usuarios, Usuario);
    return true;
  }

  // The user and its rights are made together or not at all; an insert counts by what
  // it stored, not by the key it hands back.
  TransacaoTABELAS transacao(ArrayString{QStringLiteral("fSenha"), QStringLiteral("fISenha")});
  if (!transacao.Iniciada()) return false;
  TfV2* fV2 = rVERcreateFV2();
  const auto inserir = [fV2](TQs& Tabela, const ArrayString& Campos, const ArrayString& Valores) {
    fV2->GravacaoOK = true;
    return !Tabela.rAppendPOST(Campos, Valores).isEmpty() && fV2->GravacaoOK;
  };
  ArrayString campos = {QStringLiteral("Usuario"), QStringLiteral("SENHA")};
  ArrayString valores = {Usuario, rUTILhashSENHA(Senha, true)};
  if (senhas.rFieldEXISTs(QStringLiteral("NUM_FUNCIONARIO"))) {
    campos.append(QStringLiteral("NUM_FUNCIONARIO"));
    valores.append(FuncionarioPADRAO);
  }
  bool ok = inserir(senhas, campos, valores);

  TQs direitos;
  direitos.rVERcreateQUERY();
  direitos.rInicializacao(QStringLiteral("fISenha"));
  const ArrayString camposDIREITO = {QStringLiteral("Usuario"),  QStringLiteral("MENU"),
                                     QStringLiteral("CADASTRO"), QStringLiteral("ALTERACAO"),
                                     QStringLiteral("PESQUISA"), QStringLiteral("EXCLUSAO")};
  const QString S = QStringLiteral("S");
  for (qsizetype i = 0; ok && i < MenusUSUARIOpadraoSYS.size(); ++i)
    ok = inserir(direitos, camposDIREITO, {Usuario, MenusUSUARIOpadraoSYS[i], S, S, S, S});
  if (!ok) {
    transacao.Desfazer();
    return false;
  }
  return transacao.Confirmar();
}

void rIniciarSISTEMA(bool ComSPLASH) {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  try {
    blocoA(ComSPLASH);
  } catch (const std::exception& e) {
    qCWarning(lcInicio).noquote() << "início interrompido:" << e.what();
  } catch (...) {
    qCWarning(lcInicio) << "início interrompido";
  }
  // The repair utility waits for this mark once a structure update it drives is over;
  // a start that restarts itself leaves it to the next copy.
  if (!ReiniciarSYS && lerSISTEMA("TEMPOSTART") == QStringLiteral("S"))
    rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("EMSTART"), QStringLiteral("N"));

  QString aviso;
  try {
    blocoB(aviso);
  } catch (const std::exception& e) {
    qCWarning(lcInicio).noquote() << "valores padrão interrompidos:" << e.what();
  } catch (...) {
    qCWarning(lcInicio) << "valores padrão interrompidos";
  }

  if (ComSPLASH) rRodarGANCHO(g.FecharSPLASH, QStringLiteral("fechar o splash"));
  if (FechandoSYS) return;
  if (!aviso.isEmpty()) rMenBIGaviso(aviso);
  if (ComSENHAsys) rRodarGANCHO(g.ExibirLOGIN, QStringLiteral("login"));
}

void rStartSYScomSPLASH() { rIniciarSISTEMA(true); }

void rLiberarPARAesperar() {
  try {
    rUTILliberarESTADO();
  } catch (...) {
    rUTILlogFALHA(lcInicio, QStringLiteral("liberar o estado antes de esperar a nova cópia"));
  }
  // A window another one owns goes with its owner.
  for (;;) {
    QWidget* solta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget()) {
        solta = w;
        break;
      }
    if (!solta) break;
    delete solta;
  }
  for (const QString& nome : QSqlDatabase::connectionNames()) {
    {
      QSqlDatabase banco = QSqlDatabase::database(nome, false);
      if (banco.isOpen()) banco.close();
    }
    QSqlDatabase::removeDatabase(nome);
  }
  QPixmapCache::clear();
  malloc_trim(0);
}
