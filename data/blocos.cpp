/*
 * Packs SQL statements into few EXECUTE BLOCK runs, in two ways. In the first, rParticionarBLOCOs
 * groups plain statements by bytes and contexts, rPecasBLOCO wraps a group and rComandosDOblocO
 * unwraps it. In the second, rFormaDOcomando splits a statement into fixed text and values, and
 * rLotesFORMA turns a run of equal shapes into blocks whose values are parameters. Apart from
 * both, rComandoLITERAISlongos moves overlong literals of one statement out into bound values. The
 * routines keep no state between calls, and both ways keep the order of the statements.
 */
#include "data/blocos.h"

#include "core/texto/textcase.h"
#include "data/dataset.h"

namespace {

qsizetype bytes(const QString& texto) {
  // UTF-8 length without building the bytes.
  qsizetype n = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto.at(i).unicode();
    if (c < 0x80) {
      n += 1;
    } else if (c < 0x800) {
      n += 2;
    } else if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
      // A surrogate pair is one character of four bytes, so its second half is skipped. A lone
      // surrogate falls to the branch of three, the size of the replacement character Qt writes
      // for it.
      n += 4;
      ++i;
    } else {
      n += 3;
    }
  }
  return n;
}

}  // namespace

// INSERT starts at 1 and any other first word at 2, so "INSERT INTO T SELECT A FROM U" gives 2,
// and an UPDATE holding one subselect with one JOIN gives 4.
qint32 rContextosDOcomando(const QString& SQL) {
  // The words outside quoted texts and names: the first says INSERT or not, each later
  // SELECT or JOIN adds one.
  qint32 contextos = 0;
  bool primeira = true;
  const qsizetype n = SQL.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = SQL.at(i);
    if (c == u'\'' || c == u'"') {
      i = rFimDAcitacaoSQL(SQL, i) + 1;
    } else if (rLetraDEnomeSQL(c)) {
      const qsizetype j = i;
      while (i < n && rLetraDEnomeSQL(SQL.at(i))) ++i;
      const QStringView palavra = QStringView(SQL).mid(j, i - j);
      if (primeira) {
        contextos = palavra.compare(u"INSERT", Qt::CaseInsensitive) == 0 ? 1 : 2;
        primeira = false;
      } else if (palavra.compare(u"SELECT", Qt::CaseInsensitive) == 0 ||
                 palavra.compare(u"JOIN", Qt::CaseInsensitive) == 0) {
        ++contextos;
      }
    } else {
      ++i;
    }
  }
  return primeira ? 2 : contextos;
}

// Fills groups greedily in the order given and never reorders, so running the groups in sequence
// runs the statements in sequence.
QList<GrupoBLOCO> rParticionarBLOCOs(const ArrayString& SQLs) {
  const qsizetype moldura = bytes(InicioBLOCOsys) + bytes(FimBLOCOsys);
  const qsizetype separador = bytes(SeparadorBLOCOsys);
  QList<GrupoBLOCO> grupos;
  GrupoBLOCO pendente;
  qsizetype texto = 0, bloco = moldura;
  qint32 contextos = 0;
  // Closes the pending group and resets all its counters together. With nothing pending it adds no
  // group, so it can be called at any point.
  const auto emitir = [&] {
    if (!pendente.SQLs.isEmpty()) grupos << pendente;
    pendente = GrupoBLOCO();
    texto = 0;
    bloco = moldura;
    contextos = 0;
  };
  for (const QString& S : SQLs) {
    const qsizetype b = bytes(S);
    const qint32 c = rContextosDOcomando(S);
    // A statement that would break a limit even in a block of its own gets a group by itself,
    // marked true. The pending group goes out first, or this statement would overtake the earlier
    // ones.
    if (moldura + b + separador > LimiteBYTESblocoSYS || c > LimiteCONTEXTOSblocoSYS) {
      emitir();
      grupos << GrupoBLOCO{{S}, true};
      continue;
    }
    // The bare text and the whole block, with frame and separators, have separate limits. A first
    // statement is accepted even when its text alone passes LimiteTEXTOblocoSYS; the next one then
    // closes the group.
    if (!pendente.SQLs.isEmpty() && (texto + b > LimiteTEXTOblocoSYS || bloco + b + separador > LimiteBYTESblocoSYS ||
                                     contextos + c > LimiteCONTEXTOSblocoSYS))
      emitir();
    pendente.SQLs << S;
    texto += b;
    bloco += b + separador;
    contextos += c;
  }
  emitir();
  return grupos;
}

ArrayString rPecasBLOCO(const ArrayString& SQLs) {
  ArrayString pecas;
  pecas.reserve(SQLs.size() + 2);
  pecas << InicioBLOCOsys;
  for (const QString& S : SQLs) pecas << S + SeparadorBLOCOsys;
  pecas << FimBLOCOsys;
  return pecas;
}

// Relies on the layout of rPecasBLOCO: the first and last pieces are the frame and are skipped, so
// fewer than three pieces give no statements. One separator at most is taken off each piece, which
// leaves a statement's own ending intact.
ArrayString rComandosDOblocO(const ArrayString& BLOCO) {
  ArrayString comandos;
  for (qsizetype i = 1; i + 1 < BLOCO.size(); ++i) {
    QString S = BLOCO[i];
    if (S.endsWith(SeparadorBLOCOsys)) S.chop(SeparadorBLOCOsys.size());
    comandos << S;
  }
  return comandos;
}

// Each long literal becomes :LONGO0, :LONGO1 and so on, numbered by its position in Valores.
// VALUES (1,'long text','x') becomes VALUES (1,:LONGO0,'x') with one value. Comments and quoted
// names are stepped over, because an apostrophe inside them opens no text.
ComandoSQL rComandoLITERAISlongos(const QString& SQL) {
  ComandoSQL c;
  const qsizetype n = SQL.size();
  qsizetype copiado = 0;
  for (qsizetype i = 0; i < n;) {
    const QChar ch = SQL.at(i);
    if (ch == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') {
      const qsizetype fim = SQL.indexOf(u'\n', i);
      i = fim < 0 ? n : fim + 1;
    } else if (ch == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') {
      const qsizetype fim = SQL.indexOf(QStringLiteral("*/"), i + 2);
      i = fim < 0 ? n : fim + 2;
    } else if (ch == u'"') {
      i = rFimDAcitacaoSQL(SQL, i) + 1;
    } else if (ch == u'\'') {
      const qsizetype fim = rFimDAcitacaoSQL(SQL, i);
      if (fim >= n) break;  // an unclosed text is left to the database to refuse
      QString texto = SQL.mid(i + 1, fim - i - 1);
      // The length is measured as written, with quotes still doubled; they are made single only
      // afterwards, since a bound value is not SQL source.
      if (bytes(texto) > LimiteLITERALsys) {
        texto.replace(QStringLiteral("''"), QStringLiteral("'"));
        c.Texto += SQL.mid(copiado, i - copiado) + QStringLiteral(":LONGO") + QString::number(c.Valores.size());
        c.Valores << QVariant(texto);
        // Everything before copiado is already in c.Texto. Short literals do not move it, so they
        // are copied along with the text around them.
        copiado = fim + 1;
      }
      i = fim + 1;
    } else {
      ++i;
    }
  }
  if (c.Valores.isEmpty()) {
    c.Texto = SQL;
    return c;
  }
  c.Texto += SQL.mid(copiado);
  return c;
}

// ---------------------------------------------------------------------------
// Shapes and prepared batches

namespace {

// A literal after anything else stays in the fixed text: in A = -5 the character before 5 is the
// minus, so 5 is not taken as a value.
bool lugarDEvalor(QChar anterior) {
  return anterior == u'=' || anterior == u'<' || anterior == u'>' || anterior == u',' || anterior == u'(';
}

// Statements a prepared batch: a larger block costs the engine more to compile and to
// free at the commit than its fewer runs save (128 a batch was twice as slow as 32).
constexpr qsizetype ComandosPORloteSYS = 32;
// Limits the declared size, not the real one. Texts of up to 512 characters cost 4 * 512 + 4 =
// 2052 bytes each, so with one per statement a batch stops at 23 (47196 bytes) instead of 32.
constexpr qsizetype BytesPORloteSYS = 48000;

// Rounding up to a few sizes (100 becomes 128) lets batches whose longest texts differ a little
// declare the same type. Longer texts get the limit that rFormaDOcomando enforces.
qsizetype tamanhoDECLARADO(qsizetype caracteres) {
  for (qsizetype t : {qsizetype(32), qsizetype(128), qsizetype(512), qsizetype(2048)})
    if (caracteres <= t) return t;
  return LimiteLITERALblocoSYS;
}

// The bytes a value of the input message takes (its null flag included).
qsizetype bytesDOparametro(QChar tipo, qsizetype tamanho) {
  if (tipo == u'T') return 4 * tamanhoDECLARADO(tamanho) + 4;
  if (tipo == u'N') return 44;
  return 10;
}

}  // namespace

// UPDATE T SET A = 'x', B = 12 WHERE C = 3.50 gives Tipos "TIN", Tamanhos 1, 0, 2 and four pieces,
// the last one empty. Tamanhos holds characters for T and decimals for N. Every early return
// leaves Valida unset and the lists half filled, so the result counts only when Valida is true.
FormaCOMANDO rFormaDOcomando(const QString& SQL) {
  FormaCOMANDO f;
  const qsizetype n = SQL.size();
  qsizetype inicio = 0;  // where the text of the current piece starts
  QChar anterior;
  bool primeira = true;
  // Ends the current piece at De and starts the next at Ate, so it must be called from left to
  // right.
  const auto valor = [&](qsizetype De, qsizetype Ate, QChar tipo, QString texto, qsizetype tamanho) {
    f.Pedacos << SQL.mid(inicio, De - inicio);
    inicio = Ate;
    f.Tipos += tipo;
    f.Valores << std::move(texto);
    f.Tamanhos << tamanho;
  };
  for (qsizetype i = 0; i < n;) {
    const QChar c = SQL.at(i);
    // Marks inside quotes never get here, as quoted parts are skipped whole. Outside them, a
    // statement's own ? or : would mix with the parameters montarLOTE writes.
    if ((c == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') || (c == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') ||
        c == u'?' || c == u':')
      return f;
    if (c == u'"') {
      const qsizetype fim = rFimDAcitacaoSQL(SQL, i);
      if (fim >= n) return f;
      anterior = c;
      i = fim + 1;
    } else if (c == u'\'') {
      const qsizetype fim = rFimDAcitacaoSQL(SQL, i);
      if (fim >= n) return f;
      if (lugarDEvalor(anterior)) {
        QString texto = SQL.mid(i + 1, fim - i - 1);
        if (texto.contains(u'\'')) texto.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (texto.size() > LimiteLITERALblocoSYS) return f;
        const qsizetype tamanho = texto.size();
        valor(i, fim + 1, u'T', std::move(texto), tamanho);
      }
      anterior = c;
      i = fim + 1;
    } else if (c >= u'0' && c <= u'9') {
      qsizetype j = i;
      while (j < n && SQL.at(j) >= u'0' && SQL.at(j) <= u'9') ++j;
      qsizetype decimais = -1;
      if (j + 1 < n && SQL.at(j) == u'.' && SQL.at(j + 1) >= u'0' && SQL.at(j + 1) <= u'9') {
        const qsizetype ponto = j++;
        while (j < n && SQL.at(j) >= u'0' && SQL.at(j) <= u'9') ++j;
        decimais = j - ponto - 1;
      }
      // Digits running into a letter or a second point, as in 1E5 or 1.2.3, are not a whole number
      // and stay in the fixed text.
      const bool solto = j >= n || (!rLetraDEnomeSQL(SQL.at(j)) && SQL.at(j) != u'.');
      if (solto && lugarDEvalor(anterior)) {
        const QString numero = SQL.mid(i, j - i);
        // An integer too large for 64 bits, or a decimal of more than 15 digits, also stays in the
        // text as written.
        bool inteiro = false;
        if (decimais < 0) numero.toLongLong(&inteiro);
        if (inteiro)
          valor(i, j, u'I', numero, 0);
        else if (decimais >= 0 && numero.size() - 1 <= 15)
          valor(i, j, u'N', numero, decimais);
      }
      anterior = SQL.at(j - 1);
      i = j;
    } else if (rLetraDEnomeSQL(c)) {
      qsizetype j = i;
      while (j < n && rLetraDEnomeSQL(SQL.at(j))) ++j;
      const QStringView palavra = QStringView(SQL).mid(i, j - i);
      if (palavra.compare(u"CAST", Qt::CaseInsensitive) == 0 ||
          palavra.compare(u"TMPATUAL", Qt::CaseInsensitive) == 0 ||
          palavra.compare(u"TQATUAL", Qt::CaseInsensitive) == 0)
        return f;
      if (primeira) {
        f.Contextos = palavra.compare(u"INSERT", Qt::CaseInsensitive) == 0 ? 1 : 2;
        primeira = false;
      } else if (palavra.compare(u"SELECT", Qt::CaseInsensitive) == 0 ||
                 palavra.compare(u"JOIN", Qt::CaseInsensitive) == 0) {
        ++f.Contextos;
      }
      anterior = SQL.at(j - 1);
      i = j;
    } else {
      // Spaces do not replace anterior, so the literal in A = 'x' is still seen as following the
      // equals sign.
      if (!c.isSpace()) anterior = c;
      ++i;
    }
  }
  // The closing piece is added even when empty: montarLOTE reads one piece more than there are
  // values.
  f.Pedacos << SQL.mid(inicio);
  if (primeira) f.Contextos = 2;
  f.Valida = true;
  return f;
}

namespace {

// Builds one block from Formas[De] up to but not including Ate. Types come from the first form
// alone, so all of them must have the same Tipos; the fixed pieces are taken from each form
// itself.
LoteFORMA montarLOTE(const QList<FormaCOMANDO>& Formas, qsizetype De, qsizetype Ate, const QList<qsizetype>& Maiores) {
  const FormaCOMANDO& molde = Formas[De];
  const qsizetype m = molde.Tipos.size();
  LoteFORMA lote;
  lote.Comandos = Ate - De;
  lote.Valores.reserve(lote.Comandos * m);
  // How each value is declared and how the statements refer to it, by its place.
  QStringList declaracoes(m), antes(m), depois(m);
  for (qsizetype k = 0; k < m; ++k) {
    const QChar tipo = molde.Tipos[k];
    if (tipo == u'T') {
      declaracoes[k] = QStringLiteral(" VARCHAR(%1) CHARACTER SET UTF8 = ?").arg(tamanhoDECLARADO(Maiores[k]));
      // The quotes end the name explicitly. Without them, a piece starting with a letter right
      // after the literal would be read as part of the parameter name.
      antes[k] = QStringLiteral(":\"B");
      depois[k] = QStringLiteral("\"");
    } else if (tipo == u'I') {
      declaracoes[k] = QStringLiteral(" BIGINT = ?");
      antes[k] = QStringLiteral(":\"B");
      depois[k] = QStringLiteral("\"");
    } else {
      // The decimal number goes as its text and is read back exactly, with the
      // decimals of the longest one of the batch.
      declaracoes[k] = QStringLiteral(" VARCHAR(20) CHARACTER SET ASCII = ?");
      antes[k] = QStringLiteral("CAST(:\"B");
      // With 1.5 and 2.25 in the same place the scale is 2, so neither loses a digit.
      depois[k] = QStringLiteral("\" AS NUMERIC(18,%1))").arg(Maiores[k]);
    }
  }
  QString cabeca = QStringLiteral("EXECUTE BLOCK ");
  QString corpo;
  for (qsizetype s = De; s < Ate; ++s) {
    const FormaCOMANDO& f = Formas[s];
    for (qsizetype k = 0; k <= m; ++k) {
      corpo += f.Pedacos[k];
      if (k == m) break;
      // Numbers run on across statements and match the order of lote.Valores: with three values
      // each, the second value of the third statement is 2 * 3 + 1, B7.
      const QString numero = QString::number((s - De) * m + k);
      cabeca += (s == De && k == 0 ? QStringLiteral("(B") : QStringLiteral(", B")) + numero + declaracoes[k];
      corpo += antes[k] + numero + depois[k];
      const QChar tipo = molde.Tipos[k];
      if (tipo == u'T')
        // A null text is the database's NULL: an empty literal is an empty text.
        lote.Valores << QVariant(f.Valores[k].isEmpty() ? QStringLiteral("") : f.Valores[k]);
      else if (tipo == u'I')
        lote.Valores << QVariant(f.Valores[k].toLongLong());
      else
        lote.Valores << QVariant(f.Valores[k]);
    }
    corpo += SeparadorBLOCOsys;
  }
  // Without values no parenthesis was opened, so none is closed.
  if (m > 0) cabeca += QStringLiteral(") ");
  lote.Texto = cabeca + QStringLiteral("AS BEGIN ") + corpo + QStringLiteral(" END");
  return lote;
}

}  // namespace

// All forms must be valid and share the Tipos of the first, whose count is used to index each
// one's Tamanhos. No forms give no batches.
QList<LoteFORMA> rLotesFORMA(const QList<FormaCOMANDO>& Formas) {
  QList<LoteFORMA> lotes;
  if (Formas.isEmpty()) return lotes;
  const qsizetype m = Formas.first().Tipos.size();
  QList<qsizetype> maiores(m, 0);
  qsizetype inicio = 0;
  qint32 contextos = 0;
  // Each statement is charged the largest size seen in each place, because montarLOTE declares its
  // parameters that way.
  const auto custo = [&](const QList<qsizetype>& Maiores, qsizetype Comandos) {
    qsizetype b = 0;
    for (qsizetype k = 0; k < m; ++k) b += bytesDOparametro(Formas.first().Tipos[k], Maiores[k]);
    return b * Comandos;
  };
  for (qsizetype s = 0; s < Formas.size(); ++s) {
    const FormaCOMANDO& f = Formas[s];
    QList<qsizetype> novos = maiores;
    for (qsizetype k = 0; k < m; ++k) novos[k] = qMax(novos[k], f.Tamanhos[k]);
    const qsizetype comandos = s - inicio + 1;
    // The test on inicio guarantees at least one statement a batch, even one that passes a limit
    // alone. The closed batch uses maiores, which does not yet include statement s.
    if (s > inicio && (comandos > ComandosPORloteSYS || contextos + f.Contextos > LimiteCONTEXTOSblocoSYS ||
                       custo(novos, comandos) > BytesPORloteSYS)) {
      lotes << montarLOTE(Formas, inicio, s, maiores);
      inicio = s;
      contextos = 0;
      // The new batch measures from this statement only; keeping the old maxima would declare its
      // parameters larger than needed.
      novos = f.Tamanhos;
    }
    maiores = novos;
    contextos += f.Contextos;
  }
  lotes << montarLOTE(Formas, inicio, Formas.size(), maiores);
  return lotes;
}
