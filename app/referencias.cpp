#include "app/referencias.h"

#include "app/fv1.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/numeros/numerodigitado.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"

#include <algorithm>
#include <cmath>

namespace {

ReferenciaREGISTRO referencia(const char* Tabela, const char* Campo, const char* Registro, const char* Chave,
                              const char* Nome, const char* Recusa = "", bool ComoNOME = false) {
  return {QString::fromLatin1(Tabela),
          QString::fromLatin1(Campo),
          QString::fromLatin1(Registro),
          QString::fromLatin1(Chave),
          QString::fromUtf8(Nome),
          QString::fromUtf8(Recusa),
          ComoNOME};
}

// A code that names a record of the register case and blanks aside: the value's letters
// upper-cased without blanks against the key column read so.
ValorREFERIDO codigoCOMOnome(const ReferenciaREGISTRO& R, const QString& Chave) {
  QString nome = rUTILmaiusculo(Chave);
  nome.remove(u' ');
  TQs q;
  fV1->rQs(q,
           QStringLiteral("Select ") + R.Chave + QStringLiteral(" From ") + R.Registro +
               QStringLiteral(" Where Upper(Replace(") + R.Chave + QStringLiteral(", ' ', '')) =:ParamNOME"),
           ArrayString{nome});
  if (!q.rIsOpen()) return ValorREFERIDO::NaoLIDO;
  q.rFirst();
  return q.rNotEOF() ? ValorREFERIDO::Aceito : ValorREFERIDO::NaoCADASTRADO;
}

// The value as the register's key column keeps it: a number's whole value, a code as
// typed. False when it can name no record (a number that is no whole number).
bool valorDAchave(const ReferenciaREGISTRO& R, const QString& Valor, QString& Chave, bool& Negativo) {
  Negativo = false;
  const QString tipo = R.Registro.isEmpty() ? QStringLiteral("N") : rUTILtipoDoCAMPO(R.Registro, R.Chave);
  if (!tipo.startsWith(u'N', Qt::CaseInsensitive)) {
    Chave = Valor.trimmed();
    return true;
  }
  double v = 0;
  QString motivo;
  if (!rUTILlerNUMEROdigitado(Valor, v, motivo)) return false;
  Negativo = v < 0;
  if (v != std::floor(v)) return false;
  Chave = QString::number(qint64(v));
  return true;
}

}  // namespace

const QList<ReferenciaREGISTRO>& rReferenciasREGISTROs() {
  static const QList<ReferenciaREGISTRO> Referencias{
      // The client of a quote, of an order and of a receivable.
      referencia("fOrca", "NUM_CLIENTE", "fCliente", "NUM_CLIENTE", "CLIENTES"),
      referencia("fPedi", "NUM_CLIENTE", "fCliente", "NUM_CLIENTE", "CLIENTES"),
      referencia("fReceber", "NUM_CLIENTE", "fCliente", "NUM_CLIENTE", "CLIENTES"),
      // The supplier of a payable, and the product whose maintenance it pays.
      referencia("fPagar", "NUM_FORNECEDOR", "fFornec", "NUM_FORNECEDOR", "FORNECEDORES"),
      referencia("fPagar", "CODIGO", "fProduto", "CODIGO", "PRODUTOS"),
      // The price table of a client and of an agency: no register lists the tables.
      referencia("fCliente", "NUM_TABELA", "", "", ""),
      referencia("fAgencia", "NUM_TABELA", "", "", ""),
      // The clients of an agency.
      referencia("fAgenciaCLI", "NUM_CLIENTE", "fCliente", "NUM_CLIENTE", "CLIENTES"),
      // A product's suppliers, its stock kept at clients and the items of its kit.
      referencia("fFornePR", "NUM_FORNECEDOR", "fFornec", "NUM_FORNECEDOR", "FORNECEDORES"),
      referencia("fEstoqueEXTERNO", "NUM_CLIENTE", "fCliente", "NUM_CLIENTE", "CLIENTES"),
      referencia("fItensPR", "CODIGO", "fProduto", "CODIGO", "PRODUTOS"),
      // The products of a quote's and of an order's items and of the suppliers an order's
      // items are rented from, looked up by their code as the row's own look-up finds them.
      referencia("fIOrca", "CODIGO", "fProduto", "CODIGO", "PRODUTOS", "PRODUTO  NÃO  CADASTRADO", true),
      referencia("fIPedi", "CODIGO", "fProduto", "CODIGO", "PRODUTOS", "PRODUTO  NÃO  CADASTRADO", true),
      referencia("fFornePRped", "CODIGO", "fProduto", "CODIGO", "PRODUTOS", "PRODUTO  NÃO  CADASTRADO", true),
      // An order's drivers, operators and assembly and dismantling crews.
      referencia("fMotoristaPEDI", "NUM_MOTORISTA", "fMotorista", "NUM_MOTORISTA", "MOTORISTAS"),
      referencia("fOperadorPEDI", "NUM_FUNCIONARIO", "fEquipe", "NUM_FUNCIONARIO", "FUNCIONÁRIOS"),
      referencia("fEquipeMONTAped", "NUM_FUNCIONARIO", "fEquipe", "NUM_FUNCIONARIO", "FUNCIONÁRIOS"),
      referencia("fEquipeDESMONTAped", "NUM_FUNCIONARIO", "fEquipe", "NUM_FUNCIONARIO", "FUNCIONÁRIOS"),
  };
  return Referencias;
}

const ReferenciaREGISTRO* rReferenciaDAcoluna(const QString& Tabela, const QString& Campo) {
  const QString tabela = rUTILtabelaDoSQL(Tabela.section(u';', 0, 0));
  if (tabela.isEmpty() || Campo.trimmed().isEmpty()) return nullptr;
  for (const ReferenciaREGISTRO& r : rReferenciasREGISTROs())
    if (rUTILigual(r.Tabela, tabela) && rUTILigual(r.Campo, Campo)) return &r;
  return nullptr;
}

bool rCampoDEreferencia(const QString& Campo) {
  for (const ReferenciaREGISTRO& r : rReferenciasREGISTROs())
    if (rUTILigual(r.Campo, Campo)) return true;
  return false;
}

ValorREFERIDO rConferirREFERENCIA(const ReferenciaREGISTRO& Referencia, const QString& Valor) {
  if (rUTILisEMPTY(Valor)) return ValorREFERIDO::Aceito;
  QString chave;
  bool negativo = false;
  const bool numero = valorDAchave(Referencia, Valor, chave, negativo);
  if (negativo) return ValorREFERIDO::Negativo;
  if (Referencia.Registro.isEmpty()) return ValorREFERIDO::Aceito;
  // An installation without the register's table has nothing to look the value up in.
  if (rUTILindexTABELA(Referencia.Registro) < 0) return ValorREFERIDO::Aceito;
  if (!numero) return ValorREFERIDO::NaoCADASTRADO;
  if (!fV1) return ValorREFERIDO::NaoLIDO;
  TQs q;
  if (fV1->rQsLOCATE(q, Referencia.Registro, Referencia.Chave, chave)) return ValorREFERIDO::Aceito;
  if (fV1->rFalhouLOCATE()) return ValorREFERIDO::NaoLIDO;
  return Referencia.ComoNOME ? codigoCOMOnome(Referencia, chave) : ValorREFERIDO::NaoCADASTRADO;
}

QString rMotivoREFERENCIA(const ReferenciaREGISTRO& Referencia, ValorREFERIDO Como) {
  if (Como == ValorREFERIDO::Negativo) return MotivoNEGATIVO;
  if (!Referencia.Recusa.isEmpty()) return Referencia.Recusa;
  return QStringLiteral("NÃO  ESTÁ  CADASTRADO  EM  ") + Referencia.Nome;
}

bool rValorJAguardado(const ReferenciaREGISTRO& Referencia, const QString& Valor, const ArrayString& CamposCHAVE,
                      const ArrayString& ValoresCHAVE) {
  if (!fV1 || CamposCHAVE.isEmpty() || rUTILtodosVAZIOs(ValoresCHAVE)) return false;
  TQs q;
  if (!fV1->rQsLOCATE(q, Referencia.Tabela, CamposCHAVE, ValoresCHAVE)) return false;
  QString digitado, guardado;
  bool negativo = false;
  const bool numero = valorDAchave(Referencia, Valor, digitado, negativo);
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    const QString texto = q.rAsString(Referencia.Campo, true);
    if (numero && valorDAchave(Referencia, texto, guardado, negativo) && guardado == digitado) return true;
    if (rUTILigual(texto, Valor)) return true;
  }
  return false;
}

bool rValorDOproprioREGISTRO(const QString& Formulario, const ReferenciaREGISTRO& Referencia, const QString& Valor) {
  if (Referencia.Registro.isEmpty() || Formulario.trimmed().isEmpty()) return false;
  const bool salva = std::any_of(EPCAsys.cbegin(), EPCAsys.cend(), [&](const regEPCA& e) {
    return rUTILigual(e.Formulario, Formulario) && rUTILtabelaNAlista(e.TABELAsCADASTRO, Referencia.Registro);
  });
  if (!salva) return false;
  ArrayString campos{Referencia.Chave}, valores;
  rUTILvaloresCONTROLES(Formulario, Referencia.Registro, campos, valores);
  return !valores.isEmpty() && rUTILigual(valores.first(), Valor);
}
