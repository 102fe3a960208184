#include "data/avisoparadox.h"

#include "core/mensagens/caixas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString rListaDEforaPARADOX(const QString& Arquivo) {
  const QFileInfo info(Arquivo);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral("_FORA.TXT"));
}

namespace {

// Every record left out, in the list file and in the log, a line for each block. The
// list's name; empty when it could not be written (the log still has them).
QString listarDEfora(const QString& Arquivo, const TabelaPARADOX& t, const QString& Prefixo, CategoriaLOG Categoria) {
  const QString lista = rListaDEforaPARADOX(Arquivo);
  const QString fim = QStringLiteral("\r\n");
  QString texto = QStringLiteral("Registros de %1 que ficaram de fora (%2, %3 sem certeza): bloco, registro")
                      .arg(Arquivo)
                      .arg(t.DeFORA.size())
                      .arg(t.LinhasSEMcerteza) +
                  fim;
  QStringList doBLOCO;
  for (qsizetype i = 0; i < t.DeFORA.size(); ++i) {
    const RegistroDEfora& r = t.DeFORA[i];
    texto += QStringLiteral("bloco %1: ").arg(r.Bloco) + r.Registro +
             (r.Duvida ? QStringLiteral(" (sem certeza)") : QString()) + fim;
    doBLOCO << (r.Duvida ? r.Registro + u'?' : r.Registro);
    if (i + 1 < t.DeFORA.size() && t.DeFORA[i + 1].Bloco == r.Bloco) continue;
    qCWarning(Categoria).noquote() << Prefixo + Arquivo + QStringLiteral(", bloco %1, de fora: ").arg(r.Bloco) +
                                          doBLOCO.join(u' ');
    doBLOCO.clear();
  }
  QSaveFile f(lista);
  if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit()) {
    qCWarning(Categoria).noquote() << Prefixo + QStringLiteral("não foi possível gravar ") + lista;
    return {};
  }
  return lista;
}

}  // namespace

void rAvisarDANOparadox(const QString& Arquivo, const TabelaPARADOX& Tabela, qsizetype Lidas, const QString& Ficou,
                        const QString& Prefixo, CategoriaLOG Categoria) {
  // The list beside the table is of the last reading only: one that left nothing out
  // removes the list an earlier one wrote, which would name as left out rows now read.
  if (Tabela.DeFORA.isEmpty()) {
    const QString lista = rListaDEforaPARADOX(Arquivo);
    if (QFileInfo(lista).isFile()) {
      if (QFile::remove(lista))
        qCInfo(Categoria).noquote() << Prefixo + QStringLiteral("removida a lista ") + lista +
                                           QStringLiteral(" de uma leitura anterior: nada ficou de fora desta vez");
      else
        qCWarning(Categoria).noquote() << Prefixo + QStringLiteral("não foi possível remover a lista ") + lista +
                                              QStringLiteral(" de uma leitura anterior: nada ficou de fora desta vez");
    }
  }
  if (Tabela.Dano.isEmpty()) return;
  qCWarning(Categoria).noquote()
      << Prefixo + Arquivo +
             QStringLiteral(" diz ter %1 linhas e %2 puderam ser lidas: ").arg(Tabela.LinhasDOcabecalho).arg(Lidas) +
             Tabela.Dano;
  // The counts and what became of the rows first, where the records left out are
  // listed, then the causes, which can take several lines.
  QString listados;
  if (!Tabela.DeFORA.isEmpty()) {
    const QString lista = listarDEfora(Arquivo, Tabela, Prefixo, Categoria);
    listados = lista.isEmpty()
                   ? QStringLiteral(
                         " ..  OS  REGISTROS  QUE  FICARAM  DE  FORA  ESTÃO  LISTADOS  NO  REGISTRO  "
                         "DO  SISTEMA")
                   : QStringLiteral(" ..  OS  REGISTROS  QUE  FICARAM  DE  FORA  ESTÃO  LISTADOS  EM  ") + lista;
  }
  const QString causa = rDanoPARADOXaviso(Tabela);
  rMenBIG4aviso(QStringLiteral("O  ARQUIVO  ") + Arquivo + QStringLiteral("  ESTÁ  DANIFICADO ..  ") +
                rContasPARADOXaviso(Tabela, Lidas) + QStringLiteral("  ...  ") + Ficou + listados +
                (causa.isEmpty() ? QString() : QStringLiteral(" ..  O  QUE  SE  ACHOU :  ") + causa));
}
