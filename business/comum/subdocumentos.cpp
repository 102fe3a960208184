#include "business/comum/subdocumentos.h"

#include "app/fv1.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "core/estado/state.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"

#include <QHash>

namespace {

// The record numbers of the instalment's own stored rows, in record order; false when a
// look-up failed.
bool linhasDAparcela(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                     const QString& TabelaCONTA, const QString& Universal, ArrayString& Numeros) {
  const QString universalCAMPO = QStringLiteral("IdentificadorUNIVERSAL");
  const QString numeroCAMPO = QStringLiteral("NUMREGISTRO");
  QList<std::pair<QString, QString>> linhas;
  {
    TQs q;
    // A look-up whose statement failed is no "none": nothing is taken for the rows.
    if (!fV1->rQsLOCATE(q, Tabela, Campos, Valores, true)) return !fV1->rFalhouLOCATE();
    for (q.rFirst(); q.rNotEOF(); q.rNext())
      linhas.append({q.rAsString(numeroCAMPO, true).trimmed(), q.rAsString(universalCAMPO, true).trimmed()});
  }
  QHash<QString, bool> deOUTRA;
  for (const auto& [numero, universal] : std::as_const(linhas)) {
    if (!universal.isEmpty() && universal != Universal) {
      auto d = deOUTRA.constFind(universal);
      if (d == deOUTRA.cend()) {
        TQs conta;
        d = deOUTRA.insert(universal, fV1->rQsLOCATE(conta, TabelaCONTA, universalCAMPO, universal));
        if (!*d && fV1->rFalhouLOCATE()) return false;
      }
      if (*d) continue;
    }
    // A row without a record number cannot be told apart from the others of its key.
    if (!numero.isEmpty()) Numeros << numero;
  }
  return true;
}

// What the plan does to the stored rows: a row written back or deleted changes them.
EscritaREGISTRO escritaDOplano(const TSG::PlanoGRAVACAO& Plano) {
  if (!Plano.Apagar.isEmpty()) return EscritaREGISTRO::Altera;
  EscritaREGISTRO e = EscritaREGISTRO::Nenhuma;
  for (const auto& linha : Plano.Linhas) {
    if (!linha.second.isEmpty()) return EscritaREGISTRO::Altera;
    e = EscritaREGISTRO::Acrescenta;
  }
  return e;
}

// The accounts of TabelaCONTA carrying the universal key: how many, and how many of them
// are of the instalment; Lidas false when the table could not be read.
struct ContasDAchave {
  bool Lidas = true;
  qint32 Total = 0, DaPARCELA = 0;
};
ContasDAchave contasDAchave(const QString& TabelaCONTA, const QString& Universal, const QString& Parcela) {
  ContasDAchave r;
  TQs q;
  if (fV1->rQsLOCATE(q, TabelaCONTA, QStringLiteral("IdentificadorUNIVERSAL"), Universal)) {
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      ++r.Total;
      if (q.rAsString(QStringLiteral("PARCELA"), true).trimmed() == Parcela) ++r.DaPARCELA;
    }
  } else {
    r.Lidas = !fV1->rFalhouLOCATE();
  }
  return r;
}

}  // namespace

void rAvisarSUBalterados() {
  rMenBIGaviso(
      QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  TENTE  NOVAMENTE"));
}

EscritaREGISTRO rEscritaSUBdocumentos(const TSG& Grade, const QString& Tabela, const ArrayString& Campos,
                                      const ArrayString& Valores, const QString& TabelaCONTA, const QString& Universal,
                                      bool ContaGRAVADA) {
  if (ContaGRAVADA || !fV1) return EscritaREGISTRO::Altera;
  ArrayString gravadas;
  if (!linhasDAparcela(Tabela, Campos, Valores, TabelaCONTA, Universal, gravadas)) return EscritaREGISTRO::Altera;
  return escritaDOplano(Grade.rPlanoGRAVACAO(Tabela, gravadas));
}

bool rGravarSUBdocumentos(TSG& Grade, const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                          const QString& TabelaCONTA, const QString& Universal, const ArrayString& Partes,
                          const ArrayString& ValoresPARTES, EscritaREGISTRO Permitida, EscritaREGISTRO* Exigida) {
  if (!fV1 || !fV2) return false;
  ArrayString gravadas;
  if (!linhasDAparcela(Tabela, Campos, Valores, TabelaCONTA, Universal, gravadas)) return false;
  const ArrayString numeroCAMPO{QStringLiteral("NUMREGISTRO")};
  const TSG::PlanoGRAVACAO plano = Grade.rPlanoGRAVACAO(Tabela, gravadas);
  // Stored rows found since the right was asked (another workstation's) are not written
  // over on a right that did not cover them.
  const EscritaREGISTRO escrita = escritaDOplano(plano);
  if (Exigida) *Exigida = escrita;
  if (Permitida != EscritaREGISTRO::Altera && escrita != EscritaREGISTRO::Nenhuma && escrita != Permitida) return false;
  const bool comBARRA = EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size();
  for (const auto& [linha, numero] : plano.Linhas) {
    ArrayString campos, textos;
    for (qint32 c = Grade.ColINI; c <= Grade.ColFIM && c < Grade.COLUNAs.size(); ++c) {
      const QString campo = Grade.COLUNAs[c].CAMPO;
      if (campo.trimmed().isEmpty() || Partes.contains(campo, Qt::CaseInsensitive)) continue;
      campos << campo;
      textos << Grade.Cells(c, linha);
    }
    campos += Partes;
    textos += ValoresPARTES;
    fV2->GravacaoOK = true;
    if (!numero.isEmpty()) {
      fV2->rUpdate(numeroCAMPO, ArrayString{numero}, Tabela, Tabela, campos, textos);
    } else {
      // The insert leaves the new row's record number in the bar's slot.
      if (comBARRA) EPCAsys[EPCAatualSYS].NumREGISTRO.clear();
      fV2->rInsert(Tabela, campos, textos);
      if (fV2->GravacaoOK && comBARRA) Grade.rGravadaCOMO(linha, Tabela, EPCAsys[EPCAatualSYS].NumREGISTRO);
    }
    if (!fV2->GravacaoOK) return false;
  }
  for (const QString& numero : plano.Apagar)
    if (!fV2->rDelete(Tabela, Tabela, numeroCAMPO, ArrayString{numero})) return false;
  return true;
}

bool rApagarSUBdaCONTA(const QString& Tabela, const QString& TabelaCONTA, const QString& Universal,
                       const QString& Parcela) {
  if (!fV1 || !fV2) return false;
  const QString universal = Universal.trimmed(), parcela = Parcela.trimmed();
  if (universal.isEmpty()) return true;
  const QString universalCAMPO = QStringLiteral("IdentificadorUNIVERSAL");
  const QString parcelaCAMPO = QStringLiteral("PARCELA");
  const ContasDAchave outras = contasDAchave(TabelaCONTA, universal, parcela);
  // Whether other accounts share the key is unknown: every instalment's rows stay.
  if (!outras.Lidas) return false;
  if (outras.Total == 0) return fV2->rDelete(Tabela, Tabela, ArrayString{universalCAMPO}, ArrayString{universal});
  // The key is shared: the instalment tells the rows apart, when it can.
  if (outras.DaPARCELA > 0 || parcela.isEmpty()) return true;
  return fV2->rDelete(Tabela, Tabela, ArrayString{universalCAMPO, parcelaCAMPO}, ArrayString{universal, parcela});
}

bool rSubDOCUMENTOsSEMnumero(const QString& TabelaCONTA, const QString& Universal, const QString& Parcela,
                             ArrayString& Campos, ArrayString& Valores) {
  const QString universal = Universal.trimmed(), parcela = Parcela.trimmed();
  if (!fV1 || universal.isEmpty() || parcela.isEmpty()) return false;
  const ContasDAchave contas = contasDAchave(TabelaCONTA, universal, parcela);
  if (!contas.Lidas || contas.DaPARCELA != 1) return false;
  Campos = {QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("PARCELA")};
  Valores = {universal, parcela};
  return true;
}

bool rApagarSUBdaCONTAapagada(TEpcaBARRA* Barra, const QString& Tabela, const QString& TabelaCONTA) {
  return Barra && rApagarSUBdaCONTA(Tabela, TabelaCONTA, Barra->rValorAPAGADO(QStringLiteral("IdentificadorUNIVERSAL")),
                                    Barra->rValorAPAGADO(QStringLiteral("PARCELA")));
}

bool rApagarSUBdoDOCUMENTO(const QString& Tabela, const QString& TabelaCONTA, const QString& Campo,
                           const QString& Valor) {
  if (!fV1) return false;
  if (rUTILisEMPTY(Valor)) return true;
  ArrayString chaves;
  {
    TQs q;
    if (!fV1->rQsLOCATE(q, Tabela, Campo, Valor.trimmed())) return !fV1->rFalhouLOCATE();
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      const QString u = q.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true).trimmed();
      if (!u.isEmpty() && !chaves.contains(u)) chaves << u;
    }
  }
  for (const QString& u : std::as_const(chaves))
    if (!rApagarSUBdaCONTA(Tabela, TabelaCONTA, u, QString())) return false;
  return true;
}
