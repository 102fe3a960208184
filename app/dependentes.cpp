#include "app/dependentes.h"

#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kUNIVERSAL = QStringLiteral("IDENTIFICADORUNIVERSAL");
const QString kNUMERO = QStringLiteral("NUMREGISTRO");

using V = VinculoPENDENTE;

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
  p.DoREGISTRO = p.Campos;
  p.Vinculo = Vinculo;
  p.Nome = QString::fromUtf8(Nome);
  return p;
}
// The same, its columns holding other fields of the record.
PendenteTABELA P(const char* Tabela, std::initializer_list<const char*> Campos,
                 std::initializer_list<const char*> DoREGISTRO, V Vinculo, const char* Nome) {
  PendenteTABELA p = P(Tabela, Campos, Vinculo, Nome);
  p.DoREGISTRO = L(DoREGISTRO);
  return p;
}

// An instalment-like account of a document (its receivables or payables): numbered in its
// own form, marked, dated, with sub-rows of its own.
PendenteTABELA conta(PendenteTABELA p, const char* Numero, const char* Marca, const char* Data, const char* SubTABELA) {
  p.Numeros = L({Numero});
  p.Marcas = L({Marca});
  p.Datas = L({Data});
  p.Sub = {{QString::fromLatin1(SubTABELA), L({Numero}), L({Numero})},
           {QString::fromLatin1(SubTABELA), L({"IdentificadorUNIVERSAL", "PARCELA"}),
            L({"IdentificadorUNIVERSAL", "PARCELA"})}};
  p.Prefixados = L({"PARCELA"});
  return p;
}
// The columns the user types in the account's own screens, and where the generation
// records what it wrote in them (none: it writes none of them).
PendenteTABELA notas(PendenteTABELA p, std::initializer_list<const char*> Campos, const char* Gerado = "") {
  p.Notas = L(Campos);
  p.NotasGERADAS = QString::fromLatin1(Gerado);
  return p;
}
PendenteTABELA sempre(PendenteTABELA p) {
  p.Sempre = true;
  return p;
}
PendenteTABELA prefixados(PendenteTABELA p, std::initializer_list<const char*> Campos) {
  p.Prefixados = L(Campos);
  return p;
}
PendenteTABELA doUNIVERSAL(PendenteTABELA p) {
  p.MesmoUNIVERSAL = true;
  return p;
}

QList<DeclaracaoREGISTRO> declarar() {
  QList<DeclaracaoREGISTRO> r;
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
                              P("fPedi", {"NUM_CLIENTE"}, V::Referencias, "PEDIDOS"),
                              P("fIPedi", {"NUM_CLIENTE"}, V::Referencias, "ITENS  DE  PEDIDOS"),
                              P("fReceber", {"NUM_CLIENTE"}, V::Referencias, "CONTAS  A  RECEBER"),
                              P("fSubRECEBER", {"NUM_CLIENTE"}, V::Referencias, "RECEBIMENTOS"),
                              P("fProgREC", {"NUM_CLIENTE"}, V::Referencias, "PROGRAMAÇÕES  A  RECEBER"),
                              P("fMUSICAs", {"NUM_CLIENTE"}, V::Referencias, "PROGRAMAS  MUSICAIS"),
                              P("fAgenciaCLI", {"NUM_CLIENTE"}, V::Referencias, "CLIENTES  DE  AGENCIAS"),
                              P("fEstoqueEXTERNO", {"NUM_CLIENTE"}, V::Referencias, "ESTOQUES  EXTERNOS"),
                          }};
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
  r << DeclaracaoREGISTRO{TipoREGISTRO::Produto,
                          QStringLiteral("PRODUTO"),
                          QStringLiteral("fProduto"),
                          L({"CODIGO"}),
                          L({"CODIGO", "NUM_PRODUTO"}),
                          {
                              P("fFornePR", {"CODIGO"}, V::Proprias, "FORNECEDORES"),
                              P("fNumSERIE", {"CODIGO"}, V::Proprias, "NÚMEROS  DE  SÉRIE"),
                              P("fPrecoPR", {"CODIGO"}, V::Proprias, "PREÇOS"),
                              P("fItensPR", {"NUM_PRODUTO"}, V::Proprias, "ITENS  DO  KIT"),
                              P("fEstoqueEXTERNO", {"NUM_PRODUTO"}, V::Proprias, "ESTOQUE  EXTERNO"),
                              P("fFotoPR", {"NUM_PRODUTO"}, V::Proprias, "FOTOS"),
                              P("fEstoque", {"GRUPO", "CODIGO"}, V::Proprias, "ESTOQUE"),
                              P("fItensPR", {"GRUPO", "CODIGO"}, V::Referencias, "KITS"),
                              P("fIOrca", {"GRUPO", "CODIGO"}, V::Referencias, "ITENS  DE  ORÇAMENTOS"),
                              P("fIPedi", {"GRUPO", "CODIGO"}, V::Referencias, "ITENS  DE  PEDIDOS"),
                              P("fFornePRorca", {"GRUPO", "CODIGO"}, V::Referencias, "FORNECEDORES  DE  ORÇAMENTOS"),
                              P("fFornePRped", {"GRUPO", "CODIGO"}, V::Referencias, "FORNECEDORES  DE  PEDIDOS"),
                              P("fFornePRutil", {"GRUPO", "CODIGO"}, V::Referencias, "FORNECEDORES  DE  PEDIDOS"),
                              P("fEntraPR", {"GRUPO", "CODIGO"}, V::Historico, "ENTRADAS"),
                              P("fSaidaPR", {"GRUPO", "CODIGO"}, V::Historico, "SAÍDAS"),
                              P("fDevPROD", {"GRUPO", "CODIGO"}, V::Historico, "DEVOLUÇÕES"),
                          }};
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
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::Funcionario,
      QStringLiteral("FUNCIONARIO"),
      QStringLiteral("fPessoas"),
      L({"NUM_FUNCIONARIO"}),
      L({"NUM_FUNCIONARIO"}),
      {
          // The person's lines in the lists of sellers, drivers and crews.
          P("fVended", {"NUM_VENDEDOR"}, {"NUM_FUNCIONARIO"}, V::Proprias, "VENDEDORES"),
          P("fMotorista", {"NUM_MOTORISTA"}, {"NUM_FUNCIONARIO"}, V::Proprias, "MOTORISTAS"),
          P("fEquipe", {"NUM_FUNCIONARIO"}, V::Proprias, "MÃO  DE  OBRA"),
          P("fSenha", {"NUM_FUNCIONARIO"}, V::Referencias, "USUÁRIOS"),
          P("fOperadorPEDI", {"NUM_FUNCIONARIO"}, V::Referencias, "OPERADORES  DE  PEDIDOS"),
          P("fEquipeMONTAped", {"NUM_FUNCIONARIO"}, V::Referencias, "MONTAGENS  DE  PEDIDOS"),
          P("fEquipeDESMONTAped", {"NUM_FUNCIONARIO"}, V::Referencias, "DESMONTAGENS  DE  PEDIDOS"),
          P("fMotoristaPEDI", {"NUM_MOTORISTA"}, {"NUM_FUNCIONARIO"}, V::Referencias, "MOTORISTAS  DE  PEDIDOS"),
          P("fOperadorORCA", {"NUM_FUNCIONARIO"}, V::Referencias, "OPERADORES  DE  ORÇAMENTOS"),
          P("fEquipeMONTAorca", {"NUM_FUNCIONARIO"}, V::Referencias, "MONTAGENS  DE  ORÇAMENTOS"),
          P("fEquipeDESMONTAorca", {"NUM_FUNCIONARIO"}, V::Referencias, "DESMONTAGENS  DE  ORÇAMENTOS"),
          P("fMotoristaORCA", {"NUM_MOTORISTA"}, {"NUM_FUNCIONARIO"}, V::Referencias, "MOTORISTAS  DE  ORÇAMENTOS"),
      }};
  r << DeclaracaoREGISTRO{TipoREGISTRO::Orcamento,
                          QStringLiteral("ORÇAMENTO"),
                          QStringLiteral("fOrca"),
                          L({"ORCAMENTO"}),
                          L({"ORCAMENTO"}),
                          {
                              P("fIOrca", {"ORCAMENTO"}, V::Proprias, "ITENS"),
                              prefixados(P("fOrcaREC", {"ORCAMENTO"}, V::Proprias, "PARCELAS"), {"PARCELA"}),
                              P("fFornePRorca", {"ORCAMENTO"}, V::Proprias, "FORNECEDORES"),
                              P("fEndORCA", {"ORCAMENTO"}, V::Proprias, "ENDEREÇOS"),
                              P("fOperadorORCA", {"ORCAMENTO"}, V::Proprias, "OPERADORES"),
                              P("fMotoristaORCA", {"ORCAMENTO"}, V::Proprias, "MOTORISTAS"),
                              P("fEquipeMONTAorca", {"ORCAMENTO"}, V::Proprias, "MONTAGEM"),
                              P("fEquipeDESMONTAorca", {"ORCAMENTO"}, V::Proprias, "DESMONTAGEM"),
                              P("fOpeORCA", {"ORCAMENTO"}, V::Proprias, "OPERADORES"),
                              // What became of the quote: the order made from it names it.
                              P("fPedi", {"ORCAMENTO"}, V::Historico, "PEDIDOS"),
                              P("fIPedi", {"ORCAMENTO"}, V::Historico, "ITENS  DE  PEDIDOS"),
                          }};
  r << DeclaracaoREGISTRO{
      TipoREGISTRO::Pedido,
      QStringLiteral("PEDIDO"),
      QStringLiteral("fPedi"),
      L({"PEDIDO"}),
      L({"PEDIDO"}),
      {
          P("fIPedi", {"PEDIDO"}, V::Proprias, "ITENS"),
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
          // The quote the order was made from says which order it became.
          P("fOrca", {"PEDIDO"}, V::Historico, "ORÇAMENTOS"),
      }};
  r << DeclaracaoREGISTRO{TipoREGISTRO::Pagar,
                          QStringLiteral("CONTA  A  PAGAR"),
                          QStringLiteral("fPagar"),
                          L({"NUM_DESPESA"}),
                          L({"NUM_DESPESA"}),
                          {
                              // Shown and written by the payable's own form.
                              P("fSubPAGAR", {"NUM_DESPESA"}, V::Proprias, "PAGAMENTOS"),
                          }};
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
  return r;
}

QString campoDA(const LinhaREGISTRO& Linha, const QString& Campo) { return Linha.value(Campo.toUpper()); }

// A number as a number column holds it; a code with a leading zero ("02") is a text.
bool numero(const QString& Texto) {
  static const QRegularExpression r(QStringLiteral("^\\s*-?(0|[1-9][0-9.]*)(,[0-9]*)?\\s*$"));
  return r.match(Texto).hasMatch();
}

bool existe(const QString& Tabela) { return rUTILindexTABELA(rUTILtabelaDoSQL(Tabela)) >= 0; }

// The rows of a table whose columns hold those values exactly (an empty value only an
// empty column); false when the read failed.
bool linhasCOM(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores, const QString& Universal,
               QList<LinhaREGISTRO>& Linhas) {
  if (!fV1 || !existe(Tabela) || rUTILtodosVAZIOs(Valores)) return true;
  TQs q;
  if (!fV1->rQsLOCATE(q, Tabela, Campos, Valores, true)) return !fV1->rFalhouLOCATE();
  TDataSet* d = q.rDataSET();
  if (!d) return false;
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    LinhaREGISTRO l;
    for (const TField* f : d->Fields()) l.insert(f->FieldName.toUpper(), q.rAsString(f->FieldName, true));
    bool mesma = true;
    for (qsizetype i = 0; i < Campos.size() && mesma; ++i)
      mesma = rMesmoVALORchave(campoDA(l, Campos[i]), Valores.value(i));
    if (mesma && !Universal.isNull()) mesma = l.value(kUNIVERSAL).trimmed() == Universal.trimmed();
    if (mesma) Linhas << l;
  }
  return true;
}

QString universalDO(const PendenteTABELA& p, const QString& Universal) {
  // A null text: no condition on the universal key.
  return p.MesmoUNIVERSAL ? Universal.trimmed() : QString();
}

// Whether the record's values the table's rows carry differ between the two rows.
bool mudou(const PendenteTABELA& p, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois) {
  const ArrayString a = rValoresDOregistro(p, Antes), d = rValoresDOregistro(p, Depois);
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!rMesmoVALORchave(a[i], d.value(i))) return true;
  return false;
}

// A value of a column as the database keeps it: a number at the column's decimals (none
// for zero or empty), a date as its day (none for an empty one), a text cut at the
// column's size, trimmed and in capitals (the access libraries that write in capitals).
QString valorGUARDADO(const QString& Tabela, const QString& Campo, const QString& Valor) {
  const qint32 t = rUTILindexTABELA(rUTILtabelaDoSQL(Tabela));
  const qint32 c = t >= 0 ? rUTILindexCAMPO(t, Campo) : -1;
  const InfoField* f = c >= 0 ? &TabelasSYS[t].CAMPOS[c] : nullptr;
  const QChar tipo = f ? f->Tipo.toUpper() : QChar(u'C');
  if (tipo == u'N') {
    const qint64 n = qRound64(rUTILstrToFLOAT(Valor) * std::pow(10.0, std::clamp(f->Decimais, 0, 9)));
    return n == 0 ? QString() : QString::number(n);
  }
  if (tipo == u'D') return rUTILdataOK(Valor) ? QString::number(qint64(rUTILstrToDATE(Valor))) : QString();
  return rUTILmaiusculo((f && f->Tamanho > 0 ? Valor.left(f->Tamanho) : Valor).trimmed());
}

}  // namespace

const QList<DeclaracaoREGISTRO>& rDeclaracoesREGISTROs() {
  static const QList<DeclaracaoREGISTRO> d = declarar();
  return d;
}

const DeclaracaoREGISTRO& rDeclaracaoREGISTRO(TipoREGISTRO Tipo) {
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs())
    if (d.Tipo == Tipo) return d;
  Q_UNREACHABLE();
}

const DeclaracaoREGISTRO* rDeclaracaoDAtabela(const QString& Tabela) {
  const QString t = rUTILtabelaDoSQL(Tabela).trimmed();
  for (const DeclaracaoREGISTRO& d : rDeclaracoesREGISTROs())
    if (d.Tabela.compare(t, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

const PendenteTABELA* rPendenteDE(TipoREGISTRO Tipo, const QString& Tabela, VinculoPENDENTE Vinculo) {
  for (const PendenteTABELA& p : rDeclaracaoREGISTRO(Tipo).Pendentes)
    if (p.Vinculo == Vinculo && p.Tabela.compare(rUTILtabelaDoSQL(Tabela).trimmed(), Qt::CaseInsensitive) == 0)
      return &p;
  return nullptr;
}

ArrayString rValoresDOregistro(const PendenteTABELA& Pendente, const LinhaREGISTRO& Registro) {
  ArrayString r;
  for (const QString& c : Pendente.DoREGISTRO) r << campoDA(Registro, c).trimmed();
  return r;
}

bool rMesmoVALORchave(const QString& A, const QString& B) {
  const bool va = rUTILisEMPTY(A), vb = rUTILisEMPTY(B);
  if (va || vb) return va && vb;
  if (rUTILigual(A, B)) return true;
  return numero(A) && numero(B) && rUTILstrToFLOAT(A) == rUTILstrToFLOAT(B);
}

NotasGRAVADAS rNotasGERADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha) {
  NotasGRAVADAS r;
  if (Pendente.NotasGERADAS.isEmpty()) return r;
  for (const QString& item : campoDA(Linha, Pendente.NotasGERADAS).split(u';', Qt::SkipEmptyParts)) {
    const qsizetype igual = item.indexOf(u'=');
    if (igual > 0) r.insert(item.left(igual).trimmed().toUpper(), item.mid(igual + 1).trimmed());
  }
  return r;
}

QString rMarcaNOTA(const PendenteTABELA& Pendente, const QString& Campo, const QString& Valor) {
  const QByteArray v = valorGUARDADO(Pendente.Tabela, Campo, Valor).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(v, QCryptographicHash::Sha1).toHex().left(8).toUpper());
}

QString rTextoNOTASgeradas(const PendenteTABELA& Pendente, const NotasGRAVADAS& Marcas) {
  QStringList r;
  for (const QString& c : Pendente.Notas)
    if (Marcas.contains(c.toUpper())) r << c.toUpper() + u'=' + Marcas.value(c.toUpper());
  return r.join(u';');
}

ArrayString rNotasDIGITADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha,
                            const NotasGRAVADAS* Referencia) {
  ArrayString r;
  NotasGRAVADAS marcas = rNotasGERADAS(Pendente, Linha);
  if (marcas.isEmpty() && Referencia) marcas = *Referencia;
  if (marcas.isEmpty() && !Pendente.NotasGERADAS.isEmpty() && !Referencia) return r;
  for (const QString& c : Pendente.Notas) {
    const QString valor = campoDA(Linha, c);
    const auto m = marcas.constFind(c.toUpper());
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
    r << rUTILmaiusculo(rotulo.trimmed().isEmpty() ? c : rotulo.trimmed());
  }
  return r.join(QStringLiteral(",  "));
}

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
  QSet<QString> vistas;
  for (const SubLINHAsPENDENTEs& s : Pendente.Sub) {
    ArrayString valores;
    for (const QString& c : s.DaLINHA) valores << campoDA(Linha, c).trimmed();
    if (std::any_of(valores.cbegin(), valores.cend(), [](const QString& v) { return rUTILisEMPTY(v); })) continue;
    QList<LinhaREGISTRO> sub;
    if (!linhasCOM(s.Tabela, s.Campos, valores, QString(), sub)) {
      if (Falhou) *Falhou = true;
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

bool rLinhasPENDENTEs(const PendenteTABELA& Pendente, const LinhaREGISTRO& Registro, const QString& Universal,
                      QList<LinhaPENDENTE>& Linhas) {
  QList<LinhaREGISTRO> l;
  if (!linhasCOM(Pendente.Tabela, Pendente.Campos, rValoresDOregistro(Pendente, Registro),
                 universalDO(Pendente, Universal), l))
    return false;
  for (const LinhaREGISTRO& x : std::as_const(l)) Linhas << LinhaPENDENTE{&Pendente, x, {}};
  return true;
}

bool rImpedeEXCLUSAO(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                     QStringList& Motivos) {
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo == VinculoPENDENTE::Historico) continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(p, Registro, Universal, linhas)) return false;
    if (p.Vinculo == VinculoPENDENTE::Referencias) {
      if (!linhas.isEmpty()) Motivos << p.Nome + QStringLiteral(":  ") + QString::number(linhas.size());
      continue;
    }
    QStringList daTABELA;
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      bool falhou = false;
      const QString t = rTrabalhoDAlinha(p, l.Linha, &falhou);
      if (falhou) return false;
      if (t.isEmpty()) continue;
      const QString parcela = campoDA(l.Linha, QStringLiteral("PARCELA")).trimmed();
      daTABELA << (parcela.isEmpty() || p.Sempre ? t : parcela + QStringLiteral("  ") + t);
    }
    if (daTABELA.isEmpty()) continue;
    if (p.Sempre)
      Motivos << p.Nome + QStringLiteral(":  ") + QString::number(daTABELA.size());
    else
      Motivos << p.Nome + QStringLiteral(":  ") + daTABELA.join(QStringLiteral(" ;  "));
  }
  return true;
}

bool rApagarPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                      const ArrayString& Exceto) {
  if (!fV2) return false;
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo != VinculoPENDENTE::Proprias || !existe(p.Tabela)) continue;
    if (std::any_of(Exceto.cbegin(), Exceto.cend(),
                    [&p](const QString& t) { return rUTILtabelaDoSQL(t).compare(p.Tabela, Qt::CaseInsensitive) == 0; }))
      continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(p, Registro, Universal, linhas)) return false;
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      const QString n = l.Linha.value(kNUMERO).trimmed();
      const bool ok = n.isEmpty() ? fV2->rDelete(p.Tabela, p.Tabela, p.Campos, rValoresDOregistro(p, Registro))
                                  : fV2->rDelete(p.Tabela, p.Tabela, ArrayString{kNUMERO}, ArrayString{n});
      if (!ok) return false;
    }
  }
  return true;
}

bool rPendentesNOnovo(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                      const QString& Universal, QStringList& Tabelas) {
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (p.Vinculo != VinculoPENDENTE::Proprias || !mudou(p, Antes, Depois)) continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(p, Depois, Universal, linhas)) return false;
    if (!linhas.isEmpty() && !Tabelas.contains(p.Nome)) Tabelas << p.Nome;
  }
  return true;
}

bool rMoverPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                     const QString& Universal) {
  if (!fV2) return false;
  const QString chaveANTES = campoDA(Antes, Declaracao.Chave.value(0)).trimmed();
  const QString chaveDEPOIS = campoDA(Depois, Declaracao.Chave.value(0)).trimmed();
  for (const PendenteTABELA& p : Declaracao.Pendentes) {
    if (!existe(p.Tabela) || !mudou(p, Antes, Depois)) continue;
    QList<LinhaPENDENTE> linhas;
    if (!rLinhasPENDENTEs(p, Antes, Universal, linhas)) return false;
    const ArrayString novos = rValoresDOregistro(p, Depois);
    for (const LinhaPENDENTE& l : std::as_const(linhas)) {
      ArrayString campos = p.Campos, valores = novos;
      // A text that begins with the record's number ("521-1", an instalment) follows it.
      if (Declaracao.Chave.size() == 1 && rUTILnotEMPTY(chaveANTES) && rUTILnotEMPTY(chaveDEPOIS))
        for (const QString& c : p.Prefixados) {
          const QString v = campoDA(l.Linha, c).trimmed();
          const qsizetype traco = v.indexOf(u'-');
          if (traco > 0 && rMesmoVALORchave(v.left(traco), chaveANTES)) {
            campos << c;
            valores << chaveDEPOIS + v.mid(traco);
          }
        }
      const QString n = l.Linha.value(kNUMERO).trimmed();
      const bool ok = n.isEmpty()
                          ? fV2->rUpdate(p.Campos, rValoresDOregistro(p, Antes), p.Tabela, p.Tabela, campos, valores)
                          : fV2->rUpdate(ArrayString{kNUMERO}, ArrayString{n}, p.Tabela, p.Tabela, campos, valores);
      if (!ok) return false;
    }
  }
  return true;
}

ArrayString rTabelasDAdeclaracao(const DeclaracaoREGISTRO& Declaracao) {
  ArrayString r;
  const auto por = [&r](const QString& t) {
    if (existe(t) && !r.contains(t, Qt::CaseInsensitive)) r << t;
  };
  por(Declaracao.Tabela);
  for (const PendenteTABELA& p : Declaracao.Pendentes) por(p.Tabela);
  for (const PendenteTABELA& p : Declaracao.Pendentes)
    for (const SubLINHAsPENDENTEs& s : p.Sub) por(s.Tabela);
  return r;
}
