#include "entry/cabenobanco.h"

#include "app/criatabelas.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Coluna {
  QString Tabela;
  InfoField Campo;
};

// The catalogued columns of the field: in the destination table, or else in every table
// given that has it.
QList<Coluna> colunasDOcampo(const QString& TabelaDESTINO, const ArrayString& Tabelas, const QString& Campo) {
  QList<Coluna> r;
  if (Campo.trimmed().isEmpty()) return r;
  ArrayString tabelas;
  if (!TabelaDESTINO.trimmed().isEmpty())
    tabelas << TabelaDESTINO;
  else
    tabelas = Tabelas;
  for (const QString& t : std::as_const(tabelas)) {
    const QString tabela = rUTILtabelaDoSQL(t.section(u';', 0, 0));
    const qint32 n = rUTILindexTABELA(tabela);
    if (n < 0) continue;
    const qint32 c = rUTILindexCAMPO(n, Campo.trimmed());
    if (c < 0 || c >= TabelasSYS[n].CAMPOS.size()) continue;
    r << Coluna{tabela, TabelasSYS[n].CAMPOS[c]};
  }
  return r;
}

QChar letra(const InfoField& f) { return f.Tipo.toUpper(); }

// The most characters the field's own column keeps (the first of them, the main table's
// for a field of a form's header; the others take a copy); 0 when it is no text column.
qint32 limiteTEXTO(const QList<Coluna>& Colunas) {
  if (Colunas.isEmpty()) return 0;
  const InfoField& f = Colunas.first().Campo;
  return letra(f) == u'C' && f.Tamanho > 0 ? f.Tamanho : 0;
}

// Whether the number fits the column's type as its database declares it; when not, the
// limit in words.
bool numeroCABE(double Valor, const Coluna& c, QString& Limite) {
  const qint32 servidor = rUTILservidorDAtabela(c.Tabela);
  if (servidor < 0 || servidor >= ServidoresSYS.size()) return true;
  const QString tipo = rTipoCOLUNAsql(ServidoresSYS[servidor].TipoDADOs, c.Campo).toUpper();
  const double v = rUTILnumeroNASdecimais(Valor, c.Campo.Decimais);
  if (tipo.startsWith(QLatin1String("INT"))) {
    if (std::fabs(std::round(v)) <= double(std::numeric_limits<qint32>::max())) return true;
    Limite = QStringLiteral("O  MAIOR  VALOR  QUE  O  CAMPO  GUARDA  É  ") +
             rUTILfloatTOstr(14, 0, false, double(std::numeric_limits<qint32>::max()));
    return false;
  }
  static const QRegularExpression numerico(QStringLiteral("^(NUMERIC|DECIMAL)\\s*\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)"));
  const QRegularExpressionMatch m = numerico.match(tipo);
  if (!m.hasMatch()) return true;
  const qint32 digitos = m.captured(2).toInt() - m.captured(3).toInt();
  if (std::fabs(v) < std::pow(10.0, digitos)) return true;
  Limite = QStringLiteral("O  CAMPO  GUARDA  ATÉ  ") + QString::number(digitos) +
           QStringLiteral("  ALGARISMOS  ANTES  DA  VÍRGULA");
  return false;
}

QString nome(const QString& Label, const QString& Campo) {
  const QString l = Label.trimmed();
  return l.isEmpty() ? Campo.trimmed() : l;
}

// The value against its columns: empty when it fits, else the message.
QString naoCABE(const QString& Valor, const QList<Coluna>& Colunas, const QString& Onde) {
  const qint32 limite = limiteTEXTO(Colunas);
  if (limite > 0 && Valor.size() > limite)
    return QStringLiteral("O  TEXTO  DE  ") + Onde + QStringLiteral("  TEM  ") + QString::number(Valor.size()) +
           QStringLiteral("  CARACTERES  E  O  CAMPO  GUARDA  ATÉ  ") + QString::number(limite) +
           QStringLiteral(" ..  NADA  FOI  SALVO");
  for (const Coluna& c : Colunas) {
    if (letra(c.Campo) != u'N') continue;
    double v = 0;
    QString motivo, limiteNUMERO;
    if (!rUTILlerNUMEROdigitado(Valor, v, motivo) || numeroCABE(v, c, limiteNUMERO)) continue;
    return QStringLiteral("O  VALOR  ") + Valor.trimmed() + QStringLiteral("  DE  ") + Onde +
           QStringLiteral("  É  GRANDE  DEMAIS ( ") + limiteNUMERO + QStringLiteral(" ) ..  NADA  FOI  SALVO");
  }
  return {};
}

// The grid's rows as its save writes them: in memo mode each column becomes one text,
// its lines joined by the separator.
QString naoCABEgrade(const TSG& g, const ArrayString& Tabelas, const QString& Grade) {
  const QString tabela = g.rTabelaGRAVADA();
  if (tabela.trimmed().isEmpty()) return {};
  const auto onde = [&](qint32 c) {
    const InfoField coluna = g.AInfoField.value(c);
    const QString grade = Grade.trimmed();
    return (grade.isEmpty() ? QString() : grade + QStringLiteral(" / ")) + nome(coluna.LabelField, coluna.Campo);
  };
  if (g.IsMEMO) {
    for (qint32 c = g.ColINI; c <= g.ColFIM; ++c) {
      const QString x = naoCABE(g.rTextoMEMO(c), colunasDOcampo(tabela, Tabelas, g.AInfoField.value(c).Campo), onde(c));
      if (!x.isEmpty()) return x;
    }
    return {};
  }
  for (qint32 l = g.RowINI; l <= g.RowFIM; ++l) {
    const ArrayString linha = g.rGetROW(l);
    for (qsizetype i = 0; i < linha.size(); ++i) {
      if (linha[i].trimmed().isEmpty()) continue;
      const qint32 c = g.ColINI + qint32(i);
      const QString x =
          naoCABE(linha[i], colunasDOcampo(tabela, Tabelas, g.AInfoField.value(c).Campo),
                  onde(c) + QStringLiteral(" ( LINHA ") + QString::number(l - g.RowINI + 1) + QStringLiteral(" )"));
      if (!x.isEmpty()) return x;
    }
  }
  return {};
}

}  // namespace

ArrayString rTabelasDOformulario(const QString& Formulario) {
  ArrayString r;
  if (Formulario.trimmed().isEmpty()) return r;
  for (const regEPCA& e : std::as_const(EPCAsys))
    if (rUTILigual(e.Formulario, Formulario))
      for (const QString& t : e.TABELAsCADASTRO)
        if (!r.contains(t)) r << t;
  return r;
}

qint32 rLimiteTEXTOcampo(const QString& TabelaDESTINO, const ArrayString& Tabelas, const QString& Campo) {
  return limiteTEXTO(colunasDOcampo(TabelaDESTINO, Tabelas, Campo));
}

QString rValorQUEnaoCABE(const QString& Formulario, const ArrayString& Tabelas) {
  const auto daqui = [&](const RegInfoControls& r) {
    if (!rUTILigual(r.Formulario, Formulario)) return false;
    if (r.TabelaDESTINO.trimmed().isEmpty()) return true;
    return std::any_of(Tabelas.cbegin(), Tabelas.cend(), [&](const QString& t) {
      return rUTILigual(rUTILtabelaDoSQL(t), rUTILtabelaDoSQL(r.TabelaDESTINO));
    });
  };
  // The grids first: a total of the header that outgrows its column comes from their
  // rows, which the clerk typed.
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    const TSG* g = r.StringGRID.como<TSG>();
    if (!g || g->Not_SAVE || !daqui(r)) continue;
    const QString x = naoCABEgrade(*g, Tabelas, r.LabelField);
    if (!x.isEmpty()) return x;
  }
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!daqui(r) || r.StringGRID) continue;
    const QObject* controle = r.Mask_Edit ? r.Mask_Edit.data() : r.ComboBox.data();
    if (controle && rUTILtagCONTROLE(controle) == TagNAOsalvar) continue;
    const QString x =
        naoCABE(r.Conteudo.AsString, colunasDOcampo(r.TabelaDESTINO, Tabelas, r.Campo), nome(r.LabelField, r.Campo));
    if (!x.isEmpty()) return x;
  }
  return {};
}
