#pragma once
// The system-wide state: every subsystem reads and writes these directly, on the
// main thread only. The start-up procedure fills them (rUTILprepararESTADO) and the
// end of the program clears them (rUTILliberarESTADO).
#include "core/types.h"

#include <QPointer>
#include <QWidget>

#include <array>

// ---------------------------------------------------------------------------
// Folders (each ends with "/").

extern QString DirSYS;          // the program folder
extern QString DirTRABsys;      // the work folder
extern QString DirBACKUPsys;    // work folder + "Backup/"
extern QString DirICONEsSYS;    // work folder + "Icones/"
extern QString DirBITMAPsSYS;   // work folder + "BitMaps/"
extern QString DirSTARTsys;     // work folder + "Start.INI/"
extern QString DirTEMPsys;      // the temporary folder
extern QString DirTEMPtempSYS;  // temporary folder + "Temp/"
extern QString DirSTRUCTsys;    // work folder + "Struct/"
extern QString DirLOCALsys;     // the local folder of this workstation
extern QString DirTEXTOsys;     // work folder + "Texto/"
extern QString DirREGsINIsys;   // work folder + "REGsINI/"
extern QString DirBANCOsSYS;    // work folder + "BANCOs/"
extern QString DirEXCELsys;     // work folder + "Excel/"
extern QString DirEMAILsSYS;    // work folder + "EMAILs/"
extern QString DirDADOSsys;     // the data folder of server 1
extern QString DirZIPsSYS;      // work folder + "ZIPs/"

// ---------------------------------------------------------------------------
// Servers, tables and catalogues.

extern QList<REGservidores> ServidoresSYS;
extern QList<TabelasLIST> TabelasSYS;
extern QList<TabelasPORmenu> TabelasPORmenuSYS;
extern QList<TIPOprocedureMETHODintAS2> NewSERVERsys;
extern TTIPOsTABLEs TipoTABLEsSYS;
extern TTIPOsDADOs TipoDADOsSYS;
extern TTIPOsTABLEs TipoTABLEsLOCALsys;
extern TTIPOsDADOs TipoDADOsLOCALsys;
extern qint32 ServidorEMPRESAsys;
extern qint32 EmpresaSYS;
extern ArrayString TabelasFIXASsys;
extern ArrayString TabelasMOVEISsys;
extern ArrayString TabelasDIARIOsys;
extern qint32 ServidorDIARIOsys;   // the current daily server
extern qint32 ServidorDIARIO2sys;  // the server whose data folder holds the daily database
extern bool VariosSERVIDOREsSYS;
extern bool AcessoDIRETOsys;
extern qint32 ContadorSQLsys;
extern bool IsBLOCOsys;
extern RegBLOCOsSYS BlocosSYS;
extern qint32 IniciouSYS;  // 2002 while the system runs

// The value of IniciouSYS while the system runs.
inline constexpr qint32 SistemaRODANDO = 2002;

// ---------------------------------------------------------------------------
// Entry, edit bars and menus.

extern ARegRIC RICsys;
extern qint32 RICatualSYS;  // slot of the entry control that last received the focus
extern QList<regEPCA> EPCAsys;
extern qint32 EPCAatualSYS;
extern QList<MENU_SYS> MenuOPCOEs;
extern QList<MENU_UTIL> MenuDIREITOs;
extern qint32 MenuATUALsys;
extern bool ComSENHAsys;
extern QString UsuarioSYS;
extern QString SenhaSYS;
extern ArrayString SenhasNOMEsSYS;
extern bool ExitOKsys;
extern bool SalvandoSYS;
extern bool SobrescreverSYS;  // typing mode given to non-date fields on entry
extern ArrayString CamposCHAVEsys;
extern ArrayString ConteudosCHAVEsys;
extern ArrayString CamposSALVOsSYS;
extern ArrayString ConteudosSALVOsSYS;
extern ArrayString CamposSYS;     // field names an edit bar publishes before a data call
extern ArrayString ConteudosSYS;  // their values
extern AAInfoReplace INFOReplaceSYS;
extern ARegRA RegistroATUALsys;
extern QList<regEXITepca> ExitEPCAsys;
extern QList<RegOpcaoBotaoChamar> BotaoCHAMARsys;
extern ARegTOTAL_DOS_ITENS TotalITENsSYS;
extern ArrayString LinhaGRADEbufSYS;
extern qint32 LinhaGRADEsys;
extern ArrayString LinhaCOPIADAsys;  // row clipboard shared by all string grids
extern qint32 LinhaNEXTsys;          // row of the last write into the next empty grid row
extern QPointer<QWidget> FormATUALsys;
extern QPointer<QWidget> FormMAINsys;
extern quint16 TeclaENTERsys;

// The user marker before anybody logs in.
inline const QString SemUSUARIOsys = QStringLiteral("Qnzv & Wfgqpdn $ Hph # Zmeixm");

// ---------------------------------------------------------------------------
// Deferred calls, values and scratch.

extern ARegDM DisparoMETODOs;
extern TDateTime DataSYS;  // the working date
extern TDateTime HojeSYS;  // the machine's date when the program started
extern QString TerminalSYS;
extern QString RamoSYS;
extern QString MenusHABILITADOsSYS;
extern QString ImpressoraPADRAOsys;
extern RegInfoPRN InfoPRNsys;
extern AArrayString MascarasSYS;
extern AArrayString ValoresSYS;
extern ArrayString VazioSYS;
extern ArrayString VazioSYS2;
extern ArrayString CamposCOPIAsys;
extern QList<REGpopPUSHinteger> PilhaINTEIROsys;
extern QList<REGpopPUSHreal> PilhaREALsys;
extern QList<REGpopPUSHstring> PilhaTEXTOsys;
extern QList<regPOPpushBOOLEAN> PilhaFLAGsys;
extern qint32 PopINTEIROsys;
extern bool PopFLAGsys;
extern QString UltimoNOMEaleatorio;
extern QString UltimoGUIDsys;
extern QList<TTABELAsFILEsTXT> ArquivosTXTsys;
extern qint32 ModoTXTsys;
extern bool ReiniciarSYS;
extern bool FechandoSYS;
extern ArrayString TempVISTOsSYS;
extern QStringList ListaAUXsys;
extern QPointer<QWidget> CanvasSYS;  // the control whose font measures caption widths
extern NotifyIconDATA IconeBANDEJAsys;
extern std::array<qint32, 5> MoverSALVOsys;
extern std::array<QString, 4> DataEXTENSOsys;
extern FormatoSISTEMA FormatoSYS;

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
  QString DirSYS;    // empty: the program folder of the platform
  QString DirTRAB;
  QString DirTEMP;
  QString DirLOCAL;
  QString DirDADOS;
};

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
