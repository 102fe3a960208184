#pragma once
// TRelGRUPO, the grouped tabular frame: the tabular frame's column header and one row
// per record, with the record groups of reports/grupobandas.h (a heading, and a
// footer with per-group sums) and an optional second heading line. The caller may
// give the company name (used when the "Empresa" setting is empty) and the date line.
// A source without records prints nothing.
//
// Typical use: set Campos (and EMPRESA, DataHORA), call rRelatorio with a source
// ordered by its "AGRUPAR_ITENs" column, then preview, print or call rEnviarEMAIL.
#include "reports/grupobandas.h"
#include "reports/relatoriobase.h"

class TRelGRUPO : public TRelatorioAGRUPADO<TRelatorioBASE> {
public:
  TRelGRUPO();

  bool QUADROsCABEC = true;
  QString DataHORA;
  QString EMPRESA;
  void setQUADROsNOcabecario(bool v) { QUADROsCABEC = v; }

  using TRelatorioBASE::rRelatorio;
  // Over a table with the header and group texts and, when LINHA2, the second heading
  // line; the only source call that can ask for that line.
  void rRelatorio(TTs& TsORIGEM, const ArrayString& Cabecario, const ArrayString& Grupo, bool LINHA2);
  // The build with the second heading line ("LINHA2_AGRUPAR_ITENs") when Linha2; the
  // other builds leave it out.
  void rRelatorio(const ArrayString& Cabecario, const ArrayString& Rodape, const ArrayString& Grupo,
                  const ArrayString& SubGRUPO, bool LINHA2);

  // PathFILE + ".PDF" and the metafile pages from PathFILE + ".WMF"; no spreadsheet.
  bool rEnviarEMAIL(const QString& PathFILE) override;

protected:
  void rVincularGRUPO(bool Linha2) override;
  void rAjustarCOLUNAs() override;
  void rEmpresaDATA(QString& Empresa, QString& Data) override;
  bool rQuadroNOcabecalho() const override { return QUADROsCABEC; }

private:
  // The group heading lines the last fit gave a smaller font: their own font and the
  // one given.
  struct FonteGRUPO {
    TElementoRELATORIO* Elemento;
    QFont Desenho, Ajustada;
  };
  QList<FonteGRUPO> FontesGRUPO;
};
