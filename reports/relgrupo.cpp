#include "reports/relgrupo.h"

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
  // The heading fonts the last fit made smaller come back, unless changed since.
  for (const FonteGRUPO& f : std::as_const(FontesGRUPO))
    if (f.Elemento->Fonte == f.Ajustada) f.Elemento->Fonte = f.Desenho;
  FontesGRUPO.clear();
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
  // The widths are the report's pixels: the page's width is measured in them too.
  if (soma > qrQuickREP.rLarguraPAPEL()) qrQuickREP.Pagina->Paisagem = true;
  rCaberNOpapel(L);
  TAMANHOs = L;

  // A group heading line wider than the paper takes a smaller font, as far as 6 points.
  const TPaginaRELATORIO& pg = *qrQuickREP.Pagina;
  const qint32 largura = qrQuickREP.rLarguraPAPEL() - TRelatorioMOTOR::rDecimosMM(pg.MargemESQUERDA) -
                         TRelatorioMOTOR::rDecimosMM(pg.MargemDIREITA);
  for (TElementoRELATORIO* e : {Grupos.qrdbAGRUPAR_ITENs, Grupos.qrdbLINHA2_AGRUPAR_ITENs}) {
    if (!e || !e->Habilitado || e->Fonte.pixelSize() > 0) continue;
    QString maior;
    qint32 w = 0;
    TSoftTsQs& fonte = *SoftORIGEM;
    for (fonte.rFirst(); !fonte.rEOF(); fonte.rNext()) {
      const QString t = fonte.rAsString(e->Texto);
      if (const qint32 l = rLargura(e->Fonte, t); l > w) {
        w = l;
        maior = t;
      }
    }
    fonte.rFirst();
    if (e->Left + w <= largura) continue;
    const QFont desenho = e->Fonte;
    while (e->Fonte.pointSize() > 6 && e->Left + rLargura(e->Fonte, maior) > largura)
      e->Fonte.setPointSize(e->Fonte.pointSize() - 1);
    FontesGRUPO.append({e, desenho, e->Fonte});
  }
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
