#pragma once
// The operations of the maintenance tool, one per button, callable without the form.
// The destructive ones ask for the maintenance password (typed by the user and passed
// in here) and for a prior copy of the database; statements run through the query
// component with every value bound, and each operation tells the real outcome.
#include <QString>
#include <QStringList>

// The maintenance-tool messages the tests and the form share.
inline const QString SenhaNAOconfereSYS = QStringLiteral("SENHA  NÃO  CONFERE");
inline const QString PerguntaCOPIAsys =
    QStringLiteral("ANTES  DE  CONTINUAR  FAÇA  UMA  COPIA  CONFIAVEL  DO  BANCO  DE  DADOS .. DESEJA  CONTINUAR");
inline const QString NadaFEITOsys = QStringLiteral("NADA  FOI  FEITO");
// A check of the product codes whose rows could not all be read.
inline const QString VerificacaoNAOfeitaSYS =
    QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  PRODUTOS ..  A  VERIFICAÇÃO  NÃO  FOI  FEITA");
// The variable the update utility reads the maintenance password from.
inline constexpr char SenhaSALDRIXambiente[] = "SALDRIX_SENHA";

// Whether the typed password is the value n of the built-in value store; otherwise
// SenhaNAOconfereSYS (or MensagemERRO) is shown.
bool rSenhaLibMPconfere(qint32 n, const QString& Digitada, const QString& MensagemERRO = SenhaNAOconfereSYS);
// The maintenance password, then the copy question.
bool rSenhaEcopiaLibMP(qint32 n, const QString& Digitada);

// Copies the products' prices into the first price table and zeroes them, in one
// transaction; then the program closes. A failure changes nothing and is said.
void rLibMPcopiarPRECOs(const QString& Senha);
// Rebuilds fCfgFisc from its declaration through the scratch table CfgFISC, and says so.
// No table that holds the only copy of rows is dropped: the live table goes in one
// transaction with the copy of its rows and its generator (a generator the database will
// not drop keeps it), the scratch table only once its rows are in the live table. A
// scratch table a failed run left is dropped when its rows are all in the live table; when
// it holds the only copy, its rows are brought back into the live table; when the live
// table has rows of its own besides, nothing is touched and the user hears where the rows
// are. A table another workstation holds is waited for no longer than the program's lock
// wait, and named.
void rLibMPreiniciarCfgFISC(const QString& Senha);
// Writes RUA from SoRUA, NUMERO and COMPLEMENTO in the three address tables (those that
// have the columns).
void rLibMPcorrigirENDERECOs();
// QUANTIDADE = 0 in every product; then the program closes.
void rLibMPzerarESTOQUE(const QString& Senha);
// Restores a .FBK backup as the main database after two copies of the current one.
// When nothing was restored the program goes on, its servers connected again.
void rLibMPrestaurarFBK(const QString& Senha, const QString& ArquivoFBK);
// Deletes the rows of fFornePR, fCfgFisc, fPrecoPR and fItensPR whose product is
// missing, rebuilds the indexes of server 1; then the program closes.
void rLibMPcorrigirPRODUTOs(const QString& Senha);
// Rebuilds the indexes of every server after two questions; the program then closes,
// unless an index was left inactive (the rebuild said which).
void rLibMPcompactarCLIENTE();
// Sets the generator of every table to the larger of its row count and its last
// NumREGISTRO, plus 1; when a table's rows could not be read, no generator moves.
void rLibMPcorrigirGENERATORs();
// Restarts the note and the order numbers of the automatic numbering.
void rLibMPlimparNUMEROnota(const QString& Senha);
// Empties the product register and its tables and restarts the product numbering, all
// together or nothing; the user is told which.
void rLibMPapagarPRODUTOs(const QString& Senha);
// The product codes that repeat (case and blanks ignored), then "FIM  DA  VERIFICAÇÃO";
// when the products could not all be read, VerificacaoNAOfeitaSYS (and why) alone, also
// in a box.
QStringList rLibMPcodigosREPETIDOs();
// The libraries the button copies into the Windows system folder have no place here:
// said once.
inline const QString DLLsDESNECESSARIAsSYS = QStringLiteral(
    "OS  ARQUIVOS  capicom.dll, msxml5.dll, msxml5r.dll, libeay32.dll  E  ssleay32.dll  SÃO  DO  WINDOWS .. "
    "NESTE  SISTEMA  NÃO  É  PRECISO  CORRIGIR / COPIAR  NENHUM  ARQUIVO");
void rLibMPinstalarDLLs();
// Starts the remote-support program configured under [SISTEMA] Chave (a path) after a
// confirmation; Nome is what the user reads.
void rLibMPsuporteREMOTO(const QString& Chave, const QString& Nome);
// The two buttons whose work is not settled: their questions, then NadaFEITOsys.
void rLibMPapagarNOTAsSEMvalor(const QString& Senha);
void rLibMPverificarESTOQUE(const QString& Senha);
// The raw table editor after two questions, the password and the copy question.
void rLibMPtabelasAUX(const QString& Senha);
// Hands over to the update utility: starts it with "ATUALIZAR", an empty password
// argument and the company's CNPJ digits, the password in its environment; then the
// program closes.
void rLibMPatualizar();
