#include "data/mensagens.h"

#include "core/mensagens/caixas.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "data/logdados.h"

#include <QDir>

#include <algorithm>

bool rFinalizandoSISTEMA() {
  if (DirSYS.isEmpty()) return false;
  const QDir pasta(DirSYS);
  return !pasta
              .entryList({QStringLiteral("FinalizaEXE.DEL"), QStringLiteral("ForcaMORvek.DEL")},
                         QDir::Files | QDir::Hidden)
              .isEmpty();
}

namespace {

// The failure box lays out every character it is given: a statement carrying a memo of
// megabytes froze the program for minutes. Quoted values beyond LimiteVALOR, a
// statement beyond LimiteCOMANDO and a reason beyond LimiteDETALHE are cut, each cut
// saying how many characters it left out.
constexpr qsizetype LimiteVALOR = 200;
constexpr qsizetype LimiteCOMANDO = 3000;
constexpr qsizetype LimiteDETALHE = 1000;

QString omitidos(qsizetype n) { return QStringLiteral("(+%1 caracteres)").arg(n); }

QString cortado(const QString& texto, qsizetype limite) {
  if (texto.size() <= limite) return texto;
  return texto.left(limite) + QStringLiteral(" ...") + omitidos(texto.size() - limite);
}

// The statement with every quoted value ('' being a quote inside it) longer than
// LimiteVALOR cut to its start.
QString valoresCORTADOs(const QString& sql) {
  QString r;
  qsizetype i = 0;
  const qsizetype n = sql.size();
  while (i < n) {
    const qsizetype abre = sql.indexOf(u'\'', i);
    if (abre < 0) {
      r += QStringView(sql).mid(i);
      break;
    }
    r += QStringView(sql).mid(i, abre + 1 - i);
    qsizetype fim = abre + 1;
    while (fim < n) {
      if (sql.at(fim) == u'\'') {
        if (fim + 1 < n && sql.at(fim + 1) == u'\'') {
          fim += 2;
          continue;
        }
        break;
      }
      ++fim;
    }
    const qsizetype tamanho = fim - (abre + 1);
    r += QStringView(sql).mid(abre + 1, std::min(tamanho, LimiteVALOR));
    if (tamanho > LimiteVALOR) r += QStringLiteral("...") + omitidos(tamanho - LimiteVALOR);
    if (fim < n) r += u'\'';
    i = fim + 1;
  }
  return r;
}

}  // namespace

QString rTextoFALHAcomando(const QString& SQL, const QString& Detalhe) {
  QString texto = FalhaCOMANDOsys + cortado(valoresCORTADOs(SQL), LimiteCOMANDO);
  if (!Detalhe.isEmpty()) texto += QStringLiteral(" ... ") + cortado(Detalhe, LimiteDETALHE);
  return texto;
}

void rAvisarFALHAcomando(bool Exibir, const QString& SQL, const QString& Detalhe) {
  if (!Exibir || rFinalizandoSISTEMA()) return;
  if (rAvisarAPOSgravacao(rTextoFALHAcomando(SQL, Detalhe))) return;
  rMenSmallAVISO(rTextoFALHAcomando(SQL, Detalhe));
}

void rAvisarFALHAexecucao(bool Exibir, const QString& SQL, const QString& Detalhe) {
  if (!rFalhouPORconexao()) {
    rAvisarFALHAcomando(Exibir, SQL, Detalhe);
    return;
  }
  qCWarning(lcDados).noquote() << "comando não executado, conexão perdida:" << SQL.left(3000);
  if (Exibir) rAvisarSEMresposta();
}

void rAvisarFALHAexcecao(CategoriaLOG Categoria, const QString& SQL) {
  rUTILlogFALHA(Categoria, SQL);
  rAvisarFALHAcomando(true, SQL, rUTILtextoEXCECAO());
}
