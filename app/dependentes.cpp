/*
 * Declares which tables' rows hang on each kind of record and uses that list to judge a delete,
 * delete, renumber and copy those rows. Proprias rows go with the record unless they carry the
 * user's work, Referencias block its delete, and Historico rows do neither but follow a new key.
 * rLinhasPENDENTEs finds the rows; impede, apagar and mover walk the list and enter rows that are
 * records themselves. Reads go through fV1 and writes through fV2. Call rImpedeEXCLUSAO before
 * rApagarPENDENTEs. A false return means a failure, not a refusal, and naoLIDA keeps the unread
 * table's name for the message.
 */
#include "app/dependentes.h"

#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"

#include <QHash>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Spelled in capitals because the row maps are keyed by capitals: these two names are looked up
// directly, without campoDA, and another spelling would read as empty.
const QString kUNIVERSAL = QStringLiteral("IDENTIFICADORUNIVERSAL");
const QString kNUMERO = QStringLiteral("NUMREGISTRO");

using V = VinculoPENDENTE;

// Reads the literals as Latin-1, which suits the plain ASCII table and column names; labels with
// accents go through fromUtf8 instead.
ArrayString L(std::initializer_list<const char*> Itens) {
  ArrayString r;
  for (const char* i : Itens) r << QString::fromLatin1(i);
  return r;
}

// A table linked by columns of the same names as the record's fields.
PendenteTABELA P(const char* Tabela, std::initializer_list<const char*> Campos, V Vinculo, const char* Nome) {
  PendenteTABELA p;
  p.Tabela = QString::fromLatin1(Tabela);
  p.Campos = L(Campos);
  // Campos and DoREGISTRO are paired by position: the row's column i must hold the record's field
  // i. Both lists need the same length and order.
  p.DoREGISTRO = p.Campos;
  p.Vinculo = Vinculo;
  p.Nome = QString::fromUtf8(Nome);
  return p;
}
// The same, its columns holding other fields of the record.
PendenteTABELA P(const char* Tabela, std::initializer_list<const char*> Campos,
                 std::initializer_list<const char*> DoREGISTRO, V Vinculo, const char* Nome) {
  PendenteTABELA p = P(Tabela, Campos, Vinculo, Nome);
  // Replaces the record's side of the pairs alone. In espelho, for instance, the row's
  // NUM_MOTORISTA is matched with the person's NUM_FUNCIONARIO.
  p.DoREGISTRO = L(DoREGISTRO);
  return p;
}

// An instalment-like account of a document (its receivables or payables): numbered in its
// own form, marked, dated, with sub-rows of its own.
PendenteTABELA conta(PendenteTABELA p, const char* Numero, const char* Marca, const char* Data, const char* SubTABELA) {
  p.Numeros = L({Numero});
  p.Marcas = L({Marca});
  p.Datas = L({Data});
  // A sub-row is reached by two routes, the account's number or its universal key with the
  // instalment, since an account may have no number. rTrabalhoDAlinha skips a route with an empty
  // value and counts once a row that both routes find.
  p.Sub = {{QString::fromLatin1(SubTABELA), L({Numero}), L({Numero})},
           {QString::fromLatin1(SubTABELA), L({"IdentificadorUNIVERSAL", "PARCELA"}),
            L({"IdentificadorUNIVERSAL", "PARCELA"})}};
  // The instalment text begins with the document's number, so mover and rCopiarPENDENTEs rewrite
  // that prefix when the number changes.
  p.Prefixados = L({"PARCELA"});
  return p;
}
// The columns the user types in the account's own screens, and where the generation
// records what it wrote in them (none: it writes none of them).
PendenteTABELA notas(PendenteTABELA p, std::initializer_list<const char*> Campos, const char* Gerado = "") {
  // With Gerado empty, a filled column counts as typed by the user. With a column name there,
  // rNotasDIGITADAS compares each value with the mark the generation left in that column of the
  // row.
  p.Notas = L(Campos);
  p.NotasGERADAS = QString::fromLatin1(Gerado);
  return p;
}
// Makes each row found block the delete whatever it holds: rTrabalhoDAlinha answers at once for
// it, and impede reports the number of rows instead of describing them.
PendenteTABELA sempre(PendenteTABELA p) {
  p.Sempre = true;
  return p;
}
// Names the columns whose text starts with the record's number and a dash, to be rewritten with
// the key.
PendenteTABELA prefixados(PendenteTABELA p, std::initializer_list<const char*> Campos) {
  p.Prefixados = L(Campos);
  return p;
}
// Asks for the same universal key besides the linking columns. Needed where the columns alone
// could also match another record's rows, as in a list where persons and other entries share the
// numbers.
PendenteTABELA doUNIVERSAL(PendenteTABELA p) {
  p.MesmoUNIVERSAL = true;
  return p;
}
// A person's line in one of the lists of sellers, drivers and crews: under the person's
// universal key, or written before it carried one, under the person's number and name.
PendenteTABELA espelho(const char* Tabela, const char* Numero, const char* Nome, const char* Rotulo) {
  // Proprias, so the line is deleted and renumbered with the person. Where the list is a kind of
  // its own (fMotorista, fEquipe), the documents that name the line are examined too, and a person
  // whose line is in use can't be deleted.
  PendenteTABELA p = doUNIVERSAL(P(Tabela, {Numero}, {"NUM_FUNCIONARIO"}, V::Proprias, Rotulo));
  // The second way to recognise a line whose universal key differs from the person's: number and
  // name must both match. Without it the lines written before the key existed would be left behind
  // by a delete or a renumbering.
  p.LegadoCAMPOs = L({Numero, Nome});
  p.LegadoDoREGISTRO = L({"NUM_FUNCIONARIO", "NOME"});
  return p;
}
// The accounts a schedule generated: the user's work when numbered, noted, paid in part
// (sub-rows); the settled ones are history and stay.
PendenteTABELA geradas(const char* Tabela, const char* Numero, const char* Marca, const char* Data,
                       const char* SubTABELA, const char* Nome) {
  // Starts from the same description as a document's accounts, then changes what differs for a
  // schedule: a filled OBSERVACAO counts as the user's work, and the settled rows are left out of
  // the delete.
  PendenteTABELA p = conta(P(Tabela, {"NUM_PROGRAMACAO"}, V::Proprias, Nome), Numero, Marca, Data, SubTABELA);
  p.Notas = L({"OBSERVACAO"});
  // The key here is the schedule's number, not the one PARCELA begins with. Kept, the prefix could
  // be rewritten whenever the two numbers happened to be equal.
  p.Prefixados.clear();
  p.QuitadasFICAM = true;
  return p;
}
// Rows naming an entry of a list two registers share by its number, told apart by the
// entry's name when both hold the number.
PendenteTABELA desempate(PendenteTABELA p, const char* Nome) {
  // The name has the same column name on both sides. It is consulted once chaveREPARTIDA finds
  // another record with the same number; until then the number alone links the rows, even if the
  // name in them differs.
  p.DesempateCAMPOs = L({Nome});
  p.DesempateDoREGISTRO = L({Nome});
  return p;
}
// The rows naming a product by its group and code.
// (Numero: by the product's number, which the sub-items and the registers' rows lack.)
QList<PendenteTABELA> doPRODUTO(std::initializer_list<const char*> Campos, V Vinculo, bool Numero = false) {
  // The same tables serve three links: by GRUPO and CODIGO, by NUM_PRODUTO, and by GRUPO alone for
  // the group's kind. A table added here therefore enters the product's and the group's
  // declarations together.
  struct Tabela {
    const char *Nome, *Rotulo;
    bool ComNUMERO;
  };
  static const Tabela tabelas[] = {
      {"fIOrca", "ITENS  DE  ORÇAMENTOS", true},
      {"fIPedi", "ITENS  DE  PEDIDOS", true},
      {"fSIOrca", "SUBITENS  DE  ORÇAMENTOS", false},
      {"fSIPedi", "SUBITENS  DE  PEDIDOS", false},
      {"fFornePRorca", "FORNECEDORES  DE  ORÇAMENTOS", true},
      {"fFornePRped", "FORNECEDORES  DE  PEDIDOS", true},
      {"fFornePRutil", "FORNECEDORES  DE  PEDIDOS", true},
      {"fProduto3s", "PRODUTOS  DE  TERCEIROS", true},
      {"fCfgFCP", "IMPOSTOS  DOS  PRODUTOS  DO  CLIENTE", false},
      {"fCod_CLI", "CÓDIGOS  DO  CLIENTE", false},
      {"fCfgFisc", "IMPOSTOS  DOS  PRODUTOS", false},
      {"fPRECOsITENs", "PREÇOS  DOS  ITENS", false},
      // A maintenance cost names the equipment it was spent on, a supplier's payable the
      // item it supplies.
      {"fPagar", "CONTAS  A  PAGAR", false},
  };
  QList<PendenteTABELA> r;
  // Without Numero the whole table list is declared; with it, just the entries flagged ComNUMERO,
  // so fIOrca is in and fSIOrca is out. A link by NUM_PRODUTO on a table lacking that column would
  // have nothing to match.
  for (const Tabela& t : tabelas)
    if (!Numero || t.ComNUMERO) r << P(t.Nome, Campos, Vinculo, t.Rotulo);
  return r;
}

// One entry per kind, and no two kinds share a main table, which rDeclaracaoDAtabela relies on to
// go from a table to its kind. Order counts inside Pendentes: it is the order of the reasons shown
// to the user, of the deletes and of the updates, and the first match wins in rPendenteDE.
QList<DeclaracaoREGISTRO> declarar() {
  QList<DeclaracaoREGISTRO> r;
  // Vouchers are the client's own rows but are declared with sempre: one voucher is enough to
  // refuse the delete, while addresses and tax settings simply go with the client.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Cliente,
                          QStringLiteral("CLIENTE"),
                          QStringLiteral("fCliente"),
                          L({"NUM_CLIENTE"}),
                          L({"NUM_CLIENTE"}),
                          {
                              P("fEndFisc", {"NUM_CLIENTE"}, V::Proprias, "ENDEREÇOS"),
                              P("fEndEntr", {"NUM_CLIENTE"}, V::Proprias, "ENDEREÇOS  DE  ENTREGA"),
                              P("fEndCobr", {"NUM_CLIENTE"}, V::Proprias, "ENDEREÇOS  DE  COBRANÇA"),
                              P("fCfgFCLI", {"NUM_CLIENTE"}, V::Proprias, "IMPOSTOS  DO  CLIENTE"),
                              P("fCfgFCP", {"NUM_CLIENTE"}, V::Proprias, "IMPOSTOS  DOS  PRODUTOS  DO  CLIENTE"),
                              P("fCod_CLI", {"NUM_CLIENTE"}, V::Proprias, "CÓDIGOS  DO  CLIENTE"),
                              P("fClienteFINAL", {"NUM_CLIENTE"}, V::Proprias, "CLIENTES  FINAIS"),
                              sempre(P("fValeCLI", {"NUM_CLIENTE"}, V::Proprias, "VALES")),
                              P("fOrca", {"NUM_CLIENTE"}, V::Referencias, "ORÇAMENTOS"),
                              P("fIOrca", {"NUM_CLIENTE"}, V::Referencias, "ITENS  DE  ORÇAMENTOS"),
                              P("fSIOrca", {"NUM_CLIENTE"}, V::Referencias, "SUBITENS  DE  ORÇAMENTOS"),
                              P("fOrcaREC", {"NUM_CLIENTE"}, V::Referencias, "PARCELAS  DE  ORÇAMENTOS"),
                              P("fPedi", {"NUM_CLIENTE"}, V::Referencias, "PEDIDOS"),
                              P("fIPedi", {"NUM_CLIENTE"}, V::Referencias, "ITENS  DE  PEDIDOS"),
                              P("fSIPedi", {"NUM_CLIENTE"}, V::Referencias, "SUBITENS  DE  PEDIDOS"),
                              P("fReceber", {"NUM_CLIENTE"}, V::Referencias, "CONTAS  A  RECEBER"),
                              P("fSubRECEBER", {"NUM_CLIENTE"}, V::Referencias, "RECEBIMENTOS"),
                              P("fProgREC", {"NUM_CLIENTE"}, V::Referencias, "PROGRAMAÇÕES  A  RECEBER"),
                              P("fMUSICAs", {"NUM_CLIENTE"}, V::Referencias, "PROGRAMAS  MUSICAIS"),
                              P("fAgenciaCLI", {"NUM_CLIENTE"}, V::Referencias, "CLIENTES  DE  AGENCIAS"),
                              P("fEstoqueEXTERNO", {"NUM_CLIENTE"}, V::Referencias, "ESTOQUES  EXTERNOS"),
                          }};
  // A supplier owns no rows here, so its delete either is refused by what names it or has nothing
  // else to take. Renumbering it still updates each of these tables.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Fornecedor,
                          QStringLiteral("FORNECEDOR"),
                          QStringLiteral("fFornec"),
                          L({"NUM_FORNECEDOR"}),
                          L({"NUM_FORNECEDOR"}),
                          {
                              P("fFornePR", {"NUM_FORNECEDOR"}, V::Referencias, "FORNECEDORES  DE  PRODUTOS"),
                              P("fFornePRorca", {"NUM_FORNECEDOR"}, V::Referencias, "FORNECEDORES  DE  ORÇAMENTOS"),
                              P("fFornePRped", {"NUM_FORNECEDOR"}, V::Referencias, "FORNECEDORES  DE  PEDIDOS"),
                              P("fFornePRutil", {"NUM_FORNECEDOR"}, V::Referencias, "FORNECEDORES  DE  PEDIDOS"),
                              P("fPagar", {"NUM_FORNECEDOR"}, V::Referencias, "CONTAS  A  PAGAR"),
                              P("fSubPAGAR", {"NUM_FORNECEDOR"}, V::Referencias, "PAGAMENTOS"),
                              P("fProgPAG", {"NUM_FORNECEDOR"}, V::Referencias, "PROGRAMAÇÕES  A  PAGAR"),
                              P("fSubRECEBER", {"NUM_FORNECEDOR"}, V::Referencias, "RECEBIMENTOS"),
                          }};
  {
    // The product's rows carry its code, and some its number too: both follow it. The
    // documents name it by group and code, and by number beside them.
    QList<PendenteTABELA> p{
        P("fFornePR", {"CODIGO"}, V::Proprias, "FORNECEDORES"),
        P("fNumSERIE", {"CODIGO"}, V::Proprias, "NÚMEROS  DE  SÉRIE"),
        P("fPrecoPR", {"CODIGO"}, V::Proprias, "PREÇOS"),
        P("fFornePR", {"NUM_PRODUTO"}, V::Proprias, "FORNECEDORES"),
        P("fNumSERIE", {"NUM_PRODUTO"}, V::Proprias, "NÚMEROS  DE  SÉRIE"),
        P("fPrecoPR", {"NUM_PRODUTO"}, V::Proprias, "PREÇOS"),
        P("fItensPR", {"NUM_PRODUTO"}, V::Proprias, "ITENS  DO  KIT"),
        P("fEstoqueEXTERNO", {"NUM_PRODUTO"}, V::Proprias, "ESTOQUE  EXTERNO"),
        P("fFotoPR", {"NUM_PRODUTO"}, V::Proprias, "FOTOS"),
        P("fEstoqueEXTERNO", {"CODIGO"}, V::Proprias, "ESTOQUE  EXTERNO"),
        P("fFotoPR", {"CODIGO"}, V::Proprias, "FOTOS"),
        P("fEstoque", {"GRUPO", "CODIGO"}, V::Proprias, "ESTOQUE"),
        P("fItensPR", {"GRUPO", "CODIGO"}, V::Referencias, "KITS"),
    };
    // The next two calls declare some tables twice, by group and code and by number. impede merges
    // them, as they share table and label, and mover treats them apart, so a change of number
    // alone reaches the rows that carry the number.
    p += doPRODUTO({"GRUPO", "CODIGO"}, V::Referencias);
    p += doPRODUTO({"NUM_PRODUTO"}, V::Referencias, true);
    // Stock movements record what happened and don't block the delete of the product, nor are they
    // deleted with it; a new group or code is still written in them.
    p << P("fEntraPR", {"GRUPO", "CODIGO"}, V::Historico, "ENTRADAS")
      << P("fSaidaPR", {"GRUPO", "CODIGO"}, V::Historico, "SAÍDAS")
      << P("fDevPROD", {"GRUPO", "CODIGO"}, V::Historico, "DEVOLUÇÕES")
      << P("fMovProd", {"GRUPO", "CODIGO"}, V::Historico, "MOVIMENTOS");
    // The product can be found by its code or by its number, and a renumbering may change one of
    // them and not the other; mudou decides that per table.
    r << DeclaracaoREGISTRO{TipoREGISTRO::Produto, QStringLiteral("PRODUTO"),    QStringLiteral("fProduto"),
                            L({"CODIGO"}),         L({"CODIGO", "NUM_PRODUTO"}), p};
  }
  // Orders appear through two tables under the same label. impede tells entries apart by table and
  // label together, so both counts can be shown.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Agencia,
                          QStringLiteral("AGENCIA"),
                          QStringLiteral("fAgencia"),
                          L({"NUM_AGENCIA"}),
                          L({"NUM_AGENCIA"}),
                          {
                              P("fAgenciaCLI", {"NUM_AGENCIA"}, V::Proprias, "CLIENTES  DA  AGENCIA"),
                              P("fAgenciaCONTATO", {"NUM_AGENCIA"}, V::Proprias, "CONTATOS"),
                              P("fOrca", {"NUM_AGENCIA"}, V::Referencias, "ORÇAMENTOS"),
                              P("fPedi", {"NUM_AGENCIA"}, V::Referencias, "PEDIDOS"),
                              P("fAgenciaPEDIDO", {"NUM_AGENCIA"}, V::Referencias, "PEDIDOS"),
                              P("fReceber", {"NUM_AGENCIA"}, V::Referencias, "CONTAS  A  RECEBER"),
                          }};
  // The person's own entries reach further than they look: through kindDAlinha the lines in
  // fMotorista and fEquipe bring in the order and quote rows declared under those kinds. fVended
  // has no kind of its own, so nothing is followed from it.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Funcionario,
                          QStringLiteral("FUNCIONARIO"),
                          QStringLiteral("fPessoas"),
                          L({"NUM_FUNCIONARIO"}),
                          L({"NUM_FUNCIONARIO"}),
                          {
                              // The person's lines in the lists of sellers, drivers and crews, which share the
                              // drivers' and crews' registers with their own entries: the documents name the
                              // person through its line (see those kinds).
                              espelho("fVended", "NUM_VENDEDOR", "VENDEDOR", "VENDEDORES"),
                              espelho("fMotorista", "NUM_MOTORISTA", "NOME_DO_MOTORISTA", "MOTORISTAS"),
                              espelho("fEquipe", "NUM_FUNCIONARIO", "NOME_DO_FUNCIONARIO", "MÃO  DE  OBRA"),
                              P("fSenha", {"NUM_FUNCIONARIO"}, V::Referencias, "USUÁRIOS"),
                          }};
  // An approved quote can be deleted although its order exists: the order's rows are Historico,
  // which impede and apagar pass over. mover doesn't, so a renumbered quote is still named
  // correctly by its order.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Orcamento,
                          QStringLiteral("ORÇAMENTO"),
                          QStringLiteral("fOrca"),
                          L({"ORCAMENTO"}),
                          L({"ORCAMENTO"}),
                          {
                              P("fIOrca", {"ORCAMENTO"}, V::Proprias, "ITENS"),
                              P("fSIOrca", {"ORCAMENTO"}, V::Proprias, "SUBITENS"),
                              prefixados(P("fOrcaREC", {"ORCAMENTO"}, V::Proprias, "PARCELAS"), {"PARCELA"}),
                              P("fFornePRorca", {"ORCAMENTO"}, V::Proprias, "FORNECEDORES"),
                              P("fEndORCA", {"ORCAMENTO"}, V::Proprias, "ENDEREÇOS"),
                              P("fOperadorORCA", {"ORCAMENTO"}, V::Proprias, "OPERADORES"),
                              P("fMotoristaORCA", {"ORCAMENTO"}, V::Proprias, "MOTORISTAS"),
                              P("fEquipeMONTAorca", {"ORCAMENTO"}, V::Proprias, "MONTAGEM"),
                              P("fEquipeDESMONTAorca", {"ORCAMENTO"}, V::Proprias, "DESMONTAGEM"),
                              P("fOpeORCA", {"ORCAMENTO"}, V::Proprias, "OPERADORES"),
                              // What became of the quote: the order made from it names it in the
                              // rows its approval copied and what they generated.
                              P("fPedi", {"ORCAMENTO"}, V::Historico, "PEDIDOS"),
                              P("fIPedi", {"ORCAMENTO"}, V::Historico, "ITENS  DE  PEDIDOS"),
                              P("fSIPedi", {"ORCAMENTO"}, V::Historico, "SUBITENS  DE  PEDIDOS"),
                              P("fPediREC", {"ORCAMENTO"}, V::Historico, "PARCELAS  DE  PEDIDOS"),
                              P("fFornePRped", {"ORCAMENTO"}, V::Historico, "FORNECEDORES  DE  PEDIDOS"),
                              P("fFornePRutil", {"ORCAMENTO"}, V::Historico, "FORNECEDORES  DE  PEDIDOS"),
                              P("fReceber", {"ORCAMENTO"}, V::Historico, "CONTAS  A  RECEBER"),
                              P("fSubRECEBER", {"ORCAMENTO"}, V::Historico, "RECEBIMENTOS"),
                              P("fPagar", {"ORCAMENTO"}, V::Historico, "CONTAS  A  PAGAR"),
                              P("fSubPAGAR", {"ORCAMENTO"}, V::Historico, "PAGAMENTOS"),
                          }};
  // The accounts are own rows as long as nobody worked on them; a number, a settlement, typed
  // notes or sub-rows turn them into reasons to refuse. The payments and receipts found directly
  // by the order's number block through sempre, even when no account leads to them.
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::Pedido,
      QStringLiteral("PEDIDO"),
      QStringLiteral("fPedi"),
      L({"PEDIDO"}),
      L({"PEDIDO"}),
      {
          P("fIPedi", {"PEDIDO"}, V::Proprias, "ITENS"),
          P("fSIPedi", {"PEDIDO"}, V::Proprias, "SUBITENS"),
          P("fPediREC", {"PEDIDO"}, V::Proprias, "PARCELAS"),
          P("fOperadorPEDI", {"PEDIDO"}, V::Proprias, "OPERADORES"),
          P("fMotoristaPEDI", {"PEDIDO"}, V::Proprias, "MOTORISTAS"),
          P("fEquipeMONTAped", {"PEDIDO"}, V::Proprias, "MONTAGEM"),
          P("fEquipeDESMONTAped", {"PEDIDO"}, V::Proprias, "DESMONTAGEM"),
          P("fFornePRped", {"PEDIDO"}, V::Proprias, "FORNECEDORES"),
          P("fFornePRutil", {"PEDIDO"}, V::Proprias, "FORNECEDORES"),
          P("fEndPEDIDO", {"PEDIDO"}, V::Proprias, "ENDEREÇOS"),
          P("fAgenciaPEDIDO", {"PEDIDO"}, V::Proprias, "AGENCIA"),
          // An instalment is written by the order's own grid, whose cells (its note among
          // them) the order shows; the receivables' screens let the user type a note number
          // and a description besides, which no order writes.
          notas(conta(P("fReceber", {"PEDIDO"}, V::Proprias, "PARCELAS  A  RECEBER"), "NUM_RECEITA", "Recebido",
                      "RECEBIMENTO", "fSubRECEBER"),
                {"NOTA", "DESCRICAO"}),
          prefixados(sempre(P("fSubRECEBER", {"PEDIDO"}, V::Proprias, "RECEBIMENTOS")), {"PARCELA"}),
          // What the payables' form and lists let the user type over what the order's
          // generation writes: the party, the dates, the value, the description and the note.
          notas(conta(P("fPagar", {"PEDIDO"}, V::Proprias, "CONTAS  A  PAGAR"), "NUM_DESPESA", "Pago", "PAGAMENTO",
                      "fSubPAGAR"),
                {"NUM_FORNECEDOR", "RAZ_SOCIAL", "CGC_CPF", "FILIAL", "GRUPO", "EMISSAO", "VENCIMENTO", "VALOR",
                 "DESCRICAO", "OBSERVACAO"},
                "NotasORIGEM"),
          prefixados(sempre(P("fSubPAGAR", {"PEDIDO"}, V::Proprias, "PAGAMENTOS")), {"PARCELA"}),
          // The music programme of the order's event.
          P("fMUSICAs", {"PEDIDO"}, V::Proprias, "PROGRAMA  MUSICAL"),
          P("fCerimonia1", {"PEDIDO"}, V::Proprias, "PROGRAMA  MUSICAL"),
          P("fCerimonia2", {"PEDIDO"}, V::Proprias, "PROGRAMA  MUSICAL"),
          P("fEstiloMUSICAL", {"PEDIDO"}, V::Proprias, "PROGRAMA  MUSICAL"),
          // The quote the order was made from says which order it became, and the rows
          // of a quote copied from the order which order they came from.
          P("fOrca", {"PEDIDO"}, V::Historico, "ORÇAMENTOS"),
          P("fIOrca", {"PEDIDO"}, V::Historico, "ITENS  DE  ORÇAMENTOS"),
          P("fSIOrca", {"PEDIDO"}, V::Historico, "SUBITENS  DE  ORÇAMENTOS"),
          P("fOrcaREC", {"PEDIDO"}, V::Historico, "PARCELAS  DE  ORÇAMENTOS"),
          P("fOpeORCA", {"PEDIDO"}, V::Historico, "OPERADORES  DE  ORÇAMENTOS"),
          P("fFornePRorca", {"PEDIDO"}, V::Historico, "FORNECEDORES  DE  ORÇAMENTOS"),
      }};
  // The payments carry no mark, date or number in this declaration, so they don't block: they go
  // with the payable. When the payable hangs on an order or a schedule, its payments are judged
  // there, through the Sub lists that conta builds.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Pagar,
                          QStringLiteral("CONTA  A  PAGAR"),
                          QStringLiteral("fPagar"),
                          L({"NUM_DESPESA"}),
                          L({"NUM_DESPESA"}),
                          {
                              // Shown and written by the payable's own form.
                              P("fSubPAGAR", {"NUM_DESPESA"}, V::Proprias, "PAGAMENTOS"),
                          }};
  // The three columns are compared together, and an empty one matches an empty column. A
  // receivable with no note thus finds the receipts that have none either, and the universal key
  // then keeps those of its own document.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Receber,
                          QStringLiteral("CONTA  A  RECEBER"),
                          QStringLiteral("fReceber"),
                          L({"NUM_RECEITA"}),
                          L({"NUM_RECEITA"}),
                          {
                              // Shown and written by the receivable's own form, found by the account's note,
                              // order and instalment under its universal key.
                              doUNIVERSAL(P("fSubRECEBER", {"NOTA", "PEDIDO", "PARCELA"}, V::Proprias, "RECEBIMENTOS")),
                          }};
  // The order lists these tables itself besides fMUSICAs. Whichever entry comes first deletes or
  // renumbers the rows; the later one then finds nothing left under the old number, so the double
  // declaration does no harm there.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Musicas,
                          QStringLiteral("PROGRAMA  MUSICAL"),
                          QStringLiteral("fMUSICAs"),
                          L({"PEDIDO"}),
                          L({"PEDIDO"}),
                          {
                              P("fCerimonia1", {"PEDIDO"}, V::Proprias, "CERIMÔNIA"),
                              P("fCerimonia2", {"PEDIDO"}, V::Proprias, "CERIMÔNIA"),
                              P("fEstiloMUSICAL", {"PEDIDO"}, V::Proprias, "ESTILOS  MUSICAIS"),
                          }};
  {
    // A group names products (and what names them by group and code) and accounts.
    QList<PendenteTABELA> p{
        P("fIGrupo", {"GRUPO"}, V::Proprias, "ÍNDICES  DE  PREÇO"),
        P("fIGrupo", {"NUM_GRUPO"}, V::Proprias, "ÍNDICES  DE  PREÇO"),
        P("fProduto", {"GRUPO"}, V::Referencias, "PRODUTOS"),
        P("fItensPR", {"GRUPO"}, V::Referencias, "KITS"),
        P("fFornePR", {"GRUPO"}, V::Referencias, "FORNECEDORES  DE  PRODUTOS"),
        P("fNumSERIE", {"GRUPO"}, V::Referencias, "NÚMEROS  DE  SÉRIE"),
        P("fPrecoPR", {"GRUPO"}, V::Referencias, "PREÇOS  DE  PRODUTOS"),
        P("fFotoPR", {"GRUPO"}, V::Referencias, "FOTOS  DE  PRODUTOS"),
        P("fEstoque", {"GRUPO"}, V::Referencias, "ESTOQUE"),
        P("fEstoqueEXTERNO", {"GRUPO"}, V::Referencias, "ESTOQUE  EXTERNO"),
    };
    p += doPRODUTO({"GRUPO"}, V::Referencias);
    // doPRODUTO brings fPagar as well. Dropping it leaves the single entry added below, next to
    // the other accounts.
    p.removeIf([](const PendenteTABELA& x) { return x.Tabela == u"fPagar"; });
    p << P("fPagar", {"GRUPO"}, V::Referencias, "CONTAS  A  PAGAR")
      << P("fSubPAGAR", {"GRUPO"}, V::Referencias, "PAGAMENTOS")
      << P("fProgPAG", {"GRUPO"}, V::Referencias, "PROGRAMAÇÕES  A  PAGAR")
      << P("fReceber", {"GRUPO"}, V::Referencias, "CONTAS  A  RECEBER")
      << P("fSubRECEBER", {"GRUPO"}, V::Referencias, "RECEBIMENTOS")
      << P("fProgREC", {"GRUPO"}, V::Referencias, "PROGRAMAÇÕES  A  RECEBER")
      << P("fEntraPR", {"GRUPO"}, V::Historico, "ENTRADAS") << P("fSaidaPR", {"GRUPO"}, V::Historico, "SAÍDAS")
      << P("fDevPROD", {"GRUPO"}, V::Historico, "DEVOLUÇÕES") << P("fMovProd", {"GRUPO"}, V::Historico, "MOVIMENTOS");
    // A group's rename touches the products and their dependent tables alike, since each is
    // declared here directly: a product is a Referencia of the group, and kindDAlinha follows own
    // rows and no others.
    r << DeclaracaoREGISTRO{TipoREGISTRO::Grupo, QStringLiteral("GRUPO"),   QStringLiteral("fGrupo"),
                            L({"GRUPO"}),        L({"GRUPO", "NUM_GRUPO"}), p};
  }
  // The drivers' and crews' lists: the documents name an entry by its number (a person's
  // line among them, which follows its person).
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::Motorista,
      QStringLiteral("MOTORISTA"),
      QStringLiteral("fMotorista"),
      L({"NUM_MOTORISTA"}),
      L({"NUM_MOTORISTA"}),
      {
          desempate(P("fMotoristaPEDI", {"NUM_MOTORISTA"}, V::Referencias, "MOTORISTAS  DE  PEDIDOS"),
                    "NOME_DO_MOTORISTA"),
          desempate(P("fMotoristaORCA", {"NUM_MOTORISTA"}, V::Referencias, "MOTORISTAS  DE  ORÇAMENTOS"),
                    "NOME_DO_MOTORISTA"),
      }};
  // The number is shared with the persons of fPessoas, hence the tie-break by name on each table.
  // If number 7 is held by two entries, a document row with 7 belongs to the one whose name it
  // carries.
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::Equipe,
      QStringLiteral("FUNCIONARIO"),
      QStringLiteral("fEquipe"),
      L({"NUM_FUNCIONARIO"}),
      L({"NUM_FUNCIONARIO"}),
      {
          desempate(P("fOperadorPEDI", {"NUM_FUNCIONARIO"}, V::Referencias, "OPERADORES  DE  PEDIDOS"),
                    "NOME_DO_FUNCIONARIO"),
          desempate(P("fEquipeMONTAped", {"NUM_FUNCIONARIO"}, V::Referencias, "MONTAGENS  DE  PEDIDOS"),
                    "NOME_DO_FUNCIONARIO"),
          desempate(P("fEquipeDESMONTAped", {"NUM_FUNCIONARIO"}, V::Referencias, "DESMONTAGENS  DE  PEDIDOS"),
                    "NOME_DO_FUNCIONARIO"),
          desempate(P("fOperadorORCA", {"NUM_FUNCIONARIO"}, V::Referencias, "OPERADORES  DE  ORÇAMENTOS"),
                    "NOME_DO_FUNCIONARIO"),
          desempate(P("fEquipeMONTAorca", {"NUM_FUNCIONARIO"}, V::Referencias, "MONTAGENS  DE  ORÇAMENTOS"),
                    "NOME_DO_FUNCIONARIO"),
          desempate(P("fEquipeDESMONTAorca", {"NUM_FUNCIONARIO"}, V::Referencias, "DESMONTAGENS  DE  ORÇAMENTOS"),
                    "NOME_DO_FUNCIONARIO"),
      }};
  // A user's rights carry its name.
  r << DeclaracaoREGISTRO{TipoREGISTRO::Usuario,
                          QStringLiteral("USUARIO"),
                          QStringLiteral("fSenha"),
                          L({"NUM_FUNCIONARIO", "USUARIO"}),
                          L({"NUM_FUNCIONARIO", "USUARIO"}),
                          {
                              P("fISenha", {"USUARIO"}, V::Proprias, "DIREITOS"),
                          }};
  // The accounts a schedule generated carry its number, their sub-rows too.
  r << DeclaracaoREGISTRO{TipoREGISTRO::ProgramacaoPAGAR,
                          QStringLiteral("PROGRAMAÇÃO"),
                          QStringLiteral("fProgPAG"),
                          L({"NUM_PROGRAMACAO"}),
                          L({"NUM_PROGRAMACAO"}),
                          {
                              geradas("fPagar", "NUM_DESPESA", "Pago", "PAGAMENTO", "fSubPAGAR", "CONTAS  A  PAGAR"),
                              P("fSubPAGAR", {"NUM_PROGRAMACAO"}, V::Historico, "PAGAMENTOS"),
                          }};
  // Deleting the schedule takes the unsettled accounts it generated, together with their receipts
  // through the Receber kind, provided none of them carries the user's work. Settled accounts and
  // the receipts found by the schedule's number stay.
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::ProgramacaoRECEBER,
      QStringLiteral("PROGRAMAÇÃO"),
      QStringLiteral("fProgREC"),
      L({"NUM_PROGRAMACAO"}),
      L({"NUM_PROGRAMACAO"}),
      {
          geradas("fReceber", "NUM_RECEITA", "Recebido", "RECEBIMENTO", "fSubRECEBER", "CONTAS  A  RECEBER"),
          P("fSubRECEBER", {"NUM_PROGRAMACAO"}, V::Historico, "RECEBIMENTOS"),
      }};
  // The list is complete at this point. Its elements must not move afterwards, because pointers to
  // them are handed out.
  return r;
}

// Rows are stored under capitals, so the case of Campo doesn't matter. A column the row lacks
// reads as an empty text, exactly like an empty column: a misspelled name gives no error, it just
// finds nothing.
QString campoDA(const LinhaREGISTRO& Linha, const QString& Campo) { return Linha.value(Campo.toUpper()); }

// A number as a number column holds it; a code with a leading zero ("02") is a text.
bool numero(const QString& Texto) {
  // Dots are accepted among the digits and a comma opens the decimals: "12", "-3", "0,5" and
  // "1.234,50" match, while "02" and "12A" don't. That keeps the codes "02" and "2" from being
  // compared as numbers.
  static const QRegularExpression r(QStringLiteral("^\\s*-?(0|[1-9][0-9.]*)(,[0-9]*)?\\s*$"));
  return r.match(Texto).hasMatch();
}

// Declared tables that the schema lacks are skipped by the walks instead of failing in the
// database.
bool existe(const QString& Tabela) { return rUTILindexTABELA(rUTILtabelaDoSQL(Tabela)) >= 0; }

// The rows of a table whose columns hold those values exactly (an empty value only an
// empty column); false when the read failed.
QString naoLIDA;

bool linhasCOM(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
               QList<LinhaREGISTRO>& Linhas) {
  // When no value is filled nothing is searched and the answer is an empty success. A record
  // without a number would otherwise claim the rows whose column is empty. One filled value is
  // enough to search.
  if (!fV1 || !existe(Tabela) || rUTILtodosVAZIOs(Valores)) return true;
  TQs q;
  const bool achou = fV1->rQsLOCATE(q, Tabela, Campos, Valores, true);
  TDataSet* d = achou ? q.rDataSET() : nullptr;
  // A search that returns false can mean no rows or a failed read; rFalhouLOCATE tells the two
  // apart. Taking a failure for no rows would let a delete through with its dependents unseen.
  if (!achou && !fV1->rFalhouLOCATE()) return true;
  if (!d) {
    // Kept for rTextoDEPENDENTEsNAOlidos, which names the table to the user.
    naoLIDA = rUTILtabelaDoSQL(Tabela);
    return false;
  }
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    LinhaREGISTRO l;
    for (const TField* f : d->Fields()) l.insert(f->FieldName.toUpper(), q.rAsString(f->FieldName, true));
    bool mesma = true;
    // Each row is compared again under the rules of rMesmoVALORchave, whatever the search itself
    // matched. Sought with {"5", ""}, a row holding 5 and a filled second column is dropped.
    for (qsizetype i = 0; i < Campos.size() && mesma; ++i)
      mesma = rMesmoVALORchave(campoDA(l, Campos[i]), Valores.value(i));
    // Rows are appended and the list isn't cleared, so the caller passes an empty one.
    if (mesma) Linhas << l;
  }
  return true;
}

// Whether the row's columns hold those fields of the record.
bool comOSvalores(const LinhaREGISTRO& Linha, const ArrayString& Campos, const LinhaREGISTRO& Registro,
                  const ArrayString& DoREGISTRO) {
  // Pairs are compared by position and the first difference ends it. With no columns the result is
  // true, so callers must check for an empty list where that would mean too much.
  for (qsizetype i = 0; i < Campos.size(); ++i)
    if (!rMesmoVALORchave(campoDA(Linha, Campos[i]), campoDA(Registro, DoREGISTRO.value(i)))) return false;
  return true;
}

// Whether another stored record of the kind has the record's key.
bool chaveREPARTIDA(const DeclaracaoREGISTRO& d, const LinhaREGISTRO& Registro, const QString& Universal,
                    bool& Repartida) {
  // The result comes out in Repartida; the return value just tells whether the table could be
  // read.
  Repartida = false;
  ArrayString valores;
  for (const QString& c : d.Chave) valores << campoDA(Registro, c).trimmed();
  QList<LinhaREGISTRO> outros;
  if (!linhasCOM(d.Tabela, d.Chave, valores, outros)) return false;
  for (const LinhaREGISTRO& l : std::as_const(outros))
    if (l.value(kUNIVERSAL).trimmed() != Universal.trimmed()) Repartida = true;
  return true;
}

// Whether those fields differ between the two rows.
bool mudaram(const ArrayString& Campos, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois) {
  // Compares as keys, not as text: a number rewritten from "12" to "12,00" is no change, and no
  // row is updated for it.
  for (const QString& c : Campos)
    if (!rMesmoVALORchave(campoDA(Antes, c).trimmed(), campoDA(Depois, c).trimmed())) return true;
  return false;
}

// Whether the record's values the table's rows carry differ between the two rows: its key,
// or the name that tells its rows from those of another record of the same key (a rename
// is carried to the rows it tells apart).
bool mudou(const PendenteTABELA& p, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois) {
  return mudaram(p.DoREGISTRO, Antes, Depois) || mudaram(p.DesempateDoREGISTRO, Antes, Depois);
}

bool mesmaTABELA(const QString& A, const QString& B) {
  return rUTILtabelaDoSQL(A).trimmed().compare(rUTILtabelaDoSQL(B).trimmed(), Qt::CaseInsensitive) == 0;
}

// The kind a hanging row of the record's own is a record of (an order's payable, a
// person's line in the drivers' list), whose own hanging rows it takes along.
const DeclaracaoREGISTRO* kindDAlinha(const DeclaracaoREGISTRO& d, const PendenteTABELA& p, int Nivel) {
  // Own rows are followed and no others, as what merely names a record doesn't belong to it.
  // Levels 0 to 2 may go one deeper, which bounds the recursion even if declarations came to point
  // at each other.
  if (p.Vinculo != VinculoPENDENTE::Proprias || Nivel > 2) return nullptr;
  const DeclaracaoREGISTRO* k = rDeclaracaoDAtabela(p.Tabela);
  // Compared by address, so d must be an element of the static list, not a copy; with a copy a
  // kind could enter itself.
  return k && k != &d ? k : nullptr;
}

// A row the record's delete takes: a settled row of a table whose settled rows stay is
// history and is left.
bool levada(const PendenteTABELA& p, const LinhaREGISTRO& Linha) {
  // impede and apagar both ask this, so a row left by the delete doesn't block it either. mover
  // doesn't ask: a settled row still follows the new number.
  return !(p.QuitadasFICAM && rLinhaQUITADA(p, Linha));
}

// Collects in Motivos one line per table that forbids the delete. A false return means something
// could not be read and leaves Motivos incomplete, so the delete must stop there as well.
bool impede(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
            QStringList& Motivos, int Nivel) {
  QSet<QString> contadas;
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo == VinculoPENDENTE::Historico) continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(Declaracao, p, Registro, Universal, linhas)) return false;
    if (p.Vinculo == VinculoPENDENTE::Referencias) {
      // A table named by several columns of the record counts once.
      const QString t = p.Tabela.toUpper() + u'#' + p.Nome;
      // The number shown is that of the first entry that finds rows. Items naming a product by
      // group and code are counted, and the later entry by number adds no second line.
      if (!linhas.isEmpty() && !contadas.contains(t)) {
        contadas.insert(t);
        Motivos << p.Nome + QStringLiteral(":  ") + QString::number(linhas.size());
      }
      continue;
    }
    QStringList daTABELA;
    const DeclaracaoREGISTRO* kind = kindDAlinha(Declaracao, p, Nivel);
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      // Skipped before its work is asked for: a settled row would otherwise be reported for its
      // very settlement.
      if (!levada(p, l.Linha)) continue;
      bool falhou = false;
      const QString t = rTrabalhoDAlinha(p, l.Linha, &falhou);
      if (falhou) return false;
      // Done before the row's own text is tested, because a row with no work on it can still have
      // blocking rows below. Reasons from below go straight to Motivos and so come before this
      // table's line.
      if (kind && !impede(*kind, l.Linha, l.Linha.value(kUNIVERSAL), Motivos, Nivel + 1)) return false;
      if (t.isEmpty()) continue;
      const QString parcela = campoDA(l.Linha, QStringLiteral("PARCELA")).trimmed();
      const QString vencimento = campoDA(l.Linha, QStringLiteral("VENCIMENTO")).trimmed();
      // Says which row is meant: the instalment if there is one, else the due date for a
      // schedule's accounts. Instalment "521-1" numbered 77 reads "521-1  NUMERADA ( Nº  77 )".
      const QString qual = !parcela.isEmpty() ? parcela : p.QuitadasFICAM ? vencimento : QString();
      daTABELA << (qual.isEmpty() || p.Sempre ? t : qual + QStringLiteral("  ") + t);
    }
    if (daTABELA.isEmpty()) continue;
    // The texts of these rows would be equal, so their number says more than the list.
    if (p.Sempre)
      Motivos << p.Nome + QStringLiteral(":  ") + QString::number(daTABELA.size());
    else
      Motivos << p.Nome + QStringLiteral(":  ") + daTABELA.join(QStringLiteral(" ;  "));
  }
  return true;
}

// Deletes without asking whether a row carries work; that is impede's part and must come first. It
// stops at the first failure and doesn't put back what was already deleted.
bool apagar(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
            const ArrayString& Exceto, int Nivel) {
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo != VinculoPENDENTE::Proprias || !existe(p.Tabela)) continue;
    // The exceptions hold for this record's own tables. The recursive call passes an empty list,
    // so the same table is still taken below a nested row.
    if (std::any_of(Exceto.cbegin(), Exceto.cend(), [&p](const QString& t) { return mesmaTABELA(t, p.Tabela); }))
      continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(Declaracao, p, Registro, Universal, linhas)) return false;
    const DeclaracaoREGISTRO* kind = kindDAlinha(Declaracao, p, Nivel);
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      if (!levada(p, l.Linha)) continue;
      // What hangs on the row goes first, while the row that leads to it still exists.
      if (kind && !apagar(*kind, l.Linha, l.Linha.value(kUNIVERSAL), {}, Nivel + 1)) return false;
      const QString n = l.Linha.value(kNUMERO).trimmed();
      // The row's own number aims the delete at that single row. A row without one is deleted by
      // the linking columns and the record's values.
      const bool ok = n.isEmpty() ? fV2->rDelete(p.Tabela, p.Tabela, p.Campos, rValoresDOregistro(p, Registro))
                                  : fV2->rDelete(p.Tabela, p.Tabela, ArrayString{kNUMERO}, ArrayString{n});
      if (!ok) return false;
    }
  }
  return true;
}

// Writes the new key in the rows found under the old one. No kind of link is left out, Historico
// included, so references and history keep naming the right record.
bool mover(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
           const QString& Universal, int Nivel) {
  const QString chaveANTES = campoDA(Antes, Declaracao.Chave.value(0)).trimmed();
  const QString chaveDEPOIS = campoDA(Depois, Declaracao.Chave.value(0)).trimmed();
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    // A table whose linking fields and tie-break name stayed the same is not even read: a product
    // whose number alone changed leaves its rows linked by group and code untouched.
    if (!existe(p.Tabela) || !mudou(p, Antes, Depois)) continue;
    QList<LinhaPENDENTE> linhas;
    // Sought with the values from before, since the rows still hold them.
    if (!rLinhasPENDENTEs(Declaracao, p, Antes, Universal, linhas)) return false;
    const ArrayString novos = rValoresDOregistro(p, Depois);
    const DeclaracaoREGISTRO* kind = kindDAlinha(Declaracao, p, Nivel);
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      ArrayString campos = p.Campos, valores = novos;
      // A text that begins with the record's number ("521-1", an instalment) follows it.
      if (Declaracao.Chave.size() == 1 && rUTILnotEMPTY(chaveANTES) && rUTILnotEMPTY(chaveDEPOIS))
        for (const QString& c : p.Prefixados) {
          const QString v = campoDA(l.Linha, c).trimmed();
          const qsizetype traco = v.indexOf(u'-');
          // The text before the first dash must equal the old number. From 521 to 530, "521-1" has
          // its dash at 3, "521" matches, and "530" with "-1" gives "530-1". A text with no dash,
          // or starting with one, stays as it is.
          if (traco > 0 && rMesmoVALORchave(v.left(traco), chaveANTES)) {
            campos << c;
            valores << chaveDEPOIS + v.mid(traco);
          }
        }
      // The rows told apart by the record's name take its new name: the next renumbering
      // (or delete) finds them under it. A row naming it otherwise keeps what it says.
      ArrayString onde = p.Campos, ondeVALORES = rValoresDOregistro(p, Antes);
      // Two conditions: the name changed, and this row really holds the old one.
      if (mudaram(p.DesempateDoREGISTRO, Antes, Depois) &&
          comOSvalores(l.Linha, p.DesempateCAMPOs, Antes, p.DesempateDoREGISTRO))
        for (qsizetype i = 0; i < p.DesempateCAMPOs.size(); ++i) {
          campos << p.DesempateCAMPOs[i];
          valores << campoDA(Depois, p.DesempateDoREGISTRO.value(i)).trimmed();
          // Narrows the search used for a row with no number, so the update reaches the rows that
          // carry this name and not those of the other record with the same key.
          onde << p.DesempateCAMPOs[i];
          // The name as the row writes it, not as the record does, since the comparison above may
          // accept a different spelling.
          ondeVALORES << campoDA(l.Linha, p.DesempateCAMPOs[i]);
        }
      // After a mere rename, a row that isn't told apart by the name has nothing new to receive.
      // No column was added and the key is the same, so the write is spared.
      if (campos.size() == p.Campos.size() && !mudaram(p.DoREGISTRO, Antes, Depois)) continue;
      const QString n = l.Linha.value(kNUMERO).trimmed();
      const bool ok = n.isEmpty()
                          ? fV2->rUpdate(onde, ondeVALORES, p.Tabela, p.Tabela, campos, valores)
                          : fV2->rUpdate(ArrayString{kNUMERO}, ArrayString{n}, p.Tabela, p.Tabela, campos, valores);
      if (!ok) return false;
      if (!kind) continue;
      // What hangs on the row follows it.
      LinhaREGISTRO depois = l.Linha;
      // Rebuilds the row as it now stands, to serve as the new side of the nested move. A person
      // going from 12 to 15 changes the driver's line, and this pair of rows, 12 and 15, makes the
      // orders' driver rows follow.
      for (qsizetype i = 0; i < campos.size(); ++i) depois.insert(campos[i].toUpper(), valores.value(i));
      if (!mover(*kind, l.Linha, depois, l.Linha.value(kUNIVERSAL), Nivel + 1)) return false;
    }
  }
  return true;
}

// Gathers the tables in a fixed order: the record's own, those hanging on it, their sub-rows, and
// then the same for nested kinds. Repeats and tables outside the schema are dropped by the helper
// below.
void tabelasDA(const DeclaracaoREGISTRO& d, ArrayString& r, int Nivel) {
  const auto por = [&r](const QString& t) {
    if (existe(t) && !r.contains(t, Qt::CaseInsensitive)) r << t;
  };
  por(d.Tabela);
  for (const PendenteTABELA& p : d.Pendentes) por(p.Tabela);
  for (const PendenteTABELA& p : d.Pendentes)
    for (const SubLINHAsPENDENTEs& s : p.Sub) por(s.Tabela);
  for (const PendenteTABELA& p : d.Pendentes)
    if (const DeclaracaoREGISTRO* k = kindDAlinha(d, p, Nivel)) tabelasDA(*k, r, Nivel + 1);
}

// A value of a column as the database keeps it: a number at the column's decimals (none
// for zero or empty), a date as its day (none for an empty one), a text cut at the
// column's size, trimmed and in capitals (the access libraries that write in capitals).
QString valorGUARDADO(const QString& Tabela, const QString& Campo, const QString& Valor) {
  const qint32 t = rUTILindexTABELA(rUTILtabelaDoSQL(Tabela));
  const qint32 c = t >= 0 ? rUTILindexCAMPO(t, Campo) : -1;
  const InfoField* f = c >= 0 ? &TabelasSYS[t].CAMPOS[c] : nullptr;
  // An unknown table or column is treated as text. The number and date branches are thus reached
  // with f set, which they count on when reading its decimals.
  const QChar tipo = f ? f->Tipo.toUpper() : QChar(u'C');
  if (tipo == u'N') {
    // Scaled to a whole number so that the way it was typed doesn't matter: 12.5 in a column of
    // two decimals becomes 1250. The clamp keeps the power of ten between 0 and 9 decimals.
    const qint64 n = qRound64(rUTILstrToFLOAT(Valor) * std::pow(10.0, std::clamp(f->Decimais, 0, 9)));
    return n == 0 ? QString() : QString::number(n);
  }
  // A text that is not a valid date gives the same result as an empty date.
  if (tipo == u'D') return rUTILdataOK(Valor) ? QString::number(qint64(rUTILstrToDATE(Valor))) : QString();
  // Cut first and trimmed after, so blanks left at the end by the cut go too.
  return rUTILmaiusculo((f && f->Tamanho > 0 ? Valor.left(f->Tamanho) : Valor).trimmed());
}

}  // namespace

// Built at the first call and kept until the program ends. LinhaPENDENTE, DonoDALINHA and
// kindDAlinha hold addresses inside it, which stay valid because the list is const.
const QList<DeclaracaoREGISTRO>& rDeclaracoesREGISTROs() {
  static const QList<DeclaracaoREGISTRO> d = declarar();
  return d;
}

const DeclaracaoREGISTRO& rDeclaracaoREGISTRO(TipoREGISTRO Tipo) {
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs())
    if (d.Tipo == Tipo) return d;
  // Reaching this is undefined behaviour, so a new TipoREGISTRO needs its entry in declarar before
  // it is asked for here.
  Q_UNREACHABLE();
}

// Null means the table is not the main table of a kind, which is ordinary for most hanging tables;
// kindDAlinha depends on that answer to stop.
const DeclaracaoREGISTRO* rDeclaracaoDAtabela(const QString& Tabela) {
  const QString t = rUTILtabelaDoSQL(Tabela).trimmed();
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs())
    if (d.Tabela.compare(t, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

// Returns the first entry when a table has several with the same link: for the product's own
// fFornePR, that is the one linked by CODIGO, not the one by NUM_PRODUTO. Null when there is none.
const PendenteTABELA* rPendenteDE(TipoREGISTRO Tipo, const QString& Tabela, VinculoPENDENTE Vinculo) {
  for (const PendenteTABELA& p : rDeclaracaoREGISTRO(Tipo).Pendentes)
    if (p.Vinculo == Vinculo && mesmaTABELA(p.Tabela, Tabela)) return &p;
  return nullptr;
}

// The values come in the order of DoREGISTRO, ready to stand beside Campos in a search or an
// update. A field the record lacks gives an empty value, keeping the positions aligned.
ArrayString rValoresDOregistro(const PendenteTABELA& Pendente, const LinhaREGISTRO& Registro) {
  ArrayString r;
  for (const QString& c : Pendente.DoREGISTRO) r << campoDA(Registro, c).trimmed();
  return r;
}

bool rMesmoVALORchave(const QString& A, const QString& B) {
  const bool va = rUTILisEMPTY(A), vb = rUTILisEMPTY(B);
  // Empty equals empty and nothing else, which keeps a row without a key from being linked to a
  // record that has one.
  if (va || vb) return va && vb;
  if (rUTILigual(A, B)) return true;
  // Second chance for numbers written differently, as "12" and "12,00". Both sides must look like
  // a number column's value, so a code with a leading zero doesn't get here.
  return numero(A) && numero(B) && rUTILstrToFLOAT(A) == rUTILstrToFLOAT(B);
}

// Either sign is enough: a mark column holding S, in either case, or a filled settlement date. A
// table declared with neither has no settled rows.
bool rLinhaQUITADA(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha) {
  for (const QString& c : Pendente.Marcas)
    if (campoDA(Linha, c).trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0) return true;
  for (const QString& c : Pendente.Datas)
    if (rUTILnotEMPTY(campoDA(Linha, c))) return true;
  return false;
}

NotasGRAVADAS rNotasGERADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha) {
  NotasGRAVADAS r;
  if (Pendente.NotasGERADAS.isEmpty()) return r;
  for (const QString& item : campoDA(Linha, Pendente.NotasGERADAS).split(u';', Qt::SkipEmptyParts)) {
    const qsizetype igual = item.indexOf(u'=');
    // Reads items written as FIELD=mark and parted by semicolons. An item with no name before the
    // equals sign is ignored, and the names become capitals, as the lookups expect.
    if (igual > 0) r.insert(item.left(igual).trimmed().toUpper(), item.mid(igual + 1).trimmed());
  }
  return r;
}

QString rMarcaNOTA(const PendenteTABELA& Pendente, const QString& Campo, const QString& Valor) {
  // The mark is taken from the value in its stored form, so a value cut, rounded or put in
  // capitals by the database still gives the mark computed when it was generated.
  const QByteArray v = valorGUARDADO(Pendente.Tabela, Campo, Valor).toUtf8();
  // Eight hexadecimal digits are enough to notice a change and short enough for the marks of
  // several columns to fit in one. Changing the length or the hash would make the marks already
  // stored look like typed values.
  return QString::fromLatin1(QCryptographicHash::hash(v, QCryptographicHash::Sha1).toHex().left(8).toUpper());
}

QString rTextoNOTASgeradas(const PendenteTABELA& Pendente, const NotasGRAVADAS& Marcas) {
  QStringList r;
  // Follows the order of Notas, not the map's, so the same marks give the same text. Marks of
  // columns outside Notas are dropped. rNotasGERADAS reads this format back.
  for (const QString& c : Pendente.Notas)
    if (Marcas.contains(c.toUpper())) r << c.toUpper() + u'=' + Marcas.value(c.toUpper());
  return r.join(u';');
}

ArrayString rNotasDIGITADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha,
                            const NotasGRAVADAS* Referencia) {
  ArrayString r;
  NotasGRAVADAS marcas = rNotasGERADAS(Pendente, Linha);
  // Referencia stands in for a row that has no marks of its own; marks found in the row win over
  // it.
  if (marcas.isEmpty() && Referencia) marcas = *Referencia;
  // The table records marks, this row has none and there is nothing to compare with: what was
  // typed can't be told from what was generated, and no column is reported. The values of such a
  // row don't block a delete.
  if (marcas.isEmpty() && !Pendente.NotasGERADAS.isEmpty() && !Referencia) return r;
  for (const QString& c : Pendente.Notas) {
    const QString valor = campoDA(Linha, c);
    const auto m = marcas.constFind(c.toUpper());
    // With a mark, the column was typed if its value no longer gives that mark, clearing it
    // included. Without one, a filled column counts as typed; a number of zero is stored as empty
    // and doesn't count.
    const bool digitada =
        m != marcas.cend() ? *m != rMarcaNOTA(Pendente, c, valor) : !valorGUARDADO(Pendente.Tabela, c, valor).isEmpty();
    if (digitada) r << c;
  }
  return r;
}

QString rNomesDAsNOTAS(const PendenteTABELA& Pendente, const ArrayString& Campos) {
  QStringList r;
  for (const QString& c : Campos) {
    QString rotulo;
    rUTILlabelDOcampo(Pendente.Tabela, c, rotulo);
    // Falls back to the column's own name when the schema has no label for it.
    r << rUTILmaiusculo(rotulo.trimmed().isEmpty() ? c : rotulo.trimmed());
  }
  return r.join(QStringLiteral(",  "));
}

// Describes what the user did on a row, and an empty text means the delete may take it. The parts
// add up: a row both numbered and settled shows both, joined by commas.
QString rTrabalhoDAlinha(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha, bool* Falhou) {
  QStringList r;
  if (Pendente.Sempre) return QStringLiteral("GUARDADO");
  for (const QString& c : Pendente.Numeros)
    if (rUTILnotEMPTY(campoDA(Linha, c)))
      r << QStringLiteral("NUMERADA ( Nº  ") + campoDA(Linha, c).trimmed() + QStringLiteral(" )");
  for (const QString& c : Pendente.Marcas)
    if (campoDA(Linha, c).trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0)
      r << QStringLiteral("MARCADA  COMO  QUITADA");
  for (const QString& c : Pendente.Datas)
    if (rUTILnotEMPTY(campoDA(Linha, c))) r << QStringLiteral("QUITADA  EM  ") + campoDA(Linha, c).trimmed();
  const ArrayString digitadas = rNotasDIGITADAS(Pendente, Linha);
  if (!digitadas.isEmpty())
    r << QStringLiteral("DIGITADA ( ") + rNomesDAsNOTAS(Pendente, digitadas) + QStringLiteral(" )");
  // Sub-rows are gathered as table and row number, so one reached by both routes of conta counts
  // once.
  QSet<QString> vistas;
  for (const SubLINHAsPENDENTEs& s : Pendente.Sub) {
    ArrayString valores;
    for (const QString& c : s.DaLINHA) valores << campoDA(Linha, c).trimmed();
    // A route needs each of its values. With the instalment empty, the universal key alone would
    // bring in sub-rows that say nothing about this account.
    if (std::any_of(valores.cbegin(), valores.cend(), [](const QString& v) { return rUTILisEMPTY(v); })) continue;
    QList<LinhaREGISTRO> sub;
    if (!linhasCOM(s.Tabela, s.Campos, valores, sub)) {
      if (Falhou) *Falhou = true;
      // Beside the flag, the text itself becomes non-empty, so a caller that passes no Falhou
      // doesn't take an unread row for an untouched one.
      r << QStringLiteral("NÃO  LIDA");
      continue;
    }
    for (const LinhaREGISTRO& l : std::as_const(sub)) vistas.insert(s.Tabela.toUpper() + u'#' + l.value(kNUMERO));
  }
  if (!vistas.isEmpty())
    r << QStringLiteral("COM  ") + QString::number(vistas.size()) +
             (vistas.size() == 1 ? QStringLiteral("  LANÇAMENTO") : QStringLiteral("  LANÇAMENTOS"));
  return r.join(QStringLiteral(",  "));
}

// The one place that decides which rows belong to a record; checking, deleting, moving and copying
// all rely on it. The linking columns come first, then the universal key, then the tie-break by
// name. False means a failed read, and no rows with true means there are none.
bool rLinhasPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const PendenteTABELA& Pendente,
                      const LinhaREGISTRO& Registro, const QString& Universal, QList<LinhaPENDENTE>& Linhas) {
  QList<LinhaREGISTRO> l;
  if (!linhasCOM(Pendente.Tabela, Pendente.Campos, rValoresDOregistro(Pendente, Registro), l)) return false;
  bool repartida = false;
  // The extra read of the record's own table is made just when there is a tie-break to apply and
  // rows to apply it to.
  if (!Pendente.DesempateCAMPOs.isEmpty() && !l.isEmpty() &&
      !chaveREPARTIDA(Declaracao, Registro, Universal, repartida))
    return false;
  for (const LinhaREGISTRO& x : std::as_const(l)) {
    // A row under another universal key is kept if the declaration has legacy columns and they
    // match. Without that list it is refused outright, which is why emptiness is tested first:
    // comOSvalores would accept an empty list.
    if (Pendente.MesmoUNIVERSAL && x.value(kUNIVERSAL).trimmed() != Universal.trimmed() &&
        (Pendente.LegadoCAMPOs.isEmpty() ||
         !comOSvalores(x, Pendente.LegadoCAMPOs, Registro, Pendente.LegadoDoREGISTRO)))
      continue;
    // While the key is shared, a row naming neither record belongs to none of them and is left
    // out.
    if (repartida && !comOSvalores(x, Pendente.DesempateCAMPOs, Registro, Pendente.DesempateDoREGISTRO)) continue;
    // Holds the address of Pendente, so the argument must outlive the rows; the elements of the
    // static list do.
    Linhas << LinhaPENDENTE{&Pendente, x};
  }
  return true;
}

// A key of several fields is joined with slashes: a user shows its number and its name.
QString rNumeroDOregistro(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro) {
  QStringList r;
  for (const QString& c : Declaracao.Chave) r << campoDA(Registro, c).trimmed();
  return r.join(QStringLiteral(" / "));
}

// The closing sentence says nothing was deleted, so the text suits a refusal decided before
// rApagarPENDENTEs has run.
QString rTextoEXCLUSAOrecusada(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro,
                               const QStringList& Motivos) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("O  ") + Declaracao.Nome + QStringLiteral("  ") + rNumeroDOregistro(Declaracao, Registro) +
         QStringLiteral("  NÃO  PODE  SER  EXCLUÍDO:") + crlf + crlf + Motivos.join(crlf) + crlf + crlf +
         QStringLiteral("NADA  FOI  EXCLUÍDO");
}

// Read both results: false is a failed read, while true with lines in Motivos is the refusal.
// Lines are appended, so pass an empty list.
bool rImpedeEXCLUSAO(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                     QStringList& Motivos) {
  naoLIDA.clear();
  return impede(Declaracao, Registro, Universal, Motivos, 0);
}

// Deletes the hanging rows, not the record's own row, which is left to the caller. False when a
// read or a delete failed or there is no fV2.
bool rApagarPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                      const ArrayString& Exceto) {
  naoLIDA.clear();
  return fV2 && apagar(Declaracao, Registro, Universal, Exceto, 0);
}

// Looks for own rows already stored under the new key, which would mix with the record's after a
// renumbering. Call it before rMoverPENDENTEs: afterwards the moved rows themselves would be
// found.
bool rPendentesNOnovo(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                      const QString& Universal, QStringList& Tabelas) {
  naoLIDA.clear();
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    // Tables whose key stays the same are passed over, as the search there would find the record's
    // present rows and report them as a conflict.
    if (p.Vinculo != VinculoPENDENTE::Proprias || !mudou(p, Antes, Depois)) continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(Declaracao, p, Depois, Universal, linhas)) return false;
    // Collects labels for the user, each once, not table names.
    if (!linhas.isEmpty() && !Tabelas.contains(p.Nome)) Tabelas << p.Nome;
  }
  return true;
}

// Doesn't check whether the new key is taken; rPendentesNOnovo and rIdentidadeDEoutro answer that
// beforehand. On a failure the rows already moved keep the new key.
bool rMoverPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                     const QString& Universal) {
  naoLIDA.clear();
  return fV2 && mover(Declaracao, Antes, Depois, Universal, 0);
}

// Copies own rows and leaves references and history with the original. Nested kinds are not
// followed: a table is copied if this declaration lists it.
bool rCopiarPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Origem, const QString& UniversalORIGEM,
                      const LinhaREGISTRO& Copia, const QString& UniversalCOPIA, const ArrayString& Exceto) {
  if (!fV1 || !fV2) return false;
  const QString chaveORIGEM = campoDA(Origem, Declaracao.Chave.value(0)).trimmed();
  const QString chaveCOPIA = campoDA(Copia, Declaracao.Chave.value(0)).trimmed();
  // Shared by the whole walk, not per table entry: a product's supplier row, found by code and
  // again by number, would otherwise be copied twice.
  QSet<QString> copiadas;
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo != VinculoPENDENTE::Proprias || !existe(p.Tabela)) continue;
    if (std::any_of(Exceto.cbegin(), Exceto.cend(), [&p](const QString& t) { return mesmaTABELA(t, p.Tabela); }))
      continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(Declaracao, p, Origem, UniversalORIGEM, linhas)) return false;
    QHash<QString, LinhaREGISTRO> porNUMERO;
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      // A row named by two of the record's columns is copied once.
      const QString n = l.Linha.value(kNUMERO).trimmed();
      // The row number is what finds the row again in the dataset below, so a row without one
      // can't be copied.
      if (n.isEmpty() || copiadas.contains(p.Tabela.toUpper() + u'#' + n)) continue;
      copiadas.insert(p.Tabela.toUpper() + u'#' + n);
      porNUMERO.insert(n, l.Linha);
    }
    if (porNUMERO.isEmpty()) continue;
    // Each row copied as stored, under the copy's key and universal key.
    TQs q;
    if (!fV1->rQsLOCATE(q, p.Tabela, p.Campos, rValoresDOregistro(p, Origem), true)) return !fV1->rFalhouLOCATE();
    TDataSet* d = q.rDataSET();
    if (!d) return false;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      // The search by the linking columns may bring more rows than belong to the record; those
      // rLinhasPENDENTEs left out are skipped here.
      const auto l = porNUMERO.constFind(q.rAsString(kNUMERO, true).trimmed());
      if (l == porNUMERO.cend()) continue;
      // The copy gets the new key and the new universal key in place of the stored ones. Without
      // the latter, its rows would still answer to the original record wherever that key is
      // compared.
      ArrayString campos = p.Campos + ArrayString{kUNIVERSAL}, valores = rValoresDOregistro(p, Copia);
      valores << UniversalCOPIA;
      for (const QString& c : p.Prefixados) {
        const QString v = campoDA(*l, c).trimmed();
        const qsizetype traco = v.indexOf(u'-');
        // Same rule as in mover: copied from 521 to 600, instalment "521-2" becomes "600-2", and a
        // text that doesn't begin with the original's number is kept.
        if (traco <= 0 || !rMesmoVALORchave(v.left(traco), chaveORIGEM)) continue;
        campos << c;
        valores << chaveCOPIA + v.mid(traco);
      }
      // Set before each copy because it is tested right after: a false left by an earlier write
      // would be taken for a failure of this one.
      fV2->GravacaoOK = true;
      if (!fV2->rCopyREG(d, p.Tabela, true, campos, valores) || !fV2->GravacaoOK) return false;
    }
  }
  return true;
}

// Call it right after the failure, since the next check, delete or move clears naoLIDA. Fim is the
// caller's closing phrase, and the reason of the failure is cut at 300 characters to keep the
// message readable.
QString rTextoDEPENDENTEsNAOlidos(const QString& Fim) {
  return QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  QUE  DEPENDE  DO  REGISTRO ..  ") +
         (naoLIDA.isEmpty() ? QString()
                            : QStringLiteral("OS  REGISTROS  DE  ") + naoLIDA.toUpper() +
                                  QStringLiteral("  NÃO  PUDERAM  SER  LIDOS ..  ")) +
         Fim + QStringLiteral("  ..  ") + rMotivoDAultimaFALHA().trimmed().left(300);
}

// The way back from espelho: given a line of a list of sellers, drivers or crews, finds the person
// it belongs to. True with Dono empty means the line is an entry of its own; false means a table
// could not be read.
bool rDonoDAlinha(const QString& Tabela, const LinhaREGISTRO& Linha, DonoDALINHA& Dono) {
  Dono = {};
  naoLIDA.clear();
  const QString universal = Linha.value(kUNIVERSAL).trimmed();
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs())
    for (const PendenteTABELA& p : d.Pendentes) {
      // Keeps the entries that carry both a universal key rule and legacy columns, which here are
      // those made by espelho.
      if (p.Vinculo != VinculoPENDENTE::Proprias || !p.MesmoUNIVERSAL || p.LegadoCAMPOs.isEmpty() ||
          !mesmaTABELA(p.Tabela, Tabela))
        continue;
      ArrayString valores;
      for (const QString& c : p.Campos) valores << campoDA(Linha, c).trimmed();
      QList<LinhaREGISTRO> donos;
      // The pairs are used in reverse: the line's Campos values are sought in the record's
      // DoREGISTRO fields.
      if (!linhasCOM(d.Tabela, p.DoREGISTRO, valores, donos)) return false;
      for (const LinhaREGISTRO& x : std::as_const(donos)) {
        // The same two ways as in rLinhasPENDENTEs, except that an empty universal key proves
        // nothing here: the line must then match by number and name.
        const bool seu = (!universal.isEmpty() && x.value(kUNIVERSAL).trimmed() == universal) ||
                         comOSvalores(Linha, p.LegadoCAMPOs, x, p.LegadoDoREGISTRO);
        if (!seu) continue;
        Dono = {&d, &p, x};
        return true;
      }
    }
  return true;
}

// Includes tables reached through sub-rows and nested kinds, so it covers more than the
// declaration's own entries.
ArrayString rTabelasDAdeclaracao(const DeclaracaoREGISTRO& Declaracao) {
  ArrayString r;
  tabelasDA(Declaracao, r, 0);
  return r;
}

// The fields that together tell one record from another where a number may be shared: for a
// driver, NUM_MOTORISTA and NOME_DO_MOTORISTA. Kinds without a tie-break give an empty list,
// meaning there is nothing to compare.
ArrayString rIdentidadeDOregistro(const DeclaracaoREGISTRO& Declaracao) {
  ArrayString nomes;
  for (const PendenteTABELA& p : Declaracao.Pendentes)
    for (const QString& c : p.DesempateDoREGISTRO)
      if (!nomes.contains(c, Qt::CaseInsensitive)) nomes << c;
  return nomes.isEmpty() ? ArrayString{} : Declaracao.Chave + nomes;
}

// Tells whether the edited record would become indistinguishable from another one. As in the other
// checks, false is a failed read; a refusal is true with text in Recusa.
bool rIdentidadeDEoutro(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                        QString& Recusa) {
  Recusa.clear();
  const ArrayString campos = rIdentidadeDOregistro(Declaracao);
  // An unchanged identity passes even if another record already shares it, so such a record can
  // still be saved with other edits.
  if (campos.isEmpty() || !mudaram(campos, Antes, Depois)) return true;
  ArrayString chave;
  for (const QString& c : Declaracao.Chave) chave << campoDA(Depois, c).trimmed();
  QList<LinhaREGISTRO> outros;
  if (!linhasCOM(Declaracao.Tabela, Declaracao.Chave, chave, outros)) return false;
  const QString numero = Antes.value(kNUMERO).trimmed(), universal = Antes.value(kUNIVERSAL).trimmed();
  const auto identidade = [&campos](const LinhaREGISTRO& l) {
    QStringList r;
    for (const QString& c : campos) r << campoDA(l, c).trimmed();
    return r.join(QStringLiteral(" / "));
  };
  for (const LinhaREGISTRO& l : std::as_const(outros)) {
    // The record being saved may be among those found and must not clash with itself. Its row
    // number decides, or its universal key when it has no number.
    const bool propria = !numero.isEmpty() ? l.value(kNUMERO).trimmed() == numero
                                           : !universal.isEmpty() && l.value(kUNIVERSAL).trimmed() == universal;
    // Number and name must both coincide. Moving to number 7 held under another name is allowed,
    // since the name still tells the documents' rows apart.
    if (propria || !comOSvalores(l, campos, Depois, campos)) continue;
    Recusa = QStringLiteral("O  ") + Declaracao.Nome + QStringLiteral("  ") + identidade(Antes) +
             QStringLiteral("  NÃO  PODE  PASSAR  A  ") + identidade(Depois) +
             QStringLiteral(":  ESSE  NÚMERO  E  ESSE  NOME  SÃO  DE  OUTRO  ") + Declaracao.Nome +
             QStringLiteral(",  E  OS  DOCUMENTOS  NÃO  DISTINGUIRIAM  MAIS  OS  DOIS ..  NADA  FOI  SALVO");
    return true;
  }
  return true;
}
