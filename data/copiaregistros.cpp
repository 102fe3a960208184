#include "data/copiaregistros.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"
#include "data/leitura.h"

namespace {

const QString CampoNUMREGISTRO = QStringLiteral("NumREGISTRO");
const QString CampoUNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");

// The datasets of this system report no auto-increment field: every column they read
// may be written.
bool autoINCREMENTO(const TField*) { return false; }

// The field of B that may receive a value named so, or null.
TField* destino(TDataSet* B, const QString& nome) {
  TField* f = B->FindField(nome);
  return f && !autoINCREMENTO(f) ? f : nullptr;
}

void atribuir(TField* para, const TField* de) {
  try {
    para->SetValue(de->Value());
  } catch (const std::exception&) {
    // a value the target field cannot hold is left out
  }
}

bool ehPLACEHOLDER(TDataSet* B) {
  if (B->IsEmpty() || B->Eof()) return false;
  const TField* f = B->FindField(CampoUNIVERSAL);
  return f && f->AsString().trimmed() == PlaceholderUNIVERSALsys;
}

bool naLISTA(const QString& nome, const ArrayString& lista) {
  const QString n = rUTILmaiusculo(rUTILsemACENTOs(nome));
  for (const QString& item : lista)
    if (rUTILmaiusculo(rUTILsemACENTOs(item)) == n) return true;
  return false;
}

// Every field of A from position Inicio on, but the names PULAR says, into B.
template <typename Pular>
void copiarCAMPOs(TDataSet* A, TDataSet* B, qsizetype Inicio, Pular pular) {
  const QList<TField*>& campos = A->Fields();
  for (qsizetype i = Inicio; i < campos.size(); ++i) {
    if (pular(campos[i]->FieldName)) continue;
    if (TField* para = destino(B, campos[i]->FieldName)) atribuir(para, campos[i]);
  }
}

bool ehNUMREGISTRO(const QString& nome) { return rUTILigual(nome, CampoNUMREGISTRO); }

}  // namespace

void rUTILcopiarTABELA(TDataSet* A, TDataSet* B, const ArrayString& DeixarFORA,
                       const std::function<void(qsizetype Feitas, qsizetype Total)>& Progresso) {
  const qsizetype total = Progresso ? A->RecordCount() : 0;
  qsizetype feitas = 0;
  A->First();
  B->First();
  while (!A->Eof()) {
    if (ehPLACEHOLDER(B))
      B->Edit();
    else
      B->Append();
    // The record number is the target's own. It is the first field of every table, but a
    // query need not start with it, and its first column is data like any other.
    copiarCAMPOs(A, B, 0, [&](const QString& nome) { return ehNUMREGISTRO(nome) || naLISTA(nome, DeixarFORA); });
    B->Post();
    A->Next();
    if (Progresso && ++feitas % 256 == 0) Progresso(feitas, total);
  }
  if (Progresso) Progresso(feitas, total);
}

void rUTILcopiarREGISTROcampos(TDataSet* A, TDataSet* B, bool Adicionar, const ArrayString& Valores,
                               const ArrayString& Campos) {
  if (Adicionar) {
    B->First();
    if (ehPLACEHOLDER(B)) B->Delete();
    B->Append();
  } else {
    B->Edit();
  }
  copiarCAMPOs(A, B, 0, ehNUMREGISTRO);
  bool algum = false;
  for (const QString& c : Campos) algum = algum || !c.isEmpty();
  if (!Campos.isEmpty() && algum && Campos.first() != VAZIOsys) {
    for (qsizetype i = 0; i < Campos.size(); ++i) {
      TField* para = destino(B, Campos[i]);
      if (!para) continue;
      try {
        para->SetAsString(Valores.value(i));
      } catch (const std::exception&) {
      }
    }
  }
  B->Post();
}

void rUTILcopiarREGISTRO(TDataSet* A, TDataSet* B, bool Adicionar) {
  rUTILcopiarREGISTROcampos(A, B, Adicionar, {QString()}, {QString()});
}

void rUTILcopiarREGISTROmais(TDataSet* A, TDataSet* B, bool Adicionar, const QString& Valor, const QString& Campo) {
  rUTILcopiarREGISTROcampos(A, B, Adicionar, {Valor}, {Campo});
}

void rUTILatualizarPORchave(const ArrayString& Chaves, TDataSet* A, TDataSet* B) {
  ArrayString chaves;
  for (const QString& c : Chaves) {
    const TField* a = A->FindField(c);
    const TField* b = B->FindField(c);
    if (a && b && !autoINCREMENTO(a) && !autoINCREMENTO(b)) chaves << c;
  }
  if (chaves.isEmpty()) return;
  A->First();
  while (!A->Eof()) {
    try {
      QVariantList valores;
      bool algum = false;
      for (const QString& c : chaves) {
        const QString v = A->FieldByName(c)->AsString();
        algum = algum || !v.isEmpty();
        valores << v;
      }
      if (algum && B->Locate(chaves.join(QLatin1Char(';')), valores, loCaseInsensitive)) {
        B->Edit();
        copiarCAMPOs(A, B, 1, ehNUMREGISTRO);
        B->Post();
      }
    } catch (const std::exception&) {
      if (B->State() == dsEdit) B->Cancel();
    }
    A->Next();
  }
}
