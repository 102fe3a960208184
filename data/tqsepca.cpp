#include "data/tqsepca.h"

#include "core/boxes.h"
#include "core/catalogo.h"
#include "core/datasets.h"
#include "core/sqltext.h"
#include "core/state.h"
#include "core/textcase.h"
#include "core/texttools.h"
#include "data/conexoes.h"
#include "data/mensagens.h"
#include "data/perfis.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

const QString NaoEXISTE = QStringLiteral("essaTABELAnaoEXISTE");

// The daily-server rule: a daily table goes to the current daily server.
bool tabelaDIARIA(const QString& Tabela) {
  return ServidorDIARIOsys > 0 && rUTILindexOFsemESPACO(Tabela, TabelasDIARIOsys);
}

// Whether block mode gathers the statement: its first word (the text before its first
// blank) is "Insert", "UpDATE" or "Delete".
bool ehCOLETAVEL(const QString& SQL) {
  const qsizetype b = SQL.indexOf(u' ');
  if (b <= 0) return false;
  const QString palavra = SQL.left(b);
  return rUTILigual(palavra, QStringLiteral("Insert")) || rUTILigual(palavra, QStringLiteral("UpDATE")) ||
         rUTILigual(palavra, QStringLiteral("Delete"));
}

bool servidorFIREBIRD(qint32 n) {
  return n >= 0 && n < ServidoresSYS.size() &&
         (ServidoresSYS[n].TipoDADOs == IsFireBIRD || ServidoresSYS[n].TipoDADOs == IsInterBASE);
}

} // namespace

TQsEPCA::TQsEPCA(QObject* AOwner) : QObject(AOwner), TipoDADOs(TipoDADOsSYS), TipoTABLEs(TipoTABLEsSYS) {
  NewSERVERsys.append(TIPOprocedureMETHODintAS2(
      this, [this](qint32 n, const ArrayString& sim, const ArrayString& nao) { rNewSERVER(n, sim, nao); }));
  if (IniciouSYS == SistemaRODANDO) {
    const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
    if (perfil.TemDATASET) rObjetoDA(TipoTABLEs) = new TDataSet(QString::fromLatin1(perfil.ClasseQUERY), this);
  }
  // Field names go to the dataset as given, and reads let their failures through.
  Regras.NomeMAIUSCULO = false;
  Regras.NumeroSEMerro = false;
  Regras.OrESSEsemERRO = false;
  Regras.OrEMPTYconsultado = true;
  Regras.MascaraPADRAO = true;
  Regras.RegistroVAZIOsiNAOexiste = false;
  Regras.NegacaoSEMdatasetVERDADEIRA = true;
  // The executor reaches back into this component only.
  executor_.SemCATALOGOcomoTEXTO = true;
  executor_.rFieldEXISTs = TIPOfunctionBOOresultSTR(this, [this](const QString& c) { return rFieldEXISTs(c); });
  executor_.rSetSERVER = TIPOprocedureMETHODint(this, [this](qint32 n) { rSetSERVER(n); });
  executor_.rFirst = TIPOprocedureMETHOD(this, [this] { rFirst(); });
  executor_.rClose = TIPOprocedureMETHOD(this, [this] { rClose(); });
  executor_.rOPEN = TIPOprocedureMETHOD(this, [this] { rOpen(); });
  rUTILregistrarDATASETcomponente(this, [this] { rClose(); });
}

TQsEPCA::~TQsEPCA() {
  rUTILretirarDATASETcomponente(this);
  rClose();
  NewSERVERsys.removeIf([this](const TIPOprocedureMETHODintAS2& h) { return h.owner() == this; });
}

TDataSet*& TQsEPCA::rObjetoDA(TTIPOsTABLEs Biblioteca) {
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

void TQsEPCA::apontarEXECUTOR() {
  executor_.NOMEdaTABELAsys = NOMEdaTABELAsys;
  executor_.NOMEdaTABELA = NOMEdaTABELA;
  executor_.TipoTABLEs = TipoTABLEs;
  executor_.TipoDADOs = TipoDADOs;
}

// ---------------------------------------------------------------------------
// Binding

void TQsEPCA::rInicializacao() { rInicializacao(NOMEdaTABELAsys, NOMEdaTABELAsys); }

void TQsEPCA::rInicializacao(const QString& NomeTABELAsys) { rInicializacao(NomeTABELAsys, NomeTABELAsys); }

void TQsEPCA::rInicializacao(const QString& NomeTABELAsys, const QString& TMPouSYS) {
  NOMEdaTABELAsys = NomeTABELAsys;
  NOMEdaTABELA = TMPouSYS;
  const qint32 numero = rUTILindexTABELA(NOMEdaTABELAsys);
  if (NOMEdaTABELAsys == NOMEdaTABELA || rUTILigual(NOMEdaTABELAsys, NOMEdaTABELA)) {
    iniDataBASEs(false, numero);
  } else {
    iniDataBASEs(true, numero);
    TipoDADOs = TipoDADOsLOCALsys;
  }
  NUMEROdaTABELAsys = numero;
}

void TQsEPCA::rIniDataBASEs(bool IsTemp) { iniDataBASEs(IsTemp, rUTILindexTABELA(NOMEdaTABELAsys)); }

void TQsEPCA::iniDataBASEs(bool IsTemp, qint32 n) {
  rClose();
  if (IsTemp) {
    DataBASEs = {0};
    rSetSERVER(0);
    return;
  }
  qint32 servidor = ServidorEMPRESAsys;
  if (n >= 0) {
    if (tabelaDIARIA(NOMEdaTABELAsys)) TabelasSYS[n].nSERVIDOR = ServidorDIARIOsys;
    servidor = TabelasSYS[n].nSERVIDOR;
  }
  DataBASEs = {servidor};
  rSetSERVER(servidor);
}

void TQsEPCA::rSetSERVER(qint32 NUMdoSERVIDOR) {
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  vincularSERVIDOR(NUMdoSERVIDOR);
}

void TQsEPCA::vincularSERVIDOR(qint32 NUMdoSERVIDOR) {
  NUMEROdoSERVIDOR = NUMdoSERVIDOR;
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size()) return;
  TipoTABLEs = ServidoresSYS[NUMdoSERVIDOR].TipoTABLEs;
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET) return;
  TDataSet*& slot = rObjetoDA(TipoTABLEs);
  // A server of another library than the one of creation gets that library's dataset
  // while the system runs.
  if (!slot && IniciouSYS == SistemaRODANDO) slot = new TDataSet(QString::fromLatin1(perfil.ClasseQUERY), this);
  if (slot) slot->SetConnection(rNomeCONEXAO(NUMdoSERVIDOR));
}

void TQsEPCA::rNewSERVER(qint32 NUMdoSERVIDOR, const ArrayString& TABLEsSERVERsim, const ArrayString& TABLEsSERVERnao) {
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

void TQsEPCA::rNewSERVER(qint32 NUMdoSERVIDOR) {
  if (tabelaDIARIA(NOMEdaTABELA)) NUMdoSERVIDOR = ServidorDIARIOsys;
  for (qint32& s : DataBASEs)
    if (s != 0) s = NUMdoSERVIDOR;
  rSetSERVER(NUMdoSERVIDOR);
}

// ---------------------------------------------------------------------------
// Statements

bool TQsEPCA::rExecSQL(const QString& SQL) { return rExecSQL(SQL, VazioSYS, true); }
bool TQsEPCA::rExecSQL(const QString& SQL, const ArrayString& ContemParam) { return rExecSQL(SQL, ContemParam, true); }
bool TQsEPCA::rExecSQL(const QString& SQL, bool ExibirMENSAGEM) { return rExecSQL(SQL, VazioSYS, ExibirMENSAGEM); }

bool TQsEPCA::rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  SQLatual = SQL;
  if (!servidorVALIDO(SQL, ExibirMENSAGEM)) return false;
  switch (TipoTABLEs) {
  case IsFireDAC: return rExecFDsql(FDQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsZEOS: return rExecZEOSsql(zeosQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsADO: return rExecADOsql(ADOQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsBDE: return rExecBDEsql(BDEQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsDATAaccess: return rExecDATAaccessSQL(daCDS, SQL, ContemParam, ExibirMENSAGEM);
  default: return false;
  }
}

bool TQsEPCA::rExecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  apontarEXECUTOR();
  ParamATUAL = ContemParam;
  return executor_.rExecutarSQL(IsFireDAC, FDQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecZEOSsql(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& ContemParam,
                           bool ExibirMENSAGEM) {
  apontarEXECUTOR();
  if (IsBLOCOsys && ehCOLETAVEL(SQL)) {
    QString texto, recusa, escrito;
    QVariantList valores;
    // Gathered with its values written in; a statement that cannot be written out
    // whole (a marker without a value) runs at once instead.
    if (executor_.rVincularVALORES(IsZEOS, SQL, ContemParam, texto, valores, recusa) &&
        rEscreverCOMANDO(texto, valores, TipoDADOs, escrito) && coletarNOblocO(SQL, escrito))
      return true;
  }
  ParamATUAL = ContemParam;
  return executor_.rExecutarSQL(IsZEOS, zeosQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecADOsql(TDataSet*& ADOQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  apontarEXECUTOR();
  ParamATUAL = ContemParam;
  return executor_.rExecutarSQL(IsADO, ADOQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecBDEsql(TDataSet*& BDEQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  apontarEXECUTOR();
  ParamATUAL = ContemParam;
  return executor_.rExecutarSQL(IsBDE, BDEQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecDATAaccessSQL(TDataSet*&, const QString&, const ArrayString&, bool) { return true; }

bool TQsEPCA::servidorVALIDO(const QString& SQL, bool ExibirMENSAGEM) {
  // A server that is not configured leaves the dataset on the server before it: nothing
  // may run there by mistake.
  if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size()) return true;
  rAvisarFALHAcomando(ExibirMENSAGEM, SQL, QStringLiteral("servidor %1 não configurado").arg(NUMEROdoSERVIDOR));
  return false;
}

bool TQsEPCA::coletarNOblocO(const QString& SQL, const QString& Escrito) {
  if (!IsBLOCOsys || TipoTABLEs != IsZEOS || !ehCOLETAVEL(SQL)) return false;
  // Statements gathered before the server list existed keep their places.
  while (BlocosSYS.Servidores.size() < BlocosSYS.SQLs.size()) BlocosSYS.Servidores << BlocosSYS.NUMEROdoSERVIDOR;
  BlocosSYS.SQLs << Escrito;
  BlocosSYS.Servidores << NUMEROdoSERVIDOR;
  return true;
}

bool TQsEPCA::rExecCOMANDO(const ComandoSQL& Comando, bool ExibirMENSAGEM, QVariant* Retorno, bool Linhas) {
  SQLatual = Comando.Texto;
  if (Retorno) *Retorno = QVariant();
  if (!servidorVALIDO(Comando.Texto, ExibirMENSAGEM)) return false;
  const TTIPOsTABLEs b = TipoTABLEs;
  if (b == IsDATAaccess) return true;
  if (b != IsFireDAC && b != IsZEOS && b != IsADO && b != IsBDE) return false;
  if (b == IsZEOS && IsBLOCOsys) {
    QString escrito;
    if (rEscreverCOMANDO(Comando, TipoDADOs, escrito) && coletarNOblocO(Comando.Texto, escrito)) return true;
  }

  apontarEXECUTOR();
  QString texto = Comando.Texto;
  bool retornar = false;
  if (!Comando.CampoRETORNO.isEmpty() && servidorFIREBIRD(NUMEROdoSERVIDOR) &&
      rNomeSQLvalido(Comando.CampoRETORNO) &&
      rColunaEXISTE(NUMEROdoSERVIDOR, NOMEdaTABELA, Comando.CampoRETORNO)) {
    texto += QStringLiteral(" RETURNING ") + Comando.CampoRETORNO;
    retornar = true;
  }
  ParamATUAL.clear();
  TDataSet*& ds = rObjetoDA(b);
  const auto exibido = [&] {
    QString escrito;
    return rEscreverCOMANDO(Comando, TipoDADOs, escrito) ? escrito : Comando.Texto;
  };
  const bool ok =
      executor_.rExecutarVALORES(b, ds, texto, Comando.Valores, Linhas || retornar, exibido, ExibirMENSAGEM);
  if (ok && retornar && Retorno && ds && ds->Active() && !ds->IsEmpty())
    if (const TField* f = ds->FindField(Comando.CampoRETORNO)) *Retorno = f->Value();
  return ok;
}

void TQsEPCA::rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam) {
  apontarEXECUTOR();
  executor_.rQueryParam(SQL, Parametros, ContemParam);
  // The reduced query leaves the marker name out of its rows.
  for (ArrayString& linha : Parametros)
    if (linha.size() > 5) linha[5].clear();
}

void TQsEPCA::rIniQuery(const QString& SQL) { rExecSQL(SQL, VazioSYS, true); }
void TQsEPCA::rIniQuery(const QString& SQL, const ArrayString& ContemParam) { rExecSQL(SQL, ContemParam, true); }
void TQsEPCA::rIniQuery(const ArrayString& INFOLocate) { rFiltro(INFOLocate); }

void TQsEPCA::rFiltro(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  for (qsizetype i = 0; i < INFOLocate.size(); ++i) (i % 2 == 0 ? campos : valores).append(INFOLocate.at(i));
  rExecSQL(QStringLiteral("Select * From ") + NOMEdaTABELA + rUTILwhereParams(campos, true), valores, true);
}

void TQsEPCA::rResetPARAMETERS(const ArrayString& Campos, const ArrayString& Conteudo) {
  ArrayString campos = Campos, valores = Conteudo;
  ArrayInteger removidos;
  rUTILfiltrarPALAVRAs(campos, SQLatual, removidos);
  rUTILremoverIndices(valores, removidos);
  rExecSQL(QString(SQLatual), valores, true);
  rRefresh();
}

bool TQsEPCA::rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const ArrayString& CAMPOs,
                        const ArrayString& CONTEUDOs) {
  QQs.rClose();
  ArrayString campos = CAMPOs, valores = CONTEUDOs;
  while (valores.size() < campos.size()) valores << QString();
  valores = valores.mid(0, campos.size());
  ArrayInteger removidos;
  rUTILtirarVAZIOs(valores, removidos);
  rUTILremoverIndices(campos, removidos);
  if (campos.isEmpty()) return false;
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  QQs.rInicializacao(tabela);
  QQs.rExecSQL(QStringLiteral("Select * From ") + tabela + rUTILwhereParams(campos, true) + rUTILorderBY(campos, true),
               valores, true);
  return QQs.rRecordCount() > 0;
}

bool TQsEPCA::rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATE(QQs, ioTABELA, ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

bool TQsEPCA::rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, const QString& IdentificadorUNIVERSAL,
                             bool ShowAVISO) {
  if (NUMEROdoSERVIDOR >= 0 && NUMEROdoSERVIDOR < ServidoresSYS.size() && TipoTABLEs != IsFireDAC &&
      TipoTABLEs != IsZEOS)
    return true;
  const auto falhar = [&] {
    if (ShowAVISO)
      rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  O  CAMPO  BLOB ") + CAMPO +
                     QStringLiteral("  A  PARTIR  DO  ARQUIVO ") + PathFILEname);
    return false;
  };
  if (!rNomeSQLvalido(NOMEdaTABELAsys) || !rNomeSQLvalido(CAMPO) || !servidorVALIDO(QString(), false)) return falhar();
  QFile arquivo(PathFILEname);
  if (!arquivo.open(QIODevice::ReadOnly)) return falhar();
  const QByteArray bytes = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError) return falhar();
  // The statement is written in upper case as a whole, the key included.
  const QString texto = rUTILmaiusculo(QStringLiteral("UpDATE ") + NOMEdaTABELAsys + QStringLiteral(" Set ") + CAMPO +
                                       QStringLiteral(" =:ParamBLOB Where IdentificadorUNIVERSAL =:ParamIU"));
  apontarEXECUTOR();
  const bool ok = executor_.rExecutarVALORES(TipoTABLEs, rObjetoDA(TipoTABLEs), texto,
                                             {QVariant(bytes), QVariant(rUTILmaiusculo(IdentificadorUNIVERSAL))},
                                             false, [&texto] { return texto; }, false);
  return ok || falhar();
}

// ---------------------------------------------------------------------------
// Transactions

qint32 TQsEPCA::rBeginTRANSACAO() {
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

void TQsEPCA::rCommitTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rConfirmarTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

void TQsEPCA::rRollBackTRANSACAO() {
  if (IsBLOCOsys || rPerfilBIBLIOTECA(TipoTABLEs).Transacao == EstiloTRANSACAO::Nenhum) return;
  rDesfazerTRANSACAO(rNomeCONEXAO(NUMEROdoSERVIDOR));
}

// ---------------------------------------------------------------------------
// State of the dataset

TDataSet* TQsEPCA::rDataSET() { return rPerfilBIBLIOTECA(TipoTABLEs).TemDATASET ? rObjetoDA(TipoTABLEs) : nullptr; }

TDataSource* TQsEPCA::DATAsourceQUERY() {
  if (!QUERYdataSOURCE) {
    QUERYdataSOURCE = new TDataSource(this);
    QUERYdataSOURCE->SetDataSet(rDataSET());
  }
  return QUERYdataSOURCE;
}

void TQsEPCA::rOpen() {
  if (TDataSet* d = rDataSET()) d->Open();
}

void TQsEPCA::rClose() {
  for (int passo = 0; passo < 2; ++passo) {
    for (TDataSet* d : {ADOQuery, BDEQuery, DBXQuery, IBXQuery, zeosQuery, MDOQuery, IBOQuery, FDQuery, daCDS}) {
      if (!d || !d->Active()) continue;
      try {
        d->Close();
      } catch (...) {
      }
    }
  }
}

bool TQsEPCA::rIsOpen() {
  const TDataSet* d = rDataSET();
  return d && d->Active();
}

bool TQsEPCA::rNotOpen() { return !rIsOpen(); }

QString TQsEPCA::rGetSQLText() {
  const TDataSet* d = rDataSET();
  if (!d || TipoTABLEs == IsDATAaccess) return QString();
  return d->SQL;
}

bool TQsEPCA::rRefreshDADOs() {
  TDataSet* d = rDataSET();
  if (!d) return true;
  try {
    d->Refresh();
    return true;
  } catch (...) {
    return false;
  }
}

bool TQsEPCA::rRefresh() {
  try {
    if (!rRefreshDADOs()) {
      rFirst();
      rRefreshDADOs();
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TQsEPCA::rIsEmpty() {
  const TDataSet* d = rDataSET();
  return d && d->IsEmpty();
}

bool TQsEPCA::rNotEmpty() {
  const TDataSet* d = rDataSET();
  return !d || !d->IsEmpty();
}

// ---------------------------------------------------------------------------
// Reading

TDateTime TQsEPCA::rAsDate(const QString& Campo) {
  try {
    const TField* f = rCampoLEITURA(Campo);
    return f ? f->AsDateTime() : 0;
  } catch (...) {
    return 0;
  }
}

QString TQsEPCA::rExibirCAMPOS(const ArrayString& CAMPOs) { return rExibirCAMPOs(CAMPOs); }

QString TQsEPCA::rExibirCAMPOS(const QString& Campos) { return rExibirCAMPOs(Campos); }

bool TQsEPCA::rMesmaTabela(const QString& Tabela) { return rMesmaTabela(Tabela, NOMEdaTABELA); }

bool TQsEPCA::rMesmaTabela(const QString& TabelaUM, const QString& TabelaDOIS) {
  return rUTILmaiusculo(rUTILnomeTABELAext(TabelaUM, TipoDADOs)) ==
         rUTILmaiusculo(rUTILnomeTABELAext(TabelaDOIS, TipoDADOs));
}

bool TQsEPCA::rCampoJAexiste(const QString& CAMPO) {
  TDataSet* d = rDataSET();
  if (!d || TipoTABLEs != IsDATAaccess) return TLeituraDADOS::rCampoJAexiste(CAMPO);
  try {
    ArrayString nomes;
    for (const TIndexDef& i : d->IndexDefs()) nomes << rUTILmaiusculo(i.Name);
    return nomes.contains(rUTILmaiusculo(CAMPO));
  } catch (...) {
    return false;
  }
}
