#include "app/paradoxantigo.h"
#include "app/esquemabanco.h"
#include "app/ganchos.h"
#include "app/logesquema.h"

#include "core/mensagens/caixas.h"
#include "core/estado/state.h"
#include "core/texto/nomes.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/lojaparadox.h"
#include "data/avisoparadox.h"
#include "data/tabelaparadox.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

QString rArquivoPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA) {
  if (!rLojaPARADOX(NUMdoSERVIDOR) || !rNomeSQLvalido(NOMEdaTABELA)) return {};
  const QString pasta = ServidoresSYS[NUMdoSERVIDOR].DirDADOS.trimmed();
  if (pasta.isEmpty()) return {};
  const QDir dir(pasta);
  // Name filters match without regard to case.
  const QStringList achados = dir.entryList({NOMEdaTABELA + QStringLiteral(".DB")}, QDir::Files, QDir::Name);
  return achados.isEmpty() ? QString() : dir.filePath(achados.first());
}

namespace {

// The rows as they go into the table: the file's columns that the table has (their
// upper-case names), dates as ISO texts, and the record number of a row that has none
// (or one met before) after the highest of the file.
struct LinhasIMPORTADAS {
  QStringList Nomes;
  QList<QVariantList> Linhas;
};

LinhasIMPORTADAS linhasPARAaTABELA(const TabelaPARADOX& t, const TabelaBANCO& banco) {
  LinhasIMPORTADAS r;
  QList<qsizetype> usadas;
  qsizetype registro = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
    const QString nome = t.Colunas[i].Nome.toUpper();
    if (!banco.Colunas.contains(nome) || !rNomeSQLvalido(nome) || r.Nomes.contains(nome)) continue;
    if (nome == QLatin1String("NUMREGISTRO")) registro = usadas.size();
    r.Nomes << nome;
    usadas << i;
  }
  const auto numero = [&](const QVariantList& linha) {
    const QVariant v = linha.value(usadas.value(registro, -1));
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
  };
  qint64 maior = 0;
  if (registro >= 0)
    for (const QVariantList& linha : t.Linhas) maior = std::max(maior, numero(linha));
  QSet<qint64> vistos;
  r.Linhas.reserve(t.Linhas.size());
  for (const QVariantList& linha : t.Linhas) {
    QVariantList valores;
    valores.reserve(usadas.size());
    for (qsizetype k = 0; k < usadas.size(); ++k) {
      QVariant v = linha.value(usadas[k]);
      if (v.typeId() == QMetaType::QDate) v = v.toDate().toString(Qt::ISODate);
      if (k == registro) {
        qint64 n = numero(linha);
        if (n <= 0 || vistos.contains(n)) n = ++maior;
        vistos.insert(n);
        v = n;
      }
      valores << v;
    }
    r.Linhas << valores;
  }
  return r;
}

// The rows into the table, in the transaction open on server n, told as they go (every
// PassoLINHAS rows and at the end); false with the reason.
constexpr qsizetype PassoLINHAS = 2000;

bool inserir(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
             const LinhasIMPORTADAS& l, QString& Motivo) {
  const auto& progresso = rGanchosSISTEMA().ProgressoLINHAS;
  QSqlQuery q(rConexaoSERVIDOR(NUMdoSERVIDOR));
  const QString insert = QStringLiteral("INSERT INTO ") + NOMEdaTABELA + QStringLiteral(" (") + l.Nomes.join(u',') +
                         QStringLiteral(") VALUES (?") + QStringLiteral(",?").repeated(l.Nomes.size() - 1) + u')';
  if (!q.prepare(insert)) {
    Motivo = q.lastError().text();
    return false;
  }
  const qsizetype total = l.Linhas.size();
  for (qsizetype r = 0; r < total; ++r) {
    const QVariantList& linha = l.Linhas[r];
    for (qsizetype k = 0; k < linha.size(); ++k) q.bindValue(int(k), linha[k]);
    if (!q.exec()) {
      Motivo = q.lastError().text();
      return false;
    }
    if (progresso && ((r + 1) % PassoLINHAS == 0 || r + 1 == total)) progresso(NOMEdaTABELAsys, r + 1, total);
  }
  return true;
}

}  // namespace

bool rImportarPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                            const QString& Arquivo, const std::function<bool()>& Criar) {
  // The file not brought in: named to the user and left as it is; the table is made
  // empty.
  const auto vazia = [&](const QString& motivo) {
    qCWarning(lcEsquema).noquote() << NOMEdaTABELAsys + QStringLiteral(": as linhas de ") + Arquivo +
                                          QStringLiteral(" não vieram: ") + motivo;
    const bool criada = Criar();
    // The reason in the box too: the wide one, since it can take several lines.
    const QString porque = rMotivoPARADOXaviso(motivo);
    rMenBIG4aviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") + Arquivo + QStringLiteral("  ...  A  TABELA  ") +
                  NOMEdaTABELAsys + QStringLiteral("  COMEÇA  VAZIA  E  O  ARQUIVO  FICA  COMO  ESTÁ") +
                  (porque.isEmpty() ? QString() : QStringLiteral(" ..  O  QUE  SE  ACHOU :  ") + porque));
    return criada;
  };
  // The database could not take the file in: named as the database's failure, the file
  // left as it is, and no table made, so that the next start brings the file in.
  const auto naoGRAVADA = [&](const QString& motivo) {
    qCWarning(lcEsquema).noquote() << NOMEdaTABELAsys + QStringLiteral(": o banco de dados não recebeu ") + Arquivo +
                                          QStringLiteral(": ") + motivo;
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  A  TABELA  ") + NOMEdaTABELAsys +
                   QStringLiteral("  NO  BANCO  DE  DADOS") +
                   (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)) +
                   QStringLiteral("  ...  O  ARQUIVO  ") + Arquivo +
                   QStringLiteral("  FICA  COMO  ESTÁ  E  SERÁ  TRAZIDO  NA  PRÓXIMA  PARTIDA"));
    return false;
  };
  TabelaPARADOX t;
  QString erro;
  {
    // The table, its indexes and its rows: all or nothing. The file's columns are read
    // only where the table has them (a memo or picture of a column the table does not
    // take is not looked for).
    TransacaoSERVIDOR transacao(NUMdoSERVIDOR);
    if (!transacao.Iniciada() || !Criar()) return false;
    // The table just made, as the database describes it. A description that could not be
    // read is the database's failure, not the file's: nothing is made, the file is not
    // blamed, and the next start brings it in.
    const quint64 marca = rMarcaFALHAS();
    const TabelaBANCO banco = rLerTABELAbanco(NUMdoSERVIDOR, NOMEdaTABELA);
    if (rFalhouDESDE(marca) || !banco.Existe) {
      transacao.Desfazer();
      return naoGRAVADA(rMotivoDAultimaFALHA().trimmed());
    }
    // The rows are told as they are read, before they are told as they go in.
    const auto& lendo = rGanchosSISTEMA().ProgressoLEITURA;
    ProgressoPARADOX progresso;
    if (lendo) progresso = [&](qsizetype Lidas, qsizetype Total) { lendo(NOMEdaTABELAsys, Lidas, Total); };
    if (!rLerTABELAparadox(
            Arquivo, t, &erro, [&](const QString& Coluna) { return banco.Colunas.contains(Coluna.toUpper()); },
            progresso)) {
      transacao.Desfazer();
      return vazia(erro);
    }
    const LinhasIMPORTADAS linhas = linhasPARAaTABELA(t, banco);
    if (linhas.Nomes.isEmpty()) {
      transacao.Desfazer();
      return vazia(QStringLiteral("nenhuma coluna em comum com a tabela"));
    }
    if (!inserir(NUMdoSERVIDOR, NOMEdaTABELAsys, NOMEdaTABELA, linhas, erro)) {
      transacao.Desfazer();
      return vazia(erro);
    }
    if (!transacao.Confirmar()) return naoGRAVADA(transacao.Erro());
  }
  qCInfo(lcEsquema).noquote() << NOMEdaTABELAsys + QStringLiteral(": %1 linhas trazidas de ").arg(t.Linhas.size()) +
                                     Arquivo;
  const qsizetype lidas = t.Linhas.size();
  rAvisarDANOparadox(
      Arquivo, t, lidas,
      QStringLiteral("A  TABELA  ") + NOMEdaTABELAsys +
          (lidas == 1 ? QStringLiteral("  FICOU  COM  ELA") : QStringLiteral("  FICOU  COM  AS  %1").arg(lidas)) +
          QStringLiteral("  E  O  ARQUIVO  FICA  COMO  ESTÁ"),
      NOMEdaTABELAsys + QStringLiteral(": "), lcEsquema);
  return true;
}
