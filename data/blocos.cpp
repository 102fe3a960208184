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
