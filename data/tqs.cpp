#include "data/tqs.h"

#include "core/arrays.h"
#include "core/catalogo.h"
#include "core/compressao.h"
#include "core/itensdoc.h"
#include "core/datasets.h"
#include "core/sqltext.h"
#include "core/state.h"
#include "core/textcase.h"
#include "core/texttools.h"
#include "data/conexoes.h"
#include "data/mensagens.h"
#include "data/perfis.h"
#include "data/tqslibrary.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

const QString NaoEXISTE = QStringLiteral("essaTABELAnaoEXISTE");

// The daily-server rule: a daily table goes to the current daily server.
bool tabelaDIARIA(const QString& Tabela) {
  return ServidorDIARIOsys > 0 && rUTILindexOFsemESPACO(Tabela, TabelasDIARIOsys);
}

} // namespace

TQs::TQs(QObject* AOwner) : QObject(AOwner), TipoDADOs(TipoDADOsSYS), TipoTABLEs(TipoTABLEsSYS) {
  NewSERVERsys.append(TIPOprocedureMETHODintAS2(
      this, [this](qint32 n, const ArrayString& sim, const ArrayString& nao) { rNewSERVER(n, sim, nao); }));
  if (IniciouSYS == SistemaRODANDO) rCreateQUERY();
  rUTILregistrarDATASETcomponente(this, [this] { rClose(); });
}

TQs::~TQs() {
  rUTILretirarDATASETcomponente(this);
  rClose();
  // No later server switch may reach a destroyed component.
  NewSERVERsys.removeIf([this](const TIPOprocedureMETHODintAS2& h) { return h.owner() == this; });
}

TDataSet*& TQs::rObjetoDA(TTIPOsTABLEs Biblioteca) {
  static TDataSet* nenhum = nullptr;
  switch (Biblioteca) {
  case IsADO: return ADOQuery;
  case IsBDE: return BDEQuery;
  case IsIBX: return IBXQuery;
  case IsDBX: return DBXQuery;
  case IsZEOS: return zeosQuery;
  case IsIBO: return IBOQuery;
  case IsMDO: return MDOQuery;
  case IsFireDAC: return FDQuery;
  case IsDATAaccess: return daCDS;
  default: nenhum = nullptr; return nenhum;
  }
}

void TQs::rCreateQUERY() {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET) return;
  TDataSet*& slot = rObjetoDA(TipoTABLEs);
  delete slot;
  slot = new TDataSet(QString::fromLatin1(perfil.ClasseQUERY), this);
  if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size())
    slot->SetConnection(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

void TQs::rVERcreateQUERY() {
  if (!rObjetoDA(TipoTABLEs)) rCreateQUERY();
}

void TQs::rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS) {
  NOMEdaTABELAsys = NomeTABELAsys;
  NOMEdaTABELA = TMPouSYS;
  if (rUTILigual(NOMEdaTABELAsys, NOMEdaTABELA)) {
    rIniDataBASEs(false);
  } else {
    rIniDataBASEs(true);
    TipoDADOs = TipoDADOsLOCALsys;
  }
  NUMEROdaTABELAsys = rUTILindexTABELA(NOMEdaTABELAsys);
}

void TQs::rInicializacao(const QString& NomeTABELAsys) { rInicializacao(NomeTABELAsys, NomeTABELAsys); }

void TQs::rInicializacao() { rInicializacao(NOMEdaTABELAsys, NOMEdaTABELAsys); }

void TQs::rIniDataBASEs(bool IsTemp) {
  rClose();
  if (IsTemp) {
    DataBASEs = {0};
    rSetSERVER(0);
    return;
  }
  qint32 servidor = ServidorEMPRESAsys;
  const qint32 n = rUTILindexTABELA(NOMEdaTABELAsys);
  if (n >= 0) {
    if (tabelaDIARIA(NOMEdaTABELAsys)) TabelasSYS[n].nSERVIDOR = ServidorDIARIOsys;
    servidor = TabelasSYS[n].nSERVIDOR;
  }
  DataBASEs = {servidor};
  rSetSERVER(servidor);
}

void TQs::rSetSERVER(qint32 NUMdoSERVIDOR) {
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  if (IsBLOCOsys) BlocosSYS.NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size()) return;
  TipoTABLEs = ServidoresSYS[NUMdoSERVIDOR].TipoTABLEs;
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET) return;
  TDataSet*& slot = rObjetoDA(TipoTABLEs);
  // A library met for the first time gets its dataset object while the system runs.
  if (!slot && (perfil.CriaAoLIGAR || IniciouSYS == SistemaRODANDO)) rCreateQUERY();
  if (slot) slot->SetConnection(rNomeCONEXAO(NUMdoSERVIDOR));
}

void TQs::rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim, const ArrayString& TABLEsSERVERnao) {
  if (TABLEsSERVERsim.isEmpty() && TABLEsSERVERnao.isEmpty()) {
    rNewSERVER(NUMdoSERVIDOR);
    return;
  }
  ArrayString sim = TABLEsSERVERsim, nao = TABLEsSERVERnao;
  sim << NaoEXISTE;
  nao << NaoEXISTE;
  if (rUTILigual(sim.first(), VAZIOsys) && rUTILigual(nao.first(), VAZIOsys)) {
    rNewSERVER(NUMdoSERVIDOR);
    return;
  }
  const auto lista = [](const ArrayString& l) {
    return !rUTILigual(l.first(), VAZIOsys) && !rUTILigual(l.first(), NaoEXISTE);
  };
  if (lista(sim) && rUTILindexOFsemESPACO(NOMEdaTABELAsys, sim)) rNewSERVER(NUMdoSERVIDOR);
  if (lista(nao) && !rUTILindexOFsemESPACO(NOMEdaTABELAsys, nao)) rNewSERVER(NUMdoSERVIDOR);
}

void TQs::rNewSERVER(qint32 NUMdoSERVIDOR) {
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  for (qint32& s : DataBASEs)
    if (s != 0) s = NUMdoSERVIDOR;
  rSetSERVER(NUMdoSERVIDOR);
}

void TQs::rIniLIBRARY() {
  TQsLIBRARY& e = QsLIBRARYsys;
  e.NOMEdaTABELAsys = NOMEdaTABELAsys;
  e.NOMEdaTABELA = NOMEdaTABELA;
  e.rFieldEXISTs = TIPOfunctionBOOresultSTR(this, [this](const QString& c) { return rFieldEXISTs(c); });
  e.rSetSERVER = TIPOprocedureMETHODint(this, [this](qint32 n) { rSetSERVER(n); });
  e.rFirst = TIPOprocedureMETHOD(this, [this] { rFirst(); });
  e.rClose = TIPOprocedureMETHOD(this, [this] { rClose(); });
  e.rOPEN = TIPOprocedureMETHOD(this, [this] { rOpen(); });
  e.TipoTABLEs = TipoTABLEs;
  e.TipoDADOs = TipoDADOs;
}

// ---------------------------------------------------------------------------
// Statements

bool TQs::rExecSQL(const QString& SQL) { return rExecSQL(SQL, VazioSYS, true); }
bool TQs::rExecSQL(const QString& SQL, const ArrayString& ContemParam) { return rExecSQL(SQL, ContemParam, true); }
bool TQs::rExecSQL(const QString& SQL, bool ExibirMENSAGEM) { return rExecSQL(SQL, VazioSYS, ExibirMENSAGEM); }

bool TQs::rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  rIniLIBRARY();
  SQLatual = SQL;
  PARAMsATUAL = ContemParam;
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.RoteadaPELAquery) return false;
  return QsLIBRARYsys.rExecutarSQL(TipoTABLEs, rObjetoDA(TipoTABLEs), SQL, ContemParam, ExibirMENSAGEM);
}

void TQs::rIniQuery(const QString& SQL) { rExecSQL(SQL, VazioSYS, true); }
void TQs::rIniQuery(const QString& SQL, const ArrayString& ContemParam) { rExecSQL(SQL, ContemParam, true); }

void TQs::rIniQuery(const ArrayString& INFOLocate) { rFiltro(INFOLocate); }

void TQs::rFiltro(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  for (qsizetype i = 0; i < INFOLocate.size(); ++i) (i % 2 == 0 ? campos : valores).append(INFOLocate.at(i));
  rFiltro(campos, valores);
}

void TQs::rFiltro(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  rExecSQL(QStringLiteral("Select * From ") + NOMEdaTABELA + rUTILwhereParams(CAMPOs, true), CONTEUDOs, true);
}

void TQs::rNewOrderBY(const ArrayString& OrderBYcampos) {
  if (PARAMsATUAL.isEmpty()) PARAMsATUAL = VazioSYS;
  QString condicao;
  rUTILwhereClausula(SQLatual, condicao);
  rExecSQL(QStringLiteral("Select * From ") + NOMEdaTABELA + condicao + rUTILorderBY(OrderBYcampos, true),
           ArrayString(PARAMsATUAL), true);
}

void TQs::rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo) {
  ArrayString campos = Campos, valores = Conteudo;
  ArrayInteger removidos;
  rUTILfiltrarPALAVRAs(campos, SQLatual, removidos);
  rUTILremoverIndices(valores, removidos);
  rExecSQL(QString(SQLatual), valores, true);
  rRefresh();
}

bool TQs::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  return rSQLexec(SQL, PARAMETROs, TIPOsPARAM, true);
}

bool TQs::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM,
                   bool ExibirMENSAGEM) {
  rIniLIBRARY();
  SQLatual = SQL;
  if (!rPerfilBIBLIOTECA(TipoTABLEs).ExecucaoTIPADA) return false;
  return QsLIBRARYsys.rSQLexecutar(rObjetoDA(TipoTABLEs), SQL, PARAMETROs, TIPOsPARAM, ExibirMENSAGEM);
}

void TQs::rCopy(const QString& TabelaORIGEM, const QString& TabelaDESTINO, const QString& WHERE,
                const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  rIniLIBRARY();
  if (!rPerfilBIBLIOTECA(TipoTABLEs).ExecucaoTIPADA) return;
  QsLIBRARYsys.rCopiar(rObjetoDA(TipoTABLEs), TabelaORIGEM, TabelaDESTINO, WHERE, PARAMETROs, TIPOsPARAM);
}

// ---------------------------------------------------------------------------
// Transactions

qint32 TQs::rBeginTRANSACAO() {
  if (IsBLOCOsys) return -1;
  const QString conexao = rNomeCONEXAO(NUMEROdoSERVIDOR);
  switch (rPerfilBIBLIOTECA(TipoTABLEs).Transacao) {
  case EstiloTRANSACAO::Nenhum: return -1;
  case EstiloTRANSACAO::ComDESCRITOR:
    if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size())
      ServidoresSYS[NUMEROdoSERVIDOR].SQLTransacao =
          QString::number(QRandomGenerator::global()->bounded(10000000, 100000000));
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    rIniciarTRANSACAO(conexao);
    return -1;
  case EstiloTRANSACAO::Simples:
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    rIniciarTRANSACAO(conexao);
    return -1;
  case EstiloTRANSACAO::ComNIVEL:
    if (rEmTRANSACAO(conexao)) rCommitTRANSACAO();
    // A begin never nests: the new transaction is the only one, level 1.
    return rIniciarTRANSACAO(conexao) ? 1 : -1;
  }
  return -1;
}

void TQs::rCommitTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rConfirmarTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

void TQs::rRollBackTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rDesfazerTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

// ---------------------------------------------------------------------------
// State of the dataset

void TQs::rOpen() {
  if (TDataSet* d = rDataSET()) d->Open();
}

void TQs::rClose() {
  for (int passo = 0; passo < 2; ++passo) {
    for (TTIPOsTABLEs b : rOrdemFECHAMENTO()) {
      TDataSet* d = rObjetoDA(b);
      if (!d || !d->Active()) continue;
      try {
        d->Close();
      } catch (...) {
      }
    }
  }
}

bool TQs::rIsOpen() {
  const TDataSet* d = rDataSET();
  return d && d->Active();
}

bool TQs::rNotOpen() { return !rIsOpen(); }

TDataSet* TQs::rDataSET() { return rPerfilBIBLIOTECA(TipoTABLEs).TemDATASET ? rObjetoDA(TipoTABLEs) : nullptr; }

TDataSource* TQs::DATAsourceQUERY() {
  if (!QUERYdataSOURCE) {
    QUERYdataSOURCE = new TDataSource(this);
    QUERYdataSOURCE->SetDataSet(rDataSET());
  }
  return QUERYdataSOURCE;
}

QString TQs::rGetSQLText() {
  const TDataSet* d = rDataSET();
  if (!d || !rPerfilBIBLIOTECA(TipoTABLEs).TextoSQLvisivel) return QString();
  return d->SQL;
}

bool TQs::rRefreshDADOs() {
  try {
    TDataSet* d = rDataSET();
    if (!d) return false;
    d->Refresh();
    return true;
  } catch (...) {
    return false;
  }
}

bool TQs::rRefresh() {
  if (!rRefreshDADOs()) {
    try {
      if (TDataSet* d = rDataSET()) d->First();
    } catch (...) {
    }
    rRefreshDADOs();
  }
  return true;
}

// ---------------------------------------------------------------------------
// Locate

namespace {

// The three locate members of one library in the executor.
struct MembrosLOCATE {
  bool (TQsLIBRARY::*Lista)(TDataSet*&, const QString&, const ArrayString&);
  bool (TQsLIBRARY::*Arrays)(TDataSet*&, const ArrayString&, const ArrayString&, bool);
  bool (TQsLIBRARY::*Pares)(TDataSet*&, const ArrayString&);
};

#define KOVAMAR_MEMBROS(nome)                                                                        \
  MembrosLOCATE {                                                                                    \
    static_cast<bool (TQsLIBRARY::*)(TDataSet*&, const QString&, const ArrayString&)>(&TQsLIBRARY::nome), \
        static_cast<bool (TQsLIBRARY::*)(TDataSet*&, const ArrayString&, const ArrayString&, bool)>(      \
            &TQsLIBRARY::nome),                                                                      \
        static_cast<bool (TQsLIBRARY::*)(TDataSet*&, const ArrayString&)>(&TQsLIBRARY::nome)           \
  }

const MembrosLOCATE* membrosLOCATE(TTIPOsTABLEs b) {
  static const MembrosLOCATE ado = KOVAMAR_MEMBROS(rLocateADOQuery), bde = KOVAMAR_MEMBROS(rLocateBDEQuery),
                             ibx = KOVAMAR_MEMBROS(rLocateIBXQuery), dbx = KOVAMAR_MEMBROS(rLocateDBXQuery),
                             zeos = KOVAMAR_MEMBROS(rLocateZeosQUERY), ibo = KOVAMAR_MEMBROS(rLocateIBOQuery),
                             mdo = KOVAMAR_MEMBROS(rLocateMDOQuery), fd = KOVAMAR_MEMBROS(rLocateFDQuery),
                             cds = KOVAMAR_MEMBROS(rLocateDATAaccessQUERY);
  switch (b) {
  case IsADO: return &ado;
  case IsBDE: return &bde;
  case IsIBX: return &ibx;
  case IsDBX: return &dbx;
  case IsZEOS: return &zeos;
  case IsIBO: return &ibo;
  case IsMDO: return &mdo;
  case IsFireDAC: return &fd;
  case IsDATAaccess: return &cds;
  default: return nullptr;
  }
}

#undef KOVAMAR_MEMBROS

} // namespace

bool TQs::rLocate(const QString& Campos, const ArrayString& Contem) {
  rIniLIBRARY();
  const MembrosLOCATE* m = membrosLOCATE(TipoTABLEs);
  TDataSet*& d = rObjetoDA(TipoTABLEs);
  return m && rDataSET() && (QsLIBRARYsys.*(m->Lista))(d, Campos, Contem);
}

bool TQs::rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY) {
  rIniLIBRARY();
  const MembrosLOCATE* m = membrosLOCATE(TipoTABLEs);
  TDataSet*& d = rObjetoDA(TipoTABLEs);
  return m && rDataSET() && (QsLIBRARYsys.*(m->Arrays))(d, Campos, Contem, PartialKEY);
}

bool TQs::rLocate(const ArrayString& INFOLocate) {
  rIniLIBRARY();
  const MembrosLOCATE* m = membrosLOCATE(TipoTABLEs);
  TDataSet*& d = rObjetoDA(TipoTABLEs);
  return m && rDataSET() && (QsLIBRARYsys.*(m->Pares))(d, INFOLocate);
}

bool TQs::rLocate(const QString& Campo, const QString& Contem) { return rLocate(ArrayString{Campo, Contem}); }

bool TQs::rLocate(TQs& Origem) {
  ArrayString pares;
  for (const QString& c : eCamposCHAVE()) pares << c << Origem.rAsString(c);
  return rLocate(pares);
}

bool TQs::rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem) { return rLocate(Campos, Contem, true); }

bool TQs::rSoftLOCATE(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  for (qsizetype i = 0; i < INFOLocate.size(); ++i) (i % 2 == 0 ? campos : valores) << INFOLocate.at(i);
  return rSoftLOCATE(campos, valores);
}

bool TQs::rSoftLOCATE(const QString& Campo, const QString& Contem) { return rSoftLOCATE(ArrayString{Campo, Contem}); }

void TQs::rGoto(const QString& NumRegistro) {
  if (rUTILnotEMPTY(NumRegistro)) rLocate(ArrayString{QStringLiteral("NumRegistro"), NumRegistro});
}

void TQs::rPopRECNO() { PopPushRecno << rAsString(QStringLiteral("NumRegistro")); }

void TQs::rPushRecno() {
  if (PopPushRecno.isEmpty()) return;
  rGoto(PopPushRecno.last());
  PopPushRecno.removeLast();
}

bool TQs::rMesmaTabela(const QString& Tabela) { return rMesmaTabela(Tabela, NOMEdaTABELA); }

bool TQs::rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS) {
  return rUTILmaiusculo(rUTILnomeTABELAext(TabelaUM, TipoDADOs)) ==
         rUTILmaiusculo(rUTILnomeTABELAext(TabelaDOIS, TipoDADOs));
}

void TQs::rGetREGISTRO() { rGetREGISTRO(CAMPOsTABELAsys, CONTEUDOsTABELAsys); }

// ---------------------------------------------------------------------------
// Item lists

void TQs::rGETioITENs(AioITENS& ITENs, qint32 DECIMAIsPRECO, qint32 DECIMAIsQUANTIDADE) {
  rUTILliberarITENS(ITENs);
  if (!rDataSET()) return;
  for (rFirst(); rNotEOF(); rNext())
    rUTILaddITEMverdana2(ITENs, QStringLiteral("ITEM"), rAsString(QStringLiteral("GRUPO")), 2, DECIMAIsQUANTIDADE,
                         DECIMAIsPRECO, rAsString(QStringLiteral("QUANTIDADE")), rAsString(QStringLiteral("PRECO")),
                         rAsString(QStringLiteral("UNIDADE")), rAsString(QStringLiteral("DESCRICAO")),
                         rAsString(QStringLiteral("CODIGO")));
}

void TQs::rSetAioITENS(ITENSdocs& ListaITENSdocs, const QString& CHAVE, const QString& GRUPO, const QString& CODIGO) {
  rUTILlimparITENSchave(ListaITENSdocs, CHAVE);
  qsizetype n = 0;
  while (n < ListaITENSdocs.size() && !rUTILisEMPTY(ListaITENSdocs[n].CHAVE)) ++n;
  if (n == ListaITENSdocs.size()) ListaITENSdocs.append(regITENSdocs{});
  regITENSdocs& e = ListaITENSdocs[n];
  e.CHAVE = CHAVE;
  e.CODIGO = CODIGO;
  e.GRUPO = GRUPO;
  if (!rDataSET()) return;
  const bool temPRECO = rFieldEXISTs(QStringLiteral("PRECO"));
  for (rFirst(); rNotEOF(); rNext())
    rUTILaddITEMverdana(e.ITENS, CHAVE, rAsString(QStringLiteral("GRUPO")), 2, 2, 2,
                        rAsString(QStringLiteral("QUANTIDADE")),
                        temPRECO ? rAsString(QStringLiteral("PRECO")) : QString(),
                        rAsString(QStringLiteral("UNIDADE")), rAsString(QStringLiteral("DESCRICAO")),
                        rAsString(QStringLiteral("REFERENCIA")), rAsString(QStringLiteral("CODIGO_DE_BARRA")),
                        rAsString(QStringLiteral("CODIGO")));
}

// ---------------------------------------------------------------------------
// Blobs

qint32 TQs::rGetUnzipBLOB(const QString& CAMPO, const QString& PathFILEunzipDESTINO) {
  if (rBlobEMPTY(CAMPO)) return 2;
  try {
    const QString zip = DirTEMPsys + QStringLiteral("UnzipBLOB.ZIP");
    QSaveFile f(zip);
    const QByteArray bytes = rFieldByNAME(CAMPO)->AsBytes();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) return 0;
    rUTILdescomprimirARQUIVO(zip, PathFILEunzipDESTINO);
    return QFile::exists(PathFILEunzipDESTINO) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// ---------------------------------------------------------------------------
// Schema

namespace {

bool nomeDEcoluna(const QString& nome) {
  if (nome.isEmpty() || !(nome[0].isLetter() || nome[0] == u'_')) return false;
  for (QChar c : nome)
    if (!(c.isLetterOrNumber() || c == u'_' || c == u'$') || c.unicode() > 127) return false;
  return true;
}

// What follows "Alter Table <table>" for the kind and the type letter.
QString colunaNOVA(TTIPOsDADOs Tipo, const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  const QString tamanho = QString::number(TAMANHO);
  if (Tipo == IsFireBIRD || Tipo == IsMySQL) {
    const QString add = QStringLiteral(" Add ") + CAMPO;
    if (TIPO == u"C") return add + QStringLiteral(" VarChar(") + tamanho + u')';
    if (TIPO == u"D") return add + QStringLiteral(" DATE");
    if (TIPO == u"N") {
      if (DECIMAIS >= 5) return add + QStringLiteral(" Numeric(17,") + QString::number(DECIMAIS) + u')';
      if (DECIMAIS <= 0) return add + QStringLiteral(" Integer");
      return add + QStringLiteral(" Numeric(17,4)");
    }
    if (TIPO == u"M")
      return add + (Tipo == IsMySQL ? QStringLiteral(" MEDIUMBLOB") : QStringLiteral(" BLOB SUB_TYPE 1 SEGMENT SIZE 120"));
    if (TIPO == u"G") return add + (Tipo == IsMySQL ? QStringLiteral(" MEDIUMBLOB") : QStringLiteral(" BLOB SUB_TYPE 0"));
    return QString();
  }
  if (Tipo == IsACCESS) {
    const QString add = QStringLiteral(" Add COLUMN ") + CAMPO;
    if (TIPO == u"C") return add + QStringLiteral(" VarChar(") + tamanho + QStringLiteral(") NULL");
    if (TIPO == u"D") return add + QStringLiteral(" DateTime NULL");
    if (TIPO == u"N") return add + (DECIMAIS <= 0 ? QStringLiteral(" Int NULL") : QStringLiteral(" Float NULL"));
    if (TIPO == u"M") return add + QStringLiteral(" Memo NULL");
    if (TIPO == u"G") return add + QStringLiteral(" Image NULL");
  }
  return QString();
}

} // namespace

bool TQs::rAlterTABLE(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  rClose();
  const QString sql = QStringLiteral("Alter Table ") + NOMEdaTABELA + colunaNOVA(TipoDADOs, CAMPO, TIPO, TAMANHO, DECIMAIS);
  // The column name goes into the statement as written: only a plain name may.
  if (!nomeDEcoluna(CAMPO)) {
    rAvisarFALHAcomando(true, sql, QStringLiteral("nome de coluna inválido"));
    return false;
  }
  bool ok = false;
  try {
    rBeginTRANSACAO();
    ok = rExecSQL(sql);
    rCommitTRANSACAO();
  } catch (const std::exception&) {
    rRollBackTRANSACAO();
    ok = false;
  }
  rClose();
  return ok;
}

bool TQs::rAddCAMPO(const QString& CAMPO, const QString& TIPO, qint32 TAMANHO, qint32 DECIMAIS) {
  return rAlterTABLE(CAMPO, TIPO, TAMANHO, DECIMAIS);
}
