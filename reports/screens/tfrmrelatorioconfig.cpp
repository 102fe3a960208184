/*
 * Shows a modal dialog for the columns and layout of a query, then loads the data and sends the
 * report to preview or printer. A request comes in through RelatorioCONFIGservico, which uses one
 * shared dialog, and rRelatorioCONFIG stores it. rRelatorioCONFIGsys then builds the lists if the
 * SQL is new and runs the dialog, rColherESCOLHAS turns the check marks into field and source
 * lists, and rExecutar fills the work table, picks a frame, has rConfigurar set it up and outputs
 * it. The order matters, since later steps read members that earlier ones wrote.
 */
#include "reports/screens/tfrmrelatorioconfig.h"

#include "app/fv1.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/combos/tclb.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "reports/relatorio.h"
#include "reports/relatorioficha.h"
#include "reports/relgrupo.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmrelatorioperiodo.h"
#include "ui/impressao/impressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

QPointer<TfrmRelatorioCONFIG>& frmRelatorioCONFIG = RelatoriosTELAS.frmRelatorioCONFIG;

namespace {
const QString NaoAGRUPAR = QStringLiteral("não  agrupar ( padrão )");

// Part n, counted from 0, of a definition split at semicolons, or an empty string when there is no
// such part. Of "Codigo;CODIGO;C;16;0;" part 0 is the label Codigo and part 1 the field name
// CODIGO.
QString item(const QString& Definicao, qint32 n) { return Definicao.section(u';', n, n).trimmed(); }

// The font name the set-up starts with stands for Arial.
void substituirFONTE() { QFont::insertSubstitution(QStringLiteral("Ariel"), QStringLiteral("Arial")); }

// Whole millimetres with a floor of 3. The fraction is dropped before the comparison, so 7.9 gives
// 7, while 2.9 becomes 2 and then 3.
qint32 margem(TDigite* d) {
  const qint32 mm = qint32(rUTILstrToFLOAT(d->ME->text()));
  return mm <= 2 ? 3 : mm;
}
}  // namespace

// Built at the first call and shared by reference afterwards. rMontarLISTAs appends these names to
// the caller's, and they reach the frames joined by semicolons, so an entry must not contain one.
const QStringList& TfrmRelatorioCONFIG::rSemTOTALfixos() {
  static const QStringList l{"PRECO",
                             "NUM_EMPRESA",
                             "NUM_FUNCIONARIO",
                             "NUM_IMPRESSO",
                             "NUM_PRODUTO",
                             "NUM_FORNECEDOR",
                             "NUM_VENDEDOR",
                             "NUM_ENTRADA",
                             "ORCAMENTO",
                             "PEDIDO",
                             "NOTA",
                             "Num_SAIDA",
                             "NUM_CLIENTE",
                             "NUM_REPRESENTANTE",
                             "NUM_TRANSPORTADOR",
                             "NUM_clienteAUX",
                             "NUM_OPERADOR",
                             "NUM_RECEITA",
                             "NUM_PROGRAMACAO",
                             "NUM_CIDADE_IBGE",
                             "NUM_ESTADO_IBGE",
                             "NUM_INUTILIZACAO",
                             "NUM_INICIAL",
                             "NUM_FINAL",
                             "NUM_CADASTRO",
                             "NUM_VEICULO",
                             "NUM_ANOTACAO",
                             "NUM_COMPRA",
                             "NUM_CARTA_CORRECAO",
                             "NUM_EVENTO",
                             "NUM_EMAIL",
                             "NUM_ETIQUETA",
                             "NUM_DESPESA",
                             "NUM_CHAVE",
                             "NUM_GRUPO",
                             "NUM_TABELA",
                             "NUM_SIT_TRIB",
                             "NUM_CLA_FISCAL",
                             "NUM_CF_OP",
                             "NUM_REDUCAO_ICMS",
                             "NUM_REDUCAO_IPI",
                             "NUM_SEQUENCIAL",
                             "NUM_CSOSN"};
  return l;
}

FormularioDECLARADO TfrmRelatorioCONFIG::rControles() {
  // The four margin entries share these properties and differ only in the definition text.
  // ClearVALUE is empty here because the constructor gives each entry its own default.
  auto margemDEF = [](const char* Info) {
    return PropriedadesCONTROLE{{"AutoNAME", false}, {"ClearVALUE", ""}, {"InfoDIGITE", Info}};
  };
  // A row holds the member that receives the control, its class, its object name, its place and
  // its properties. A name at the start of the place is the parent control, listed ahead of its
  // children; without one the control sits on the dialog itself. A null member, as for lTamFOLHA,
  // means no pointer is kept.
  return {
      {&TfrmRelatorioCONFIG::pcOPCs, "QTabWidget", "pcOPCs", {8, 8, 664, 420}, {}},
      {&TfrmRelatorioCONFIG::tsCAMPOs, "QWidget", "tsCAMPOs", {"pcOPCs"}, {{"windowTitle", "  campos  "}}},
      {&TfrmRelatorioCONFIG::meListaCAMPOs,
       "TmultESCOLHA",
       "meListaCAMPOs",
       {"tsCAMPOs", 6, 6, 330, 370},
       {{"TITULO", "Lista  de  campos  disponíveis  para  o  relatório"}}},
      {&TfrmRelatorioCONFIG::gbGRUPO,
       "QGroupBox",
       "gbGRUPO",
       {"tsCAMPOs", 344, 6, 306, 250},
       {{"title", "Agrupar  pelos  campos"}}},
      {&TfrmRelatorioCONFIG::clbGRUPO, "QListWidget", "clbGRUPO", {"gbGRUPO", 8, 22, 290, 220}, {}},
      {&TfrmRelatorioCONFIG::gbTIPO,
       "QGroupBox",
       "gbTIPO",
       {"tsCAMPOs", 344, 262, 150, 80},
       {{"title", "Tipos  de  relatórios "}}},
      {&TfrmRelatorioCONFIG::rbTipoPADRAO,
       "QRadioButton",
       "rbTipoPADRAO",
       {"gbTIPO", 10, 24},
       {{"text", "Padrão"}, {"checked", true}}},
      {&TfrmRelatorioCONFIG::rbTipoFICHA, "QRadioButton", "rbTipoFICHA", {"gbTIPO", 10, 50}, {{"text", "Tipo  ficha"}}},
      {&TfrmRelatorioCONFIG::gbORIENTACAO,
       "QGroupBox",
       "gbORIENTACAO",
       {"tsCAMPOs", 500, 262, 150, 80},
       {{"title", "Orientação"}}},
      {&TfrmRelatorioCONFIG::rbPAISAGEM,
       "QRadioButton",
       "rbPAISAGEM",
       {"gbORIENTACAO", 10, 24},
       {{"text", "Paisagem"}, {"checked", true}}},
      {&TfrmRelatorioCONFIG::rbRETRATO, "QRadioButton", "rbRETRATO", {"gbORIENTACAO", 10, 50}, {{"text", "Retrato"}}},
      {&TfrmRelatorioCONFIG::tsMAIS, "QWidget", "tsMAIS", {"pcOPCs"}, {{"windowTitle", "  mais  opções  "}}},
      {nullptr, "QLabel", "lTamFOLHA", {"tsMAIS", 10, 10}, {{"text", "Tamanho  do  papel"}}},
      {&TfrmRelatorioCONFIG::cbTamFOLHA, "QComboBox", "cbTamFOLHA", {"tsMAIS", 10, 28, 240, 26}, {}},
      {&TfrmRelatorioCONFIG::gbFONTE,
       "QGroupBox",
       "gbFONTE",
       {"tsMAIS", 10, 66, 300, 64},
       {{"title", "Nome  da  fonte  para  o  relatório"}}},
      {&TfrmRelatorioCONFIG::meNOMEdaFONTE,
       "QLineEdit",
       "meNOMEdaFONTE",
       {"gbFONTE", 10, 26, 200, 26},
       {{"text", "Ariel"}, {"readOnly", true}}},
      {&TfrmRelatorioCONFIG::BotaoFONTE,
       "QPushButton",
       "BotaoFONTE",
       {"gbFONTE", 216, 25, 74, 28},
       {{"text", "Fonte"}}},
      {&TfrmRelatorioCONFIG::gbTAMANHO, "QGroupBox", "gbTAMANHO", {"tsMAIS", 320, 66, 100, 64}, {{"title", "Tamanho"}}},
      {&TfrmRelatorioCONFIG::cbTAMANHOfonte, "QComboBox", "cbTAMANHOfonte", {"gbTAMANHO", 10, 26, 80, 26}, {}},
      {&TfrmRelatorioCONFIG::dMargemESQUERDA,
       "TDigite",
       "dMargemESQUERDA",
       {"tsMAIS", 10, 144},
       margemDEF("Margem esquerda ( mm );MargemESQUERDA;n;7;2;")},
      {&TfrmRelatorioCONFIG::dMargemSUPERIOR,
       "TDigite",
       "dMargemSUPERIOR",
       {"tsMAIS", 190, 144},
       margemDEF("Margem superior ( mm );MargemSUPERIOR;n;7;2;")},
      {&TfrmRelatorioCONFIG::dMargemDIREITA,
       "TDigite",
       "dMargemDIREITA",
       {"tsMAIS", 364, 144},
       margemDEF("Margem direita ( mm );MargemDIREITA;n;7;2;")},
      {&TfrmRelatorioCONFIG::dMargemINFERIOR,
       "TDigite",
       "dMargemINFERIOR",
       {"tsMAIS", 534, 144},
       margemDEF("Margem inferior;MargemINFERIOR;n;7;2;")},
      {&TfrmRelatorioCONFIG::cbCabeNAfolha,
       "QCheckBox",
       "cbCabeNAfolha",
       {"tsMAIS", 10, 210},
       {{"text", "Desativar  redução  de  campos ( cabe na folha )"}}},
      {&TfrmRelatorioCONFIG::sbMarcarALL, "QPushButton", "sbMarcarALL", {8, 436, 120, 32}, {{"text", " Marcar todos"}}},
      {&TfrmRelatorioCONFIG::sbDesmarcarALL,
       "QPushButton",
       "sbDesmarcarALL",
       {132, 436, 130, 32},
       {{"text", " Desmarcar todos"}}},
      {&TfrmRelatorioCONFIG::sbMaisCAMPOs,
       "QPushButton",
       "sbMaisCAMPOs",
       {266, 436, 120, 32},
       {{"text", " Mais  campos"}}},
      {&TfrmRelatorioCONFIG::sbVideo, "QPushButton", "sbVideo", {8, 476, 120, 34}, {{"text", " video"}}},
      {&TfrmRelatorioCONFIG::sbImprimir, "QPushButton", "sbImprimir", {132, 476, 130, 34}, {{"text", " Imprimir"}}},
      {&TfrmRelatorioCONFIG::bbOK, "QPushButton", "bbOK", {266, 476, 120, 34}, {{"text", " ok"}}},
      {&TfrmRelatorioCONFIG::sbCancel, "QPushButton", "sbCancel", {552, 476, 120, 34}, {{"text", "Cancelar / sair "}}},
  };
}

TfrmRelatorioCONFIG::TfrmRelatorioCONFIG(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmRelatorioCONFIG"));
  setWindowTitle(QStringLiteral("Configuração  do  relatório"));
  setModal(true);
  substituirFONTE();
  // Fills the control pointers from the table, so it has to come before the lines below that use
  // them.
  rMontarFORMULARIO(this, rControles());
  setFixedSize(680, 518);
  cbTamFOLHA->addItems({"Carta (216 x 279 mm)", "A4 (210 x 297 mm)", "Fólio (216 x 330 mm)", "Ofício (216 x 356 mm)"});
  cbTamFOLHA->setCurrentIndex(1);
  cbTAMANHOfonte->addItems({"6", "7", "8", "9", "10", "12", "14", "16", "18", "22", "24"});
  // Set while the combo is still read-only, when setCurrentText selects the matching list entry;
  // on an editable combo it would change only the edit text.
  cbTAMANHOfonte->setCurrentText(QStringLiteral("8"));
  cbTAMANHOfonte->setEditable(true);
  for (auto [d, v] : {std::pair{dMargemESQUERDA, "7,00"}, std::pair{dMargemSUPERIOR, "7,00"},
                      std::pair{dMargemDIREITA, "7,00"}, std::pair{dMargemINFERIOR, "9,00"}}) {
    // The default serves both as the value the entry is cleared to and as its first text: 7 mm, or
    // 9 mm at the bottom.
    d->setClearVALUE(QString::fromUtf8(v));
    d->ME->setText(QString::fromUtf8(v));
  }
  meListaCAMPOs->setPalette(palette());
  // Only created here; rRelatorioCONFIGsys starts it just before the dialog runs and stops it
  // right after, so it does not tick while the dialog is hidden.
  TimerCONFIG = new QTimer(this);
  TimerCONFIG->setObjectName(QStringLiteral("TimerCONFIG"));
  TimerCONFIG->setInterval(3000);
  connect(TimerCONFIG, &QTimer::timeout, this, [this] {
    // Kept in front while the application is active.
    if (QApplication::applicationState() == Qt::ApplicationActive) raise();
  });
  connect(sbVideo, &QPushButton::clicked, this, [this] {
    IsVIDEO = true;
    accept();
  });
  connect(sbImprimir, &QPushButton::clicked, this, [this] {
    IsVIDEO = false;
    accept();
  });
  // Leaves IsVIDEO as the caller passed it, so ok follows the request, while the video and print
  // buttons override it.
  connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(sbCancel, &QPushButton::clicked, this, [this] {
    IsCANCEL = true;
    reject();
  });
  // Takes the cancel path so that no report is made, and leaves MaisCAMPOs set for the grid to
  // read through Dialogo. The next opening clears both flags.
  connect(sbMaisCAMPOs, &QPushButton::clicked, this, [this] {
    MaisCAMPOs = true;
    IsCANCEL = true;
    reject();
  });
  auto marcar = [this](bool Marcado) {
    for (qint32 i = 0; i < meListaCAMPOs->CLB->count(); ++i)
      meListaCAMPOs->CLB->item(i)->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
  };
  connect(sbMarcarALL, &QPushButton::clicked, this, [marcar] { marcar(true); });
  connect(sbDesmarcarALL, &QPushButton::clicked, this, [marcar] { marcar(false); });
  // Only the family is taken from the font dialog; the size comes from cbTAMANHOfonte. Cancelling
  // leaves ok false and the name unchanged.
  connect(BotaoFONTE, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, QFont(meNOMEdaFONTE->text()), this);
    if (ok) meNOMEdaFONTE->setText(f.family());
  });
  SQLrelato.clear();
  // Read when the lists are built, so a change made through Dialogo shows only at the next request
  // with different SQL.
  ListaCHECKall = true;
}

TfrmRelatorioCONFIG::~TfrmRelatorioCONFIG() = default;

void TfrmRelatorioCONFIG::rRelatorioCONFIG(const ArrayString& SQL, const ArrayString& Params, const ArrayString& Fields,
                                           const ArrayString& TablePerField, const ArrayString& GroupFields,
                                           const ArrayString& NoTotalFields, const QString& Caption, bool Video) {
  // The SQL is the key that decides whether the stored request still holds. While it stays the
  // same, the fields, sources, grouping, totals and caption passed in are ignored and the earlier
  // ones remain, which keeps them in step with the check marks already on the screen.
  NotRESET = rUTILmesmosVALORES(SQL, SQLrelato);
  if (!NotRESET) {
    SemTOTALcampos = NoTotalFields;
    TabelaPORcampo = TablePerField;
    InfoDIGITEs = Fields;
    CAMPOsGRUPO = GroupFields;
    CaptionPRINT = Caption;
    SQLrelato = SQL;
  }
  // Taken on every call, outside the test above, because the same statement can be asked for again
  // with other values.
  PARAMsRELATO = Params;
  IsVIDEO = Video;
  rRelatorioCONFIGsys();
}

void TfrmRelatorioCONFIG::rMontarLISTAs() {
  // The list does not pile up from one request to the next: rRelatorioCONFIG has replaced
  // SemTOTALcampos with the caller's names before this runs.
  for (const QString& f : rSemTOTALfixos()) SemTOTALcampos << f;
  LABELcampos.clear();
  for (const QString& d : std::as_const(InfoDIGITEs)) {
    const QString l = item(d, 0);
    LABELcampos << (l.isEmpty() ? QStringLiteral("...") : l);
  }
  QListWidget* lista = meListaCAMPOs->CLB;
  lista->clear();
  // One row per entry of InfoDIGITEs, in the same order. rColherESCOLHAS relies on that to get
  // from a row back to its definition, so the rows must not be sorted or filtered.
  for (const QString& l : std::as_const(LABELcampos)) {
    auto* i = new QListWidgetItem(l, lista);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(ListaCHECKall ? Qt::Checked : Qt::Unchecked);
  }
  clbGRUPO->clear();
  // Row 0 is the "no grouping" choice, which shifts the fields down by one: the field at index k
  // of InfoDIGITEs stands in row k + 1.
  for (const QString& l : QStringList{NaoAGRUPAR} + LABELcampos) {
    auto* i = new QListWidgetItem(l, clbGRUPO);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Unchecked);
  }
  // Checks beforehand the grouping fields the caller named, matched by field name without regard
  // to case. A name that matches no column is passed over, and so is a blank one.
  for (const QString& g : std::as_const(CAMPOsGRUPO)) {
    if (g.trimmed().isEmpty()) continue;
    for (qsizetype k = 0; k < InfoDIGITEs.size(); ++k)
      if (item(InfoDIGITEs[k], 1).toUpper() == g.trimmed().toUpper())
        clbGRUPO->item(int(k) + 1)->setCheckState(Qt::Checked);
  }
}

void TfrmRelatorioCONFIG::rColherESCOLHAS() {
  QListWidget* lista = meListaCAMPOs->CLB;
  SELECIONADOs.clear();
  TABELAsSELECT.clear();
  QList<qint32> marcados;
  for (qint32 i = 0; i < lista->count() && i < InfoDIGITEs.size(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) marcados << i;
  for (qint32 i : std::as_const(marcados)) SELECIONADOs << InfoDIGITEs[i];
  // Takes the sources at the same indices as the checked columns. With 10 sources and columns 0, 4
  // and 7 checked, the result is sources 0, 4 and 7; with only 2 sources for 3 checked columns it
  // stays empty, and rExecutar falls back to SQLrelato.
  if (!marcados.isEmpty() && TabelaPORcampo.size() >= marcados.size())
    for (qint32 i : std::as_const(marcados)) TABELAsSELECT << TabelaPORcampo.value(i);
  // Nothing checked means every column. The sources per field are then used as a whole, unless
  // there are fewer of them than SQL statements or the first is blank, in which case the SQL
  // itself is the source.
  if (marcados.isEmpty()) {
    SELECIONADOs = InfoDIGITEs;
    TABELAsSELECT = TabelaPORcampo;
    if (TabelaPORcampo.size() < SQLrelato.size() || TabelaPORcampo.value(0).trimmed().isEmpty())
      TABELAsSELECT = SQLrelato;
  }
  // From here on the labels cover the chosen columns only and no longer line up with the rows of
  // the lists.
  LABELcampos.clear();
  for (const QString& d : std::as_const(SELECIONADOs)) LABELcampos << item(d, 0);
  SelectGRUPO.clear();
  for (qint32 i = 0; i < clbGRUPO->count(); ++i) {
    if (clbGRUPO->item(i)->checkState() != Qt::Checked) continue;
    if (i == 0) break;  // "no grouping" ends the reading
    // Undoes the shift of the first row: row 3 is InfoDIGITEs[2], of which the field name is kept.
    SelectGRUPO << item(InfoDIGITEs.value(i - 1), 1);
  }
}

void TfrmRelatorioCONFIG::rConfigurar(TRelatorioBASE& Frame, bool Tabular) {
  // The combo is editable, so a size outside its list can be typed; anything below 6 is raised to
  // 6.
  qint32 tamanho = rUTILstrToINT(cbTAMANHOfonte->currentText());
  if (tamanho < 6) tamanho = 6;
  Frame.Font.setPointSize(tamanho);
  substituirFONTE();
  Frame.Font.setFamily(meNOMEdaFONTE->text());
  Frame.SemTOTAL = SemTOTALcampos.isEmpty() ? QString() : SemTOTALcampos.join(u';');
  auto pagina = Frame.PAGINA();
  // The margins go from millimetres to tenths of a millimetre: an entry of 7,00 gives 70.
  pagina->MargemSUPERIOR = margem(dMargemSUPERIOR) * 10;
  pagina->MargemESQUERDA = margem(dMargemESQUERDA) * 10;
  pagina->MargemDIREITA = margem(dMargemDIREITA) * 10;
  pagina->MargemINFERIOR = margem(dMargemINFERIOR) * 10;
  pagina->Paisagem = rbPAISAGEM->isChecked();
  // The paper chosen in the list; the frame keeps its own for a name without a size.
  rPapelPAGINA(*pagina, rUTILtamanhoPAPEL(cbTamFOLHA->currentText()));
  // 2 goes with landscape and 1 with portrait, matching the page flag set above.
  Frame.IsRETRATO = rbPAISAGEM->isChecked() ? 2 : 1;
  Frame.setCampos(SELECIONADOs);
  // The check box turns the shrinking off, hence the negation. Only the tabular report receives
  // it; rExecutar passes false for the other three frames.
  if (Tabular) Frame.CabeNAfolha = !cbCabeNAfolha->isChecked();
}

void TfrmRelatorioCONFIG::rRelatorioCONFIGsys() {
  // The dialog object is reused, so the flags left by the previous run have to be cleared before
  // it opens.
  IsCANCEL = false;
  MaisCAMPOs = false;
  pcOPCs->setCurrentIndex(0);
  if (!Dialogo.CaptionMaisCAMPOs.isEmpty()) sbMaisCAMPOs->setText(Dialogo.CaptionMaisCAMPOs);
  // Skipped for an unchanged SQL, which is what preserves the user's check marks.
  if (!NotRESET) rMontarLISTAs();
  TimerCONFIG->start();
  exec();
  TimerCONFIG->stop();
  if (IsCANCEL) return;
  rColherESCOLHAS();
  rExecutar();
}

void TfrmRelatorioCONFIG::rExecutar() {
  // Cleared first, so that rFrameATUAL returns null rather than the previous frame when the data
  // cannot be loaded.
  FrameATUAL = nullptr;
  if (!fV1) return;
  const ArrayString fonte = TABELAsSELECT.isEmpty() ? SQLrelato : TABELAsSELECT;
  const bool ficha = rbTipoFICHA->isChecked();
  const bool agrupar = !SelectGRUPO.isEmpty();
  // Both forms load the work table fV1->TsTMP; the first is also given the grouping fields.
  const bool ok = agrupar ? fV1->rTsTMP(SelectGRUPO, fonte, PARAMsRELATO) : fV1->rTsTMP(fonte, PARAMsRELATO);
  if (!ok || !fV1->TsTMP) return;
  TTs& dados = *fV1->TsTMP;
  rRelerTRABALHO(dados);
  // The grouping index is chosen after the table has been reopened and before the move to the
  // first row, so that the reading starts at the first row in group order.
  if (agrupar) dados.rSetINDEXname(QStringLiteral("oAGRUPAR_ITENs"));
  dados.rFirst();
  if (!agrupar && !ficha) {
    RelatorioSYS = std::make_unique<TRelatorio>(this);
    RelatorioSYS->rSetCAMPOS(SELECIONADOs);
    RelatorioSYS->SemTOTAL = SemTOTALcampos.join(u';');
    RelatorioSYS->CabeNAfolha = !cbCabeNAfolha->isChecked();
    RelatorioSYS->IsRETRATO = rbPAISAGEM->isChecked() ? 2 : 1;
    // Applies the font, margins, paper and columns to the frame that the report object currently
    // uses, before the data is handed over.
    rConfigurar(*RelatorioSYS->rAtual(), true);
    RelatorioSYS->rRelatorio(dados, CaptionPRINT);
    FrameATUAL = RelatorioSYS->rAtual();
    if (IsVIDEO)
      RelatorioSYS->rPreview();
    else
      RelatorioSYS->rPrint();
    return;
  }
  // Three cases remain: card without grouping, grouping without card, and both together. The
  // unique_ptr members own the frames, and the plain pointer only lets the shared steps below
  // treat them alike. Making a new frame of one kind destroys the earlier one of that kind.
  TRelatorioBASE* frame = nullptr;
  if (!agrupar) {
    RelatorioFICHAsys = std::make_unique<TRelatorioFICHA>();
    frame = RelatorioFICHAsys.get();
  } else if (!ficha) {
    RelGRUPOsys = std::make_unique<TRelGRUPO>();
    frame = RelGRUPOsys.get();
  } else {
    RelFICHAgrupoSYS = std::make_unique<TRelFICHAgrupo>();
    frame = RelFICHAgrupoSYS.get();
  }
  rConfigurar(*frame, false);
  frame->rRelatorio(dados, CaptionPRINT);
  FrameATUAL = frame;
  if (IsVIDEO)
    rPreviewFRAME(*frame);
  else
    rPrintFRAME(*frame);
}

// The QPointer turns null if the dialog is destroyed, and the next call then makes a new one with
// default settings. It has no parent widget.
TfrmRelatorioCONFIG* rFrmRelatorioCONFIG() {
  if (!frmRelatorioCONFIG) frmRelatorioCONFIG = new TfrmRelatorioCONFIG;
  return frmRelatorioCONFIG;
}

void RelatorioCONFIGservico::rRelatorioCONFIG(const PedidoRELATORIO& Pedido) {
  // The grid's request: its second list holds the grouping fields, the last the source
  // of each field.
  rFrmRelatorioCONFIG()->rRelatorioCONFIG(Pedido.SQLs, Pedido.Parametros, Pedido.Campos, Pedido.Fontes, Pedido.Lista2,
                                          Pedido.SemTOTAL, Pedido.Titulo, Pedido.Preview);
}

// Does not create the dialog: the result is null until a first request has made it, so callers
// must test it.
DialogoRELATORIO* RelatorioCONFIGservico::rDialogo() {
  return frmRelatorioCONFIG ? &frmRelatorioCONFIG->Dialogo : nullptr;
}
