#include "screens/manutencao.h"

#include "app/criatabelas.h"
#include "app/dependentes.h"
#include "app/esquemabanco.h"
#include "core/catalogo/catalogo.h"
#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "core/arquivos/arquivos.h"
#include "core/arquivos/backup.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/datasets.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/arquivos/pastas.h"
#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/sqltext.h"
#include "core/texto/texttools.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/passo.h"
#include "data/tqs.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QApplication>
#include <QDate>
#include <QProgressDialog>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>

#include <functional>
#include <optional>

namespace {

const ArrayString SemPARAMETROs{VAZIOsys};

// A statement on the server of the catalogue table Tabela, values bound, no message.
bool executar(const QString& Tabela, const QString& SQL, const ArrayString& Valores = SemPARAMETROs) {
  TQs q;
  q.rInicializacao(Tabela);
  return q.rExecSQL(SQL, Valores, false);
}

// The rows of a SELECT on the table's server: each row the texts of the fields asked
// for. False when the statement or any row of it could not be read: a part of the rows
// is no answer.
bool linhas(const QString& Tabela, const QString& SQL, const QStringList& Campos, QList<QStringList>& r,
            const ArrayString& Valores = SemPARAMETROs) {
  r.clear();
  const quint64 marca = rMarcaFALHAS();
  TQs q;
  q.rInicializacao(Tabela);
  if (!q.rExecSQL(SQL, Valores, false) || rFalhouDESDE(marca)) return false;
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    QStringList linha;
    for (const QString& c : Campos) linha << q.rAsString(c);
    r << linha;
  }
  q.rClose();
  if (!rFalhouDESDE(marca)) return true;
  r.clear();
  return false;
}

// A count on the fiscal table's server; -1 when it could not be read.
qint64 contarSQL(const QString& SQL, const ArrayString& Valores = SemPARAMETROs) {
  QList<QStringList> r;
  if (!linhas(QStringLiteral("fCfgFisc"), SQL, {"QTD"}, r, Valores) || r.isEmpty()) return -1;
  return r[0][0].toLongLong();
}

qint64 contar(const QString& Tabela) { return contarSQL(QStringLiteral("Select Count(*) As QTD From ") + Tabela); }

// A failure told with the database's words for it (those of the last failure, unless
// given).
QString comMOTIVO(const QString& Texto, const std::optional<QString>& Motivo = std::nullopt) {
  const QString motivo = Motivo.value_or(rMotivoDAultimaFALHA()).trimmed();
  return Texto + (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300));
}

// The columns both tables of server 1 have, as the database names them.
QStringList colunasCOMUNs(const QString& A, const QString& B) {
  const QSqlDatabase db = rConexaoSERVIDOR(1);
  const QSqlRecord ra = db.record(A.toUpper()), rb = db.record(B.toUpper());
  QStringList r;
  for (int i = 0; i < ra.count(); ++i)
    if (rb.indexOf(ra.fieldName(i)) >= 0) r << ra.fieldName(i).trimmed();
  return r;
}

// Whether the table of server 1 exists, by the database's catalogue; nothing when that
// could not be read.
std::optional<bool> existeTABELA(const QString& Tabela) {
  const quint64 marca = rMarcaFALHAS();
  const bool existe = rLerTABELAbanco(1, Tabela).Existe;
  if (rFalhouDESDE(marca) || !rServidorCONECTADO(1)) return std::nullopt;
  return existe;
}

bool servidorFIREBIRD() {
  return ServidoresSYS.size() > 1 && rDriverDADOS(ServidoresSYS[1].TipoDADOs) == QLatin1String("QIBASE");
}

// The generator of a table, as it is made with the table; whether it exists (on Firebird;
// other kinds have none), nothing when that could not be read.
QString generatorDA(const QString& Tabela) { return QStringLiteral("GEN_") + Tabela; }
std::optional<bool> existeGENERATOR(const QString& Tabela) {
  if (!servidorFIREBIRD()) return false;
  const qint64 n =
      contarSQL(QStringLiteral("Select Count(*) As QTD From RDB$GENERATORS Where RDB$GENERATOR_NAME =:ParamNOME"),
                {generatorDA(Tabela).toUpper()});
  if (n < 0) return std::nullopt;
  return n > 0;
}

// How many rows of De have no row in Em equal to them in every column both have (nulls
// equal to nulls); -1 when that could not be read.
qint64 linhasAUSENTEs(const QString& De, const QString& Em) {
  QStringList iguais;
  for (const QString& c : colunasCOMUNs(De, Em))
    iguais << QStringLiteral("E.") + c + QStringLiteral(" IS NOT DISTINCT FROM D.") + c;
  if (iguais.isEmpty()) return -1;
  return contarSQL(QStringLiteral("Select Count(*) As QTD From ") + De +
                   QStringLiteral(" D Where Not Exists (Select 1 From ") + Em + QStringLiteral(" E Where ") +
                   iguais.join(QStringLiteral(" And ")) + u')');
}

// A structure step of the fiscal reset on server 1, as it ended.
struct PassoESTRUTURA {
  // Whether it was kept; nothing while that is not known: its commit's answer was lost
  // and its transaction was not seen to end on the server, or the tables could not be
  // read after it.
  std::optional<bool> Feito;
  bool SemRESPOSTA = false;  // its commit's answer was lost
  bool EmUSO = false;        // refused: another workstation holds one of its tables
  QString Motivo;            // the database's words for its failure
};

// Runs a structure step. A commit whose answer was lost may have been kept, or land
// later: nothing is read before its transaction has ended on the server (the late-commit
// look of the saves), and then Feito (a look at the catalogue) says what it did.
PassoESTRUTURA passoESTRUTURA(const QStringList& Comandos, const std::function<std::optional<bool>()>& Feito,
                              const QStringList& Reservadas = {}) {
  PassoESTRUTURA p;
  if (rExecutarESTRUTURA(1, Comandos, Reservadas, &p.SemRESPOSTA)) {
    p.Feito = true;
    return p;
  }
  p.EmUSO = rFalhouPORconflito();
  p.Motivo = rMotivoDAultimaFALHA().trimmed();
  if (!p.SemRESPOSTA)
    p.Feito = false;
  else if (rEstruturasPERDIDAsTERMINADAS(1))
    p.Feito = Feito();
  return p;
}

// Whether the table of server 1 is gone, by the catalogue; nothing when that could not
// be read.
std::optional<bool> semTABELA(const QString& Tabela) {
  const std::optional<bool> existe = existeTABELA(Tabela);
  if (!existe) return std::nullopt;
  return !*existe;
}

// A table dropped with its generator (when it has one), in one transaction: both or
// neither. The wait for another workstation that holds the table is bounded.
PassoESTRUTURA apagarTABELA(const QString& Tabela, bool ComGENERATOR) {
  QStringList c{QStringLiteral("DROP TABLE ") + Tabela};
  if (ComGENERATOR) c << QStringLiteral("DROP GENERATOR ") + generatorDA(Tabela);
  return passoESTRUTURA(c, [Tabela] { return semTABELA(Tabela); });
}

PassoESTRUTURA apagarGENERATOR(const QString& Tabela) {
  return passoESTRUTURA({QStringLiteral("DROP GENERATOR ") + generatorDA(Tabela)}, [Tabela]() -> std::optional<bool> {
    const std::optional<bool> existe = existeGENERATOR(Tabela);
    if (!existe) return std::nullopt;
    return !*existe;
  });
}

// Copies every row of De into Para over their shared columns, then checks that both
// hold as many rows. A copy whose commit's answer was lost is a failure: the rows stay in
// De, and the next run waits for its end before it reads.
bool copiarCONFERIDO(const QString& De, const QString& Para) {
  const QString Colunas = colunasCOMUNs(De, Para).join(QLatin1Char(','));
  if (Colunas.isEmpty()) return false;
  if (!rExecutarESTRUTURA(1, {QStringLiteral("Insert Into ") + Para + QStringLiteral(" (") + Colunas +
                              QStringLiteral(") Select ") + Colunas + QStringLiteral(" From ") + De}))
    return false;
  const qint64 n = contar(De);
  return n >= 0 && n == contar(Para);
}

// The value the generator of a table is set to: the larger of the row count and the
// last NumREGISTRO, plus 1. False when the table holds rows it cannot read. A table the
// database's catalogue does not have is no failure (Existe false); one whose select
// failed while the catalogue could not be read either is one.
bool valorGENERATOR(const QString& Tabela, qint64& Valor, bool& Existe) {
  const quint64 marca = rMarcaFALHAS();
  TQs q;
  q.rInicializacao(Tabela);
  Existe = true;
  const bool lido = q.rExecSQL(QStringLiteral("Select NumREGISTRO,IdentificadorUNIVERSAL From ") + Tabela +
                                   QStringLiteral(" Order BY NumREGISTRO"),
                               SemPARAMETROs, false);
  if (!lido) {
    const qint32 Servidor = q.NUMEROdoSERVIDOR;
    const QString Fisica = q.NOMEdaTABELA;
    q.rClose();
    // Missing, as the catalogue says: the failed select was the answer, not a failure.
    if (!rFalhaERAtabelaAUSENTE(Servidor, Fisica, marca)) return false;
    Existe = false;
    return true;
  }
  const qint64 Linhas = q.rRecordCount();
  q.rLast();
  const qint64 Ultimo = Linhas > 0 ? q.rAsString(QStringLiteral("NumREGISTRO")).toLongLong() : 0;
  q.rClose();
  // Rows that could not be read count for nothing.
  if (rFalhouDESDE(marca)) return false;
  Valor = qMax(Linhas, Ultimo) + 1;
  return true;
}

// The generator set as a step of its own, judged by the value it holds.
bool definirGENERATOR(const QString& Tabela, qint64 Valor) {
  PassoGRAVACAO p;
  p.Tabelas = {Tabela};
  p.Ler = [Tabela] {
    QList<ConsultaEFEITO> c{
        {Tabela, QStringLiteral("Select GEN_ID(") + generatorDA(Tabela) + QStringLiteral(", 0) From RDB$DATABASE")}};
    return rValoresEFEITO(c);
  };
  p.Esperado = [Valor](const QStringList&) { return QStringList{QString::number(Valor)}; };
  p.Escrever = [Tabela, Valor] {
    return executar(Tabela, QStringLiteral("SET GENERATOR ") + generatorDA(Tabela) + QStringLiteral(" TO ") +
                                QString::number(Valor));
  };
  p.Guardado = QStringLiteral("O  GENERATOR  ") + generatorDA(Tabela) + QStringLiteral("  FOI  CORRIGIDO");
  return rExecutarPASSO(p).Feito;
}

// Both, for one table; a table that does not exist is left alone.
bool corrigirGENERATOR(const QString& Tabela, bool& Existe) {
  qint64 Valor = 0;
  if (!valorGENERATOR(Tabela, Valor, Existe)) return false;
  return !Existe || definirGENERATOR(Tabela, Valor);
}

void fecharPROGRAMA(const QString& Texto) {
  rMenBIGaviso(Texto);
  rUTILfecharSISTEMA();
}

// One value of a table per select, read as a step's effect.
std::optional<QStringList> valores(const QString& Tabela, const QStringList& Selects,
                                   const QVariantList& Valores = {}) {
  QList<ConsultaEFEITO> c;
  for (const QString& s : Selects) c.append({Tabela, s, Valores});
  return rValoresEFEITO(c);
}

// Every value of the effect is this one, whatever there was before.
std::function<QStringList(const QStringList&)> todos(const QString& Valor) {
  return [Valor](const QStringList& Antes) { return QStringList(Antes.size(), Valor); };
}

// A step after which the program closes: once it is kept the user hears Feito (from the
// look at a commit whose answer was lost, when there was one) and the program ends, also
// when such a look finds it kept only once the server answers again. Not kept, Falha (and
// why, ComMOTIVO) is told and the program goes on; FechaNaFALHA: it closes then too, once
// Falha (which says so) was told; never when the user heard instead what a look at a
// lost answer found, that it is not known yet, or that the server did not answer.
void passoQUEfecha(PassoGRAVACAO Passo, const QString& Feito, const QString& Falha, bool ComMOTIVO = true,
                   bool FechaNaFALHA = false) {
  Passo.Guardado = Feito;
  Passo.Depois = [](bool Guardou) {
    if (Guardou) rUTILfecharSISTEMA();
  };
  const ResultadoPASSO r = rExecutarPASSO(Passo);
  if (r.Feito && r.Avisado) {
    rUTILfecharSISTEMA();
  } else if (r.Feito) {
    fecharPROGRAMA(Feito);
  } else {
    if (rAvisarPASSOnaoFEITO(r, Falha, ComMOTIVO) && FechaNaFALHA) rUTILfecharSISTEMA();
  }
}

}  // namespace

bool rSenhaLibMPconfere(qint32 n, const QString& Digitada, const QString& MensagemERRO) {
  if (rUTILsenhaINTERNAconfere(n, Digitada)) return true;
  rMenBIGaviso(MensagemERRO);
  return false;
}

bool rSenhaEcopiaLibMP(qint32 n, const QString& Digitada) {
  return rSenhaLibMPconfere(n, Digitada) && rMenBIGsimNAO(PerguntaCOPIAsys);
}

void rLibMPcopiarPRECOs(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  // The prices go to zero only together with their copy: as many price rows as products,
  // holding the sum of their prices, and every product's price zero.
  PassoGRAVACAO p;
  p.Tabelas = {QStringLiteral("fPrecoPR"), QStringLiteral("fProduto")};
  p.Ler = [] {
    const std::optional<QStringList> produtos =
        valores(QStringLiteral("fProduto"), {QStringLiteral("Select Count(*) From fProduto"),
                                             QStringLiteral("Select Coalesce(Sum(PRECO), 0) From fProduto")});
    const std::optional<QStringList> copia =
        valores(QStringLiteral("fPrecoPR"), {QStringLiteral("Select Count(*) From fPrecoPR"),
                                             QStringLiteral("Select Coalesce(Sum(PRECO), 0) From fPrecoPR")});
    return produtos && copia ? std::optional<QStringList>(*produtos + *copia) : std::nullopt;
  };
  p.Esperado = [](const QStringList& Antes) {
    return QStringList{Antes.value(0), QStringLiteral("0"), Antes.value(0), Antes.value(1)};
  };
  p.Escrever = [] {
    // A copy already made (no product with a price, the price rows holding prices) is not
    // made again: it would write the zeros it left on the products over the copied prices.
    const std::optional<QStringList> feita = valores(
        QStringLiteral("fPrecoPR"), {QStringLiteral("Select Count(*) From fProduto Where Coalesce(PRECO, 0) <> 0"),
                                     QStringLiteral("Select Count(*) From fPrecoPR Where Coalesce(PRECO, 0) <> 0")});
    if (!feita) return false;
    if (feita->value(0) == u"0" && feita->value(1) != u"0") {
      rMenBIGaviso(
          QStringLiteral("OS  PREÇOs  JÁ  FORAM  COPIADOs:  NENHUM  PRODUTO  TEM  PREÇO  E  A  TABELA  DE  "
                         "PREÇOs  TEM"));
      return false;
    }
    TQs q;
    q.rInicializacao(QStringLiteral("fPrecoPR"));
    return q.rExecSQL(QStringLiteral("DELETE FROM fPrecoPR"), SemPARAMETROs, false) &&
           // Each price row carries its product's universal key, as the product's own rows do.
           q.rExecSQL(QStringLiteral("INSERT INTO fPrecoPR ( NUM_PRODUTO, Codigo_De_Barra, CODIGO, GRUPO, DESCRICAO, "
                                     "PRECO, DATA, IdentificadorUNIVERSAL ) SELECT NUM_PRODUTO, Codigo_De_Barra, "
                                     "CODIGO, GRUPO, DESCRICAO, PRECO, CURRENT_DATE, IdentificadorUNIVERSAL FROM "
                                     "fProduto"),
                      SemPARAMETROs, false) &&
           q.rExecSQL(QStringLiteral("UpDATE fProduto Set PRECO =0"), SemPARAMETROs, false);
  };
  passoQUEfecha(p, QStringLiteral("TODOS  os  PREÇOs  FORAM  COPIADOs .. O  SISTEMA  SERÁ  FINALIZADO"),
                QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  OS  PREÇOs .. NADA  FOI  ALTERADO"), false);
}

void rLibMPreiniciarCfgFISC(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  const QString Tabela = QStringLiteral("fCfgFISC");
  const QString Rascunho = QStringLiteral("CfgFISC");
  const QString Erro = QStringLiteral("ERRO .. COPIA  MAL  SUCEDIDA ..");
  const QString NaRASCUNHO = QStringLiteral(" OS  DADOS  ESTÃO  NA  TABELA  ") + Rascunho;
  const QString NadaALTERADO = QStringLiteral("  NADA  FOI  ALTERADO");
  const QString TenteNOVAMENTE = NadaALTERADO + QStringLiteral(" ..  TENTE  NOVAMENTE");
  const auto emUSO = [](const QString& t) {
    return QStringLiteral("A  TABELA  ") + t + QStringLiteral("  ESTÁ  EM  USO  EM  OUTRA  ESTAÇÃO ..");
  };
  // A step that was refused: the table another workstation holds, or the database's words.
  const auto recusado = [](const PassoESTRUTURA& p, const QString& Falha, const QString& EmUSO) {
    rMenBIGaviso(p.EmUSO ? EmUSO : comMOTIVO(Falha, p.Motivo));
  };
  const auto naoLIDAs = [&] {
    rMenBIGaviso(comMOTIVO(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  TABELAS  ") + Tabela + QStringLiteral("  E  ") +
                           Rascunho + QStringLiteral(" ..") + NadaALTERADO));
  };
  // A change whose commit's answer was lost and whose end on the server is not known yet:
  // either table may hold the rows, so both stay as they are.
  const auto naoSABIDO = [&] {
    rMenBIGaviso(QStringLiteral("UMA  ALTERAÇÃO  DAS  TABELAS  ") + Tabela + QStringLiteral("  E  ") + Rascunho +
                 QStringLiteral("  FICOU  SEM  RESPOSTA  DO  SERVIDOR  E  AINDA  NÃO  TERMINOU  NELE ..  ") +
                 rNomeSERVIDORusuario(1) +
                 QStringLiteral("  ..  NÃO  SE  SABE  AINDA  EM  QUAL  DAS  DUAS  ESTÃO  AS  LINHAS ..  AS  DUAS  "
                                "TABELAS  FICAM  COMO  ESTÃO ..  TENTE  NOVAMENTE  MAIS  TARDE"));
  };
  rLimparCONFLITO();
  // A change of these tables whose commit's answer was lost may still land: nothing is
  // counted or dropped before its transaction has ended on the server.
  if (!rEstruturasPERDIDAsTERMINADAS(1)) return naoSABIDO();

  // What a run before left. The scratch table goes only when it holds no row the live
  // table lacks; when it holds the only copy (the live table dropped, or made again
  // without its rows) the rows go back into the live table below; when the live table
  // has rows of its own besides, nothing is touched and the user hears where the rows
  // are.
  const std::optional<bool> temRASCUNHO = existeTABELA(Rascunho), temTABELA = existeTABELA(Tabela);
  const std::optional<bool> temGERADORrascunho = existeGENERATOR(Rascunho);
  if (!temRASCUNHO || !temTABELA || !temGERADORrascunho) return naoLIDAs();
  bool Recuperar = false;  // the scratch table holds the only copy of rows
  if (*temRASCUNHO) {
    const qint64 n = contar(Rascunho);
    const qint64 Vivas = *temTABELA ? contar(Tabela) : 0;
    // Against an empty live table every row of the scratch table is missing there.
    const qint64 Ausentes = n > 0 && Vivas > 0 ? linhasAUSENTEs(Rascunho, Tabela) : n;
    if (n < 0 || Ausentes < 0 || Vivas < 0) return naoLIDAs();
    if (Ausentes > 0 && Vivas > 0) {
      rMenBIGaviso(QStringLiteral("ERRO .. A  TABELA  ") + Rascunho + QStringLiteral("  GUARDA  ") +
                   QString::number(Ausentes) + QStringLiteral("  LINHA(s)  QUE  NÃO  ESTÃO  EM  ") + Tabela +
                   QStringLiteral(" ..") + NadaALTERADO);
      return;
    }
    Recuperar = Ausentes > 0;
  }
  if (!Recuperar && (*temRASCUNHO || *temGERADORrascunho)) {
    const PassoESTRUTURA p = *temRASCUNHO ? apagarTABELA(Rascunho, *temGERADORrascunho) : apagarGENERATOR(Rascunho);
    if (!p.Feito) return naoSABIDO();
    if (!*p.Feito) {
      recusado(
          p, QStringLiteral("ERRO .. A  TABELA  ") + Rascunho + QStringLiteral("  NÃO  FOI  APAGADA ..") + NadaALTERADO,
          emUSO(Rascunho) + TenteNOVAMENTE);
      return;
    }
  }

  if (*temTABELA) {
    // The live table's rows into the scratch table and the live table dropped with its
    // generator, in one transaction that holds the live table against other
    // workstations' writes from its start: the rows copied are the last ones stored, and
    // the live table goes only together with its copy. A generator the database will not
    // drop keeps the live table as it is.
    const bool Criado = !Recuperar;
    if (Criado && !rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), Rascunho)) {
      rMenBIGaviso(comMOTIVO(Erro + NadaALTERADO));
      if (existeTABELA(Rascunho).value_or(false)) apagarTABELA(Rascunho, existeGENERATOR(Rascunho).value_or(false));
      return;
    }
    const std::optional<bool> temGERADOR = existeGENERATOR(Tabela);
    const QString Colunas = colunasCOMUNs(Tabela, Rascunho).join(QLatin1Char(','));
    QStringList Comandos;
    if (!Colunas.isEmpty())
      Comandos << QStringLiteral("INSERT INTO ") + Rascunho + QStringLiteral(" (") + Colunas +
                      QStringLiteral(") SELECT ") + Colunas + QStringLiteral(" FROM ") + Tabela;
    Comandos << QStringLiteral("DROP TABLE ") + Tabela;
    if (temGERADOR.value_or(false)) Comandos << QStringLiteral("DROP GENERATOR ") + generatorDA(Tabela);
    PassoESTRUTURA p;
    if (temGERADOR && !Colunas.isEmpty())
      p = passoESTRUTURA(Comandos, [Tabela] { return semTABELA(Tabela); }, {Tabela.toUpper()});
    else
      p = PassoESTRUTURA{false, false, false, rMotivoDAultimaFALHA().trimmed()};
    // The copy's commit whose answer was lost, its end not seen: both tables stay.
    if (!p.Feito) return naoSABIDO();
    if (!*p.Feito) {
      // Nothing of it was kept: the live table is as it was, with its rows. The scratch
      // table this click made goes when it is seen to hold no row beside it.
      if (Criado && existeTABELA(Tabela).value_or(false) && contar(Rascunho) == 0)
        apagarTABELA(Rascunho, existeGENERATOR(Rascunho).value_or(false));
      recusado(
          p, Erro + QStringLiteral("  A  TABELA  ") + Tabela + QStringLiteral("  NÃO  FOI  APAGADA ..") + NadaALTERADO,
          emUSO(Tabela) + TenteNOVAMENTE);
      return;
    }
    // Kept, though its answer was lost: the rows are in the scratch table, and the next
    // click brings them back.
    if (p.SemRESPOSTA) {
      rMenBIGaviso(comMOTIVO(Erro + NaRASCUNHO, p.Motivo));
      return;
    }
  } else {
    // The live table went before without its generator: the generator goes now, or the
    // table cannot be made again.
    const QString naoAPAGADO = Erro + QStringLiteral("  O  GENERATOR  ") + generatorDA(Tabela) +
                               QStringLiteral("  NÃO  FOI  APAGADO .. ") + NaRASCUNHO;
    const std::optional<bool> temGERADOR = existeGENERATOR(Tabela);
    if (!temGERADOR) {
      rMenBIGaviso(comMOTIVO(naoAPAGADO));
      return;
    }
    if (*temGERADOR) {
      const PassoESTRUTURA p = apagarGENERATOR(Tabela);
      if (!p.Feito) return naoSABIDO();
      if (!*p.Feito) {
        rMenBIGaviso(comMOTIVO(naoAPAGADO, p.Motivo));
        return;
      }
    }
    // No row anywhere (no live table, and no scratch table with rows): the live table is
    // made from its declaration, empty.
    if (!Recuperar && !rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), Rascunho)) {
      rMenBIGaviso(comMOTIVO(Erro + NadaALTERADO));
      return;
    }
  }

  // The live table made again from its declaration, with its indexes, and the rows back,
  // counted, its generator after them. The scratch table is dropped only when its rows are
  // back; otherwise it keeps them.
  bool Existe = false;
  if (!rCriarTABELAsql(1, QStringLiteral("fCfgFisc"), Tabela) ||
      !rCriarINDICEsSQL(1, QStringLiteral("fCfgFisc"), Tabela, SemPARAMETROs) || !copiarCONFERIDO(Rascunho, Tabela) ||
      !corrigirGENERATOR(Tabela, Existe)) {
    rMenBIGaviso(comMOTIVO(Erro + NaRASCUNHO));
    return;
  }
  const QString Feito = QStringLiteral("AS  TABELAS  DE  CONFIGURAÇÃO  FISCAL  FORAM  REINICIADAS");
  // Its rows are in the live table: a scratch table that stays is dropped by the next click.
  const PassoESTRUTURA p = apagarTABELA(Rascunho, existeGENERATOR(Rascunho).value_or(false));
  if (!p.Feito) {
    rMenBIGaviso(Feito + QStringLiteral(" ..  NÃO  SE  SABE  AINDA  SE  A  TABELA  ") + Rascunho +
                 QStringLiteral("  FOI  APAGADA"));
    return;
  }
  if (!*p.Feito) {
    recusado(p, Feito + QStringLiteral(" ..  A  TABELA  ") + Rascunho + QStringLiteral("  NÃO  FOI  APAGADA"),
             Feito + QStringLiteral(" ..  ") + emUSO(Rascunho) + QStringLiteral("  E  NÃO  FOI  APAGADA"));
    return;
  }
  rMenBIGaviso(Feito);
}

void rLibMPcorrigirENDERECOs() {
  // One action: the three tables are read whole first, and their rows are rewritten
  // together or not at all. A joined address longer than its column is left as it was
  // (it would not fit), without stopping the others.
  const QString Falha = QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  OS  ENDEREÇOS ..  NADA  FOI  ALTERADO");
  AcaoDADOS acao;
  QList<QPair<QString, QList<QStringList>>> Novas;  // table: [NumREGISTRO, RUA]
  bool lidas = true;
  for (const QString& Tabela : {QStringLiteral("fEndFisc"), QStringLiteral("fEndCobr"), QStringLiteral("fEndEntr")}) {
    // A table without the columns (an older database) has nothing to correct.
    TQs q;
    q.rInicializacao(Tabela);
    const TabelaBANCO t = rLerTABELAbanco(q.NUMEROdoSERVIDOR, q.NOMEdaTABELA);
    if (acao.Falhou() || !rServidorCONECTADO(q.NUMEROdoSERVIDOR)) {
      lidas = false;
      break;
    }
    bool temCOLUNAs = t.Existe;
    for (const char* c : {"NUMREGISTRO", "RUA", "SORUA", "NUMERO", "COMPLEMENTO"})
      temCOLUNAs = temCOLUNAs && t.Colunas.contains(QString::fromLatin1(c));
    if (!temCOLUNAs) continue;
    const qint32 Tamanho = t.Colunas.value(QStringLiteral("RUA")).Tamanho;
    QList<QStringList> r;
    if (!linhas(Tabela, QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Order BY NumREGISTRO"),
                {QStringLiteral("NumREGISTRO"), QStringLiteral("SoRUA"), QStringLiteral("NUMERO"),
                 QStringLiteral("COMPLEMENTO")},
                r)) {
      lidas = false;
      break;
    }
    QList<QStringList> n;
    for (const QStringList& l : std::as_const(r)) {
      const QString Rua = rUTILapagarTEXTO(l[1], QStringLiteral(",-"));
      if (!rUTILnotEMPTY(Rua)) continue;
      QString Nova = Rua + QStringLiteral(", ") + l[2];
      if (rUTILnotEMPTY(l[3])) Nova += QStringLiteral(" - ") + l[3];
      if (Tamanho > 0 && Nova.size() > Tamanho) continue;
      n << QStringList{l[0], Nova};
    }
    Novas.append({Tabela, n});
  }
  if (!lidas || acao.Falhou()) {
    rMenBIGaviso(comMOTIVO(Falha));
    return;
  }
  // What the rows to correct hold in RUA: the joined addresses once kept.
  PassoGRAVACAO p;
  QStringList Esperado;
  for (const auto& [Tabela, n] : std::as_const(Novas)) {
    p.Tabelas << Tabela;
    for (const QStringList& l : n) Esperado << l[1].trimmed();
  }
  p.Ler = [Novas]() -> std::optional<QStringList> {
    QStringList r;
    for (const auto& [Tabela, n] : Novas) {
      const std::optional<QList<QStringList>> l =
          rLinhasEFEITO(Tabela, QStringLiteral("Select NumREGISTRO, RUA From ") + Tabela);
      if (!l) return std::nullopt;
      QHash<QString, QString> Ruas;
      for (const QStringList& x : *l) Ruas.insert(x.value(0), x.value(1));
      for (const QStringList& x : n) r << Ruas.value(x[0].trimmed());
    }
    return r;
  };
  p.Esperado = [Esperado](const QStringList&) { return Esperado; };
  p.Escrever = [Novas] {
    for (const auto& [Tabela, n] : Novas)
      for (const QStringList& l : n)
        if (!executar(
                Tabela,
                QStringLiteral("UpDATE ") + Tabela + QStringLiteral(" Set RUA =:ParamRUA Where NumREGISTRO =:ParamN"),
                {l[1], l[0]}))
          return false;
    return true;
  };
  p.Guardado = QStringLiteral("OS  ENDEREÇOS  FORAM  CORRIGIDOS");
  rAvisarPASSOnaoFEITO(rExecutarPASSO(p), Falha);
}

void rLibMPzerarESTOQUE(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  PassoGRAVACAO p;
  p.Tabelas = {QStringLiteral("fProduto")};
  p.Ler = [] {
    return valores(QStringLiteral("fProduto"), {QStringLiteral("Select Count(*) From fProduto Where QUANTIDADE <> 0"),
                                                QStringLiteral("Select Coalesce(Sum(QUANTIDADE), 0) From fProduto")});
  };
  p.Esperado = todos(QStringLiteral("0"));
  p.Escrever = [] { return executar(QStringLiteral("fProduto"), QStringLiteral("UpDATE fProduto Set QUANTIDADE =0")); };
  passoQUEfecha(p, QStringLiteral("TODOS  as  QUANTIDADEs  FORAM  ZERADAs .. O  SISTEMA  SERÁ  FINALIZADO"),
                QStringLiteral("NÃO  FOI  POSSIVEL  ZERAR  as  QUANTIDADEs .. O  SISTEMA  SERÁ  FINALIZADO"), false,
                true);
}

void rLibMPrestaurarFBK(const QString& Senha, const QString& ArquivoFBK) {
  if (!rSenhaLibMPconfere(ValorSENHArestauracao, Senha, QStringLiteral("SENHA  INCORRETA"))) return;
  const QString Arquivo = platform::normalisedPath(ArquivoFBK.trimmed());
  const QString Falha = QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR / RESTAURAR  O  BANCO  DE  DADOS");
  if (!QFileInfo(Arquivo).isFile()) {
    rMenBIGaviso(QStringLiteral("O  ARQUIVO  .FBK  NÃO  FOI  ENCONTRADO  ") + Arquivo);
    return;
  }
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  RESTAURAR  a  copia  do  banco  de  dados ") + Arquivo)) return;
  QString Copia;
  rUTILcopiarBANCO(DirTRABsys + QStringLiteral("Backup/"), Copia);
  Copia.clear();
  rUTILcopiarBANCO(DirTRABsys, Copia);
  if (Copia.isEmpty() || !QFileInfo::exists(Copia)) {
    rMenBIGaviso(Falha);
    return;
  }
  QList<qint32> Conectados;
  for (qint32 n = 1; n < ServidoresSYS.size(); ++n)
    if (rServidorCONECTADO(n)) Conectados << n;
  rUTILfecharTODOSdatasets();
  for (qint32 n = 1; n < ServidoresSYS.size(); ++n) rUTILdesconectarSERVIDOR(n);
  // Nothing restored: the program goes on with the servers it had.
  const auto reconectar = [&Conectados] {
    for (const qint32 n : std::as_const(Conectados)) rConectarSERVIDOR(n);
  };
  // The dated copy of the file stays; the restore replaces the database only when it
  // succeeded (and says so itself, or why not), and never while another workstation
  // uses it.
  const QString Banco = DirDADOSsys + QStringLiteral("fV2FDB.FDB");
  if (const QStringList Outras = rUTILoutrasCONEXOES(Banco); !Outras.isEmpty()) {
    rMenBIGaviso(rUTILbancoEMuso(Outras));
    reconectar();
    return;
  }
  const QString Datado = DirDADOSsys + QStringLiteral("fV2FDB_dia_") +
                         QDate::currentDate().toString(QStringLiteral("dd-MM-yy")) + QStringLiteral(".FDB");
  if (!rUTILsubstituirARQUIVO(Banco, Datado)) {
    rMenBIGaviso(Falha);
    reconectar();
    return;
  }
  if (!rUTILrestaurarBANCO(Arquivo)) reconectar();
}

void rLibMPcorrigirPRODUTOs(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  // One action: an orphan is a row whose product is not among the products read, so
  // nothing is deleted unless every product and every row was read (each table whole,
  // as its opening reads it), and the deletes of the four tables are kept together or
  // not at all.
  const QString Falha = QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  AS  TABELAS ..  NADA  FOI  APAGADO");
  AcaoDADOS acao;
  QSet<QString> Chaves, Numeros;
  // Group and code compared as the rest of the system compares a product's names (the
  // stock check among them): trimmed, without spaces, upper-cased.
  const auto nome = [](const QString& t) { return rUTILmaiusculo(QString(t).remove(u' ').trimmed()); };
  const auto chave = [nome](const QString& g, const QString& c) { return nome(g) + QChar(1) + nome(c); };
  QList<QStringList> Produtos;
  if (!linhas(QStringLiteral("fProduto"), QStringLiteral("Select * From fProduto Order BY NumREGISTRO"),
              {QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), QStringLiteral("NUM_PRODUTO")}, Produtos)) {
    rMenBIGaviso(comMOTIVO(Falha));
    return;
  }
  // A row written with its group left empty (as the price lists write it) is the product's
  // of its code, as the item check links it.
  // A product saved with no group takes the rows of its code whatever group they name.
  QSet<QString> Codigos, CodigosSEMgrupo;
  for (const QStringList& l : std::as_const(Produtos)) {
    Chaves.insert(chave(l[0], l[1]));
    Codigos.insert(nome(l[1]));
    if (rUTILisEMPTY(l[0])) CodigosSEMgrupo.insert(nome(l[1]));
    Numeros.insert(l[2].trimmed());
  }
  // Every row is looked at; the orphans are deleted by their record numbers afterwards.
  QList<QPair<QString, QStringList>> Orfaos;
  bool ok = true;
  for (const QString& Tabela : {QStringLiteral("fFornePR"), QStringLiteral("fCfgFisc"), QStringLiteral("fPrecoPR")}) {
    QList<QStringList> l;
    ok = ok && linhas(Tabela, QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Order BY NumREGISTRO"),
                      {QStringLiteral("NumREGISTRO"), QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}, l);
    QStringList r;
    for (const QStringList& x : std::as_const(l))
      if (rUTILisEMPTY(x[2]) ||
          !(Chaves.contains(chave(x[1], x[2])) || (rUTILisEMPTY(x[1]) && Codigos.contains(nome(x[2]))) ||
            CodigosSEMgrupo.contains(nome(x[2]))))
        r << x[0].trimmed();
    Orfaos.append({Tabela, r});
  }
  {
    QList<QStringList> l;
    ok = ok && linhas(QStringLiteral("fItensPR"), QStringLiteral("Select * From fItensPR Order BY NumREGISTRO"),
                      {QStringLiteral("NumREGISTRO"), QStringLiteral("NUM_PRODUTO")}, l);
    QStringList r;
    for (const QStringList& x : std::as_const(l))
      if (rUTILisEMPTY(x[1]) || !Numeros.contains(x[1].trimmed())) r << x[0].trimmed();
    Orfaos.append({QStringLiteral("fItensPR"), r});
  }
  if (!ok || acao.Falhou()) {
    rMenBIGaviso(comMOTIVO(Falha));
    return;
  }
  PassoGRAVACAO p;
  for (const auto& [Tabela, Registros] : std::as_const(Orfaos)) p.Tabelas << Tabela;
  // The orphans still there, table by table.
  p.Ler = [Orfaos]() -> std::optional<QStringList> {
    QStringList r;
    for (const auto& [Tabela, Registros] : Orfaos) {
      const std::optional<QList<QStringList>> l =
          rLinhasEFEITO(Tabela, QStringLiteral("Select NumREGISTRO From ") + Tabela);
      if (!l) return std::nullopt;
      const QSet<QString> orfaos(Registros.cbegin(), Registros.cend());
      r << QString::number(std::count_if(l->cbegin(), l->cend(),
                                         [&orfaos](const QStringList& x) { return orfaos.contains(x.value(0)); }));
    }
    return r;
  };
  p.Esperado = todos(QStringLiteral("0"));
  p.Exclusao = true;
  p.Escrever = [Orfaos] {
    for (const auto& [Tabela, Registros] : Orfaos)
      for (const QString& n : Registros)
        if (!executar(Tabela, QStringLiteral("Delete From ") + Tabela + QStringLiteral(" Where NumREGISTRO =:ParamN"),
                      {n}))
          return false;
    return true;
  };
  const QString Corrigidas = QStringLiteral("AS  TABELAS  FORAM  CORRIGIDAS");
  p.Guardado = Corrigidas;
  // Kept: the indexes of the server are rebuilt, and the program ends.
  p.Depois = [](bool Guardou) {
    if (!Guardou) return;
    if (fV2) fV2->rCorrigirINDEXall(1, false, false);
    rUTILfecharSISTEMA();
  };
  const ResultadoPASSO r = rExecutarPASSO(p);
  if (!r.Feito) {
    rAvisarPASSOnaoFEITO(r, Falha);
    return;
  }
  if (fV2) fV2->rCorrigirINDEXall(1, false, false);
  if (r.Avisado)
    rUTILfecharSISTEMA();
  else
    fecharPROGRAMA(Corrigidas);
}

void rLibMPcompactarCLIENTE() {
  if (!rMenSmallSIMnao(QStringLiteral(
          "SE  VOCE  NÃO  É  O  ADMINISTRADOR  DO  SISTEMA  NÃO  USE  ESSA  OPÇAO .. DESEJA  CONTINUAR ?")) ||
      !rMenSmallSIMnao(QStringLiteral("FINALIZE  UMA  VEZ  ANTES  DE  CORRIGIR .. DESEJA  CONTINUAR ?")))
    return;
  if (!fV2) return;
  const qint32 Ultimo = qint32(ServidoresSYS.size()) - 1;
  bool Corrigidos = true;
  {
    // The rebuild can take minutes on a big database: its progress stays on screen.
    QProgressDialog Progresso(QStringLiteral("Corrigindo  os  índices .."), QString(), 0, 1,
                              QApplication::activeWindow());
    Progresso.setObjectName(QStringLiteral("pdCOMPACTAR"));
    Progresso.setWindowTitle(QStringLiteral("  Compactar ..  corrigir"));
    Progresso.setWindowModality(Qt::ApplicationModal);
    Progresso.setCancelButton(nullptr);
    Progresso.setMinimumDuration(0);
    Progresso.setMinimumWidth(420);
    Progresso.setValue(0);
    qint32 Servidor = 1;
    fV2->ProgressoINDICEs = [&](qint32 Passo, qint32 Total) {
      Progresso.setMaximum(Total);
      Progresso.setValue(Passo);
      Progresso.setLabelText(QStringLiteral("Corrigindo  os  índices  do  servidor  %1 ..  %2  de  %3")
                                 .arg(Servidor)
                                 .arg(Passo)
                                 .arg(Total));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    struct AoFIM {
      ~AoFIM() {
        if (fV2) fV2->ProgressoINDICEs = nullptr;
      }
    } fim;
    for (Servidor = 1; Servidor <= Ultimo; ++Servidor)
      Corrigidos = fV2->rCorrigirINDEXall(Servidor, false, false) && Corrigidos;
  }
  // A rebuild that left indexes inactive has said which: the program stays, to run it again.
  if (Ultimo < 1 || !Corrigidos) return;
  rMenSmallAVISO(QStringLiteral("TODOS  os  DADOs  FORAM  CORRIGIDOs .. O  SISTEMA  SERÁ  FINALIZADO"));
  rUTILfecharSISTEMA();
}

void rLibMPcorrigirGENERATORs() {
  // Every table is read before any generator moves: a generator set from rows that could
  // not be read would stay behind them.
  QList<QPair<QString, qint64>> Valores;
  QStringList Falhas;
  for (const TabelasLIST& t : TabelasSYS) {
    qint64 Valor = 0;
    bool Existe = false;
    if (!valorGENERATOR(t.Tabela, Valor, Existe))
      Falhas << t.Tabela;
    else if (Existe)
      Valores.append({t.Tabela, Valor});
  }
  if (!Falhas.isEmpty()) {
    rMenBIGaviso(comMOTIVO(QStringLiteral("NÃO  FOI  POSSIVEL  LER  AS  TABELAS  ") +
                           Falhas.join(QStringLiteral(", ")) +
                           QStringLiteral(" ..  NENHUM  GENERATOR  FOI  ALTERADO")));
    return;
  }
  for (const auto& [Tabela, Valor] : std::as_const(Valores))
    if (!definirGENERATOR(Tabela, Valor)) Falhas << Tabela;
  if (Falhas.isEmpty())
    rMenBIGaviso(QStringLiteral("GENERATOR  CORRIGIDO  COM  SUCESSO"));
  else
    rMenBIGaviso(comMOTIVO(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR  O  GENERATOR  DE  ") +
                           Falhas.join(QStringLiteral(", "))));
}

void rLibMPlimparNUMEROnota(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  // The numbers of the tables whose names begin so, back to 1: none other than 1 is left.
  const auto reiniciar = [](const QString& Prefixo, const QString& Feito) {
    PassoGRAVACAO p;
    p.Tabelas = {QStringLiteral("fAutoCod")};
    p.Ler = [Prefixo] {
      return valores(QStringLiteral("fAutoCod"),
                     {QStringLiteral("Select Count(*) From fAutoCod Where UPPER(TABELA) STARTING WITH ? And CODIGO "
                                     "IS DISTINCT FROM 1")},
                     {Prefixo});
    };
    p.Esperado = todos(QStringLiteral("0"));
    p.Escrever = [Prefixo] {
      return executar(QStringLiteral("fAutoCod"),
                      QStringLiteral("UpDATE fAutoCod Set CODIGO =:ParamCODIGO Where UPPER(TABELA) STARTING WITH "
                                     ":ParamTABELA"),
                      {QStringLiteral("1"), Prefixo});
    };
    p.Guardado = Feito;
    const ResultadoPASSO r = rExecutarPASSO(p);
    if (r.Feito && !r.Avisado) rMenBIGaviso(Feito);
    rAvisarPASSOnaoFEITO(r, QStringLiteral("NÃO  FOI  POSSIVEL  REINICIAR  OS  NUMEROS"));
  };
  if (rMenBIGsimNAO(QStringLiteral("Deseja  reinicia  os  numeros  das  notas  fiscais")))
    reiniciar(QStringLiteral("FNOTA"), QStringLiteral("Os  numeros  das  notas  fiscais .. foram  reiniciados"));
  if (rMenBIGsimNAO(QStringLiteral("Deseja  reinicia  os  numeros  dos  pedidos")))
    reiniciar(QStringLiteral("FPEDI"), QStringLiteral("Os  numeros  dos  pedidos .. foram  reiniciados"));
}

void rLibMPapagarPRODUTOs(const QString& Senha) {
  if (!rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha)) return;
  if (!rMenBIGsimNAO(QStringLiteral("DESEJA  ZERAR .. LIMPAR .. APAGAR  O  CADASTRO  DE  PRODUTOS ?")) ||
      !rMenBIG2simNAOb(QStringLiteral("CONFIRME .. DESEJA  ZERAR .. LIMPAR .. APAGAR  O  CADASTRO  DE  PRODUTOS ?")))
    return;
  rUTILfecharTODOSdatasets();
  // One action: the products with their suppliers, fiscal rows, prices and kit rows, every
  // other row a product owns (serial numbers, photos, stock), and the product numbering
  // started again, go together or not at all: no row left in those tables and no product
  // number other than 1, so that the next product numbered 1 finds none of the old one's
  // rows as its own (a database made before one of those tables has none of its rows). A
  // row another workstation holds leaves every table as it was; the click tries again,
  // four times in all.
  ArrayString Tabelas{QStringLiteral("fProduto"), QStringLiteral("fFornePR"), QStringLiteral("fCfgFisc"),
                      QStringLiteral("fPrecoPR"), QStringLiteral("fItensPR")};
  for (const PendenteTABELA& t : rDeclaracaoREGISTRO(TipoREGISTRO::Produto).Pendentes)
    if (t.Vinculo == VinculoPENDENTE::Proprias && !rUTILtabelaNAlista(Tabelas, t.Tabela) &&
        rTabelaEXISTEbanco(rUTILservidorDAtabela(t.Tabela), t.Tabela))
      Tabelas << t.Tabela;
  const QString Numeracao =
      QStringLiteral("Select Count(*) From fAutoCod Where UPPER(CAMPO) = 'NUM_PRODUTO' And CODIGO IS DISTINCT FROM 1");
  PassoGRAVACAO p;
  p.Tabelas = Tabelas + ArrayString{QStringLiteral("fAutoCod")};
  p.Ler = [Tabelas, Numeracao] {
    QList<ConsultaEFEITO> c;
    for (const QString& t : Tabelas) c.append({t, QStringLiteral("Select Count(*) From ") + t});
    c.append({QStringLiteral("fAutoCod"), Numeracao});
    return rValoresEFEITO(c);
  };
  p.Esperado = todos(QStringLiteral("0"));
  p.Escrever = [Tabelas] {
    for (const QString& t : Tabelas)
      if (!executar(t, QStringLiteral("Delete From ") + t)) return false;
    return executar(QStringLiteral("fAutoCod"),
                    QStringLiteral("UpDATE fAutoCod Set CODIGO =:ParamCODIGO Where UPPER(CAMPO) =:ParamCAMPO"),
                    {QStringLiteral("1"), QStringLiteral("NUM_PRODUTO")});
  };
  const QString Apagados = QStringLiteral("TODOS  os  PRODUTOs  FORAM  APAGADOs");
  p.Guardado = Apagados;
  ResultadoPASSO r;
  for (int Vez = 0; Vez < 4; ++Vez) {
    r = rExecutarPASSO(p);
    // Kept, told what became of it, or with tables that cannot be read: no other try.
    if (r.Feito || r.Avisado || !r.Lido) break;
  }
  if (r.Feito && !r.Avisado) rMenBIGaviso(Apagados);
  rAvisarPASSOnaoFEITO(r, QStringLiteral("NÃO  FOI  POSSIVEL  APAGAR  OS  PRODUTOS ..  NADA  FOI  APAGADO"));
}

QStringList rLibMPcodigosREPETIDOs() {
  QStringList r;
  QList<QStringList> l;
  // A check that could not read every product found nothing: it says so instead of its end.
  if (!linhas(QStringLiteral("fProduto"), QStringLiteral("Select * From fProduto Order BY CODIGO"), {"CODIGO"}, l)) {
    const QString Falha = comMOTIVO(VerificacaoNAOfeitaSYS);
    rMenBIGaviso(Falha);
    return {Falha};
  }
  for (qsizetype i = 0; i + 1 < l.size(); ++i)
    if (rUTILigual(l[i][0], l[i + 1][0])) {
      r << l[i][0];
      ++i;
    }
  r << QStringLiteral("FIM  DA  VERIFICAÇÃO");
  return r;
}

void rLibMPinstalarDLLs() { rMenBIGaviso(DLLsDESNECESSARIAsSYS); }

void rLibMPsuporteREMOTO(const QString& Chave, const QString& Nome) {
  QString Programa;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), Chave, Programa);
  Programa = platform::normalisedPath(Programa.trimmed());
  if (Programa.isEmpty() || !QFileInfo(Programa).isFile()) {
    rMenBIGaviso(QStringLiteral("O  SISTEMA  NÃO  PODE  ENCONTRAR  O  ") + Nome);
    return;
  }
  if (!rMenBIGsimNAO(QStringLiteral("DESEJA  INICIAR  O  ") + Nome + QStringLiteral(" ?"))) return;
  if (rUTILexecutar(Programa, {}, SW_SHOW) <= 32)
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  INICIAR  ") + Programa);
}

void rLibMPapagarNOTAsSEMvalor(const QString& Senha) {
  if (!rSenhaLibMPconfere(ValorSENHAmanutencao, Senha)) return;
  if (rMenBIGsimNAO(QStringLiteral("DESEJA  APAGAR ( LIMPAR)  as  notas  sem  valor  fiscal")) &&
      rMenBIG2simNAOb(QStringLiteral("Confirma ... DESEJA  APAGAR ( LIMPAR)  as  notas  sem  valor  fiscal")))
    rMenBIGaviso(NadaFEITOsys);
}

void rLibMPverificarESTOQUE(const QString& Senha) {
  if (!rSenhaLibMPconfere(ValorSENHAmanutencao, Senha)) return;
  rMenBIGaviso(NadaFEITOsys);
}

void rLibMPtabelasAUX(const QString& Senha) {
  if (!rMenBIGsimNAO(QStringLiteral(
          "SE  VOCE  NÃO  SABE  O  QUE  ESTA  FAZENDO .. NÃO  USE  ESSA  OPÇÃO .. DESEJA  CONTINUAR ?")) ||
      !rMenBIGsimNAO(
          QStringLiteral("ESSE  PROCEDIMENTO  ALTERA  A  BASE  DE  DADOS ( DIRETAMENTE ) .. DESEJA  CONTINUAR ?")) ||
      !rSenhaEcopiaLibMP(ValorSENHAmanutencao, Senha))
    return;
  rChamarROTINAmenu(QStringLiteral("rShowTabelasAUXs"));
}

void rLibMPatualizar() {
  const QString Programa = rUTILarquivoPROGRAMA(QStringLiteral("Saldrix.exe"));
  if (Programa.isEmpty()) {
    rMenBIGaviso(QStringLiteral("O  ARQUIVO  DE  ATUALIZAÇÃO  NÃO  FOI  ENCONTRADO"));
    return;
  }
  if (!rMenBIG3simNAO(
          {QStringLiteral("A  atualização  pode  demorar  até  9  minutos, "),
           QStringLiteral("podendo  demorar  mais  caso  sua  internet "), QStringLiteral("muito  seja  LENTA."),
           QString(), QStringLiteral("NÃO  INTERROMPA  A  ATUALIZAÇÃO  DEPOIS "), QStringLiteral("QUE  ELA  COMEÇAR."),
           QString(), QStringLiteral("NÃO  USE  O  COMPUTADOR  DURANTE  A "), QStringLiteral("ATUALIZAÇÃO."), QString(),
           QStringLiteral("OS  SEUS  DADOS  NÃO  SERAM  AFETADOS"), QString(),
           QStringLiteral("Caso  tenha  algum  problema, tente  atualizar "),
           QStringLiteral("novamente, se  o  problema  persistir  entre"),
           QStringLiteral("em  contato  com  a  assistencia  Talvory."), QString(),
           QStringLiteral("DESEJA  CONTINUAR ?")},
          0))
    return;
  QString Cnpj;
  {
    TQs q;
    q.rInicializacao(QStringLiteral("fEmpresa"));
    if (q.rExecSQL(QStringLiteral("Select * From fEmpresa Where UsarNFe =:ParamUsarNFe Order BY NUM_EMPRESA"),
                   {QStringLiteral("S")}, false) &&
        q.rNotEOF())
      Cnpj = q.rAsString(QStringLiteral("CGC_CPF"));
    else if (q.rExecSQL(QStringLiteral("Select * From fEmpresa Order BY NUM_EMPRESA"), SemPARAMETROs, false) &&
             q.rNotEOF())
      Cnpj = q.rAsString(QStringLiteral("CGC_CPF"));
    q.rClose();
  }
  platform::ProcessRun run;
  run.program = Programa;
  run.folder = QFileInfo(Programa).absolutePath();
  // The password never goes on the command line: its place there stays empty.
  run.arguments = {QStringLiteral("ATUALIZAR"), QString(), rUTILsoNUMEROs(Cnpj)};
  run.environment.insert(QString::fromLatin1(SenhaSALDRIXambiente), rUTILvalorINTERNO(ValorSENHAmanutencao));
  if (!platform::startDetached(run)) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  INICIAR  ") + Programa);
    return;
  }
  rUTILfecharSISTEMA();
}
