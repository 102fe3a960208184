// Table copies of the Paradox kind.
// - BM_GravarTABELAparadox: rGravarTABELAparadox writing a quote-items table (the
//   columns of a copy of fIOrca: the record number, the universal key, 38 declared
//   columns with a 512-character description, texts, numbers and dates) of 1,250, 2,500,
//   5,000 and 10,000 rows, with its index and blob file;
// - BM_PxlibSIMPLES: a plain pxlib write of the same rows (PX_create_file, one
//   PX_put_record a row in key order, the blob file, the primary index);
// - BM_LerTABELAparadox: the written table read back whole by the system's reading;
// - BM_LerTABELAparadoxAPAGADAS: the same after deletions and updates as the engine makes
//   them (30 % of the rows deleted, 10 % changed, the index written again), read back
//   whole;
// - BM_CopiaDECLARADA: the whole copy of a declared table, TioTable.rCopyTO of 10,000
//   rows of fIPedi on an embedded Firebird file (the rows into a work table of server 0,
//   read from there, written as the table file).
// Run: build the target bench_copiaparadox and start build/bench/bench_copiaparadox;
// --benchmark_filter=Gravar picks the system's writing.
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "bench/declaradas.h"
#include "data/tabelaparadox.h"
#include "platform/ansi.h"
#include "tests/support/tabelapx.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

extern "C" {
#include <paradox.h>
}

namespace {

// A copy's columns: the work table's, with the declared sizes.
TabelaPARADOX tabelaITENS(int Linhas) {
  TabelaPARADOX t;
  t.Colunas = {{"NumREGISTRO", u'I', 0},
               {"IdentificadorUNIVERSAL", u'C', 40},
               {"ORCAMENTO", u'C', 10},
               {"PEDIDO", u'C', 10},
               {"NOTA", u'C', 10},
               {"Evento", u'C', 40},
               {"NUM_CLIENTE", u'I', 0},
               {"RAZ_SOCIAL", u'C', 60},
               {"CGC_CPF", u'C', 20},
               {"FILIAL", u'C', 12},
               {"EMISSAO", u'D', 0},
               {"ENTREGA", u'D', 0},
               {"RETORNO", u'D', 0},
               {"NUM_PRODUTO", u'I', 0},
               {"CODIGO", u'C', 30},
               {"GRUPO", u'C', 20},
               {"DESCRICAO", u'C', 512},
               {"LOCAL_DO_EQUIPAMENTO", u'C', 60},
               {"UNIDADE", u'C', 3},
               {"PRECO", u'N', 0},
               {"QUANTIDADE", u'N', 0},
               {"TOTAL_DO_ITEM", u'N', 0},
               {"QtdFORNECEDOR", u'I', 0},
               {"VALOR_DO_IPI", u'N', 0},
               {"VALOR_DO_ICMS", u'N', 0},
               {"Valor_sem_DESCONTO", u'N', 0},
               {"PENDENTE", u'C', 1},
               {"ESTA_LIBERADO", u'C', 1},
               {"Retornou", u'C', 1},
               {"DIARIAs", u'I', 0},
               {"DESCONTO", u'N', 0},
               {"DescontoP", u'N', 0},
               {"AcrescimoP", u'N', 0},
               {"Acrescimo", u'N', 0},
               {"AUXNumero1", u'N', 0},
               {"AUXNumero2", u'N', 0},
               {"AGRUPAR_ITENs", u'C', 199},
               {"AGRUPAR_Sub_ITENs", u'C', 90},
               {"DESCR_AGRUPAR_ITENs", u'C', 90},
               {"LINHA2_AGRUPAR_ITENs", u'C', 199},
               {"AUXstr1", u'C', 199}};
  const QDate dia(2026, 3, 1);
  for (int i = 0; i < Linhas; ++i) {
    QVariantList l;
    l << qint64(i + 1) << QStringLiteral("U%1").arg(i, 12, 10, QLatin1Char('0')) << QString::number(1000 + i / 10)
      << QString() << QString() << QStringLiteral("CASAMENTO %1").arg(i % 97) << qint64(i % 500)
      << QStringLiteral("FESTAS E EVENTOS LTDA %1").arg(i % 500) << QStringLiteral("12345678000195")
      << QStringLiteral("MATRIZ") << dia.addDays(i % 300) << dia.addDays(i % 300 + 2) << dia.addDays(i % 300 + 3)
      << qint64(i % 2000) << QStringLiteral("PRD-%1").arg(i % 2000) << QStringLiteral("GRUPO %1").arg(i % 13)
      << QStringLiteral("Mesa redonda de madeira com toalha de linho branca, número %1. ").repeated(1 + i % 6)
      << QStringLiteral("SALÃO PRINCIPAL") << QStringLiteral("UN") << 12.5 + i % 40 << double(1 + i % 9)
      << (12.5 + i % 40) * (1 + i % 9) << qint64(i % 3) << 0.0 << 0.0 << (12.5 + i % 40) * (1 + i % 9)
      << QStringLiteral("N") << QStringLiteral("S") << QString() << qint64(1 + i % 4) << 0.0 << 0.0 << 0.0 << 0.0
      << QVariant() << QVariant() << QStringLiteral("MOBILIÁRIO") << QString() << QString() << QString() << QString();
    t.Linhas << l;
  }
  return t;
}

void BM_GravarTABELAparadox(benchmark::State& state) {
  const TabelaPARADOX t = tabelaITENS(int(state.range(0)));
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("fIOrca.DB"));
  for (auto _ : state) {
    QString erro;
    if (!rGravarTABELAparadox(arquivo, t, &erro)) return state.SkipWithError(qPrintable(erro));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// pxlib alone: the same columns as pxlib fields (texts over 255 as memos, the others as
// the system writes them) and the same rows put one by one in key order, then the blob
// file and the primary index.
void BM_PxlibSIMPLES(benchmark::State& state) {
  const TabelaPARADOX t = tabelaITENS(int(state.range(0)));
  QTemporaryDir pasta;
  const QByteArray db = QFile::encodeName(pasta.filePath(QStringLiteral("plain.DB")));
  const QByteArray mb = QFile::encodeName(pasta.filePath(QStringLiteral("plain.MB")));
  const QByteArray px = QFile::encodeName(pasta.filePath(QStringLiteral("plain.PX")));
  PX_boot();
  for (auto _ : state) {
    QFile::remove(QString::fromLocal8Bit(db));
    QFile::remove(QString::fromLocal8Bit(mb));
    QFile::remove(QString::fromLocal8Bit(px));
    pxdoc_t* doc = PX_new();
    const int n = int(t.Colunas.size());
    auto* campos = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * size_t(n), "campos"));
    QList<int> posicoes;
    int posicao = 0;
    for (int i = 0; i < n; ++i) {
      const ColunaPARADOX& c = t.Colunas[i];
      char tipo = pxfAlpha;
      int tamanho = c.Tamanho;
      switch (c.Tipo.unicode()) {
      case u'I': tipo = i == 0 ? char(pxfAutoInc) : char(pxfLong), tamanho = 4; break;
      case u'N': tipo = pxfNumber, tamanho = 8; break;
      case u'D': tipo = pxfDate, tamanho = 4; break;
      default:
        if (tamanho > 255) tipo = pxfMemoBLOb, tamanho = 20;
        break;
      }
      campos[i] = {PX_strdup(doc, c.Nome.toLatin1().constData()), tipo, tamanho, 0};
      posicoes << posicao;
      posicao += tamanho;
    }
    if (PX_create_file(doc, campos, n, db.constData(), pxfFileTypIndexDB) < 0)
      return state.SkipWithError("PX_create_file");
    PX_set_value(doc, "numprimkeys", 1);
    PX_set_value(doc, "codepage", 1252);
    PX_set_blob_file(doc, mb.constData());
    QByteArray registro(PX_get_recordsize(doc), '\0');
    for (const QVariantList& l : t.Linhas) {
      registro.fill('\0');
      for (int i = 0; i < n; ++i) {
        const QVariant& v = l[i];
        if (!v.isValid()) continue;
        char* dado = registro.data() + posicoes[i];
        const pxfield_t& f = campos[i];
        switch (f.px_ftype) {
        case pxfAutoInc:
        case pxfLong: PX_put_data_long(doc, dado, 4, int(v.toLongLong())); break;
        case pxfNumber: PX_put_data_double(doc, dado, 8, v.toDouble()); break;
        case pxfDate: {
          const QDate d = v.toDate();
          PX_put_data_long(doc, dado, 4, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - 1721425L));
          break;
        }
        case pxfMemoBLOb: {
          QByteArray b = platform::toAnsi(v.toString());
          if (!b.isEmpty()) PX_put_data_blob(doc, dado, f.px_flen, b.data(), int(b.size()));
          break;
        }
        default: {
          QByteArray b = platform::toAnsi(v.toString()).left(f.px_flen);
          if (!b.isEmpty()) PX_put_data_alpha(doc, dado, f.px_flen, b.data());
          break;
        }
        }
      }
      if (PX_put_record(doc, registro.data()) < 0) return state.SkipWithError("PX_put_record");
    }
    pxdoc_t* indice = PX_new();
    auto* chave = static_cast<pxfield_t*>(indice->malloc(indice, sizeof(pxfield_t), "chave"));
    chave[0] = {PX_strdup(indice, "NumREGISTRO"), char(pxfAutoInc), 4, 0};
    if (PX_create_file(indice, chave, 1, px.constData(), pxfFileTypPrimIndex) < 0 ||
        PX_write_primary_index(doc, indice) < 0)
      return state.SkipWithError("índice");
    PX_close(indice);
    PX_delete(indice);
    PX_close(doc);
    PX_delete(doc);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The written table read back whole through the system's reading.
void BM_LerTABELAparadox(benchmark::State& state) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("fIOrca.DB"));
  if (!rGravarTABELAparadox(arquivo, tabelaITENS(int(state.range(0))))) return state.SkipWithError("gravar");
  for (auto _ : state) {
    TabelaPARADOX lida;
    if (!rLerTABELAparadox(arquivo, lida) || lida.Linhas.size() != state.range(0)) return state.SkipWithError("ler");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Deletes in the written table, block by block, the rows whose place ends in 2, 5 or 8 as
// the engine deletes a row (the later records of its block one slot down, the freed slot
// left as it was, the block's count one less, the header's too), and changes a byte of
// the description of the rows whose place ends in 0.
bool apagarNOSblocos(const QString& Arquivo) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadWrite)) return false;
  QByteArray d = f.readAll();
  const auto palavra = [&](qint64 p) { return qint64(quint8(d[p]) | quint8(d[p + 1]) << 8); };
  const qint64 registro = palavra(0), cabecalho = palavra(2), bloco = qint64(quint8(d[5])) * 1024;
  qint64 apagadas = 0, lugar = 0;
  for (qint64 inicio = cabecalho; inicio + bloco <= d.size(); inicio += bloco) {
    const qint16 ultimo = qint16(palavra(inicio + 4));
    qint64 n = ultimo < 0 ? 0 : ultimo / registro + 1;
    QList<QByteArray> vagas;
    for (qint64 i = 0; i < (bloco - 6) / registro; ++i) vagas << d.mid(inicio + 6 + i * registro, registro);
    QList<qint64> lugares;
    for (qint64 i = 0; i < n; ++i) lugares << lugar++;
    for (qint64 i = n - 1; i >= 0; --i) {
      if (lugares[i] % 10 == 0) vagas[i][60] = 'Z';
      if (lugares[i] % 10 != 2 && lugares[i] % 10 != 5 && lugares[i] % 10 != 8) continue;
      for (qint64 k = i; k + 1 < n; ++k) vagas[k] = vagas[k + 1];
      --n;
      ++apagadas;
    }
    for (qint64 i = 0; i < vagas.size(); ++i) d.replace(inicio + 6 + i * registro, registro, vagas[i]);
    const qint16 novo = qint16(n > 0 ? (n - 1) * registro : -registro);
    d[inicio + 4] = char(novo & 0xff);
    d[inicio + 5] = char((novo >> 8) & 0xff);
  }
  const qint32 linhas = qint32(quint8(d[6]) | quint8(d[7]) << 8 | quint8(d[8]) << 16 | quint8(d[9]) << 24) - apagadas;
  for (int i = 0; i < 4; ++i) d[6 + i] = char((linhas >> (8 * i)) & 0xff);
  return f.seek(0) && f.write(d) == d.size();
}

// The written table after deletions and updates, its index written again, read back whole
// through the system's reading: 7 of every 10 rows.
void BM_LerTABELAparadoxAPAGADAS(benchmark::State& state) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("fIOrca.DB"));
  // The index beside it written again, as the engine keeps it in step with the table.
  if (!rGravarTABELAparadox(arquivo, tabelaITENS(int(state.range(0)))) || !apagarNOSblocos(arquivo) ||
      !rIndicePXteste(arquivo))
    return state.SkipWithError("gravar");
  const qsizetype vivas = state.range(0) - 3 * (state.range(0) / 10);
  for (auto _ : state) {
    TabelaPARADOX lida;
    if (!rLerTABELAparadox(arquivo, lida) || lida.Linhas.size() != vivas || !lida.Dano.isEmpty())
      return state.SkipWithError("ler");
  }
  state.SetItemsProcessed(state.iterations() * vivas);
}

// fIPedi declared on server 1 with 10,000 items, descriptions of 60 to 360 characters;
// the work tables of server 0 in a file, as the program keeps them.
struct AmbienteCOPIA : AmbienteFIREBIRD {
  std::unique_ptr<TioTable> io;
  AmbienteCOPIA() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    rDesconectarBANCO(0);
    ServidoresSYS[0].DataBASEname = home.filePath(QStringLiteral("TabelasLOCAIs.db3"));
    if (!rConectarSERVIDOR(0)) {
      ok = false;
      return;
    }
    ok = criarTABELAsDECLARADAS({QStringLiteral("fIPedi")}) && rCriarMODULOsDADOS();
    if (!ok) return;
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
        "INSERT INTO FIPEDI (PEDIDO, NUM_PRODUTO, CODIGO, GRUPO, DESCRICAO, PRECO, QUANTIDADE, ENTREGA, RETORNO, "
        "RAZ_SOCIAL, IDENTIFICADORUNIVERSAL) VALUES (1000 + :I / 10, MOD(:I, 2000), 'PRD-' || MOD(:I, 2000), "
        "'GRUPO ' || MOD(:I, 13), LPAD('', 60 * (1 + MOD(:I, 6)), 'Mesa redonda com toalha, '), 12.5 + MOD(:I, 40), "
        "1 + MOD(:I, 9), DATEADD(MOD(:I, 300) DAY TO DATE '2026-03-01'), "
        "DATEADD(MOD(:I, 300) + 3 DAY TO DATE '2026-03-01'), 'FESTAS E EVENTOS ' || MOD(:I, 500), 'U' || :I); "
        "I = I + 1; END END"));
    io = std::make_unique<TioTable>();
    io->rSetNOMEdaTABELAsys(QStringLiteral("fIPedi"));
  }
};

void BM_CopiaDECLARADA(benchmark::State& state) {
  static AmbienteCOPIA a;
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const QString destino = a.home.filePath(QStringLiteral("copias/"));
  for (auto _ : state)
    if (!a.io->rCopyTO(QStringLiteral("Select * From fIPedi"), VazioSYS, destino))
      return state.SkipWithError("rCopyTO");
  TabelaPARADOX lida;
  if (!rLerTABELAparadox(destino + QStringLiteral("fIPedi.DB"), lida) || lida.Linhas.size() != 10000)
    return state.SkipWithError("linhas");
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CopiaDECLARADA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void tamanhos(benchmark::internal::Benchmark* b) {
  for (int n : {1250, 2500, 5000, 10000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(BM_GravarTABELAparadox)->Apply(tamanhos);
BENCHMARK(BM_PxlibSIMPLES)->Apply(tamanhos);
BENCHMARK(BM_LerTABELAparadox)->Apply(tamanhos)->Arg(200000);
BENCHMARK(BM_LerTABELAparadoxAPAGADAS)->Apply(tamanhos)->Arg(200000);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
