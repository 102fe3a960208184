/*
 * Builds the scripts of the stock procedures and triggers, runs them on a Firebird or InterBase
 * server and asks its catalogue whether the objects are there. rCriarOBJETOsESTOQUE leads: it
 * takes the script names in dependency order and gives each to rExecutarSCRIPT, which gets the
 * lines from rScriptESTOQUE, saves them as a .SQL file, splits them with rDividirSCRIPT and runs
 * the commands, leaving a .LOG beside the file. On the server, a row put into or taken out of
 * FMOVPROD moves FPRODUTO.QUANTIDADE, and a change of FPRODUTO can write an FMOVPROD row in turn.
 */
#include "data/estoque.h"

#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

// The scripts whose lines are fixed.
const char* const GLB[] = {
    "SET TERM ^ ;",
    " ",
    "CREATE PROCEDURE GLB_FORMATA_DATAHORA ( DATAHORA TIMESTAMP ) RETURNS ( RESULTADO varchar(17) )",
    "AS  ",
    "DECLARE VARIABLE INDICE INTEGER; ",
    "BEGIN ",
    "   IF (DATAHORA IS NULL) THEN ",
    "      RESULTADO = NULL; ",
    "   ELSE BEGIN ",
    "      RESULTADO = EXTRACT(SECOND FROM DATAHORA); ",
    "      INDICE = POSITION('.' IN RESULTADO); ",
    "      IF (INDICE > 0) THEN ",
    "         RESULTADO = SUBSTRING(RESULTADO FROM 1 FOR(INDICE - 1)); ",
    "         RESULTADO = LPAD(EXTRACT(DAY FROM DATAHORA), 2, '0')||'/'|| ",
    "         LPAD(EXTRACT(MONTH FROM DATAHORA), 2, '0')||'/'|| ",
    "         SUBSTRING(EXTRACT(YEAR FROM DATAHORA) FROM 3 FOR 2)||' '|| ",
    "         LPAD(EXTRACT(HOUR FROM DATAHORA), 2, '0')||':'|| ",
    "         LPAD(EXTRACT(MINUTE FROM DATAHORA), 2, '0')||':'|| ",
    "         LPAD(RESULTADO, 2, '0'); ",
    "   END ",
};
// Records the stock before and after the movement, then moves it: with QUANTIDADE 10 in FPRODUTO,
// a SAIDA of 3 stores ESTOQUE 10 and DISPONIVEL 7 and calls SUBTRAI_MOVIMENTO_ESTOQUE. Rows with
// another status, such as the CADASTRO and AJUSTE ones of the AJUSTE triggers, match neither
// branch and move nothing. The lines stop short of the outermost END, which cauda adds.
const char* const TINS[] = {
    "SET TERM ^ ;",
    "Create TRIGGER ESTOQUE_INSERT for FMOVPROD ACTIVE BEFORE INSERT POSITION 0 ",
    "AS ",
    "DECLARE VARIABLE WNUM_PRODUTO INTEGER; ",
    "DECLARE VARIABLE WCODIGO VARCHAR(30); ",
    "DECLARE VARIABLE WQUANTIDADE NUMERIC(16,4); ",
    "BEGIN ",
    "    SELECT FIRST 1 NUM_PRODUTO, CODIGO, QUANTIDADE FROM FPRODUTO WHERE CODIGO =NEW.CODIGO INTO :WNUM_PRODUTO, "
    ":WCODIGO, :WQUANTIDADE; ",
    "    NEW.ESTOQUE = WQUANTIDADE;",
    "    IF ( NEW.STATUS ='ENTRADA' ) THEN BEGIN ",
    "       NEW.DISPONIVEL = NEW.ESTOQUE + NEW.QUANTIDADE;",
    "       EXECUTE PROCEDURE SOMA_MOVIMENTO_ESTOQUE(WNUM_PRODUTO, NEW.CODIGO, NEW.QUANTIDADE); ",
    "    END ELSE IF ( NEW.STATUS ='SAIDA' ) THEN BEGIN ",
    "       NEW.DISPONIVEL = NEW.ESTOQUE - NEW.QUANTIDADE;",
    "       EXECUTE PROCEDURE SUBTRAI_MOVIMENTO_ESTOQUE(WNUM_PRODUTO, NEW.CODIGO, NEW.QUANTIDADE); ",
    "    END ",
};
// The reverse of ESTOQUE_INSERT: deleting an ENTRADA subtracts its quantity and deleting a SAIDA
// gives it back, so removing a SAIDA of 3 takes a stock of 7 back to 10. The two triggers must
// keep testing the same status words, or a deleted movement would leave its quantity behind.
const char* const TDEL[] = {
    "SET TERM ^ ;",
    "Create TRIGGER ESTOQUE_DELETE for FMOVPROD ACTIVE AFTER DELETE POSITION 0 ",
    "AS ",
    "DECLARE VARIABLE WNUM_PRODUTO INTEGER; ",
    "DECLARE VARIABLE WCODIGO VARCHAR(30); ",
    "BEGIN ",
    "    SELECT FIRST 1 NUM_PRODUTO, CODIGO FROM FPRODUTO WHERE CODIGO =OLD.CODIGO INTO :WNUM_PRODUTO, :WCODIGO; ",
    "    IF ( OLD.STATUS ='ENTRADA' ) THEN BEGIN ",
    "       EXECUTE PROCEDURE SUBTRAI_MOVIMENTO_ESTOQUE(WNUM_PRODUTO, OLD.CODIGO, OLD.QUANTIDADE); ",
    "    END ELSE IF ( OLD.STATUS ='SAIDA' ) THEN BEGIN ",
    "       EXECUTE PROCEDURE SOMA_MOVIMENTO_ESTOQUE(WNUM_PRODUTO, OLD.CODIGO, OLD.QUANTIDADE); ",
    "    END ",
};
// Logs a new product as a CADASTRO movement. QMENUESTOQUE arrives holding the origin of the write,
// goes to TelaSYS, and is then replaced by AJUST_INS so that the origin does not linger in the
// product row. DATAMAISHORA holds text such as 05/03/24 14:07:09, exactly 17 characters.
const char* const AINS[] = {
    "SET TERM ^ ;",
    "Create TRIGGER AJUSTE_INSERT for FPRODUTO ACTIVE BEFORE INSERT POSITION 0 ",
    "AS ",
    "DECLARE VARIABLE DATAMAISHORA VARCHAR(17); ",
    "BEGIN ",
    "    EXECUTE PROCEDURE GLB_FORMATA_DATAHORA CURRENT_TIMESTAMP RETURNING_VALUES :DATAMAISHORA; ",
    "    INSERT INTO FMOVPROD ( DATAHORA, STATUS, TelaSYS, IDENTIFICADORUNIVERSAL, USUARIO, GRUPO, CODIGO, DESCRICAO, "
    "UNIDADE, DATA, HORA, ESTOQUE, QUANTIDADE, DISPONIVEL, NUM_EMPRESA ) ",
    "                  VALUES ( :DATAMAISHORA, 'CADASTRO', NEW.QMENUESTOQUE, NEW.IDENTIFICADORUNIVERSAL, NEW.USUARIO, "
    "NEW.GRUPO, NEW.CODIGO, NEW.DESCRICAO, NEW.UNIDADE, ",
    "                           CURRENT_DATE, SUBSTRING(CAST(CURRENT_TIME AS VARCHAR(13)) FROM 1 FOR 8), 0, "
    "NEW.QUANTIDADE, NEW.QUANTIDADE, NEW.NUM_EMPRESA ); ",
    "    NEW.QMENUESTOQUE = 'AJUST_INS'; ",
};
// Logs a quantity change when QMENUESTOQUE names one of two origins: 10 to 7 gives an AJUSTE of 3
// from PRODUTOS, but a SAIDA of 3 from IMPORTA XML. The closing AJUSTE_UP matters: an UPDATE that
// does not set the column carries the stored value, so the stock procedures' own updates fail the
// origin test and log no further movement. STATUSaux has room for 7 characters, the length of
// ENTRADA.
const char* const AUPD[] = {
    "SET TERM ^ ;",
    "Create TRIGGER AJUSTE_UPDATE for FPRODUTO ACTIVE BEFORE UPDATE POSITION 0 ",
    "AS ",
    "DECLARE VARIABLE DATAMAISHORA VARCHAR(17); ",
    "DECLARE VARIABLE STATUSaux VARCHAR(7); ",
    "BEGIN ",
    "    IF ( OLD.QUANTIDADE <>NEW.QUANTIDADE ) THEN BEGIN ",
    "       IF (( NEW.QMENUESTOQUE = 'PRODUTOS' ) OR ( NEW.QMENUESTOQUE = 'IMPORTA XML' )) THEN BEGIN ",
    "          STATUSaux = 'AJUSTE'; ",
    "          IF ( NEW.QMENUESTOQUE ='IMPORTA XML' ) THEN BEGIN ",
    "             if ( NEW.QUANTIDADE >OLD.QUANTIDADE ) THEN STATUSaux = 'ENTRADA'; ",
    "             if ( NEW.QUANTIDADE <OLD.QUANTIDADE ) THEN STATUSaux = 'SAIDA'; ",
    "          END ",
    "          EXECUTE PROCEDURE GLB_FORMATA_DATAHORA CURRENT_TIMESTAMP RETURNING_VALUES :DATAMAISHORA; ",
    "          INSERT INTO FMOVPROD ( DATAHORA, STATUS, TelaSYS, IDENTIFICADORUNIVERSAL, USUARIO, GRUPO, CODIGO, "
    "DESCRICAO, UNIDADE, DATA, HORA, ESTOQUE, QUANTIDADE, DISPONIVEL, NUM_EMPRESA ) ",
    "                        VALUES ( :DATAMAISHORA, :STATUSaux, NEW.QMENUESTOQUE, NEW.IDENTIFICADORUNIVERSAL, "
    "NEW.USUARIO, NEW.GRUPO, NEW.CODIGO, NEW.DESCRICAO, NEW.UNIDADE, ",
    "                               CURRENT_DATE, SUBSTRING(CAST(CURRENT_TIME AS VARCHAR(13)) FROM 1 FOR 8), "
    "OLD.QUANTIDADE, ABS(OLD.QUANTIDADE-NEW.QUANTIDADE), NEW.QUANTIDADE, NEW.NUM_EMPRESA ); ",
    "       END ",
    "    END ",
    "    NEW.QMENUESTOQUE = 'AJUSTE_UP'; ",
};

// N is deduced from the array, so a line can be added to or removed from a fixed script with no
// count to adjust.
template <size_t N>
ArrayString linhasFIXAS(const char* const (&linhas)[N]) {
  ArrayString r;
  for (const char* l : linhas) r << QString::fromLatin1(l);
  return r;
}

// The three lines every script ends with.
void cauda(ArrayString& linhas) {
  // END closes the outermost BEGIN, which each builder leaves open; the lone ^ ends the CREATE
  // command; the last line, itself ended by ^, makes the semicolon the terminator again. A builder
  // that closed its own BEGIN would end up with one END too many.
  linhas << QStringLiteral("END ") << QStringLiteral(" ^ ") << QStringLiteral("SET TERM ; ^ ");
}

// A procedure over the kit items of fItensPR: sinal "+" or "-", grupo for _GRUPO.
ArrayString procedimentoITENS(const QString& nome, const QString& sinal, bool grupo) {
  // Each key named here yields a parameter with SP before it, a variable with W, a selected column
  // and a condition, so the loops below must all run over this same list to keep the SELECT and
  // INTO columns paired.
  const ArrayString chaves = {QStringLiteral("NUM_PRODUTO")};
  const QString tabela = QStringLiteral("fItensPR");
  ArrayString l;
  l << QStringLiteral("SET TERM ^ ;") << QStringLiteral(" ");
  QString p;
  for (const QString& k : chaves) p += QStringLiteral("SP") + k + QStringLiteral(" INTEGER, ");
  // Drops the comma and space left by the last key; the parts added after it bring their own
  // leading comma.
  p.chop(2);
  if (grupo) p += QStringLiteral(", SPGRUPO VARCHAR(24)");
  p += QStringLiteral(", SPCODIGO VARCHAR(30), SPQUANTIDADE NUMERIC(16,4)");
  l << QStringLiteral("CREATE PROCEDURE ") + nome + QStringLiteral(" ( ") + p + QStringLiteral(" )");
  l << QStringLiteral("AS ");
  for (const QString& k : chaves) l << QStringLiteral("DECLARE VARIABLE W") + k + QStringLiteral(" INTEGER; ");
  if (grupo)
    l << QStringLiteral("DECLARE VARIABLE WGRUPO VARCHAR(24); ")
      << QStringLiteral("DECLARE VARIABLE YGRUPO VARCHAR(24); ");
  l << QStringLiteral("DECLARE VARIABLE WCODIGO VARCHAR(30); ")
    << QStringLiteral("DECLARE VARIABLE WQUANTIDADE NUMERIC(16,4); ");
  // FOR SELECT ... DO runs its body once for each kit row of the product; a product without kit
  // rows passes through with nothing changed.
  l << QStringLiteral("BEGIN ") << QStringLiteral("   FOR ");
  QString s = QStringLiteral("   SELECT ");
  for (const QString& k : chaves) s += k + QStringLiteral(", ");
  if (grupo) s += QStringLiteral("GRUPO, ");
  // The selected columns and the INTO variables are matched by position, so GRUPO has to stand in
  // the same place in both lists.
  s += QStringLiteral("CODIGO, QUANTIDADE FROM ") + tabela + QStringLiteral(" WHERE ");
  QStringList condicoes;
  for (const QString& k : chaves) condicoes << k + QStringLiteral(" =:SP") + k;
  s += condicoes.join(QStringLiteral(" AND ")) + QStringLiteral(" INTO ");
  for (const QString& k : chaves) s += QStringLiteral(":W") + k + QStringLiteral(", ");
  if (grupo) s += QStringLiteral(":WGRUPO, ");
  s += QStringLiteral(":WCODIGO, :WQUANTIDADE ");
  l << s << QStringLiteral("   DO ") << QStringLiteral("   BEGIN ");
  // The item moves by its quantity in the kit times the quantity of the product: 2 per kit and 3
  // kits sold take 6 from the item. FPRODUTO is updated directly, so an item that is itself a kit
  // does not have its own items moved.
  l << QStringLiteral("      UPDATE FPRODUTO SET QUANTIDADE = ( QUANTIDADE ") + sinal +
           QStringLiteral(" ( :WQUANTIDADE * :SPQUANTIDADE )) WHERE ") +
           (grupo ? QStringLiteral("(GRUPO =:WGRUPO) AND ") : QString()) + QStringLiteral("(CODIGO =:WCODIGO); ");
  // Closes the loop body alone; the END of the procedure comes from cauda.
  l << QStringLiteral("   END ");
  return l;
}

// A procedure that moves one product's stock, then its kit items'.
ArrayString procedimentoMOVIMENTO(const QString& nome, const QString& sinal, bool grupo) {
  ArrayString l;
  l << QStringLiteral("SET TERM ^ ;") << QStringLiteral(" ");
  l << QStringLiteral("CREATE PROCEDURE ") + nome + QStringLiteral(" ( SPNUM_PRODUTO INTEGER, ") +
           (grupo ? QStringLiteral("SPGRUPO VARCHAR(24), ") : QString()) +
           QStringLiteral("SPCODIGO VARCHAR(30), SPQUANTIDADE NUMERIC(16,4) )");
  // This BEGIN is the one that the END of cauda closes.
  l << QStringLiteral("AS BEGIN ");
  l << QStringLiteral("    UPDATE FPRODUTO SET QUANTIDADE = ( QUANTIDADE ") + sinal +
           QStringLiteral(" :SPQUANTIDADE ) WHERE ") + (grupo ? QStringLiteral("(GRUPO =:SPGRUPO) AND ") : QString()) +
           QStringLiteral("(CODIGO =:SPCODIGO); ");
  // Picks the item procedure with the same sign and the same group choice: "-" with grupo gives
  // SUBTRAIR_ITENS_PRODUTO_GRUPO. Firebird resolves the name when it compiles the caller, so the
  // item procedures have to be created first, as rOrdemSCRIPTsESTOQUE does.
  const QString itens =
      (sinal == QLatin1String("+") ? QStringLiteral("SOMAR_ITENS_PRODUTO") : QStringLiteral("SUBTRAIR_ITENS_PRODUTO")) +
      (grupo ? QStringLiteral("_GRUPO") : QString());
  // Arguments go by position and must follow the parameter order procedimentoITENS writes: number,
  // group if there is one, code, quantity.
  l << QStringLiteral("    EXECUTE PROCEDURE ") + itens +
           (grupo ? QStringLiteral("(SPNUM_PRODUTO, SPGRUPO, SPCODIGO, SPQUANTIDADE); ")
                  : QStringLiteral("(SPNUM_PRODUTO, SPCODIGO, SPQUANTIDADE); "));
  return l;
}

// Ends the lines of both the .SQL and the .LOG files. rDividirSCRIPT sees it as plain blank space
// between the lines.
const QString FimLINHA = QStringLiteral("\r\n");

}  // namespace

// Serves two purposes: rScriptESTOQUE accepts an item or movement name only if it is listed here,
// and rObjetosESTOQUEpresentes demands each of them on the server. A name added here also needs
// its lines and a place in rOrdemSCRIPTsESTOQUE, or the presence check can fail for good. Keep the
// names in upper case, since they are looked up with an upper-cased one.
const ArrayString& rProcedimentosESTOQUE() {
  static const ArrayString nomes = {
      "GLB_FORMATA_DATAHORA",         "SOMAR_ITENS_PRODUTO",          "SOMAR_ITENS_PRODUTO_GRUPO",
      "SUBTRAIR_ITENS_PRODUTO",       "SUBTRAIR_ITENS_PRODUTO_GRUPO", "SOMA_MOVIMENTO_ESTOQUE",
      "SOMA_MOVIMENTO_ESTOQUE_GRUPO", "SUBTRAI_MOVIMENTO_ESTOQUE",    "SUBTRAI_MOVIMENTO_ESTOQUE_GRUPO"};
  return nomes;
}

// rScriptESTOQUE has no lines for these names and returns an empty list for them. Firebird stores
// unquoted names in upper case, so a comparison with its catalogue has to ignore the mixed case
// used here.
const ArrayString& rProcedimentosESTOQUEantigos() {
  static const ArrayString nomes = {"SOMARestoqueNOTA",
                                    "SOMARestoqueNOTAgrupo",
                                    "SOMARestoqueENTRADA",
                                    "SOMARestoqueENTRADAgrupo",
                                    "SOMARestoqueDIG",
                                    "SOMARestoqueDIGgrupo",
                                    "SOMARestoquePEDIDO",
                                    "SOMARestoquePEDIDOgrupo",
                                    "SOMAR_NUM_ENTRADA",
                                    "SOMAR_NUM_ENTRADA_GRUPO",
                                    "SOMAR_NUM_SAIDA",
                                    "SOMAR_NUM_SAIDA_GRUPO",
                                    "SOMARestoqueCOMPRApedido",
                                    "SOMARestoqueCOMPRAgrupo",
                                    "SOMAR_CUPOM",
                                    "SOMAR_CUPOM_GRUPO",
                                    "SUBTRAIRestoqueNOTA",
                                    "SUBTRAIRestoqueNOTAgrupo",
                                    "SUBTRAIRestoqueENTRADA",
                                    "SUBTRAIRestoqueENTRADAgrupo",
                                    "SUBTRAIRestoqueDIG",
                                    "SUBTRAIRestoqueDIGgrupo",
                                    "SUBTRAIRestoquePEDIDO",
                                    "SUBTRAIRestoquePEDIDOgrupo",
                                    "SUBTRAIR_NUM_ENTRADA",
                                    "SUBTRAIR_NUM_ENTRADA_GRUPO",
                                    "SUBTRAIR_NUM_SAIDA",
                                    "SUBTRAIR_NUM_SAIDA_GRUPO",
                                    "SUBTRAIRestoqueCOMPRApedido",
                                    "SUBTRAIRestoqueCOMPRAgrupo",
                                    "SUBTRAIR_CUPOM",
                                    "SUBTRAIR_CUPOM_GRUPO",
                                    "SOMAR_PRODUTO",
                                    "SOMAR_PRODUTO_GRUPO",
                                    "SUBTRAIR_PRODUTO",
                                    "SUBTRAIR_PRODUTO_GRUPO"};
  return nomes;
}

// Names of the triggers as the server knows them, which differ from the names of their scripts:
// TRIGGERinsertESTOQUE creates ESTOQUE_INSERT, and TRIGGERajusteUPDATE creates AJUSTE_UPDATE.
const ArrayString& rGatilhosESTOQUE() {
  static const ArrayString nomes = {"ESTOQUE_INSERT", "ESTOQUE_DELETE", "AJUSTE_INSERT", "AJUSTE_UPDATE"};
  return nomes;
}

// Covers the three tables the scripts read or write, plus fPrecoPR. Accents are stripped from
// Tabela first, so a name written with them still matches.
bool rTabelaDEestoque(const QString& Tabela) {
  for (const char* t : {"fProduto", "fItensPR", "fPrecoPR", "fMovPROD"})
    if (rUTILigual(rUTILsemACENTOs(Tabela), QString::fromLatin1(t))) return true;
  return false;
}

// The procedure names carry their own options: the prefix gives the sign and a final _GRUPO the
// group filter, so SUBTRAI_MOVIMENTO_ESTOQUE_GRUPO is built with "-" and grupo true. The prefixes
// differ by family, SOMAR for items and SOMA_ for movements. An unknown name returns an empty
// list, without even the closing lines, and rExecutarSCRIPT relies on that to report it.
ArrayString rScriptESTOQUE(const QString& Script) {
  ArrayString l;
  // Needed because rOrdemSCRIPTsESTOQUE writes the trigger scripts in mixed case, while the tests
  // below are in upper case.
  const QString s = Script.toUpper();
  if (s == QLatin1String("GLB_FORMATA_DATAHORA"))
    l = linhasFIXAS(GLB);
  else if (s == QLatin1String("TRIGGERINSERTESTOQUE"))
    l = linhasFIXAS(TINS);
  else if (s == QLatin1String("TRIGGERDELETEESTOQUE"))
    l = linhasFIXAS(TDEL);
  else if (s == QLatin1String("TRIGGERAJUSTEINSERT"))
    l = linhasFIXAS(AINS);
  else if (s == QLatin1String("TRIGGERAJUSTEUPDATE"))
    l = linhasFIXAS(AUPD);
  else if (s.contains(QLatin1String("_ITENS_PRODUTO")) && rProcedimentosESTOQUE().contains(s))
    l = procedimentoITENS(s, s.startsWith(QLatin1String("SOMAR")) ? QStringLiteral("+") : QStringLiteral("-"),
                          s.endsWith(QLatin1String("_GRUPO")));
  else if (s.contains(QLatin1String("_MOVIMENTO_ESTOQUE")) && rProcedimentosESTOQUE().contains(s))
    l = procedimentoMOVIMENTO(s, s.startsWith(QLatin1String("SOMA_")) ? QStringLiteral("+") : QStringLiteral("-"),
                              s.endsWith(QLatin1String("_GRUPO")));
  else
    return l;
  cauda(l);
  return l;
}

// The order follows what calls what: the date procedure and the item procedures, the movement
// procedures that call the items, the triggers on FMOVPROD that call the movements, and last the
// triggers on FPRODUTO. Each script appears twice, 26 runs for 13 scripts, so one that failed the
// first time gets another try. Where the first run worked, the second is refused because the
// object exists, and its .LOG replaces the first one.
ArrayString rOrdemSCRIPTsESTOQUE() {
  const ArrayString itens = {"GLB_FORMATA_DATAHORA", "SOMAR_ITENS_PRODUTO", "SOMAR_ITENS_PRODUTO_GRUPO",
                             "SUBTRAIR_ITENS_PRODUTO", "SUBTRAIR_ITENS_PRODUTO_GRUPO"};
  const ArrayString movimentos = {"SOMA_MOVIMENTO_ESTOQUE", "SOMA_MOVIMENTO_ESTOQUE_GRUPO", "SUBTRAI_MOVIMENTO_ESTOQUE",
                                  "SUBTRAI_MOVIMENTO_ESTOQUE_GRUPO"};
  const ArrayString ajustes = {"TRIGGERajusteINSERT", "TRIGGERajusteUPDATE"};
  ArrayString r;
  r << itens << itens << movimentos << movimentos;
  r << "TRIGGERinsertESTOQUE"
    << "TRIGGERinsertESTOQUE"
    << "TRIGGERdeleteESTOQUE"
    << "TRIGGERdeleteESTOQUE";
  r << ajustes << ajustes;
  return r;
}

// Cuts a script into commands at the current terminator, which SET TERM lines change and which are
// not returned themselves. In a stock script "SET TERM ^ ;" ends at the semicolon and makes ^ the
// terminator, so the whole CREATE with its inner semicolons comes out as one command, and "SET
// TERM ; ^" then restores the semicolon.
QStringList rDividirSCRIPT(const QString& Texto) {
  QStringList comandos;
  QString terminador = QStringLiteral(";");
  QString atual;
  // Anchored at both ends, so a command changes the terminator only if it is nothing but SET TERM.
  // The captured part has at least one character, which keeps the terminator from ever being
  // empty.
  static const QRegularExpression setTERM(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
  // Ends the command gathered so far. Blank ones, such as the line end after the last terminator,
  // are dropped.
  const auto fechar = [&] {
    const QString c = atual.trimmed();
    atual.clear();
    if (c.isEmpty()) return;
    const QRegularExpressionMatch m = setTERM.match(c);
    if (m.hasMatch())
      terminador = m.captured(1);
    else
      comandos << c;
  };
  const qsizetype n = Texto.size();
  for (qsizetype i = 0; i < n;) {
    const QChar c = Texto[i];
    // Quoted text is copied whole, so a terminator inside it does not cut the command.
    if (c == u'\'' || c == u'"') {
      qsizetype fim = i + 1;
      while (fim < n) {
        if (Texto[fim] == c) {
          // A doubled quote is a quote within the text: in 'a''b' the scan steps over the pair and
          // stops at the last one.
          if (fim + 1 < n && Texto[fim + 1] == c) {
            fim += 2;
            continue;
          }
          break;
        }
        ++fim;
      }
      // With the quote never closed, fim is n: mid takes what is left and i passes the end, which
      // stops the loop.
      atual += Texto.mid(i, fim - i + 1);
      i = fim + 1;
      continue;
    }
    // A line comment is kept in the command but its terminators and quotes are not looked at. The
    // line end stays out of the copy and is added by the next turn, so the following line does not
    // become part of the comment.
    if (c == u'-' && i + 1 < n && Texto[i + 1] == u'-') {
      qsizetype fim = Texto.indexOf(u'\n', i);
      if (fim < 0) fim = n;
      atual += Texto.mid(i, fim - i);
      i = fim;
      continue;
    }
    if (c == u'/' && i + 1 < n && Texto[i + 1] == u'*') {
      qsizetype fim = Texto.indexOf(QStringLiteral("*/"), i + 2);
      fim = fim < 0 ? n : fim + 2;
      atual += Texto.mid(i, fim - i);
      i = fim;
      continue;
    }
    if (Texto.mid(i, terminador.size()) == terminador) {
      i += terminador.size();  // before a SET TERM changes it
      fechar();
      continue;
    }
    atual += c;
    ++i;
  }
  // A last command without a terminator is still returned.
  fechar();
  return comandos;
}

// Callers join the script name straight to the result, so the folder has to end with a slash. The
// Firebird bin folder is chosen if it is writable, holds isql and lies inside the installation;
// otherwise the work folder is.
QString rPastaSCRIPTs() {
  QString firebird;
  rUTILpastaFIREBIRD(firebird);
  if (!firebird.isEmpty()) {
    const QString bin = firebird + QStringLiteral("bin/");
    const QString isql = rUTILnomeLINUX(QStringLiteral("isql.exe"));
    const QFileInfo pasta(bin);
    // Only a Firebird that belongs to the installation (under the program or the work
    // folder) takes the scripts; a system-wide one is never written into.
    const QString dono = QFileInfo(firebird).canonicalFilePath() + u'/';
    // Canonical paths resolve links and come back empty for a folder that does not exist, which is
    // refused. The slash added to both sides keeps /opt/app from matching /opt/app2.
    const auto dentro = [&dono](const QString& p) {
      const QString c = QFileInfo(p).canonicalFilePath();
      return !c.isEmpty() && dono.startsWith(c + u'/');
    };
    if (!isql.isEmpty() && QFileInfo::exists(bin + isql) && pasta.isDir() && pasta.isWritable() &&
        (dentro(DirSYS) || dentro(DirTRABsys)))
      return bin;
  }
  return DirTRABsys;
}

// Runs one script and tells whether all of it went well, the saving of its .SQL included. The
// commands come from the text in memory, so they run even when that file could not be written. A
// failed command does not stop the ones after it; a closed connection or the time limit does.
bool rExecutarSCRIPT(qint32 NUMdoSERVIDOR, const QString& Pasta, const QString& Script, qint32 LimiteMS) {
  const ArrayString linhas = rScriptESTOQUE(Script);
  QString texto;
  for (const QString& l : linhas) texto += l + FimLINHA;
  QStringList registro;
  bool tudoOK = true;
  {
    // QSaveFile replaces the earlier file only on commit, so a failed write leaves the previous
    // one whole.
    QSaveFile f(Pasta + Script + QStringLiteral(".SQL"));
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toLatin1()) < 0 || !f.commit()) {
      registro << QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  ") + Script + QStringLiteral(".SQL");
      tudoOK = false;
    }
  }
  const QString conexao = rNomeCONEXAO(NUMdoSERVIDOR);
  const QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  QElapsedTimer relogio;
  relogio.start();
  const QStringList comandos = linhas.isEmpty() ? QStringList() : rDividirSCRIPT(texto);
  if (linhas.isEmpty()) {
    registro << QStringLiteral("SCRIPT  DESCONHECIDO: ") + Script;
    tudoOK = false;
  }
  for (const QString& comando : comandos) {
    // Looked at between commands: one already running is not interrupted, however long it takes.
    if (relogio.elapsed() > LimiteMS) {
      registro
          << QStringLiteral("TEMPO  ESGOTADO  (%1 ms): o  restante  do  script  não  foi  executado").arg(LimiteMS);
      tudoOK = false;
      break;
    }
    // The first line labels the command in the log; trimming removes the carriage return that the
    // cut at the line feed leaves.
    const QString cabeca = comando.section(u'\n', 0, 0).trimmed();
    if (!db.isValid() || !db.isOpen()) {
      registro << cabeca << QStringLiteral("   ERRO: servidor %1 não conectado").arg(NUMdoSERVIDOR);
      tudoOK = false;
      break;
    }
    // Each command is kept or not on its own, unless a transaction holds it already.
    std::optional<TransacaoSERVIDOR> propria;
    // Inside a transaction opened elsewhere, propria stays empty: the command joins that
    // transaction and its owner decides on the commit.
    if (!rEmTRANSACAO(conexao)) propria.emplace(NUMdoSERVIDOR);
    QSqlQuery q(db);
    const bool ok = q.exec(comando);
    QString erro;
    if (!ok) {
      erro = q.lastError().text();
      rAnotarFALHAsql(q.lastError(), conexao);
    }
    // The query is finished and replaced by an empty one so that it no longer holds the statement
    // when the transaction is confirmed.
    q.finish();
    q = QSqlQuery();
    // Confirmar is reached only for a command that ran inside a transaction begun here. In the
    // other cases fechou is true and the outcome rests on ok alone.
    const bool fechou = !ok || !propria || !propria->Iniciada() || propria->Confirmar();
    rRegistrarCOMANDO(comando);
    if (ok && fechou) {
      registro << cabeca << QStringLiteral("   OK");
    } else {
      // erro is filled only when exec fails, so a command that ran but could not be confirmed is
      // logged as "commit".
      registro << cabeca << QStringLiteral("   ERRO: ") + (erro.isEmpty() ? QStringLiteral("commit") : erro);
      tudoOK = false;
    }
  }
  // Replaces the log of an earlier run of the same script. Failing to write it does not change the
  // result.
  QSaveFile log(Pasta + Script + QStringLiteral(".LOG"));
  if (log.open(QIODevice::WriteOnly)) {
    log.write((registro.join(FimLINHA) + FimLINHA).toUtf8());
    log.commit();
  }
  return tudoOK;
}

// Checks by name alone: an object that exists with a different body counts as present. A closed
// connection or a failed query answers false, the same as a missing object.
bool rObjetosESTOQUEpresentes(qint32 NUMdoSERVIDOR) {
  const QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  if (!db.isValid() || !db.isOpen()) return false;
  const auto contar = [&db](const QString& sql, const ArrayString& nomes) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
      rAnotarFALHAsql(q.lastError(), db.connectionName());
      return false;
    }
    QStringList achados;
    while (q.next()) achados << q.value(0).toString().trimmed().toUpper();
    // next() returns false both at the end of the rows and on a read error, so the error is
    // checked apart and noted instead of passing for a missing object.
    if (q.lastError().isValid()) {
      rAnotarFALHAsql(q.lastError(), db.connectionName());
      return false;
    }
    for (const QString& n : nomes)
      if (!achados.contains(n.toUpper())) return false;
    return true;
  };
  return contar(QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES"), rProcedimentosESTOQUE()) &&
         contar(QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS"), rGatilhosESTOQUE());
}

// Returns what the catalogue shows afterwards, not whether the scripts succeeded: on a server that
// already has the objects each script fails and the answer is still true. An index out of range or
// another kind of database is refused before anything is written.
bool rCriarOBJETOsESTOQUE(qint32 NUMdoSERVIDOR, qint32 LimiteMS) {
  if (NUMdoSERVIDOR < 0 || NUMdoSERVIDOR >= ServidoresSYS.size()) return false;
  const TTIPOsDADOs tipo = ServidoresSYS[NUMdoSERVIDOR].TipoDADOs;
  if (tipo != IsFireBIRD && tipo != IsInterBASE) return false;
  const QString pasta = rPastaSCRIPTs();
  QDir().mkpath(pasta);
  QElapsedTimer relogio;
  relogio.start();
  for (const QString& script : rOrdemSCRIPTsESTOQUE()) {
    // A script that fails (an object that exists already) does not stop the pass.
    const qint64 resta = LimiteMS - relogio.elapsed();
    // LimiteMS is shared by the whole pass: with 60000 given and 45000 spent, the next script gets
    // 15000. Once it is used up the scripts receive 0, not a negative number; their .SQL and .LOG
    // files are still written.
    rExecutarSCRIPT(NUMdoSERVIDOR, pasta, script, static_cast<qint32>(qMax<qint64>(resta, 0)));
  }
  return rObjetosESTOQUEpresentes(NUMdoSERVIDOR);
}
