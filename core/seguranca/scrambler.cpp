/*
 * Shifts each Windows-1252 byte of a text by K and shifts it back, with two-character escapes for
 * bytes that cannot simply be shifted. The asserts below fix K at 100, which makes the escape
 * character E 132. Both directions work on whole byte arrays and share only the constants, so a
 * change to one mapping needs its exact inverse in the other.
 */
#include "core/seguranca/scrambler.h"

#include "platform/ansi.h"

namespace {

constexpr int K = DeslocamentoEMBARALHAR;
constexpr int S = EspacoEMBARALHAR;
constexpr int E = EscapeEMBARALHAR;
constexpr int NaoQUEBRA = 0xA0;  // the no-break space, blank to every trimming routine
constexpr int MenorQUE = NaoQUEBRA - K;
// Second characters after the escape: K + 1 upwards for the bytes 256 - K to 255,
// the no-break space skipped; then one for S and one for "<".
constexpr int PrimeiroALTO = K + 1;
constexpr int UltimoALTO = 2 * K + 1;
constexpr int SegundoESPACO = UltimoALTO + 1;
constexpr int SegundoMENOR = UltimoALTO + 2;

static_assert(PrimeiroALTO < NaoQUEBRA && NaoQUEBRA < UltimoALTO);

// Byte 233 gives 233 - 156 + 101 = 178, then 179 because codes from 160 on move up one; byte 156
// gives 101 and byte 255 gives 201.
int segundoALTO(int b) {
  const int d = b - (256 - K) + PrimeiroALTO;
  return d >= NaoQUEBRA ? d + 1 : d;
}

// Inverse of segundoALTO, valid only for 101 to 201 without 160: 179 goes back to 178, then to
// 233.
int byteALTO(int d) { return (d > NaoQUEBRA ? d - 1 : d) - PrimeiroALTO + (256 - K); }

static_assert(K >= 97 && K < 123, "NUL must scramble to a letter, within the emptiness rule");
static_assert(SegundoMENOR <= 255, "escaped bytes must fit in a byte");
static_assert(MenorQUE == '<', "the byte that would become a no-break space");

QByteArray embaralharBYTES(const QByteArray& in) {
  QByteArray out;
  out.reserve(in.size() + in.size() / 4);
  for (const char ch : in) {
    const int b = static_cast<unsigned char>(ch);
    if (b == ' ') {
      out.append(char(S + K));
    } else if (b == S) {
      // S must be tested before the plain shift, or a real S would be written like a space and
      // come back as one.
      out.append(char(E)).append(char(SegundoESPACO));
    } else if (b == MenorQUE) {
      out.append(char(E)).append(char(SegundoMENOR));
    } else if (b + K > 255) {
      out.append(char(E)).append(char(segundoALTO(b)));
    } else {
      out.append(char(b + K));
    }
  }
  return out;
}

QByteArray desembaralharBYTES(const QByteArray& in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const int c = static_cast<unsigned char>(in[i]);
    // A lone E at the end, or one before an unknown second code, is not an escape: it falls
    // through to the plain shift and gives 132 - 100 = 32, a space.
    if (c == E && i + 1 < in.size()) {
      const int d = static_cast<unsigned char>(in[i + 1]);
      int b = -1;
      if (d >= PrimeiroALTO && d <= UltimoALTO && d != NaoQUEBRA)
        b = byteALTO(d);
      else if (d == SegundoESPACO)
        b = S;
      else if (d == SegundoMENOR)
        b = MenorQUE;
      if (b >= 0) {
        // Appended directly, past the substitutions below, so an escaped S stays S instead of
        // turning into a space.
        out.append(char(b));
        ++i;
        continue;
      }
    }
    // A text that was never scrambled comes back wrapped around within the byte.
    const int b = (c - K) & 0xFF;
    if (b == S)
      out.append(' ');
    else if (b == ExcluidoEMBARALHAR)
      out.append(SubstitutoEMBARALHAR);
    else
      out.append(char(b));
  }
  return out;
}

}  // namespace

QString rUTILembaralhar(const QString& texto, bool embaralhar) {
  if (texto.isEmpty()) return QString();
  const QByteArray bytes = platform::toAnsi(texto);
  return platform::fromAnsi(embaralhar ? embaralharBYTES(bytes) : desembaralharBYTES(bytes));
}
