// Reader and writer of the saved client dataset (see data/cdsxml.h).
#include "data/cdsxml.h"

#include "core/arquivos/inifiles.h"
#include "platform/ansi.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The text as XML content or attribute value; false when it holds a character XML
// cannot carry.
bool escapar(const QString& texto, QString& saida) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    const char16_t u = c.unicode();
    switch (u) {
    case u'&': saida += QStringLiteral("&amp;"); continue;
    case u'<': saida += QStringLiteral("&lt;"); continue;
    case u'>': saida += QStringLiteral("&gt;"); continue;
    case u'"': saida += QStringLiteral("&quot;"); continue;
    // Written as references so that the reader does not fold them into spaces or "\n".
    case u'\t':
    case u'\n':
    case u'\r': saida += QStringLiteral("&#%1;").arg(int(u)); continue;
    default: break;
    }
    // Tab, LF and CR were handled above; XML 1.0 forbids the remaining controls below 0x20 even as
    // references, so the text is refused.
    if (u < 0x20 || u == 0xFFFE || u == 0xFFFF) return false;
    if (platform::ansiCode(c) >= 0) {
      saida += c;
    } else if (c.isSurrogate()) {
      // A pair becomes one reference.
      if (!c.isHighSurrogate() || i + 1 >= texto.size() || !texto.at(i + 1).isLowSurrogate()) return false;
      // The pair D83D DE00, for example, becomes &#x1f600; and the extra step of i skips its low
      // half, which would fail the test above as a lone surrogate.
      saida += QStringLiteral("&#x%1;").arg(QChar::surrogateToUcs4(c, texto.at(i + 1)), 0, 16);
      ++i;
    } else {
      saida += QStringLiteral("&#x%1;").arg(int(u), 0, 16);
    }
  }
  return true;
}

}  // namespace

bool rGravarCDSxml(const QString& Arquivo, const DadosCDS& Dados) {
  QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
      "<clientdataset version=\"1\">\r\n  <fields>\r\n");
  for (const CampoCDS& c : Dados.Campos) {
    if (c.Nome.trimmed().isEmpty()) return false;
    xml += QStringLiteral("    <field name=\"");
    // append returns xml itself, so the type attribute's opening is in place before the letter is
    // escaped into it; the || keeps the name ahead of both.
    if (!escapar(c.Nome, xml) || !escapar(QString(c.Tipo), xml.append(QStringLiteral("\" type=\"")))) return false;
    xml += QStringLiteral("\" size=\"%1\" decimals=\"%2\"/>\r\n").arg(c.Tamanho).arg(c.Decimais);
  }
  xml += QStringLiteral("  </fields>\r\n  <rows>\r\n");
  for (const ArrayString& linha : Dados.Linhas) {
    if (linha.size() != Dados.Campos.size()) return false;
    xml += QStringLiteral("    <row>");
    for (const QString& v : linha) {
      xml += QStringLiteral("<v>");
      if (!escapar(v, xml)) return false;
      xml += QStringLiteral("</v>");
    }
    xml += QStringLiteral("</row>\r\n");
  }
  xml += QStringLiteral("  </rows>\r\n</clientdataset>\r\n");
  return rUTILgravarTXTprotegido(Arquivo, xml, false);
}

// Everything is parsed into lidos and copied to Dados as the last step, so each early return
// leaves the caller with an empty dataset, not a half-read one.
bool rLerCDSxml(const QString& Arquivo, DadosCDS& Dados) {
  Dados = DadosCDS();
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  if (!bytes.startsWith("<?xml")) return false;
  // The declaration names the code page; a file that names none is UTF-8.
  const QByteArray declaracao = bytes.left(bytes.indexOf("?>")).toLower();
  QXmlStreamReader xml;
  if (declaracao.contains("windows-1252"))
    xml.addData(platform::fromAnsi(bytes));
  else
    xml.addData(bytes);

  DadosCDS lidos;
  bool raiz = false, campos = false, linhas = false;
  // The first pass meets the root and later passes its children; the flags admit one fields
  // element followed by at most one rows element, and the row width check depends on that order.
  while (xml.readNextStartElement()) {
    const QStringView nome = xml.name();
    if (!raiz) {
      if (nome != u"clientdataset") return false;
      raiz = true;
    } else if (nome == u"fields" && !campos && !linhas) {
      campos = true;
      while (xml.readNextStartElement()) {
        if (xml.name() != u"field") return false;
        const QXmlStreamAttributes a = xml.attributes();
        CampoCDS c;
        c.Nome = a.value(QLatin1StringView("name")).toString();
        const QString tipo = a.value(QLatin1StringView("type")).toString();
        bool okT = true, okD = true;
        c.Tamanho = a.value(QLatin1StringView("size")).toInt(&okT);
        c.Decimais = a.value(QLatin1StringView("decimals")).toInt(&okD);
        if (c.Nome.trimmed().isEmpty() || tipo.size() != 1 || !okT || !okD) return false;
        c.Tipo = tipo.at(0);
        lidos.Campos << c;
        // Moves past the end of this field; otherwise the next readNextStartElement would stop at
        // that end tag and the loop would leave after one field.
        xml.skipCurrentElement();
      }
    } else if (nome == u"rows" && campos && !linhas) {
      linhas = true;
      while (xml.readNextStartElement()) {
        if (xml.name() != u"row") return false;
        ArrayString linha;
        while (xml.readNextStartElement()) {
          if (xml.name() != u"v") return false;
          // An empty v yields an empty text and still counts towards the width; a nested element
          // raises a reader error, caught after the loops.
          linha << xml.readElementText();
        }
        if (linha.size() != lidos.Campos.size()) return false;
        lidos.Linhas << linha;
      }
    } else {
      return false;
    }
  }
  // The loops end alike on a closing tag and on a parse error, so a truncated file may be noticed
  // only here; one without rows is accepted as empty.
  if (xml.hasError() || !raiz || !campos) return false;
  Dados = lidos;
  return true;
}
