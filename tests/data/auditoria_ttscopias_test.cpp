// The table component's copy from an older table file, looked at from outside beside the
// start's import of such files: a damaged file whose reading leaves records out in doubt.
#include "data/tts.h"
#include "tests/data/auditoriapx.h"
#include "tests/data/estoque_fixture.h"
#include "tests/support/logcapturado.h"
#include "tests/support/tabelapx.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// 420 items over 1 KB blocks (7 records of 145 bytes to a block); item 14, block 2's
// last, deleted through pxlib, and block 2 then counting it again: the reading leaves
// the last records of many blocks in doubt. Every record left out is to be found: listed
// whole beside the file, in a list the box names, as the start's import does.
TEST_F(EstoqueTest, AuditoriaCopyFromADamagedFileListsEveryRecordLeftOut) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString dir = pasta.path() + u'/';
  const QString arquivo = dir + QStringLiteral("fItensPR.DB");
  ASSERT_TRUE(gravarITENSduvidosos(arquivo, 420));
  TTs t;
  t.rInicializacao(QStringLiteral("fItensPR"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  boxes.clear();
  LogCAPTURADO log("kovamar.dados");
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  QSqlQuery q(base.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT CODIGO FROM FITENSPR")));
  QSet<QString> vieram;
  while (q.next()) vieram.insert(q.value(0).toString());
  EXPECT_FALSE(vieram.contains(QStringLiteral("P14")));
  ASSERT_LT(vieram.size(), 419);
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 1);
  const QString lista = dir + QStringLiteral("fItensPR_FORA.TXT");
  EXPECT_TRUE(avisos[0].contains(lista)) << avisos[0].toStdString();
  QFile f(lista);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  // The log lists them too, a line a block.
  const QString logado = log.linhas().join(u'\n') + u'\n';
  for (int i = 1; i <= 420; ++i)
    if (i != 14 && !vieram.contains(QStringLiteral("P%1").arg(i))) {
      EXPECT_TRUE(texto.contains(QStringLiteral(": %1 ").arg(i)) || texto.contains(QStringLiteral(": U%1 ").arg(i)))
          << i;
      EXPECT_TRUE(logado.contains(QRegularExpression(QStringLiteral("de fora: (.* )?U?%1\\?[ \n]").arg(i)))) << i;
    }
}
