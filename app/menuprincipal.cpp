#include "app/menuprincipal.h"

#include "app/configuracao.h"
#include "app/estado.h"
#include "app/frmmain.h"
#include "app/ganchos.h"
#include "ui/caixas/boxes.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>

#include <exception>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// The tree.

struct NoMENU {
  QString Caption;
  QString Rotina;  // routine name; empty for a separator, a sub-menu or no routine
  bool IsEpca = false;
  QList<NoMENU> Filhos;
  bool MarcaEMPRESA = false;  // where the company entries go
};

NoMENU item(const char* caption, const char* rotina = "", bool epca = false) {
  return NoMENU{QString::fromUtf8(caption), QString::fromLatin1(rotina), epca, {}, false};
}
NoMENU E(const char* caption, const char* rotina) { return item(caption, rotina, true); }
NoMENU sep() { return item("-"); }
NoMENU grupo(const char* caption, QList<NoMENU> filhos) {
  NoMENU n = item(caption);
  n.Filhos = std::move(filhos);
  return n;
}

const QList<NoMENU>& arvore() {
  static const QList<NoMENU> a = [] {
    NoMENU empresa;
    empresa.MarcaEMPRESA = true;
    return QList<NoMENU>{
        grupo("Cadastros",
              {E("Orçamentos", "rShowOrcaEVENTO"), sep(), item("Gerencia operacional", "rShowPedidoEVENTO"), sep(),
               item("Expedição", "rShowEXPEDICAO"), sep(), item("Gerencia de pedidos", "rShowPedidoGERAL"), sep(),
               E("MUSICAs", "rShowMUSICAs"), sep(), E("CLIENTES", "rShowClientePFsimples"), sep(),
               E("Fornecedores", "rShowFORNECEDOR"), sep(), E("Produtos", "rShowProdutoNUMserie"), sep(),
               grupo("Contas a RECEBER", {E("Programação de contas a RECEBER", "rShowPROGRAMACAOreceberSIMPLESgrupo"),
                                          sep(), E("Marcar RECEBIMENTO", "rShowReceberGRIDsimplesPEDIDOgrupo"), sep(),
                                          E("Contas a RECEBER", "rShowReceberSIMPLES")}),
               sep(),
               grupo("Contas a PAGAR", {E("Custo de manutenção dos EQUIPAMENTOS", "rShowCustoEQUIPAMENTO"), sep(),
                                        E("CUSTOs de TERCEIROs", "rShowGridCUSTOsTERCEIROs"), sep(),
                                        E("Programação de contas a PAGAR", "rShowPROGRAMACAOpagarSIMPLESgrupo"), sep(),
                                        E("Marcar PAGAMENTOS", "rShowPagarGRIDsimplesPEDIDOgrupo"), sep(),
                                        E("Contas a PAGAR", "rShowPagarSIMPLES")})}),
        grupo(
            "Relatórios",
            {grupo("Orçamento", {item("PENDENTES", "rListaOrcamentoPENDENTEev")}), sep(),
             grupo(
                 "Pedidos",
                 {item("Eventos no PERIODO", "rShowsEventoPERIODO"), sep(),
                  grupo("Agenda de EVENTOS", {item("Detalhada", "rShowsAgendaEVENTOsDETALHE"), sep(),
                                              item("Resumida", "rShowsAgendaEVENTOS")}),
                  sep(), item("PENDENTES", "rListaPedidoPENDENTEev"), sep(), item("CUSTO x LUCRO", "rShowCUSTOxLUCRO"),
                  sep(), item("Por GRUPO e/ou CLIENTE", "rShowTOTALporGRUPO"), sep(),
                  E("Por OPERADOR", "rShowPEDIDOxOPERADOR"), sep(), item("Por CONTATO", "rShowsCONTATO"), sep(),
                  E("Por CLIENTE", "rShowPEDIDOxCLIENTE"), sep(), E("Itens LOCADOs", "rShowsITENsLOCADOs"), sep(),
                  grupo("Comissão",
                        {E("Vendedor(es)", "rShowsCOMISSAOvendedor"), sep(), E("Gerente(s)", "rShowsCOMISSAOgerente"),
                         sep(), E("Agencia", "rShowsCOMISSAOagencia")})}),
             sep(), item("CLIENTES", "rListaCLIENTESvideo"), sep(),
             grupo("Produtos", {E("Produtos disponiveis no periodo", "rShowsPRODdispPERIODO"), sep(),
                                E("Produtos DISPONIVEIS", "rShowsProdutoDISPONIVEL"), sep(),
                                item("PRODUTOs no CONCERTO", "rListaPRODUTOsCONCERTO"), sep(),
                                item("CUSTO x LOCAÇÃO", "rListaCustoXLocacao"), sep(),
                                item("Lista de preço", "rListaPRECOvideo"), sep(), item("Listagem", "rListaProdutos")}),
             sep(), item("Fornecedores", "rListaFORNECEDORvideo"), sep(),
             grupo("Contas a RECEBER",
                   {item("Recebimentos por CLIENTE", "rShowsReceberPORcliente"), sep(),
                    item("Pedidos em aberto", "rPedidosEMaberto"), sep(), item("Parcelamento", "rShowRELsubRECEBER"),
                    sep(), item("No periodo", "rShowsReceberPERIODO"), sep(),
                    item("Mensal", "rShowPAGAReRECEBERmensal")}),
             sep(),
             grupo("Contas a PAGAR",
                   {E("Custo de manutenção dos EQUIPAMENTOS", "rShowsCUSTOmanutencao"), sep(),
                    item("Pagamentos por FORNECEDOR", "rShowsPagarPORfornecedor"), sep(),
                    E("CUSTOs de TERCEIROs", "rShowsCUSTOsTERCEIROs"), sep(), item("Parcelamento", "rShowRELsubPAGAR"),
                    sep(), item("No periodo", "rShowsPagarPERIODO"), sep(),
                    item("Mensal", "rShowPAGAReRECEBERmensal")})}),
        grupo("Util", {grupo("Cadastros",
                             {E("Pessoal / equipe", "rShowFUNCIONARIOScomFOTO"), sep(),
                              E("Motoristas", "rShowMOTORISTAs"), sep(), E("Agencias", "rShowAGENCIAcomCLIENTES"),
                              sep(), E("Grupos", "rShowGRUPOsBASICO"), sep(), E("Mão de obra externa", "rShowEQUIPEs"),
                              sep(), E("DADOs da sua empresa", "rShowEmpresaEVENTOs")}),
                       sep(),
                       grupo("Senhas", {grupo("Permissões especiais", {item("Aceita valores abaixo do minimo")}), sep(),
                                        E("Cadastrar SENHAs / USUARIO", "rShowSENHAcomUSUARIO")}),
                       sep(), empresa, item("Manutenção do sistema", "rShowLibMP")}),
        grupo("Saida", {item("Autor", "rMostrarAUTOR"), sep(), item("Finaliza", "rUTILfecharSISTEMA")}),
    };
  }();
  return a;
}

void juntarROTINAs(const QList<NoMENU>& nos, QStringList& nomes) {
  for (const NoMENU& n : nos) {
    if (!n.Rotina.isEmpty() && !nomes.contains(n.Rotina)) nomes << n.Rotina;
    juntarROTINAs(n.Filhos, nomes);
  }
}

// ---------------------------------------------------------------------------
// Routine registry.

QHash<QString, std::function<void()>>& registro() { return AppESTADO.RotinasMENU; }

// This library's own entries, added where missing: the screens' libraries register
// theirs at program start, before or after these.
void registrarPROPRIAs() {
  const auto registrar = [](const QString& Nome, std::function<void()> Rotina) {
    if (!registro().contains(Nome)) rRegistrarROTINAmenu(Nome, std::move(Rotina));
  };
  registrar(QStringLiteral("rMostrarAUTOR"), [] { rUTILmostrarAUTOR(); });
  registrar(QStringLiteral("rUTILfecharSISTEMA"), [] { rUTILfecharSISTEMA(); });
}

// ---------------------------------------------------------------------------
// Data.

bool moduloDADOSexiste() {
  const GanchosSISTEMA& g = rGanchosSISTEMA();
  return g.ModuloDADOSexiste && g.ModuloDADOSexiste();
}

// What the rights table says of a user and a path.
enum class LeituraDIREITO { Achou, Ausente, Falhou };

// The user's fISenha row for the path: the four rights in the order EXCLUSAO,
// PESQUISA, ALTERACAO, CADASTRO. The user is looked for as the log-in looks for it (case
// and blanks do not count; a name written as typed first): an access library that keeps
// case stores the built-in user as the value store gives it, and the log-in entry
// upper-cases what is typed. A read that failed is told apart from a missing row.
LeituraDIREITO lerDIREITOsUSUARIO(const QString& Usuario, const QString& Caminho, QStringList& Direitos) {
  const quint64 marca = rMarcaFALHAS();
  try {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fISenha"));
    if (!q.rExecSQL(QStringLiteral("Select * From fISenha Where MENU = :PMENU"), {Caminho}, false) ||
        rFalhouDESDE(marca))
      return LeituraDIREITO::Falhou;
    bool achou = false;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      const QString usuario = q.rAsString(QStringLiteral("Usuario"), true);
      const bool exato = usuario.trimmed() == Usuario.trimmed();
      if (!exato && (achou || !rUTILigual(usuario, Usuario))) continue;
      Direitos.clear();
      for (const char* campo : {"EXCLUSAO", "PESQUISA", "ALTERACAO", "CADASTRO"})
        Direitos << q.rAsString(QString::fromLatin1(campo), true).trimmed();
      achou = true;
      if (exato) break;
    }
    if (rFalhouDESDE(marca)) return LeituraDIREITO::Falhou;
    return achou ? LeituraDIREITO::Achou : LeituraDIREITO::Ausente;
  } catch (...) {
    return LeituraDIREITO::Falhou;
  }
}

// What the user is told when the rights could not be read.
QString avisoDIREITOsNAOlidos(const QString& Texto) {
  const QString motivo = rMotivoDAultimaFALHA().trimmed();
  return Texto + (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300));
}

// What the logged user may do with an option, by its rights path.
struct AcessoOPCAO {
  bool Acesso = false;  // she may use the option
  bool Falhou = false;  // her rights could not be read
  MENU_UTIL Direitos;   // the four rights of its screen
};

// The master user of Rodavo2.INI may use every option; anyone else one for which fISenha
// holds her row. Only a register option (ComPAINEL: the one kind the users form gives
// rights boxes) takes its four rights from the row, each off when its field holds "N";
// any other option's row holds "N" in all four, and its screen (an order form's edit
// bar, say) takes every right from the option itself. A read that failed grants nothing.
AcessoOPCAO acessoOPCAO(const QString& Caminho, bool ComPAINEL) {
  QString master;
  rUTILlerINIsistema(SecaoSISTEMA, QStringLiteral("MasterUSUARIO"), master);
  master = rUTILembaralhar(master, false);
  // An installation without a master user has nobody who passes every check.
  const bool ehMASTER = !rUTILigual(master, QString()) && rUTILigual(master, UsuarioSYS);
  // The master user's access needs no row; the rights of a register option do.
  if (ehMASTER && !ComPAINEL) return {true, false, MENU_UTIL{0, true, true, true, true}};
  QStringList direitos;
  const LeituraDIREITO lido = lerDIREITOsUSUARIO(UsuarioSYS, rUTILmaiusculo(Caminho), direitos);
  if (lido == LeituraDIREITO::Falhou) return {false, true, MENU_UTIL{}};
  const QString N = QStringLiteral("N");
  const auto permitido = [&](qsizetype i) {
    return !(lido == LeituraDIREITO::Achou && ComPAINEL && direitos.value(i) == N);
  };
  // An option she may not use grants nothing, also to a screen of it already open.
  const bool acesso = ehMASTER || lido == LeituraDIREITO::Achou;
  if (!acesso) return {false, false, MENU_UTIL{}};
  return {true, false, MENU_UTIL{0, permitido(0), permitido(1), permitido(2), permitido(3)}};
}

// The node of the tree whose routine is Rotina, and its rights path; null when none.
const NoMENU* noDArotina(const QList<NoMENU>& Nos, const QString& Rotina, QString& Caminho) {
  for (const NoMENU& n : Nos) {
    const QString caminho = Caminho + n.Caption;
    if (n.Rotina == Rotina) {
      Caminho = rUTILmaiusculo(QString(caminho).remove(u'&'));
      return &n;
    }
    QString abaixo = caminho;
    if (const NoMENU* achado = noDArotina(n.Filhos, Rotina, abaixo)) {
      Caminho = abaixo;
      return achado;
    }
  }
  return nullptr;
}

// The logged user's rights on the option of a menu routine, read now as a click reads
// them, whether or not this installation's menu offers the option. An option she may not
// use grants nothing: no row of hers (the master user's excepted), a read that failed
// (*Falhou set), or a routine the menu does not have.
MENU_UTIL direitosDArotina(const QString& Rotina, bool* Falhou) {
  QString caminho;
  const NoMENU* no = noDArotina(arvore(), Rotina, caminho);
  if (!no) return MENU_UTIL{};
  const AcessoOPCAO a = acessoOPCAO(caminho, no->IsEpca);
  if (Falhou) *Falhou = a.Falhou;
  return a.Direitos;
}

// The companies numbered from 1 on, in order: how many there are (0 when the table
// cannot be read), and the number of the current one, the row at the company server's
// position (ServidorEMPRESAsys; the last row when it lies beyond).
qint32 lerEMPRESAs(qint32& Atual) {
  try {
    TQs q;
    q.rVERcreateQUERY();
    q.rInicializacao(QStringLiteral("fEmpresa"));
    if (!q.rExecSQL(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >=1 Order BY NUM_EMPRESA"), {}, false))
      return 0;
    if (q.rTableEMPTY()) return 0;
    const qint32 total = q.rRecordCount();
    for (qint32 i = 1; i < ServidorEMPRESAsys && i < total; ++i) q.rNext();
    Atual = q.rAsInteger(QStringLiteral("NUM_EMPRESA"));
    return total;
  } catch (...) {
    return 0;
  }
}

void prepararSELECAOempresa() {
  SelectEMPRESApreparadoSYS = true;
  const GanchosEMPRESA& g = rGanchosEMPRESA();
  if (g.IniSelectEMPRESA)
    g.IniSelectEMPRESA();
  else
    rPassoIGNORADO(QStringLiteral("seleção de empresa"));
}

// ---------------------------------------------------------------------------
// The builder.

const char* const PropriedadeCAMINHO = "kovamarCaminhoDIREITO";

class Construtor {
public:
  Construtor(QWidget* Menu, bool TodosITENS, bool ComDIREITOs, CliqueMENU OnClick)
      : menu_(Menu), todos_(TodosITENS), direitos_(ComDIREITOs), clique_(std::move(OnClick)) {}

  void construir() {
    MenuOPCOEs.clear();
    limpar();
    separador_ = false;
    const bool modulo = moduloDADOSexiste();
    empresas_ = modulo ? lerEMPRESAs(empresaATUAL_) : 0;

    const QList<NoMENU>& topos = arvore();
    for (qint32 i = 0; i < topos.size(); ++i) {
      caminho_ = {topos[i].Caption};
      separador_ = false;
      auto* sub = new QMenu(topos[i].Caption, menu_);
      const QString nome = QStringLiteral("_") + QString::number(i);
      sub->setObjectName(nome);
      sub->menuAction()->setObjectName(nome);
      adicionar(menu_, sub->menuAction());
      filhos(topos[i].Filhos, sub, nome);
    }

    if (modulo) {
      prepararSELECAOempresa();
      if (empresas_ >= 1 && frmMAIN && frmMAIN->mEMPRESA) {
        const GanchosEMPRESA& g = rGanchosEMPRESA();
        if (g.ExibirEMPRESA) {
          g.ExibirEMPRESA(frmMAIN->mEMPRESA);
          frmMAIN->mEMPRESA->setEnabled(true);
          frmMAIN->mEMPRESA->setVisible(true);
        }
      }
    }
    esconderSEPARADORES(menu_);
    // The options whose rights could not be read stay off; the user is told once.
    if (direitosNAOlidos_) rMenBIGaviso(avisoDIREITOsNAOlidos(DireitosNAOlidosMENUsys));
  }

private:
  static void adicionar(QWidget* pai, QAction* a) { pai->addAction(a); }

  void limpar() {
    QList<QMenu*> velhos;
    for (QAction* a : menu_->actions())
      if (QMenu* m = a->menu(); m && m->parent() == menu_) velhos << m;
    if (auto* barra = qobject_cast<QMenuBar*>(menu_))
      barra->clear();
    else if (auto* m = qobject_cast<QMenu*>(menu_))
      m->clear();
    else
      for (QAction* a : menu_->actions()) menu_->removeAction(a);
    // A rebuild may start from a click inside the old tree: it goes once that is over.
    for (QMenu* m : velhos) {
      m->hide();
      m->deleteLater();
    }
  }

  void filhos(const QList<NoMENU>& nos, QMenu* pai, const QString& nomePAI) {
    qint32 criados = 0;
    const qint32 nivel = qint32(caminho_.size());  // 1: item, 2: sub-item, 3: sub-sub-item
    for (const NoMENU& n : nos) {
      if (n.MarcaEMPRESA) {
        if (!moduloDADOSexiste()) continue;
        prepararSELECAOempresa();
        if (empresas_ >= 1) EmpresaSYS = empresaATUAL_;
        if (empresas_ > 1) {
          VariosSERVIDOREsSYS = true;
          // Offered by the number of companies, not by the installation's menu file:
          // that file is written at the first run, before any company exists.
          criar(item("Selecionar EMPRESA", "rSelectEMPRESA"), pai, nomePAI, nivel, criados, true);
          criar(sep(), pai, nomePAI, nivel, criados);
        }
        continue;
      }
      criar(n, pai, nomePAI, nivel, criados);
    }
  }

  void criar(const NoMENU& n, QMenu* pai, const QString& nomePAI, qint32 nivel, qint32& criados,
             bool SemFILTRO = false) {
    caminho_.resize(nivel);
    caminho_ << n.Caption;
    if (SemFILTRO)
      separador_ = true;
    else if (!podeCRIAR(n.Caption))
      return;
    const QString nome = nomePAI + QStringLiteral("_") + QString::number(criados++);
    QAction* a = nullptr;
    QMenu* sub = nullptr;
    if (!n.Filhos.isEmpty()) {
      sub = new QMenu(n.Caption, pai);
      sub->setObjectName(nome);
      a = sub->menuAction();
    } else {
      a = new QAction(pai);
      if (n.Caption == QStringLiteral("-"))
        a->setSeparator(true);
      else
        a->setText(n.Caption);
    }
    a->setObjectName(nome);
    pai->addAction(a);
    itemSYS(a, nome, n);
    if (sub) filhos(n.Filhos, sub, nome);
    caminho_.resize(nivel + 1);
  }

  bool podeCRIAR(const QString& Caption) {
    if (todos_) return true;
    if (Caption == QStringLiteral("-")) {
      const bool pode = separador_;
      separador_ = false;
      return pode;
    }
    const bool pode = rUTILpos(caminho_.join(QString()), MenusHABILITADOsSYS) > 0;
    if (pode) separador_ = true;
    return pode;
  }

  void itemSYS(QAction* a, const QString& nome, const NoMENU& n) {
    const QString direito = rUTILmaiusculo(caminho_.join(QString()).remove(u'&'));
    a->setProperty(PropriedadeCAMINHO, direito);
    if (!n.Rotina.isEmpty() && clique_) {
      const CliqueMENU clique = clique_;
      QObject::connect(a, &QAction::triggered, a, [clique, a] { clique(a); });
    }
    MENU_SYS e;
    e.MenuName = rUTILmaiusculo(nome);
    e.IsEpca = n.IsEpca;
    e.IsPadrao = true;
    e.Formulario = FormularioMENUsys;
    e.CaminhoMENU = caminho_.join(QLatin1Char('\\'));
    TipoProcedure rotina;
    if (!n.Rotina.isEmpty()) rotina = TipoProcedure([r = n.Rotina] { rChamarROTINAmenu(r); });
    if (ComSENHAsys && direitos_) {
      bool falhou = false;
      if (rAcessoUsuarioMENU(direito, -1, &falhou)) {
        e.Chamar = rotina;
      } else {
        a->setEnabled(false);
      }
      if (falhou) direitosNAOlidos_ = true;
    } else {
      e.Chamar = rotina;
    }
    MenuOPCOEs.append(e);
  }

  // A separator with nothing to separate (first or last in its menu, or after another)
  // is kept, so that the names stay positional, but not shown.
  static void esconderSEPARADORES(QWidget* w) {
    const QList<QAction*> acoes = w->actions();
    QAction* anterior = nullptr;  // the last shown entry
    for (QAction* a : acoes) {
      if (a->menu()) esconderSEPARADORES(a->menu());
      if (a->isSeparator() && (!anterior || anterior->isSeparator())) a->setVisible(false);
      if (a->isVisible()) anterior = a;
    }
    if (anterior && anterior->isSeparator()) anterior->setVisible(false);
  }

  QWidget* menu_;
  bool todos_;
  bool direitos_;
  CliqueMENU clique_;
  QStringList caminho_;
  bool separador_ = false;
  qint32 empresas_ = 0;
  qint32 empresaATUAL_ = 0;
  bool direitosNAOlidos_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------

void rRegistrarROTINAmenu(const QString& Nome, std::function<void()> Rotina) {
  if (Rotina)
    registro().insert(Nome, std::move(Rotina));
  else
    registro().remove(Nome);
}

bool rRotinaMENUregistrada(const QString& Nome) { return registro().contains(Nome); }

QStringList rRotinasDOmenu() {
  QStringList nomes;
  juntarROTINAs(arvore(), nomes);
  // The company entry is added by the build itself.
  nomes.insert(nomes.indexOf(QStringLiteral("rShowLibMP")), QStringLiteral("rSelectEMPRESA"));
  return nomes;
}

void rChamarROTINAmenu(const QString& Nome) {
  registrarPROPRIAs();
  const auto it = registro().constFind(Nome);
  if (it == registro().constEnd()) {
    qCInfo(lcInicio).noquote() << "menu: rotina ainda não disponível:" << Nome;
    rUTILmostrarMENSAGEM(TelaINDISPONIVELsys);
    return;
  }
  const std::function<void()> rotina = it.value();
  rotina();
}

void rLimparROTINAsMENU() {
  registro().clear();
  registrarPROPRIAs();
}

namespace {

const char* const PropriedadeOPCAO = "kovamarOpcaoMENU";
const char* const PropriedadeROTINA = "kovamarRotinaMENU";

// Marks every window as it comes up: with the option whose click is running, or else
// with the option of the window whose widget received the click or the key that shows
// it (a click in a pop-up list or menu counts as one in the window it belongs to), or,
// with no such input being handled, of the window its parent stands in; none when none
// of these has an option. Which window was activated last decides nothing: a click can
// reach a button before its window is activated.
class VigiaJANELAS : public QObject {
public:
  VigiaJANELAS() {
    // Once the loop the input came in waits for more, its work is over.
    if (auto* despachante = QAbstractEventDispatcher::instance())
      connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, [this] { esquecer(nivel()); });
  }

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (!Objeto->isWidgetType()) return false;
    const QEvent::Type tipo = Evento->type();
    if (entrada(tipo)) {
      anotar(static_cast<QWidget*>(Objeto));
      return false;
    }
    if (tipo != QEvent::Show) return false;
    auto* janela = static_cast<QWidget*>(Objeto);
    if (!janela->isWindow() || janela->windowType() == Qt::Popup || janela->windowType() == Qt::ToolTip) return false;
    if (Evento->spontaneous()) return false;  // brought back from the task bar
    qint32 opcao = AppESTADO.OpcaoEMcurso;
    if (opcao < 0) opcao = opcaoDEquemABRIU(janela);
    janela->setProperty(PropriedadeOPCAO, opcao);
    return false;
  }

private:
  // A click or a key being handled: the window that received it, and that window's
  // option when it came (kept should the window be gone before it shows another).
  struct Entrada {
    QPointer<QWidget> Janela;
    qint32 Opcao = -1;
    int Nivel = 0;  // the event loop it came in
  };

  static bool entrada(QEvent::Type Tipo) {
    switch (Tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:  // a key that a shortcut takes reaches the focus only so
    case QEvent::Shortcut:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
  }
  static int nivel() { return QThread::currentThread()->loopLevel(); }
  // The inputs that came in loops at level Nivel or deeper have been handled.
  void esquecer(int Nivel) {
    while (!entradas_.isEmpty() && entradas_.constLast().Nivel >= Nivel) entradas_.removeLast();
  }
  void anotar(QWidget* Alvo) {
    QWidget* janela = Alvo->window();
    while ((janela->windowType() == Qt::Popup || janela->windowType() == Qt::ToolTip) && janela->parentWidget())
      janela = janela->parentWidget()->window();
    const int n = nivel();
    // An earlier input of this loop has been handled: this one came after it.
    esquecer(n);
    entradas_.append(Entrada{janela, rOpcaoDAjanela(janela, -1), n});
  }
  qint32 opcaoDEquemABRIU(const QWidget* Janela) {
    // Inputs of loops that have ended were handled.
    esquecer(nivel() + 1);
    if (!entradas_.isEmpty()) {
      const Entrada& e = entradas_.constLast();
      return e.Janela ? rOpcaoDAjanela(e.Janela, -1) : e.Opcao;
    }
    if (const QWidget* pai = Janela->parentWidget()) return rOpcaoDAjanela(pai->window(), -1);
    return -1;
  }

  QList<Entrada> entradas_;  // the inputs being handled, the innermost last
};

void vigiarJANELAS() {
  if (AppESTADO.VigiaJANELAs || !qApp) return;
  auto* vigia = new VigiaJANELAS;
  AppESTADO.VigiaJANELAs = vigia;
  qApp->installEventFilter(vigia);
}

// While an option's routine runs: the option in course, which every window shown
// meanwhile (a modal one included, before its loop starts) takes.
class CliqueEMcurso {
public:
  explicit CliqueEMcurso(qint32 Indice) : anterior_(std::exchange(AppESTADO.OpcaoEMcurso, Indice)) { vigiarJANELAS(); }
  ~CliqueEMcurso() { AppESTADO.OpcaoEMcurso = anterior_; }
  CliqueEMcurso(const CliqueEMcurso&) = delete;
  CliqueEMcurso& operator=(const CliqueEMcurso&) = delete;

private:
  qint32 anterior_;
};

}  // namespace

void rCriarMainMENU(QWidget* Menu, bool TodosITENS, bool ComDIREITOs, const CliqueMENU& OnClick, QObject* Dono) {
  Q_UNUSED(Dono);
  if (!Menu) return;
  vigiarJANELAS();
  Construtor(Menu, TodosITENS, ComDIREITOs, OnClick).construir();
}

qint32 rOpcaoDAjanela(const QWidget* Controle, qint32 Padrao) {
  if (!Controle) return Padrao;
  const QVariant v = Controle->window()->property(PropriedadeOPCAO);
  return v.isValid() ? v.toInt() : Padrao;
}

void rJanelaDAopcaoEMcurso(QWidget* Controle) {
  if (!Controle || AppESTADO.OpcaoEMcurso < 0) return;
  Controle->window()->setProperty(PropriedadeOPCAO, AppESTADO.OpcaoEMcurso);
}

void rRegistroDAopcao(QWidget* Form, const QString& Rotina) { rRegistroDAopcao(Form, QStringList{Rotina}); }

void rRegistroDAopcao(QWidget* Form, const QStringList& Rotinas) {
  if (Form) Form->setProperty(PropriedadeROTINA, Rotinas);
}

void rListaDEpedidos(QWidget* Lista) {
  rRegistroDAopcao(Lista, QStringList{QStringLiteral("rShowPedidoEVENTO"), QStringLiteral("rShowPedidoGERAL")});
}

MENU_UTIL rDireitosACOPLADOs(const QWidget* Controle, QString* Falha) {
  MENU_UTIL todos{0, true, true, true, true};
  // A register that is a window of its own has its window's option.
  for (const QWidget* w = Controle; w && !w->isWindow(); w = w->parentWidget()) {
    const QVariant rotinas = w->property(PropriedadeROTINA);
    if (!rotinas.isValid()) continue;
    // What any of its options grants.
    MENU_UTIL d{0, false, false, false, false};
    for (const QString& rotina : rotinas.toStringList()) {
      bool falhou = false;
      const MENU_UTIL r = direitosDArotina(rotina, &falhou);
      if (falhou) {
        if (Falha) *Falha = avisoDIREITOsNAOlidos(DireitosCADASTROnaoLIDOsSYS);
        return MENU_UTIL{};
      }
      d.EXCLUSAO = d.EXCLUSAO || r.EXCLUSAO;
      d.PESQUISA = d.PESQUISA || r.PESQUISA;
      d.ALTERACAO = d.ALTERACAO || r.ALTERACAO;
      d.CADASTRO = d.CADASTRO || r.CADASTRO;
    }
    todos.EXCLUSAO = todos.EXCLUSAO && d.EXCLUSAO;
    todos.PESQUISA = todos.PESQUISA && d.PESQUISA;
    todos.ALTERACAO = todos.ALTERACAO && d.ALTERACAO;
    todos.CADASTRO = todos.CADASTRO && d.CADASTRO;
  }
  return todos;
}

namespace {

// The option of the main menu built whose rights path is that of the routine's node; -1
// when the menu built has none.
qint32 opcaoDArotina(const QString& Rotina) {
  QString caminho;
  if (!noDArotina(arvore(), Rotina, caminho)) return -1;
  for (qint32 i = 0; i < MenuOPCOEs.size(); ++i) {
    if (MenuOPCOEs[i].Formulario != FormularioMENUsys) continue;
    QString c = MenuOPCOEs[i].CaminhoMENU;
    if (rUTILmaiusculo(c.remove(u'\\').remove(u'&')) == caminho) return i;
  }
  return -1;
}

}  // namespace

QList<qint32> rOpcoesACOPLADAs(const QWidget* Controle, const QString& Direito, const QString& Nome) {
  QList<qint32> r;
  for (const QWidget* w = Controle; w && !w->isWindow(); w = w->parentWidget()) {
    const QVariant rotinas = w->property(PropriedadeROTINA);
    if (!rotinas.isValid()) continue;
    qint32 primeira = -1;
    bool semSENHA = false;
    for (const QString& rotina : rotinas.toStringList()) {
      bool falhou = false;
      const MENU_UTIL d = direitosDArotina(rotina, &falhou);
      const bool concede =
          !falhou && ((Direito == u"CADASTRO" && d.CADASTRO) || (Direito == u"ALTERACAO" && d.ALTERACAO) ||
                      (Direito == u"EXCLUSAO" && d.EXCLUSAO) || (Direito == u"PESQUISA" && d.PESQUISA));
      if (!concede) continue;
      const qint32 opcao = opcaoDArotina(rotina);
      // An option granting it that holds no such password lets the write through here.
      if (!rUTILtemSENHAmenu(opcao, Nome)) {
        semSENHA = true;
        break;
      }
      if (primeira < 0) primeira = opcao;
    }
    if (!semSENHA && primeira >= 0 && !r.contains(primeira)) r << primeira;
  }
  return r;
}

void rMainMenuClick(QObject* Sender) {
  try {
    const auto* item = qobject_cast<const QAction*>(Sender);
    if (!item) return;
    const qint32 indice = rUTILindexMENU(FormularioMENUsys, item->objectName());
    if (indice < 0 || indice >= MenuOPCOEs.size()) return;
    const TipoProcedure chamar = MenuOPCOEs[indice].Chamar;
    if (!chamar) return;
    MenuATUALsys = indice;
    const CliqueEMcurso clique(indice);
    if (ComSENHAsys) {
      bool falhou = false;
      if (rAcessoUsuarioMENU(rCaminhoDIREITOmenu(item), indice, &falhou))
        chamar();
      else if (falhou)
        rMenBIGaviso(avisoDIREITOsNAOlidos(DireitoNAOlidoOPCAOsys));
      else
        rMenSmallAVISO(SemPERMISSAOmenuSYS);
    } else {
      chamar();
    }
  } catch (const std::exception& e) {
    qCWarning(lcInicio).noquote() << "menu: a opção falhou:" << e.what();
  } catch (...) {
    qCWarning(lcInicio) << "menu: a opção falhou";
  }
}

void rInstalarMENUprincipal() {
  registrarPROPRIAs();
  vigiarJANELAS();
  rGanchosSISTEMA().CriarMainMENU = [](QMenuBar* Menu) {
    rCriarMainMENU(Menu, false, true, rMainMenuClick);
    QStringList topos;
    if (Menu)
      for (const QAction* a : Menu->actions()) topos << a->text();
    qCInfo(lcInicio).noquote() << "menu principal:" << topos.join(QStringLiteral(" | "));
  };
}

QString rCaminhoDIREITOmenu(const QAction* Item) {
  if (!Item) return {};
  const QVariant v = Item->property(PropriedadeCAMINHO);
  if (v.isValid()) return v.toString();
  // An item this builder did not make: its captions up through the menus holding it.
  QString caminho = Item->text();
  for (const QObject* o = Item->parent(); const auto* m = qobject_cast<const QMenu*>(o); o = o->parent()) {
    if (m->menuAction() == Item) continue;
    caminho.prepend(m->title());
  }
  return rUTILmaiusculo(caminho.remove(u'&'));
}

bool rAcessoUsuarioMENU(const QString& Caminho, qint32 Indice, bool* Falhou) {
  const bool comPAINEL = Indice >= 0 && (Indice >= MenuOPCOEs.size() || MenuOPCOEs[Indice].IsEpca);
  const AcessoOPCAO a = acessoOPCAO(Caminho, comPAINEL);
  if (Falhou) *Falhou = a.Falhou;
  if (Indice >= 0) {
    while (MenuDIREITOs.size() <= Indice) MenuDIREITOs.append(MENU_UTIL{});
    // Rights that could not be read are none: the screen of this option, open or not,
    // lets nothing be done on their strength.
    MenuDIREITOs[Indice] = a.Direitos;
    MenuDIREITOs[Indice].NUM_MENU = Indice;
  }
  return a.Acesso;
}

bool rAcessoUsuarioMENU(const QAction* Item) {
  if (!Item) return false;
  return rAcessoUsuarioMENU(rCaminhoDIREITOmenu(Item), rUTILindexMENU(FormularioMENUsys, Item->objectName()));
}

qint32 rAscanTTC(const QString& Formulario) {
  const QString procurado = rUTILmaiusculo(Formulario);
  for (qint32 i = 0; i < RegTTCsys.size(); ++i)
    if (rUTILmaiusculo(RegTTCsys[i].Formulario) == procurado) return i;
  return -1;
}
