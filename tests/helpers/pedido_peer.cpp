// A workstation for the tests of several working on the same quotes and orders at once,
// driving the real quote and order forms on a database other processes use at the same
// time. Every question is answered yes and the print dialog is closed, as a hurried user
// would.
//
//   pedido_peer <firebird folder> <lock folder> <database> <terminal> <start file> aprovar <quote>...
//     approves each quote on the quote form, in the order given;
//     prints "ok <approved here> <told another workstation approved it>".
//   pedido_peer <firebird folder> <lock folder> <database> <terminal> <start file> pedidos <count>
//     saves that many new orders on the management order form, each under the next
//     automatic number (taken when the empty number is searched, as a user starts an
//     order), client name "<terminal> <n>", one item, two operators, four costs and two
//     instalments of 100,00; prints "salvo <n> <number stored>" after each save and then
//     "ok <saves> <saved under another number> <of those, without the notice or not
//     showing the number stored afterwards>".
//   pedido_peer <firebird folder> <lock folder> <database> <terminal> <start file> recebimentos <universal key> <count>
//     saves the receivable of that universal key that many times on the receivables form,
//     loading it each time: remark "SAVE <n>" and two sub-receipts of 50,00 whose cheque
//     text is "SAVE <n>"; prints "salvo <n>" after each save and then "ok <saves>".
//   pedido_peer <firebird folder> <lock folder> <database> <terminal> <start file> estacao
//     a user at one form, taking one command a line from its input and answering each
//     with one line that begins with "> ":
//       abrir orcamento|pedidogeral|pedidoevento|cliente|receber|pagar|progreceber|progpagar|marcarreceber
//                            opens that form (the last one, the list marking receipts, has no
//                            edit bar)
//       carregar <text>      the record of that text in the bar's first search entry
//       registro <key>       the record of that universal key (as a search grid hands it over)
//       limpar               the bar's clear: a new record
//       escolher <field> <text>   the form's search list finds the rows of that value and,
//                            on a form with an edit bar, hands the first one to it
//       marcar <field> <text>   types the text into that column's cell of the list's
//                            current row; "> <1 written, 0 not> <the boxes shown>"
//       excluir              the bar's delete; "> <limpo|mantido> <the boxes shown>"
//       campo <name> <text>  types the text into the named entry
//       celula <frame> <row> <field> <text>   types into a cell of the named grid frame
//       digitar <frame> <grid> <row> <field> <text>   selects that cell of the grid named
//                            inside the named frame, types the text key by key and
//                            presses Enter; "> <the row's cells joined by "|"> || <the
//                            boxes shown>"
//       ler <name>           "> <the named entry's text>"
//       salvar               "> <1 saved, 0 not> <the boxes shown, joined by " | ">"
//       botao <frame>        the named grid frame's own save button; "> <the boxes shown>"
//       aprovar              approves the quote on screen; "> <the boxes shown>"
//       responder <n>        answers the next boxes with button n (0, yes, at start)
//       fim
// <database> is a file (the embedded engine) or "host/port:file". The workstation
// writes "<start file>.<terminal>" when its form is open and waits for <start file>
// before its first action, so that the workstations begin together. Exits 0 when
// every action ended as the output says, 1 with "erro <text>" otherwise.
#include "ui/sistema/aplicacao.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "app/declaracoestabelas.h"
#include "business/instalar.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigitensmininew.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/financeiro/tfrmrecebergridsimplespedidogrupo.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tdigsg.h"
#include "core/datas/tdatetime.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "platform/programend.h"
#include "tests/support/ambiente.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>

namespace {

// Answers every box with its first button (yes, OK), the print dialog with its last
// (finish), and keeps what it was shown.
class Usuario : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>&) override {
    vistas << r.text;
    if (r.text.endsWith(QStringLiteral("SELECIONE  AS  OPÇÕES  DESEJADAS"))) return {4, {}, {}};
    return {botao, {}, {}};
  }
  QStringList vistas;
  int botao = 0;
};

int falhar(const QString& texto) {
  std::cout << "erro " << texto.toStdString() << std::endl;
  return 1;
}

void ticks(int n) {
  for (int i = 0; i < n; ++i)
    if (frmUTIL) frmUTIL->TimerUtil.tick();
}

// Tells the test the form is open, then waits for the start.
void esperarPARTIDA(const QString& Arquivo) {
  QFile pronto(Arquivo + u'.' + TerminalSYS);
  if (pronto.open(QIODevice::WriteOnly)) pronto.close();
  for (int i = 0; i < 60000 && !QFile::exists(Arquivo); ++i) QThread::msleep(2);
}

bool comecaCOM(const QStringList& Vistas, const QString& Inicio) {
  for (const QString& v : Vistas)
    if (v.startsWith(Inicio)) return true;
  return false;
}

int aprovar(const QStringList& Orcamentos, const QString& Partida, Usuario& Caixas) {
  rShowOrcaEVENTO();
  ticks(3);
  TfrmOrcaEVENTO* f = frmOrcaEVENTO;
  if (!f) return falhar(QStringLiteral("formulário de orçamentos"));
  esperarPARTIDA(Partida);
  int aprovados = 0, avisados = 0;
  QStringList outras;
  for (const QString& o : Orcamentos) {
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->rSet(o);
    f->EpcaBARRA1->rPesquisaMEs();
    ticks(1);
    Caixas.vistas.clear();
    f->sbAprovarORCAMENTO->click();
    if (comecaCOM(Caixas.vistas, QStringLiteral("O  ORÇAMENTO  FOI  SALVO  COMO  PEDIDO Nº ")))
      ++aprovados;
    else if (comecaCOM(Caixas.vistas, QStringLiteral("O  ORÇAMENTO  ") + o +
                                          QStringLiteral("  JÁ  FOI  APROVADO  EM  OUTRA  ESTAÇÃO")) ||
             comecaCOM(Caixas.vistas, QStringLiteral("ESSE  ORÇAMENTO  JÁ  FOI  SALVO  COMO  PEDIDO")))
      ++avisados;
    else
      outras << o + QStringLiteral(": ") + Caixas.vistas.join(QStringLiteral(" | "));
  }
  if (!outras.isEmpty()) return falhar(outras.join(QStringLiteral(" || ")));
  std::cout << "ok " << aprovados << ' ' << avisados << std::endl;
  return 0;
}

void celula(TSG* g, int Linha, const char* Campo, const QString& Texto) {
  g->rSetCELL(g->RowINI + Linha, QString::fromLatin1(Campo), Texto);
}

int pedidos(int Total, const QString& Partida, Usuario& Caixas) {
  rShowPedidoGERAL();
  ticks(3);
  TfrmPedidoGERAL* f = frmPedidoGERAL;
  if (!f) return falhar(QStringLiteral("formulário de pedidos"));
  esperarPARTIDA(Partida);
  int salvos = 0, trocas = 0, errados = 0;
  for (int i = 1; i <= Total; ++i) {
    const QString nome = TerminalSYS + u' ' + QString::number(i);
    f->EpcaBARRA1->rClear();
    // The user asks for a new number first, then fills the order in.
    f->dPEDIDO->ME->rSet(QString());
    f->EpcaBARRA1->rPesquisaMEs();
    f->sdNUM_CLIENTE->ME->rSet(QStringLiteral("7"));
    f->sdRaz_SOCIAL->ME->rSet(nome);
    f->ddEmissao->ME->rSet(QStringLiteral("01/03/18"));
    f->dpPeriodoEVENTO->meDataINI->rSet(QStringLiteral("10/03/18"));
    f->dpPeriodoEVENTO->meDataFIM->rSet(QStringLiteral("12/03/18"));
    f->ddhENTREGA->meDATA->rSet(QStringLiteral("10/03/18"));
    f->ddhRETORNO->meDATA->rSet(QStringLiteral("12/03/18"));
    TSG* itens = f->difPRODUTOs->SG;
    celula(itens, 0, "GRUPO", QStringLiteral("G1"));
    celula(itens, 0, "CODIGO", QStringLiteral("C1"));
    celula(itens, 0, "QUANTIDADE", QStringLiteral("2"));
    celula(itens, 0, "DIARIAs", QStringLiteral("1"));
    celula(itens, 0, "PRECO", QStringLiteral("100,00"));
    itens->rCamposCALCULADOS();
    itens->rCamposTOTALIZAR();
    itens->rExit();
    TSG* operadores = f->dimOPERADOR->SG;
    for (int k = 0; k < 2; ++k) {
      celula(operadores, k, "NUM_FUNCIONARIO", QString::number(k + 1));
      celula(operadores, k, "NOME_DO_FUNCIONARIO", QStringLiteral("OPERADOR %1").arg(k + 1));
      celula(operadores, k, "VALOR", QStringLiteral("80,00"));
      celula(operadores, k, "DESPESAs", QStringLiteral("15,00"));
    }
    TSG* parcelas = f->dprRECEBER->SG;
    for (int k = 0; k < 2; ++k) {
      celula(parcelas, k, "DIAS", QString::number(30 * (k + 1)));
      celula(parcelas, k, "VALOR", QStringLiteral("100,00"));
    }
    f->dCustoALIMENTACAO->ME->rSet(QStringLiteral("10,00"));
    f->dCustoMONTADOREs->ME->rSet(QStringLiteral("20,00"));
    f->dCustoTRANSPORTE->ME->rSet(QStringLiteral("30,00"));
    f->dCustoEXTRA->ME->rSet(QStringLiteral("40,00"));
    const QString mostrado = f->dPEDIDO->ME->rTexto().trimmed();
    Caixas.vistas.clear();
    if (!f->EpcaBARRA1->rSalvar(false, false, false))
      return falhar(nome + QStringLiteral(": ") + Caixas.vistas.join(" | "));
    ++salvos;
    TQs q;
    const QString gravado = fV1->rQsLOCATE(q, QStringLiteral("fPedi"), QStringLiteral("RAZ_SOCIAL"), nome)
                                ? q.rAsString(QStringLiteral("PEDIDO"), true).trimmed()
                                : QString();
    // Stored under another number: the user is told, and the form shows the order saved.
    if (gravado != mostrado) {
      ++trocas;
      if (!comecaCOM(Caixas.vistas, QStringLiteral("O  CÓDIGO  ") + mostrado +
                                        QStringLiteral("  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO")) ||
          f->dPEDIDO->ME->rTexto().trimmed() != gravado)
        ++errados;
    }
    if (gravado.isEmpty()) ++errados;
    std::cout << "salvo " << i << ' ' << gravado.toStdString() << std::endl;
  }
  std::cout << "ok " << salvos << ' ' << trocas << ' ' << errados << std::endl;
  return 0;
}

int recebimentos(const QString& Universal, int Total, const QString& Partida, Usuario& Caixas) {
  rShowReceberSIMPLES();
  ticks(3);
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  if (!f) return falhar(QStringLiteral("formulário de contas a receber"));
  esperarPARTIDA(Partida);
  int salvos = 0;
  for (int i = 1; i <= Total; ++i) {
    const QString marca = QStringLiteral("SAVE %1").arg(i);
    f->EpcaBARRA1->rClear();
    if (!f->EpcaBARRA1->rTABELAsTOcontrols(Universal, QString()))
      return falhar(QStringLiteral("carregar ") + Universal);
    f->dOBSERVACAO->ME->rSet(marca);
    TSG* g = f->dsgPARCELAs->SG;
    g->rClear();
    for (int k = 0; k < 2; ++k) {
      celula(g, k, "VALOR", QStringLiteral("50,00"));
      celula(g, k, "CHEQUE", marca);
    }
    g->rExit();
    Caixas.vistas.clear();
    if (!f->EpcaBARRA1->rSalvar(false, false, false))
      return falhar(marca + QStringLiteral(": ") + Caixas.vistas.join(" | "));
    ++salvos;
    std::cout << "salvo " << i << std::endl;
  }
  std::cout << "ok " << salvos << std::endl;
  return 0;
}

// The entry of that name on the form: its mask edit.
TME* entradaDE(QWidget* Form, const QString& Nome) {
  QObject* o = Form->findChild<QObject*>(Nome);
  if (auto* d = qobject_cast<TDigite*>(o)) return d->ME;
  if (auto* d = qobject_cast<TSoftDIGITE*>(o)) return d->ME;
  if (auto* d = qobject_cast<TDigDATA*>(o)) return d->ME;
  return qobject_cast<TME*>(o);
}

int estacao(Usuario& Caixas) {
  QWidget* form = nullptr;
  TEpcaBARRA* barra = nullptr;
  TEpcaGRID* lista = nullptr;
  // One line per answer: the line breaks of a box's text become " / ".
  const auto responder = [](QString Texto) {
    Texto.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")).replace(u'\n', QStringLiteral(" / "));
    std::cout << "> " << Texto.toStdString() << std::endl;
  };
  std::string linha;
  while (std::getline(std::cin, linha)) {
    const QString l = QString::fromStdString(linha).trimmed();
    const QString comando = l.section(u' ', 0, 0);
    const QString resto = l.section(u' ', 1);
    Caixas.vistas.clear();
    if (comando == QLatin1String("fim")) break;
    if (comando == QLatin1String("responder")) {
      Caixas.botao = resto.toInt();
      responder(QStringLiteral("ok"));
      continue;
    }
    if (comando == QLatin1String("abrir")) {
      if (resto == QLatin1String("orcamento")) {
        rShowOrcaEVENTO();
        form = frmOrcaEVENTO;
      } else if (resto == QLatin1String("pedidogeral")) {
        rShowPedidoGERAL();
        form = frmPedidoGERAL;
      } else if (resto == QLatin1String("pedidoevento")) {
        rShowPedidoEVENTO();
        form = frmPedidoEVENTO;
      } else if (resto == QLatin1String("cliente")) {
        rShowClientePFsimples();
        form = frmClientePFsimples;
      } else if (resto == QLatin1String("receber")) {
        rShowReceberSIMPLES();
        form = frmReceberSIMPLES;
      } else if (resto == QLatin1String("marcarreceber")) {
        rShowReceberGRIDsimplesPEDIDOgrupo();
        form = frmReceberGRIDsimplesPEDIDOgrupo;
      } else if (resto == QLatin1String("pagar")) {
        rShowPagarSIMPLES();
        form = frmPagarSIMPLES;
      } else if (resto == QLatin1String("progreceber")) {
        rShowPROGRAMACAOreceberSIMPLESgrupo();
        form = frmPROGRAMACAOreceberSIMPLESgrupo;
      } else if (resto == QLatin1String("progpagar")) {
        rShowPROGRAMACAOpagarSIMPLESgrupo();
        form = frmPROGRAMACAOpagarSIMPLESgrupo;
      }
      ticks(3);
      barra = form ? form->findChild<TEpcaBARRA*>(QStringLiteral("EpcaBARRA1")) : nullptr;
      lista = form ? form->findChild<TEpcaGRID*>() : nullptr;
      responder(barra || lista ? QStringLiteral("ok") : QStringLiteral("erro ") + resto);
      continue;
    }
    if (comando == QLatin1String("escolher") || comando == QLatin1String("marcar")) {
      TDBG* g = lista ? lista->DBG : nullptr;
      const QString campo = resto.section(u' ', 0, 0), texto = resto.section(u' ', 1);
      if (!g) {
        responder(QStringLiteral("erro sem lista"));
      } else if (comando == QLatin1String("escolher")) {
        if (!g->rBusca({campo}, {texto})) {
          responder(QStringLiteral("erro ") + resto);
        } else if (barra) {
          lista->rDuploCLICK();
          ticks(1);
          responder(barra->slot().IdentificadorUNIVERSAL.isEmpty() ? QStringLiteral("erro ") + Caixas.vistas.join(" | ")
                                                                   : QStringLiteral("ok"));
        } else {
          responder(QStringLiteral("ok"));
        }
      } else {
        const QModelIndex i = g->model()->index(std::max(0, g->currentIndex().row()), g->rNumCOL(campo));
        const bool r = i.isValid() && g->model()->setData(i, texto, Qt::EditRole);
        QApplication::processEvents();
        ticks(1);
        responder(QString::number(r ? 1 : 0) + u' ' + Caixas.vistas.join(QStringLiteral(" | ")));
      }
      continue;
    }
    if (!barra) {
      responder(QStringLiteral("erro sem formulário"));
      continue;
    }
    if (comando == QLatin1String("carregar")) {
      barra->rClear();
      barra->PESQdigite1()->ME->rSet(resto);
      barra->rPesquisaMEs();
      ticks(1);
      responder(barra->slot().IdentificadorUNIVERSAL.isEmpty() ? QStringLiteral("erro ") + Caixas.vistas.join(" | ")
                                                               : QStringLiteral("ok"));
    } else if (comando == QLatin1String("registro")) {
      barra->rClear();
      const bool achou = barra->rTABELAsTOcontrols(resto, QString());
      ticks(1);
      responder(achou ? QStringLiteral("ok") : QStringLiteral("erro ") + Caixas.vistas.join(" | "));
    } else if (comando == QLatin1String("limpar")) {
      barra->rClear();
      responder(QStringLiteral("ok"));
    } else if (comando == QLatin1String("campo") || comando == QLatin1String("ler")) {
      TME* me = entradaDE(form, resto.section(u' ', 0, 0));
      if (!me) {
        responder(QStringLiteral("erro ") + resto);
        continue;
      }
      if (comando == QLatin1String("campo")) me->rSet(resto.section(u' ', 1));
      responder(comando == QLatin1String("campo") ? QStringLiteral("ok") : me->rTexto().trimmed());
    } else if (comando == QLatin1String("celula")) {
      auto* frame = form->findChild<QWidget*>(resto.section(u' ', 0, 0));
      TSG* g = frame ? frame->findChild<TSG*>() : nullptr;
      if (!g) {
        responder(QStringLiteral("erro ") + resto);
        continue;
      }
      g->rSetCELL(g->RowINI + resto.section(u' ', 1, 1).toInt(), resto.section(u' ', 2, 2), resto.section(u' ', 3));
      g->rCamposCALCULADOS();
      g->rCamposTOTALIZAR();
      g->rExit();
      responder(QStringLiteral("ok"));
    } else if (comando == QLatin1String("digitar")) {
      auto* frame = form->findChild<QWidget*>(resto.section(u' ', 0, 0));
      TSG* g = frame ? frame->findChild<TSG*>(resto.section(u' ', 1, 1)) : nullptr;
      const qint32 col = g ? g->rNumCOL(resto.section(u' ', 3, 3)) : -1;
      if (col < 0) {
        responder(QStringLiteral("erro ") + resto);
        continue;
      }
      const qint32 r = g->RowINI + resto.section(u' ', 2, 2).toInt();
      g->setFocus();
      g->rSelecionar(col, r);
      const auto tecla = [g](int Tecla, const QString& Texto) {
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : g;
        QKeyEvent press(QEvent::KeyPress, Tecla, Qt::NoModifier, Texto);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Tecla, Qt::NoModifier, Texto);
        QApplication::sendEvent(w, &release);
      };
      for (const QChar c : resto.section(u' ', 4)) tecla(c.toUpper().unicode(), QString(c));
      tecla(Qt::Key_Return, QStringLiteral("\r"));
      ticks(1);
      QStringList celulas;
      for (qint32 c = g->ColINI; c <= g->ColFIM; ++c) celulas << g->Cells(c, r).trimmed();
      responder(celulas.join(u'|') + QStringLiteral(" || ") + Caixas.vistas.join(QStringLiteral(" | ")));
    } else if (comando == QLatin1String("salvar")) {
      const bool r = barra->rSalvar(false, false, false);
      ticks(1);
      responder(QString::number(r ? 1 : 0) + u' ' + Caixas.vistas.join(QStringLiteral(" | ")));
    } else if (comando == QLatin1String("excluir")) {
      barra->sbEXCLUIRClick();
      ticks(1);
      responder(
          (barra->slot().IdentificadorUNIVERSAL.isEmpty() ? QStringLiteral("limpo ") : QStringLiteral("mantido ")) +
          Caixas.vistas.join(QStringLiteral(" | ")));
    } else if (comando == QLatin1String("botao")) {
      auto* frame = form->findChild<TDigSGbotoes*>(resto);
      if (!frame || !frame->sbSAVE) {
        responder(QStringLiteral("erro ") + resto);
        continue;
      }
      frame->sbSAVE->click();
      ticks(1);
      responder(Caixas.vistas.join(QStringLiteral(" | ")));
    } else if (comando == QLatin1String("aprovar") && frmOrcaEVENTO && form == frmOrcaEVENTO) {
      frmOrcaEVENTO->sbAprovarORCAMENTO->click();
      ticks(1);
      responder(Caixas.vistas.join(QStringLiteral(" | ")));
    } else {
      responder(QStringLiteral("erro ") + l);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TAplicacao app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() < 7) return falhar(QStringLiteral("argumentos"));
  QTemporaryDir home;
  qputenv("KOVAMAR_HOME", home.path().toUtf8());
  QFile menus(home.filePath(QStringLiteral("V2MENU.MI")));
  if (menus.open(QIODevice::WriteOnly)) menus.close();
  Usuario caixas;
  platform::setPresenter(&caixas);
  platform::RecordingProgramEnd fim;
  platform::setProgramEnd(&fim);
  rUTILprepararESTADO();
  rUTILgravarVALORinterno(ValorCHAVEmensagens, QStringLiteral("chave das estações de teste"));
  QString erro;
  if (!platform::prepareFirebird(a[1], &erro, a[2])) return falhar(erro);
  servidoresDEteste(a[3], QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
  TerminalSYS = a[4];
  UsuarioSYS = a[4];
  DataSYS = dtFromQDate(QDate(2018, 3, 1));
  QStringList tabelas = rTabelasPEDIDOS();
  if (a[6] == QLatin1String("estacao") || a[6] == QLatin1String("recebimentos")) tabelas << rTabelasESTACAO();
  for (const QString& t : std::as_const(tabelas))
    if (const DeclaracaoTABELA* d = rDeclaracaoTABELA(t))
      TabelasSYS << rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
  if (!rConectarSERVIDOR(0, &erro) || !rConectarSERVIDOR(1, &erro)) return falhar(erro);
  if (!rCriarMODULOsDADOS()) return falhar(QStringLiteral("módulos de dados"));
  rInstalarNEGOCIO();

  const QString partida = a[5];
  int r = 1;
  if (a[6] == QLatin1String("aprovar"))
    r = aprovar(a.mid(7), partida, caixas);
  else if (a[6] == QLatin1String("pedidos"))
    r = pedidos(a.value(7).toInt(), partida, caixas);
  else if (a[6] == QLatin1String("recebimentos"))
    r = recebimentos(a.value(7), a.value(8).toInt(), partida, caixas);
  else if (a[6] == QLatin1String("estacao"))
    r = estacao(caixas);
  else
    r = falhar(QStringLiteral("ação ") + a[6]);
  std::cout.flush();
  // The forms go with the state, before the connections.
  rUTILliberarESTADO();
  delete fV1.data();
  rDesconectarTODOSbancos();
  return r;
}
