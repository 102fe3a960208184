#include "app/paradoxantigo.h"
#include "app/esquemabanco.h"
#include "app/logesquema.h"

#include "core/mensagens/caixas.h"
#include "core/estado/state.h"
#include "core/texto/nomes.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/lojaparadox.h"
#include "data/tabelaparadox.h"

#include <QDate>
#include <QDir>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

QString rArquivoPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA) {
  if (!rLojaPARADOX(NUMdoSERVIDOR) || !rNomeSQLvalido(NOMEdaTABELA)) return {};
  const QString pasta = ServidoresSYS[NUMdoSERVIDOR].DirDADOS.trimmed();
  if (pasta.isEmpty()) return {};
  const QDir dir(pasta);
  // Name filters match without regard to case.
  const QStringList achados = dir.entryList({NOMEdaTABELA + QStringLiteral(".DB")}, QDir::Files, QDir::Name);
  return achados.isEmpty() ? QString() : dir.filePath(achados.first());
}

bool rImportarPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                            const QString& Arquivo) {
  const auto falhar = [&](const QString& motivo) {
    qCWarning(lcEsquema).noquote() << NOMEdaTABELAsys + QStringLiteral(": as linhas de ") + Arquivo +
                                          QStringLiteral(" não vieram: ") + motivo;
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") + Arquivo + QStringLiteral("  ...  A  TABELA  ") +
                   NOMEdaTABELAsys + QStringLiteral("  COMEÇA  VAZIA  E  O  ARQUIVO  FICA  COMO  ESTÁ"));
    return false;
  };
  TabelaPARADOX t;
  QString erro;
  if (!rLerTABELAparadox(Arquivo, t, &erro)) return falhar(erro);

  // The file's columns that the table has.
  const TabelaBANCO banco = rLerTABELAbanco(NUMdoSERVIDOR, NOMEdaTABELA);
  QStringList nomes;
  QList<qsizetype> usadas;
  qsizetype registro = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
    const QString nome = t.Colunas[i].Nome.toUpper();
    if (!banco.Colunas.contains(nome) || !rNomeSQLvalido(nome) || nomes.contains(nome)) continue;
    if (nome == QLatin1String("NUMREGISTRO")) registro = usadas.size();
    nomes << nome;
    usadas << i;
  }
  if (nomes.isEmpty()) return falhar(QStringLiteral("nenhuma coluna em comum com a tabela"));

  QSqlQuery q(rConexaoSERVIDOR(NUMdoSERVIDOR));
  const QString insert = QStringLiteral("INSERT INTO ") + NOMEdaTABELA + QStringLiteral(" (") + nomes.join(u',') +
                         QStringLiteral(") VALUES (?") + QStringLiteral(",?").repeated(nomes.size() - 1) + u')';
  TransacaoSERVIDOR transacao(NUMdoSERVIDOR);
  QSet<qint64> numeros;
  for (const QVariantList& linha : std::as_const(t.Linhas)) {
    if (!q.prepare(insert)) return falhar(q.lastError().text());
    for (qsizetype k = 0; k < usadas.size(); ++k) {
      QVariant v = linha.value(usadas[k]);
      if (v.typeId() == QMetaType::QDate) v = v.toDate().toString(Qt::ISODate);
      // A record number met before (or none) is the store's to give.
      if (k == registro && v.isValid() && (v.toLongLong() <= 0 || numeros.contains(v.toLongLong()))) v = QVariant();
      if (k == registro && v.isValid()) numeros.insert(v.toLongLong());
      q.addBindValue(v);
    }
    if (!q.exec()) {
      const QString motivo = q.lastError().text();
      transacao.Desfazer();
      return falhar(motivo);
    }
  }
  if (!transacao.Confirmar()) return falhar(transacao.Erro());
  qCInfo(lcEsquema).noquote() << NOMEdaTABELAsys + QStringLiteral(": %1 linhas trazidas de ").arg(t.Linhas.size()) +
                                     Arquivo;
  return true;
}
