#include "app/tft.h"

#include "app/autocodigo.h"
#include "app/criatabelas.h"
#include "app/ganchos.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "platform/inifile.h"

TfT::TfT(QObject* AOwner) : QObject(AOwner) { declarar(rDeclaracoesTABELAs()); }

TfT::TfT(const QList<DeclaracaoTABELA>& Declaracoes, QObject* AOwner) : QObject(AOwner) { declarar(Declaracoes); }

void TfT::declarar(const QList<DeclaracaoTABELA>& Declaracoes) {
  const auto& Progresso = rGanchosSISTEMA().ProgressoESQUEMA;
  const qint32 Total = qint32(Declaracoes.size());
  qint32 n = 0;
  for (const DeclaracaoTABELA& d : Declaracoes) {
    if (Progresso) Progresso(++n, Total);
    auto* t = new TioTable(this);
    t->setObjectName(d.Nome);
    // In the order the form applies them: the table name after what registration reads.
    t->setCampos(d.Campos);
    t->setForceCREATE(d.ForceCREATE);
    t->setFORCEnewTIPO(d.FORCEnewTIPO);
    t->setIndices(d.Indices);
    t->rSetNOMEdaTABELAsys(d.NOMEdaTABELAsys);
    t->setNOMEdaTABELAusuario(d.NOMEdaTABELAusuario);
    t->setRegistrosPREcadastrados(d.RegistrosPREcadastrados);
    t->setTRIGGERs(d.TRIGGERs);
    tabelas_.append(t);
  }
}

TioTable* TfT::rTabela(const QString& NomeTABELAsys) const {
  const QString nome = rUTILsemEXTENSAO(NomeTABELAsys);
  for (TioTable* t : tabelas_)
    if (t->NomeTABELAsys.compare(nome, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

void rCriarESQUEMA(const QList<DeclaracaoTABELA>& Declaracoes) {
  rLiberarESQUEMA();
  // The pass checks every table against the caches and fills what they lack: each
  // cache file is written once, at the end, not once per table.
  const platform::IniFile::Deferred caches({DirTRABsys + QStringLiteral("CAMPOS.INI"),
                                            DirTRABsys + QStringLiteral("TAMANHO.INI"),
                                            DirTRABsys + QStringLiteral("INDICES.INI")});
  {
    // Tables and indexes a start creates are committed together.
    LoteESQUEMA lote;
    fT = new TfT(Declaracoes);
  }
  // The automatic codes' unique keys, once the tables are there; kept in the index cache
  // like the other indexes, so later starts do not look again until the caches go.
  const QString cache = DirTRABsys + QStringLiteral("INDICES.INI");
  QString feito;
  rUTILlerINI(cache, QStringLiteral("AUTOCODIGO"), QStringLiteral("CHAVES"), feito);
  if (feito != QStringLiteral("S") && rChavesAUTOCODIGO())
    rUTILgravarINI(cache, QStringLiteral("AUTOCODIGO"), QStringLiteral("CHAVES"), QStringLiteral("S"));
}

void rCriarESQUEMA() { rCriarESQUEMA(rDeclaracoesTABELAs()); }

void rLiberarESQUEMA() {
  delete fT;
  fT = nullptr;
}
