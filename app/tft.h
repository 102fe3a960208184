#pragma once
// TfT: the schema form. It holds one table declaration (TioTable) per database table,
// made from the declarations of app/declaracoestabelas.h in their order; applying each
// declaration's table name registers, checks and creates its table (while the system
// runs). Other code finds a declaration here by its table name.
#include "app/declaracoestabelas.h"
#include "app/tiotable.h"

#include <QList>
#include <QObject>

class TfT : public QObject {
  Q_OBJECT
public:
  // The declarations of the whole schema.
  explicit TfT(QObject* AOwner = nullptr);
  // Another set of declarations, in that order.
  TfT(const QList<DeclaracaoTABELA>& Declaracoes, QObject* AOwner = nullptr);

  // The declaration of a system table name (compared ignoring case and a database file
  // extension); null when none.
  TioTable* rTabela(const QString& NomeTABELAsys) const;
  const QList<TioTable*>& Tabelas() const { return tabelas_; }
  // The first declaration whose table name matches, both completed with the database
  // kind's file extension and compared without regard to case, accents or blanks; null
  // when none.
  TioTable* rTabelasSYS(const QString& TabelaSYS) const;
  // The field Campo of the row that the locate pairs (field, value, field, value ...)
  // find in that table, as text; empty when the table or row is missing or anything
  // fails.
  QString rAsStringSYS(const QString& TabelaSYS, const QString& Campo, const ArrayString& INFOLocate) const;

private:
  void declarar(const QList<DeclaracaoTABELA>& Declaracoes);
  QList<TioTable*> tabelas_;
};

// The schema form of the run (null until made).
extern TfT*& fT;

// Makes the schema form anew (the earlier one goes): every declaration registers its
// table in TabelasSYS and checks or creates it, setting ReiniciarSYS when the schema
// changed. The start-up calls it through its schema hook.
void rCriarESQUEMA();
void rCriarESQUEMA(const QList<DeclaracaoTABELA>& Declaracoes);
// Frees the schema form.
void rLiberarESQUEMA();
