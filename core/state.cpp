/*
 * Holds the system-wide variables and takes them through start-up and shutdown.
 * rUTILprepararESTADO marks the system as running, fixes the program folder, creates the two
 * support objects, fills gaps in the caller's folders from the settings and then sets the
 * remaining start values. rUTILdefinirPASTAS builds the folder tree with DirSYS as its fallback,
 * so DirSYS has to be set before it runs. rUTILliberarESTADO destroys the support objects in
 * reverse order and then resets the variables one by one. rUTILnovoRIC and rUTILnovoEPCA grow two
 * registries and hand out positions in them.
 */
#include "core/state.h"

#include "core/deferred.h"
#include "core/inifiles.h"
#include "core/maquina.h"
#include "core/pastas.h"
#include "core/suporte.h"
#include "core/tdatetime.h"
#include "platform/paths.h"

#include <QDir>

QString DirSYS;
QString DirTRABsys;
QString DirBACKUPsys;
QString DirICONEsSYS;
QString DirBITMAPsSYS;
QString DirSTARTsys;
QString DirTEMPsys;
QString DirTEMPtempSYS;
QString DirSTRUCTsys;
QString DirLOCALsys;
QString DirTEXTOsys;
QString DirREGsINIsys;
QString DirBANCOsSYS;
QString DirEXCELsys;
QString DirEMAILsSYS;
QString DirDADOSsys;
QString DirZIPsSYS;

QList<REGservidores> ServidoresSYS;
QList<TabelasLIST> TabelasSYS;
QList<TabelasPORmenu> TabelasPORmenuSYS;
QList<TIPOprocedureMETHODintAS2> NewSERVERsys;
// rUTILliberarESTADO writes these four start values back by hand, so a change here has to be
// repeated there.
TTIPOsTABLEs TipoTABLEsSYS = IsADO;
TTIPOsDADOs TipoDADOsSYS = IsDB2;
TTIPOsTABLEs TipoTABLEsLOCALsys = IsADO;
TTIPOsDADOs TipoDADOsLOCALsys = IsDB2;
qint32 ServidorEMPRESAsys = 0;
qint32 EmpresaSYS = 0;
ArrayString TabelasFIXASsys;
ArrayString TabelasMOVEISsys;
ArrayString TabelasDIARIOsys;
qint32 ServidorDIARIOsys = 0;
qint32 ServidorDIARIO2sys = 0;
bool VariosSERVIDOREsSYS = false;
bool AcessoDIRETOsys = false;
qint32 ContadorSQLsys = 0;
bool IsBLOCOsys = false;
RegBLOCOsSYS BlocosSYS;
qint32 IniciouSYS = 0;

ARegRIC RICsys;
qint32 RICatualSYS = 0;
QList<regEPCA> EPCAsys;
qint32 EPCAatualSYS = 0;
QList<MENU_SYS> MenuOPCOEs;
QList<MENU_UTIL> MenuDIREITOs;
qint32 MenuATUALsys = 0;
bool ComSENHAsys = false;
QString UsuarioSYS;
QString SenhaSYS;
ArrayString SenhasNOMEsSYS;
bool ExitOKsys = false;
bool SalvandoSYS = false;
bool SobrescreverSYS = false;
ArrayString CamposCHAVEsys;
ArrayString ConteudosCHAVEsys;
ArrayString CamposSALVOsSYS;
ArrayString ConteudosSALVOsSYS;
ArrayString CamposSYS;
ArrayString ConteudosSYS;
AAInfoReplace INFOReplaceSYS;
ARegRA RegistroATUALsys;
QList<regEXITepca> ExitEPCAsys;
QList<RegOpcaoBotaoChamar> BotaoCHAMARsys;
ARegTOTAL_DOS_ITENS TotalITENsSYS;
ArrayString LinhaGRADEbufSYS;
qint32 LinhaGRADEsys = 0;
ArrayString LinhaCOPIADAsys;
qint32 LinhaNEXTsys = 0;
// A QPointer turns null by itself when its widget is deleted, so test it before each use.
QPointer<QWidget> FormATUALsys;
QPointer<QWidget> FormMAINsys;
quint16 TeclaENTERsys = 0;

ARegDM DisparoMETODOs;
TDateTime DataSYS = 0;
TDateTime HojeSYS = 0;
QString TerminalSYS;
QString RamoSYS;
QString MenusHABILITADOsSYS;
QString ImpressoraPADRAOsys;
RegInfoPRN InfoPRNsys;
AArrayString MascarasSYS;
AArrayString ValoresSYS;
ArrayString VazioSYS;
ArrayString VazioSYS2;
ArrayString CamposCOPIAsys;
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
QPointer<QWidget> CanvasSYS;
NotifyIconDATA IconeBANDEJAsys;
std::array<qint32, 5> MoverSALVOsys{};
std::array<QString, 4> DataEXTENSOsys;
FormatoSISTEMA FormatoSYS;

// The result is the position just filled: with three entries present, the new one is 3. Positions
// lose their meaning once RICsys is cleared, which start-up and shutdown both do.
qint32 rUTILnovoRIC() {
  RICsys.append(RegInfoControls{});
  return qint32(RICsys.size() - 1);
}

// Start-up leaves one slot in EPCAsys, so the first call after it returns 1. Keep the index rather
// than a reference to the slot, because appending to a QList may move its items.
qint32 rUTILnovoEPCA() {
  EPCAsys.append(regEPCA{});
  return qint32(EPCAsys.size() - 1);
}

namespace {

// Creates the folder and every missing parent; answers whether it exists afterwards.
bool criarPASTA(const QString& pasta) {
  // mkpath also answers true when the folder is already there, so repeating the call for the same
  // path still succeeds.
  return !pasta.isEmpty() && QDir().mkpath(pasta);
}

// The emptiness test is made on the cleaned path, not on the raw text. padrao is returned as it
// stands, so it must already end with "/", as DirSYS + "Temp/" does.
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
  SenhasNOMEsSYS = {
      "SenhaTODOS",      "SenhaSALVAR",    "SenhaALTERAR",      "SenhaEXCLUIR",
      "SenhaVISUALIZAR", "SenhaIMPRIMIR",  "SenhaCFGprn",       "SenhaCLEAR",
      "SenhaSALVARii",   "SenhaEXCLUIRmais", "SenhaEMAIL",      "SenhaENVIARok",
      "SenhaMENU",       "SenhaREPETIR",   "SenhaIMPRIMIRii",   "SenhaCORINGA",
      "SenhaVISUALIZARii", "SenhaBARRAprn", "SenhaDIGITAR",     "SenhaEXCLUIRall",
      "SenhaNOVO",       "SenhaCOPIAR",    "SenhaUSUARIO1",     "SenhaUSUARIO2"};
  IsBLOCOsys = false;
  ServidorDIARIOsys = 0;
  ServidorDIARIO2sys = 0;
}

} // namespace

// Calling this in mid-session empties MenuDIREITOs and NewSERVERsys and restarts the statement
// counter, just as at start-up.
void rUTILestadoSUPORTE() { estadoSUPORTE(); }

// The fallback is the global DirSYS; pastas.DirSYS is not read here. A work folder of "/dados/t"
// becomes "/dados/t/" and gives "/dados/t/Backup/", "/dados/t/Icones/" and so on.
void rUTILdefinirPASTAS(const PastasSISTEMA& pastas) {
  DirTRABsys = pastaOU(pastas.DirTRAB, DirSYS);
  // The fallback has to be settled before the lines below, which build their paths from
  // DirTRABsys. That way the whole tree moves to the program folder together when the work folder
  // cannot be created.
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
  DirTEMPsys = pastaOU(pastas.DirTEMP, DirSYS + "Temp/");
  DirTEMPtempSYS = DirTEMPsys + "Temp/";
  DirLOCALsys = pastaOU(pastas.DirLOCAL, DirSYS);
  DirDADOSsys = pastaOU(pastas.DirDADOS, DirSYS);

  // Runs last because it copies the finished paths. Only the work folder has a fallback on
  // failure; for these folders the result of the creation is not examined and the path stays set.
  for (const QString& p : {DirBACKUPsys, DirICONEsSYS, DirBITMAPsSYS, DirSTARTsys, DirSTRUCTsys,
                           DirTEXTOsys, DirREGsINIsys, DirBANCOsSYS, DirEXCELsys, DirEMAILsSYS,
                           DirZIPsSYS, DirTEMPsys, DirTEMPtempSYS, DirLOCALsys, DirDADOSsys})
    criarPASTA(p);
}

// Sets start values but does not reset everything: its own lines leave ServidoresSYS and the Pilha
// lists, for example, as they were. Starting again in the same process therefore calls for
// rUTILliberarESTADO first.
void rUTILprepararESTADO(const PastasSISTEMA& pastas) {
  // Set before anything is created, so code run by the two criar calls already sees the system as
  // running and not closing.
  IniciouSYS = SistemaRODANDO;
  FechandoSYS = false;
  DirSYS = pastas.DirSYS.isEmpty() ? platform::programFolder()
                                   : platform::withSlash(platform::normalisedPath(pastas.DirSYS));

  TfrmUTIL::criar();
  estadoSUPORTE();
  TfrmSuporte::criar();

  // Folders not given by the caller come from Rodavo2.INI.
  PastasSISTEMA lidas = pastas;
  // Only an empty value is looked up, so a folder given by the caller wins over the settings. One
  // that is still empty afterwards gets its default in rUTILdefinirPASTAS.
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
  // Needs DirSYS, which was set at the top of this procedure.
  rUTILlerTXT2(DirSYS + "V2MENU.MI", MenusHABILITADOsSYS);
  // Drops entries registered so far, including any added while the support objects were being
  // created, so the next rUTILnovoRIC returns 0.
  RICsys.clear();
  AcessoDIRETOsys = true;
  TabelasSYS.clear();
  TabelasPORmenuSYS.clear();
  TerminalSYS = rUTILnomeCOMPUTADOR();
  // Each row pairs a key with its mask text. The third row carries two masks in one text,
  // separated by ";".
  MascarasSYS = {{"F?O?N?E", "99 9999-9999"},
                 {"F?A?X", "99 9999-9999"},
                 {"C?G?C_C?P?F", "99.999.999/9999-99;999.999.999-99"},
                 {"PLACA", "aaa-9999"}};
  ValoresSYS = {{"NUM_VENDEDOR_SYS", "1"}};
  DataSYS = dtToday();
  // Copied rather than asked for again, so both dates agree even if midnight passes between the
  // two lines.
  HojeSYS = DataSYS;
  // A fresh record first, so that fields other than the two set below go back to their defaults.
  InfoPRNsys = RegInfoPRN{};
  InfoPRNsys.Tudo199 = true;
  InfoPRNsys.Copias = 1;
  UsuarioSYS = SemUSUARIOsys;
  SenhaSYS.clear();
  ComSENHAsys = false;
  TotalITENsSYS.clear();
  // Exactly one slot remains after these two lines, whatever was there before, so position 0
  // exists from the start.
  EPCAsys.clear();
  EPCAsys.append(regEPCA{});
  RamoSYS = QStringLiteral("EVENTOS");
  // Only the local type changes here; TipoDADOsSYS keeps the value it had.
  TipoDADOsLOCALsys = IsPARADOX;
  FormatoSYS = FormatoSISTEMA{};
}

// Nothing resets these variables in bulk, so a variable added to this file needs its own line
// here, or its old value survives into the next start.
void rUTILliberarESTADO() {
  // The support objects go first, while the folders, lists and records are still filled, and in
  // the opposite order to their creation.
  TfrmSuporte::destruir();
  TfrmUTIL::destruir();
  // The loop goes over addresses because a braced list of the strings themselves would hold
  // copies, and clearing those would leave the globals untouched.
  for (QString* s : {&DirSYS, &DirTRABsys, &DirBACKUPsys, &DirICONEsSYS, &DirBITMAPsSYS, &DirSTARTsys,
                     &DirTEMPsys, &DirTEMPtempSYS, &DirSTRUCTsys, &DirLOCALsys, &DirTEXTOsys,
                     &DirREGsINIsys, &DirBANCOsSYS, &DirEXCELsys, &DirEMAILsSYS, &DirDADOSsys,
                     &DirZIPsSYS})
    s->clear();
  ServidoresSYS.clear();
  TabelasSYS.clear();
  TabelasPORmenuSYS.clear();
  NewSERVERsys.clear();
  TipoTABLEsSYS = IsADO;
  TipoDADOsSYS = IsDB2;
  TipoTABLEsLOCALsys = IsADO;
  TipoDADOsLOCALsys = IsDB2;
  ServidorEMPRESAsys = 0;
  EmpresaSYS = 0;
  TabelasFIXASsys.clear();
  TabelasMOVEISsys.clear();
  TabelasDIARIOsys.clear();
  ServidorDIARIOsys = 0;
  ServidorDIARIO2sys = 0;
  VariosSERVIDOREsSYS = false;
  AcessoDIRETOsys = false;
  ContadorSQLsys = 0;
  IsBLOCOsys = false;
  BlocosSYS = RegBLOCOsSYS{};
  IniciouSYS = 0;

  RICsys.clear();
  RICatualSYS = 0;
  EPCAsys.clear();
  EPCAatualSYS = 0;
  MenuOPCOEs.clear();
  MenuDIREITOs.clear();
  MenuATUALsys = 0;
  ComSENHAsys = false;
  UsuarioSYS.clear();
  SenhaSYS.clear();
  SenhasNOMEsSYS.clear();
  ExitOKsys = false;
  SalvandoSYS = false;
  SobrescreverSYS = false;
  // ListaAUXsys is declared as a QStringList. It can stand in this list only because ArrayString
  // is the same type, since all the pointers must match.
  for (ArrayString* a : {&CamposCHAVEsys, &ConteudosCHAVEsys, &CamposSALVOsSYS, &ConteudosSALVOsSYS,
                         &CamposSYS, &ConteudosSYS, &LinhaGRADEbufSYS, &LinhaCOPIADAsys,
                         &VazioSYS, &VazioSYS2, &CamposCOPIAsys, &TempVISTOsSYS, &ListaAUXsys})
    a->clear();
  INFOReplaceSYS.clear();
  RegistroATUALsys.clear();
  ExitEPCAsys.clear();
  BotaoCHAMARsys.clear();
  TotalITENsSYS.clear();
  LinhaGRADEsys = 0;
  LinhaNEXTsys = 0;
  // This only lets go of the widget; a QPointer does not own it, so nothing is deleted here.
  FormATUALsys = nullptr;
  FormMAINsys = nullptr;
  TeclaENTERsys = 0;

  DisparoMETODOs.clear();
  DataSYS = 0;
  HojeSYS = 0;
  TerminalSYS.clear();
  RamoSYS.clear();
  MenusHABILITADOsSYS.clear();
  ImpressoraPADRAOsys.clear();
  InfoPRNsys = RegInfoPRN{};
  MascarasSYS.clear();
  ValoresSYS.clear();
  PilhaINTEIROsys.clear();
  PilhaREALsys.clear();
  PilhaTEXTOsys.clear();
  PilhaFLAGsys.clear();
  PopINTEIROsys = 0;
  PopFLAGsys = false;
  UltimoNOMEaleatorio.clear();
  UltimoGUIDsys.clear();
  ArquivosTXTsys.clear();
  ModoTXTsys = 0;
  ReiniciarSYS = false;
  FechandoSYS = false;
  CanvasSYS = nullptr;
  IconeBANDEJAsys = NotifyIconDATA{};
  MoverSALVOsys = {};
  DataEXTENSOsys = {};
  FormatoSYS = FormatoSISTEMA{};
}
