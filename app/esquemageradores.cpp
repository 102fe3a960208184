// The schema's calls into the data module's generators and the SQL services' widening.
#include "app/esquemabanco.h"
#include "data/fv2.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEsquema)

namespace {

// Until the data module's generators are present, nothing is created, and the schema
// is told so: the table stays missing and the next start tries again.
bool semGERADOR(const char* operacao, const QString& tabela) {
  qCWarning(lcEsquema).noquote() << "sem gerador do módulo de dados para" << operacao << tabela;
  return false;
}

} // namespace

bool rEsquemaCREATEtable(TTIPOsDADOs, qint32, const QString& NOMEdaTABELAsys, const QString&, bool, bool) {
  return semGERADOR("criar a tabela", NOMEdaTABELAsys);
}

bool rEsquemaCREATEindex(TTIPOsDADOs, qint32, const QString& NOMEdaTABELAsys, const QString&, ArrayInfoIndex&,
                         const ArrayString&) {
  return semGERADOR("criar os índices de", NOMEdaTABELAsys);
}

bool rEsquemaALTERadd(TTIPOsDADOs, qint32, const QString& NOMEdaTABELAsys, const QString&, ArrayInfoField&, bool) {
  return semGERADOR("acrescentar colunas a", NOMEdaTABELAsys);
}

bool rEsquemaALTERdelete(TTIPOsDADOs, qint32, const QString& NOMEdaTABELAsys, const QString&, ArrayInfoField&) {
  return semGERADOR("apagar colunas de", NOMEdaTABELAsys);
}

bool rEsquemaALTERtipo(TTIPOsDADOs, qint32, const QString& NOMEdaTABELAsys, const QString&, ArrayInfoField&) {
  return semGERADOR("mudar o tipo de colunas de", NOMEdaTABELAsys);
}

void rEsquemaALARGAR(const ArrayString& CAMPOs, const ArrayString& TAMANHOs, const QString& NOMEdaTABELAsys) {
  rVERcreateFV2()->rAlterTABLEcampoTAMANHO(CAMPOs, TAMANHOs, NOMEdaTABELAsys);
}
