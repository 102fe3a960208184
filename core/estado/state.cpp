/*
 * Defines the system-wide state and takes it through its life. The values live in five records,
 * and the global names used elsewhere are references into them, so replacing a record resets all
 * its names at once. rUTILprepararESTADO creates the utility and support forms, settles the
 * folders and sets the starting values; rUTILliberarESTADO runs the routines registered by other
 * libraries, destroys the forms and puts the records back to their defaults. The order inside both
 * matters, because later steps use what earlier ones set.
 */
#include "core/estado/state.h"

#include "core/estado/deferred.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/maquina.h"
#include "core/arquivos/pastas.h"
#include "core/estado/suporte.h"
#include "core/datas/tdatetime.h"
#include "core/estado/estados.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

// These objects stay at the same address for the whole run. A reset assigns a fresh record into
// them and never replaces the object itself, which keeps the references below valid.
EstadoPASTAS PastasESTADO;
EstadoSERVIDORES ServidoresESTADO;
EstadoUSUARIO UsuarioESTADO;
EstadoEDICAO EdicaoESTADO;
EstadoSISTEMA SistemaESTADO;

// Each name is bound for good to one field of a record: assigning to it writes the field, and it
// cannot be made to refer to anything else. A new state value needs both the field in its record
// and a reference here.
QString& DirSYS = PastasESTADO.DirSYS;
QString& DirTRABsys = PastasESTADO.DirTRABsys;
QString& DirBACKUPsys = PastasESTADO.DirBACKUPsys;
QString& DirICONEsSYS = PastasESTADO.DirICONEsSYS;
QString& DirBITMAPsSYS = PastasESTADO.DirBITMAPsSYS;
QString& DirSTARTsys = PastasESTADO.DirSTARTsys;
QString& DirTEMPsys = PastasESTADO.DirTEMPsys;
QString& DirTEMPtempSYS = PastasESTADO.DirTEMPtempSYS;
QString& DirSTRUCTsys = PastasESTADO.DirSTRUCTsys;
QString& DirLOCALsys = PastasESTADO.DirLOCALsys;
QString& DirTEXTOsys = PastasESTADO.DirTEXTOsys;
QString& DirREGsINIsys = PastasESTADO.DirREGsINIsys;
QString& DirBANCOsSYS = PastasESTADO.DirBANCOsSYS;
QString& DirEXCELsys = PastasESTADO.DirEXCELsys;
QString& DirEMAILsSYS = PastasESTADO.DirEMAILsSYS;
QString& DirDADOSsys = PastasESTADO.DirDADOSsys;
QString& DirZIPsSYS = PastasESTADO.DirZIPsSYS;

QList<REGservidores>& ServidoresSYS = ServidoresESTADO.ServidoresSYS;
QList<TabelasLIST>& TabelasSYS = ServidoresESTADO.TabelasSYS;
QList<TabelasPORmenu>& TabelasPORmenuSYS = ServidoresESTADO.TabelasPORmenuSYS;
QList<TIPOprocedureMETHODintAS2>& NewSERVERsys = ServidoresESTADO.NewSERVERsys;
TTIPOsTABLEs& TipoTABLEsSYS = ServidoresESTADO.TipoTABLEsSYS;
TTIPOsDADOs& TipoDADOsSYS = ServidoresESTADO.TipoDADOsSYS;
TTIPOsTABLEs& TipoTABLEsLOCALsys = ServidoresESTADO.TipoTABLEsLOCALsys;
TTIPOsDADOs& TipoDADOsLOCALsys = ServidoresESTADO.TipoDADOsLOCALsys;
qint32& ServidorEMPRESAsys = ServidoresESTADO.ServidorEMPRESAsys;
qint32& EmpresaSYS = ServidoresESTADO.EmpresaSYS;
ArrayString& TabelasFIXASsys = ServidoresESTADO.TabelasFIXASsys;
ArrayString& TabelasMOVEISsys = ServidoresESTADO.TabelasMOVEISsys;
ArrayString& TabelasDIARIOsys = ServidoresESTADO.TabelasDIARIOsys;
qint32& ServidorDIARIOsys = ServidoresESTADO.ServidorDIARIOsys;
qint32& ServidorDIARIO2sys = ServidoresESTADO.ServidorDIARIO2sys;
bool& VariosSERVIDOREsSYS = ServidoresESTADO.VariosSERVIDOREsSYS;
bool& AcessoDIRETOsys = ServidoresESTADO.AcessoDIRETOsys;
qint32& ContadorSQLsys = ServidoresESTADO.ContadorSQLsys;
bool& IsBLOCOsys = ServidoresESTADO.IsBLOCOsys;
RegBLOCOsSYS& BlocosSYS = ServidoresESTADO.BlocosSYS;

bool& ComSENHAsys = UsuarioESTADO.ComSENHAsys;
QString& UsuarioSYS = UsuarioESTADO.UsuarioSYS;
QString& SenhaSYS = UsuarioESTADO.SenhaSYS;
ArrayString& SenhasNOMEsSYS = UsuarioESTADO.SenhasNOMEsSYS;
QString& TerminalSYS = UsuarioESTADO.TerminalSYS;
QString& RamoSYS = UsuarioESTADO.RamoSYS;
QList<MENU_SYS>& MenuOPCOEs = UsuarioESTADO.MenuOPCOEs;
QList<MENU_UTIL>& MenuDIREITOs = UsuarioESTADO.MenuDIREITOs;
qint32& MenuATUALsys = UsuarioESTADO.MenuATUALsys;
QString& MenusHABILITADOsSYS = UsuarioESTADO.MenusHABILITADOsSYS;

ARegRIC& RICsys = EdicaoESTADO.RICsys;
qint32& RICatualSYS = EdicaoESTADO.RICatualSYS;
QList<regEPCA>& EPCAsys = EdicaoESTADO.EPCAsys;
qint32& EPCAatualSYS = EdicaoESTADO.EPCAatualSYS;
bool& ExitOKsys = EdicaoESTADO.ExitOKsys;
bool& SalvandoSYS = EdicaoESTADO.SalvandoSYS;
bool& SobrescreverSYS = EdicaoESTADO.SobrescreverSYS;
ArrayString& CamposCHAVEsys = EdicaoESTADO.CamposCHAVEsys;
ArrayString& ConteudosCHAVEsys = EdicaoESTADO.ConteudosCHAVEsys;
ArrayString& CamposSALVOsSYS = EdicaoESTADO.CamposSALVOsSYS;
ArrayString& ConteudosSALVOsSYS = EdicaoESTADO.ConteudosSALVOsSYS;
ArrayString& CamposSYS = EdicaoESTADO.CamposSYS;
ArrayString& ConteudosSYS = EdicaoESTADO.ConteudosSYS;
ArrayString& CamposCOPIAsys = EdicaoESTADO.CamposCOPIAsys;
AAInfoReplace& INFOReplaceSYS = EdicaoESTADO.INFOReplaceSYS;
ARegRA& RegistroATUALsys = EdicaoESTADO.RegistroATUALsys;
QList<regEXITepca>& ExitEPCAsys = EdicaoESTADO.ExitEPCAsys;
QList<RegOpcaoBotaoChamar>& BotaoCHAMARsys = EdicaoESTADO.BotaoCHAMARsys;
ARegTOTAL_DOS_ITENS& TotalITENsSYS = EdicaoESTADO.TotalITENsSYS;
ArrayString& LinhaGRADEbufSYS = EdicaoESTADO.LinhaGRADEbufSYS;
qint32& LinhaGRADEsys = EdicaoESTADO.LinhaGRADEsys;
ArrayString& LinhaCOPIADAsys = EdicaoESTADO.LinhaCOPIADAsys;
qint32& LinhaNEXTsys = EdicaoESTADO.LinhaNEXTsys;
// A QPointer becomes null when its object is destroyed, so code that reads either form must test
// it first, even if it was set earlier.
QPointer<QObject>& FormATUALsys = EdicaoESTADO.FormATUALsys;
QPointer<QObject>& FormMAINsys = EdicaoESTADO.FormMAINsys;
quint16& TeclaENTERsys = EdicaoESTADO.TeclaENTERsys;
std::array<qint32, 5>& MoverSALVOsys = EdicaoESTADO.MoverSALVOsys;

qint32& IniciouSYS = SistemaESTADO.IniciouSYS;
// The list of deferred calls that the timers of TfrmUTIL run. It belongs to the state and not to
// the form, but building the form empties it.
ARegDM& DisparoMETODOs = SistemaESTADO.DisparoMETODOs;
TDateTime& DataSYS = SistemaESTADO.DataSYS;
TDateTime& HojeSYS = SistemaESTADO.HojeSYS;
QString& ImpressoraPADRAOsys = SistemaESTADO.ImpressoraPADRAOsys;
RegInfoPRN& InfoPRNsys = SistemaESTADO.InfoPRNsys;
AArrayString& MascarasSYS = SistemaESTADO.MascarasSYS;
AArrayString& ValoresSYS = SistemaESTADO.ValoresSYS;
ArrayString& VazioSYS = SistemaESTADO.VazioSYS;
ArrayString& VazioSYS2 = SistemaESTADO.VazioSYS2;
// The four stacks behind the push and pop routines. Building TfrmUTIL empties them too, so nothing
// pushed before rUTILprepararESTADO can be popped after it.
QList<REGpopPUSHinteger>& PilhaINTEIROsys = SistemaESTADO.PilhaINTEIROsys;
QList<REGpopPUSHreal>& PilhaREALsys = SistemaESTADO.PilhaREALsys;
QList<REGpopPUSHstring>& PilhaTEXTOsys = SistemaESTADO.PilhaTEXTOsys;
QList<regPOPpushBOOLEAN>& PilhaFLAGsys = SistemaESTADO.PilhaFLAGsys;
qint32& PopINTEIROsys = SistemaESTADO.PopINTEIROsys;
bool& PopFLAGsys = SistemaESTADO.PopFLAGsys;
QString& UltimoNOMEaleatorio = SistemaESTADO.UltimoNOMEaleatorio;
QString& UltimoGUIDsys = SistemaESTADO.UltimoGUIDsys;
QList<TTABELAsFILEsTXT>& ArquivosTXTsys = SistemaESTADO.ArquivosTXTsys;
qint32& ModoTXTsys = SistemaESTADO.ModoTXTsys;
bool& ReiniciarSYS = SistemaESTADO.ReiniciarSYS;
bool& FechandoSYS = SistemaESTADO.FechandoSYS;
ArrayString& TempVISTOsSYS = SistemaESTADO.TempVISTOsSYS;
QStringList& ListaAUXsys = SistemaESTADO.ListaAUXsys;
QPointer<QObject>& CanvasSYS = SistemaESTADO.CanvasSYS;
NotifyIconDATA& IconeBANDEJAsys = SistemaESTADO.IconeBANDEJAsys;
std::array<QString, 4>& DataEXTENSOsys = SistemaESTADO.DataEXTENSOsys;
FormatoSISTEMA& FormatoSYS = SistemaESTADO.FormatoSYS;

// Answers the index of the new entry, not a reference to it: a later append may move the entries
// in memory, while the index stays good until the list is cleared or entries before it are
// removed.
qint32 rUTILnovoRIC() {
  RICsys.append(RegInfoControls{});
  return qint32(RICsys.size() - 1);
}

qint32 rUTILnovoEPCA() {
  EPCAsys.append(regEPCA{});
  return qint32(EPCAsys.size() - 1);
}

namespace {

// Creates the folder and every missing parent; answers whether it exists afterwards.
bool criarPASTA(const QString& pasta) { return !pasta.isEmpty() && QDir().mkpath(pasta); }

// The trimmed text is normalised and given its closing slash before the test, so a text of blanks
// alone counts as no folder and gives the default.
QString pastaOU(const QString& valor, const QString& padrao) {
  const QString v = platform::withSlash(platform::normalisedPath(valor.trimmed()));
  return v.isEmpty() ? padrao : v;
}

// What creating the support form sets.
void estadoSUPORTE() {
  TeclaENTERsys = 13;
  ContadorSQLsys = 0;
  MenuDIREITOs.clear();
  NewSERVERsys.clear();
  VariosSERVIDOREsSYS = false;
  SalvandoSYS = false;
  ModoTXTsys = 2;
  ServidorEMPRESAsys = 1;
  // The whole list is assigned, not appended to, so running this again leaves the same 24 names in
  // the same order.
  SenhasNOMEsSYS = {"SenhaTODOS",    "SenhaSALVAR",       "SenhaALTERAR",  "SenhaEXCLUIR",  "SenhaVISUALIZAR",
                    "SenhaIMPRIMIR", "SenhaCFGprn",       "SenhaCLEAR",    "SenhaSALVARii", "SenhaEXCLUIRmais",
                    "SenhaEMAIL",    "SenhaENVIARok",     "SenhaMENU",     "SenhaREPETIR",  "SenhaIMPRIMIRii",
                    "SenhaCORINGA",  "SenhaVISUALIZARii", "SenhaBARRAprn", "SenhaDIGITAR",  "SenhaEXCLUIRall",
                    "SenhaNOVO",     "SenhaCOPIAR",       "SenhaUSUARIO1", "SenhaUSUARIO2"};
  IsBLOCOsys = false;
  ServidorDIARIOsys = 0;
  ServidorDIARIO2sys = 0;
}

}  // namespace

// Lets other sources apply the same defaults as rUTILprepararESTADO, which calls the local routine
// directly.
void rUTILestadoSUPORTE() { estadoSUPORTE(); }

// Needs DirSYS to be set already, since it is the fallback for the work, local and data folders
// and the base of the default temporary folder.
void rUTILdefinirPASTAS(const PastasSISTEMA& pastas) {
  DirTRABsys = pastaOU(pastas.DirTRAB, DirSYS);
  // This must come before the subfolders are derived. If the work folder cannot be made, they all
  // move under DirSYS: with DirSYS "/app/", the backup folder becomes "/app/Backup/".
  if (!criarPASTA(DirTRABsys)) DirTRABsys = DirSYS;
  DirBACKUPsys = DirTRABsys + "Backup/";
  DirICONEsSYS = DirTRABsys + "Icones/";
  DirBITMAPsSYS = DirTRABsys + "BitMaps/";
  DirSTARTsys = DirTRABsys + "Start.INI/";
  DirSTRUCTsys = DirTRABsys + "Struct/";
  DirTEXTOsys = DirTRABsys + "Texto/";
  DirREGsINIsys = DirTRABsys + "REGsINI/";
  DirBANCOsSYS = DirTRABsys + "BANCOs/";
  DirEXCELsys = DirTRABsys + "Excel/";
  DirEMAILsSYS = DirTRABsys + "EMAILs/";
  DirZIPsSYS = DirTRABsys + "ZIPs/";
  // The default temporary folder hangs from DirSYS, not from the work folder, so moving DirTRAB
  // alone does not move it.
  DirTEMPsys = pastaOU(pastas.DirTEMP, DirSYS + "Temp/");
  DirTEMPtempSYS = DirTEMPsys + "Temp/";
  DirLOCALsys = pastaOU(pastas.DirLOCAL, DirSYS);
  DirDADOSsys = pastaOU(pastas.DirDADOS, DirSYS);

  // A temporary folder the program makes elsewhere is marked: its clean-up may empty it.
  const bool temporariaNOVA = !QFileInfo(DirTEMPsys).exists();
  // Whether the temporary folder existed had to be asked before this loop, which creates it. A
  // folder that cannot be made here is passed over in silence and its path is kept.
  for (const QString& p :
       {DirBACKUPsys, DirICONEsSYS, DirBITMAPsSYS, DirSTARTsys, DirSTRUCTsys, DirTEXTOsys, DirREGsINIsys, DirBANCOsSYS,
        DirEXCELsys, DirEMAILsSYS, DirZIPsSYS, DirTEMPsys, DirTEMPtempSYS, DirLOCALsys, DirDADOSsys})
    criarPASTA(p);
  // The program's own Temp folders are left unmarked. With DirSYS "/app/", a new "/app/Temp/" gets
  // no mark, while a new "/var/work/" does.
  const bool propria = DirTEMPsys == DirSYS + "Temp/" || DirTEMPsys == DirTRABsys + "Temp/";
  // The folder is checked again because its creation may have failed, and then there is nothing to
  // mark.
  if (temporariaNOVA && !propria && QDir(DirTEMPsys).exists()) rUTILmarcarTEMPORARIA(DirTEMPsys);
}

// Each row pairs a field-name pattern with its input mask. The third row holds two masks in one
// text, parted by ";".
AArrayString rUTILmascarasPADRAO() {
  return {{"F?O?N?E", "99 9999-9999"},
          {"F?A?X", "99 9999-9999"},
          {"C?G?C_C?P?F", "99.999.999/9999-99;999.999.999-99"},
          {"PLACA", "aaa-9999"}};
}

// Brings the state to its starting values. It can run again: both forms are created anew and the
// lists set here are cleared or replaced, but fields not named here keep their values unless
// rUTILliberarESTADO ran in between.
void rUTILprepararESTADO(const PastasSISTEMA& pastas) {
  IniciouSYS = SistemaRODANDO;
  FechandoSYS = false;
  // An empty DirSYS means the folder of the program. This is settled first because the folder
  // defaults and the menu file below are built on it.
  DirSYS = pastas.DirSYS.isEmpty() ? platform::programFolder()
                                   : platform::withSlash(platform::normalisedPath(pastas.DirSYS));

  // The constructor clears the deferred calls and the value stacks and sets FormMAINsys to null,
  // so anything scheduled, pushed or assigned there must come after this line.
  TfrmUTIL::criar();
  estadoSUPORTE();
  TfrmSuporte::criar();
  rUTILfecharAOsinal(true);

  // Folders not given by the caller come from Rodavo2.INI.
  PastasSISTEMA lidas = pastas;
  // Reads the key only when the caller left the folder empty, so a folder given in the argument
  // wins over the file. If neither gives one, rUTILdefinirPASTAS applies its default.
  auto ler = [](QString& valor, const char* secao, const char* chave) {
    if (valor.isEmpty()) rUTILlerINIsistema(QString::fromLatin1(secao), QString::fromLatin1(chave), valor);
  };
  ler(lidas.DirTRAB, "SISTEMA", "DirTRAB");
  ler(lidas.DirTEMP, "SISTEMA", "DirTEMP");
  ler(lidas.DirLOCAL, "SISTEMA", "DirLOCAL");
  ler(lidas.DirDADOS, "SERVIDOR1", "DirDADOS");
  rUTILdefinirPASTAS(lidas);

  VazioSYS = {VAZIOsys};
  VazioSYS2 = {VAZIOsys};
  CamposCOPIAsys = {QString()};
  rUTILlerTXT2(DirSYS + "V2MENU.MI", MenusHABILITADOsSYS);
  // With the registry empty, the next rUTILnovoRIC answers 0.
  RICsys.clear();
  AcessoDIRETOsys = true;
  TabelasSYS.clear();
  TabelasPORmenuSYS.clear();
  TerminalSYS = rUTILnomeCOMPUTADOR();
  MascarasSYS = rUTILmascarasPADRAO();
  ValoresSYS = {{"NUM_VENDEDOR_SYS", "1"}};
  DataSYS = dtToday();
  // Copied from DataSYS instead of asking the clock again, so the two dates agree even when
  // midnight passes between these lines.
  HojeSYS = DataSYS;
  // The record is replaced first and the two fields set afterwards; the other way round, their
  // values would be lost.
  InfoPRNsys = RegInfoPRN{};
  InfoPRNsys.Tudo199 = true;
  InfoPRNsys.Copias = 1;
  UsuarioSYS = SemUSUARIOsys;
  SenhaSYS.clear();
  ComSENHAsys = false;
  TotalITENsSYS.clear();
  EPCAsys.clear();
  // One blank entry is always put at index 0, so index 0 can be read at once and the next
  // rUTILnovoEPCA answers 1.
  EPCAsys.append(regEPCA{});
  RamoSYS = QStringLiteral("EVENTOS");
  TipoDADOsLOCALsys = IsPARADOX;
  FormatoSYS = FormatoSISTEMA{};
}

namespace {
QList<void (*)()>& liberacoes() {
  // Created at first use, because libraries register from the initialisers of their own variables,
  // which may run before the variables of this source are initialised.
  static QList<void (*)()> l;
  return l;
}
}  // namespace

bool rUTILregistrarESTADO(void (*Liberar)()) {
  // A null routine is ignored and a repeated one is kept once, so each runs a single time per
  // release, in the order of first registration.
  if (Liberar && !liberacoes().contains(Liberar)) liberacoes().append(Liberar);
  return true;
}

// The registered routines run while the system-wide state and both forms still exist, so they may
// use them. The list itself is not emptied, and a later prepare and release runs the same routines
// again.
void rUTILliberarESTADO() {
  for (const auto liberar : std::as_const(liberacoes())) liberar();
  // Termination signals are switched off before the forms go, so that none starts
  // rUTILfecharSISTEMA, which schedules deferred calls, in the middle of the release.
  rUTILfecharAOsinal(false);
  TfrmSuporte::destruir();
  TfrmUTIL::destruir();
  // The records are reset only after the forms are destroyed, so the destructors still find the
  // state filled. Afterwards every global name reads its default, and IniciouSYS no longer holds
  // the running mark.
  PastasESTADO = EstadoPASTAS{};
  ServidoresESTADO = EstadoSERVIDORES{};
  UsuarioESTADO = EstadoUSUARIO{};
  EdicaoESTADO = EstadoEDICAO{};
  SistemaESTADO = EstadoSISTEMA{};
}
