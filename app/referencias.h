#pragma once
// The columns whose number or code names a record of a register: a document's client, a
// payable's supplier, a crew's member, a kit's item... Each is declared here once, with
// its register, and the entries and grid columns that write it look the value up when
// Enter is pressed, when they are left after typing and at every save: a value the
// register does not hold, or a negative number, is refused in words that name the field.
#include "core/types.h"

#include <QList>
#include <QString>

struct ReferenciaREGISTRO {
  QString Tabela;         // the table whose column names the record ("fOrca")
  QString Campo;          // its column ("NUM_CLIENTE")
  QString Registro;       // the register ("fCliente"); empty: a number no register lists, never negative
  QString Chave;          // the register's column that holds the value ("NUM_CLIENTE")
  QString Nome;           // the register in the user's words ("CLIENTES")
  QString Recusa;         // what a value it does not hold is refused with, where the system
                          // has its own words for it ("PRODUTO  NÃO  CADASTRADO"); empty: by Nome
  bool ComoNOME = false;  // a code names the record case and blanks aside ("c 1" is C1), as
                          // the stock check takes a document's rows of one product
};

// Every column so declared.
const QList<ReferenciaREGISTRO>& rReferenciasREGISTROs();
// The declaration of the table's column; null when the column names no register's record.
const ReferenciaREGISTRO* rReferenciaDAcoluna(const QString& Tabela, const QString& Campo);
// Whether a column of that name names a register's record in some table.
bool rCampoDEreferencia(const QString& Campo);

enum class ValorREFERIDO {
  Aceito,         // empty, or a record the register holds
  Negativo,       // a number below zero
  NaoCADASTRADO,  // no record of the register holds it
  NaoLIDO,        // the register could not be read: nothing is known of the value
};

// The value against its register.
ValorREFERIDO rConferirREFERENCIA(const ReferenciaREGISTRO& Referencia, const QString& Valor);
// Why a value is refused as Como says, in the words of a typed number's refusal
// (rUTILavisoNUMEROdigitado): "NÃO  ESTÁ  CADASTRADO  EM  CLIENTES", or the
// declaration's own refusal.
QString rMotivoREFERENCIA(const ReferenciaREGISTRO& Referencia, ValorREFERIDO Como);
// Whether the stored row of the table that CamposCHAVE / ValoresCHAVE find keeps the value
// in the declared column: a value stored before (an older import's, a register's record
// deleted since) is kept as it is when the record is saved again, only a value typed anew
// is refused. False when no row is found or it could not be read.
bool rValorJAguardado(const ReferenciaREGISTRO& Referencia, const QString& Valor, const ArrayString& CamposCHAVE,
                      const ArrayString& ValoresCHAVE);
// Whether the value names the very record the form saves into the register (a kit's row
// naming the kit itself, which the form's own rules judge): the form's entry of the
// register's column holds it.
bool rValorDOproprioREGISTRO(const QString& Formulario, const ReferenciaREGISTRO& Referencia, const QString& Valor);
