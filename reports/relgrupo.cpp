#include "reports/relgrupo.h"

#include "reports/medidas.h"

TRelGRUPO::TRelGRUPO() : TRelatorioAGRUPADO(48, true) {
  qrQuickREP.Pagina->MargemINFERIOR = 100;
  qrQuickREP.ImprimirSEMdados = false;
}

void TRelGRUPO::rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo, bool LINHA2) {
  SoftORIGEM->rInicializacao(TsORIGEM);
  rRelatorio(Cabecario, {}, Grupo, {}, LINHA2);
}

void TRelGRUPO::rRelatorio(const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString&,
                           const ArrayString&, bool LINHA2) {
  rConstruir(Cabecario, Rodape, LINHA2);
}

void TRelGRUPO::rVincularGRUPO(bool Linha2) {
  TRelatorioAGRUPADO::rVincularGRUPO(Linha2);
  qrgGRUPO->Altura = Linha2 ? 48 : 28;
}

void TRelGRUPO::rAjustarCOLUNAs() {
  const qint32 n = qint32(AInfoField.size());
  const qint32 wA = rLargura(qrQuickREP.Fonte, QStringLiteral("A"));
  QList<double> S(n, 0.0);
  ArrayInteger T(n, 0), M(n, 0);
  for (qint32 i = 0; i < n; ++i) rMedirLABEL(i, T[i], M[i]);
  rMedirDADOS(S, T, M, nullptr);
  rMedirSOMAs(S, M, wA);
  ArrayInteger L(n, 0);
  qint64 soma = 0;
  for (qint32 i = 0; i < n; ++i) {
    L[i] = rReduzirLARGURA(i, M[i] + wA, wA, false, false);
    // Unless the column is set to lose characters, it holds its title and widest text.
    if (AcfgCOLsLABEL[i].ReduzirTAMcampo <= 0) L[i] = std::max(L[i], M[i] + wA / 2);
    soma += L[i];
  }
  if (soma > rUTILlarguraPAGINAimpressora(*qrQuickREP.Pagina)) qrQuickREP.Pagina->Paisagem = true;
  rCaberNOpapel(L);
  TAMANHOs = L;
}

void TRelGRUPO::rEmpresaDATA(QString& Empresa, QString& Data) {
  TRelatorioBASE::rEmpresaDATA(Empresa, Data);
  if (Empresa.isEmpty()) Empresa = EMPRESA;
  if (!DataHORA.isEmpty()) Data = DataHORA;
}

bool TRelGRUPO::rEnviarEMAIL(const QString& PathFILE) {
  bool ok = qrQuickREP.rExportarPDF(PathFILE + QStringLiteral(".PDF"));
  rPrepare();
  return qrQuickREP.rExportarWMF(PathFILE) && ok;
}
