// The schema's calls into table creation per database kind (the data module's
// generators) and into the SQL services' column widening.
#include "app/criatabelas.h"
#include "app/esquemabanco.h"
#include "app/logesquema.h"
#include "data/fv2.h"

#include <QLoggingCategory>

namespace {

bool ehSQL(TTIPOsDADOs t) {
  return t == IsFireBIRD || t == IsInterBASE || t == IsMySQL || t == IsSQLserver || t == IsMsSQL || t == IsACCESS;
}
bool ehINTERBASE(TTIPOsDADOs t) { return t == IsFireBIRD || t == IsInterBASE; }

// Kinds the schema does not create on: said on the log, and the table stays missing.
bool semGERADOR(const char* operacao, const QString& tabela) {
  qCInfo(lcEsquema).noquote() << "nenhum gerador deste tipo de banco para" << operacao << tabela;
  return false;
}

}  // namespace

bool rEsquemaCREATEtable(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, bool FULLstring, bool QTDregistros) {
  // The main server's tables, not a work table of server 0: no extra columns.
  if (TipoDADOs == IsPARADOX) return rCriarTABELAparadox(NUMdoSERVIDOR, NOMEdaTABELAsys, NOMEdaTABELA);
  if (!ehSQL(TipoDADOs)) return semGERADOR("criar a tabela", NOMEdaTABELAsys);
  // Access alone takes the two options.
  const bool acesso = TipoDADOs == IsACCESS;
  return rCriarTABELAsql(NUMdoSERVIDOR, NOMEdaTABELAsys, NOMEdaTABELA, acesso && FULLstring, acesso && QTDregistros);
}

bool rEsquemaCREATEindex(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, ArrayInfoIndex& INDICES, const ArrayString& IndicesTEMP) {
  if (!ehSQL(TipoDADOs) && TipoDADOs != IsPARADOX) return semGERADOR("criar os índices de", NOMEdaTABELAsys);
  return rCriarINDICEsSQL(NUMdoSERVIDOR, NOMEdaTABELA, INDICES, IndicesTEMP);
}

bool rEsquemaALTERadd(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                      const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS, bool FULLstring) {
  if (!ehSQL(TipoDADOs) && TipoDADOs != IsPARADOX) return semGERADOR("acrescentar colunas a", NOMEdaTABELAsys);
  return rAlterTABELAadd(NUMdoSERVIDOR, NOMEdaTABELA, CAMPOS, TipoDADOs == IsACCESS && FULLstring);
}

bool rEsquemaALTERdelete(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                         const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS) {
  if (!ehINTERBASE(TipoDADOs)) return semGERADOR("apagar colunas de", NOMEdaTABELAsys);
  return rAlterTABELAdelete(NUMdoSERVIDOR, NOMEdaTABELA, CAMPOS);
}

bool rEsquemaALTERtipo(TTIPOsDADOs TipoDADOs, qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys,
                       const QString& NOMEdaTABELA, ArrayInfoField& CAMPOS) {
  if (!ehINTERBASE(TipoDADOs)) return semGERADOR("mudar o tipo de colunas de", NOMEdaTABELAsys);
  return rAlterTABELAtipo(NUMdoSERVIDOR, NOMEdaTABELA, CAMPOS);
}

void rEsquemaALARGAR(const ArrayString& CAMPOs, const ArrayString& TAMANHOs, const QString& NOMEdaTABELAsys) {
  rVERcreateFV2()->rAlterTABLEcampoTAMANHO(CAMPOs, TAMANHOs, NOMEdaTABELAsys);
}
