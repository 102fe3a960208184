/*
 * Turns the list of enabled menus into the list of tables the program needs, and finds where an
 * item sits in a menu. A fixed catalogue pairs menu captions with their tables. Unless
 * TabelasPORmenuSYS is already filled, the first table query made while the system runs copies the
 * catalogue there and writes the tables of the enabled captions to V2DB.MI; queries are answered
 * by searching that file. The caption path is independent of this: a depth-first walk over the
 * actions that reads no table data.
 */
#include "ui/controles/menus.h"

#include "core/arquivos/inifiles.h"
#include "core/arquivos/pastas.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

namespace {

// Ends each caption and each table name in the texts built and searched here, so it must match
// what V2MENU.MI holds.
const QString SeparadorMENU = QStringLiteral("\\==\\");

// The menus of the program and the tables each one uses, in this order.
const QList<TabelasPORmenu>& catalogo() {
  // The literals are UTF-16 so that accented captions such as Orçamento reach QString intact;
  // fromUtf16 without a length reads up to the terminating zero.
  auto linha = [](const char16_t* caption, std::initializer_list<const char16_t*> tabelas) {
    TabelasPORmenu l;
    l.CaptionMENU = QString::fromUtf16(caption);
    for (const char16_t* t : tabelas) l.Tabelas.append(QString::fromUtf16(t));
    return l;
  };
  // Captions are compared as text with V2MENU.MI, so a changed spelling here leaves that menu's
  // tables out of V2DB.MI. Some tables stand under two captions, as with Grupos and Grupos de
  // produtos, and either one brings them in. The list is built once, on the first call.
  static const QList<TabelasPORmenu> linhas = {
      linha(u"Venda ao CONSUMIDOR", {u"fIPedi", u"fINota"}),
      linha(u"Orçamento",
            {u"fOrca", u"fIOrca", u"fSIOrca", u"fOrcaREC", u"fTOTOrca", u"fEndForc", u"fEndCorc", u"fEndEorc"}),
      linha(u"Pedido",
            {u"fPedi", u"fIPedi", u"fSIPedi", u"fPediREC", u"fTOTPedi", u"fEndFped", u"fEndCped", u"fEndEped"}),
      linha(u"Pedidos PENDENTES",
            {u"fPedi", u"fIPedi", u"fSIPedi", u"fPediREC", u"fTOTPedi", u"fEndFped", u"fEndCped", u"fEndEped"}),
      linha(u"Nota Fiscal", {u"fNota", u"fINota", u"fSINota", u"fReceber", u"fTOTNota", u"fEndFnot", u"fEndCnot",
                             u"fEndEnot", u"fTextoNOTA"}),
      linha(u"Notas PENDENTES", {u"fNota", u"fINota", u"fSINota", u"fReceber", u"fTOTNota", u"fEndFnot", u"fEndCnot",
                                 u"fEndEnot", u"fTextoNOTA"}),
      linha(u"Nota diversas",
            {u"fNotaENTRA", u"fINotaENTRA", u"fRecENTRA", u"fEndFentra", u"fEndCentra", u"fEndEentra"}),
      linha(u"Nota entrada",
            {u"fNotaENTRA", u"fINotaENTRA", u"fRecENTRA", u"fEndFentra", u"fEndCentra", u"fEndEentra"}),
      linha(u"Nota DIGITADA", {u"fNotaDIG", u"fINotaDIG", u"fRecDIG", u"fEndFdig", u"fEndCdig", u"fEndEdig"}),
      linha(u"Nota importação",
            {u"fNotaEXTER", u"fINotaEXTER", u"fRecEXTER", u"fEndFexter", u"fEndCexter", u"fEndEexter"}),
      linha(u"Simples REMESSA", {u"fSRemes", u"fISRemes", u"fSISReme"}),
      linha(u"Nota( Devolução)", {u"fNotaD", u"fINotaD", u"fSINotaD"}),
      linha(u"Venda INTERNA", {u"fVendaI", u"fIVendaI", u"fSIVendI", u"fVendaIR", u"fTOTVI"}),
      linha(u"CLIENTES", {u"fCliente", u"fCfgFCLI", u"fCfgFCP", u"fEndFisc", u"fEndCobr", u"fEndEntr"}),
      linha(u"Transportadores", {u"fTransp"}),
      linha(u"Produtos",
            {u"fProduto", u"fCfgFisc", u"fCompraP", u"fPrecoPR", u"fItensPR", u"fFornePR", u"fTabelasPRECO",
             u"fMovProd", u"fEstoque", u"fDevPROD", u"fEntraPR", u"fSaidaPR", u"fUprecos"}),
      linha(u"Pedido de Compra", {u"fPediC", u"fIPediC", u"fSIPediC", u"fPediPAG", u"fTOTPedC"}),
      linha(u"COMPRAS", {u"fNotaC", u"fINotaC", u"fSINotaC", u"fPagar", u"fTOTNotC"}),
      linha(u"Fornecedores", {u"fFornec"}),
      linha(u"Programação de Contas a RECEBER", {u"fProgREC"}),
      linha(u"Contas a RECEBER", {u"fReceber", u"fFormPAG"}),
      linha(u"Programação de Contas a PAGAR", {u"fProgPAG"}),
      linha(u"Despesas FIXAS", {u"fProgPAG"}),
      linha(u"Contas a PAGAR", {u"fPagar"}),
      linha(u"Bancos", {u"fBanco", u"fIBanco", u"faBanco"}),
      linha(u"Grupos", {u"fGrupo", u"fIGrupo"}),
      linha(u"Grupos de produtos", {u"fGrupo", u"fIGrupo"}),
      linha(u"Situação TRIBUTARIA", {u"fSi_Trib"}),
      linha(u"Situação tributaria( CST )", {u"fSi_Trib"}),
      linha(u"Classificação FISCAL", {u"fClasseF"}),
      linha(u"Classificação fiscal( NCM )", {u"fClasseF"}),
      linha(u"Codificação FISCAL", {u"fCodigoF"}),
      linha(u"Codificação fiscal( CF_OP )", {u"fCodigoF"}),
      linha(u"Redução ICMS", {u"fRedICMS"}),
      linha(u"Redução ou isenção de ICMS", {u"fRedICMS"}),
      linha(u"Redução IPI", {u"fRedIPI"}),
      linha(u"Redução ou isenção de IPI", {u"fRedIPI"}),
      linha(u"Representantes", {u"fRepres"}),
      linha(u"Funcionarios", {u"fPessoas"}),
      linha(u"Vendedores(as)", {u"fVended"}),
      linha(u"Cheques", {u"fCheque"}),
      linha(u"Lojas", {u"fLoja"}),
      linha(u"Comissão por Faixa de Preço", {u"fTabelasPRECO"}),
      linha(u"Etiquetas", {u"fEtiquet", u"fIEtique"}),
      linha(u"Configurar etiquetas produtos", {u"fETIQUETAs", u"fIETIQUETAs"}),
      linha(u"Senhas", {u"fSenha", u"fISenha"}),
      linha(u"Finaliza", {u"fColor", u"fConfig", u"fAutoCod"}),
      linha(u"Autor", {u"fColor", u"fConfig", u"fAutoCod"}),
      linha(u"COMPROMISSOs", {u"fAgenda"}),
      linha(u"Agenda de COMPROMISSOs", {u"fAgenda"}),
      linha(u"CARTOES de restricao", {u"fCODIGOs", u"fCODs"}),
  };
  return linhas;
}

// Nothing is put between folder and name, so DirSYS has to end with its own separator.
QString arquivoV2DB() { return DirSYS + QStringLiteral("V2DB.MI"); }

// The component name of a menu entry: its action's, or its sub-menu's.
bool temNOME(const QAction* item, const QString& nome) {
  if (item->objectName() == nome) return true;
  // An entry that opens a sub-menu may carry the name on its QMenu instead of on the action, so
  // both are tried.
  return item->menu() && item->menu()->objectName() == nome;
}

// Searches the sub-items of an item; the path collects captions on the way back.
void buscar(const QAction* item, const QString& nome, QString& caminho) {
  const QMenu* menu = item->menu();
  // A leaf leaves the path untouched, which the caller reads as not found.
  if (!menu) return;
  for (const QAction* sub : menu->actions()) {
    if (temNOME(sub, nome)) {
      caminho += sub->text();
      return;
    }
    // An empty path is the only sign of a miss, so caminho must come in empty, and the walk stops
    // at the first match. Each level puts its caption in front on the way out: Bancos becomes
    // TabelasBancos under an item Tabelas.
    buscar(sub, nome, caminho);
    if (!caminho.isEmpty()) {
      caminho = sub->text() + caminho;
      return;
    }
  }
}

}  // namespace

// Appends without looking at what is there, so a second call would double the rows.
void rUTILcriarTABELASporMENU() { TabelasPORmenuSYS += catalogo(); }

QString rUTILtextoV2DB(const QString& MenusHABILITADOs) {
  QString texto = QStringLiteral("IOTABLESSYS") + SeparadorMENU;
  // The separator after the caption keeps Grupos from matching an enabled Grupos de produtos. With
  // only Bancos enabled, fBanco, fIBanco and faBanco follow IOTABLESSYS. A table shared by two
  // enabled menus is written twice, which a search by occurrence does not mind.
  for (const TabelasPORmenu& linha : TabelasPORmenuSYS)
    if (rUTILpos(linha.CaptionMENU + SeparadorMENU, MenusHABILITADOs) > 0)
      for (const QString& tabela : linha.Tabelas) texto += tabela + SeparadorMENU;
  return rUTILmaiusculo(texto);
}

bool rUTILtabelasPORmenu(const QString& Tabela) {
  if (IniciouSYS != SistemaRODANDO) return false;
  bool resultado = false;
  // Without the file no table counts as used.
  if (QFileInfo::exists(arquivoV2DB())) {
    QString tabelas;
    rUTILlerTXT(arquivoV2DB(), tabelas);
    resultado = rUTILpos(Tabela, tabelas) > 0;
  }
  // The size of the catalogue tells whether V2DB.MI still has to be rewritten. On the query that
  // does so, the result read above is dropped, because it predates the new file.
  if (TabelasPORmenuSYS.size() >= 2) return resultado;
  rUTILcriarTABELASporMENU();
  QString menus;
  rUTILlerTXT2(DirSYS + QStringLiteral("V2MENU.MI"), menus);
  rUTILgravarTXTprotegido(arquivoV2DB(), rUTILtextoV2DB(menus), true);
  // This recursion goes one level deep: the catalogue now has more than two rows, so the second
  // pass reads the new file and returns at the size test.
  return rUTILtabelasPORmenu(Tabela);
}

void rUTILcaminhoMENU(const QWidget* Menu, const QString& NomeITEM, QString& Caminho) {
  // Cleared first because buscar and the loop below take an empty path as not found.
  Caminho.clear();
  if (!Menu) return;
  for (const QAction* topo : Menu->actions()) {
    buscar(topo, NomeITEM, Caminho);
    if (!Caminho.isEmpty()) {
      Caminho = topo->text() + Caminho;
      break;
    }
  }
  // Done once on the joined path, so the mnemonic marks of all levels go together and do not
  // become part of the key.
  Caminho.remove(u'&');
}
