/*
 * Converts pictures between BMP and JPG beside the source file, and joins the pages of a report
 * into one tall JPG. The pages are all loaded first, because the joined image needs their widest
 * width and total height before any can be drawn.
 */
#include "ui/impressao/imagens.h"

#include "core/arquivos/arquivos.h"
#include "core/texto/texttools.h"
#include "core/types.h"
#include "ui/impressao/wmf.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

bool converter(const QString& arquivo, const QString& extensao, const char* formato) {
  QImage imagem;
  if (!imagem.load(arquivo)) return false;
  const QString alvo = rUTILtrocarEXTENSAO(arquivo, extensao);
  return imagem.save(alvo, formato) && QFileInfo::exists(alvo);
}

}  // namespace

bool rUTILjpgTObmp(const QString& Arquivo) { return converter(Arquivo, QStringLiteral("BMP"), "BMP"); }
bool rUTILbmpTOjpg(const QString& Arquivo) { return converter(Arquivo, QStringLiteral("JPG"), "JPG"); }

void rUTILwmfTOjpg(const QString& Pasta, const QString& Mascara, const QString& Nome) {
  const QString pasta = platform::withSlash(platform::normalisedPath(Pasta));
  ArrayString arquivos;
  rUTILlistarARQUIVOsORDEM(pasta, Mascara, arquivos);
  QList<QImage> paginas;
  int largura = 0, altura = 0;
  for (const QString& arquivo : arquivos) {
    // Report pages are placeable metafiles; any other picture is read as it is.
    QImage pagina = rUTILlerWMF(pasta + arquivo);
    // One unreadable page ends the call with no file written.
    if (pagina.isNull() && !pagina.load(pasta + arquivo)) return;
    largura = qMax(largura, pagina.width());
    // Each page is followed by 9 pixels of white, the last included: heights 100 and 200 give 318.
    altura += pagina.height() + 9;
    paginas << pagina;
  }
  if (paginas.isEmpty()) return;
  QImage junta(largura, altura, QImage::Format_RGB32);
  junta.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter p(&junta);
    int y = 0;
    for (const QImage& pagina : std::as_const(paginas)) {
      p.drawImage(0, y, pagina);
      y += pagina.height() + 9;
    }
  }
  // The name is cut in the file name only: a folder may hold a "." of its own.
  const QString nome = platform::normalisedPath(Nome);
  // Without a slash barra is -1, so the folder part is empty and the whole name is the file name.
  const qsizetype barra = nome.lastIndexOf(QLatin1Char('/'));
  const QString arquivo = nome.mid(barra + 1);
  junta.save(nome.left(barra + 1) + rUTILantesDE(arquivo, QStringLiteral(".")) + QStringLiteral(".JPG"), "JPG");
}
