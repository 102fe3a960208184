#pragma once
// The data layer's own state, one record with its defaults, on the main thread only;
// rUTILliberarESTADO returns it to them. The code reaches each member by the name its
// subject's header declares (fV2, EsperaTRAVAsys ...). The bookkeeping of each open
// connection (its transactions, kept statements and column answers) stays with the
// connections and goes when they close.
#include "core/types.h"
#include "data/comandosql.h"
#include "data/tqslibrary.h"
#include "data/ttslibrary.h"

#include <QMap>

#include <deque>

class TfV2;

// A statement of the log of statements run, with the database kind it was run for.
struct RegCOMANDOregistrado {
  ComandoSQL Comando;
  TTIPOsDADOs TipoDADOs = IsFireBIRD;
};

// A user's action open: a user's event (its serial; 0 for one opened by AcaoDADOS
// outside any event) with the failure count when it began and its first failure.
struct QuadroACAO {
  quint64 Evento = 0;
  quint64 Marca = 0;
  QString Motivo;
  QString Tabela;              // the table its first failure could not read (empty: not a read)
  quint64 Primeira = 0;        // the count its first failure made
  qint32 Acoes = 0;            // AcaoDADOS open in it
  bool RecusaAVISADA = false;  // the user was told that writes of it were not kept
};

struct EstadoDADOS {
  TfV2* fV2 = nullptr;                    // the SQL services of the run
  bool ServicosSALDRIXsys = false;        // the services behave as the repair utility's builds do
  qint32 EsperaTRAVAsys = 5;              // seconds a write waits for a held record
  qint32 TentativasTRAVAsys = 3;          // runs of a save that met a held record
  bool FalhouPORconflito = false;         // the last failure noted met another transaction's hold
  bool FalhouPORduplicidade = false;      // the last failure noted was a value a unique key holds
  bool FalhouPORconexao = false;          // the last failure noted lost its connection
  qint32 ServidorDAfalha = -1;            // the server of the last failure noted (-1: unknown)
  QString MotivoDAfalha;                  // the database's reason for it
  quint64 FalhasSQL = 0;                  // statements failed so far (answers such as a taken key left out)
  qint32 FalhasTOLERADAs = 0;             // open scopes whose failures are not counted
  QList<QuadroACAO> AcoesABERTAs;         // user actions open, outermost first
  QMap<qint32, bool> ServidoresPERDIDOs;  // servers whose connection was lost: whether the user was told
  bool ReatarTENTADO = false;             // a lost connection was tried again in this pass of the event loop
  bool DuplicidadeSEMavisoSYS = false;    // such failures are the caller's, not reported
  bool ConflitoSEMavisoSYS = false;       // a held record is the caller's to report
  TQsLIBRARY QsLIBRARYsys;                // the one query executor
  TTsLIBRARY TsLIBRARYsys;                // the one table executor
  std::deque<RegCOMANDOregistrado> ComandosREGISTRADOs;  // the last statements run, oldest first
};
extern EstadoDADOS DadosESTADO;
