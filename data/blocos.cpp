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
      n += 4;
      ++i;
    } else {
      n += 3;
    }
  }
  return n;
}

}  // namespace

qint32 rContextosDOcomando(const QString& SQL) {
  // The words outside quoted texts and names.
  QStringList palavras;
  const qsizetype n = SQL.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = SQL.at(i);
    if (c == u'\'' || c == u'"') {
      i = rFimDAcitacaoSQL(SQL, i) + 1;
    } else if (rLetraDEnomeSQL(c)) {
      const qsizetype j = i;
      while (i < n && rLetraDEnomeSQL(SQL.at(i))) ++i;
      palavras << SQL.mid(j, i - j).toUpper();
    } else {
      ++i;
    }
  }
  const QString primeira = palavras.value(0);
  qint32 contextos = primeira == u"INSERT" ? 1 : 2;
  for (qsizetype k = 1; k < palavras.size(); ++k)
    if (palavras[k] == u"SELECT" || palavras[k] == u"JOIN") ++contextos;
  return contextos;
}

QList<GrupoBLOCO> rParticionarBLOCOs(const ArrayString& SQLs) {
  const qsizetype moldura = bytes(InicioBLOCOsys) + bytes(FimBLOCOsys);
  const qsizetype separador = bytes(SeparadorBLOCOsys);
  QList<GrupoBLOCO> grupos;
  GrupoBLOCO pendente;
  qsizetype texto = 0, bloco = moldura;
  qint32 contextos = 0;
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
    if (moldura + b + separador > LimiteBYTESblocoSYS || c > LimiteCONTEXTOSblocoSYS) {
      emitir();
      grupos << GrupoBLOCO{{S}, true};
      continue;
    }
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

ArrayString rComandosDOblocO(const ArrayString& BLOCO) {
  ArrayString comandos;
  for (qsizetype i = 1; i + 1 < BLOCO.size(); ++i) {
    QString S = BLOCO[i];
    if (S.endsWith(SeparadorBLOCOsys)) S.chop(SeparadorBLOCOsys.size());
    comandos << S;
  }
  return comandos;
}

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
      if (bytes(texto) > LimiteLITERALsys) {
        texto.replace(QStringLiteral("''"), QStringLiteral("'"));
        c.Texto += SQL.mid(copiado, i - copiado) + QStringLiteral(":LONGO") + QString::number(c.Valores.size());
        c.Valores << QVariant(texto);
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

bool lugarDEvalor(QChar anterior) {
  return anterior == u'=' || anterior == u'<' || anterior == u'>' || anterior == u',' || anterior == u'(';
}

constexpr qsizetype ComandosPORloteSYS = 128;
constexpr qsizetype BytesPORloteSYS = 48000;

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

FormaCOMANDO rFormaDOcomando(const QString& SQL) {
  FormaCOMANDO f;
  if (!rMarcadoresSQL(SQL).isEmpty()) return f;
  const qsizetype n = SQL.size();
  QString pedaco;
  QChar anterior;
  const auto valor = [&](QChar tipo, const QString& texto, qsizetype tamanho) {
    f.Pedacos << pedaco;
    pedaco.clear();
    f.Tipos += tipo;
    f.Valores << texto;
    f.Tamanhos << tamanho;
  };
  for (qsizetype i = 0; i < n;) {
    const QChar c = SQL.at(i);
    if ((c == u'-' && i + 1 < n && SQL.at(i + 1) == u'-') || (c == u'/' && i + 1 < n && SQL.at(i + 1) == u'*') ||
        c == u'?')
      return f;
    if (c == u'"') {
      const qsizetype fim = rFimDAcitacaoSQL(SQL, i);
      if (fim >= n) return f;
      pedaco += SQL.mid(i, fim - i + 1);
      anterior = c;
      i = fim + 1;
    } else if (c == u'\'') {
      const qsizetype fim = rFimDAcitacaoSQL(SQL, i);
      if (fim >= n) return f;
      if (lugarDEvalor(anterior)) {
        QString texto = SQL.mid(i + 1, fim - i - 1);
        texto.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (texto.size() > LimiteLITERALblocoSYS) return f;
        valor(u'T', texto, texto.size());
      } else {
        pedaco += SQL.mid(i, fim - i + 1);
      }
      anterior = c;
      i = fim + 1;
    } else if (c.isDigit() && c.unicode() < 0x80) {
      qsizetype j = i;
      while (j < n && SQL.at(j).isDigit()) ++j;
      qsizetype decimais = -1;
      if (j + 1 < n && SQL.at(j) == u'.' && SQL.at(j + 1).isDigit()) {
        const qsizetype ponto = j++;
        while (j < n && SQL.at(j).isDigit()) ++j;
        decimais = j - ponto - 1;
      }
      const QString numero = SQL.mid(i, j - i);
      const bool solto = j >= n || (!rLetraDEnomeSQL(SQL.at(j)) && SQL.at(j) != u'.');
      bool inteiro = false;
      if (decimais < 0) numero.toLongLong(&inteiro);
      if (solto && lugarDEvalor(anterior) && decimais < 0 && inteiro) {
        valor(u'I', numero, 0);
      } else if (solto && lugarDEvalor(anterior) && decimais >= 0 && numero.size() - 1 <= 15) {
        valor(u'N', numero, decimais);
      } else {
        pedaco += numero;
      }
      anterior = SQL.at(j - 1);
      i = j;
    } else if (rLetraDEnomeSQL(c)) {
      qsizetype j = i;
      while (j < n && rLetraDEnomeSQL(SQL.at(j))) ++j;
      const QString palavra = SQL.mid(i, j - i);
      const QString maiuscula = palavra.toUpper();
      if (maiuscula == u"CAST" || maiuscula == u"TMPATUAL" || maiuscula == u"TQATUAL") return f;
      pedaco += palavra;
      anterior = SQL.at(j - 1);
      i = j;
    } else {
      pedaco += c;
      if (!c.isSpace()) anterior = c;
      ++i;
    }
  }
  f.Pedacos << pedaco;
  f.Contextos = rContextosDOcomando(SQL);
  f.Valida = true;
  return f;
}

namespace {

LoteFORMA montarLOTE(const QList<FormaCOMANDO>& Formas, qsizetype De, qsizetype Ate, const QList<qsizetype>& Maiores) {
  const FormaCOMANDO& molde = Formas[De];
  const qsizetype m = molde.Tipos.size();
  LoteFORMA lote;
  lote.Comandos = Ate - De;
  QStringList parametros;
  QString corpo;
  for (qsizetype s = De; s < Ate; ++s) {
    const FormaCOMANDO& f = Formas[s];
    for (qsizetype k = 0; k <= m; ++k) {
      corpo += f.Pedacos[k];
      if (k == m) break;
      const QString nome = QStringLiteral("B%1").arg((s - De) * m + k);
      const QChar tipo = molde.Tipos[k];
      if (tipo == u'T') {
        parametros << nome + QStringLiteral(" VARCHAR(%1) CHARACTER SET UTF8 = ?").arg(tamanhoDECLARADO(Maiores[k]));
        corpo += QStringLiteral(":\"") + nome + u'"';
        // A null text is the database's NULL: an empty literal is an empty text.
        lote.Valores << QVariant(f.Valores[k].isEmpty() ? QStringLiteral("") : f.Valores[k]);
      } else if (tipo == u'I') {
        parametros << nome + QStringLiteral(" BIGINT = ?");
        corpo += QStringLiteral(":\"") + nome + u'"';
        lote.Valores << QVariant(f.Valores[k].toLongLong());
      } else {
        // The decimal number goes as its text and is read back exactly, with the
        // decimals of the longest one of the batch.
        parametros << nome + QStringLiteral(" VARCHAR(20) CHARACTER SET ASCII = ?");
        corpo += QStringLiteral("CAST(:\"%1\" AS NUMERIC(18,%2))").arg(nome).arg(Maiores[k]);
        lote.Valores << QVariant(f.Valores[k]);
      }
    }
    corpo += SeparadorBLOCOsys;
  }
  lote.Texto =
      QStringLiteral("EXECUTE BLOCK ") +
      (parametros.isEmpty() ? QString() : u'(' + parametros.join(QStringLiteral(", ")) + QStringLiteral(") ")) +
      QStringLiteral("AS BEGIN ") + corpo + QStringLiteral(" END");
  return lote;
}

}  // namespace

QList<LoteFORMA> rLotesFORMA(const QList<FormaCOMANDO>& Formas) {
  QList<LoteFORMA> lotes;
  if (Formas.isEmpty()) return lotes;
  const qsizetype m = Formas.first().Tipos.size();
  QList<qsizetype> maiores(m, 0);
  qsizetype inicio = 0;
  qint32 contextos = 0;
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
    if (s > inicio && (comandos > ComandosPORloteSYS || contextos + f.Contextos > LimiteCONTEXTOSblocoSYS ||
                       custo(novos, comandos) > BytesPORloteSYS)) {
      lotes << montarLOTE(Formas, inicio, s, maiores);
      inicio = s;
      contextos = 0;
      novos = f.Tamanhos;
    }
    maiores = novos;
    contextos += f.Contextos;
  }
  lotes << montarLOTE(Formas, inicio, Formas.size(), maiores);
  return lotes;
}
