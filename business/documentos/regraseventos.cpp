/*
 * Gives the checks an event document passes before it is saved and while its prices are typed. The
 * client and date checks and rPrecoMINIMOlinha tell the user themselves and answer with a bool, so
 * a caller only has to stop on false. The price rules work through the caller's LiberaPRECO list:
 * rAutorizarPRECOlinha adds the row's rChaveITEM key to it, and rPrecoMINIMOlinha lets a row pass
 * when its key is there.
 */
#include "business/documentos/regraseventos.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "business/acesso/tfrmgetsenha.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/datas/tdatetime.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/grade/tsg.h"
#include "entry/tdigbase.h"
#include "entry/tme.h"

#include <algorithm>

QString rChaveITEM(const QString& Grupo, const QString& Codigo) { return Grupo + QStringLiteral("\\==\\") + Codigo; }

void rNaoSALVARforaDAStabelas(const QStringList& Tabelas, const QList<QWidget*>& Quadros) {
  QStringList tabelas;
  for (const QString& t : Tabelas) {
    tabelas << rUTILtabelaDoSQL(t.section(QLatin1Char(';'), 0, 0));
    // One table without a catalogue entry ends this before the marking starts: its columns cannot
    // be looked up, so entries it does store would be marked as foreign and lost from the save.
    if (rUTILindexTABELA(tabelas.last()) < 0) return;
  }
  for (QWidget* q : Quadros)
    for (TDigBASE* d : q->findChildren<TDigBASE*>()) {
      const QString campo = d->ME ? RICsys.value(d->ME->NumRIC).Campo : QString();
      if (campo.isEmpty() ||
          std::any_of(tabelas.cbegin(), tabelas.cend(), [&](const QString& t) { return rUTILcampoEXISTE(t, campo); }))
        continue;
      d->setNaoSALVAR(true);
    }
}

QString rUsuarioDOCUMENTO() { return UsuarioSYS == SemUSUARIOsys ? QString() : UsuarioSYS.trimmed(); }

bool rClienteSEMrestricao(const QString& NUM_CLIENTE) {
  TQs q;
  // Taken before the read, so that the rFalhouDESDE checks below answer for this read and not for
  // an older failure.
  const quint64 marca = rMarcaFALHAS();
  const auto ler = [&] {
    fV1->rQs(
        q, QStringLiteral("Select * From fCliente where RESTRICAO =:ParamRESTRICAO and NUM_CLIENTE =:ParamNUM_CLIENTE"),
        ArrayString{QStringLiteral("S"), NUM_CLIENTE});
  };
  ler();
  // A connection found lost only by this read (the server went away and came back while
  // nothing ran) is made again and the read run once more.
  if (rFalhouDESDE(marca) && rFalhouPORconexao() &&
      rReatarCONEXAO(rNomeCONEXAO(rUTILservidorDAtabela(QStringLiteral("fCliente"))))) {
    // The first failure is put aside before the second read; the checks below then judge the
    // retry, and still refuse when it fails too.
    rLimparCONFLITO();
    rFalhaSUPERADA(marca);
    ler();
  }
  if (rFalhouDESDE(marca) && rFalhouPORconexao()) {
    // A server that does not answer is told as that (once per click), not as a
    // restriction that could not be read.
    rAvisarSEMresposta();
    return false;
  }
  if (rFalhouDESDE(marca)) {
    // A restriction that could not be read is not "none".
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  LER  A  RESTRIÇÃO  DO  CLIENTE ..  NADA  FOI  SALVO") +
                   (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return false;
  }
  // The query asks only for restricted clients, so a number that finds no row, an unknown one
  // included, counts as unrestricted.
  if (!(q.rNotEOF() && q.rAsString(QStringLiteral("RESTRICAO"), true).trimmed() == QLatin1String("S"))) return true;
  rMenSmallAVISO(QStringLiteral("HÁ  RESTRIÇÃO  PARA  ESTE  CLIENTE ... ") +
                 q.rAsString(QStringLiteral("ObsRESTRICAO"), true).trimmed());
  return false;
}

bool rDatasEVENTOvalidas(double Ini, double Fim, double Entrega, double Retorno) {
  bool validas = true;
  // A date typed with a year far from the working one (9999, 1999 for 99) is no event's.
  const int ano = dtToQDate(DataSYS).year();
  // With a working date in 2024 and AnosDOevento 10, the years 2014 to 2034 pass, both ends
  // included.
  const int primeiro = ano - AnosDOevento, ultimo = ano + AnosDOevento;
  for (auto [data, nome] : {std::pair<double, const char*>{Entrega, "A  DATA  DE  MONTAGEM"},
                            {Ini, "A  DATA INICIAL"},
                            {Fim, "A  DATA FINAL"},
                            {Retorno, "A  DATA  DE  DESMONTAGEM"}}) {
    if (data <= DataPADRAOsys) continue;
    const QDate d = dtToQDate(data);
    if (d.year() >= primeiro && d.year() <= ultimo) continue;
    validas = false;
    rMenBIGaviso(QString::fromUtf8(nome) + QStringLiteral(" ( ") + rUTILdataTEXTOformato(10, data) +
                 QStringLiteral(" )  ESTÁ  FORA  DOS  ANOS  ACEITOS ( ") + QString::number(primeiro) +
                 QStringLiteral("  A  ") + QString::number(ultimo) +
                 QStringLiteral(" ) .. verifique  o  periodo  do  evento"));
  }
  // The period's own rule, again at the save: its entries may have been left in any order.
  if (Ini > DataPADRAOsys && Fim > DataPADRAOsys && Fim < Ini) {
    validas = false;
    rMenBIGaviso(QStringLiteral("A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL"));
  }
  // Equal dates pass. Neither this comparison nor the next skips a date that was not given, so the
  // caller fills empty assembly and dismantling dates first, as rDatasSALVAR does.
  if (Ini < Entrega) {
    validas = false;
    rMenBIGaviso(QStringLiteral(
        "A  DATA  DE  MONTAGEM  DO  EVENTO  NÃO  PODE  SER  DEPOIS  DO  INICIO  DO  EVENTO .. verifique  "
        "o  periodo  do  evento"));
  }
  if (Fim > Retorno) {
    validas = false;
    rMenBIGaviso(
        QStringLiteral("A  DATA  DE  DESMONTAGEM  DO  EVENTO  NÃO  PODE  SER  ANTES  DO  FIM  DO  EVENTO .. verifique  "
                       "o  periodo  do  evento"));
  }
  return validas;
}

bool rPrecoMINIMOlinha(TSG* Sg, qint32 Linha, const ArrayString& LiberaPRECO, bool LimparDESCONTO) {
  const QString grupo = Sg->rGetCELL(Linha, QStringLiteral("GRUPO")).trimmed();
  const QString codigo = Sg->rGetCELL(Linha, QStringLiteral("CODIGO")).trimmed();
  if (codigo.isEmpty() || LiberaPRECO.contains(rChaveITEM(grupo, codigo))) return true;
  const QString minimoTEXTO = Sg->rGetCELL(Linha, QStringLiteral("MINIMO"));
  const double minimo = rUTILstrToFLOAT(minimoTEXTO);
  // The unit value comes from the row's total, so a discount counts. A total of 90 for a quantity
  // of 10 gives 9; against a minimum of 10 the price becomes 10 and the row is refused. The floor
  // of 1 keeps an empty quantity from dividing by zero.
  const double q = rUTILstrToFLOATmin(Sg->rGetCELL(Linha, QStringLiteral("QUANTIDADE")), 1);
  const double unitario = rUTILstrToFLOAT(Sg->rGetCELL(Linha, QStringLiteral("TOTAL_DO_ITEM"))) / q;
  // The small margin forgives a difference that is only floating-point rounding; a minimum of zero
  // or less sets no limit.
  if (!(minimo > 0 && minimo - unitario > 0.0000001)) return true;
  // Cleared before rExit works the row out again, since a discount left here would take the new
  // price below the minimum once more.
  if (LimparDESCONTO) Sg->rSetCELL(Linha, QStringLiteral("DescontoP"), QString());
  Sg->rSetCELL(Linha, QStringLiteral("PRECO"), minimo);
  Sg->rExit();
  rMenBIGaviso(QStringLiteral("O  valor  unitário  não  pode  estar  abaixo  do  minimo .. Grupo = ") + grupo +
               QStringLiteral(" .. Codigo = ") + codigo + QStringLiteral(" .. Valor minimo ") + QStringLiteral("R$ ") +
               minimoTEXTO.trimmed());
  return false;
}

void rAutorizarPRECOlinha(TSG* Sg, ArrayString& LiberaPRECO) {
  // Kept before the dialog opens, so the release and the price go to the same row even if the
  // grid's current row changes meanwhile.
  const qint32 linha = Sg->Row();
  rShowGetSENHA(QStringLiteral("Preço;PRECO;N;12;2;"));
  const QPointer<TfrmGetSENHA>& dialogo = NegociosESTADO.frmGetSENHA;
  if (!dialogo) return;
  const QString usuario = dialogo->rUsuario().trimmed();
  if (usuario.isEmpty()) return;
  if (!rAutorizarPRECOsenha(usuario, dialogo->rSenha())) return;
  // Released before the price is written, so that a minimum check set off by the write already
  // finds the key. The key holds no row number: other rows with the same group and code are
  // released too.
  LiberaPRECO << rChaveITEM(Sg->rGetCELL(linha, QStringLiteral("GRUPO")).trimmed(),
                            Sg->rGetCELL(linha, QStringLiteral("CODIGO")).trimmed());
  Sg->rSetCELL(linha, QStringLiteral("PRECO"), dialogo->rValor());
  Sg->rExit();
  Sg->viewport()->update();
}
