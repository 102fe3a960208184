#include "entry/tsoftbotao.h"

#include "entry/logentrada.h"
#include "core/estado/suporte.h"

#include <QToolButton>

namespace {

struct InfoBMP {
  const char* Imagem;
  qint32 Classe;
};

// Picture and size class of each member, by ordinal. The support form has no picture
// of its own for bmpOK.
constexpr InfoBMP InfoBMPs[] = {{"iSALVAR", 2},    {"iEXCLUIR", 2},     {"iTopRECORD", 1},      {"iLastRECORD", 1},
                                {"iCHECK", 1},     {"iPriorRECORD", 1}, {"iNextRECORD", 1},     {"iGRID", 2},
                                {"iCLEAR", 2},     {"iRepetirREGs", 2}, {"iVIDEO", 2},          {"iVIDEO2", 3},
                                {"iIMPRIMIR", 2},  {"iIMPRIMIR2", 3},   {"iPRNcodigoBARRA", 3}, {"iConfigPRN", 2},
                                {"iATUALIZAR", 2}, {"iMENU", 2},        {"iEMAIL", 2},          {"iSaveAS", 2},
                                {"iENVIAR", 2},    {"iCONSULTAR", 2},   {"iEXCLUIR2", 2},       {"iGerarPDF", 2},
                                {"iCORINGA", 3},   {"iENVIAR", 2}};

// The order the members are applied in.
constexpr TBotaoBMP OrdemAPLICACAO[] = {
    bmpSALVAR,    bmpEXCLUIR,   bmpTopRECORD,   bmpLastRECORD, bmpCHECK,    bmpPriorRECORD, bmpNextRECORD,
    bmpGRID,      bmpCLEAR,     bmpVIDEO,       bmpVIDEO2,     bmpIMPRIMIR, bmpIMPRIMIR2,   bmpPRNcodigoBARRA,
    bmpConfigPRN, bmpAtualizar, bmpRepetirREGs, bmpEMAIL,      bmpSaveAS,   bmpMENU,        bmpENVIAR,
    bmpCONSULTAR, bmpEXCLUIR2,  bmpGerarPDF,    bmpCORINGA,    bmpOK};

}  // namespace

QString TSoftBOTAO::rNomeIMAGEM(TBotaoBMP Membro) { return QString::fromLatin1(InfoBMPs[Membro].Imagem); }

qint32 TSoftBOTAO::rClasse(TBotaoBMP Membro) { return InfoBMPs[Membro].Classe; }

TSoftBOTAO::TSoftBOTAO(QWidget* AOwner) : QFrame(AOwner) {
  if (!frmSuporte) TfrmSuporte::criar();
  pBOTAO = new QFrame(this);
  pBOTAO->setObjectName(QStringLiteral("pBOTAO"));
  pBOTAO->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pBOTAO->setLineWidth(2);
  sbBOTAO = new QToolButton(pBOTAO);
  sbBOTAO->setObjectName(QStringLiteral("sbBOTAO"));
  sbBOTAO->setAutoRaise(true);
  sbBOTAO->setFocusPolicy(Qt::NoFocus);
  sbBOTAO->setProperty("Tag", 1);
  connect(sbBOTAO, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick(this);
  });
  sbBOTAO->setGeometry(2, 2, 41, 41);
  pBOTAO->setGeometry(0, 0, 45, 45);
  resize(pBOTAO->size());
}

void TSoftBOTAO::SetBitMAP(TBotaoBMPs Value) {
  try {
    const TBotaoBMPs anterior = BotaoBMPs;
    BotaoBMPs = {};
    for (TBotaoBMP m : OrdemAPLICACAO) {
      if (!Value.contem(m) || anterior.contem(m)) continue;
      const qint32 classe = rClasse(m);
      const int bevel = classe == 1 ? 2 : 3;
      const QSize botao = classe == 1 ? QSize(18, 18) : classe == 2 ? QSize(41, 41) : QSize(66, 41);
      const QPixmap glifo = frmSuporte ? frmSuporte->Imagem(rNomeIMAGEM(m)) : QPixmap();
      sbBOTAO->setIcon(QIcon(glifo));
      // The glyph fills the button less a small margin, never beyond its picture size.
      const int lado = std::min(botao.height() - 4, glifo.isNull() ? 24 : glifo.height());
      sbBOTAO->setIconSize(QSize(lado, lado));
      pBOTAO->setLineWidth(bevel);
      sbBOTAO->setGeometry(bevel, bevel, botao.width(), botao.height());
      // The frame sizes itself to the panel, the panel to the button and its bevel.
      pBOTAO->resize(botao.width() + 2 * bevel, botao.height() + 2 * bevel);
      resize(pBOTAO->size());
      pBOTAO->resize(width(), pBOTAO->height());
      BotaoBMPs = {m};
      pBOTAO->resize(pBOTAO->width(), height());
    }
  } catch (...) {
    // a picture that cannot be applied leaves the button as it was
    rUTILlogFALHA(lcEntrada, QStringLiteral("aplicar a figura do botão ") + objectName());
  }
}
