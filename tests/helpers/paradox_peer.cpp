// A first start on a Paradox main server whose data folder holds an older installation's
// table file, for the test of a start killed while the file's rows come in.
//
//   paradox_peer <program folder> <data folder> <rows>
// Runs the schema pass with one declaration, fCliente (NUM_CLIENTE, RAZ_SOCIAL), as the
// test declares it. When the store has taken <rows> rows of fCliente it prints "meio" and
// waits to be killed; a pass that ends prints "fim" (or "erro <text>" and exits 1).
#include "app/declaracoestabelas.h"
#include "app/tft.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"
#include "ui/controles/menus.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

#include <cstring>
#include <iostream>

namespace {

struct Contagem {
  long Linhas = 0;
  long Parar = 0;
};

// Every row the store takes: at the count asked, the word, and nothing more.
void aoGRAVAR(void* dados, int operacao, const char*, const char* tabela, sqlite3_int64) {
  auto& c = *static_cast<Contagem*>(dados);
  if (operacao != SQLITE_INSERT || qstricmp(tabela, "fCliente") != 0 || ++c.Linhas != c.Parar) return;
  std::cout << "meio" << std::endl;
  for (;;) QThread::sleep(1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 4) {
    std::cout << "erro argumentos" << std::endl;
    return 1;
  }
  qputenv("KOVAMAR_HOME", a[1].toUtf8());
  platform::ScriptedPresenter caixas;
  platform::setPresenter(&caixas);
  rUTILprepararESTADO();
  servidoresPARADOXdeTESTE(a[2]);
  QString erro;
  if (!rConectarSERVIDOR(0, &erro) || !rConectarSERVIDOR(1, &erro)) {
    std::cout << "erro " << erro.toStdString() << std::endl;
    return 1;
  }
  TerminalSYS = QStringLiteral("ESTACAO1");
  rUTILcriarTABELASporMENU();
  Contagem contagem;
  contagem.Parar = a[3].toLong();
  const QVariant h = rConexaoSERVIDOR(1).driver()->handle();
  sqlite3* banco =
      h.isValid() && std::strcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
  if (!banco) {
    std::cout << "erro a conexão não é de SQLite" << std::endl;
    return 1;
  }
  sqlite3_update_hook(banco, aoGRAVAR, &contagem);
  DeclaracaoTABELA d;
  d.Nome = QStringLiteral("iofCliente");
  d.Campos = {QStringLiteral("Nº;NUM_CLIENTE;N;8;0;"), QStringLiteral("Razão;RAZ_SOCIAL;C;60;0;")};
  d.ForceCREATE = true;
  d.NOMEdaTABELAsys = QStringLiteral("fCliente");
  rCriarESQUEMA({d});
  rLiberarESQUEMA();
  sqlite3_update_hook(banco, nullptr, nullptr);
  rDesconectarTODOSbancos();
  rUTILliberarESTADO();
  platform::setPresenter(nullptr);
  std::cout << "fim" << std::endl;
  return 0;
}
