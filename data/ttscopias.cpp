// The table component's copies from a table file of a folder. The file is opened
// read-only on a connection of its own, in the spare table slot of the support form
// while the copy runs, and closed whatever ends the copy.
#include "data/tts.h"

#include "core/boxes.h"
#include "core/suporte.h"
#include "data/copiaregistros.h"
#include "data/dataset.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <memory>

namespace {

const QString ConexaoCOPIA = QStringLiteral("kovamar-copia-origem");

// The source table of a copy, open on its first row, or not open (Aberta false).
class OrigemCOPIA {
public:
  OrigemCOPIA(const QString& Arquivo, const QString& TempTABLE) {
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly) || !f.read(16).startsWith("SQLite format 3")) return;
    f.close();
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

private:
  QString tabela_;
  std::unique_ptr<TDataSet> ds_;
};

// [key, text, key, text ...] of the source's current row.
ArrayString paresDAorigem(TDataSet* A, const QString& CamposCHAVE) {
  ArrayString pares;
  for (const QString& c : CamposCHAVE.split(u';', Qt::SkipEmptyParts))
    pares << c.trimmed() << A->FieldByName(c.trimmed())->AsString();
  return pares;
}

} // namespace

void TTs::rCopyFROM(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE) {
  try {
    OrigemCOPIA origem(DirORIGEM + TempTABLE, TempTABLE);
    TDataSet* A = origem.Dataset();
    TDataSet* B = rDataSET();
    if (!A || !B) throw EDatabaseError(QStringLiteral("origem"));
    TransacaoCOMPONENTE transacao(*this);
    while (!A->IsEmpty() && !A->Eof()) {
      const ArrayString pares = paresDAorigem(A, CamposCHAVE);
      if (pares.isEmpty() || !rLocate(pares)) rUTILcopiarREGISTRO(A, B, true);
      A->Next();
    }
    if (!transacao.Confirmar()) throw EDatabaseError(transacao.Erro());
  } catch (...) {
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  DE  ") + DirORIGEM + TempTABLE);
  }
  if (frmSuporte) frmSuporte->bdeTABLEsys = nullptr;
}

bool TTs::rCopyFromBLOCO(const QString& DirORIGEM, const QString& TempTABLE, const QString& CamposCHAVE) {
  bool ok = false;
  try {
    OrigemCOPIA origem(DirORIGEM + TempTABLE, TempTABLE);
    TDataSet* A = origem.Dataset();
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
    }
  } catch (...) {
    ok = false;
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  DE  ") + DirORIGEM + TempTABLE);
  }
  if (frmSuporte) frmSuporte->bdeTABLEsys = nullptr;
  return ok;
}
