#include "data/tqsepca.h"

#include "core/mensagens/caixas.h"
#include "core/catalogo/catalogo.h"
#include "core/catalogo/datasets.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/conexoes.h"
#include "data/localizar.h"
#include "data/mensagens.h"
#include "data/perfis.h"

#include <QFile>

namespace {

// Whether block mode gathers the statement: its first word (the text before its first
// blank) is "Insert", "UpDATE" or "Delete".
bool ehCOLETAVEL(const QString& SQL) {
  const qsizetype b = SQL.indexOf(u' ');
  if (b <= 0) return false;
  const QString palavra = SQL.left(b);
  return rUTILigual(palavra, QStringLiteral("Insert")) || rUTILigual(palavra, QStringLiteral("UpDATE")) ||
         rUTILigual(palavra, QStringLiteral("Delete"));
}

// Whether the reduced query runs statements on a server of that library: every library
// with a dataset does (the client dataset's on the server's connection); ABS does not.
bool executaCOMANDOs(TTIPOsTABLEs Biblioteca) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Biblioteca);
  return perfil.TemDATASET && perfil.Execucao != ModoEXECUCAO::Nenhum;
}

bool servidorFIREBIRD(qint32 n) {
  return n >= 0 && n < ServidoresSYS.size() &&
         (ServidoresSYS[n].TipoDADOs == IsFireBIRD || ServidoresSYS[n].TipoDADOs == IsInterBASE);
}

}  // namespace

TQsEPCA::TQsEPCA(QObject* AOwner) : TQsCOMUM(AOwner, QStringLiteral("TQsEPCA")) {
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
  ligarEXECUTOR(executor_);
  rUTILregistrarDATASETcomponente(this, [this] { rClose(); });
}

TQsEPCA::~TQsEPCA() {
  rUTILretirarDATASETcomponente(this);
  rClose();
}

void TQsEPCA::criarAOvincular(const PerfilBIBLIOTECA& Perfil) {
  if (IniciouSYS == SistemaRODANDO) rObjetoDA(TipoTABLEs) = new TDataSet(QString::fromLatin1(Perfil.ClasseQUERY), this);
}

// ---------------------------------------------------------------------------
// Statements

bool TQsEPCA::rExecSQL(const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  SQLatual = SQL;
  if (!servidorVALIDO(SQL, ExibirMENSAGEM)) return false;
  switch (TipoTABLEs) {
  case IsFireDAC: return rExecFDsql(FDQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsZEOS: return rExecZEOSsql(zeosQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsADO: return rExecADOsql(ADOQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsBDE: return rExecBDEsql(BDEQuery, SQL, ContemParam, ExibirMENSAGEM);
  case IsDATAaccess: return rExecDATAaccessSQL(daCDS, SQL, ContemParam, ExibirMENSAGEM);
  default:
    // The other libraries run their statements on the server's connection as their
    // profile says; one without statements (ABS) runs nothing.
    if (!executaCOMANDOs(TipoTABLEs)) return false;
    return executar(TipoTABLEs, rObjetoDA(TipoTABLEs), SQL, ContemParam, ExibirMENSAGEM);
  }
}

bool TQsEPCA::executar(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL, const ArrayString& ContemParam,
                       bool ExibirMENSAGEM) {
  apontarEXECUTOR(executor_);
  ParamATUAL = ContemParam;
  return executor_.rExecutarSQL(Biblioteca, Dataset, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  return executar(IsFireDAC, FDQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecZEOSsql(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& ContemParam,
                           bool ExibirMENSAGEM) {
  if (IsBLOCOsys && ehCOLETAVEL(SQL)) {
    apontarEXECUTOR(executor_);
    QString texto, recusa, escrito;
    QVariantList valores;
    // Gathered with its values written in; a statement that cannot be written out
    // whole (a marker without a value) runs at once instead.
    if (executor_.rVincularVALORES(IsZEOS, SQL, ContemParam, texto, valores, recusa) &&
        rEscreverCOMANDO(texto, valores, TipoDADOs, escrito) && coletarNOblocO(SQL, escrito))
      return true;
  }
  return executar(IsZEOS, zeosQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecADOsql(TDataSet*& ADOQuery, const QString& SQL, const ArrayString& ContemParam,
                          bool ExibirMENSAGEM) {
  return executar(IsADO, ADOQuery, SQL, ContemParam, ExibirMENSAGEM);
}

bool TQsEPCA::rExecBDEsql(TDataSet*& BDEQuery, const QString& SQL, const ArrayString& ContemParam,
                          bool ExibirMENSAGEM) {
  return executar(IsBDE, BDEQuery, SQL, ContemParam, ExibirMENSAGEM);
}

// The reduced query runs statements, not filters: on the client-dataset library the
// statement runs on the server's own connection, as the statement libraries run it, and
// its outcome is the answer.
bool TQsEPCA::rExecDATAaccessSQL(TDataSet*& daCDS, const QString& SQL, const ArrayString& ContemParam,
                                 bool ExibirMENSAGEM) {
  return executar(IsFireDAC, daCDS, SQL, ContemParam, ExibirMENSAGEM);
}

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
  if (!executaCOMANDOs(b)) return false;
  if (b == IsZEOS && IsBLOCOsys) {
    // Written out with the library's casing while each value is still known for what it is.
    QString escrito;
    if (rEscreverCOMANDO(rComandoCOMOenviado(b, Comando), TipoDADOs, escrito) && coletarNOblocO(Comando.Texto, escrito))
      return true;
  }

  apontarEXECUTOR(executor_);
  QString texto = Comando.Texto;
  bool retornar = false;
  if (!Comando.CampoRETORNO.isEmpty() && servidorFIREBIRD(NUMEROdoSERVIDOR) && rNomeSQLvalido(Comando.CampoRETORNO) &&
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
  // The client-dataset library runs it on the server's connection, as its text
  // statements run.
  const TTIPOsTABLEs executa = rPerfilBIBLIOTECA(b).Execucao == ModoEXECUCAO::Filtro ? IsFireDAC : b;
  const bool ok = executor_.rExecutarVALORES(executa, ds, texto, Comando.Valores, Linhas || retornar, exibido,
                                             ExibirMENSAGEM, Comando.ValoresDAlinha, Comando.ValoresCOMOdigitados);
  if (ok && retornar && Retorno && ds && ds->Active() && !ds->IsEmpty())
    if (const TField* f = ds->FindField(Comando.CampoRETORNO)) *Retorno = f->Value();
  return ok;
}

void TQsEPCA::rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam) {
  apontarEXECUTOR(executor_);
  executor_.rQueryParam(SQL, Parametros, ContemParam);
  // The reduced query leaves the marker name out of its rows.
  for (ArrayString& linha : Parametros)
    if (linha.size() > 5) linha[5].clear();
}

bool TQsEPCA::rQsLOCATE(TQsEPCA& QQs, const QString& ioTABELA, const ArrayString& CAMPOs,
                        const ArrayString& CONTEUDOs) {
  QQs.rClose();
  ArrayString campos = CAMPOs, valores = CONTEUDOs;
  rParesPREENCHIDOs(campos, valores);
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
  // Every library that runs statements writes the bytes (its query object made when
  // binding did not make it); one that cannot run a statement says so instead of
  // answering true with nothing written.
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(TipoTABLEs);
  if (!perfil.TemDATASET || perfil.Execucao == ModoEXECUCAO::Nenhum || perfil.Execucao == ModoEXECUCAO::Filtro)
    return falhar();
  if (!rObjetoDA(TipoTABLEs)) criarDATASET(false);
  apontarEXECUTOR(executor_);
  TransacaoCOMPONENTE transacao(*this);
  const bool ok =
      executor_.rExecutarVALORES(
          TipoTABLEs, rObjetoDA(TipoTABLEs), texto, {QVariant(bytes), QVariant(rUTILmaiusculo(IdentificadorUNIVERSAL))},
          false, [&texto] { return texto; }, false) &&
      transacao.Confirmar();
  return ok || falhar();
}

// ---------------------------------------------------------------------------
// State of the dataset

void TQsEPCA::rClose() {
  static const QList<TTIPOsTABLEs> ordem = {IsADO, IsBDE, IsDBX, IsIBX, IsZEOS, IsMDO, IsIBO, IsFireDAC, IsDATAaccess};
  fecharDATASETs(ordem);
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
