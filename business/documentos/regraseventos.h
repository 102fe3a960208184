#pragma once
// The rules the event quote and the two order forms share: the event's dates, the
// minimum price of an item row and its release by an authorised user.
#include "core/types.h"
#include "entry/formulario.h"

#include <QString>

class QWidget;
class TSG;

// The key a released row is kept under: the group, "\==\" and the code.
QString rChaveITEM(const QString& Grupo, const QString& Codigo);

// The user a document keeps: the logged-in user's plain name, empty while nobody has
// logged in (never the no-user marker).
QString rUsuarioDOCUMENTO();

// The entries frames bring to a form that no table of the form has a column for (the
// payment frame's tax totals, the item frame's products' total on an event document) are
// shown, never stored: they are marked so, and the edit bar leaves them out. Nothing is
// marked while a table of the form is not catalogued.
void rNaoSALVARforaDAStabelas(const QStringList& Tabelas, const QList<QWidget*>& Quadros);

// A client marked with a restriction may not take a new document: the restriction's note
// is told and false comes back. False too, told, when the client could not be read.
bool rClienteSEMrestricao(const QString& NUM_CLIENTE);

// How many years before and after the working date an event's dates may lie.
inline constexpr int AnosDOevento = 10;

// The event's dates: each within AnosDOevento years of the working date, the period's
// start not after its end, the assembly not after the event's start and the
// dismantling not before its end. Each breach is told; false when there was one.
bool rDatasEVENTOvalidas(double Ini, double Fim, double Entrega, double Retorno);

// A row whose unit value (its total over a quantity of at least 1) is below its minimum,
// unless released in LiberaPRECO: the price becomes the minimum (the discount cleared
// when LimparDESCONTO), the user is told and false comes back.
bool rPrecoMINIMOlinha(TSG* Sg, qint32 Linha, const ArrayString& LiberaPRECO, bool LimparDESCONTO);

// The price authorisation of the current row: the dialog asks a user, password and
// price; an authorised user's price is written and the row released until the next clear.
void rAutorizarPRECOlinha(TSG* Sg, ArrayString& LiberaPRECO);

// The assembly (date and hour), the event's period and the dismantling (date and hour)
// of a header page, in that order. Passing over an empty assembly or dismantling date
// leaves it for the period to fill, not the working date.
template <class F>
FormularioDECLARADO rControlesPERIODOevento(const QString& Pagina, bool So24horas, int TamanhoENTREGA = 8) {
  PropriedadesCONTROLE entrega{
      {"InfoDIGITE",
       QStringLiteral("Montagem;ENTREGA;D;%1;0;//==//Hora  da  montagem;HoraMontagem;C;5;0;").arg(TamanhoENTREGA)}};
  PropriedadesCONTROLE retorno{
      {"InfoDIGITE", "Desmontagem;RETORNO;D;8;0;//==//Hora  da  desmontagem;HoraDesmontagem;C;5;0;"}};
  for (PropriedadesCONTROLE* p : {&entrega, &retorno}) {
    if (So24horas) *p << QPair<QByteArray, QVariant>("So24horas", true);
    *p << QPair<QByteArray, QVariant>("AutoDATA", false);
  }
  return {{&F::ddhENTREGA, "TDigHORAdata", "ddhENTREGA", {Pagina}, entrega},
          {&F::dpPeriodoEVENTO,
           "TDigPERIODO",
           "dpPeriodoEVENTO",
           {Pagina},
           {{"InfoDIGITE", "data inicial;DataINI;d;8;0;//==//data final;DataFIM;d;8;0;"},
            {"TITULO", "Periodo  do  evento"}}},
          {&F::ddhRETORNO, "TDigHORAdata", "ddhRETORNO", {Pagina}, retorno}};
}
