// The table component's copies from a table file of a folder: a SQLite work table, a
// saved client dataset (data/cdsxml.h) or a Paradox table. The file is opened
// read-only on a connection of its own, in the spare table slot of the support form
// while the copy runs, and closed whatever ends the copy.
#include "data/tts.h"

#include "core/mensagens/caixas.h"
#include "core/estado/suporte.h"
#include "core/texto/convert.h"
#include "core/texto/nomes.h"
#include "core/datas/tdatetime.h"
#include "data/cdsxml.h"
#include "data/copiaregistros.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/logdados.h"
#include "data/avisoparadox.h"
#include "data/tabelaparadox.h"
#include "platform/ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

namespace {

const QString ConexaoCOPIA = QStringLiteral("kovamar-copia-origem");

// The source table of a copy, open on its first row, or not open (Aberta false).
class OrigemCOPIA {
public:
  OrigemCOPIA(const QString& Arquivo, const QString& TempTABLE) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray inicio = f.read(16);
    const bool sqlite = inicio.startsWith("SQLite format 3");
    const bool xml = inicio.startsWith("<?xml");
    f.close();
    if (!sqlite) {
      if (xml ? lerCDS(Arquivo) : lerPARADOX(Arquivo)) abrir();
      return;
    }
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConexaoCOPIA);
      db.setDatabaseName(Arquivo);
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
      if (!db.open()) return;
      // The table named as the file, or the file's only table.
      const QStringList tabelas = db.tables();
      const QString nome = QFileInfo(TempTABLE).completeBaseName();
      for (const QString& t : tabelas)
        if (t.compare(nome, Qt::CaseInsensitive) == 0) tabela_ = t;
      if (tabela_.isEmpty() && tabelas.size() == 1) tabela_ = tabelas.first();
    }
    abrir();
  }

  void abrir() {
    if (tabela_.isEmpty()) return;
    ds_ = std::make_unique<TDataSet>(QStringLiteral("TTable"));
    ds_->SetConnection(ConexaoCOPIA);
    ds_->TableName = tabela_;
    ds_->Open();
    if (frmSuporte) frmSuporte->bdeTABLEsys = ds_.get();
    if (!ds_->IsEmpty()) ds_->First();
  }
  ~OrigemCOPIA() {
    if (ds_) ds_->Close();
    ds_.reset();
    if (QSqlDatabase::contains(ConexaoCOPIA)) {
      QSqlDatabase::database(ConexaoCOPIA, false).close();
      QSqlDatabase::removeDatabase(ConexaoCOPIA);
    }
  }
  TDataSet* Dataset() const { return ds_ && ds_->Active() ? ds_.get() : nullptr; }
  // After a copy from a Paradox file, which gives only the rows its blocks really hold:
  // told as every reading of such a file is (data/avisoparadox.h), with the rows the copy
  // added (Copiadas) and those it skipped as already in the table (JaESTAVAM).
  void avisarDANO(const QString& Arquivo, qsizetype Copiadas, qsizetype JaESTAVAM) const {
    if (!paradox_) return;
    QString ficou = Copiadas == 0   ? QStringLiteral("NENHUMA  FOI  COPIADA")
                    : Copiadas == 1 ? QStringLiteral("SÓ  1  FOI  COPIADA")
                                    : QStringLiteral("SÓ  AS  %1  FORAM  COPIADAS").arg(Copiadas);
    if (JaESTAVAM > 0)
      ficou += JaESTAVAM == 1 ? QStringLiteral(",  1  JÁ  ESTAVA  NA  TABELA")
                              : QStringLiteral(",  %1  JÁ  ESTAVAM  NA  TABELA").arg(JaESTAVAM);
    rAvisarDANOparadox(Arquivo, leitura_, lidas_, ficou, {}, lcDados);
  }
  qsizetype Lidas() const { return lidas_; }
  // Why the file could not be read, when that is what kept the copy from being made.
  const QString& Motivo() const { return motivo_; }

private:
  // A Paradox table file, read whole into a table of an in-memory database of the same
  // field names: texts and memos, whole numbers, reals, dates and binary data; other
  // field kinds are left out. False when the file cannot be read.
  bool lerPARADOX(const QString& Arquivo) {
    TabelaPARADOX& t = leitura_;
    if (!rLerTABELAparadox(Arquivo, t, &motivo_)) return false;
    paradox_ = true;
    lidas_ = t.Linhas.size();
    QStringList colunas;
    QList<qsizetype> usadas;
    for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
      const ColunaPARADOX& c = t.Colunas[i];
      if (!rNomeSQLvalido(c.Nome)) continue;
      const char16_t k = c.Tipo.unicode();
      colunas << u'"' + c.Nome + QStringLiteral("\" ") +
                     (k == u'I'   ? QStringLiteral("INTEGER")
                      : k == u'N' ? QStringLiteral("REAL")
                      : k == u'D' ? QStringLiteral("DATE")
                      : k == u'B' ? QStringLiteral("BLOB")
                                  : QStringLiteral("TEXT"));
      usadas << i;
    }
    if (colunas.isEmpty()) {
      motivo_ = QStringLiteral("a tabela não tem colunas que o sistema leia");
      return false;
    }
    if (!criarORIGEM(colunas)) return false;
    QSqlQuery q(QSqlDatabase::database(ConexaoCOPIA, false));
    const QString insert =
        QStringLiteral("INSERT INTO ORIGEM VALUES (?") + QStringLiteral(",?").repeated(colunas.size() - 1) + u')';
    TransacaoSERVIDOR transacao(ConexaoCOPIA);
    // The rows are no longer needed once in the copy's table: only what the reading
    // found is kept to be told.
    const QList<QVariantList> linhas = std::exchange(t.Linhas, {});
    for (const QVariantList& linha : linhas) {
      q.prepare(insert);
      for (qsizetype i : std::as_const(usadas)) {
        const QVariant& v = linha[i];
        q.addBindValue(v.typeId() == QMetaType::QDate ? QVariant(v.toDate().toString(Qt::ISODate)) : v);
      }
      if (!q.exec()) {
        rAnotarFALHAsql(q.lastError(), ConexaoCOPIA);
        return false;
      }
    }
    return transacao.Confirmar();
  }

  // A saved client dataset, read whole into a table of an in-memory database of the
  // same field names: numbers and dates from the system's texts (an empty text is
  // NULL), every other kind as text. False when the file is not such a dataset.
  bool lerCDS(const QString& Arquivo) {
    DadosCDS dados;
    if (!rLerCDSxml(Arquivo, dados)) return false;
    QStringList colunas;
    for (const CampoCDS& c : dados.Campos) {
      if (!rNomeSQLvalido(c.Nome)) return false;
      const QChar t = c.Tipo.toUpper();
      colunas << u'"' + c.Nome + QStringLiteral("\" ") +
                     (t == u'N'   ? QStringLiteral("REAL")
                      : t == u'D' ? QStringLiteral("DATE")
                                  : QStringLiteral("TEXT"));
    }
    if (colunas.isEmpty() || !criarORIGEM(colunas)) return false;
    QSqlQuery q(QSqlDatabase::database(ConexaoCOPIA, false));
    const QString insert =
        QStringLiteral("INSERT INTO ORIGEM VALUES (?") + QStringLiteral(",?").repeated(colunas.size() - 1) + u')';
    TransacaoSERVIDOR transacao(ConexaoCOPIA);
    for (const ArrayString& linha : dados.Linhas) {
      q.prepare(insert);
      for (qsizetype k = 0; k < linha.size(); ++k) {
        const QChar t = dados.Campos[k].Tipo.toUpper();
        const QString& v = linha[k];
        if (v.isEmpty() && t != u'C' && t != u'M')
          q.addBindValue(QVariant());
        else if (t == u'N')
          q.addBindValue(rUTILstrToFLOAT(v));
        else if (t == u'D')
          q.addBindValue(dtToQDate(rUTILstrToDATE(v)).toString(Qt::ISODate));
        else
          q.addBindValue(v);
      }
      if (!q.exec()) {
        rAnotarFALHAsql(q.lastError(), ConexaoCOPIA);
        return false;
      }
    }
    return transacao.Confirmar();
  }

  // The in-memory database of the copy with the table ORIGEM of those columns.
  bool criarORIGEM(const QStringList& colunas) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConexaoCOPIA);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) return false;
    tabela_ = QStringLiteral("ORIGEM");
    return QSqlQuery(db).exec(QStringLiteral("CREATE TABLE ORIGEM (") + colunas.join(u',') + u')');
  }

  QString tabela_;
  std::unique_ptr<TDataSet> ds_;
  TabelaPARADOX leitura_;
  qsizetype lidas_ = 0;
  bool paradox_ = false;  // the source a Paradox file, read
  QString motivo_;
};

// [key, text, key, text ...] of the source's current row.
ArrayString paresDAorigem(TDataSet* A, const QString& CamposCHAVE) {
  ArrayString pares;
  for (const QString& c : CamposCHAVE.split(u';', Qt::SkipEmptyParts))
    pares << c.trimmed() << A->FieldByName(c.trimmed())->AsString();
  return pares;
}

// Loads a saved client dataset into Destino: a new work table of its connection (server
// 0 when it has none) made from the file's fields and filled with its rows, open on the
// first row. False when the file is not such a dataset or the table cannot be made.
bool carregarCDS(TDataSet& Destino, const QString& Arquivo) {
  DadosCDS dados;
  if (!rLerCDSxml(Arquivo, dados) || dados.Campos.isEmpty()) return false;
  Destino.Close();
  if (Destino.Connection().isEmpty()) Destino.SetConnection(rNomeCONEXAO(0));
  Destino.SQL.clear();
  Destino.TableName = rUTILnomeALEATORIO(QStringLiteral("T"));
  Destino.FieldDefs.clear();
  for (const CampoCDS& c : dados.Campos) {
    if (!rNomeSQLvalido(c.Nome)) return false;
    TFieldDef d;
    d.Name = c.Nome;
    d.Size = c.Tamanho;
    d.Decimais = c.Decimais;
    switch (c.Tipo.toUpper().unicode()) {
    case u'N': d.DataType = c.Decimais > 0 ? ftFloat : ftInteger; break;
    case u'D': d.DataType = ftDate; break;
    case u'M': d.DataType = ftMemo; break;
    case u'B':
    case u'G': d.DataType = ftBlob; break;
    default: d.DataType = ftString; break;
    }
    Destino.FieldDefs << d;
  }
  Destino.CreateDataSet();
  Destino.Open();
  for (const ArrayString& linha : std::as_const(dados.Linhas)) {
    Destino.Append();
    for (qsizetype k = 0; k < linha.size(); ++k)
      if (!linha[k].isEmpty()) Destino.FieldByName(dados.Campos[k].Nome)->SetAsString(linha[k]);
    Destino.Post();
  }
  if (!Destino.IsEmpty()) Destino.First();
  return true;
}

// The copy from Arquivo not made: a table file that could not be read says why, in the
// wide box (its reasons can take several lines) and the log.
void naoCOPIADO(const QString& Arquivo, const QString& Motivo) {
  if (Motivo.isEmpty()) {
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  DE  ") + Arquivo);
    return;
  }
  qCWarning(lcDados).noquote() << Arquivo + QStringLiteral(" não pôde ser lido: ") + Motivo;
  rMenBIG4aviso(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  DE  ") + Arquivo +
                QStringLiteral(" ..  O  QUE  SE  ACHOU :  ") + rMotivoPARADOXaviso(Motivo));
}

}  // namespace

void TTs::rCopyFROM(TDataSet& daCDS_LOCAL, const QString& DirORIGEM, const QString& TempTABLE,
                    const QString& CamposCHAVE) {
  try {
    if (!carregarCDS(daCDS_LOCAL, DirORIGEM + TempTABLE)) throw EDatabaseError(QStringLiteral("origem"));
    TDataSet* B = rDataSET();
    if (!B) throw EDatabaseError(QStringLiteral("destino"));
    TransacaoCOMPONENTE transacao(*this);
    while (!daCDS_LOCAL.IsEmpty() && !daCDS_LOCAL.Eof()) {
      ArrayString pares;
      for (const QString& c : CamposCHAVE.split(u';', Qt::SkipEmptyParts)) {
        try {
          const QString valor = daCDS_LOCAL.FieldByName(c.trimmed())->AsString();
          pares << c.trimmed() << valor;
        } catch (const EDatabaseError&) {
          break;
        }
      }
      if (!pares.isEmpty() && !rLocate(pares)) rUTILcopiarREGISTRO(&daCDS_LOCAL, B, true);
      daCDS_LOCAL.Next();
    }
    if (!transacao.Confirmar()) throw EDatabaseError(transacao.Erro());
  } catch (...) {
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  DE  ") + DirORIGEM + TempTABLE);
  }
}

void TTs::rCopyFROM(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE) {
  QString motivo;
  try {
    OrigemCOPIA origem(DirORIGEM + TempTABLE, TempTABLE);
    TDataSet* A = origem.Dataset();
    if (!A) motivo = origem.Motivo();
    TDataSet* B = rDataSET();
    if (!A || !B) throw EDatabaseError(QStringLiteral("origem"));
    TransacaoCOMPONENTE transacao(*this);
    qsizetype copiadas = 0, jaESTAVAM = 0;
    while (!A->IsEmpty() && !A->Eof()) {
      const ArrayString pares = paresDAorigem(A, CamposCHAVE);
      if (pares.isEmpty() || !rLocate(pares)) {
        rUTILcopiarREGISTRO(A, B, true);
        ++copiadas;
      } else {
        ++jaESTAVAM;
      }
      A->Next();
    }
    if (!transacao.Confirmar()) throw EDatabaseError(transacao.Erro());
    origem.avisarDANO(DirORIGEM + TempTABLE, copiadas, jaESTAVAM);
  } catch (...) {
    naoCOPIADO(DirORIGEM + TempTABLE, motivo);
  }
  if (frmSuporte) frmSuporte->bdeTABLEsys = nullptr;
}

bool TTs::rCopyFromBLOCO(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE) {
  bool ok = false;
  QString motivo;
  try {
    OrigemCOPIA origem(DirORIGEM + TempTABLE, TempTABLE);
    TDataSet* A = origem.Dataset();
    if (!A) motivo = origem.Motivo();
    TDataSet* B = rDataSET();
    if (!A || !B) throw EDatabaseError(QStringLiteral("origem"));
    const ArrayString pares = A->IsEmpty() ? ArrayString() : paresDAorigem(A, CamposCHAVE);
    if (!pares.isEmpty() && rLocate(pares)) {
      rMenSmallAVISO(QStringLiteral("A  INFORMAÇÃO  VINDA  DE  ") + DirORIGEM + TempTABLE +
                     QStringLiteral("  JÁ  FOI  COPIADA  ANTERIORMENTE"));
    } else {
      TransacaoCOMPONENTE transacao(*this);
      rUTILcopiarTABELA(A, B, {});
      ok = transacao.Confirmar();
      if (!ok) throw EDatabaseError(transacao.Erro());
      origem.avisarDANO(DirORIGEM + TempTABLE, origem.Lidas(), 0);
    }
  } catch (...) {
    ok = false;
    naoCOPIADO(DirORIGEM + TempTABLE, motivo);
  }
  if (frmSuporte) frmSuporte->bdeTABLEsys = nullptr;
  return ok;
}
