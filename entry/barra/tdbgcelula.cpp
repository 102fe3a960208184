// What a cell of the data grid takes: a value typed into it is judged by the rules the
// form's own entry of that field follows (a number read as every numeric entry reads it,
// within its digits, not below zero where the field never is, a percentage from 0 to 100;
// a date; an hour of the day; a text the column keeps whole, digits alone where the entry
// takes only digits; a number or code its register holds), and a refusal is told in the
// same words. The numbers and codes a record is known by, which the rows hanging on it
// carry, are not typed in the list: the form's save moves them with what hangs on them.
#include "app/dependentes.h"
#include "app/referencias.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "core/catalogo/catalogo.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/cabenobanco.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"

namespace {

// The form's own entry of the field (of the list's table where the entry names one).
TME* entradaDOcampo(const QWidget* Lista, const QString& Tabela, const QString& Campo) {
  for (TME* me : Lista->window()->findChildren<TME*>()) {
    if (me->NumRIC < 0 || me->NumRIC >= RICsys.size()) continue;
    const RegInfoControls& s = RICsys[me->NumRIC];
    if (!rUTILigual(s.Campo, Campo)) continue;
    const QString destino = rUTILtabelaDoSQL(s.TabelaDESTINO.trimmed().isEmpty() ? s.TabelaORIGEM : s.TabelaDESTINO);
    if (!destino.trimmed().isEmpty() && !rUTILigual(destino, Tabela)) continue;
    return me;
  }
  return nullptr;
}

// An hour typed as the hour entries take it: digits and their marks, laid out as HH:MM
// (HH:MM:SS with seconds), an hour of the day. Empty stays empty.
bool horaDIGITADA(const QString& Digitado, bool Segundos, QString& Hora) {
  for (const QChar c : Digitado)
    if (!c.isDigit() && c != u':' && c != u' ') return false;
  QString digitos = rUTILsoNUMEROs(Digitado);
  if (digitos.isEmpty()) {
    Hora.clear();
    return true;
  }
  if (digitos.size() == 1) digitos.prepend(u'0');
  digitos = (digitos + QStringLiteral("000000")).left(Segundos ? 6 : 4);
  QString t = digitos.mid(0, 2) + u':' + digitos.mid(2, 2);
  if (Segundos) t += u':' + digitos.mid(4, 2);
  if (!rUTILhoraVALIDA(t)) return false;
  Hora = t;
  return true;
}

// Columns naming a register's record that only a list writes straight: the documents'
// supplier grids look their numbers up on their own (the supplier's name follows the number),
// so they are not among the declared columns, whose look-up every grid writing them runs.
const ReferenciaREGISTRO* referenciaDAlista(const QString& Tabela, const QString& Campo) {
  static const QList<ReferenciaREGISTRO> daLISTA{
      {QStringLiteral("fFornePRped"), QStringLiteral("NUM_FORNECEDOR"), QStringLiteral("fFornec"),
       QStringLiteral("NUM_FORNECEDOR"), QStringLiteral("FORNECEDORES")},
      {QStringLiteral("fFornePRorca"), QStringLiteral("NUM_FORNECEDOR"), QStringLiteral("fFornec"),
       QStringLiteral("NUM_FORNECEDOR"), QStringLiteral("FORNECEDORES")},
  };
  if (const ReferenciaREGISTRO* r = rReferenciaDAcoluna(Tabela, Campo)) return r;
  for (const ReferenciaREGISTRO& r : daLISTA)
    if (rUTILigual(r.Tabela, rUTILtabelaDoSQL(Tabela.section(u';', 0, 0))) && rUTILigual(r.Campo, Campo.trimmed()))
      return &r;
  return nullptr;
}

}  // namespace

bool TDBG::rCampoDAchave(const QString& Campo) const {
  // A register kept in a table no kind declares is known by the index its form's edit bar
  // saves it by (the bar of the search grid that holds the list).
  QString barra;
  for (QWidget* w = parentWidget(); w && barra.isEmpty(); w = w->parentWidget())
    if (auto* g = qobject_cast<TEpcaGRID*>(w)) {
      if (auto* b = qobject_cast<TEpcaBARRA*>(g->BarraEPCA.data())) barra = b->getTABELAsCADASTRO().value(0);
      break;
    }
  const QString origem = TabelaORIGEM + u'|' + barra;
  if (chaveCAMPOs_.isEmpty() || chaveTABELA_ != origem) {
    chaveTABELA_ = origem;
    chaveCAMPOs_ = {QStringLiteral("NUMREGISTRO"), QStringLiteral("IDENTIFICADORUNIVERSAL")};
    const QString tabela = rUTILtabelaDoSQL(TabelaORIGEM).trimmed();
    ArrayString campos;
    if (const DeclaracaoREGISTRO* d = tabela.isEmpty() ? nullptr : rDeclaracaoDAtabela(tabela)) {
      campos = d->Chave + d->Unicos;
      for (const PendenteTABELA& p : d->Pendentes) campos += p.DoREGISTRO;
    } else if (!tabela.isEmpty() && barra.contains(u';') && rUTILigual(barra.section(u';', 0, 0), tabela)) {
      rUTILcamposDOindice(campos, tabela, barra.section(u';', 1, 1));
    }
    for (const QString& c : std::as_const(campos)) chaveCAMPOs_.insert(rUTILmaiusculo(c.trimmed()));
  }
  return chaveCAMPOs_.contains(rUTILmaiusculo(Campo.trimmed()));
}

QString TDBG::rRecusaDAcelula(qint32 Coluna, QString& Valor) const {
  if (Coluna < 0 || Coluna >= AInfoField.size()) return {};
  const InfoField& f = AInfoField[Coluna];
  const QString campo = f.Campo.trimmed();
  const QString tabela = rUTILtabelaDoSQL(TabelaORIGEM).trimmed();
  const QString onde = f.LabelField.trimmed().isEmpty() ? campo : f.LabelField.trimmed();
  const QString texto = Valor;
  TME* entrada = tabela.isEmpty() ? nullptr : entradaDOcampo(this, tabela, campo);
  const QChar tipo = f.Tipo.toUpper();
  QString aceito = texto;
  if (tipo == u'N') {
    // A percentage is known by the field, the list's caption or the form's entry of it (its
    // mark, or the caption it is typed under).
    RegraNUMERO regra = rUTILregraNUMERO(campo, f.Tamanho, f.Decimais, onde);
    if (!tabela.isEmpty()) {
      const qint32 algarismos = rAlgarismosCOLUNA(tabela, campo);
      if (algarismos >= 0 && (regra.Algarismos < 0 || algarismos < regra.Algarismos)) regra.Algarismos = algarismos;
      regra.Decimais = std::max(regra.Decimais, rDecimaisCOLUNA(tabela, campo));
    }
    if (entrada)
      regra.Percentual =
          regra.Percentual || entrada->Percentual || rUTILrotuloPERCENTUAL(RICsys[entrada->NumRIC].LabelField);
    double valor = 0;
    QString motivo;
    if (!rUTILnumeroDOcampo(texto, regra, valor, motivo)) return rUTILavisoNUMEROdigitado(texto, onde, motivo);
    aceito = texto.trimmed().isEmpty() ? QString() : rUTILtextoREAL(valor);
  } else if (tipo == u'D') {
    aceito = rUTILmascaraDATA(texto);
    if (!rUTILnotEMPTY(aceito))
      aceito.clear();
    else if (!rUTILdataVALIDA(aceito))
      return rUTILavisoDATAdigitada(texto, onde);
  } else if (auto* hora = entrada ? qobject_cast<TDigHORA*>(entrada->parentWidget()) : nullptr) {
    if (!horaDIGITADA(texto, hora->FormaHORA != TDigHORA::HHmm, aceito)) return rUTILavisoHORAdigitada(texto, onde);
  } else if (tipo == u'C') {
    if (entrada && entrada->SoALGARISMOS && !texto.trimmed().isEmpty() && !rUTILisDIGITOs(texto.trimmed()))
      return rUTILavisoNUMEROdigitado(texto, onde, MotivoSOalgarismos);
    const qint32 limite = tabela.isEmpty() ? 0 : rLimiteTEXTOcoluna(tabela, campo);
    if (limite > 0 && texto.size() > limite)
      return QStringLiteral("O  TEXTO  DE  ") + onde + QStringLiteral("  TEM  ") + QString::number(texto.size()) +
             QStringLiteral("  CARACTERES  E  O  CAMPO  GUARDA  ATÉ  ") + QString::number(limite) +
             QStringLiteral(" ..  NADA  FOI  SALVO");
  }
  // A number or code naming a register's record: one the register holds, or the one the
  // row already keeps.
  if (const ReferenciaREGISTRO* r = tabela.isEmpty() ? nullptr : referenciaDAlista(tabela, campo)) {
    const ValorREFERIDO como = rConferirREFERENCIA(*r, aceito);
    if (como == ValorREFERIDO::NaoLIDO) return rTextoTABELAilegivel(r->Registro);
    if (como != ValorREFERIDO::Aceito) {
      const QString numero =
          QueryORIGEM ? QueryORIGEM->rAsString(QStringLiteral("NumREGISTRO"), true).trimmed() : QString();
      if (como == ValorREFERIDO::Negativo || numero.isEmpty() ||
          !rValorJAguardado(*r, aceito, {QStringLiteral("NUMREGISTRO")}, ArrayString{numero}))
        return rUTILavisoNUMEROdigitado(texto, onde, rMotivoREFERENCIA(*r, como));
    }
  }
  Valor = aceito;
  return {};
}
