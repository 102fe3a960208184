#include "data/passo.h"

#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "data/conexoes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// A value as a step's effect compares it: numbers in one form whatever their column's
// type (a count, a sum of a scaled column), texts without their padding.
QString textoEFEITO(const QVariant& v) {
  if (v.isNull()) return QString();
  switch (v.typeId()) {
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::LongLong:
  case QMetaType::ULongLong: return QString::number(v.toLongLong());
  case QMetaType::Float:
  case QMetaType::Double: {
    const double d = v.toDouble();
    if (std::abs(d) < 1e15 && d == std::trunc(d)) return QString::number(qint64(d));
    QString t = QString::number(d, 'f', 6);
    while (t.endsWith(u'0')) t.chop(1);
    return t;
  }
  default: return v.toString().trimmed();
  }
}

}  // namespace

std::optional<QList<QStringList>> rLinhasEFEITO(const QString& Tabela, const QString& SQL,
                                                const QVariantList& Valores) {
  const QString conexao = rNomeCONEXAO(rUTILservidorDAtabela(Tabela));
  if (!rReatarCONEXAO(conexao) || !QSqlDatabase::contains(conexao)) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(conexao, false));
  q.setForwardOnly(true);
  bool ok = q.prepare(SQL);
  if (ok) {
    for (const QVariant& v : Valores) q.addBindValue(v);
    ok = q.exec();
  }
  QList<QStringList> r;
  while (ok && q.next()) {
    QStringList linha;
    for (int i = 0; i < q.record().count(); ++i) linha << textoEFEITO(q.value(i));
    r << linha;
  }
  // A fetch that failed half way is no answer.
  if (!ok || q.lastError().isValid()) {
    rAnotarFALHAsql(q.lastError(), conexao);
    rAnotarLEITURAdaFALHA(SQL);
    return std::nullopt;
  }
  return r;
}

std::optional<QStringList> rValoresEFEITO(const QList<ConsultaEFEITO>& Consultas) {
  QStringList r;
  for (const ConsultaEFEITO& c : Consultas) {
    const std::optional<QList<QStringList>> l = rLinhasEFEITO(c.Tabela, c.SQL, c.Valores);
    if (!l) return std::nullopt;
    r << (l->isEmpty() ? QString() : l->first().value(0));
  }
  return r;
}

ResultadoPASSO rExecutarPASSO(const PassoGRAVACAO& Passo) {
  ResultadoPASSO r;
  rLimparCONFLITO();
  const quint64 marca = rMarcaFALHAS();
  const auto motivo = [](const QString& Erro) { return Erro.isEmpty() ? rMotivoDAultimaFALHA().trimmed() : Erro; };
  // What failed in the step is the step's own, told by its result: the steps after it in
  // the same click (a tool runs several) read and write as usual. Only while what became
  // of a commit is not known yet does its failure stay with the user's action.
  const auto fim = [&r, marca] {
    if (!r.Pendente) rFalhaSUPERADA(marca);
    return r;
  };
  // What the tables hold before it: without that, a lost answer could not be judged, so
  // nothing runs.
  const std::optional<QStringList> antes = Passo.Ler();
  if (!antes) {
    r.Lido = false;
    r.Motivo = motivo(QString());
    return fim();
  }
  TransacaoTABELAS t(Passo.Tabelas);
  t.ConferirEFEITO(
      {Passo.Ler, *antes, Passo.Esperado ? Passo.Esperado(*antes) : QStringList(), !Passo.Esperado, Passo.Exclusao});
  if (!Passo.Guardado.isEmpty()) t.TextoGUARDADO(Passo.Guardado);
  if (Passo.Depois) t.DepoisDAconferencia(Passo.Depois);
  if (!t.Iniciada()) {
    r.Motivo = motivo(t.Erro());
    return fim();
  }
  if (!Passo.Escrever()) {
    r.Avisado = Passo.AvisaFALHA;
    r.EmUSO = rFalhouPORconflito();
    r.Motivo = motivo(QString());
    t.Desfazer();
    return fim();
  }
  r.Feito = t.Confirmar();
  r.Avisado = t.Avisou();
  r.Pendente = !r.Feito && r.Avisado && rGravacaoAconferir(rUTILservidorDAtabela(Passo.Tabelas.value(0)));
  if (!r.Feito) {
    r.EmUSO = rFalhouPORconflito();
    r.Motivo = motivo(t.Erro());
  }
  return fim();
}

bool rAvisarPASSOnaoFEITO(const ResultadoPASSO& Resultado, const QString& Falha, bool ComMOTIVO) {
  if (Resultado.Feito || Resultado.Avisado) return false;
  // A server that does not answer is told as that (once per outage), and nothing after a
  // look has just told what a lost commit left.
  if (rFalhouPORconexao()) {
    rAvisarSEMresposta();
    return false;
  }
  if (Resultado.EmUSO) {
    rMenBIGaviso(Falha + QStringLiteral(" ..  UM  DOS  REGISTROS  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO"));
    return true;
  }
  const QString motivo = ComMOTIVO ? Resultado.Motivo.trimmed().left(300) : QString();
  rMenBIGaviso(motivo.isEmpty() ? Falha : Falha + QStringLiteral(" ..  ") + motivo);
  return true;
}
