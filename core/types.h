#pragma once
// The types that every part of the system exchanges: growable arrays, callbacks,
// enumerations and records.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <type_traits>

// ---------------------------------------------------------------------------
// Growable arrays (zero-based; an empty array and a missing one are the same).

using ArrayString = QStringList;
using AArrayString = QList<QStringList>;
using ArrayInteger = QList<qint32>;
using ArrayReal = QList<double>;
using ArrayBOOLEAN = QList<bool>;

// A date-time: days since 30/12/1899, the fraction being the time of day.
using TDateTime = double;

// ---------------------------------------------------------------------------
// Callbacks. An empty callback is unassigned and is never called. A callback may
// carry the object it is bound to, so that an object can later find and remove
// the hooks it registered.

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, A...>>>
  Callback(F f) : fn_(std::move(f)) {}
  template <class F>
  Callback(const void* owner, F f) : fn_(std::move(f)), owner_(owner) {}

  explicit operator bool() const { return bool(fn_); }
  R operator()(A... a) const { return fn_(std::forward<A>(a)...); }
  // The object the callback is bound to; null for a plain routine.
  const void* owner() const { return owner_; }

private:
  std::function<R(A...)> fn_;
  const void* owner_ = nullptr;
};

using TipoProcedure = Callback<void()>;
using TIPOprocedureMETHOD = Callback<void()>;
using TIPOprocedureMETHODstr = Callback<void(const QString& Contem)>;
using TIPOprocedureMETHODint = Callback<void(qint32 NUMERO)>;
using TIPOprocedureMETHODintAS2 = Callback<void(qint32 NUMERO, const ArrayString& AS1, const ArrayString& AS2)>;
using TIPOprocedureMETHOD2array = Callback<void(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs)>;
using TIPOSelfAtualizar = Callback<void(const ArrayString& Campos, const ArrayString& Conteudo)>;
using TIPOfunctionBOOresult = Callback<bool()>;
using TIPOfunctionBOOresultSTR = Callback<bool(const QString& Contem)>;
using TIPOprocedureMethodKEYdown = Callback<void(quint16& Key)>;
using TIPOprocedureMethodKEYdown2 = Callback<void(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift)>;
using TIPOprocedureMethodKEYpress = Callback<void(QChar& Key)>;
using TIPOprocedureMethodKEYpress2 = Callback<void(QObject* Sender, QChar& Key)>;
using TIPOprocedureMethodKEYteclado = Callback<void(QChar KeyCHAR, quint16 KeyWORD)>;
using TIPOprocedureMETHODsender = Callback<void(QObject* Sender)>;
using TIPOprocedureMethodBOO = Callback<void(bool Verdadeiro)>;

using ATIPOprocedureMETHOD = QList<TIPOprocedureMETHOD>;
using ATIPOprocedureMethodKEYdown = QList<TIPOprocedureMethodKEYdown>;
using ATIPOprocedureMethodKEYpress = QList<TIPOprocedureMethodKEYpress>;

// ---------------------------------------------------------------------------
// Enumerations. Their ordinals are stored in records and settings.

// Database kind of a server.
enum TTIPOsDADOs : qint32 {
  IsDB2 = 0,
  IsORACLE = 1,
  IsMySQL = 2,
  IsMsSQL = 3,
  IsInforMIX = 4,
  IsFireBIRD = 5,
  IsInterBASE = 6,
  IsPostGreSQL = 7,
  IsPARADOX = 8,
  IsSQLserver = 9,
  IsACCESS = 10,
  IsSYBASE = 11,
  IsSqLite = 12,
  IsDBF = 13,
  IsClientDATAset = 14,
};

// Access library of a server.
enum TTIPOsTABLEs : qint32 {
  IsADO = 0,
  IsBDE = 1,
  IsIBX = 2,
  IsDBX = 3,
  IsZEOS = 4,
  IsIBO = 5,
  IsMDO = 6,
  IsABS = 7,
  IsFireDAC = 8,
  IsDATAaccess = 9,
};

enum TSOserver : qint32 { IsWINDOWS = 0, IsLINUX = 1 };

// What an entry control runs on enter or exit.
enum TProcedureMask_Edit : qint32 {
  NotExec = 0,
  ExecCgc_Cpf = 1,
  ExecNot_Empty = 2,
  ExecCALCULO = 3,
  ExecENABLED = 4,
};

// Stock rule of an item-entry screen.
enum TtipoESTOQUE : qint32 {
  TEsemESTOQUE = 0,
  TEvendaPRODUTO = 1,
  TEvendaNAOnegativo = 2,
  TEaluguelPRODUTO = 3,
  TEaluguelPRODUTOsoCODIGO = 4,
  TEcompraPRODUTO = 5,
};

enum TLarguraPESQSoftDig : qint32 { WidthFrame = 0, FullForm = 1 };
enum TLarguraBOTAOfrm : qint32 { LarguraFORM = 0, LarguraFRAME = 1, LarguraSCREEN = 2 };
enum TBotaoTYPE : qint32 {
  GRIDstringDB = 0,
  GRIDdb = 1,
  GRIDstring = 2,
  GRIDdbPESQ = 3,
  CALENDARIO = 4,
};

// ---------------------------------------------------------------------------
// Records.

// One configured database server; its index in the server list is its number.
// The connection fields name the database connection that the data layer opened
// for the server through that access library (empty when not in use).
struct REGservidores {
  bool AcessoDIRETOasTABELAS = false;
  QString SQLTransacao;
  QString MDOTransacao;
  QString ADOConeccao;
  QString SQLConeccao;
  QString zeosConeccao;
  QString FDConeccao;
  qint32 NUMEROdoSERVIDOR = 0;
  TTIPOsTABLEs TipoTABLEs = IsADO;
  TTIPOsDADOs TipoDADOs = IsDB2;
  QString MDOdataBASE;
  QString DataBASEname;
  QString Data_BASE;
  TSOserver SOserver = IsWINDOWS;
  ArrayString Menus;
  QString AliasNAME;
  QString UserNAME;
  QString PassWord;
  QString Sessao;
  QString Servidor;
  QString DirDADOS;
  QString DirVIRTUAL;
  QString IPnet;
  QString NOMEdoBDpadrao;
};

// One column or entry-control definition.
struct InfoField {
  bool Campo_Existe = true;
  bool Vou_Editar = true;
  bool AutoCodigo = false;
  QString Mascara;
  QString LabelField;
  QString Campo;
  QString IsChar;
  qint32 Tamanho = 0;
  qint32 Decimais = 0;
  qint32 Topo = 0;
  qint32 Canto = 0;
  QChar Tipo;
};

struct InfoIndex {
  ArrayString CAMPOs;
  QString NOME_DO_INDICE_COM_TABELA;
  QString NOME_DO_INDICE_SEM_TABELA;
};

using ArrayInfoField = QList<InfoField>;
using ArrayInfoIndex = QList<InfoIndex>;

// One entry of the table catalogue; its index is the table's catalogue number.
struct TabelasLIST {
  QString Tabela;
  qint32 nSERVIDOR = 0;
  QString TABELAusuario;
  ArrayInfoField CAMPOS;
  ArrayInfoIndex INDICES;
};

// One value in every representation that screens and documents use.
struct BasicTIPOs {
  QString AsCHARsNFePONTO;
  QString AsNumOrZero = QStringLiteral("0");
  QString AsCHARsNFe;
  QString AsStrMask;
  QString AsString;
  QString AsNUMERO;
  qint32 AsInteger = 0;
  double AsFloat = 0;
  TDateTime AsDate = 0;
  bool AsBOO = false;
};
using ABasicTipos = QList<BasicTIPOs>;
using AABasicTipos = QList<ABasicTipos>;

// The state of one edit bar; its index is the bar's slot.
struct regEPCA {
  QString EPCA;  // "L" cleared, "P" loaded by a search, "C" new, "A" existing, "E" deleting
  QString Formulario;
  QString NumREGISTRO;
  ArrayString TABELAsCADASTRO;
  ArrayString TABELAsPESQUISA;
  QString IdentificadorUNIVERSAL;
};

// One menu option.
struct MENU_SYS {
  TipoProcedure Chamar;
  bool IsPadrao = false;
  bool IsEpca = false;
  QString MenuName;
  QString CaptionMENU;
  QString CaminhoMENU;
  QString SenhasMENU;
  QString Formulario;
};

// The logged-in user's rights on one menu option.
struct MENU_UTIL {
  qint32 NUM_MENU = 0;
  bool EXCLUSAO = false;
  bool PESQUISA = false;
  bool ALTERACAO = false;
  bool CADASTRO = false;
};

// One deferred call.
struct RegDisparoMetodos {
  bool LENTO = false;
  bool JaDisparou = false;
  qint32 QInterrupcao = 0;
  TipoProcedure rDispararTP;
  TIPOprocedureMETHOD rDispararTPM;
};
using ARegDM = QList<RegDisparoMetodos>;

// The statement collector of block mode.
struct RegBLOCOsSYS {
  qint32 NUMEROdoSERVIDOR = 0;
  ArrayString SQLs;
  // The server each statement of SQLs was gathered for (same positions; a statement
  // without an entry belongs to the server the flush is given).
  ArrayInteger Servidores;
};

struct regEXITepca {
  QString FORMULARIO;
  TIPOprocedureMETHOD ExecEXITepca;
};

struct InfoReplace {
  QString Conteudo;
  QString Campo;
};
using AInfoReplace = QList<InfoReplace>;
using AAInfoReplace = QList<AInfoReplace>;

struct regRegistroATUAL {
  QString Formulario;
  AAInfoReplace INFOSetGetField;
};
using ARegRA = QList<regRegistroATUAL>;

// Choice of the last print dialog.
struct RegInfoPRN {
  QString Impressora;
  QString Papel;
  QString Selecao;
  QString De;
  QString Ate;
  bool TudoAZ = false;
  bool Tudo199 = false;
  bool Paginas = false;
  bool OK = false;
  qint32 Copias = 0;
};

// One "call" button.
struct RegOpcaoBotaoChamar {
  QString Formulario;
  QString Botao;
  QString SalvarComo;
  TIPOprocedureMETHOD ChamarPM;
  TipoProcedure ChamarP;
};

// The totals of one document screen.
struct RegTOTAL_DOS_ITENS {
  double DescontoPAGARreceber = 0;
  double TOTAL_DOS_ITENS = 0;
  double MaisACRESCIMO = 0;
  double OutroACRESCIMO = 0;
  double TOTAL_DA_NOTA = 0;
  double TOTAL_DO_PEDIDO = 0;
  double TOTAL_SEM_DESCONTO = 0;
  double TOTAL_OUTROS_CAMPOs = 0;
  QString Formulario;
  double QUANTIDADE = 0;
  double ACRESCIMO = 0;
  double DESCONTO = 0;
  QString CampoCHAVE;
  QString ConteudoCHAVE;
};
using ARegTOTAL_DOS_ITENS = QList<RegTOTAL_DOS_ITENS>;

// The items of documents; the records, which hold images and colours, are declared
// in core/catalogo/itensdoc.h.
struct ioITENS;
using AioITENS = QList<ioITENS>;
struct regITENSdocs;
using ITENSdocs = QList<regITENSdocs>;

// The tables of one menu group.
struct TabelasPORmenu {
  ArrayString Tabelas;
  QString CaptionMENU;
};

struct BooSTR {
  bool Verdadeiro = false;
  QString Resultado;  // path with its trailing separator
  QString SemBARRA;   // the same path without it
};

// Named value stacks.
struct REGpopPUSHinteger {
  qint32 NUMERO = 0;
  QString ID;
};
struct REGpopPUSHreal {
  double NUMERO = 0;
  QString ID;
};
struct REGpopPUSHstring {
  QString TEXTO;
  QString ID;
};
struct regPOPpushBOOLEAN {
  bool FLAG = false;
  QString ID;
};

// One text export kept in memory.
struct TTABELAsFILEsTXT {
  QString NomeFILEouTABELA;
  QString TEXTO;
};

// The tray icon data the main window fills.
struct NotifyIconDATA {
  quint32 cbSize = 0;
  quint32 uID = 0;
  quint32 uFlags = 0;
  quint32 uCallbackMessage = 0;
  QString szTip;
};

// The program's own number and date formats; never taken from the machine's locale.
struct FormatoSISTEMA {
  QChar DecimalSeparator = QLatin1Char(',');
  QChar ThousandSeparator = QLatin1Char('.');
  QChar DateSeparator = QLatin1Char('/');
  QChar TimeSeparator = QLatin1Char(':');
  QString ShortDateFormat = QStringLiteral("dd/mm/yy");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};
