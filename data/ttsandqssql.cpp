// The facade's standard-SQL insert and update: one statement per record, its values
// typed from the catalogue and bound, run on every server of the table; when it fails
// on a server the record is written through the facade's table component instead. A
// memo is written by an update of its own. With direct access off the statement,
// written out with its values, goes to the indirect access.
#include "data/ttsandqs.h"
#include "data/logdados.h"

#include "core/sistema/acessoindireto.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/datas/tdatetime.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/dataset.h"
#include "data/tqsepca.h"

namespace {

const QString UNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");
const QString DataVAZIA = QStringLiteral("  /  /  ");

// Removes every name met before at an earlier position, with its value.
void semREPETIDOs(ArrayString& CAMPOS, ArrayString& CONTEUDO) {
  ArrayString campos, conteudo;
  for (qsizetype k = 0; k < CAMPOS.size(); ++k) {
    if (rUTILindexOF(CAMPOS[k], campos) >= 0) continue;
    campos << CAMPOS[k];
    conteudo << CONTEUDO.value(k);
  }
  CAMPOS = campos;
  CONTEUDO = conteudo;
}

// The lists of an insert or update: no repeated names, "01/01/30" (or with its
// four-digit year) the empty date.
void prepararLISTAs(ArrayString& CAMPOS, ArrayString& CONTEUDO) {
  semREPETIDOs(CAMPOS, CONTEUDO);
  for (QString& v : CONTEUDO)
    if (v == QStringLiteral("01/01/30") || v == QStringLiteral("01/01/1930")) v = DataVAZIA;
}

bool nomesVALIDOs(const QString& Tabela, const ArrayString& CAMPOS) {
  if (!rNomeSQLvalido(Tabela)) return false;
  for (const QString& c : CAMPOS)
    if (!rNomeSQLvalido(c)) return false;
  return true;
}

}  // namespace

namespace {

// The typed value of one field by its catalogue type letter; "M" (in an update) is
// written as one blank here and in full by the memo pass.
QVariant valorTIPADO(const QString& Tabela, qint32 NumTABELA, const QString& Campo, QString& Valor, bool MemoADIADO) {
  const QString tipo = rUTILtipoDoCAMPO(Tabela, Campo).toUpper();
  if (tipo == u"N") {
    if (rUTILisEMPTY(Valor)) Valor = QStringLiteral("0");
    QString numero = rUTILnumeroTEXTO(Valor).replace(u',', u'.');
    bool ok = false;
    const double v = numero.toDouble(&ok);
    return ok ? QVariant(v) : QVariant(0.0);
  }
  if (tipo == u"D") {
    // The empty mask, and a date left blank, store no date.
    if (Valor.contains(DataVAZIA) || Valor.trimmed().isEmpty()) return QVariant(QMetaType(QMetaType::QString));
    // Entered day first; bound as a date, written out month first where the database
    // reads it so. A text that is no date goes as it is, for the database to refuse.
    const QDate data = dtToQDate(rUTILstrToDATE(Valor));
    if (!rUTILdataINVALIDA(Valor) && data.isValid() && rUTILstrToDATE(Valor) > 0) return QVariant(data);
    return QVariant(Valor);
  }
  if (tipo == u"M" && MemoADIADO) return QVariant(QStringLiteral(" "));
  if (Valor.isEmpty() || Valor.trimmed().isEmpty()) Valor = QStringLiteral(" ");
  if (tipo == u"M") return QVariant(Valor);
  const qint32 tamanho = rUTILtamanhoCAMPO(NumTABELA, Campo);
  return QVariant(tamanho > 0 ? rUTILleft(Valor, tamanho) : Valor);
}

}  // namespace

bool TTsAndQs::gravarEMtodos(const ComandoSQL& Comando, const QString& Codigo, const std::function<bool()>& Recurso) {
  const ArrayInteger servidores = servidoresDAtabela();
  rRegistrarCOMANDO(Comando, TipoDADOs);
  if (!AcessoDIRETOsys) {
    QString texto;
    if (!rEscreverCOMANDO(Comando, TipoDADOs, texto)) return false;
    bool gravado = true;
    for (qint32 n : servidores) gravado = rUTILgravarSQLindireto(Codigo, texto, n) && gravado;
    return gravado;
  }
  bool tudo = !servidores.isEmpty();
  for (qint32 n : servidores) {
    TQsEPCA q;
    q.rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    q.rSetSERVER(n);
    bool ok = false;
    bool recusada = false;
    {
      TransacaoCOMPONENTE transacao(q);
      ok = q.rExecCOMANDO(Comando, false) && transacao.Confirmar();
      recusada = transacao.Recusada();
    }
    // Refused on a failed read: no other way writes it either.
    if (!ok && !recusada && Recurso) ok = Recurso();
    q.rClose();
    tudo = tudo && ok;
  }
  return tudo;
}

bool TTsAndQs::rInsertSQLpadrao(const ArrayString& CAMPOS, const ArrayString& CONTEUDO) {
  try {
    ArrayString campos = CAMPOS, conteudo = CONTEUDO;
    prepararLISTAs(campos, conteudo);
    if (rUTILindexOF(UNIVERSAL, campos) < 0) {
      QString chave;
      rUTILnovoGUID(chave);
      campos << UNIVERSAL;
      conteudo << chave;
    }
    if (!nomesVALIDOs(NOMEdaTABELA, campos)) return false;
    const qint32 numero = rUTILindexTABELA(NOMEdaTABELAsys);
    ComandoSQL c;
    ArrayString marcadores;
    for (qsizetype k = 0; k < campos.size(); ++k) {
      marcadores << QStringLiteral(":P%1").arg(k);
      c.Valores << valorTIPADO(NOMEdaTABELAsys, numero, campos[k], conteudo[k], false);
    }
    c.Texto = QStringLiteral("Insert Into ") + NOMEdaTABELA + QStringLiteral(" (") + campos.join(u',') +
              QStringLiteral(") Values (") + marcadores.join(u',') + u')';
    c.ValoresDAlinha = c.Valores.size();
    rValoresCOMOdigitados(c, campos);
    return gravarEMtodos(c, QStringLiteral("1"), [&] { return rInsertPADRAO(campos, conteudo, false); });
  } catch (...) {
    return false;
  }
}

bool TTsAndQs::rUpdateSQLpadrao(const ArrayString& CAMPOS, const ArrayString& CONTEUDO) {
  try {
    ArrayString campos = CAMPOS, conteudo = CONTEUDO;
    prepararLISTAs(campos, conteudo);
    if (!nomesVALIDOs(NOMEdaTABELA, campos)) return false;
    const qint32 numero = rUTILindexTABELA(NOMEdaTABELAsys);
    ComandoSQL c;
    ArrayString pares;
    bool memo = false;
    for (qsizetype k = 0; k < campos.size(); ++k) {
      pares << campos[k] + QStringLiteral(" = :P%1").arg(k);
      memo = memo || rUTILtipoDoCAMPO(NOMEdaTABELAsys, campos[k]).toUpper() == u"M";
      c.Valores << valorTIPADO(NOMEdaTABELAsys, numero, campos[k], conteudo[k], true);
    }
    c.ValoresDAlinha = c.Valores.size();
    rValoresCOMOdigitados(c, campos);
    c.Texto = QStringLiteral("Update ") + NOMEdaTABELA + QStringLiteral(" Set ") + pares.join(u',') +
              QStringLiteral(" Where IdentificadorUNIVERSAL = :ParamIU");
    c.Valores << QVariant(rAsString(UNIVERSAL));
    bool ok = gravarEMtodos(c, QStringLiteral("2"), [&] { return rUpDatePADRAO(campos, conteudo, true); });
    if (memo) ok = rUpdateSQLpadraoMEMO(campos, conteudo) && ok;
    return ok;
  } catch (...) {
    return false;
  }
}

bool TTsAndQs::rUpdateSQLpadraoMEMO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO) {
  try {
    ArrayString campos = CAMPOS, conteudo = CONTEUDO;
    semREPETIDOs(campos, conteudo);
    if (!nomesVALIDOs(NOMEdaTABELA, campos)) return false;
    bool ok = true;
    for (qsizetype k = 0; k < campos.size(); ++k) {
      if (rUTILtipoDoCAMPO(NOMEdaTABELAsys, campos[k]).toUpper() != u"M") continue;
      if (conteudo[k].trimmed().isEmpty()) conteudo[k] = QStringLiteral(" ");
      ComandoSQL c;
      c.Texto = QStringLiteral("Update ") + NOMEdaTABELA + QStringLiteral(" Set ") + campos[k] +
                QStringLiteral(" = :P0 Where IdentificadorUNIVERSAL = :ParamIU");
      c.Valores << QVariant(conteudo[k]) << QVariant(rAsString(UNIVERSAL));
      c.ValoresDAlinha = 1;
      ok = gravarEMtodos(c, QStringLiteral("2"), [&] { return rUpDatePADRAO(campos, conteudo, false); }) && ok;
    }
    return ok;
  } catch (...) {
    return false;
  }
}

namespace {

QString mensagemPADRAO(const QString& Comando, const QString& Sys, const QString& Fisica, const ArrayString& CAMPOS,
                       const ArrayString& CONTEUDO) {
  QString t = QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO ") + Comando + u' ' + Sys +
              QStringLiteral("  ") + Fisica + QStringLiteral("  ");
  for (const QString& c : CAMPOS) t += c + u' ';
  t += QStringLiteral("  ");
  for (const QString& v : CONTEUDO) t += v + u' ';
  return t;
}

}  // namespace

namespace {

bool gravarPELAtabela(TTs* Ts, bool Inserir, const QString& Sys, ArrayString CAMPOS, ArrayString CONTEUDO,
                      bool SemMEMO) {
  if (SemMEMO)
    for (qsizetype k = 0; k < CAMPOS.size() && k < CONTEUDO.size(); ++k)
      if (rUTILtipoDoCAMPO(Sys, CAMPOS[k]).toUpper() == u"M") CONTEUDO[k] = QStringLiteral(" ");
  TDataSet* d = Ts ? Ts->rDataSET() : nullptr;
  if (!d || !d->Active()) return false;
  try {
    TransacaoCOMPONENTE transacao(*Ts);
    if (Inserir)
      Ts->rAppend();
    else
      Ts->rEdit();
    for (qsizetype k = 0; k < CAMPOS.size() && k < CONTEUDO.size(); ++k) Ts->rFieldVALUES(CAMPOS[k], CONTEUDO[k]);
    Ts->rPost();
    return transacao.Confirmar();
  } catch (...) {
    try {
      if (d->State() != dsBrowse) d->Cancel();
    } catch (...) {
      rUTILlogFALHA(lcDados, QStringLiteral("desistir da gravação pendente em ") + Sys);
    }
    return false;
  }
}

}  // namespace

bool TTsAndQs::rInsertPADRAO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool SemMEMO) {
  if (gravarPELAtabela(Ts.get(), true, NOMEdaTABELAsys, CAMPOS, CONTEUDO, SemMEMO)) return true;
  rUTILmostrarMENSAGEM(mensagemPADRAO(QStringLiteral("InsertPADRAO"), NOMEdaTABELAsys, NOMEdaTABELA, CAMPOS, CONTEUDO));
  return false;
}

bool TTsAndQs::rUpDatePADRAO(const ArrayString& CAMPOS, const ArrayString& CONTEUDO, bool SemMEMO) {
  if (gravarPELAtabela(Ts.get(), false, NOMEdaTABELAsys, CAMPOS, CONTEUDO, SemMEMO)) return true;
  rUTILmostrarMENSAGEM(mensagemPADRAO(QStringLiteral("UpDatePADRAO"), NOMEdaTABELAsys, NOMEdaTABELA, CAMPOS, CONTEUDO));
  return false;
}
