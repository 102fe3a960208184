#include "data/tqslibrary.h"

#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/camposdigitados.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/duplicidade.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/localizar.h"
#include "data/mensagens.h"
#include "platform/firebird.h"

const QString RegistroEMusoSYS =
    QStringLiteral("o registro está sendo alterado em outra estação de trabalho; tente de novo em instantes");

namespace {

// Every letter of Windows-1252 in upper case ("Araújo" -> "ARAÚJO", "œ" -> "Œ"); "ß" and
// "µ", which have no capital there, and every other character stay as they are. The
// form a value takes on a library that sends its texts in upper case.
QString maiusculoANSI(const QString& texto) {
  QString r = texto;
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
      c = QChar(char16_t(u - 32));
    else if (u >= 0xE0 && u <= 0xFE && u != 0xF7)  // à-þ, not the division sign
      c = QChar(char16_t(u - 32));
    else if (u == 0xFF)
      c = QChar(char16_t(0x178));
    else if (u == 0x161 || u == 0x153 || u == 0x17E)  // š œ ž
      c = QChar(char16_t(u - 1));
  }
  return r;
}

// On the libraries that send statements upper-cased, the values of the row an INSERT or
// UPDATE writes are upper-cased with it, but for the columns kept as typed (an address,
// a password's hash, a path); the values of its condition go as given.
void maiusculasDAlinha(QVariantList& Valores, qsizetype ValoresDAlinha, const QList<qsizetype>& ValoresCOMOdigitados) {
  for (qsizetype k = 0; k < qMin(ValoresDAlinha, Valores.size()); ++k) {
    if (ValoresCOMOdigitados.contains(k)) continue;
    QVariant& v = Valores[k];
    if (v.typeId() == QMetaType::QString && !v.isNull()) v = QVariant(maiusculoANSI(v.toString()));
  }
}

// A statement ready to run: its text with "?" for each bound value.
struct Preparado {
  QString Texto;
  QVariantList Valores;
  QString Recusa;  // why the values could not be bound; empty when they could
};

// For each typed marker, the index of the statement marker it belongs to (-1 when the
// statement has no such marker): markers are taken in order from Inicio on, by name.
QList<qsizetype> casarMARCADORES(const QList<MarcadorSQL>& marcadores, qsizetype Inicio,
                                 const QList<ParametroTIPADO>& tipados) {
  QList<qsizetype> r;
  qsizetype cursor = 0;
  while (cursor < marcadores.size() && marcadores[cursor].Posicao < Inicio) ++cursor;
  for (const ParametroTIPADO& t : tipados) {
    // The name the typing read runs to a delimiter; a marker name ends at any character
    // that is no identifier character.
    QString nome = t.Nome;
    for (qsizetype i = 0; i < nome.size(); ++i) {
      if (!rLetraDEnomeSQL(nome.at(i))) {
        nome.truncate(i);
        break;
      }
    }
    qsizetype achado = -1;
    for (qsizetype k = cursor; k < marcadores.size(); ++k) {
      if (marcadores[k].Nome == nome) {
        achado = k;
        break;
      }
    }
    r << achado;
    if (achado >= 0) cursor = achado + 1;
  }
  return r;
}

// Where the typed markers of a statement begin: after its first " WHERE ".
qsizetype inicioDOwhere(const QString& SQL) {
  const QString s = rUTILmaiusculo(SQL);
  if (const qsizetype w = s.indexOf(QLatin1String(" WHERE ")); w >= 0) return w + 7;
  if (const qsizetype w = s.indexOf(QLatin1String("WHERE")); w >= 0) return w + 5;
  return s.size();
}

bool primeiroVAZIO(const ArrayString& valores) { return !valores.isEmpty() && valores.first() == VAZIOsys; }

// Whether the statement writes values into a row (INSERT, UPDATE): the values before
// its WHERE part are the row's.
bool escreveVALORES(const QString& texto) {
  const QString t = texto.trimmed();
  return t.startsWith(QLatin1String("Insert "), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("Update "), Qt::CaseInsensitive);
}

// A statement refused before it reaches the server (a value its marker cannot take) is a
// failed statement like any other: counted, so that nothing is built on its empty answer,
// and told.
void recusarCOMANDO(bool Exibir, const QString& SQL, const QString& Recusa) {
  rAnotarFALHAsql(QSqlError(Recusa, QString(), QSqlError::StatementError));
  rAvisarFALHAcomando(Exibir, SQL, Recusa);
}

bool dataDOparametro(const QString& valor, QDate& data, QString& recusa) {
  TDateTime d = 0;
  if (!rLerDATAsistema(valor, d)) {
    recusa = QStringLiteral("'%1' não é uma data válida").arg(valor);
    return false;
  }
  data = dtToQDate(d);
  return true;
}

// The statement and its values: value k goes to marker k, typed by the catalogue row
// that belongs to it (text when none). Markers stay in the text, except a date written
// as an Access literal.
Preparado montar(const QString& texto, qsizetype inicio, const ArrayString& valores,
                 const QList<ParametroTIPADO>& tipados, const PerfilBIBLIOTECA& perfil, TTIPOsDADOs tipoDADOs) {
  Preparado p;
  const bool access = tipoDADOs == IsACCESS;
  const bool firebird = tipoDADOs == IsFireBIRD || tipoDADOs == IsInterBASE;
  QString t = texto;
  if (access && perfil.LikeACCESS && rUTILcontem(QStringLiteral("LIKE"), t)) t.replace(u'%', u'*');
  const QList<MarcadorSQL> marcadores = rMarcadoresSQL(t);
  if (valores.isEmpty() || primeiroVAZIO(valores) || marcadores.isEmpty()) {
    p.Texto = t;
    return p;
  }
  const QList<qsizetype> casados = casarMARCADORES(marcadores, inicio, tipados);
  // On the libraries that send the statement upper-cased, the values a row receives
  // keep that casing (what they store does not change), but for a column kept as typed
  // (an address, a password's hash, a path: rUTILcampoCOMOdigitado); values of a
  // condition go as given, so that they find what they name.
  const bool linhaMAIUSCULA = perfil.TextoMAIUSCULO && escreveVALORES(t);
  QString saida;
  qsizetype ate = 0;
  for (qsizetype k = 0; k < marcadores.size(); ++k) {
    const MarcadorSQL& m = marcadores[k];
    saida += t.mid(ate, m.Posicao - ate);
    ate = m.Posicao + m.Tamanho;
    const QString marcador = t.mid(m.Posicao, m.Tamanho);
    const QString valor = valores.value(k);
    const qsizetype linha = casados.indexOf(k);
    const QString letra = linha >= 0 ? tipados[linha].Tipo.left(1).toUpper() : QString();
    if (k >= valores.size()) {
      saida += marcador;
      p.Valores << QVariant();
    } else if (linha < 0 || letra == u"C") {
      // Firebird gives a marker of a condition the type of the column it meets, so a
      // search value longer than the column ("%102%" against 4 characters) would fail
      // with a truncation instead of finding nothing: it goes with its own length.
      if (firebird && linha >= 0 && m.Posicao >= inicio && valor.size() > tipados[linha].Tamanho.toInt())
        saida += QStringLiteral("CAST(") + marcador + QStringLiteral(" AS VARCHAR(%1))").arg(qMin(valor.size(), 32765));
      else
        saida += marcador;
      const bool comoDIGITADO = linha >= 0 && rUTILcampoCOMOdigitado(tipados[linha].Campo);
      p.Valores << QVariant(linhaMAIUSCULA && m.Posicao < inicio && !comoDIGITADO ? maiusculoANSI(valor) : valor);
    } else if (letra == u"D") {
      if (access && perfil.DatasACCESS == DataACCESS::Omitida) {
        saida += marcador;
        p.Valores << QVariant(QMetaType(QMetaType::QDate));
        continue;
      }
      QDate data;
      if (!dataDOparametro(valor, data, p.Recusa)) return p;
      if (access && perfil.DatasACCESS == DataACCESS::Literal) {
        saida += u'#' + data.toString(QStringLiteral("MM/dd/yyyy")) + u'#';
      } else {
        saida += marcador;
        p.Valores << QVariant(data);
      }
    } else {
      saida += marcador;
      if (tipados[linha].Decimais.startsWith(u'0'))
        p.Valores << QVariant(rUTILstrToINT(valor));
      else
        p.Valores << QVariant(rUTILstrToFLOAT(valor));
    }
  }
  saida += t.mid(ate);
  p.Texto = saida;
  return p;
}

struct Falha {
  QString Texto;
  // The text says what was wrong with the values (a character Windows-1252 lacks, a
  // value refused before it reached the database): the message always carries it.
  bool Explicada = false;
};

// Runs Corpo; a database failure or another library failure gives false with the
// failure (anything else goes on to the caller).
template <class F>
bool tentar(F&& Corpo, Falha& falha) {
  try {
    Corpo();
    return true;
  } catch (const EDatabaseError& e) {
    falha.Texto = e.Mensagem;
    falha.Explicada = platform::isTransliterationError(e.Erro) || e.Erro.type() == QSqlError::NoError;
  } catch (const std::exception& e) {
    falha.Texto = QString::fromUtf8(e.what());
  }
  return false;
}

// Opens the dataset on its first row (through the caller when it gave the callbacks).
void abrirNAprimeira(TQsLIBRARY& exec, TDataSet* ds) {
  exec.abrir(ds);
  if (exec.rFirst) exec.rFirst();
}

// One run of a prepared statement on the dataset; false with the failure.
bool rodar(TQsLIBRARY& exec, TDataSet* ds, const Preparado& p, bool select, Falha& falha) {
  try {
    return tentar(
        [&] {
          ds->SQL = p.Texto;
          ds->Params = p.Valores;
          if (select)
            abrirNAprimeira(exec, ds);
          else
            ds->ExecSQL();
        },
        falha);
  } catch (...) {
    falha.Texto = QStringLiteral("erro desconhecido");
  }
  return false;
}

bool ehSELECT(const QString& SQL) { return rUTILpos(QStringLiteral("Select "), SQL) == 1; }

// The common end of every run: the text limit, the library's casing, the run, the retry
// of a temporary copy on server 0 and the failure message (showing the text Exibido
// gives, made only when a message is due).
bool executarPREPARADO(TQsLIBRARY& exec, const PerfilBIBLIOTECA& perfil, TDataSet* Dataset, Preparado p, bool select,
                       const std::function<QString()>& Exibido, bool exibir) {
  if (perfil.LimiteTEXTO > 0 && p.Texto.size() > perfil.LimiteTEXTO) {
    // Refused rather than cut; the message shows the statement's beginning only.
    rAvisarFALHAcomando(exibir, Exibido().left(1000) + QStringLiteral(" ..."),
                        QStringLiteral("o comando passa de %1 caracteres").arg(perfil.LimiteTEXTO));
    return false;
  }
  if (perfil.TextoMAIUSCULO && !exec.TextoCOMOescrito) p.Texto = maiusculoANSI(p.Texto);
  Falha falha;
  rLimparCONFLITO();
  const quint64 marca = rMarcaFALHAS();
  bool ok = rodar(exec, Dataset, p, select, falha);
  if (!ok && perfil.RepeteNOservidorZERO && rUTILdiferente(exec.NOMEdaTABELA, exec.NOMEdaTABELAsys)) {
    // A temporary copy lives on server 0: one more attempt there.
    if (exec.rSetSERVER) exec.rSetSERVER(0);
    ok = rodar(exec, Dataset, p, select, falha);
    if (ok) rFalhaSUPERADA(marca);
  }
  if (!ok && rFalhouPORconflito()) {
    if (!exec.ConflitoSEMaviso && !ConflitoSEMavisoSYS) rAvisarFALHAcomando(exibir, Exibido(), RegistroEMusoSYS);
  } else if (!ok && rFalhouPORduplicidade() && DuplicidadeSEMavisoSYS) {
    // the caller takes another value
  } else if (!ok) {
    rAvisarFALHAexecucao(exibir, Exibido(), perfil.MensagemCOMerro || falha.Explicada ? falha.Texto : QString());
  }
  return ok;
}

// The typed markers the values of a statement go by: none without values or with "VAZIO"
// first; false when the values cannot be typed (rTiparPARAMETROs).
bool tiparVALORES(TQsLIBRARY& exec, const QString& SQL, const ArrayString& valores, QList<ParametroTIPADO>& tipados) {
  tipados.clear();
  if (valores.isEmpty()) return true;
  // "VAZIO" first: no values to type. Whether the statement may run still follows
  // typing, which its beginning tells (a block's whole text is not read for it).
  if (primeiroVAZIO(valores)) {
    QList<ParametroTIPADO> ignorados;
    return exec.rTiparPARAMETROs(SQL.left(4096), ignorados);
  }
  return exec.rTiparPARAMETROs(SQL, tipados);
}

// The statement with its table tokens replaced by the names, which must be plain names
// (Recusa says which is not, and the statement is not to run).
QString comMARCADORES(const QString& SQL, const QString& TMP, const QString& TQ, QString& Recusa) {
  QString s = SQL;
  Recusa.clear();
  if (rUTILpos(QStringLiteral(" TMPatual"), s) > 0 && !rNomeSQLvalido(TMP.trimmed()))
    Recusa = QStringLiteral("nome inválido: ") + TMP;
  if (rUTILpos(QStringLiteral(" TQatual"), s) > 0 && !rNomeSQLvalido(TQ.trimmed()))
    Recusa = QStringLiteral("nome inválido: ") + TQ;
  if (rUTILpos(QStringLiteral(" TMPatual"), s) > 0) rUTILtrocarTODOS(s, QStringLiteral("TMPatual"), TMP, s);
  if (rUTILpos(QStringLiteral(" TQatual"), s) > 0) rUTILtrocarTODOS(s, QStringLiteral("TQatual"), TQ, s);
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------

bool TQsLIBRARY::rTiparPARAMETROs(const QString& SQL, QList<ParametroTIPADO>& Tipados) {
  Tipados.clear();
  QString s = rUTILmaiusculo(SQL);
  if (!s.contains(QLatin1String("WHERE"))) return true;
  // The ORDER part takes no part in typing (nor the blank before it).
  if (s.contains(QLatin1String("ORDER "))) s.truncate(qMax<qsizetype>(0, s.indexOf(QLatin1String("ORDER")) - 1));
  ArrayString partes;
  rUTILpartesSQL(SQL, partes);
  qint32 tabela = rUTILindexTABELA(partes.value(0));
  if (tabela < 0) tabela = rUTILindexTABELA(NOMEdaTABELAsys);
  if (tabela < 0 && !SemCATALOGOcomoTEXTO) return false;
  const qsizetype w = s.indexOf(QLatin1String(" WHERE "));
  s = s.mid(w < 0 ? 6 : w + 7) + QStringLiteral(" OR AND");
  while (s.size() > 7) {
    const qsizetype e = s.indexOf(QLatin1String(" AND"));
    const qsizetype o = s.indexOf(QLatin1String(" OR"));
    const qsizetype m = e < 0 ? o : (o < 0 ? e : qMin(e, o));
    if (m < 0) break;
    // A connector AND is taken whole, an OR with the blank after it.
    const QString segmento = s.left(m + 4);
    QString nome;
    const qsizetype dois = segmento.indexOf(u':');
    if (dois >= 0) {
      const QString resto = segmento.mid(dois + 1);
      const qint32 d = rUTILposDELIMITADOR(resto);
      nome = (d > 0 ? resto.left(d - 1) : resto).trimmed();
    }
    s.remove(s.indexOf(segmento), segmento.size());
    s = s.trimmed();
    if (dois < 0) continue;

    QString coluna = segmento;
    while (!coluna.isEmpty() && rUTILposDELIMITADOR(coluna.left(1)) == 1) coluna.remove(0, 1);
    if (const qint32 d = rUTILposDELIMITADOR(coluna); d > 0) coluna.truncate(d - 1);
    if (coluna.contains(u'.')) coluna = coluna.mid(coluna.indexOf(u'.') + 1).left(99);

    ParametroTIPADO t;
    t.Nome = nome;
    if (rUTILigual(coluna, QStringLiteral("IdentificadorUNIVERSAL"))) {
      t.Campo = QStringLiteral("IdentificadorUNIVERSAL"), t.Tipo = QStringLiteral("C"),
      t.Tamanho = QStringLiteral("40"), t.Decimais = QStringLiteral("0");
    } else if (rUTILigual(coluna, QStringLiteral("NumREGISTRO"))) {
      t.Campo = QStringLiteral("NumREGISTRO"), t.Tipo = QStringLiteral("N"), t.Tamanho = QStringLiteral("12"),
      t.Decimais = QStringLiteral("0");
    } else if (rUTILigual(coluna, QStringLiteral("NUMEROdoITEMsys"))) {
      t.Campo = QStringLiteral("NUMEROdoITEMsys"), t.Tipo = QStringLiteral("N"), t.Tamanho = QStringLiteral("12"),
      t.Decimais = QStringLiteral("0");
    } else {
      bool achou = false;
      if (tabela < 0) continue;
      for (const InfoField& f : std::as_const(TabelasSYS[tabela].CAMPOS)) {
        if (rUTILmaiusculo(f.Campo) != coluna) continue;
        t.Campo = f.Campo;
        t.Tipo = QString(f.Tipo);
        t.Tamanho = QString::number(f.Tamanho);
        t.Decimais = QString::number(f.Decimais);
        achou = true;
        break;
      }
      if (!achou) continue;
    }
    Tipados << t;
  }
  return true;
}

bool TQsLIBRARY::rQueryParam(const QString& SQL, AArrayString& Parametros, const ArrayString& ContemParam) {
  Parametros.clear();
  QList<ParametroTIPADO> tipados;
  if (!rTiparPARAMETROs(SQL, tipados)) return false;
  if (primeiroVAZIO(ContemParam)) return true;
  const QList<qsizetype> casados = casarMARCADORES(rMarcadoresSQL(SQL), inicioDOwhere(SQL), tipados);
  for (qsizetype i = 0; i < tipados.size(); ++i) {
    const ParametroTIPADO& t = tipados[i];
    const QString valor = casados[i] >= 0 ? ContemParam.value(casados[i]) : QString();
    Parametros << ArrayString{valor, t.Campo, t.Tipo, t.Tamanho, t.Decimais, t.Nome, QString(), QString(), QString()};
  }
  return true;
}

bool TQsLIBRARY::rExecutarSQL(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL,
                              const ArrayString& ContemParam, bool ExibirMENSAGEM) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Biblioteca);
  if (!Dataset || perfil.Execucao == ModoEXECUCAO::Nenhum) return false;
  fecharATIVO(Dataset);
  // The shut-down markers are looked for only when a message is due.
  const bool exibir = ExibirMENSAGEM;
  QString recusa;
  const QString sql = comMARCADORES(SQL, NOMEdaTABELA, NOMEdaTABELAsys, recusa);
  if (!recusa.isEmpty()) {
    recusarCOMANDO(exibir, SQL, recusa);
    return false;
  }
  const bool filtro = perfil.Execucao == ModoEXECUCAO::Filtro;

  // A filter condition is typed as the statement it stands for.
  const QString texto = filtro ? QStringLiteral("Select * From ") + NOMEdaTABELAsys +
                                     (sql.startsWith(u' ') ? QString() : QStringLiteral(" ")) + sql
                               : sql;
  QList<ParametroTIPADO> tipados;
  if (!tiparVALORES(*this, texto, ContemParam, tipados)) return false;
  ParamATUAL_ = ContemParam;

  Falha falha;
  if (filtro) {
    // The statement is a condition on the in-memory table.
    QString condicao = sql;
    if (const qint32 o = rUTILpos(QStringLiteral(" ORDER BY "), condicao); o > 0) condicao.truncate(o - 1);
    if (const qint32 w = rUTILpos(QStringLiteral("Where "), condicao); w > 0) condicao.remove(w - 1, 6);
    const Preparado p = montar(condicao, 0, ContemParam, tipados, perfil, TipoDADOs);
    if (!p.Recusa.isEmpty()) {
      recusarCOMANDO(exibir, sql, p.Recusa);
      return false;
    }
    const bool aberto = tentar(
        [&] {
          Dataset->Filtered = false;
          Dataset->SQL.clear();
          Dataset->Params.clear();
          Dataset->TableName = NOMEdaTABELA;
          Dataset->Filter = p.Texto.trimmed();
          Dataset->FilterParams = p.Valores;
          Dataset->Filtered = true;
          abrirNAprimeira(*this, Dataset);
        },
        falha);
    if (aberto) return true;
    rAvisarFALHAcomando(exibir, sql, falha.Explicada ? falha.Texto : QString());
    return false;
  }

  Preparado p = montar(sql, inicioDOwhere(sql), ContemParam, tipados, perfil, TipoDADOs);
  if (!p.Recusa.isEmpty()) {
    recusarCOMANDO(exibir, sql, p.Recusa);
    return false;
  }
  return executarPREPARADO(
      *this, perfil, Dataset, p, ehSELECT(sql), [&sql] { return sql; }, exibir);
}

bool TQsLIBRARY::rVincularVALORES(TTIPOsTABLEs Biblioteca, const QString& SQL, const ArrayString& ContemParam,
                                  QString& Texto, QVariantList& Valores, QString& Recusa) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Biblioteca);
  Texto.clear();
  Valores.clear();
  Recusa.clear();
  const QString sql = comMARCADORES(SQL, NOMEdaTABELA, NOMEdaTABELAsys, Recusa);
  if (!Recusa.isEmpty()) return false;
  QList<ParametroTIPADO> tipados;
  if (!tiparVALORES(*this, sql, ContemParam, tipados)) {
    Recusa = QStringLiteral("a tabela do comando não está no catálogo");
    return false;
  }
  // Written as the library sends it: the text and the values of its row take the
  // library's casing (but for the columns kept as typed), those of its condition go as
  // given. Once written out, nothing tells one value from another any longer.
  const Preparado p = montar(sql, inicioDOwhere(sql), ContemParam, tipados, perfil, TipoDADOs);
  Texto = perfil.TextoMAIUSCULO ? maiusculoANSI(p.Texto) : p.Texto;
  Valores = p.Valores;
  Recusa = p.Recusa;
  return Recusa.isEmpty();
}

bool TQsLIBRARY::rExecutarVALORES(TTIPOsTABLEs Biblioteca, TDataSet*& Dataset, const QString& SQL,
                                  const QVariantList& Valores, bool Linhas,
                                  const std::function<QString()>& TextoMENSAGEM, bool ExibirMENSAGEM,
                                  qsizetype ValoresDAlinha, const QList<qsizetype>& ValoresCOMOdigitados) {
  const PerfilBIBLIOTECA& perfil = rPerfilBIBLIOTECA(Biblioteca);
  if (!Dataset || perfil.Execucao == ModoEXECUCAO::Nenhum) return false;
  fecharATIVO(Dataset);
  ParamATUAL_.clear();
  Preparado p;
  p.Texto = SQL;
  p.Valores = Valores;
  if (perfil.TextoMAIUSCULO && !TextoCOMOescrito) maiusculasDAlinha(p.Valores, ValoresDAlinha, ValoresCOMOdigitados);
  return executarPREPARADO(*this, perfil, Dataset, p, Linhas, TextoMENSAGEM, ExibirMENSAGEM);
}

ComandoSQL rComandoCOMOenviado(TTIPOsTABLEs Biblioteca, const ComandoSQL& Comando) {
  ComandoSQL c = Comando;
  if (!rPerfilBIBLIOTECA(Biblioteca).TextoMAIUSCULO) return c;
  maiusculasDAlinha(c.Valores, c.ValoresDAlinha, c.ValoresCOMOdigitados);
  c.Texto = maiusculoANSI(c.Texto);
  c.ValoresDAlinha = 0;
  c.ValoresCOMOdigitados.clear();
  return c;
}

bool TQsLIBRARY::rSQLexecutar(TDataSet*& Dataset, const QString& SQL, const ArrayString& PARAMETROs,
                              const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM) {
  if (!Dataset) return false;
  fecharATIVO(Dataset);
  const bool exibir = ExibirMENSAGEM;
  Preparado p;
  p.Texto = rUTILmaiusculo(SQL);
  ParamATUAL_ = PARAMETROs;
  const qsizetype marcadores = rMarcadoresSQL(p.Texto).size();
  if (!PARAMETROs.isEmpty() && !primeiroVAZIO(PARAMETROs)) {
    for (qsizetype k = 0; k < marcadores; ++k) {
      if (k >= PARAMETROs.size()) {
        p.Valores << QVariant();
        continue;
      }
      const QString valor = PARAMETROs[k];
      const QString letra = TIPOsPARAM.value(k).left(1).toUpper();
      if (letra.isEmpty() || letra == u"C") {
        p.Valores << QVariant(valor);
      } else if (letra == u"D") {
        QDate data;
        if (!dataDOparametro(valor, data, p.Recusa)) {
          recusarCOMANDO(exibir, SQL, p.Recusa);
          return false;
        }
        p.Valores << QVariant(data);
      } else {
        p.Valores << QVariant(rUTILstrToFLOAT(valor));
      }
    }
  }
  Falha falha;
  rLimparCONFLITO();
  if (rodar(*this, Dataset, p, ehSELECT(SQL), falha)) return true;
  rAvisarFALHAexecucao(exibir, SQL, falha.Explicada ? falha.Texto : QString());
  return false;
}

bool TQsLIBRARY::rSQLexecZeosSQL(TDataSet*& zeosQuery, const QString& SQL, const ArrayString& PARAMETROs,
                                 const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM) {
  return rSQLexecutar(zeosQuery, SQL, PARAMETROs, TIPOsPARAM, ExibirMENSAGEM);
}

bool TQsLIBRARY::rSQLexecFDsql(TDataSet*& FDQuery, const QString& SQL, const ArrayString& PARAMETROs,
                               const ArrayString& TIPOsPARAM, bool ExibirMENSAGEM) {
  return rSQLexecutar(FDQuery, SQL, PARAMETROs, TIPOsPARAM, ExibirMENSAGEM);
}

void TQsLIBRARY::rCopiar(TDataSet*& Dataset, const QString& TabelaORIGEM, const QString& TabelaDESTINO,
                         const QString& WHERE, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  ArrayString origem, destino;
  rUTILcamposTABELA(origem, TabelaORIGEM);
  rUTILcamposTABELA(destino, TabelaDESTINO);
  ArrayString colunas{QStringLiteral("IdentificadorUNIVERSAL")};
  for (const QString& c : std::as_const(origem))
    if (rUTILindexOF(c, destino) >= 0 && rUTILindexOF(c, colunas) < 0) colunas << c;
  if (colunas.size() < 2) return;
  const QString lista = colunas.join(u',');
  rSQLexecutar(Dataset,
               QStringLiteral("Insert Into ") + TabelaDESTINO + QStringLiteral(" (") + lista +
                   QStringLiteral(") Select ") + lista + QStringLiteral(" From ") + TabelaORIGEM + WHERE,
               PARAMETROs, TIPOsPARAM, false);
}

void TQsLIBRARY::rCopyZeosSQL(TDataSet*& zeosQuery, const QString& TabelaORIGEM, const QString& TabelaDESTINO,
                              const QString& WHERE, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  rCopiar(zeosQuery, TabelaORIGEM, TabelaDESTINO, WHERE, PARAMETROs, TIPOsPARAM);
}

void TQsLIBRARY::rCopyFDsql(TDataSet*& FDQuery, const QString& TabelaORIGEM, const QString& TabelaDESTINO,
                            const QString& WHERE, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  rCopiar(FDQuery, TabelaORIGEM, TabelaDESTINO, WHERE, PARAMETROs, TIPOsPARAM);
}
