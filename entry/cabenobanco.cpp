#include "entry/cabenobanco.h"

#include "app/criatabelas.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

struct Coluna {
  QString Tabela;
  InfoField Campo;
};

// The field's catalogued column in the table, when it has one.
void colunaDA(const QString& Tabela, const QString& Campo, QList<Coluna>& Colunas) {
  const QString tabela = rUTILtabelaDoSQL(Tabela.section(u';', 0, 0));
  const qint32 n = rUTILindexTABELA(tabela);
  if (n < 0) return;
  const qint32 c = rUTILindexCAMPO(n, Campo.trimmed());
  if (c < 0 || c >= TabelasSYS[n].CAMPOS.size()) return;
  Colunas << Coluna{tabela, TabelasSYS[n].CAMPOS[c]};
}

// The field's column in the table, as a list.
QList<Coluna> colunaDA(const QString& Tabela, const QString& Campo) {
  QList<Coluna> r;
  colunaDA(Tabela, Campo, r);
  return r;
}

// A grid of the form that writes its own rows: its table and the fields of its columns.
struct GradeGRAVADA {
  QString Tabela;
  ArrayString Campos;
};

QList<GradeGRAVADA> gradesGRAVADAs(const QString& Formulario) {
  QList<GradeGRAVADA> r;
  for (const RegInfoControls& e : std::as_const(RICsys)) {
    if (!e.StringGRID || !rUTILigual(e.Formulario, Formulario)) continue;
    const TSG* g = e.StringGRID.como<TSG>();
    if (!g || g->Not_SAVE || g->IsMEMO) continue;
    GradeGRAVADA x{g->rTabelaGRAVADA(), {}};
    for (qint32 c = g->ColINI; c < g->AInfoField.size(); ++c) x.Campos << g->AInfoField[c].Campo;
    r << x;
  }
  return r;
}

// Whether a grid writes its own rows into the table; if so, whether one has a column of
// the field (its rows then keep their own value of it).
std::optional<bool> gradeCOMcoluna(const QList<GradeGRAVADA>& Grades, const QString& Tabela, const QString& Campo) {
  std::optional<bool> r;
  for (const GradeGRAVADA& g : Grades)
    if (rUTILmesmaTABELA(g.Tabela, Tabela))
      r = r.value_or(false) ||
          std::any_of(g.Campos.cbegin(), g.Campos.cend(), [&](const QString& c) { return rUTILigual(c, Campo); });
  return r;
}

// The columns a save of the form writes an entry's value into. An entry of a table of
// its own goes into that table. The main table's row takes the entries of no table or of
// its own; the rows a grid writes take the main table's values of the fields the grid has
// no column for; any other further table's row the entries of no table, unless only its
// lists write it; a joint table the record's fields its reference names.
QList<Coluna> colunasGRAVADAs(const QString& TabelaDESTINO, const QString& Campo, const GravacaoFORMULARIO& Gravacao,
                              const QList<GradeGRAVADA>& Grades) {
  const QString destino = TabelaDESTINO.trimmed();
  if (Campo.trimmed().isEmpty()) return {};
  if (Gravacao.Tabelas.isEmpty()) return destino.isEmpty() ? QList<Coluna>{} : colunaDA(destino, Campo);
  const bool doPRINCIPAL = destino.isEmpty() || rUTILmesmaTABELA(destino, Gravacao.Tabelas.first());
  QList<Coluna> r;
  for (qsizetype i = 0; i < Gravacao.Tabelas.size(); ++i) {
    const QString& tabela = Gravacao.Tabelas[i];
    bool escrita = false;
    if (i == 0)
      escrita = doPRINCIPAL;
    else if (!destino.isEmpty() && rUTILmesmaTABELA(destino, tabela))
      escrita = true;
    else if (const std::optional<bool> comCOLUNA = gradeCOMcoluna(Grades, tabela, Campo))
      escrita = doPRINCIPAL && !*comCOLUNA;
    else
      escrita = destino.isEmpty() && !rUTILtabelaNAlista(Gravacao.SoDeLINHAS, tabela);
    if (escrita) colunaDA(tabela, Campo, r);
  }
  // An entry of a table the bar does not save keeps that table's measure.
  if (!destino.isEmpty() && !rUTILtabelaNAlista(Gravacao.Tabelas, destino)) colunaDA(destino, Campo, r);
  if (doPRINCIPAL)
    for (const QString& junta : Gravacao.Juntas) {
      ArrayString campos, doREGISTRO;
      TEpcaBARRA::rCamposDAjunta(junta, campos, doREGISTRO);
      for (qsizetype k = 0; k < campos.size() && k < doREGISTRO.size(); ++k)
        if (rUTILigual(doREGISTRO[k], Campo)) colunaDA(junta, campos[k], r);
    }
  return r;
}

QChar letra(const InfoField& f) { return f.Tipo.toUpper(); }

// The most characters every text column of them keeps (the narrowest); 0 when none is a
// text column.
qint32 limiteTEXTO(const QList<Coluna>& Colunas) {
  qint32 r = 0;
  for (const Coluna& c : Colunas)
    if (letra(c.Campo) == u'C' && c.Campo.Tamanho > 0 && (r == 0 || c.Campo.Tamanho < r)) r = c.Campo.Tamanho;
  return r;
}

// The most decimals every number column of them keeps (the widest); -1 when none is a
// number column.
qint32 decimaisNUMERO(const QList<Coluna>& Colunas) {
  qint32 r = -1;
  for (const Coluna& c : Colunas)
    if (letra(c.Campo) == u'N') r = std::max(r, c.Campo.Decimais);
  return r;
}

// The most digits before the decimal mark every number column of them keeps by its
// definition (the narrowest); -1 when none is a number column of a known size.
qint32 algarismosNUMERO(const QList<Coluna>& Colunas) {
  qint32 r = -1;
  for (const Coluna& c : Colunas) {
    if (letra(c.Campo) != u'N') continue;
    const qint32 a = rUTILalgarismosDOcampo(c.Campo.Tamanho, c.Campo.Decimais);
    if (a >= 0 && (r < 0 || a < r)) r = a;
  }
  return r;
}

// Whether the number fits the column: its definition's digits, and its type as its
// database declares it; when not, the limit in words.
bool numeroCABE(double Valor, const Coluna& c, QString& Limite) {
  const qint32 algarismos = rUTILalgarismosDOcampo(c.Campo.Tamanho, c.Campo.Decimais);
  if (algarismos >= 0 && !(std::fabs(rUTILnumeroNASdecimais(Valor, c.Campo.Decimais)) < std::pow(10.0, algarismos))) {
    Limite = QStringLiteral("O  CAMPO  GUARDA  ATÉ  ") + QString::number(algarismos) +
             QStringLiteral("  ALGARISMOS  ANTES  DA  VÍRGULA");
    return false;
  }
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
QString naoCABEgrade(const TSG& g, const QString& Grade) {
  const QString tabela = g.rTabelaGRAVADA();
  if (tabela.trimmed().isEmpty()) return {};
  const auto onde = [&](qint32 c) {
    const InfoField coluna = g.AInfoField.value(c);
    const QString grade = Grade.trimmed();
    return (grade.isEmpty() ? QString() : grade + QStringLiteral(" / ")) + nome(coluna.LabelField, coluna.Campo);
  };
  if (g.IsMEMO) {
    for (qint32 c = g.ColINI; c <= g.ColFIM; ++c) {
      const QString x = naoCABE(g.rTextoMEMO(c), colunaDA(tabela, g.AInfoField.value(c).Campo), onde(c));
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
          naoCABE(linha[i], colunaDA(tabela, g.AInfoField.value(c).Campo),
                  onde(c) + QStringLiteral(" ( LINHA ") + QString::number(l - g.RowINI + 1) + QStringLiteral(" )"));
      if (!x.isEmpty()) return x;
    }
  }
  return {};
}

}  // namespace

GravacaoFORMULARIO rGravacaoDOformulario(const QString& Formulario) {
  GravacaoFORMULARIO r;
  if (Formulario.trimmed().isEmpty()) return r;
  for (const regEPCA& e : std::as_const(EPCAsys))
    if (rUTILigual(e.Formulario, Formulario))
      for (const QString& t : e.TABELAsCADASTRO)
        if (!r.Tabelas.contains(t)) r.Tabelas << t;
  if (r.Tabelas.isEmpty()) return r;
  for (const QWidget* janela : QApplication::topLevelWidgets())
    for (const TEpcaBARRA* b : janela->findChildren<TEpcaBARRA*>())
      if (rUTILigual(b->NOMEdoFORMULARIO, Formulario)) {
        r.Juntas += b->TABELAsJUNTAs;
        r.SoDeLINHAS += b->TABELAsSOdeLINHAs;
      }
  return r;
}

QString rAvisoCOLADO(const QString& Onde, qsizetype Total, qint32 Limite) {
  return QStringLiteral("O  TEXTO  COLADO  EM  ") + Onde + QStringLiteral("  FICARIA  COM  ") + QString::number(Total) +
         QStringLiteral("  CARACTERES  E  O  CAMPO  GUARDA  ATÉ  ") + QString::number(Limite) +
         QStringLiteral(" ..  NADA  FOI  COLADO");
}

qint32 rLimiteTEXTOcoluna(const QString& Tabela, const QString& Campo) { return limiteTEXTO(colunaDA(Tabela, Campo)); }

qint32 rLimiteTEXTOentrada(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo) {
  return limiteTEXTO(
      colunasGRAVADAs(TabelaDESTINO, Campo, rGravacaoDOformulario(Formulario), gradesGRAVADAs(Formulario)));
}

ArrayString rTabelasDAentrada(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo) {
  ArrayString r;
  for (const Coluna& c :
       colunasGRAVADAs(TabelaDESTINO, Campo, rGravacaoDOformulario(Formulario), gradesGRAVADAs(Formulario)))
    if (!rUTILtabelaNAlista(r, c.Tabela)) r << c.Tabela;
  return r;
}

qint32 rDecimaisCOLUNA(const QString& Tabela, const QString& Campo) { return decimaisNUMERO(colunaDA(Tabela, Campo)); }

qint32 rDecimaisENTRADA(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo) {
  return decimaisNUMERO(
      colunasGRAVADAs(TabelaDESTINO, Campo, rGravacaoDOformulario(Formulario), gradesGRAVADAs(Formulario)));
}

qint32 rAlgarismosCOLUNA(const QString& Tabela, const QString& Campo) {
  return algarismosNUMERO(colunaDA(Tabela, Campo));
}

qint32 rAlgarismosENTRADA(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo) {
  return algarismosNUMERO(
      colunasGRAVADAs(TabelaDESTINO, Campo, rGravacaoDOformulario(Formulario), gradesGRAVADAs(Formulario)));
}

QString rValorQUEnaoCABE(const QString& Formulario, const GravacaoFORMULARIO& Gravacao) {
  const ArrayString& Tabelas = Gravacao.Tabelas;
  const auto daqui = [&](const RegInfoControls& r) {
    if (!rUTILigual(r.Formulario, Formulario)) return false;
    if (r.TabelaDESTINO.trimmed().isEmpty()) return true;
    return rUTILtabelaNAlista(Tabelas, r.TabelaDESTINO);
  };
  // The grids first: a total of the header that outgrows its column comes from their
  // rows, which the clerk typed.
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    const TSG* g = r.StringGRID.como<TSG>();
    if (!g || g->Not_SAVE || !daqui(r)) continue;
    const QString x = naoCABEgrade(*g, r.LabelField);
    if (!x.isEmpty()) return x;
  }
  const QList<GradeGRAVADA> grades = gradesGRAVADAs(Formulario);
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (!daqui(r) || r.StringGRID) continue;
    const QObject* controle = r.Mask_Edit ? r.Mask_Edit.data() : r.ComboBox.data();
    if (controle && rUTILtagCONTROLE(controle) == TagNAOsalvar) continue;
    const QString x = naoCABE(r.Conteudo.AsString, colunasGRAVADAs(r.TabelaDESTINO, r.Campo, Gravacao, grades),
                              nome(r.LabelField, r.Campo));
    if (!x.isEmpty()) return x;
  }
  return {};
}
