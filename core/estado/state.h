#pragma once
// The system-wide state: every subsystem reads and writes these directly, on the
// main thread only. The start-up procedure fills them (rUTILprepararESTADO) and the
// end of the program clears them (rUTILliberarESTADO).
#include "core/estado/controlregs.h"
#include "core/types.h"

#include <QPointer>

#include <array>

// ---------------------------------------------------------------------------
// The state, one record per subject. Each record's member initialisers are the
// state before start-up; rUTILliberarESTADO returns to it by assigning fresh records.

// The folders, each ending with "/".
struct EstadoPASTAS {
  QString DirSYS;          // the program folder
  QString DirTRABsys;      // the work folder
  QString DirBACKUPsys;    // work folder + "Backup/"
  QString DirICONEsSYS;    // work folder + "Icones/"
  QString DirBITMAPsSYS;   // work folder + "BitMaps/"
  QString DirSTARTsys;     // work folder + "Start.INI/"
  QString DirTEMPsys;      // the temporary folder
  QString DirTEMPtempSYS;  // temporary folder + "Temp/"
  QString DirSTRUCTsys;    // work folder + "Struct/"
  QString DirLOCALsys;     // the local folder of this workstation
  QString DirTEXTOsys;     // work folder + "Texto/"
  QString DirREGsINIsys;   // work folder + "REGsINI/"
  QString DirBANCOsSYS;    // work folder + "BANCOs/"
  QString DirEXCELsys;     // work folder + "Excel/"
  QString DirEMAILsSYS;    // work folder + "EMAILs/"
  QString DirDADOSsys;     // the data folder of server 1
  QString DirZIPsSYS;      // work folder + "ZIPs/"
};
extern EstadoPASTAS PastasESTADO;

// Servers, tables, catalogues and statement blocks.
struct EstadoSERVIDORES {
  QList<REGservidores> ServidoresSYS;
  QList<TabelasLIST> TabelasSYS;
  QList<TabelasPORmenu> TabelasPORmenuSYS;
  QList<TIPOprocedureMETHODintAS2> NewSERVERsys;
  TTIPOsTABLEs TipoTABLEsSYS = IsADO;
  TTIPOsDADOs TipoDADOsSYS = IsDB2;
  TTIPOsTABLEs TipoTABLEsLOCALsys = IsADO;
  TTIPOsDADOs TipoDADOsLOCALsys = IsDB2;
  qint32 ServidorEMPRESAsys = 0;
  qint32 EmpresaSYS = 0;
  ArrayString TabelasFIXASsys;
  ArrayString TabelasMOVEISsys;
  ArrayString TabelasDIARIOsys;
  qint32 ServidorDIARIOsys = 0;   // the current daily server
  qint32 ServidorDIARIO2sys = 0;  // the server whose data folder holds the daily database
  bool VariosSERVIDOREsSYS = false;
  bool AcessoDIRETOsys = false;
  qint32 ContadorSQLsys = 0;
  bool IsBLOCOsys = false;
  RegBLOCOsSYS BlocosSYS;
};
extern EstadoSERVIDORES ServidoresESTADO;

// The login, the user, the workstation and the menus.
struct EstadoUSUARIO {
  bool ComSENHAsys = false;
  QString UsuarioSYS;
  QString SenhaSYS;
  ArrayString SenhasNOMEsSYS;
  QString TerminalSYS;
  QString RamoSYS;
  QList<MENU_SYS> MenuOPCOEs;
  QList<MENU_UTIL> MenuDIREITOs;
  qint32 MenuATUALsys = 0;
  QString MenusHABILITADOsSYS;
};
extern EstadoUSUARIO UsuarioESTADO;

// Entry controls, edit-bar slots, grids and forms.
struct EstadoEDICAO {
  ARegRIC RICsys;
  qint32 RICatualSYS = 0;  // slot of the entry control that last received the focus
  QList<regEPCA> EPCAsys;
  qint32 EPCAatualSYS = 0;
  bool ExitOKsys = false;
  bool SalvandoSYS = false;
  bool SobrescreverSYS = false;  // typing mode given to non-date fields on entry
  ArrayString CamposCHAVEsys;
  ArrayString ConteudosCHAVEsys;
  ArrayString CamposSALVOsSYS;
  ArrayString ConteudosSALVOsSYS;
  ArrayString CamposSYS;     // field names an edit bar publishes before a data call
  ArrayString ConteudosSYS;  // their values
  ArrayString CamposCOPIAsys;
  AAInfoReplace INFOReplaceSYS;
  ARegRA RegistroATUALsys;
  QList<regEXITepca> ExitEPCAsys;
  QList<RegOpcaoBotaoChamar> BotaoCHAMARsys;
  ARegTOTAL_DOS_ITENS TotalITENsSYS;
  ArrayString LinhaGRADEbufSYS;
  qint32 LinhaGRADEsys = 0;
  ArrayString LinhaCOPIADAsys;     // row clipboard shared by all string grids
  qint32 LinhaNEXTsys = 0;         // row of the last write into the next empty grid row
  QPointer<QObject> FormATUALsys;  // a window
  QPointer<QObject> FormMAINsys;   // the main window
  quint16 TeclaENTERsys = 0;
  std::array<qint32, 5> MoverSALVOsys{};
};
extern EstadoEDICAO EdicaoESTADO;

// The running system: its marker, deferred calls, dates, printing, formats and scratch values.
struct EstadoSISTEMA {
  qint32 IniciouSYS = 0;  // 2002 while the system runs
  ARegDM DisparoMETODOs;
  TDateTime DataSYS = 0;  // the working date
  TDateTime HojeSYS = 0;  // the machine's date when the program started
  QString ImpressoraPADRAOsys;
  RegInfoPRN InfoPRNsys;
  AArrayString MascarasSYS;
  AArrayString ValoresSYS;
  ArrayString VazioSYS;
  ArrayString VazioSYS2;
  QList<REGpopPUSHinteger> PilhaINTEIROsys;
  QList<REGpopPUSHreal> PilhaREALsys;
  QList<REGpopPUSHstring> PilhaTEXTOsys;
  QList<regPOPpushBOOLEAN> PilhaFLAGsys;
  qint32 PopINTEIROsys = 0;
  bool PopFLAGsys = false;
  QString UltimoNOMEaleatorio;
  QString UltimoGUIDsys;
  QList<TTABELAsFILEsTXT> ArquivosTXTsys;
  qint32 ModoTXTsys = 0;
  bool ReiniciarSYS = false;
  bool FechandoSYS = false;
  ArrayString TempVISTOsSYS;
  QStringList ListaAUXsys;
  QPointer<QObject> CanvasSYS;  // the control whose font measures caption widths
  NotifyIconDATA IconeBANDEJAsys;
  std::array<QString, 4> DataEXTENSOsys{};
  FormatoSISTEMA FormatoSYS;
  bool AvisoTEMPORARIAdado = false;  // the user was told the temporary folder is not cleaned
};
extern EstadoSISTEMA SistemaESTADO;

// The names the code reaches PastasESTADO by.
extern QString& DirSYS;
extern QString& DirTRABsys;
extern QString& DirBACKUPsys;
extern QString& DirICONEsSYS;
extern QString& DirBITMAPsSYS;
extern QString& DirSTARTsys;
extern QString& DirTEMPsys;
extern QString& DirTEMPtempSYS;
extern QString& DirSTRUCTsys;
extern QString& DirLOCALsys;
extern QString& DirTEXTOsys;
extern QString& DirREGsINIsys;
extern QString& DirBANCOsSYS;
extern QString& DirEXCELsys;
extern QString& DirEMAILsSYS;
extern QString& DirDADOSsys;
extern QString& DirZIPsSYS;

// The names the code reaches ServidoresESTADO by.
extern QList<REGservidores>& ServidoresSYS;
extern QList<TabelasLIST>& TabelasSYS;
extern QList<TabelasPORmenu>& TabelasPORmenuSYS;
extern QList<TIPOprocedureMETHODintAS2>& NewSERVERsys;
extern TTIPOsTABLEs& TipoTABLEsSYS;
extern TTIPOsDADOs& TipoDADOsSYS;
extern TTIPOsTABLEs& TipoTABLEsLOCALsys;
extern TTIPOsDADOs& TipoDADOsLOCALsys;
extern qint32& ServidorEMPRESAsys;
extern qint32& EmpresaSYS;
extern ArrayString& TabelasFIXASsys;
extern ArrayString& TabelasMOVEISsys;
extern ArrayString& TabelasDIARIOsys;
extern qint32& ServidorDIARIOsys;
extern qint32& ServidorDIARIO2sys;
extern bool& VariosSERVIDOREsSYS;
extern bool& AcessoDIRETOsys;
extern qint32& ContadorSQLsys;
extern bool& IsBLOCOsys;
extern RegBLOCOsSYS& BlocosSYS;

// The names the code reaches UsuarioESTADO by.
extern bool& ComSENHAsys;
extern QString& UsuarioSYS;
extern QString& SenhaSYS;
extern ArrayString& SenhasNOMEsSYS;
extern QString& TerminalSYS;
extern QString& RamoSYS;
extern QList<MENU_SYS>& MenuOPCOEs;
extern QList<MENU_UTIL>& MenuDIREITOs;
extern qint32& MenuATUALsys;
extern QString& MenusHABILITADOsSYS;

// The names the code reaches EdicaoESTADO by.
extern ARegRIC& RICsys;
extern qint32& RICatualSYS;
extern QList<regEPCA>& EPCAsys;
extern qint32& EPCAatualSYS;
extern bool& ExitOKsys;
extern bool& SalvandoSYS;
extern bool& SobrescreverSYS;
extern ArrayString& CamposCHAVEsys;
extern ArrayString& ConteudosCHAVEsys;
extern ArrayString& CamposSALVOsSYS;
extern ArrayString& ConteudosSALVOsSYS;
extern ArrayString& CamposSYS;
extern ArrayString& ConteudosSYS;
extern ArrayString& CamposCOPIAsys;
extern AAInfoReplace& INFOReplaceSYS;
extern ARegRA& RegistroATUALsys;
extern QList<regEXITepca>& ExitEPCAsys;
extern QList<RegOpcaoBotaoChamar>& BotaoCHAMARsys;
extern ARegTOTAL_DOS_ITENS& TotalITENsSYS;
extern ArrayString& LinhaGRADEbufSYS;
extern qint32& LinhaGRADEsys;
extern ArrayString& LinhaCOPIADAsys;
extern qint32& LinhaNEXTsys;
extern QPointer<QObject>& FormATUALsys;
extern QPointer<QObject>& FormMAINsys;
extern quint16& TeclaENTERsys;
extern std::array<qint32, 5>& MoverSALVOsys;

// The names the code reaches SistemaESTADO by.
extern qint32& IniciouSYS;
extern ARegDM& DisparoMETODOs;
extern TDateTime& DataSYS;
extern TDateTime& HojeSYS;
extern QString& ImpressoraPADRAOsys;
extern RegInfoPRN& InfoPRNsys;
extern AArrayString& MascarasSYS;
extern AArrayString& ValoresSYS;
extern ArrayString& VazioSYS;
extern ArrayString& VazioSYS2;
extern QList<REGpopPUSHinteger>& PilhaINTEIROsys;
extern QList<REGpopPUSHreal>& PilhaREALsys;
extern QList<REGpopPUSHstring>& PilhaTEXTOsys;
extern QList<regPOPpushBOOLEAN>& PilhaFLAGsys;
extern qint32& PopINTEIROsys;
extern bool& PopFLAGsys;
extern QString& UltimoNOMEaleatorio;
extern QString& UltimoGUIDsys;
extern QList<TTABELAsFILEsTXT>& ArquivosTXTsys;
extern qint32& ModoTXTsys;
extern bool& ReiniciarSYS;
extern bool& FechandoSYS;
extern ArrayString& TempVISTOsSYS;
extern QStringList& ListaAUXsys;
extern QPointer<QObject>& CanvasSYS;
extern NotifyIconDATA& IconeBANDEJAsys;
extern std::array<QString, 4>& DataEXTENSOsys;
extern FormatoSISTEMA& FormatoSYS;

// The value of IniciouSYS while the system runs.
inline constexpr qint32 SistemaRODANDO = 2002;

// The user marker before anybody logs in.
inline const QString SemUSUARIOsys = QStringLiteral("Qnzv & Wfgqpdn $ Hph # Zmeixm");

// The empty-list marker text.
inline const QString VAZIOsys = QStringLiteral("VAZIO");

// The [SISTEMA] key holding the start time (HHMMSS) that guards against restart loops.
inline const QString ChaveHORAINIsys = QStringLiteral("HORAINISYS");

// ---------------------------------------------------------------------------
// Registries.

// Appends a zero-initialised entry to the entry-control registry; returns its index.
qint32 rUTILnovoRIC();
// Appends an edit-bar slot with its two empty table lists; returns its index.
qint32 rUTILnovoEPCA();

// ---------------------------------------------------------------------------
// Start and end of the system-wide state.

// The folders the start-up procedure reads from the settings; empty texts fall
// back to the program folder (work, local) or its "Temp/" (temporary).
struct PastasSISTEMA {
  QString DirSYS;  // empty: the program folder of the platform
  QString DirTRAB;
  QString DirTEMP;
  QString DirLOCAL;
  QString DirDADOS;
};

// The field masks every start sets: field-name pattern and edit mask.
AArrayString rUTILmascarasPADRAO();

// What the start-up procedure sets in the system-wide state, in its order: marker,
// program folder, utility and support form state, folders (created when missing),
// empty-list markers, menus text, direct access, masks, values, dates, print choice,
// user marker, edit-bar slots, terminal name and number formats.
void rUTILprepararESTADO(const PastasSISTEMA& pastas = {});
// What creating the toolbox's support form sets: the Enter key, the statement
// counter, the rights and server-change lists, the text-file mode, the company's
// server, the password names and the daily servers.
void rUTILestadoSUPORTE();
// Sets the work folder and every folder derived from it, creating missing ones.
void rUTILdefinirPASTAS(const PastasSISTEMA& pastas);
// Back to the state before start-up: every variable zero, empty or unset.
void rUTILliberarESTADO();
