#pragma once
// The fixture of the report screens' tests: the system's state in a temporary program
// folder, the working date 15/03/2024, a declared database with the tables the screens
// read (server 1; server 0 the local work tables), the data module, and the printer
// writing a PDF file in the program folder.
#include "app/fv1.h"
#include "core/arquivos/inifiles.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/tts.h"
#include "platform/inifile.h"
#include "reports/motor.h"
#include "reports/relatoriobase.h"
#include "reports/screens/tperiodo.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"
#include "ui/impressao/impressao.h"

#include <QApplication>
#include <QDate>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

// A date of 2024 unless another year is given.
inline QVariant data(int d, int m, int a = 2024) { return QDate(a, m, d); }

// Types a period into the screen's two date entries.
inline void periodo(TPeriodo* p, const QString& Ini, const QString& Fim) {
  p->ddDataINI->ME->rTextoDIRETO(Ini);
  p->ddDataFIM->ME->rTextoDIRETO(Fim);
}

// The texts a grid shows in one column, top to bottom.
inline QStringList colunaGRADE(const QTableView& g, int c) {
  QStringList r;
  for (int l = 0; l < g.model()->rowCount(); ++l) r << g.model()->index(l, c).data().toString();
  return r;
}

class TelasRELATORIOTest : public SistemaTest {
protected:
  static QStringList tabelas() {
    return {"fReceber",    "fPagar",        "fSubRECEBER",     "fSubPAGAR", "fPedi",  "fAgencia", "fVended",
            "fCliente",    "fFornec",       "fNotaC",          "fIPedi",    "fOrca",  "fProduto", "fNumSERIE",
            "fFornePRped", "fOperadorPEDI", "fEstoqueEXTERNO", "fItensPR",  "fGrupo", "fEquipe"};
  }
  void SetUp() override {
    SistemaTest::SetUp();
    banco = std::make_unique<BancoDECLARADO>(tabelas());
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    IniciouSYS = SistemaRODANDO;
    ASSERT_TRUE(rCriarMODULOsDADOS());
    DataSYS = dtFromQDate(QDate(2024, 3, 15));
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("Empresa"), QStringLiteral("Locadora Teste"));
  }
  void TearDown() override {
    // The screens go before the database they read.
    rUTILliberarESTADO();
    delete fV1.data();
    banco.reset();
    platform::IniFile::clearCache();
    SistemaTest::TearDown();
  }

  static void sql(const QString& s, const QVariantList& valores = {}) { BancoDECLARADO::sql(s, valores); }
  // The texts of the boxes shown (the previews asked for are no boxes).
  QStringList mensagens() const {
    QStringList t;
    for (const platform::PromptRequest& r : boxes.requests())
      if (r.kind != QStringLiteral("preview")) t << r.text;
    return t;
  }
  qint32 previews() const {
    qint32 n = 0;
    for (const platform::PromptRequest& r : boxes.requests()) n += r.kind == QStringLiteral("preview");
    return n;
  }

  // The rows of a work table (the placeholder of an empty one left out), the fields
  // joined by "|".
  static QStringList linhasDE(TLeituraDADOS* Ts, const QStringList& Campos) {
    QStringList r;
    if (!Ts) return r;
    for (Ts->rFirst(); Ts->rNotEOF(); Ts->rNext()) {
      if (Ts->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == QStringLiteral("AEBECEDEE")) continue;
      QStringList l;
      for (const QString& c : Campos) l << Ts->rAsString(c).trimmed();
      r << l.join(u'|');
    }
    Ts->rFirst();
    return r;
  }

  // Every text a built report laid out, page after page.
  static QStringList textos(const TRelatorioMOTOR& r) {
    QStringList t;
    for (const TPaginaDESENHO& p : r.Paginas) t << p.rTextos();
    return t;
  }

  // The printer writes into this PDF file; its text laid out, blanks collapsed.
  QString imprimirEM() {
    const QString pdf = DirSYS + QStringLiteral("saida.pdf");
    QFile::remove(pdf);
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(pdf);
    return pdf;
  }
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    QString t = QString::fromUtf8(p.readAllStandardOutput());
    t.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return t;
  }
  // pdfinfo's page count and the size of the first page, in points ("595 x 420").
  static QPair<int, QString> paginasPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000)) return {-1, QString()};
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpression tamanho(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts"));
    return {paginas.match(t).captured(1).toInt(), tamanho.match(t).captured(1)};
  }

  std::unique_ptr<BancoDECLARADO> banco;
};
